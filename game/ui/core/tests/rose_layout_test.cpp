#include "game/ui/core/rose_layout.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

TEST(RoseLayout, TheAnimationTurnsThroughTheEightFrames) {
    int32_t index = 0;
    std::vector<int32_t> frames;
    for (int tick = 0; tick < 9; ++tick) {
        index = NextRoseFrameIndex(index);
        frames.push_back(index - 1);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(NextRoseFrameIndex(-5), kRoseFrameCount);
}

TEST(RoseLayout, TheBottomSeatIsTheLastOfNorthEastWestAtPositionOne) {
    GameState game;
    for (SeatRecord& seat : game.Seats) seat.ScreenPos = 2;
    EXPECT_EQ(RoseBottomSeat(game), kSouth);
    game.Seats[kNorth].ScreenPos = 1;
    EXPECT_EQ(RoseBottomSeat(game), kNorth);
    game.Seats[kWest].ScreenPos = 1;  // two at the bottom: W is tested last
    EXPECT_EQ(RoseBottomSeat(game), kWest);
}

TEST(RoseLayout, LettersGoClockwiseFromTheBottomSeat) {
    const ScreenScale scale(1600, 1200);  // twice the reference frame
    const std::array<LetterSize, kSeatCount> sizes = {{{10, 14}, {16, 14}, {12, 14}, {9, 14}}};  // S W N E
    struct Case {
        SeatIndex bottom;
        std::array<SeatIndex, 4> order;
    } cases[] = {
        {kSouth, {kSouth, kWest, kNorth, kEast}},
        {kNorth, {kNorth, kEast, kSouth, kWest}},
    };
    for (const Case& c : cases) {
        const auto letters = RoseLetterPlaces(c.bottom, 240, 240, sizes, scale);
        for (int side = 0; side < 4; ++side) EXPECT_EQ(letters[side].Seat, c.order[side]) << side;
        const int bottomWidth = sizes[c.order[0]].Width;
        EXPECT_EQ(letters[0].X, (240 - bottomWidth) / 2);
        EXPECT_EQ(letters[0].Y, 240 - 14 - 40);
        EXPECT_EQ(letters[1].X, 40);
        EXPECT_EQ(letters[1].Y, (240 - 14) / 2);
        EXPECT_EQ(letters[2].Y, 40);
        EXPECT_EQ(letters[3].X, 240 - 40 - sizes[c.order[3]].Width);
    }
}

}  // namespace
}  // namespace zarna
