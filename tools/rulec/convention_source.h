// The factory convention settings as a table: one column per system, one row per option.
//
//   systems WJ NS SA ACOL PREC YC BWS KS 2/1 NAT    the ten keys in code order
//   current WJ                                      the system chosen at the first start
//   cbSila1nt  2 2 2 0 1 2 2 0 2 3                 a control name and its value in each system
//
// Every option takes one row. Besides the ranges, the checker holds the blocks to what the conventions
// dialog would show unchanged: "Magister" only with a Polish club system and a strong no trump,
// "Sharples" and "Stayman forsujący" only with Stayman, and never both "Stayman forsujący" and "Transfery".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/rulec/diagnostics.h"

namespace zarna::rulec {

// The 331 bytes of "orginal.rd"; nothing when the source has an error.
std::optional<std::vector<uint8_t>> CompileConventions(std::string_view source, const std::filesystem::path& file,
                                                       Diagnostics& diagnostics);

}  // namespace zarna::rulec
