#include "game/ui/core/text_lines.h"

#include <charconv>

namespace zarna {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<std::vector<int32_t>> LeadingIntegers(std::string_view line, size_t count) {
    std::vector<int32_t> numbers;
    size_t pos = 0;
    while (numbers.size() < count) {
        while (pos < line.size() && IsSeparator(line[pos])) ++pos;
        size_t end = pos;
        while (end < line.size() && !IsSeparator(line[end])) ++end;
        std::string_view token = line.substr(pos, end - pos);
        if (token.starts_with('+')) {
            token.remove_prefix(1);
            if (token.starts_with('-')) return std::nullopt;  // one sign only
        }
        int32_t value = 0;
        auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (token.empty() || error != std::errc() || stop != token.data() + token.size()) return std::nullopt;
        numbers.push_back(value);
        pos = end;
    }
    return numbers;
}

}  // namespace zarna
