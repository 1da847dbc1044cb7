#include "tools/rulec/bid_checks.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "game/logic/oodzywka.h"

namespace zarna::rulec {
namespace {

bool Above(const CallPair& bid, const CallPair& last) {
    return bid.Level > last.Level || (bid.Level == last.Level && bid.Strain > last.Strain);
}

std::optional<std::string> CallsProblem(const RulePrefix& prefix, RuleListKind kind) {
    std::optional<CallPair> lastBid;
    std::optional<CallPair> lastCall;  // the last call other than pass
    for (size_t i = 0; i < prefix.size() && !prefix[i].IsEmpty(); ++i) {
        const CallPair& call = prefix[i];
        const std::string name = CallName(call);
        if (call.IsBid()) {
            if (lastBid && !Above(call, *lastBid)) return name + " is not above " + CallName(*lastBid);
            lastBid = call;
        } else if (call.Strain == kPass) {
            if (kind == RuleListKind::Competitive) return "list B never sees a pass";
            if (i == 0) return "list A never sees a pass before its side's first call";
        } else if (call.Strain == kDouble) {
            if (kind == RuleListKind::OwnSide) return "list A never sees a double: the opponents have not bid";
            if (!lastCall || !lastCall->IsBid()) return "X must follow a bid";
        } else {
            if (kind == RuleListKind::OwnSide ? !lastBid || lastCall->Strain == kRedouble
                                              : !lastCall || lastCall->Strain != kDouble)
                return kind == RuleListKind::OwnSide ? "XX must follow a bid of the side" : "XX must follow X";
        }
        if (call.Strain != kPass) lastCall = call;
    }
    return std::nullopt;
}

int HighCardPoints(const HandCard& card) { return card.Rank == kAceOrKing ? 3 : std::max(card.Rank - 8, 0); }

std::optional<std::string> HandProblem(const BidRuleRecord& r) {
    const int minSum = std::accumulate(r.MinLengths.begin(), r.MinLengths.end(), 0);
    const int maxSum = std::accumulate(r.MaxLengths.begin(), r.MaxLengths.end(), 0);
    if (minSum > 13) return "the lower length bounds add up to " + std::to_string(minSum) + ", above 13";
    if (maxSum < 13) return "the upper length bounds add up to " + std::to_string(maxSum) + ", below 13";
    if (maxSum == 13 && r.MinPoints == r.MaxPoints)
        return "no hand matches: the lengths force the shape and a hand equal to the upper bound in all "
               "five values is outside it";
    if (maxSum == 13)
        return "the lengths force the shape, so a hand with " + std::to_string(r.MaxPoints) +
               " points equals the upper bound in all five values and is outside it: write pts " +
               std::to_string(r.MinPoints) + "-" + std::to_string(r.MaxPoints + 1) + " or widen a length";
    std::array<int, 4> perSuit{};
    int honours = 0;
    for (const HandCard& card : r.RequiredCards) {
        if (card == kNoRequiredCard) break;
        ++perSuit[card.Suit];
        honours += HighCardPoints(card);
        if (card.Rank != kAceOrKing) continue;
        for (const HandCard& other : r.RequiredCards)
            if (other.Suit == card.Suit && (other.Rank == 11 || other.Rank == 12))
                return "AK" + std::string(1, "CDHS"[card.Suit]) + " beside the ace or king of that suit says nothing";
    }
    for (uint8_t suit = 0; suit < 4; ++suit)
        if (perSuit[suit] > r.MaxLengths[suit])
            return std::to_string(perSuit[suit]) + " required cards in " + std::string(1, "CDHS"[suit]) +
                   " but at most " + std::to_string(r.MaxLengths[suit]) + " cards there";
    if (honours > r.MaxPoints)
        return "the required cards hold " + std::to_string(honours) + " points, above the maximum " +
               std::to_string(r.MaxPoints);
    return std::nullopt;
}

bool ImpliesCard(const std::array<HandCard, 5>& cards, const HandCard& wanted) {
    return std::any_of(cards.begin(), cards.end(), [&](const HandCard& card) {
        if (card == kNoRequiredCard || card.Suit != wanted.Suit) return false;
        if (wanted.Rank == kAceOrKing) return card.Rank == kAceOrKing || card.Rank >= 11;
        return card.Rank == wanted.Rank;
    });
}

// Whether `wide` applies to every hand and every block that `narrow` applies to.
bool Covers(const BidRuleRecord& wide, const BidRuleRecord& narrow) {
    for (size_t code = 0; code < wide.SystemFlags.size(); ++code)
        if (narrow.SystemFlags[code] && !wide.SystemFlags[code]) return false;
    for (const RuleCondition& condition : wide.Conditions) {
        if (condition.Option == 0) break;
        auto same = std::find_if(narrow.Conditions.begin(), narrow.Conditions.end(),
                                 [&](const RuleCondition& c) { return c.Option == condition.Option; });
        if (same == narrow.Conditions.end()) return false;
        for (uint8_t value : same->Values)
            if (std::find(condition.Values.begin(), condition.Values.end(), value) == condition.Values.end())
                return false;
    }
    if (wide.MinPoints > narrow.MinPoints || wide.MaxPoints < narrow.MaxPoints) return false;
    for (size_t suit = 0; suit < 4; ++suit)
        if (wide.MinLengths[suit] > narrow.MinLengths[suit] || wide.MaxLengths[suit] < narrow.MaxLengths[suit])
            return false;
    for (const HandCard& card : wide.RequiredCards)
        if (card != kNoRequiredCard && !ImpliesCard(narrow.RequiredCards, card)) return false;
    return true;
}

}  // namespace

void CheckBidRules(const std::vector<SourceRule>& rules, RuleListKind kind, const std::filesystem::path& file,
                   Diagnostics& diagnostics) {
    const TextTable noTexts(kCallTextTableSpec);
    std::vector<uint16_t> priorities;
    for (const SourceRule& rule : rules) {
        if (auto problem = CallsProblem(rule.Record.Prefix, kind)) diagnostics.Error(file, rule.Line, *problem);
        if (auto problem = HandProblem(rule.Record)) diagnostics.Error(file, rule.Line, *problem);
        size_t length = 0;
        for (const std::string& text : rule.Texts) length += 1 + text.size();
        if (length > 70)
            diagnostics.Error(file, rule.Line,
                              "the explanation has " + std::to_string(length) + " characters; the bidder keeps 70");
        priorities.push_back(BidRule(rule.Record, noTexts).Priority);
    }
    // The bidder takes the applicable rule of highest priority, the earlier one among equals.
    for (size_t j = 0; j < rules.size(); ++j) {
        for (size_t i = 0; i < rules.size(); ++i) {
            if (i == j || rules[i].Record.Prefix != rules[j].Record.Prefix) continue;
            const bool wins = priorities[i] > priorities[j] || (priorities[i] == priorities[j] && i < j);
            if (wins && Covers(rules[i].Record, rules[j].Record)) {
                diagnostics.Error(file, rules[j].Line,
                                  "never chosen: the rule of line " + std::to_string(rules[i].Line) +
                                      " applies wherever this one does and wins on priority");
                break;
            }
        }
    }
}

}  // namespace zarna::rulec
