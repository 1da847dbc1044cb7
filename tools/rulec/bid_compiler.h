// Compiles the two rule sources into "odzywki.rd", "odzywki2.rd" and their shared explanation parts,
// "odzywki.txt": each distinct part gets one index, in order of first use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/rulec/bid_checks.h"
#include "tools/rulec/diagnostics.h"

namespace zarna::rulec {

struct RuleSource {
    std::filesystem::path File;
    std::string Text;  // UTF-8
};

struct CompiledRules {
    std::vector<uint8_t> OwnSideList;     // "odzywki.rd"
    std::vector<uint8_t> CompetitiveList;  // "odzywki2.rd"
    std::string CallTexts;                 // "odzywki.txt", code page 1250
};

// Nothing when a source has an error; the errors are in `diagnostics`.
std::optional<CompiledRules> CompileBidRules(const RuleSource& ownSide, const RuleSource& competitive,
                                             Diagnostics& diagnostics);

}  // namespace zarna::rulec
