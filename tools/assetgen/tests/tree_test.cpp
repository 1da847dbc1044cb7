// Reads the DANE tree of the program folder back: every picture and sound the game names, in the
// spelling the game uses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/data_path.h"
#include "platform/file_io.h"
#include "tools/assetgen/bmp_file.h"
#include "tools/assetgen/voice_calls.h"
#include "tools/assetgen/wave_file.h"

namespace zarna {
namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    const std::string bytes = ReadWholeFile(path).value_or("");
    return {bytes.begin(), bytes.end()};
}

// The game's spelling of a path below the program folder, found as the game finds it.
std::filesystem::path Resolve(const std::string& gamePath) { return ResolvePath(ZARNA_PROGRAM_DIR, gamePath); }

RgbPicture LoadPicture(const std::string& gamePath) {
    const std::filesystem::path path = Resolve(gamePath);
    const BmpDecodeResult decoded = DecodeBmp(ReadAll(path));
    EXPECT_EQ(decoded.error, "") << gamePath << " (" << path << ")";
    return decoded.picture;
}

void ExpectPicture(const std::string& gamePath, int width, int height) {
    const RgbPicture p = LoadPicture(gamePath);
    EXPECT_EQ(p.width, width) << gamePath;
    EXPECT_EQ(p.height, height) << gamePath;
}

// The upright picture turned a quarter clockwise (or counter-clockwise).
RgbPicture Turned(const RgbPicture& up, bool clockwise) {
    RgbPicture out;
    out.width = up.height;
    out.height = up.width;
    out.rgb.resize(up.rgb.size());
    for (int y = 0; y < up.height; ++y) {
        for (int x = 0; x < up.width; ++x) {
            const int tx = clockwise ? up.height - 1 - y : y;
            const int ty = clockwise ? x : up.width - 1 - x;
            std::copy_n(up.Pixel(x, y), 3, out.Pixel(tx, ty));
        }
    }
    return out;
}

// Checks the three variants of one card picture: upright, and lying for the left and the right side.
void ExpectCardVariants(const std::string& stem) {
    const RgbPicture upright = LoadPicture("DANE\\KARTY\\" + stem + "1.bmp");
    ASSERT_EQ(upright.width, 71) << stem;
    ASSERT_EQ(upright.height, 96) << stem;
    EXPECT_EQ(LoadPicture("DANE\\KARTY\\" + stem + "2.bmp").rgb, Turned(upright, true).rgb) << stem;
    EXPECT_EQ(LoadPicture("DANE\\KARTY\\" + stem + "3.bmp").rgb, Turned(upright, false).rgb) << stem;
}

TEST(DaneTree, HoldsEveryCardInThreeOrientations) {
    for (int set = 1; set <= 4; ++set) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = set == 1 ? 2 : 11; rank <= (set == 1 ? 14 : 13); ++rank) {
                ExpectCardVariants(std::to_string(set) + std::to_string(suit) + std::to_string(rank));
            }
        }
    }
    for (int back = 1; back <= 4; ++back) ExpectCardVariants("revers" + std::to_string(back));
    // Sets 2..4 hold only court cards.
    EXPECT_FALSE(std::filesystem::exists(Resolve("DANE\\KARTY\\21141.bmp")));
    EXPECT_FALSE(std::filesystem::exists(Resolve("DANE\\KARTY\\3221.bmp")));
}

TEST(DaneTree, CourtCardsDifferBetweenFaceSets) {
    for (const char* card : {"1111.bmp", "2121.bmp", "3131.bmp", "4111.bmp"}) {
        const std::vector<uint8_t> set1 = LoadPicture(std::string("DANE\\KARTY\\1") + card).rgb;
        for (int set = 2; set <= 4; ++set) {
            EXPECT_NE(LoadPicture("DANE\\KARTY\\" + std::to_string(set) + card).rgb, set1) << set << card;
        }
    }
}

