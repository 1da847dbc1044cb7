#include "game/logic/oodzywka.h"

#include <algorithm>

namespace zarna {

BidRule::BidRule(const BidRuleRecord& record, const TextTable& callTexts) {
    LoadFromRecord(record);
    const size_t parts = std::min<size_t>(record.TextCount, BidRuleRecord::kMaxTexts);
    for (size_t k = 0; k < parts; ++k) Text += " " + callTexts[record.TextIndex[k]];
    if (Text.size() > kTextCapacity) Text.resize(kTextCapacity);
    SystemFlags = record.SystemFlags;
    Conditions = record.Conditions;
    Prefix = record.Prefix;

    int priority = Priority;
    for (const HandCard& card : RequiredCards)
        if (card != kNoRequiredCard) priority += 3;
    const CallPair& first = Prefix[0];
    const CallPair& second = Prefix[1];
    if (first.IsBid() && first.Strain == 4 && second.IsEmpty()) priority += 50;
    if (first == CallPair{1, 4} && second == CallPair{2, 0}) priority -= 50;
    if (first.Level == 3 && second.IsEmpty()) priority += 50;
    if ((first == CallPair{1, 2} || first == CallPair{1, 3}) && Prefix[2].IsEmpty()) {
        if (second == CallPair{4, 0}) priority += 80;
        if (second == CallPair{4, 1}) priority += 50;
    }
    Priority = static_cast<uint16_t>(std::clamp(priority, 0, 65535));
}

bool BidRule::MatchesHand(const HandEval& hand) const {
    if (Min.Compare(hand) != 1 || Max.Compare(hand) != -1) return false;
    for (const HandCard& card : RequiredCards) {
        if (card == kNoRequiredCard) break;
        if (!hand.HasCard(card.Rank, card.Suit)) return false;
    }
    return true;
}

uint8_t BidRule::ConventionsAllow(const ConventionBlock& block) const {
    if (block.SystemCode() >= SystemFlags.size()) return 0;
    uint8_t result = SystemFlags[block.SystemCode()];
    for (const RuleCondition& condition : Conditions) {
        if (condition.Option == 0) break;
        if (condition.Option >= ConventionBlock::kSize) return 0;
        const uint8_t value = block.Bytes[condition.Option];
        if (std::find(condition.Values.begin(), condition.Values.end(), value) == condition.Values.end())
            result = 0;
    }
    return result;
}

bool BidRule::MatchesPrefix(const RulePrefix& calls) const { return calls == Prefix; }

bool BidRule::FitsAuction(const RulePrefix& calls) const {
    if (!calls[4].IsEmpty()) return false;
    size_t given = 0;
    while (given < 4 && !calls[given].IsEmpty()) {
        if (calls[given] != Prefix[given]) return false;
        ++given;
    }
    if (Prefix[given].IsEmpty()) return false;
    return given == 4 || Prefix[given + 1].IsEmpty();
}

const CallPair& BidRule::OwnCall() const {
    for (size_t i = Prefix.size(); i-- > 1;)
        if (!Prefix[i].IsEmpty()) return Prefix[i];
    return Prefix[0];
}

}  // namespace zarna
