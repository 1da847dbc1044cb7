// Plain PCM wave files: 16-bit mono, the format of every spoken call and sound effect.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarna {

struct MonoSound {
    int sampleRate = 22050;
    std::vector<int16_t> samples;
};

// RIFF header, a 16-byte "fmt " chunk (PCM, one channel, 16 bits), the "data" chunk.
std::vector<uint8_t> EncodeWave(const MonoSound& sound);

struct WaveDecodeResult {
    MonoSound sound;
    std::string error;  // empty on success
};

// Reads 16-bit PCM with one or two channels (two are mixed down); other chunks are skipped.
WaveDecodeResult DecodeWave(std::span<const uint8_t> bytes);

}  // namespace zarna
