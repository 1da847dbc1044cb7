#include "game/ui/core/settings_file.h"

#include <gtest/gtest.h>

#include "game/logic/records_codec.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

SettingsFile Sample() {
    SettingsFile settings;
    settings.View3D = 0;
    settings.FaceSet = 3;
    settings.BackSet = 2;
    settings.ColourSet = 7;
    settings.Conventions.Bytes[0] = 4;
    settings.Conventions.Bytes[1] = 2;
    settings.SoundsOn = false;
    settings.MusicOn = true;
    settings.DialogFolder = "/home/gracz/gry";
    std::array<SeatRecord, kSeatCount> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        seats[seat].Seat = SeatIndex(seat);
        seats[seat].Kind = seat == kNorth ? PlayerKind::LocalHuman : PlayerKind::Computer;
        seats[seat].Level = 3;
        seats[seat].PersonId = -1 - seat;
        seats[seat].ScreenPos = uint8_t(seat + 1);
    }
    AddCard({kSpades, kAce, 0}, seats[kWest].Hand);
    settings.Seats = seats;
    return settings;
}

TEST(SettingsFile, WrittenFileReadsBackEqual) {
    SettingsFile settings = Sample();
    std::vector<uint8_t> bytes = EncodeSettingsFile(settings);
    EXPECT_EQ(bytes.size(), 1448u + settings.DialogFolder->size());
    SettingsFileRead read = ParseSettingsFile(bytes);
    ASSERT_FALSE(read.Problem) << read.Problem->Text << " at " << read.Problem->Where;
    EXPECT_EQ(*read.Settings, settings);
}

TEST(SettingsFile, EmptyFolderPutsTheSeatsAtOffset40InSeatOrder) {
    SettingsFile settings = Sample();
    settings.DialogFolder = "";
    std::vector<uint8_t> bytes = EncodeSettingsFile(settings);
    ASSERT_EQ(bytes.size(), 1448u);
    EXPECT_EQ(bytes[39], 0);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[3], 7);
    EXPECT_EQ(bytes[4], 4);  // the system code
    EXPECT_EQ(bytes[37], 0);
    EXPECT_EQ(bytes[38], 1);
    for (int seat = 0; seat < kSeatCount; ++seat)
        EXPECT_EQ(bytes[40 + 352 * seat + 2], seat) << seat;  // S, W, N, E
    EXPECT_EQ(bytes[40 + 352 * kNorth], 1);                   // the local human's kind
}

TEST(SettingsFile, FolderOverTheFieldIsLeftOutNotCut) {
    SettingsFile settings = Sample();
    settings.DialogFolder = std::string(256, 'f');
    SettingsFileRead read = ParseSettingsFile(EncodeSettingsFile(settings));
    ASSERT_TRUE(read.Settings);
    EXPECT_EQ(read.Settings->DialogFolder, "");
    settings.DialogFolder = std::string(255, 'f');
    EXPECT_EQ(ParseSettingsFile(EncodeSettingsFile(settings)).Settings->DialogFolder, std::string(255, 'f'));
}

TEST(SettingsFile, FileMayEndAfterTheHeadOrTheFolder) {
    std::vector<uint8_t> bytes = EncodeSettingsFile(Sample());
    std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 39);
    SettingsFileRead read = ParseSettingsFile(head);
    ASSERT_TRUE(read.Settings);
    EXPECT_FALSE(read.Settings->DialogFolder);
    EXPECT_FALSE(read.Settings->Seats);
    EXPECT_EQ(read.Settings->ColourSet, 7);

    std::vector<uint8_t> withFolder(bytes.begin(), bytes.begin() + 40 + 15);
    read = ParseSettingsFile(withFolder);
    ASSERT_TRUE(read.Settings);
    EXPECT_EQ(read.Settings->DialogFolder, "/home/gracz/gry");
    EXPECT_FALSE(read.Settings->Seats);
}

TEST(SettingsFile, DamagedFileIsRefusedAndSaysWhere) {
    const std::vector<uint8_t> good = EncodeSettingsFile(Sample());
    const size_t seats = 40 + 15;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        FileProblem problem;
    } cases[] = {
        {"short head", [](auto& b) { b.resize(20); }, {msg::kProblemEndsEarly, 20}},
        {"inside the folder", [](auto& b) { b.resize(45); }, {msg::kProblemEndsEarly, 45}},
        {"inside a seat",
         [&](auto& b) { b.resize(seats + 352 + 100); },
         {msg::kProblemEndsEarly, int(seats + 452)}},
        {"view flag", [](auto& b) { b[0] = 2; }, {msg::kProblemBadByte, 0}},
        {"system code", [](auto& b) { b[4] = 10; }, {msg::kProblemBadByte, 4}},
        {"convention option", [](auto& b) { b[4 + 2] = 3; }, {msg::kProblemBadByte, 6}},
        {"sounds flag", [](auto& b) { b[37] = 7; }, {msg::kProblemBadByte, 37}},
        {"music flag", [](auto& b) { b[38] = 255; }, {msg::kProblemBadByte, 38}},
        {"seat kind", [&](auto& b) { b[seats + 352] = 4; }, {msg::kProblemBadByte, int(seats + 352)}},
        {"seat number", [&](auto& b) { b[seats + 2] = 1; }, {msg::kProblemBadByte, int(seats)}},
        {"hand count", [&](auto& b) { b[seats + 166] = 53; }, {msg::kProblemBadByte, int(seats)}},
        {"trailing bytes",
         [](auto& b) { b.push_back(0); },
         {msg::kProblemTrailingBytes, int(seats + 4 * 352 - 1)}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        SettingsFileRead read = ParseSettingsFile(bytes);
        EXPECT_FALSE(read.Settings) << c.what;
        EXPECT_EQ(read.Problem, c.problem) << c.what << ": " << (read.Problem ? read.Problem->Where : -1);
    }
}

TEST(SettingsFile, OnlyLocalHumansAreRestoredAsSuch) {
    std::array<SeatRecord, kSeatCount> seats = *Sample().Seats;
    seats[kSouth].Kind = PlayerKind::NetworkHuman;
    seats[kWest].Kind = PlayerKind::Vacant;
    GameState game;
    RestoreSeats(seats, game);
    const PlayerKind expected[] = {PlayerKind::Computer, PlayerKind::Computer, PlayerKind::LocalHuman,
                                   PlayerKind::Computer};
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(game.Seats[seat].Kind, expected[seat]) << seat;
    EXPECT_EQ(game.Seats[kWest].Hand.Count, 1);
    EXPECT_EQ(game.Seats[kEast].PersonId, -4);
}

TEST(SettingsFile, OutOfRangePictureSetsBecomeOne) {
    struct Case {
        uint8_t face, back, colour, faceOut, backOut, colourOut;
    } cases[] = {{0, 5, 9, 1, 1, 1}, {4, 4, 8, 4, 4, 8}, {5, 0, 0, 1, 1, 1}, {1, 2, 7, 1, 2, 7}};
    for (Case c : cases) {
        LimitPictureSets(c.face, c.back, c.colour);
        EXPECT_EQ(c.face, c.faceOut);
        EXPECT_EQ(c.back, c.backOut);
        EXPECT_EQ(c.colour, c.colourOut);
    }
}

}  // namespace
}  // namespace zarna
