#include "tools/assetgen/sound_shaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zarna {
namespace {

constexpr double kFullScale = 32767.0;

int16_t Clamp16(double value) { return int16_t(std::clamp(std::lround(value), -32767L, 32767L)); }

}  // namespace

void TrimSilence(MonoSound& sound, double threshold, int marginMs) {
    const int limit = int(threshold * kFullScale);
    auto loud = [&](int16_t s) { return std::abs(int(s)) > limit; };
    const auto first = std::find_if(sound.samples.begin(), sound.samples.end(), loud);
    if (first == sound.samples.end()) {
        sound.samples.clear();
        return;
    }
    const auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), loud).base();
    const long margin = long(sound.sampleRate) * marginMs / 1000;
    const long begin = std::max(0L, long(first - sound.samples.begin()) - margin);
    const long end = std::min(long(sound.samples.size()), long(last - sound.samples.begin()) + margin);
    sound.samples = std::vector<int16_t>(sound.samples.begin() + begin, sound.samples.begin() + end);
}

void NormalizePeak(MonoSound& sound, double peak) {
    int loudest = 0;
    for (int16_t s : sound.samples) loudest = std::max(loudest, std::abs(int(s)));
    if (loudest == 0) return;
    const double gain = peak * kFullScale / loudest;
    for (int16_t& s : sound.samples) s = Clamp16(s * gain);
}

void FadeEdges(MonoSound& sound, int ms) {
    const size_t n = sound.samples.size();
    const size_t fade = std::min(n / 2, size_t(sound.sampleRate) * ms / 1000);
    for (size_t i = 0; i < fade; ++i) {
        const double k = double(i) / fade;
        sound.samples[i] = Clamp16(sound.samples[i] * k);
        sound.samples[n - 1 - i] = Clamp16(sound.samples[n - 1 - i] * k);
    }
}

MonoSound IllegalCardSound(int sampleRate) {
    MonoSound sound;
    sound.sampleRate = sampleRate;
    struct Note {
        double hz;
        double seconds;
    };
    const Note notes[] = {{660.0, 0.09}, {440.0, 0.16}};
    for (const Note& note : notes) {
        const int count = int(note.seconds * sampleRate);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / sampleRate;
            const double attack = std::min(1.0, t / 0.005);
            const double decay = std::exp(-t * 14.0);
            // A soft, slightly hollow tone: the fundamental with a little of the third harmonic.
            const double wave = std::sin(2 * std::numbers::pi * note.hz * t) +
                                0.25 * std::sin(2 * std::numbers::pi * note.hz * 3 * t);
            sound.samples.push_back(Clamp16(0.45 * kFullScale * attack * decay * wave / 1.25));
        }
    }
    FadeEdges(sound, 4);
    return sound;
}

}  // namespace zarna
