// A call as the bidder sees it: a bid (level 1..7, strain 0..4 clubs, diamonds, hearts, spades, no trump)
// or level 0 with strain 5 double, 6 redouble, 7 pass. (0, 0) is an empty slot.
#pragma once

#include <cstdint>

#include "game/logic/uZarna.h"

namespace zarna {

struct CallPair {
    uint8_t Level = 0;
    uint8_t Strain = 0;

    bool IsEmpty() const { return Level == 0 && Strain == 0; }
    bool IsBid() const { return Level >= 1 && Level <= 7 && Strain <= kNoTrump; }
    bool IsCall() const { return IsBid() || (Level == 0 && Strain >= kDouble && Strain <= kPass); }
    bool operator==(const CallPair&) const = default;
};

}  // namespace zarna
