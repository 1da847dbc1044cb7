#include "tools/rulec/text_source.h"

#include <set>

#include "game/logic/data_file.h"
#include "tools/rulec/bid_source.h"

namespace zarna::rulec {

std::optional<std::string> CompileTextTable(std::string_view source, TextTableLimits limits,
                                            const std::filesystem::path& file, Diagnostics& diagnostics) {
    std::string out;
    std::set<int> indexes;
    int number = 0;
    for (std::string_view utf8 : SplitLines(source)) {
        ++number;
        auto line = ToCp1250(utf8);
        if (!line) {
            diagnostics.Error(file, number, "a character outside code page 1250");
            continue;
        }
        out += *line + "\r\n";
        if (!IsTextTableEntry(*line)) continue;
        if (line->size() > 100) diagnostics.Error(file, number, "the game reads only 100 characters of a line");
        try {
            TextTableEntry entry = ReadTextTableEntry(*line, limits, file, number);
            if (!entry.ClosedAtCharacterFive)
                diagnostics.Error(file, number, "the text must start at character 6: write the index as \"[005]\"");
            else if (entry.Text.empty())
                diagnostics.Error(file, number, "an entry without text");
            else if (entry.Text.size() > limits.MaxLength)
                diagnostics.Error(file, number, "the text is longer than " + std::to_string(limits.MaxLength) +
                                                    " characters");
            if (!indexes.insert(entry.Index).second)
                diagnostics.Error(file, number, "index " + std::to_string(entry.Index) + " given twice");
        } catch (const DataFileError& error) {
            diagnostics.Error(file, number, error.Problem());
        }
    }
    if (!diagnostics.Ok()) return std::nullopt;
    return out;
}

}  // namespace zarna::rulec
