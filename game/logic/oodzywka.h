// BidRule: one call of the bidding system made from a BidRuleRecord, with its tests against the hand,
// the conventions in use and the auction.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/logic/bid_rule_record.h"
#include "game/logic/call_pair.h"
#include "game/logic/convention_block.h"
#include "game/logic/oodkarta.h"
#include "game/logic/ozakreka.h"
#include "game/logic/text_tables.h"

namespace zarna {

using RulePrefix = std::array<CallPair, 5>;

class BidRule : public HandRange {
public:
    static constexpr size_t kTextCapacity = 71;

    // BidRuleInit: the range and its priority from the record, the explanation from `callTexts`.
    BidRule(const BidRuleRecord& record, const TextTable& callTexts);

    // Within the bounds (a hand equal to the upper bound in all five values is outside) and holding
    // every required card.
    bool MatchesHand(const HandEval& hand) const;
    // The rule's flag for the block's system when every condition holds, else 0.
    uint8_t ConventionsAllow(const ConventionBlock& block) const;
    // All five pairs equal Prefix, empty pairs included.
    bool MatchesPrefix(const RulePrefix& calls) const;
    // Prefix is exactly the calls so far plus one more call, the one the rule proposes.
    bool FitsAuction(const RulePrefix& calls) const;
    uint8_t CallStrain() const { return OwnCall().Strain; }
    uint8_t CallLevel() const { return OwnCall().Level; }

    std::string Text;  // code page 1250; starts with a blank unless empty
    std::array<uint8_t, 10> SystemFlags{};
    std::array<RuleCondition, 4> Conditions{};
    RulePrefix Prefix{};

private:
    const CallPair& OwnCall() const;
};

}  // namespace zarna
