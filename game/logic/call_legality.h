// Whether a call may follow the calls of an auction, and the legal call nearest to one that may not.
#pragma once

#include <span>

#include "game/logic/call_pair.h"

namespace zarna {

// A bid above the last bid; a double of the last bid when an opponent made it and nothing but passes
// followed; a redouble of such a double of our side's bid; a pass at any time.
bool IsLegalCall(std::span<const CallPair> auction, CallPair call);

// The call itself when legal; an insufficient bid becomes the same strain at the lowest level that is
// enough, up to 7; everything else that is not legal (a double or redouble out of turn, a level above 7,
// a pair that names no call) becomes a pass.
CallPair NearestLegalCall(std::span<const CallPair> auction, CallPair call);

}  // namespace zarna
