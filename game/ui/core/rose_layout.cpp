#include "game/ui/core/rose_layout.h"

namespace zarna {

int32_t NextRoseFrameIndex(int32_t index) {
    ++index;
    if (index > kRoseFrameCount) return 1;
    if (index < 1) return kRoseFrameCount;
    return index;
}

SeatIndex RoseBottomSeat(const GameState& game) {
    SeatIndex bottom = kSouth;
    for (SeatIndex seat : {kNorth, kEast, kWest}) {
        if (game.Seats[seat].ScreenPos == 1) bottom = seat;
    }
    return bottom;
}

std::array<RoseLetter, kSeatCount> RoseLetterPlaces(SeatIndex bottom, int panelWidth, int panelHeight,
                                                    const std::array<LetterSize, kSeatCount>& sizes,
                                                    const ScreenScale& scale) {
    std::array<RoseLetter, kSeatCount> letters;
    SeatIndex seat = bottom;
    for (int side = 0; side < kSeatCount; ++side) {
        const int w = sizes[seat].Width, h = sizes[seat].Height;
        RoseLetter& letter = letters[side];
        letter.Seat = seat;
        switch (side) {
            case 0:  // bottom
                letter.X = (panelWidth - w) / 2;
                letter.Y = panelHeight - h - scale.ScaleY(20);
                break;
            case 1:  // left
                letter.X = scale.ScaleX(20);
                letter.Y = (panelHeight - h) / 2;
                break;
            case 2:  // top
                letter.X = (panelWidth - w) / 2;
                letter.Y = scale.ScaleY(20);
                break;
            default:  // right
                letter.X = panelWidth - scale.ScaleX(20) - w;
                letter.Y = (panelHeight - h) / 2;
                break;
        }
        seat = NextSeat(seat);
    }
    return letters;
}

}  // namespace zarna
