// The three text tables of the game logic: descriptions of hand-coded calls ("opisy.txt"), explanation
// fragments of the bid rules ("odzywki.txt") and the captions of the conventions dialog ("konw.txt").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/data_paths.h"

namespace zarna {

struct TextTableLimits {
    int MinIndex;
    int MaxIndex;
    size_t MaxLength;  // longer texts are cut
};

inline constexpr TextTableLimits kDescriptionTableSpec{1, 50, 70};
inline constexpr TextTableLimits kCallTextTableLimits{0, 999, 40};
inline constexpr TextTableLimits kConventionNameTableSpec{0, 90, 50};

// Texts in code page 1250 by index; an index without an entry, or outside the table, reads as empty.
class TextTable {
public:
    explicit TextTable(TextTableLimits limits);

    const std::string& operator[](int index) const;
    void Set(int index, std::string_view text);  // cut to the table's text length; index must be in range
    const TextTableLimits& Limits() const { return limits_; }

private:
    TextTableLimits limits_;
    std::vector<std::string> texts_;
};

// One entry line of a table file as the game reads it.
struct TextTableEntry {
    int Index;
    std::string Text;  // not yet cut to the table's length
    bool ClosedAtCharacterFive;  // "]" stands right before the text, as in "[  5]" or "[005]"
};

// A line whose first character is "[" is an entry: the index is the number that starts at character 2
// (after blanks), the text starts at character 6. Other lines are comments. Lines are cut to 100 characters.
bool IsTextTableEntry(std::string_view line);
// Reads an entry line; an index that is missing or outside `limits` throws DataFileError at `line`.
TextTableEntry ReadTextTableEntry(std::string_view text, TextTableLimits limits, const std::filesystem::path& file,
                                  int line);

// Parses a whole table file (CR LF or LF lines); a later line with the same index replaces the earlier text.
TextTable ParseTextTable(std::string_view content, TextTableLimits limits, const std::filesystem::path& file);
TextTable ReadTextTable(const std::filesystem::path& file, TextTableLimits limits);

// Splits a text file into lines without their line ends.
std::vector<std::string_view> SplitLines(std::string_view content);

struct TextTables {
    TextTable Descriptions{kDescriptionTableSpec};       // DescriptionTable, "opisy.txt"
    TextTable CallTexts{kCallTextTableLimits};             // CallTextTable, "odzywki.txt"
    TextTable ConventionNames{kConventionNameTableSpec};  // ConventionNameTable, "konw.txt"
};

// Start-up: builds the data-file paths in `programFolder` and reads "opisy.txt", "odzywki.txt" and
// "konw.txt" in this order. A missing or malformed table throws DataFileError and loads nothing.
void LoadTextTables(const std::filesystem::path& programFolder);

// The paths and tables of the running game: the program folder's until LoadTextTables names another one,
// and empty tables until it has run.
const DataFilePaths& GameDataPaths();
const TextTables& GameTextTables();

}  // namespace zarna
