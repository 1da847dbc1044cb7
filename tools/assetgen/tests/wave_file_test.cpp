#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "tools/assetgen/sound_shaping.h"
#include "tools/assetgen/voice_calls.h"
#include "tools/assetgen/wave_file.h"

namespace zarna {
namespace {

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16At(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

TEST(WaveFile, WritesPlainPcmMono) {
    const std::vector<uint8_t> bytes = EncodeWave({22050, {1, -2, 300}});
    ASSERT_EQ(bytes.size(), 44u + 6);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(U32At(bytes, 4), 36u + 6);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32At(bytes, 16), 16u);
    EXPECT_EQ(U16At(bytes, 20), 1);  // PCM
    EXPECT_EQ(U16At(bytes, 22), 1);  // mono
    EXPECT_EQ(U32At(bytes, 24), 22050u);
    EXPECT_EQ(U32At(bytes, 28), 44100u);
    EXPECT_EQ(U16At(bytes, 32), 2);
    EXPECT_EQ(U16At(bytes, 34), 16);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(U32At(bytes, 40), 6u);
    EXPECT_EQ(U16At(bytes, 44 + 2), 0xFFFE);

    const WaveDecodeResult back = DecodeWave(bytes);
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.sound.samples, (std::vector<int16_t>{1, -2, 300}));
}

// A stereo file with a chunk before its data, as other tools write them.
std::vector<uint8_t> StereoWithListChunk() {
    std::vector<uint8_t> b = EncodeWave({8000, {100, 300, -50, -150}});
    b[22] = 2;  // two channels: the four samples are two frames
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    b.insert(b.begin() + 36, list.begin(), list.end());
    return b;
}

TEST(WaveFile, MixesStereoAndSkipsOtherChunks) {
    const WaveDecodeResult back = DecodeWave(StereoWithListChunk());
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.sound.sampleRate, 8000);
    EXPECT_EQ(back.sound.samples, (std::vector<int16_t>{200, -100}));
}

TEST(WaveFile, RefusesDamagedFiles) {
    const std::vector<uint8_t> good = EncodeWave({22050, {1, 2, 3}});
    struct Case {
        const char* what;
        size_t offset;
        uint8_t value;
    };
    const Case cases[] = {{"not RIFF", 0, 'X'}, {"not WAVE", 8, 'X'}, {"8 bits", 34, 8},
                          {"not PCM", 20, 3},    {"no channels", 22, 0}, {"data too long", 40, 200}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        bytes[c.offset] = c.value;
        EXPECT_NE(DecodeWave(bytes).error, "") << c.what;
    }
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
    EXPECT_NE(DecodeWave(noData).error, "") << "no data chunk";
}

TEST(SoundShaping, TrimsQuietEdgesKeepingAMargin) {
    MonoSound s{1000, std::vector<int16_t>(100, 0)};
    s.samples[40] = 10000;
    s.samples[59] = -10000;
    TrimSilence(s, 0.01, 5);  // 5 samples at 1000 Hz
    ASSERT_EQ(s.samples.size(), 30u);
    EXPECT_EQ(s.samples[5], 10000);
    EXPECT_EQ(s.samples[24], -10000);

    MonoSound quiet{1000, std::vector<int16_t>(50, 20)};
    TrimSilence(quiet, 0.01, 5);
    EXPECT_TRUE(quiet.samples.empty());
}

TEST(SoundShaping, NormalizesThePeakAndLeavesSilence) {
    MonoSound s{1000, {0, 1000, -2000}};
    NormalizePeak(s, 0.5);
    EXPECT_EQ(s.samples, (std::vector<int16_t>{0, 8192, -16384}));
    MonoSound silent{1000, {0, 0}};
    NormalizePeak(silent, 0.5);
    EXPECT_EQ(silent.samples, (std::vector<int16_t>{0, 0}));
}

TEST(SoundShaping, IllegalCardSoundIsShortAndStartsAndEndsQuiet) {
    const MonoSound s = IllegalCardSound(22050);
    ASSERT_GT(s.samples.size(), 22050u / 10);
    EXPECT_LT(s.samples.size(), 22050u);
    EXPECT_LT(std::abs(s.samples.front()), 50);
    EXPECT_LT(std::abs(s.samples.back()), 50);
}

TEST(VoiceCalls, NamesEveryCallOfTheAuctionInPolish) {
    const std::vector<SpokenCall> calls = AuctionCalls();
    std::set<std::string> names;
    for (const SpokenCall& c : calls) names.insert(c.fileName);
    const char* const strainWords[] = {"Trefl", "Karo", "Kier", "Pik", "bezatu"};
    for (int level = 1; level <= 7; ++level) {
        for (const char* w : strainWords) EXPECT_TRUE(names.count(std::to_string(level) + w)) << level << w;
    }
    for (const char* w : {"Pass", "kontra", "rekontra"}) EXPECT_TRUE(names.count(w)) << w;
    EXPECT_EQ(names.size(), calls.size());
    EXPECT_EQ(calls.size(), 38u);

    auto words = [&](const std::string& name) {
        return std::find_if(calls.begin(), calls.end(), [&](const SpokenCall& c) { return c.fileName == name; })
            ->words;
    };
    EXPECT_EQ(words("1Kier"), "jeden kier");
    EXPECT_EQ(words("3Kier"), "trzy kiery");
    EXPECT_EQ(words("6Pik"), "sześć pików");
    EXPECT_EQ(words("2bezatu"), "dwa bez atu");
    EXPECT_EQ(words("Pass"), "pas");
}

TEST(VoiceCalls, EightVoicesNumberedOneToEight) {
    std::set<int> numbers;
    std::set<std::string> styles;
    for (const VoiceStyle& v : Voices()) {
        numbers.insert(v.number);
        styles.insert(v.variant);
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(styles.size(), 8u);
}

}  // namespace
}  // namespace zarna
