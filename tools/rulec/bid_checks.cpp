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

size_t CallCount(const RulePrefix& prefix) {
    size_t count = 0;
    while (count < prefix.size() && !prefix[count].IsEmpty()) ++count;
    return count;
}

// The auction a rule answers: its prefix without its own call.
RulePrefix AnsweredAuction(RulePrefix prefix) {
    prefix[CallCount(prefix) - 1] = {};
    return prefix;
}

std::string OwnCallName(const RulePrefix& prefix) { return CallName(prefix[CallCount(prefix) - 1]); }

// Every bid must rise above the one before it, whoever made it.
std::optional<std::string> BidOrderProblem(const RulePrefix& prefix) {
    std::optional<CallPair> lastBid;
    for (size_t i = 0; i < CallCount(prefix); ++i) {
        if (!prefix[i].IsBid()) continue;
        if (lastBid && !Above(prefix[i], *lastBid)) return CallName(prefix[i]) + " is not above " + CallName(*lastBid);
        lastBid = prefix[i];
    }
    return std::nullopt;
}

// List A: the side's calls from its first bid on, the seat and its partner in turn; the opponents have
// only passed or doubled, unseen. So a redouble of the rule's own is sound only where the auction went on
// after the partner's pass, which it does only when an opponent doubled.
std::optional<std::string> OwnSideProblem(const RulePrefix& prefix) {
    if (auto problem = BidOrderProblem(prefix)) return problem;
    const size_t count = CallCount(prefix);
    bool bid = false;
    bool redoubled = false;  // since the last bid
    for (size_t i = 0; i < count; ++i) {
        const CallPair& call = prefix[i];
        const bool own = i + 1 == count;
        if (call.IsBid()) {
            bid = true;
            redoubled = false;
        } else if (call.Strain == kPass) {
            if (i == 0 && !own) return "list A never sees a pass before its side's first call";
        } else if (call.Strain == kDouble) {
            return "list A never sees a double: the opponents have not bid";
        } else {
            if (!bid || redoubled) return "XX must follow a bid of the side that is not redoubled yet";
            if (own && prefix[i - 1].Strain != kPass)
                return "list A cannot see the opponents' double: its own XX may only follow the partner's pass";
            redoubled = true;
        }
    }
    return std::nullopt;
}

// List B: the calls other than pass of both sides. The bidder reaches it for an opening that list A has
// no rule for, with the right-hand opponent's opening alone, or with the partner's opening and the
// right-hand opponent's call, and then with the opening side's next two calls while the opponents pass:
// so the second call is always the opponents' and every later one the opening side's.
std::optional<std::string> CompetitiveProblem(const RulePrefix& prefix) {
    if (auto problem = BidOrderProblem(prefix)) return problem;
    const size_t count = CallCount(prefix);
    for (size_t i = 0; i < count; ++i) {
        const CallPair& call = prefix[i];
        if (call.IsBid()) continue;
        if (call.Strain == kPass) {
            if (i + 1 != count) return "list B never sees a pass: a pass stands only as the rule's own call";
        } else if (call.Strain == kDouble) {
            if ((i != 1 && i != 2) || !prefix[i - 1].IsBid())
                return "list B sees X only as the second or third call, right after the other side's bid";
        } else {
            if (i != 2 || prefix[1].Strain != kDouble)
                return "list B sees XX only as the third call, right after the opponents' X";
        }
    }
    return std::nullopt;
}

int HighCardPoints(const HandCard& card) { return card.Rank == kAceOrKing ? 3 : std::max(card.Rank - 8, 0); }

std::optional<std::string> HandProblem(const BidRuleRecord& r) {
    const int minSum = std::accumulate(r.MinLengths.begin(), r.MinLengths.end(), 0);
    const int maxSum = std::accumulate(r.MaxLengths.begin(), r.MaxLengths.end(), 0);
    if (minSum > 13) return "the lower length bounds add up to " + std::to_string(minSum) + ", above 13";
    if (maxSum < 13) return "the upper length bounds add up to " + std::to_string(maxSum) + ", below 13";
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
    const TextTable noTexts(kCallTextTableLimits);
    std::vector<uint16_t> priorities;
    for (const SourceRule& rule : rules) {
        const std::string where = WhereSuffix(rule);
        auto calls = kind == RuleListKind::OwnSide ? OwnSideProblem(rule.Record.Prefix)
                                                   : CompetitiveProblem(rule.Record.Prefix);
        if (calls) diagnostics.Error(file, rule.Line, *calls + where);
        if (auto problem = HandProblem(rule.Record)) diagnostics.Error(file, rule.Line, *problem + where);
        size_t length = 0;
        for (const std::string& text : rule.Texts) length += 1 + text.size();
        if (length > 70)
            diagnostics.Error(file, rule.Line,
                              "the explanation has " + std::to_string(length) + " characters; the bidder keeps 70" +
                                  where);
        priorities.push_back(BidRule(rule.Record, noTexts).Priority);
    }
    // The bidder takes the applicable rule of highest priority, the earlier one among equals, whatever
    // its call.
    std::vector<RulePrefix> answered;
    for (const SourceRule& rule : rules) answered.push_back(AnsweredAuction(rule.Record.Prefix));
    for (size_t j = 0; j < rules.size(); ++j) {
        for (size_t i = 0; i < rules.size(); ++i) {
            if (i == j || answered[i] != answered[j]) continue;
            const bool wins = priorities[i] > priorities[j] || (priorities[i] == priorities[j] && i < j);
            if (wins && Covers(rules[i].Record, rules[j].Record)) {
                diagnostics.Error(file, rules[j].Line,
                                  "never chosen: the rule of line " + std::to_string(rules[i].Line) + " (" +
                                      OwnCallName(rules[i].Record.Prefix) +
                                      (rules[i].Where.empty() ? "" : ", " + rules[i].Where) + ") applies wherever this one does and wins on priority" + WhereSuffix(rules[j]));
                break;
            }
        }
    }
}

}  // namespace zarna::rulec
