// What the displays that follow the deal show, without any window: the player panels around the compass
// rose, the turn mark, the bidding history with the call under the mouse, and the play history.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/logic/uZarna.h"
#include "game/ui/core/uGracze.h"

namespace zarna {

// Screen positions 1 bottom, 2 left, 3 top, 4 right, as index 0..3.
inline constexpr int kScreenPositions = 4;

enum class PanelPicture { Computer, Person, Question };

struct PlayerPanel {
    SeatIndex Seat = kSouth;
    std::string Name;  // CP1250
    PanelPicture Picture = PanelPicture::Question;
    int32_t PictureNumber = 0;  // of a person
    std::string Tricks;         // the side's completed tricks while the play is active, else empty
};

struct PlayerPanels {
    std::array<PlayerPanel, kScreenPositions> ByPosition;
    bool SomeoneMissing = false;
    std::string TricksNS, TricksWE;  // "SN : 3", "WE : 2" for the play history; empty when not set
};

// Fills the four panels from the seats and the roster. Seats whose person cannot be found become vacant;
// in a network game a local position number (-1, -2, ...) becomes that person's network id. Outside
// the seating phase the bottom is the seat in game.BottomSeat, in it S.
PlayerPanels ComputePlayerPanels(GameState& game, GamePhase phase, const TPlayerList& roster,
                                 bool networkGame);

// The rose frame that points at the seat on turn (0, 2, 4, 6 for bottom, left, top, right); none outside
// the auction and the play.
std::optional<int> TurnFrame(const GameState& game);

// The bidding history: four columns S, W, N, E; the dealer's call in row 1, four calls a row.
inline constexpr int kBiddingHistoryRows = 320;
// The call code of a call: "#32" three hearts, "#87" pass, "#85" double, "#86" redouble.
std::string CallCode(const BidRecord& call);
struct HistoryCell {
    int Col = 0, Row = 0;
};
HistoryCell CellOfCall(std::optional<SeatIndex> dealer, int callIndex);
// The text of every cell of rows 1..kBiddingHistoryRows-1, by [row - 1][col].
std::vector<std::array<std::string, kSeatCount>> BiddingHistoryCells(const GameState& game);

// The number (from 1) of the call in the visible cell (col, visibleRow) of the bidding history with its
// first scrollable row `topRow`; `emptyFirstRow` tells which of the cells (0, 1), (1, 1), (2, 1) are empty.
int UndoCallNumberAt(int col, int visibleRow, int topRow, const std::array<bool, 3>& emptyFirstRow);

// "Kontrakt : 4 Kier DBL".
std::string ContractLabel(const GameState& game);

// A cell of the play history's card rows: the card the column's seat played to the trick, and whether
// that seat led or won it.
struct PlayedCell {
    CardEntry Card;
    bool Led = false;
    bool Won = false;
};
std::optional<PlayedCell> PlayHistoryCell(const GameState& game, int col, int row);

// The layout of the play-history window of width w and height h whose inner area starts at innerTop, in
// pixels; s converts reference units with ScaleY.
struct PlayHistoryLayout {
    int LabelTop = 0, LabelHeight = 0, LabelFont = 0, LabelWidth = 0;
    int CountersTop = 0;  // below the contract label, as high as it
    int GridLeft = 0, GridTop = 0, GridWidth = 0, GridHeight = 0;
    int ColWidth = 0, RowHeight = 0, HeaderHeight = 0, GridFont = 0;
};
template <typename ScaleYFn>
PlayHistoryLayout LayOutPlayHistory(int w, int h, int innerTop, ScaleYFn s) {
    PlayHistoryLayout l;
    l.LabelHeight = s(20);
    l.LabelFont = s(16);
    l.LabelWidth = w - 10;
    l.LabelTop = innerTop;
    l.CountersTop = innerTop + l.LabelHeight;
    const int b = l.CountersTop + l.LabelHeight;  // the bottom of the trick counters
    int f = w - 20;
    int g = h - b - 10;
    if (f < 3 * (g - s(15) - 5) + 24) {
        g = s(15) + (f - 24) / 3 + 5;
    } else {
        f = 3 * (g - s(15) - 5) + 24;
    }
    l.GridLeft = (w - f) / 2;
    l.GridTop = b + (h - b - g - 10) / 2;
    l.GridWidth = f;
    l.GridHeight = g;
    l.ColWidth = (f - 24) / 4;
    l.RowHeight = g - s(15) - 5;
    l.HeaderHeight = s(15);
    l.GridFont = s(13);
    return l;
}

}  // namespace zarna
