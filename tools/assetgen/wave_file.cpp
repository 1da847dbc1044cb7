#include "tools/assetgen/wave_file.h"

#include "game/logic/byte_codec.h"

namespace zarna {
namespace {

constexpr uint16_t kPcm = 1;

bool IsTag(ByteReader& r, const char* tag) {
    bool same = true;
    for (int i = 0; i < 4; ++i) same = (r.U8() == uint8_t(tag[i])) && same;
    return same && r.Ok();
}

}  // namespace

std::vector<uint8_t> EncodeWave(const MonoSound& sound) {
    const uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    ByteWriter w(out);
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w.U8(uint8_t(t[i]));
    };
    tag("RIFF");
    w.U32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    w.U32(16);
    w.U16(kPcm);
    w.U16(1);  // channels
    w.U32(uint32_t(sound.sampleRate));
    w.U32(uint32_t(sound.sampleRate) * 2);  // bytes per second
    w.U16(2);                               // block align
    w.U16(16);                              // bits per sample
    tag("data");
    w.U32(dataBytes);
    for (int16_t s : sound.samples) w.U16(uint16_t(s));
    return out;
}

WaveDecodeResult DecodeWave(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    if (!IsTag(r, "RIFF")) return {{}, "not a RIFF file"};
    r.U32();
    if (!IsTag(r, "WAVE")) return {{}, "not a wave file"};
    int channels = 0;
    WaveDecodeResult result;
    while (r.Ok() && r.Remaining() >= 8) {
        const size_t chunkStart = r.Position();
        char id[4];
        for (char& c : id) c = char(r.U8());
        const uint32_t size = r.U32();
        if (size > r.Remaining()) return {{}, "wave chunk runs past the end of the file"};
        const std::string name(id, 4);
        if (name == "fmt ") {
            if (size < 16) return {{}, "wave format chunk too short"};
            const uint16_t format = r.U16();
            channels = r.U16();
            result.sound.sampleRate = int(r.U32());
            r.U32();
            r.U16();
            const uint16_t bits = r.U16();
            if (format != kPcm || bits != 16) return {{}, "wave is not 16-bit PCM"};
            if (channels != 1 && channels != 2) return {{}, "wave has neither one nor two channels"};
            if (result.sound.sampleRate <= 0) return {{}, "wave sample rate out of range"};
            r.Skip(size - 16);
        } else if (name == "data") {
            if (channels == 0) return {{}, "wave data before its format"};
            const size_t frames = size / (2 * size_t(channels));
            result.sound.samples.reserve(frames);
            for (size_t i = 0; i < frames; ++i) {
                int sum = 0;
                for (int c = 0; c < channels; ++c) sum += int16_t(r.U16());
                result.sound.samples.push_back(int16_t(sum / channels));
            }
            return result;
        } else {
            r.Skip(size);
        }
        if (size % 2 == 1) r.Skip(1);  // chunks are word aligned
        if (r.Position() <= chunkStart) break;
    }
    return {{}, "wave has no data chunk"};
}

}  // namespace zarna
