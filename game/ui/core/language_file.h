// The language file "jezyk.txt": one text per line, its index in square brackets, CP1250.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarna {

inline constexpr int kLanguageTableSize = 400;
inline constexpr size_t kLanguageTextMaxLength = 255;

// Texts 1..400; an entry the file did not define is empty and reported as undefined.
class LanguageTable {
  public:
    bool Defined(int index) const { return InRange(index) && texts_[index - 1].has_value(); }
    const std::string& Text(int index) const;
    void Set(int index, std::string text);

    static bool InRange(int index) { return index >= 1 && index <= kLanguageTableSize; }

  private:
    std::array<std::optional<std::string>, kLanguageTableSize> texts_;
};

// Removes every bracketed part from `line` and reads their characters together (at most the first 10)
// as a decimal index. Nothing when the line has no bracketed part, a "[" without its "]", or an index
// that is not a decimal number; the range 1..400 is the caller's test.
std::optional<int> ExtractTextIndex(std::string& line);

struct LanguageFile {
    LanguageTable Table;
    // 1-based numbers of the lines that were skipped: no index, an index outside 1..400, or a text
    // longer than 255 characters.
    std::vector<int> BadLines;
};

// Empty lines and lines beginning with ";" are skipped; a later line with the same index wins.
LanguageFile ParseLanguageFile(std::string_view bytes);

}  // namespace zarna
