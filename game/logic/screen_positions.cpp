// Which seat this station draws at the bottom of the table, and the screen positions that follow from it.
#include "game/logic/uZarna.h"

namespace zarna {
namespace {

enum class HumanLayout { None, One, Partners, Three, Four, Opponents };

bool IsLocalHuman(const GameState& game, std::optional<SeatIndex> seat) {
    return seat && *seat < kSeatCount && game.Seats[*seat].Kind == PlayerKind::LocalHuman;
}

HumanLayout LayoutOf(const GameState& game) {
    int humans = 0;
    int northSouth = 0;
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        if (!IsLocalHuman(game, seat)) continue;
        ++humans;
        if (seat == kSouth || seat == kNorth) ++northSouth;
    }
    switch (humans) {
        case 0:
            return HumanLayout::None;
        case 1:
            return HumanLayout::One;
        case 2:
            return northSouth == 1 ? HumanLayout::Opponents : HumanLayout::Partners;
        case 3:
            return HumanLayout::Three;
        default:
            return HumanLayout::Four;
    }
}

SeatIndex OnlyLocalHuman(const GameState& game) {
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        if (IsLocalHuman(game, seat)) return seat;
    }
    return kSouth;
}

class BottomSeatChoice {
public:
    BottomSeatChoice(const GameState& game, bool dummyPlaysForComputer)
        : game_(game),
          dummyPlaysForComputer_(dummyPlaysForComputer),
          play_(game.PlayActive),
          layout_(LayoutOf(game)),
          declarer_(PartnerSeat(game.Dummy)),
          turn_(TurnSeat()),
          before_(PreviousSeat(turn_)) {}

    SeatIndex Choose() const {
        switch (layout_) {
            case HumanLayout::None:
                return kSouth;
            case HumanLayout::One:
                return ForOne();
            case HumanLayout::Partners:
                return ForPartners();
            case HumanLayout::Three:
                return ForThree();
            case HumanLayout::Four:
                return ForFour();
            case HumanLayout::Opponents:
                return ForOpponents();
        }
        return kSouth;
    }

private:
    SeatIndex TurnSeat() const {
        SeatIndex turn = layout_ == HumanLayout::None ? kSouth : FirstHumanSeat(game_, kSouth);
        if (play_) {
            if (game_.ToMove) turn = *game_.ToMove;
        } else if (game_.AuctionActive && game_.CurrentBidder) {
            turn = *game_.CurrentBidder;
        }
        return SeatIndex(turn % kSeatCount);
    }

    bool Human(SeatIndex seat) const { return IsLocalHuman(game_, seat); }
    bool TurnIsDummy() const { return game_.Dummy && *game_.Dummy == turn_; }
    bool TurnIsDummyOrDeclarer() const { return TurnIsDummy() || turn_ == declarer_; }
    SeatIndex WithPrintedHands(SeatIndex bottom, SeatIndex outsidePlay) const {
        if (!game_.HandsPrinted) return bottom;
        return play_ ? declarer_ : outsidePlay;
    }

    SeatIndex ForOne() const {
        const SeatIndex human = OnlyLocalHuman(game_);
        return play_ && dummyPlaysForComputer_ ? PartnerSeat(human) : human;
    }

    SeatIndex ForPartners() const {
        if (play_ && (IsLocalHuman(game_, game_.Dummy) || Human(declarer_))) return declarer_;
        if (game_.HandsPrinted) return FirstHumanSeat(game_, kSouth);
        return FirstHumanSeat(game_, before_);
    }

    SeatIndex ForThree() const {
        SeatIndex bottom = Human(turn_) ? turn_ : before_;
        if (play_ && TurnIsDummy()) bottom = declarer_;
        if (dummyPlaysForComputer_ && TurnIsDummyOrDeclarer()) bottom = declarer_;
        return WithPrintedHands(bottom, FirstHumanSeat(game_, kSouth));
    }

    SeatIndex ForFour() const {
        SeatIndex bottom = play_ && TurnIsDummy() ? declarer_ : turn_;
        return WithPrintedHands(bottom, kSouth);
    }

    SeatIndex ForOpponents() const {
        SeatIndex bottom;
        if (Human(turn_)) {
            bottom = turn_;
        } else if (play_ && TurnIsDummy()) {
            bottom = declarer_;
        } else {
            bottom = FirstHumanSeat(game_, turn_);
        }
        if (dummyPlaysForComputer_) {
            if (!Human(turn_) || TurnIsDummyOrDeclarer()) bottom = declarer_;
        } else if (play_ && TurnIsDummy() && Human(turn_)) {
            bottom = FirstHumanSeat(game_, NextSeat(turn_));
        }
        return WithPrintedHands(bottom, FirstHumanSeat(game_, kSouth));
    }

    const GameState& game_;
    const bool dummyPlaysForComputer_;
    const bool play_;
    const HumanLayout layout_;
    const SeatIndex declarer_;
    const SeatIndex turn_;
    const SeatIndex before_;
};

}  // namespace

void AssignScreenPositions(GameState& game, GamePhase phase, bool dummyPlaysForComputer) {
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) game.Seats[seat].Seat = seat;
    if (!game.SharedScreen) game.HandsPrinted = false;

    const SeatIndex bottom =
        phase == GamePhase::Seating ? kSouth : BottomSeatChoice(game, dummyPlaysForComputer).Choose();
    SeatIndex seat = bottom;
    for (uint8_t position = 1; position <= kSeatCount; ++position) {
        game.Seats[seat].ScreenPos = position;
        seat = NextSeat(seat);
    }
}

}  // namespace zarna
