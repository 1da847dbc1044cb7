#include "game/logic/byte_codec.h"

#include <algorithm>

namespace zarna {

void ByteWriter::U16(uint16_t value) {
    U8(static_cast<uint8_t>(value));
    U8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
}

void ByteWriter::ShortString(std::string_view text, size_t capacity) {
    const size_t length = std::min({text.size(), capacity, size_t{255}});
    U8(static_cast<uint8_t>(length));
    for (size_t i = 0; i < length; ++i) U8(static_cast<uint8_t>(text[i]));
    Zeros(capacity - length);
}

void ByteReader::Fail(std::string_view reason) {
    if (ok_) error_ = reason;
    ok_ = false;
}

bool ByteReader::Take(size_t count) {
    if (!ok_ || count > Remaining()) {
        Fail("unexpected end of data");
        pos_ = data_.size();
        return false;
    }
    return true;
}

uint8_t ByteReader::U8() {
    if (!Take(1)) return 0;
    return data_[pos_++];
}

uint16_t ByteReader::U16() {
    if (!Take(2)) return 0;
    uint16_t value = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return value;
}

uint32_t ByteReader::U32() {
    if (!Take(4)) return 0;
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | data_[pos_ + i];
    pos_ += 4;
    return value;
}

void ByteReader::Bytes(std::span<uint8_t> out) {
    if (!Take(out.size())) {
        std::fill(out.begin(), out.end(), 0);
        return;
    }
    std::copy_n(data_.begin() + pos_, out.size(), out.begin());
    pos_ += out.size();
}

void ByteReader::Skip(size_t count) {
    if (Take(count)) pos_ += count;
}

std::string ByteReader::ShortString(size_t capacity) {
    const size_t length = U8();
    if (!Take(capacity)) return {};
    if (length > capacity) {
        Fail("text longer than its field");
        return {};
    }
    std::string text(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += capacity;
    return text;
}

}  // namespace zarna
