// Duplicate scoring of a played contract and the IMP scale, as the bidding benchmark compares results.
#pragma once

#include <cstdint>

#include "game/logic/uZarna.h"

namespace zarna::bench {

struct PlayedContract {
    uint8_t Level = 0;  // 1..7
    Strain Denomination = kClubs;
    bool Doubled = false;
    bool Redoubled = false;
};

// The declaring side's score when the declarer takes `tricks` (0..13); negative when the contract fails.
int DuplicateScore(const PlayedContract& contract, bool vulnerable, int tricks);

// International match points for a score difference, with its sign.
int Imps(int scoreDifference);

// A contract that scores a game bonus when made: 3NT, 4 of a major, 5 of a minor and above.
bool IsGameLevel(uint8_t level, Strain denomination);
inline bool IsSlamLevel(uint8_t level) { return level >= 6; }

}  // namespace zarna::bench
