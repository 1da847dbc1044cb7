#include "tools/rulec/source_lines.h"

#include "game/logic/text_tables.h"

namespace zarna::rulec {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Adds the tokens of one line; false after reporting an unclosed quote.
bool Tokenize(std::string_view line, int number, const std::filesystem::path& file, Diagnostics& diagnostics,
              std::vector<Token>& tokens) {
    size_t pos = 0;
    while (pos < line.size()) {
        if (IsBlank(line[pos])) {
            ++pos;
        } else if (line[pos] == '#') {
            break;
        } else if (line[pos] == '"') {
            const size_t end = line.find('"', pos + 1);
            if (end == std::string_view::npos) {
                diagnostics.Error(file, number, "a quoted text is not closed");
                return false;
            }
            tokens.push_back({std::string(line.substr(pos + 1, end - pos - 1)), true});
            pos = end + 1;
        } else {
            size_t end = pos;
            while (end < line.size() && !IsBlank(line[end]) && line[end] != '"' && line[end] != '#') ++end;
            tokens.push_back({std::string(line.substr(pos, end - pos)), false});
            pos = end;
        }
    }
    return true;
}

}  // namespace

std::vector<Statement> ReadStatements(std::string_view source, const std::filesystem::path& file,
                                      Diagnostics& diagnostics) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string_view line : SplitLines(source)) lines.push_back({++number, std::string(line), {}});
    return ReadStatements(lines, file, diagnostics);
}

std::vector<Statement> ReadStatements(const std::vector<SourceLine>& lines, const std::filesystem::path& file,
                                      Diagnostics& diagnostics) {
    std::vector<Statement> statements;
    for (const SourceLine& line : lines) {
        std::vector<Token> tokens;
        if (!Tokenize(line.Text, line.Line, file, diagnostics, tokens) || tokens.empty()) continue;
        if (IsBlank(line.Text[0])) {
            if (statements.empty()) {
                diagnostics.Error(file, line.Line, "a continuation line with nothing to continue");
                continue;
            }
            auto& last = statements.back().Tokens;
            last.insert(last.end(), tokens.begin(), tokens.end());
        } else {
            statements.push_back({line.Line, std::move(tokens), line.Where});
        }
    }
    return statements;
}

std::string_view CodeOf(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(separator, start);
        items.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return items;
        start = comma + 1;
    }
}

int ParseNumber(std::string_view text, int max) {
    if (text.empty() || text.size() > 4) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value <= max ? value : -1;
}

}  // namespace zarna::rulec
