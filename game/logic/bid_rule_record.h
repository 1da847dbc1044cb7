// BidRuleRecord: one rule of "odzywki.rd" and "odzywki2.rd", 174 bytes: the calls it answers ending with
// its own call, the hand it shows, its systems, its convention conditions and its explanation parts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/logic/call_pair.h"
#include "game/logic/oodkarta.h"

namespace zarna {

struct RuleCondition {
    uint8_t Option = 0;  // byte 1..32 of the ConventionBlock; 0 ends the list of conditions
    std::array<uint8_t, 4> Values{};  // the option must hold one of them
    bool operator==(const RuleCondition&) const = default;
};

inline constexpr HandCard kNoRequiredCard{200, 200};

struct BidRuleRecord {
    static constexpr size_t kSize = 174;
    static constexpr size_t kMaxTexts = 20;
    static constexpr uint16_t kMaxTextIndex = 999;

    std::array<CallPair, 5> Prefix{};  // unused pairs at the end are (0, 0)
    uint8_t MaxPoints = 0;
    uint8_t MinPoints = 0;
    std::array<uint8_t, 4> MinLengths{};
    std::array<uint8_t, 4> MaxLengths{};
    std::array<HandCard, 5> RequiredCards{kNoRequiredCard, kNoRequiredCard, kNoRequiredCard, kNoRequiredCard,
                                          kNoRequiredCard};  // filled pairs first
    std::array<uint8_t, 10> SystemFlags{};  // non-zero: the rule belongs to that system
    std::array<RuleCondition, 4> Conditions{};
    uint16_t TextCount = 0;
    std::array<uint16_t, kMaxTexts> TextIndex{};  // into the CallTextTable

    std::array<uint8_t, kSize> Encode() const;  // the reserved tail is written as zeros
    static BidRuleRecord Decode(std::span<const uint8_t, kSize> bytes);

    // Why the game would refuse the record (an option index above 32, TextCount above 20, a text index
    // above 999, a malformed call or a gap in Prefix); nothing when it is sound.
    std::optional<std::string> Problem() const;

    bool operator==(const BidRuleRecord&) const = default;
};

}  // namespace zarna
