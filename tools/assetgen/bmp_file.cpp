#include "tools/assetgen/bmp_file.h"

#include <cstdlib>

#include "game/logic/byte_codec.h"

namespace zarna {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int kMaxSide = 16384;

size_t RowStride(int width) { return (size_t(width) * 3 + 3) / 4 * 4; }

}  // namespace

std::vector<uint8_t> EncodeBmp(const RgbPicture& picture) {
    const size_t stride = RowStride(picture.width);
    const uint32_t pixelBytes = uint32_t(stride * picture.height);
    std::vector<uint8_t> out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    ByteWriter w(out);
    w.U8('B');
    w.U8('M');
    w.U32(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    w.U32(0);  // reserved
    w.U32(kFileHeaderSize + kInfoHeaderSize);
    w.U32(kInfoHeaderSize);
    w.I32(picture.width);
    w.I32(picture.height);  // positive: bottom-up rows
    w.U16(1);               // planes
    w.U16(24);
    w.U32(0);  // no compression
    w.U32(pixelBytes);
    w.I32(2835);  // 72 dpi
    w.I32(2835);
    w.U32(0);  // palette colours
    w.U32(0);  // important colours
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.Pixel(x, y);
            w.U8(p[2]);
            w.U8(p[1]);
            w.U8(p[0]);
        }
        w.Zeros(stride - size_t(picture.width) * 3);
    }
    return out;
}

BmpDecodeResult DecodeBmp(std::span<const uint8_t> bytes) {
    BmpDecodeResult result;
    ByteReader r(bytes);
    if (r.U8() != 'B' || r.U8() != 'M') return {{}, "not a BMP file"};
    r.Skip(8);
    const uint32_t pixelOffset = r.U32();
    const uint32_t infoSize = r.U32();
    const int32_t width = r.I32();
    const int32_t height = r.I32();
    const uint16_t planes = r.U16();
    const uint16_t bits = r.U16();
    const uint32_t compression = r.U32();
    if (!r.Ok()) return {{}, "BMP header cut short"};
    if (infoSize < kInfoHeaderSize) return {{}, "unsupported BMP info header"};
    if (planes != 1 || bits != 24) return {{}, "BMP is not 24 bits per pixel"};
    if (compression != 0) return {{}, "BMP is compressed"};
    if (width <= 0 || width > kMaxSide || height == 0 || std::abs(height) > kMaxSide) {
        return {{}, "BMP size out of range"};
    }
    const int rows = std::abs(height);
    const size_t stride = RowStride(width);
    if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset + stride * rows > bytes.size()) {
        return {{}, "BMP pixel data cut short"};
    }
    RgbPicture& picture = result.picture;
    picture.width = width;
    picture.height = rows;
    picture.rgb.resize(size_t(width) * rows * 3);
    for (int row = 0; row < rows; ++row) {
        const uint8_t* src = bytes.data() + pixelOffset + stride * row;
        const int y = height > 0 ? rows - 1 - row : row;
        for (int x = 0; x < width; ++x) {
            uint8_t* p = picture.Pixel(x, y);
            p[0] = src[x * 3 + 2];
            p[1] = src[x * 3 + 1];
            p[2] = src[x * 3];
        }
    }
    return result;
}

}  // namespace zarna
