#include "tools/rulec/convention_source.h"

#include <array>
#include <map>

#include "game/logic/convention_files.h"
#include "tools/rulec/source_lines.h"
#include "tools/rulec/systems.h"

namespace zarna::rulec {
namespace {

constexpr size_t kMagister = 7, kSila1nt = 1, k1nt2c = 2, kSharples = 22, kFStayman = 28, kTransfery = 15;

struct DialogProblem {
    size_t Byte;  // the option whose row is at fault
    std::string Message;
};

std::optional<DialogProblem> FindDialogProblem(const ConventionBlock& block) {
    const auto& b = block.Bytes;
    if (b[kMagister] && !(block.SystemCode() <= 1 && b[kSila1nt] >= 2))
        return DialogProblem{kMagister, "chbMagister needs a Polish club system and cbSila1nt 2 or 3"};
    if ((b[kSharples] || b[kFStayman]) && b[k1nt2c] != 1)
        return DialogProblem{b[kSharples] ? kSharples : kFStayman, "chbSharples and chbFStayman need cb1nt2c=1"};
    if (b[kFStayman] && b[kTransfery])
        return DialogProblem{kFStayman, "chbFStayman and chbTransfery exclude each other"};
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> CompileConventions(std::string_view source, const std::filesystem::path& file,
                                                       Diagnostics& diagnostics) {
    std::array<ConventionBlock, kSystemCount> blocks;
    for (uint8_t code = 0; code < kSystemCount; ++code) blocks[code].Bytes[0] = code;
    int current = -1;
    bool systemsSeen = false;
    std::map<size_t, int> optionLines;
    int lastLine = 0;
    for (const Statement& statement : ReadStatements(source, file, diagnostics)) {
        const auto& tokens = statement.Tokens;
        const std::string& head = tokens[0].Text;
        lastLine = statement.Line;
        auto error = [&](const std::string& message) { diagnostics.Error(file, statement.Line, message); };
        if (head == "systems") {
            bool inOrder = tokens.size() == kSystemCount + 1;
            for (size_t i = 0; inOrder && i < kSystemCount; ++i)
                inOrder = EqualsIgnoringAsciiCase(tokens[i + 1].Text, kSystems[i].Key);
            if (!inOrder) error("the columns must be the ten systems in code order: WJ NS SA ACOL PREC YC BWS KS 2/1 NAT");
            systemsSeen = true;
        } else if (head == "current") {
            auto code = tokens.size() == 2 ? FindSystem(tokens[1].Text) : std::nullopt;
            if (code) current = *code;
            else error("current takes one system key");
        } else if (const ConventionOption* option = FindConventionOption(head)) {
            if (!optionLines.emplace(option->Byte, statement.Line).second) error(head + " given twice");
            if (tokens.size() != kSystemCount + 1) {
                error(head + " needs one value for each of the ten systems");
                continue;
            }
            for (uint8_t code = 0; code < kSystemCount; ++code) {
                const int value = ParseNumber(tokens[code + 1].Text, option->ValueCount - 1);
                if (value < 0)
                    error(head + " takes values 0.." + std::to_string(option->ValueCount - 1) + ", not \"" +
                          tokens[code + 1].Text + "\"");
                else
                    blocks[code].Bytes[option->Byte] = static_cast<uint8_t>(value);
            }
        } else {
            error("unknown option \"" + head + "\"");
        }
    }
    if (!systemsSeen) diagnostics.Error(file, lastLine, "no systems line");
    if (current < 0) diagnostics.Error(file, lastLine, "no current line");
    for (const ConventionOption& option : kConventionOptions)
        if (!optionLines.count(option.Byte)) diagnostics.Error(file, lastLine, "no row for " + std::string(option.Control));
    if (!diagnostics.Ok()) return std::nullopt;
    for (const ConventionBlock& block : blocks)
        if (auto problem = FindDialogProblem(block))
            diagnostics.Error(file, optionLines[problem->Byte],
                              std::string(kSystems[block.SystemCode()].Key) + ": " + problem->Message);
    if (!diagnostics.Ok()) return std::nullopt;
    return EncodeConventionFile(static_cast<uint8_t>(current), blocks);
}

}  // namespace zarna::rulec
