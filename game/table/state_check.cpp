#include "game/table/state_check.h"

#include <array>

#include "game/logic/auction_contract.h"
#include "game/table/call_rules.h"
#include "game/table/card_rules.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

constexpr int kDeckSize = 52;
constexpr int kHandSize = 13;

bool IsSeat(std::optional<SeatIndex> seat) { return seat && *seat < kSeatCount; }

// Counts every card of the deal once; false when a card is out of range or seen twice.
class CardTally {
  public:
    bool Add(const CardEntry& card) {
        if (!IsValidCard(card)) return false;
        bool& seen = seen_[card.Suit * kRankCount + card.Rank];
        if (seen) return false;
        seen = true;
        ++count_;
        return true;
    }
    int Count() const { return count_; }

  private:
    std::array<bool, kDeckSize> seen_{};
    int count_ = 0;
};

}  // namespace

std::optional<int> FindCardProblem(const GameState& game) {
    CardTally tally;
    for (const SeatRecord& seat : game.Seats) {
        if (seat.Hand.Count > kHandSize) return msg::kReasonCardsRepeat;
        for (const CardEntry& card : seat.Hand.Entries()) {
            if (!tally.Add(card)) return msg::kReasonCardsRepeat;
        }
    }
    for (const TrickRecord& trick : game.Tricks.Entries()) {
        for (const CardEntry& card : trick.Cards) {
            if (!tally.Add(card)) return msg::kReasonCardsRepeat;
        }
    }
    for (const CardEntry& card : game.CurrentTrick.Cards) {
        if (card.Present && !tally.Add(card)) return msg::kReasonCardsRepeat;
    }
    if (tally.Count() != kDeckSize) return msg::kReasonCardsMissing;
    return std::nullopt;
}

namespace {

bool AuctionIsLegal(const BidList& auction) {
    BidList prefix;
    for (const BidRecord& call : auction.Entries()) {
        if (CheckCall(prefix, call) != CallVerdict::Legal) return false;
        prefix.Calls[prefix.Count++] = call;
    }
    return true;
}

// Each trick is led by the winner of the one before, the first by the declarer's left-hand opponent;
// the cards on the table lie in turn from the leader, and the player to move comes after them (or,
// when the trick is full, played its last card).
bool TurnsFollowEachOther(const GameState& game, SeatIndex declarer) {
    SeatIndex leader = NextSeat(declarer);
    for (const TrickRecord& trick : game.Tricks.Entries()) {
        if (trick.Leader != leader) return false;
        leader = trick.Winner;
    }
    const int onTable = CardsOnTable(game.CurrentTrick);
    for (int played = 0; played < onTable; ++played) {
        if (!game.CurrentTrick.Cards[(leader + played) % kSeatCount].Present) return false;
    }
    const int behind = onTable == kSeatCount ? kSeatCount - 1 : onTable;
    return game.ToMove == SeatIndex((leader + behind) % kSeatCount);
}

bool PlayIsConsistent(const GameState& game) {
    const SeatIndex dealer = *game.Dealer;
    const std::optional<SeatIndex> declarer = DeclarerOfAuction(game.Auction, dealer);
    const AuctionContract contract = ContractOfAuction(game.Auction);
    if (AuctionOutcomeOf(game.Auction) != AuctionOutcome::Ended || !declarer) return false;
    if (game.Dummy != PartnerSeat(declarer) || game.Trump != contract.Strain || !IsSeat(game.ToMove))
        return false;
    if (game.ContractLevel != contract.Level || game.ContractDoubled != contract.Doubled ||
        game.ContractRedoubled != contract.Redoubled) {
        return false;
    }
    if (game.Tricks.Count > TrickList::kCapacity) return false;
    for (const TrickRecord& trick : game.Tricks.Entries()) {
        if (trick.Leader >= kSeatCount || trick.Winner != TrickWinner(trick, game.Trump)) return false;
    }
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        const int played = game.Tricks.Count + (game.CurrentTrick.Cards[seat].Present ? 1 : 0);
        if (game.Seats[seat].Hand.Count + played != kHandSize) return false;
    }
    return TurnsFollowEachOther(game, *declarer);
}

}  // namespace

std::optional<int> FindStateProblem(const GameState& game) {
    // Between deals the hands are full again and the tricks still listed: nothing to play on.
    if (!game.AuctionActive && !game.PlayActive) return std::nullopt;
    if (const auto problem = FindCardProblem(game)) return problem;
    if (game.AuctionActive && game.PlayActive) return msg::kReasonInconsistentPlay;
    if (!IsSeat(game.Dealer) || !AuctionIsLegal(game.Auction)) return msg::kReasonIllegalAuction;
    if (game.AuctionActive) {
        if (AuctionOutcomeOf(game.Auction) != AuctionOutcome::Continues || game.Tricks.Count != 0 ||
            CardsOnTable(game.CurrentTrick) != 0) {
            return msg::kReasonIllegalAuction;
        }
        return std::nullopt;
    }
    return PlayIsConsistent(game) ? std::nullopt : std::optional<int>(msg::kReasonInconsistentPlay);
}

}  // namespace zarna
