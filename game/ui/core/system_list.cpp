#include "game/ui/core/system_list.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zarna {
namespace {

constexpr int kFirstLetterKey = 256;  // every other character sorts before the letters
constexpr int kSlotsPerLetter = 3;    // the letter, its accented form, and "ż" after "ź"

struct Accented {
    unsigned char Lower, Upper;
    char Base;
    int Slot;
};
constexpr Accented kPolishLetters[] = {
    {0xB9, 0xA5, 'a', 1}, {0xE6, 0xC6, 'c', 1}, {0xEA, 0xCA, 'e', 1}, {0xB3, 0xA3, 'l', 1}, {0xF1, 0xD1, 'n', 1},
    {0xF3, 0xD3, 'o', 1}, {0x9C, 0x8C, 's', 1}, {0x9F, 0x8F, 'z', 1}, {0xBF, 0xAF, 'z', 2},
};

int LetterKey(char base, int slot) { return kFirstLetterKey + (base - 'a') * kSlotsPerLetter + slot; }

int SortKey(unsigned char c) {
    if (c >= 'a' && c <= 'z') return LetterKey(char(c), 0);
    if (c >= 'A' && c <= 'Z') return LetterKey(char(c - 'A' + 'a'), 0);
    for (const Accented& letter : kPolishLetters)
        if (c == letter.Lower || c == letter.Upper) return LetterKey(letter.Base, letter.Slot);
    return c;
}

}  // namespace

int ComparePolish(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int ka = SortKey(static_cast<unsigned char>(a[i]));
        const int kb = SortKey(static_cast<unsigned char>(b[i]));
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

SystemList SortSystemNames(const std::array<std::string, kSystemCount>& namesByCode) {
    std::array<uint8_t, kSystemCount> codes{};
    std::iota(codes.begin(), codes.end(), uint8_t{0});
    std::stable_sort(codes.begin(), codes.end(), [&](uint8_t x, uint8_t y) {
        return ComparePolish(namesByCode[x], namesByCode[y]) < 0;
    });
    SystemList list;
    for (size_t p = 0; p < codes.size(); ++p) {
        list.Codes[p] = codes[p];
        list.Names[p] = namesByCode[codes[p]];
    }
    return list;
}

}  // namespace zarna