// Mean colour step across the wrap-around edge against the mean step between neighbouring columns or rows:
// a seamless tile has no larger jump at its edge than inside.
double SeamRatio(const RgbPicture& p, bool acrossColumns) {
    auto step = [&](int a, int b) {
        double sum = 0;
        const int n = acrossColumns ? p.height : p.width;
        for (int i = 0; i < n; ++i) {
            const uint8_t* u = acrossColumns ? p.Pixel(a, i) : p.Pixel(i, a);
            const uint8_t* v = acrossColumns ? p.Pixel(b, i) : p.Pixel(i, b);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(u[c]) - int(v[c]));
        }
        return sum / n;
    };
    const int size = acrossColumns ? p.width : p.height;
    double inside = 0;
    for (int i = 0; i + 1 < size; ++i) inside += step(i, i + 1);
    inside /= size - 1;
    return step(size - 1, 0) / std::max(inside, 0.5);
}

TEST(DaneTree, HoldsEightColourSets) {
    static const char* const kRose[] = {"S", "SW", "W", "WN", "N", "NE", "E", "ES"};
    for (int set = 1; set <= 8; ++set) {
        const std::string folder = "DANE\\ZESTAWY\\" + std::to_string(set) + "\\";
        const RgbPicture first = LoadPicture(folder + "Roza\\S.bmp");
        EXPECT_EQ(first.width, first.height) << set;
        for (const char* frame : kRose) ExpectPicture(folder + "Roza\\" + frame + ".bmp", first.width, first.height);
        ExpectPicture(folder + "TLA\\t11.bmp", 1024, 768);
        EXPECT_GE(LoadPicture(folder + "Textury\\panHeader.bmp").height, 21) << set;
        ExpectPicture(folder + "Textury\\gridHeader.bmp", 64, 24);
        ExpectPicture(folder + "Textury\\gridCell.bmp", 64, 24);
        for (const char* tiled : {"panBorder.bmp", "panClient.bmp"}) {
            const RgbPicture tile = LoadPicture(folder + "Textury\\" + tiled);
            EXPECT_LT(SeamRatio(tile, true), 2.0) << folder << tiled;
            EXPECT_LT(SeamRatio(tile, false), 2.0) << folder << tiled;
        }
        EXPECT_LT(SeamRatio(LoadPicture(folder + "Textury\\panHeader.bmp"), true), 2.0) << set;
    }
    // The window components' start-up textures, outside any colour set.
    for (const char* name : {"panBorder", "panClient", "panHeader", "gridHeader", "gridCell"}) {
        EXPECT_TRUE(std::filesystem::exists(Resolve(std::string("DANE\\Textury\\") + name + ".bmp"))) << name;
    }
}

TEST(DaneTree, ButtonsAreBlackOnWhite) {
    for (const char* name : {"close", "restore", "minimize"}) {
        const RgbPicture button = LoadPicture(std::string("DANE\\Przyciski\\") + name + ".bmp");
        EXPECT_EQ(button.width, 15) << name;
        EXPECT_EQ(button.height, 15) << name;
        int black = 0;
        for (uint8_t v : button.rgb) {
            EXPECT_TRUE(v == 0 || v == 255) << name;
            black += v == 0;
        }
        EXPECT_GT(black, 0) << name;
    }
}

TEST(DaneTree, HoldsThePersonsAndThePictures) {
    for (int n = 0; n <= 8; ++n) ExpectPicture("dane\\twarze\\p" + std::to_string(n) + ".bmp", 48, 48);
    ExpectPicture("DANE\\twarze\\komputer.bmp", 48, 48);
    ExpectPicture("DANE\\Przyciski\\pytajnik.bmp", 48, 48);
    ExpectPicture("DANE\\wineta.bmp", 498, 220);
}

TEST(DaneTree, HoldsTheSpokenCallsOfEightVoices) {
    if (!ZARNA_SOUNDS_MADE) GTEST_SKIP() << "espeak-ng was not installed: no sounds were made";
    auto expectSound = [](const std::string& gamePath) {
        const WaveDecodeResult w = DecodeWave(ReadAll(Resolve(gamePath)));
        ASSERT_EQ(w.error, "") << gamePath;
        const double seconds = double(w.sound.samples.size()) / w.sound.sampleRate;
        EXPECT_GT(seconds, 0.15) << gamePath;
        EXPECT_LT(seconds, 3.0) << gamePath;
    };
    for (int voice = 1; voice <= 8; ++voice) {
        for (const SpokenCall& call : AuctionCalls()) {
            expectSound("DANE\\Dzwieki\\" + std::to_string(voice) + "\\" + call.fileName + ".wav");
        }
    }
    expectSound("DANE\\Dzwieki\\zlakarta.wav");
}

}  // namespace
}  // namespace zarna
