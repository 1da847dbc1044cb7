// 24-bit uncompressed BMP pictures: the format of every picture in the DANE tree.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarna {

// Pixels top row first, three bytes (red, green, blue) per pixel.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    uint8_t* Pixel(int x, int y) { return rgb.data() + (size_t(y) * width + x) * 3; }
    const uint8_t* Pixel(int x, int y) const { return rgb.data() + (size_t(y) * width + x) * 3; }
};

// File header, 40-byte info header, bottom-up rows padded to four bytes.
std::vector<uint8_t> EncodeBmp(const RgbPicture& picture);

struct BmpDecodeResult {
    RgbPicture picture;
    std::string error;  // empty on success
};

// Accepts only what EncodeBmp writes: 24 bits per pixel, no compression, either row order.
BmpDecodeResult DecodeBmp(std::span<const uint8_t> bytes);

}  // namespace zarna
