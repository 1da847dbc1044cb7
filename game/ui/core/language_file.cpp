#include "game/ui/core/language_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/logic/text_tables.h"
#include "game/ui/core/text_lines.h"

namespace zarna {
namespace {

constexpr size_t kIndexCharacters = 10;

}  // namespace

const std::string& LanguageTable::Text(int index) const {
    static const std::string empty;
    return Defined(index) ? *texts_[index - 1] : empty;
}

void LanguageTable::Set(int index, std::string text) {
    if (InRange(index)) texts_[index - 1] = std::move(text);
}

std::optional<int> ExtractTextIndex(std::string& line) {
    std::string digits;
    std::string text;
    bool bracketed = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '[') {
            text += line[i];
            continue;
        }
        size_t close = line.find(']', i + 1);
        if (close == std::string::npos) return std::nullopt;
        digits += line.substr(i + 1, close - i - 1);
        bracketed = true;
        i = close;
    }
    line = text;
    if (!bracketed) return std::nullopt;
    digits.resize(std::min(digits.size(), kIndexCharacters));
    if (digits.empty()) return std::nullopt;
    // Ten digits can exceed an int: such an index is out of range, never wrapped into it.
    int64_t index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + (c - '0');
    }
    return static_cast<int>(std::min<int64_t>(index, std::numeric_limits<int>::max()));
}

LanguageFile ParseLanguageFile(std::string_view bytes) {
    LanguageFile file;
    int lineNumber = 0;
    for (std::string_view raw : SplitLines(bytes)) {
        ++lineNumber;
        if (IsBlankLine(raw) || raw.front() == ';') continue;
        std::string line(raw);
        std::optional<int> index = ExtractTextIndex(line);
        if (!index || !LanguageTable::InRange(*index) || line.size() > kLanguageTextMaxLength) {
            file.BadLines.push_back(lineNumber);
            continue;
        }
        file.Table.Set(*index, std::move(line));
    }
    return file;
}

}  // namespace zarna
