// The compass rose: the turning frames of its animation and the seat letters around it.
#pragma once

#include <array>
#include <cstdint>

#include "game/logic/uZarna.h"
#include "game/ui/core/screen_scale.h"

namespace zarna {

inline constexpr int kRoseFrameCount = 8;  // S, SW, W, WN, N, NE, E, ES

// One tick of the animation: the counter moves on by one, from 8 back to 1 (and from below 1 to 8);
// the frame shown is the counter less one.
int32_t NextRoseFrameIndex(int32_t index);

// The seat drawn at the bottom: the last of N, E and W whose screen position is 1, else S.
SeatIndex RoseBottomSeat(const GameState& game);

struct RoseLetter {
    SeatIndex Seat = kSouth;
    int X = 0, Y = 0;  // top-left corner of the letter
};
struct LetterSize {
    int Width = 0, Height = 0;
};

// The four letters from the bottom seat clockwise: bottom, left, top, right of a panel of the given
// size; `sizes` by seat.
std::array<RoseLetter, kSeatCount> RoseLetterPlaces(SeatIndex bottom, int panelWidth, int panelHeight,
                                                    const std::array<LetterSize, kSeatCount>& sizes,
                                                    const ScreenScale& scale);

}  // namespace zarna
