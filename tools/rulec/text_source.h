// A text table written in UTF-8 ("opisy.txt", "konw.txt"), checked as the game will read it and turned
// into code page 1250 with CR LF line ends. Comment lines are kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/logic/text_tables.h"
#include "tools/rulec/diagnostics.h"

namespace zarna::rulec {

// Refuses what the game would read otherwise than written: an index out of range or given twice, a text
// that does not start at character 6, a text longer than the table keeps, a line over 100 characters,
// an empty entry, a character outside code page 1250.
std::optional<std::string> CompileTextTable(std::string_view source, TextTableLimits limits,
                                            const std::filesystem::path& file, Diagnostics& diagnostics);

}  // namespace zarna::rulec
