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
};

std::vector<Statement> ReadStatements(std::string_view source, const std::filesystem::path& file,
                                      Diagnostics& diagnostics);

// Splits "a,b,c" at commas (or another separator); empty items are kept so that the caller can refuse them.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');
// A whole decimal number within 0..max, or -1.
int ParseNumber(std::string_view text, int max);

}  // namespace zarna::rulec
