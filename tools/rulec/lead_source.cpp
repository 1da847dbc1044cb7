#include "tools/rulec/lead_source.h"

#include <array>
#include <string>

#include "game/logic/data_file.h"
#include "game/logic/lead_table.h"
#include "tools/rulec/source_lines.h"

namespace zarna::rulec {
namespace {

constexpr std::array<std::string_view, kLeadBlockCount> kBlockNames = {"suit", "nt", "six", "seven"};
constexpr std::string_view kHonourLetters = "AKQJT";  // pattern order
constexpr int kMaxBonus = 5;
constexpr int kQueenAlone = 4;

std::optional<int> ParsePattern(std::string_view text) {
    if (text == "-") return 0;
    int index = 0;
    size_t next = 0;
    for (char letter : text) {
        const size_t at = kHonourLetters.find(letter, next);
        if (at == std::string_view::npos) return std::nullopt;
        index |= 16 >> at;
        next = at + 1;
    }
    return text.empty() ? std::nullopt : std::optional<int>(index);
}

std::optional<uint8_t> ParseCard(std::string_view text) {
    if (text == "low") return kLeadLowest;
    if (text == "top") return kLeadTopSmall;
    const size_t at = text.size() == 1 ? kHonourLetters.find(text[0]) : std::string_view::npos;
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<uint8_t>(kLeadAce - at);
}

std::optional<int> ParseBonus(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    const int value = ParseNumber(text, kMaxBonus);
    if (value < 0) return std::nullopt;
    return negative ? -value : value;
}

bool Holds(int pattern, uint8_t code) { return code < kLeadTen || (pattern & (1 << (code - kLeadTen))); }

class LeadSource {
public:
    LeadSource(const std::filesystem::path& file, Diagnostics& diagnostics) : file_(file), diagnostics_(diagnostics) {}

    void Take(const Statement& statement) {
        line_ = statement.Line;
        const auto& tokens = statement.Tokens;
        if (tokens[0].Text == "block") return Block(tokens);
        if (block_ < 0) return Error("a row before the first block line");
        auto pattern = tokens[0].Quoted ? std::nullopt : ParsePattern(tokens[0].Text);
        if (!pattern) return Error("not a pattern of honours: \"" + tokens[0].Text + "\" (write AKQJT, KJ, -)");
        if (tokens.size() != 1 + kLeadColumnCount) return Error("a row needs seven cells, one per column");
        if (rowLines_[block_][*pattern]) return Error("pattern " + tokens[0].Text + " given twice in this block");
        rowLines_[block_][*pattern] = line_;
        LeadRuleRecord& record = records_[block_][*pattern];
        for (int i = 0; i < 5; ++i) record.Pattern[i] = (*pattern >> (4 - i)) & 1;
        for (int column = 0; column < kLeadColumnCount; ++column) Cell(*pattern, column, tokens[column + 1].Text, record);
    }

    std::optional<std::vector<uint8_t>> Finish() {
        for (int block = 0; block < kLeadBlockCount; ++block) {
            if (blockLines_[block] == 0) {
                diagnostics_.Error(file_, line_, "no block " + std::string(kBlockNames[block]));
                continue;
            }
            for (int pattern = 0; pattern < kLeadRowCount; ++pattern)
                if (!rowLines_[block][pattern])
                    diagnostics_.Error(file_, blockLines_[block],
                                       "block " + std::string(kBlockNames[block]) + " has no row " + PatternText(pattern));
        }
        if (!diagnostics_.Ok()) return std::nullopt;
        std::vector<uint8_t> bytes;
        for (const auto& block : records_)
            for (int pattern = kLeadRowCount - 1; pattern >= 0; --pattern) {
                const auto raw = block[pattern].Encode();
                bytes.insert(bytes.end(), raw.begin(), raw.end());
            }
        try {
            LeadTable::Parse(bytes, "ws.rd");
        } catch (const DataFileError& error) {
            diagnostics_.Error(file_, line_, std::string("the game would refuse the table: ") + error.what());
            return std::nullopt;
        }
        return bytes;
    }

private:
    void Error(std::string message) { diagnostics_.Error(file_, line_, std::move(message)); }

    void Block(const std::vector<Token>& tokens) {
        block_ = -1;
        for (int block = 0; block < kLeadBlockCount; ++block)
            if (tokens.size() == 2 && tokens[1].Text == kBlockNames[block]) block_ = block;
        if (block_ < 0) return Error("block takes one of suit, nt, six, seven");
        if (blockLines_[block_]) Error("block " + tokens[1].Text + " given twice");
        blockLines_[block_] = line_;
    }

    void Cell(int pattern, int column, const std::string& text, LeadRuleRecord& record) {
        const std::vector<std::string> parts = SplitList(text, ':');
        const std::string where = " in column " + std::to_string(column);
        if (parts.size() != 3) return Error("a cell is CARD:VALUE:BONUS, not \"" + text + "\"" + where);
        const auto card = ParseCard(parts[0]);
        const int value = ParseNumber(parts[1], kLeadMaxValue);
        const auto bonus = ParseBonus(parts[2]);
        if (!card) return Error("not a card to lead: \"" + parts[0] + "\" (A K Q J T low top)" + where);
        if (value < 0) return Error("a value is 0..127, not \"" + parts[1] + "\"" + where);
        if (!bonus) return Error("a bonus is -5..5, not \"" + parts[2] + "\"" + where);
        if (!Holds(pattern, *card)) return Error("the pattern does not hold " + parts[0] + where);
        if (pattern == 0 && column == 0 && value != 0) return Error("a void has value 0: it is never led");
        if (block_ >= 2 && pattern == kQueenAlone && column == 1 && value != 0)
            return Error("the queen with one small card has value 0 against slams (the game reads it as 0)");
        record.CardCode[column] = *card;
        record.Value[column] = static_cast<uint8_t>(value);
        record.Bonus[column] = static_cast<uint8_t>(*bonus + kLeadBonusOffset);
    }

    static std::string PatternText(int pattern) {
        std::string text;
        for (int i = 0; i < 5; ++i)
            if (pattern & (16 >> i)) text += kHonourLetters[i];
        return text.empty() ? "-" : text;
    }

    const std::filesystem::path& file_;
    Diagnostics& diagnostics_;
    int line_ = 0;
    int block_ = -1;
    std::array<int, kLeadBlockCount> blockLines_{};
    std::array<std::array<int, kLeadRowCount>, kLeadBlockCount> rowLines_{};
    std::array<std::array<LeadRuleRecord, kLeadRowCount>, kLeadBlockCount> records_{};
};

}  // namespace

std::optional<std::vector<uint8_t>> CompileLeadTable(std::string_view source, const std::filesystem::path& file,
                                                     Diagnostics& diagnostics) {
    LeadSource table(file, diagnostics);
    for (const Statement& statement : ReadStatements(source, file, diagnostics)) table.Take(statement);
    if (!diagnostics.Ok()) return std::nullopt;
    return table.Finish();
}

}  // namespace zarna::rulec
