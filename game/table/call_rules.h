// What the bid box offers and refuses, whether a call may be made, and when an auction is over.
#pragma once

#include <optional>

#include "game/logic/uZarna.h"

namespace zarna {

// The bid box state: the cell index (level - 1) * 5 + strain of the last bid, -1 before any bid, and
// whether the seat to call may double or redouble.
struct BidBoxState {
    int LastBidIndex = -1;
    bool DoubleAllowed = false;
    bool RedoubleAllowed = false;

    bool operator==(const BidBoxState&) const = default;
};

BidBoxState ComputeBidBox(const BidList& auction);

// The call of bid box cell (row, column): rows 0..6 are levels 1..7 by strain, row 7 holds pass,
// double and redouble in columns 1..3 (level 8). None for a cell outside the grid or an empty one.
std::optional<BidRecord> CallOfBidBoxCell(int row, int column);

enum class CallVerdict {
    Legal,
    NotACall,  // a strain or level that names no call
    TooLow,    // a bid not above the last bid
    DoubleRefused,
    RedoubleRefused,
    AuctionOver,
};

// Whether `call` may follow the calls of `auction`. Pass, double and redouble may carry level 0 or 8.
CallVerdict CheckCall(const BidList& auction, const BidRecord& call);

enum class AuctionOutcome {
    Continues,
    PassedOut,  // exactly four passes
    Ended,      // three passes after a bid, or the call limit reached with a bid standing
};

// A full auction without a bid cannot reach the call limit: its fourth pass passes it out.
AuctionOutcome AuctionOutcomeOf(const BidList& auction);

}  // namespace zarna
