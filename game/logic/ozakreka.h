// HandRange: what a call shows or what a seat is known to hold: lower and upper shapes, required cards,
// aces and kings shown, per-suit controls, and the priority of the range among competing bid rules.
#pragma once

#include <array>
#include <cstdint>

#include "game/logic/bid_rule_record.h"
#include "game/logic/obkarta.h"
#include "game/logic/oodkarta.h"

namespace zarna {

class HandRange {
public:
    static constexpr uint8_t kNotKnown = 10;  // AcesShown, KingsShown
    static constexpr uint8_t kControlShown = 1;
    static constexpr uint8_t kControlDenied = 255;

    // HandRangeInit: the full range, nothing shown.
    HandRange() = default;

    // Min, Max, RequiredCards and Priority from a rule record.
    void LoadFromRecord(const BidRuleRecord& record);
    // Narrows to what both ranges allow; false when a bound had to be repaired (the ranges conflict).
    bool Intersect(const HandRange& other);
    // Widens to what either range allows.
    void Union(const HandRange& other);

    HandShape Min = HandShape::Init(false);
    HandShape Max = HandShape::Init(true);
    std::array<HandCard, 5> RequiredCards{kNoRequiredCard, kNoRequiredCard, kNoRequiredCard, kNoRequiredCard,
                                          kNoRequiredCard};
    uint16_t Priority = 0;
    uint8_t AcesShown = kNotKnown;
    uint8_t KingsShown = kNotKnown;
    std::array<uint8_t, 4> Controls{};  // 0 nothing known, kControlShown, kControlDenied
};

}  // namespace zarna
