#include "game/logic/text_tables.h"

#include <optional>

#include "game/logic/data_file.h"
#include "platform/folders.h"

namespace zarna {
namespace {

constexpr size_t kLineLimit = 100;
constexpr size_t kTextStart = 5;  // character 6

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct GameData {
    std::optional<DataFilePaths> paths;
    TextTables tables;
};

GameData& Data() {
    static GameData data;
    return data;
}

}  // namespace

TextTable::TextTable(TextTableLimits limits) : limits_(limits), texts_(limits.MaxIndex - limits.MinIndex + 1) {}

const std::string& TextTable::operator[](int index) const {
    static const std::string empty;
    if (index < limits_.MinIndex || index > limits_.MaxIndex) return empty;
    return texts_[index - limits_.MinIndex];
}

void TextTable::Set(int index, std::string_view text) {
    texts_.at(index - limits_.MinIndex) = std::string(text.substr(0, limits_.MaxLength));
}

std::vector<std::string_view> SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        content.remove_prefix(end + 1);
    }
    return lines;
}

bool IsTextTableEntry(std::string_view line) { return !line.empty() && line[0] == '['; }

TextTableEntry ReadTextTableEntry(std::string_view text, TextTableLimits limits, const std::filesystem::path& file,
                                  int line) {
    text = text.substr(0, kLineLimit);
    size_t pos = 1;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const size_t digitsStart = pos;
    long index = 0;
    // The number runs to the first non-digit, so "[1000]" reads as 1000 and is refused, never as 100.
    while (pos < text.size() && IsDigit(text[pos]) && index <= limits.MaxIndex) index = index * 10 + (text[pos++] - '0');
    if (pos == digitsStart) throw DataFileError(file, "brak numeru wpisu", DataFileError::Place::Line, line);
    if (pos < text.size() && IsDigit(text[pos])) index = limits.MaxIndex + 1;
    if (index < limits.MinIndex || index > limits.MaxIndex) {
        throw DataFileError(file,
                            "numer wpisu spoza zakresu " + std::to_string(limits.MinIndex) + ".." +
                                std::to_string(limits.MaxIndex),
                            DataFileError::Place::Line, line);
    }
    TextTableEntry entry;
    entry.Index = static_cast<int>(index);
    entry.Text = text.size() > kTextStart ? std::string(text.substr(kTextStart)) : std::string();
    entry.ClosedAtCharacterFive = pos == 4 && text.size() > 4 && text[4] == ']';
    return entry;
}

TextTable ParseTextTable(std::string_view content, TextTableLimits limits, const std::filesystem::path& file) {
    TextTable table(limits);
    int lineNumber = 0;
    for (std::string_view line : SplitLines(content)) {
        ++lineNumber;
        if (!IsTextTableEntry(line)) continue;
        TextTableEntry entry = ReadTextTableEntry(line, limits, file, lineNumber);
        table.Set(entry.Index, entry.Text);
    }
    return table;
}

TextTable ReadTextTable(const std::filesystem::path& file, TextTableLimits limits) {
    return ParseTextTable(ReadDataFile(file), limits, file);
}

void LoadTextTables(const std::filesystem::path& programFolder) {
    DataFilePaths paths(programFolder);
    TextTables tables;
    tables.Descriptions = ReadTextTable(paths.Path(DataFile::Descriptions), kDescriptionTableSpec);
    tables.CallTexts = ReadTextTable(paths.Path(DataFile::CallTexts), kCallTextTableLimits);
    tables.ConventionNames = ReadTextTable(paths.Path(DataFile::ConventionNames), kConventionNameTableSpec);
    Data().paths = std::move(paths);
    Data().tables = std::move(tables);
}

const DataFilePaths& GameDataPaths() {
    if (!Data().paths) Data().paths.emplace(ProgramFolder());
    return *Data().paths;
}

const TextTables& GameTextTables() { return Data().tables; }

}  // namespace zarna
