// The twelve weights of the static evaluation and the reader of their text file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace lewomat {

struct EvalParams {
    static constexpr int kCount = 12;
    // In file order; the first, second, fifth, sixth and seventh are read but enter no computation.
    std::array<int32_t, kCount> Weights = {10, 20, 200, 10, 0, 0, 5, 1, 10, 4, -10, -3};

    int32_t TrickWeight() const { return Weights[2]; }
    int32_t CardCountWeight() const { return Weights[3]; }
    int32_t StrengthWeight() const { return Weights[7]; }
    int32_t OwnTrumpFactor() const { return Weights[8]; }
    int32_t OwnSideSuitFactor() const { return Weights[9]; }
    int32_t OpponentTrumpFactor() const { return Weights[10]; }
    int32_t OpponentCardFactor() const { return Weights[11]; }

    bool operator==(const EvalParams&) const = default;
};

// Reads up to twelve pairs "label value" separated by white space. Each value that is an integer
// (decimal, 0x hexadecimal or 0 octal, clamped to 32 bits) replaces its weight; a word that is no integer
// leaves the weight as it is and becomes the next pair's label. A file that cannot be opened, or that
// ends early, leaves the remaining weights as they are.
void ReadEvalParams(const std::filesystem::path& file, EvalParams& params);

}  // namespace lewomat
