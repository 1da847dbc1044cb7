// What the score sheet shows of the deal history: the premiums above the line, the contract lines below
// it with a rule under every game won, the games of each side and the end of the rubber.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/deal_history.h"

namespace zarna {

struct ScoreSheetContract {
    std::string Label;  // "4 Kier DBL"
    bool DeclarerNS = false;
    int32_t BelowNS = 0;
    int32_t BelowWE = 0;
    bool GameNS = false;  // this line made a game for N-S: a rule follows it
    bool GameWE = false;
};

struct ScoreSheet {
    ScoreColumn PremiumsNS{};  // summed over the history, in the order of the Premium kinds
    ScoreColumn PremiumsWE{};
    std::vector<ScoreSheetContract> Contracts;
    int GamesNS = 0;
    int GamesWE = 0;
    int64_t TotalNS = 0;  // all premiums and all points below the line
    int64_t TotalWE = 0;

    bool RubberOver() const { return GamesNS >= 2 || GamesWE >= 2; }
};

// The history must have been scored (ScoreHistory) before.
ScoreSheet BuildScoreSheet(const DealHistory& history);

// What the score window's button does: close the sheet, deal the next deal, or end the rubber.
enum class ScoreButton { Ok, NextDeal, EndRubber };

}  // namespace zarna
