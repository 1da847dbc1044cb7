#include "game/logic/deal_history.h"

#include <utility>

#include "game/logic/auction_contract.h"

namespace zarna {
namespace {

constexpr uint8_t kTricksPerDeal = 13;

SeatIndex SeatOrSouth(std::optional<SeatIndex> seat) { return seat && *seat < kSeatCount ? *seat : kSouth; }

}  // namespace

DealRecord SnapshotDeal(const GameState& game) {
    DealRecord record;
    record.Auction = game.Auction;
    record.Tricks = game.Tricks;
    record.DealerSeat = SeatOrSouth(game.Dealer);

    const AuctionContract contract = ContractOfAuction(game.Auction);
    record.ContractStrain = contract.Strain;
    record.ContractLevel = contract.Level;
    record.Doubled = contract.Doubled;
    record.Redoubled = contract.Redoubled;

    for (const TrickRecord& trick : game.Tricks.Entries()) {
        for (SeatIndex seat : {kSouth, kWest, kNorth, kEast})
            AddCard(trick.Cards[seat], record.PlayedCards[seat]);
    }

    if (game.PlayActive) {
        record.LeadSeat = SeatOrSouth(game.ToMove);
        record.DummySeat = SeatOrSouth(game.Dummy);
    } else {
        // Without a bid the dealer stands in for the declarer.
        const SeatIndex declarer =
            DeclarerOfAuction(game.Auction, record.DealerSeat).value_or(record.DealerSeat);
        record.LeadSeat = NextSeat(declarer);
        record.DummySeat = NextSeat(record.LeadSeat);
    }
    record.DeclarerNS = record.DummySeat == kSouth || record.DummySeat == kNorth;

    uint8_t tricksNS = 0;
    for (const TrickRecord& trick : game.Tricks.Entries()) {
        if (trick.Winner == kSouth || trick.Winner == kNorth) ++tricksNS;
    }
    record.DeclarerTricks = record.DeclarerNS ? tricksNS : kTricksPerDeal - tricksNS;
    return record;
}

void AppendDealRecord(DealHistory& history, DealRecord record) { history.push_back(std::move(record)); }

void FreeDealHistory(DealHistory& history) { history.clear(); }

}  // namespace zarna
