// The ten bidding systems by code: the key the sources use and the name the conventions dialog shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/logic/convention_block.h"

namespace zarna::rulec {

struct SystemName {
    uint8_t Code;
    std::string_view Key;
    std::string_view Name;  // UTF-8; entry Code + 2 of "konw.txt"
};

inline constexpr std::array<SystemName, kSystemCount> kSystems = {{
    {0, "WJ", "Wspólny Język"},
    {1, "NS", "Nasz System"},
    {2, "SA", "Standard American"},
    {3, "ACOL", "Acol"},
    {4, "PREC", "Precision"},
    {5, "YC", "ACBL Yellow Card"},
    {6, "BWS", "Bridge World Standard"},
    {7, "KS", "Kaplan-Scheinwold"},
    {8, "2/1", "Two over One"},
    {9, "NAT", "System naturalny"},
}};

// The system of a key, ignoring case.
std::optional<uint8_t> FindSystem(std::string_view key);

}  // namespace zarna::rulec
