#include "bench/bidding/duplicate_score.h"

#include <array>
#include <cstdlib>

namespace zarna::bench {
namespace {

int TrickValue(Strain denomination) { return denomination <= kDiamonds ? 20 : 30; }

int UndertrickPenalty(int down, bool vulnerable, bool doubled, bool redoubled) {
    if (!doubled) return down * (vulnerable ? 100 : 50);
    int penalty = 0;
    for (int trick = 1; trick <= down; ++trick) {
        if (vulnerable) penalty += trick == 1 ? 200 : 300;
        else penalty += trick == 1 ? 100 : trick <= 3 ? 200 : 300;
    }
    return redoubled ? 2 * penalty : penalty;
}

}  // namespace

int DuplicateScore(const PlayedContract& c, bool vulnerable, int tricks) {
    const int needed = c.Level + 6;
    if (tricks < needed) return -UndertrickPenalty(needed - tricks, vulnerable, c.Doubled, c.Redoubled);
    const int multiplier = c.Redoubled ? 4 : c.Doubled ? 2 : 1;
    int contractPoints = c.Level * TrickValue(c.Denomination) + (c.Denomination == kNoTrump ? 10 : 0);
    contractPoints *= multiplier;
    int score = contractPoints;
    score += contractPoints >= 100 ? (vulnerable ? 500 : 300) : 50;
    if (c.Level == 6) score += vulnerable ? 750 : 500;
    if (c.Level == 7) score += vulnerable ? 1500 : 1000;
    if (c.Doubled) score += c.Redoubled ? 100 : 50;
    const int over = tricks - needed;
    if (!c.Doubled) score += over * TrickValue(c.Denomination);
    else score += over * (vulnerable ? 200 : 100) * (c.Redoubled ? 2 : 1);
    return score;
}

int Imps(int difference) {
    // The lowest difference that scores 1, 2, ... IMPs.
    static constexpr std::array<int, 24> kSteps = {20,   50,   90,   130,  170,  220,  270,  320,
                                                   370,  430,  500,  600,  750,  900,  1100, 1300,
                                                   1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
    const int size = std::abs(difference);
    int imps = 0;
    while (imps < static_cast<int>(kSteps.size()) && size >= kSteps[imps]) ++imps;
    return difference < 0 ? -imps : imps;
}

bool IsGameLevel(uint8_t level, Strain denomination) {
    if (denomination == kNoTrump) return level >= 3;
    if (denomination == kHearts || denomination == kSpades) return level >= 4;
    return level >= 5;
}

}  // namespace zarna::bench
