// Line-oriented sources: "#" starts a comment outside quotes, blank lines are skipped, and a line that
// starts with white space continues the statement above. A statement is a list of tokens: words split
// at white space, and "quoted texts" kept whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "tools/rulec/diagnostics.h"

namespace zarna::rulec {

struct Token {
    std::string Text;
    bool Quoted = false;
};

struct Statement {
    int Line = 0;  // where it starts
    std::vector<Token> Tokens;
    std::string Where;  // the template values it was written with, "M=H, N=kiery"; empty for a plain line
};

// One line of a source, after its templates were expanded.
struct SourceLine {
    int Line = 0;
    std::string Text;
    std::string Where;
};

std::vector<Statement> ReadStatements(std::string_view source, const std::filesystem::path& file,
                                      Diagnostics& diagnostics);
std::vector<Statement> ReadStatements(const std::vector<SourceLine>& lines, const std::filesystem::path& file,
                                      Diagnostics& diagnostics);
// The part of a line before its comment ("#" outside a quoted text).
std::string_view CodeOf(std::string_view line);

// Splits "a,b,c" at commas (or another separator); empty items are kept so that the caller can refuse them.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');
// A whole decimal number within 0..max, or -1.
int ParseNumber(std::string_view text, int max);

}  // namespace zarna::rulec
