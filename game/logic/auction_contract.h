// The contract an auction has reached, read from its calls.
#pragma once

#include <optional>

#include "game/logic/uZarna.h"

namespace zarna {

struct AuctionContract {
    int FinalBid = -1;  // 0-based call index of the last bid; -1 when the auction holds none
    uint8_t Level = 0;
    zarna::Strain Strain = kClubs;
    bool Doubled = false;  // a double stands after the last bid (also when redoubled)
    bool Redoubled = false;
};

AuctionContract ContractOfAuction(const BidList& auction);
// The first seat of the final bidder's side that bid the contract strain; none without a bid.
std::optional<SeatIndex> DeclarerOfAuction(const BidList& auction, SeatIndex dealer);

}  // namespace zarna
