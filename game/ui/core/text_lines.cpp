#include "game/ui/core/text_lines.h"

#include <charconv>

namespace zarna {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string_view> SplitTextLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<std::vector<int32_t>> LeadingIntegers(std::string_view line, size_t count) {
    std::vector<int32_t> numbers;
    size_t pos = 0;
    while (numbers.size() < count) {
        while (pos < line.size() && IsSeparator(line[pos])) ++pos;
        size_t end = pos;
        while (end < line.size() && !IsSeparator(line[end])) ++end;
        std::string_view token = line.substr(pos, end - pos);
        if (!token.empty() && token.front() == '+') token.remove_prefix(1);
        int32_t value = 0;
        auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (token.empty() || error != std::errc() || stop != token.data() + token.size()) return std::nullopt;
        numbers.push_back(value);
        pos = end;
    }
    return numbers;
}

}  // namespace zarna
