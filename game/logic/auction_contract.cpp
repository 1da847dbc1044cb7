#include "game/logic/auction_contract.h"

namespace zarna {

AuctionContract ContractOfAuction(const BidList& auction) {
    AuctionContract contract;
    const auto calls = auction.Entries();
    for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i) {
        if (IsBid(calls[i])) {
            contract.FinalBid = i;
            break;
        }
    }
    if (contract.FinalBid < 0) return contract;
    contract.Level = calls[contract.FinalBid].Level;
    contract.Strain = calls[contract.FinalBid].Strain;
    // Any double or redouble after the last bid counts, so pass, pass, double, pass, pass, redouble
    // redoubles too.
    bool redoubleSeen = false;
    for (size_t i = contract.FinalBid + 1; i < calls.size(); ++i) {
        if (calls[i].Strain == kDouble) contract.Doubled = true;
        if (calls[i].Strain == kRedouble) redoubleSeen = true;
    }
    contract.Redoubled = contract.Doubled && redoubleSeen;
    return contract;
}

std::optional<SeatIndex> DeclarerOfAuction(const BidList& auction, SeatIndex dealer) {
    const AuctionContract contract = ContractOfAuction(auction);
    if (contract.FinalBid < 0) return std::nullopt;
    const auto calls = auction.Entries();
    for (int i = contract.FinalBid % 2; i <= contract.FinalBid; i += 2) {
        if (calls[i].Strain == contract.Strain) return SeatIndex((dealer + i) % kSeatCount);
    }
    return std::nullopt;
}

}  // namespace zarna
