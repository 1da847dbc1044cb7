// Blank lines and leading numbers of the game's small text files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zarna {

bool IsBlankLine(std::string_view line);

// The first `count` numbers of a line: decimal integers with an optional sign, separated by blanks or
// tabs, each ending at a blank, a tab or the end of the line; whatever follows them is ignored.
// Nothing when the line does not start with that many numbers or one does not fit 32 bits.
std::optional<std::vector<int32_t>> LeadingIntegers(std::string_view line, size_t count);

}  // namespace zarna
