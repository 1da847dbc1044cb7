// The system list of the conventions dialog: the ten system names in the order a Polish reader looks
// for them, and for each position of that list the code of its system.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/logic/convention_block.h"

namespace zarna {

// Compares two CP1250 texts by the Polish alphabet (ą after a, ł after l, ź and ż after z), ignoring
// case; other characters go before the letters. Texts equal but for case compare by their bytes.
int ComparePolish(std::string_view a, std::string_view b);

struct SystemList {
    std::array<std::string, kSystemCount> Names;  // sorted
    std::array<uint8_t, kSystemCount> Codes{};     // SystemCodeTable: the code of the name at each position
};
// The names by system code 0..9 (CP1250). Equal names keep the order of their codes, each with its own code.
SystemList SortSystemNames(const std::array<std::string, kSystemCount>& namesByCode);

}  // namespace zarna
