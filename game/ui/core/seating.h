// Seating before a deal, without any window: what a drag carries, which seat a drop lands on, how the
// seats change, the slots of the players panel, and the removal of a person.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/logic/uZarna.h"
#include "game/ui/core/uGracze.h"

namespace zarna {

// What a drag carries: 1..3 a computer player, 101..300 the person at roster position code - 100,
// 1001..1004 the occupant of seat S, N, W, E.
inline constexpr int kDragComputerFirst = 1, kDragComputerLast = 3;
inline constexpr int kDragPersonBase = 100, kDragPersonLast = 300;
inline constexpr int kDragSeatBase = 1000;

// The seat panels of the seating phase, in the order a drop tests them: S, N, W, E.
inline constexpr std::array<SeatIndex, kSeatCount> kSeatPanelOrder = {kSouth, kNorth, kWest, kEast};
constexpr int DragCodeOfSeatPanel(int panel) { return kDragSeatBase + 1 + panel; }  // panel 0..3

// Left, top, width, height; borders count as inside.
struct PanelBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// True when a corner of the dragged panel lies inside the seat panel.
bool PanelOverlapsSeat(const PanelBox& dragged, const PanelBox& seat);
// The last seat panel (in the order S, N, W, E) the dragged panel overlaps.
std::optional<SeatIndex> DropTarget(const PanelBox& dragged, const std::array<PanelBox, kSeatCount>& panels);

// Applies a drop of `dragCode` on `target`. Returns the seats to announce, in order (a move announces the
// source's new occupant and then the target); none when the drop changed nothing.
std::vector<SeatRecord> ApplyDrop(GameState& game, int dragCode, SeatIndex target, const TPlayerList& roster);

// The players panel: slot i (from 1) for the person at roster position scroll + i - 1.
inline constexpr int kSlotPitch = 52;
inline constexpr int kSlotPicture = 48;
int PlayerSlotCount(int panelWidth);
// The slot under a point of the panel (x, y measured in the panel, innerTop its inner area's top);
// none outside every slot.
std::optional<int> PlayerSlotAt(int x, int y, int innerTop, int slotCount);
// The roster position of slot `slot`, or none when no person stands there.
std::optional<int> PersonInSlot(int slot, int scroll, int persons);
struct ScrollButtons {
    bool Left = false, Right = false;
};
ScrollButtons PlayersScrollButtons(int panelWidth, int scroll, int persons);

// Which items of the players panel's pop-up menu are enabled for a right click on roster position
// `position` (none: no person under the mouse).
struct PlayersPopup {
    bool PersonalData = false;
    bool AddLocal = false;
    bool Remove = false;
};
PlayersPopup PlayersPopupStates(std::optional<int> position, const TPlayerList& roster, bool networkGame,
                                bool host, GamePhase phase);

// Removes the person at roster position `position`. A network person stays in the roster (the server's
// next list drops it) and its seats become vacant; a local person is unlinked and returned, its seats
// become vacant and, outside a network game, the remaining local persons and their seats are numbered
// -1, -2, ... again. The id of a removed network person is given in `networkId`.
std::unique_ptr<TPlayerNode> RemovePerson(GameState& game, TPlayerList& roster, int position,
                                          bool networkGame, std::optional<int32_t>& networkId);

}  // namespace zarna
