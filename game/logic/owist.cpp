#include "game/logic/owist.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/logic/uZarna.h"

namespace zarna {
namespace {

constexpr std::array<uint8_t, 5> kPatternRanks = {kAce, kKing, kQueen, kJack, kTen};

}  // namespace

LeadChooser::LeadChooser(uint8_t leader, uint8_t level, uint8_t strain, const HandPairs& cards,
                         const InferredRangeTable& ranges, const LeadTable& table)
    : Leader(leader % 4),
      Partner((leader + 2) % 4),
      Dummy((leader + 1) % 4),
      Declarer((leader + 3) % 4),
      Strain(strain),
      Level(level),
      Eval(cards, 0),
      ranges_(ranges),
      table_(table) {}

void LeadChooser::SelectBlock() {
    Block = Strain == kNoTrump ? 1 : 0;
    if (Level == 6) Block = 2;
    if (Level == 7) Block = 3;
}

void LeadChooser::ClassifySuit(uint8_t suit) {
    std::array<uint8_t, 5> pattern{};
    int honours = 0;
    for (size_t i = 0; i < kPatternRanks.size(); ++i) {
        pattern[i] = Eval.HasCard(kPatternRanks[i], suit) ? 1 : 0;
        honours += pattern[i];
    }
    Row = table_.RowOf(Block, PatternIndex(pattern));
    const int small = Eval.Lengths[suit] - honours;
    Column = small <= 4 ? small : (small % 2 == 1 ? 5 : 6);
}

int LeadChooser::SuitValue() const { return table_.Record(Block, Row).Value[Column]; }

int LeadChooser::SuitBonus() const { return table_.Record(Block, Row).Bonus[Column] - kLeadBonusOffset; }

int LeadChooser::PartnerEstimate() const {
    const InferredRange& partner = ranges_[Partner];
    if (partner.MinPoints == 0 && partner.MaxPoints > 5) return 3;
    return partner.MinPoints + (partner.MaxPoints - partner.MinPoints >= 3 ? 1 : 0);
}

int LeadChooser::ContractOutlook() const {
    const int x = std::abs(40 - PartnerEstimate() - Eval.Points);
    int t = 3 * x / 10 + 2;
    for (uint8_t suit = 0; suit < 4; ++suit)
        if (ShownByOpponents(suit) >= 8) ++t;
    const int d = Level + 6 - t;
    if (d >= -13 && d <= -2) return 2;
    if (d == -1) return 1;
    if (d == 1) return -1;
    if (d >= 2 && d <= 13) return -2;
    return 0;
}

int LeadChooser::PartnerSuitScore(uint8_t suit) const {
    const InferredRange& partner = ranges_[Partner];
    int strength = 3;
    if (partner.MaxPoints < Eval.Points - 2) strength = 1;
    if (partner.MinPoints > Eval.Points + 2) strength = 5;
    if (Shown(Partner, suit) >= 4) return strength;
    if (ShownByOpponents(suit) + Eval.Lengths[suit] >= 4) return 0;
    // A suit nobody else can hold: every other suit is the opponents' or the leader's own long one.
    for (uint8_t other = 1; other < 4; ++other) {
        const uint8_t s = (suit + other) % 4;
        if (ShownByOpponents(s) <= 3 && Eval.Lengths[s] <= 4) return 0;
    }
    return strength;
}

int LeadChooser::OpponentSuitScore(uint8_t suit) const {
    return suit != Strain && (Shown(Dummy, suit) >= 4 || Shown(Declarer, suit) >= 4) ? 3 : 0;
}

int LeadChooser::TrumpLeadScore(uint8_t suit) const {
    if (suit != Strain) return 0;
    int score = 0;
    if (Shown(Dummy, suit) < 2 || Shown(Declarer, suit) < 2) score -= 3;
    if (Shown(Dummy, suit) > 3 && Shown(Declarer, suit) > 3) score += 2;
    if (Eval.Lengths[suit] < 2) score -= 2;
    bool dummySideSuit = false;
    bool declarerSideSuit = false;
    for (uint8_t other = 0; other < 4; ++other) {
        if (other == suit) continue;
        dummySideSuit = dummySideSuit || Shown(Dummy, other) > 3;
        declarerSideSuit = declarerSideSuit || Shown(Declarer, other) > 3;
    }
    if (dummySideSuit) score -= 2;
    if (declarerSideSuit) score += 3;
    return score;
}

int LeadChooser::SuitScore(uint8_t suit) {
    SelectBlock();
    ClassifySuit(suit);
    const int score = SuitValue() + SuitBonus() * ContractOutlook() / 2 + PartnerSuitScore(suit) -
                      OpponentSuitScore(suit) + TrumpLeadScore(suit);
    return std::clamp(score, -128, 127);
}

HandCard LeadChooser::ChooseLead() {
    int best = 0;
    int bestSuit = -1;
    for (uint8_t suit = 0; suit < 4; ++suit) {
        if (Eval.Lengths[suit] == 0) continue;  // a void is never led
        const int score = SuitScore(suit);
        if (bestSuit < 0 || score > best) {
            best = score;
            bestSuit = suit;
        }
    }
    const uint8_t suit = static_cast<uint8_t>(bestSuit);
    ClassifySuit(suit);
    return HandCard{CardOfCode(suit, table_.Record(Block, Row).CardCode[Column]), suit};
}

uint8_t LeadChooser::CardOfCode(uint8_t suit, uint8_t code) const {
    std::vector<uint8_t> ranks;  // the suit from the ace down
    for (const HandCard& card : Eval.Cards())
        if (card.Suit == suit) ranks.push_back(card.Rank);
    std::sort(ranks.rbegin(), ranks.rend());
    const uint8_t lowest = ranks.back();
    if (code >= kLeadTen && code <= kLeadAce)
        return std::find(ranks.begin(), ranks.end(), code) != ranks.end() ? code : lowest;
    if (code != kLeadTopSmall || Column <= 1) return lowest;
    const auto firstSmall = std::find_if(ranks.begin(), ranks.end(), [](uint8_t rank) { return rank < kTen; });
    return Column >= 4 ? *(firstSmall + 1) : *firstSmall;
}

}  // namespace zarna
