#include "game/logic/call_legality.h"

namespace zarna {
namespace {

constexpr CallPair kPassCall{0, kPass};

struct LastCalls {
    int bid = -1;     // index of the last bid, -1 for none
    int double_ = -1;  // index of a double after it
    int redouble = -1;
};

LastCalls FindLastCalls(std::span<const CallPair> auction) {
    LastCalls last;
    for (int i = static_cast<int>(auction.size()) - 1; i >= 0 && last.bid < 0; --i) {
        if (auction[i].IsBid()) last.bid = i;
        else if (auction[i].Strain == kDouble && last.double_ < 0) last.double_ = i;
        else if (auction[i].Strain == kRedouble && last.redouble < 0) last.redouble = i;
    }
    return last;
}

// Calls at an odd distance were made by the other side.
bool ByOpponent(std::span<const CallPair> auction, int index) {
    return (static_cast<int>(auction.size()) - index) % 2 == 1;
}

bool Above(CallPair bid, CallPair last) {
    return bid.Level > last.Level || (bid.Level == last.Level && bid.Strain > last.Strain);
}

}  // namespace

bool IsLegalCall(std::span<const CallPair> auction, CallPair call) {
    if (!call.IsCall()) return false;
    const LastCalls last = FindLastCalls(auction);
    switch (call.Strain) {
        case kPass:
            return true;
        case kDouble:
            return last.bid >= 0 && last.double_ < 0 && last.redouble < 0 && ByOpponent(auction, last.bid);
        case kRedouble:
            return last.double_ >= 0 && last.redouble < 0 && ByOpponent(auction, last.double_);
        default:
            return last.bid < 0 || Above(call, auction[last.bid]);
    }
}

CallPair NearestLegalCall(std::span<const CallPair> auction, CallPair call) {
    if (IsLegalCall(auction, call)) return call;
    if (!call.IsBid()) return kPassCall;
    const CallPair last = auction[FindLastCalls(auction).bid];
    const uint8_t level = call.Strain > last.Strain ? last.Level : last.Level + 1;
    return level <= 7 ? CallPair{level, call.Strain} : kPassCall;
}

}  // namespace zarna
