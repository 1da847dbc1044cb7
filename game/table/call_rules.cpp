#include "game/table/call_rules.h"

#include <array>

#include "game/logic/call_legality.h"
#include "game/logic/ohstlic.h"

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
    for (const BidRecord& call : auction.Entries()) {
        if (IsBid(call)) state.LastBidIndex = CellIndex(call);
    }
    const AuctionPairs pairs = AuctionPairsOf(auction);
    state.DoubleAllowed = IsLegalCall(pairs.Entries(), CallPair{0, kDouble});
    state.RedoubleAllowed = IsLegalCall(pairs.Entries(), CallPair{0, kRedouble});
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
    const CallPair pair{IsBid(call) ? call.Level : uint8_t(0), call.Strain};
    if (IsLegalCall(AuctionPairsOf(auction).Entries(), pair)) return CallVerdict::Legal;
    if (IsBid(call)) return CallVerdict::TooLow;
    return call.Strain == kDouble ? CallVerdict::DoubleRefused : CallVerdict::RedoubleRefused;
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
