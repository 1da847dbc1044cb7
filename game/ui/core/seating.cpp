#include "game/ui/core/seating.h"

namespace zarna {
namespace {

constexpr uint8_t kSeatedComputerLevel = 3;

bool Inside(int x, int y, const PanelBox& box) {
    return x >= box.Left && x <= box.Left + box.Width && y >= box.Top && y <= box.Top + box.Height;
}

bool SeatedAlready(const GameState& game, PlayerKind kind, int32_t personId) {
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        if (game.Seats[seat].Kind == kind && game.Seats[seat].PersonId == personId) return true;
    }
    return false;
}

}  // namespace

bool PanelOverlapsSeat(const PanelBox& dragged, const PanelBox& seat) {
    const int right = dragged.Left + dragged.Width, bottom = dragged.Top + dragged.Height;
    return Inside(dragged.Left, dragged.Top, seat) || Inside(right, dragged.Top, seat) ||
           Inside(dragged.Left, bottom, seat) || Inside(right, bottom, seat);
}

std::optional<SeatIndex> DropTarget(const PanelBox& dragged, const std::array<PanelBox, kSeatCount>& panels) {
    std::optional<SeatIndex> target;
    for (size_t i = 0; i < kSeatPanelOrder.size(); ++i) {
        if (PanelOverlapsSeat(dragged, panels[i])) target = kSeatPanelOrder[i];
    }
    return target;
}

std::vector<SeatRecord> ApplyDrop(GameState& game, int dragCode, SeatIndex target,
                                  const TPlayerList& roster) {
    std::vector<SeatRecord> announced;
    SeatRecord& p = game.Seats[target];
    if (dragCode > kDragSeatBase && dragCode <= kDragSeatBase + kSeatCount) {
        SeatRecord& q = game.Seats[kSeatPanelOrder[dragCode - kDragSeatBase - 1]];
        const CardList sourceHand = q.Hand;
        SeatRecord copy = p;
        p.Kind = q.Kind;
        p.PersonId = q.PersonId;
        p.Level = kSeatedComputerLevel;
        copy.Seat = q.Seat;
        announced = {copy, p};
        q = copy;
        q.Hand = sourceHand;
    } else if (dragCode > kDragPersonBase && dragCode <= kDragPersonLast) {
        const TPlayerNode* person = roster.At(dragCode - kDragPersonBase);
        if (!person) return {};
        const PlayerKind kind =
            person->Kind == PersonKind::Local ? PlayerKind::LocalHuman : PlayerKind::NetworkHuman;
        if (SeatedAlready(game, kind, person->PlayerId())) return {};
        p.Kind = kind;
        p.PersonId = person->PlayerId();
        announced = {p};
    } else if (dragCode >= kDragComputerFirst && dragCode <= kDragComputerLast) {
        p.Kind = PlayerKind::Computer;
        p.Level = kSeatedComputerLevel;
        announced = {p};
    } else {
        return {};
    }
    game.Seats[kEast].ScreenPos = 1;
    game.Seats[kSouth].ScreenPos = 2;
    game.Seats[kWest].ScreenPos = 3;
    game.Seats[kNorth].ScreenPos = 4;
    return announced;
}

int PlayerSlotCount(int panelWidth) { return std::max(0, (panelWidth - 130) / kSlotPitch); }

std::optional<int> PlayerSlotAt(int x, int y, int innerTop, int slotCount) {
    if (y < innerTop + 5 || y > innerTop + 68) return std::nullopt;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const int left = kSlotPitch * slot + 1;
        if (x >= left && x <= left + kSlotPicture) return slot;
    }
    return std::nullopt;
}

std::optional<int> PersonInSlot(int slot, int scroll, int persons) {
    const int position = scroll + slot - 1;
    if (slot < 1 || position < 1 || position > persons) return std::nullopt;
    return position;
}

ScrollButtons PlayersScrollButtons(int panelWidth, int scroll, int persons) {
    return {scroll > 1, (panelWidth - 130) / kSlotPitch + scroll - 1 < persons};
}

PlayersPopup PlayersPopupStates(std::optional<int> position, const TPlayerList& roster, bool networkGame,
                                bool host, GamePhase phase) {
    PlayersPopup popup;
    const bool person = position && roster.At(*position);
    popup.PersonalData = person && !networkGame;
    popup.AddLocal = !networkGame && phase == GamePhase::Seating;
    if (person) {
        popup.Remove = *position > 1 ? !networkGame || host : !networkGame && roster.Nodes().size() >= 2;
    }
    return popup;
}

std::unique_ptr<TPlayerNode> RemovePerson(GameState& game, TPlayerList& roster, int position,
                                          bool networkGame, std::optional<int32_t>& networkId) {
    networkId.reset();
    TPlayerNode* person = roster.At(position);
    if (!person) return nullptr;
    const int32_t id = person->PlayerId();
    if (person->Kind != PersonKind::Local) {
        networkId = id;
        for (SeatRecord& seat : game.Seats) {
            if (seat.Kind == PlayerKind::NetworkHuman && seat.PersonId == id) seat.Kind = PlayerKind::Vacant;
        }
        return nullptr;
    }
    std::unique_ptr<TPlayerNode> removed = roster.Unlink(position);
    for (SeatRecord& seat : game.Seats) {
        if (seat.Kind != PlayerKind::LocalHuman) continue;
        if (seat.PersonId == id) {
            seat.Kind = PlayerKind::Vacant;
        } else if (!networkGame && seat.PersonId < -position) {
            ++seat.PersonId;
        }
    }
    if (!networkGame) roster.RenumberLocalPersons();
    return removed;
}

}  // namespace zarna
