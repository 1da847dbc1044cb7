#include "tools/assetgen/voice_calls.h"

namespace zarna {

std::vector<SpokenCall> AuctionCalls() {
    static const char* const kLevelWords[] = {"jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem"};
    struct Strain {
        const char* fileWord;
        const char* one;   // after "jeden"
        const char* few;   // after 2..4
        const char* many;  // after 5..7
    };
    static const Strain kStrains[] = {
        {"Trefl", "trefl", "trefle", "trefli"},
        {"Karo", "karo", "kara", "kar"},
        {"Kier", "kier", "kiery", "kierów"},
        {"Pik", "pik", "piki", "pików"},
        {"bezatu", "bez atu", "bez atu", "bez atu"},
    };
    std::vector<SpokenCall> calls;
    for (int level = 1; level <= 7; ++level) {
        for (const Strain& strain : kStrains) {
            const char* noun = level == 1 ? strain.one : level <= 4 ? strain.few : strain.many;
            calls.push_back({std::to_string(level) + strain.fileWord,
                             std::string(kLevelWords[level - 1]) + " " + noun});
        }
    }
    calls.push_back({"Pass", "pas"});
    calls.push_back({"kontra", "kontra"});
    calls.push_back({"rekontra", "rekontra"});
    return calls;
}

std::vector<VoiceStyle> Voices() {
    return {
        {1, "m3", 42, 150}, {2, "f2", 58, 152}, {3, "m1", 34, 142}, {4, "f4", 52, 150},
        {5, "m7", 50, 158}, {6, "f5", 66, 146}, {7, "f1", 48, 148}, {8, "m2", 44, 150},
    };
}

}  // namespace zarna
