// What each voice says: the wave-file name of every call of the auction and its Polish words.
#pragma once

#include <string>
#include <vector>

namespace zarna {

struct SpokenCall {
    std::string fileName;  // without ".wav": "3Kier", "Pass", "kontra"
    std::string words;     // UTF-8, as a player says it: "trzy kiery"
};

// The 35 bids, then pass, double and redouble.
std::vector<SpokenCall> AuctionCalls();

struct VoiceStyle {
    int number;           // 1..8, the folder under "Dzwieki"
    std::string variant;  // an espeak-ng voice variant
    int pitch;            // 0..99
    int wordsPerMinute;
};

// Eight distinct voices, each matching the person picture of its number: 1, 3, 5 and 8 are men,
// 2, 4, 6 and 7 women.
std::vector<VoiceStyle> Voices();

}  // namespace zarna
