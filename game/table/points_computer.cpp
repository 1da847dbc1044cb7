#include "game/table/points_computer.h"

#include <stdexcept>

namespace zarna {
namespace {

constexpr int kOpeningPoints = 12;

int HighCardPoints(const CardList& hand) {
    int points = 0;
    for (const CardEntry& card : hand.Entries()) points += card.Rank >= kJack ? card.Rank - kJack + 1 : 0;
    return points;
}

Strain LongestSuit(const CardList& hand) {
    int lengths[kSuitCount] = {};
    for (const CardEntry& card : hand.Entries()) ++lengths[card.Suit % kSuitCount];
    int longest = 0;
    for (int suit = 1; suit < kSuitCount; ++suit) longest = lengths[suit] >= lengths[longest] ? suit : longest;
    return Strain(longest);
}

}  // namespace

void PointsComputer::ComputerBid(GameState& game) {
    bool bidMade = false;
    for (const BidRecord& made : game.Auction.Entries()) bidMade = bidMade || IsBid(made);
    const CardList& hand = game.Seats[game.CurrentBidder.value_or(kSouth)].Hand;
    const BidRecord call = !bidMade && HighCardPoints(hand) >= kOpeningPoints
                               ? BidRecord{1, LongestSuit(hand), "otwarcie"}
                               : BidRecord{0, kPass, "pas"};
    AppendBid(call, game.Auction);  // a full auction is refused with its message
}

CardEntry PointsComputer::ComputerOpeningLead(const GameState& game) {
    if (!game.ToMove || game.Seats[*game.ToMove].Hand.Count == 0) throw std::logic_error("no card to lead");
    return game.Seats[*game.ToMove].Hand.Cards[0];
}

}  // namespace zarna
