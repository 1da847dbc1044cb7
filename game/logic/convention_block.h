// The bidding system and its convention options: byte 0 the system code 0..9, bytes 1..32 one option each.
// A check box is stored as 0 or 1, a drop-down list as the index of its item.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarna {

struct ConventionBlock {
    static constexpr size_t kSize = 33;
    std::array<uint8_t, kSize> Bytes{};

    uint8_t SystemCode() const { return Bytes[0]; }
    bool operator==(const ConventionBlock&) const = default;
};

inline constexpr int kSystemCount = 10;
inline constexpr size_t kConventionOptionCount = 32;

// One option byte: the dialog control that shows it and how many values it takes (2 for a check box).
struct ConventionOption {
    uint8_t Byte;
    std::string_view Control;
    uint8_t ValueCount;
};

inline constexpr std::array<ConventionOption, kConventionOptionCount> kConventionOptions = {{
    {1, "cbSila1nt", 4},       {2, "cb1nt2c", 3},       {3, "cb2nt3c", 3},        {4, "cbSIla2", 2},
    {5, "cb2c", 3},            {6, "cb2d", 3},          {7, "chbMagister", 2},    {8, "chbDrury", 2},
    {9, "chbHoyt", 2},         {10, "chbCueBid", 2},    {11, "chbKolorP", 2},     {12, "chbMichaels", 2},
    {13, "chbTexas", 2},       {14, "chbTranMlod", 2},  {15, "chbTransfery", 2},  {16, "chbDblWyw", 2},
    {17, "chbDblObj", 2},      {18, "cbDblNeg", 3},     {19, "chb5431", 2},       {20, "chbSplinter", 2},
    {21, "chbLebensohl", 2},   {22, "chbSharples", 2},  {23, "chbFlint", 2},      {24, "chbSzwajcarska", 2},
    {25, "cbBlackWood", 6},    {26, "cb3nt", 2},        {27, "cbSila3", 2},       {28, "chbFStayman", 2},
    {29, "cb1hs2nt", 3},       {30, "cbLD1nt", 2},      {31, "cbLD1", 2},         {32, "cbLD1nt2x", 2},
}};

// The option of byte 1..32; nullptr for any other byte.
const ConventionOption* ConventionOptionAt(size_t byte);
// The option shown by a control of that name, ignoring case; nullptr when there is none.
const ConventionOption* FindConventionOption(std::string_view control);

// The first byte that is out of range (the system code above 9, an option beyond its values), if any.
std::optional<size_t> FirstInvalidConventionByte(const ConventionBlock& block);
inline bool IsValidConventionBlock(const ConventionBlock& block) { return !FirstInvalidConventionByte(block); }
// Why a block is invalid, for an error message; empty for a valid block.
std::string DescribeInvalidConventionBlock(const ConventionBlock& block);

}  // namespace zarna
