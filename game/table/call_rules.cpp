#include "game/table/call_rules.h"

#include <array>

namespace zarna {
namespace {

constexpr int kBidBoxRows = 8;
constexpr int kBidBoxColumns = 5;
constexpr int kCallRow = 7;
constexpr uint8_t kBidBoxCallLevel = 8;

int CellIndex(const BidRecord& bid) { return (bid.Level - 1) * kBidBoxColumns + bid.Strain; }

bool EndsWithThreePasses(std::span<const BidRecord> calls) {
    if (calls.size() < 4) return false;
    for (size_t i = calls.size() - 3; i < calls.size(); ++i) {
        if (calls[i].Strain != kPass) return false;
    }
    return true;
}

bool HasBid(std::span<const BidRecord> calls) {
    for (const BidRecord& call : calls) {
        if (IsBid(call)) return true;
    }
    return false;
}

}  // namespace

BidBoxState ComputeBidBox(const BidList& auction) {
    BidBoxState state;
    const auto calls = auction.Entries();
    for (const BidRecord& call : calls) {
        if (IsBid(call)) state.LastBidIndex = CellIndex(call);
    }
    // Walk back over the calls since the last bid.
    int passes = 0, doubles = 0, redoubles = 0;
    int i = static_cast<int>(calls.size()) - 1;
    for (; i >= 0 && !IsBid(calls[i]); --i) {
        if (calls[i].Strain == kPass) ++passes;
        if (calls[i].Strain == kDouble) ++doubles;
        if (calls[i].Strain == kRedouble) ++redoubles;
    }
    if (i < 0) return state;
    state.DoubleAllowed = doubles == 0 && redoubles == 0 && (passes == 0 || passes == 2);
    state.RedoubleAllowed = doubles >= 1 && redoubles == 0 && (passes == 0 || passes == 2 || passes == 4);
    return state;
}

std::optional<BidRecord> CallOfBidBoxCell(int row, int column) {
    if (row < 0 || row >= kBidBoxRows || column < 0 || column >= kBidBoxColumns) return std::nullopt;
    BidRecord call;
    if (row < kCallRow) {
        call.Level = static_cast<uint8_t>(row + 1);
        call.Strain = Strain(column);
        return call;
    }
    static constexpr std::array<std::optional<Strain>, kBidBoxColumns> kCallColumns = {
        std::nullopt, kPass, kDouble, kRedouble, std::nullopt};
    if (!kCallColumns[column]) return std::nullopt;
    call.Level = kBidBoxCallLevel;
    call.Strain = *kCallColumns[column];
    return call;
}

CallVerdict CheckCall(const BidList& auction, const BidRecord& call) {
    if (call.Strain >= kStrainCount) return CallVerdict::NotACall;
    if (IsBid(call) ? call.Level < 1 || call.Level > 7 : call.Level != 0 && call.Level != kBidBoxCallLevel) {
        return CallVerdict::NotACall;
    }
    if (AuctionOutcomeOf(auction) != AuctionOutcome::Continues) return CallVerdict::AuctionOver;
    const BidBoxState box = ComputeBidBox(auction);
    if (IsBid(call)) return CellIndex(call) > box.LastBidIndex ? CallVerdict::Legal : CallVerdict::TooLow;
    if (call.Strain == kDouble && !box.DoubleAllowed) return CallVerdict::DoubleRefused;
    if (call.Strain == kRedouble && !box.RedoubleAllowed) return CallVerdict::RedoubleRefused;
    return CallVerdict::Legal;
}

AuctionOutcome AuctionOutcomeOf(const BidList& auction) {
    const auto calls = auction.Entries();
    if (calls.size() == 4 && !HasBid(calls)) return AuctionOutcome::PassedOut;
    if (EndsWithThreePasses(calls)) return AuctionOutcome::Ended;
    if (AuctionLimitReached(auction))
        return HasBid(calls) ? AuctionOutcome::Ended : AuctionOutcome::PassedOut;
    return AuctionOutcome::Continues;
}

}  // namespace zarna
