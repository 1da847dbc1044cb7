// Little-endian writing and reading of byte layouts, field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarna {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint8_t value) { out_.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void Bytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    void Zeros(size_t count) { out_.insert(out_.end(), count, 0); }
    // A length byte, then `capacity` bytes: the text (cut to `capacity`) and zero fill.
    void ShortString(std::string_view text, size_t capacity);

    size_t Size() const { return out_.size(); }

private:
    std::vector<uint8_t>& out_;
};

// Reads never run past the end: a read beyond it gives zeros and marks the reader failed.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    void Bytes(std::span<uint8_t> out);
    void Skip(size_t count);
    // The counterpart of ByteWriter::ShortString; a length byte above `capacity` marks the reader failed.
    std::string ShortString(size_t capacity);

    bool Ok() const { return ok_; }
    // Marks the reader failed; the first reason given is kept.
    void Fail(std::string_view reason = "malformed data");
    const std::string& Error() const { return error_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }

private:
    bool Take(size_t count);

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool ok_ = true;
    std::string error_;
};

}  // namespace zarna
