// The source of the lead table "ws.rd": four blocks, each with one row for every pattern of ace, king,
// queen, jack and ten, and in each row seven cells, one per column (0, 1, 2, 3, 4 small cards below the
// ten, then 5 or more odd, 6 or more even):
//
//   block suit                 suit | nt | six | seven: suit contracts and no trump below the six
//   KQJ   K:18:0  K:18:0 ...   level, contracts at the six level, at the seven level
//
// The pattern is the honours held ("-" for none); a cell is CARD:VALUE:BONUS, the card to lead (A K Q J T
// for an honour, "low" for the lowest card, "top" for the top of the small cards: the lowest with at most
// one small card, the second-highest with four or more), the value of the suit as a lead 0..127 and the
// bonus -5..5 that the contract outlook scales (positive for leads that attack, negative for safe ones).
//
// Besides the ranges the checker refuses an honour to lead that the pattern lacks, a value for a void
// other than 0, and in the slam blocks a value for the queen with one small card other than 0 (the game
// reads that value as 0). Rows are written in a fixed order: all five honours first, none last.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/rulec/diagnostics.h"

namespace zarna::rulec {

// The 3,328 bytes of "ws.rd"; nothing when the source has an error.
std::optional<std::vector<uint8_t>> CompileLeadTable(std::string_view source, const std::filesystem::path& file,
                                                     Diagnostics& diagnostics);

}  // namespace zarna::rulec
