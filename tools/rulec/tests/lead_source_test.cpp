#include <gtest/gtest.h>

#include <sstream>

#include "game/logic/lead_table.h"
#include "tools/rulec/lead_source.h"

namespace zarna::rulec {
namespace {

std::string PatternText(int index) {
    std::string text;
    for (int i = 0; i < 5; ++i)
        if (index & (16 >> i)) text += "AKQJT"[i];
    return text.empty() ? "-" : text;
}

// A complete table: every row leads low, valued by its pattern index, with one override line per block
// where asked.
std::string Source(const std::string& suitRow = "", const std::string& extra = "") {
    std::ostringstream out;
    for (const char* block : {"suit", "nt", "six", "seven"}) {
        out << "block " << block << "\n";
        for (int pattern = 31; pattern >= 0; --pattern) {
            const std::string name = PatternText(pattern);
            if (block == std::string("suit") && !suitRow.empty() && suitRow.rfind(name + " ", 0) == 0) {
                out << suitRow << "\n";
                continue;
            }
            const int value = pattern == 0 || pattern == 4 ? 0 : pattern;
            out << name;
            for (int column = 0; column < 7; ++column) out << " low:" << value << ":-" << column % 6;
            out << "\n";
        }
    }
    return out.str() + extra;
}

std::optional<std::vector<uint8_t>> Compile(const std::string& source, std::string* errors = nullptr) {
    Diagnostics diagnostics;
    auto bytes = CompileLeadTable(source, "ws.leads", diagnostics);
    std::ostringstream text;
    diagnostics.Print(text);
    if (errors) *errors = text.str();
    return bytes;
}

TEST(LeadSource, WritesEveryBlockInAFixedOrderAsTheGameLoadsIt) {
    std::string errors;
    auto bytes = Compile(Source("KJ  K:20:+5 low:1:0 top:2:-5 K:127:0 low:4:0 top:5:0 low:6:1"), &errors);
    ASSERT_TRUE(bytes) << errors;
    ASSERT_EQ(bytes->size(), LeadTable::kFileSize);
    const LeadTable table = LeadTable::Parse(*bytes, "ws.rd");
    // Row r of each block holds pattern 31 - r: all five honours first, none last.
    EXPECT_EQ(table.Record(0, 0).Pattern, (std::array<uint8_t, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(table.Record(3, 31).Pattern, (std::array<uint8_t, 5>{0, 0, 0, 0, 0}));
    const LeadRuleRecord& kj = table.Record(0, 31 - 10);
    EXPECT_EQ(kj.Pattern, (std::array<uint8_t, 5>{0, 1, 0, 1, 0}));
    EXPECT_EQ(kj.CardCode, (std::array<uint8_t, 7>{11, 0, 7, 11, 0, 7, 0}));
    EXPECT_EQ(kj.Value, (std::array<uint8_t, 7>{20, 1, 2, 127, 4, 5, 6}));
    EXPECT_EQ(kj.Bonus, (std::array<uint8_t, 7>{10, 5, 0, 5, 5, 5, 6}));
}

TEST(LeadSource, RefusesIncompleteOrUnsoundTables) {
    const std::string kFull = " low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0";
    struct Case {
        std::string source;
        const char* message;  // a part of the expected error
    } cases[] = {
        {Source("KJ  Q:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0"), "does not hold Q"},
        {Source("KJ  K:128:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0"), "a value is 0..127"},
        {Source("KJ  K:1:6 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0"), "a bonus is -5..5"},
        {Source("KJ  ace:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0"), "not a card to lead"},
        {Source("KJ  K:1 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0"), "CARD:VALUE:BONUS"},
        {Source("KJ  low:1:0 low:1:0"), "seven cells"},
        {Source("-  low:3:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0"), "a void has value 0"},
        {Source("", "block six\nQ  low:0:0 low:2:0 low:1:0 low:1:0 low:1:0 low:1:0 low:1:0\n"), "given twice"},
        {Source("", "JK" + kFull + "\n"), "not a pattern of honours"},
        {Source("", "block trumps\n"), "block takes one of"},
        {"KJ" + kFull + "\n", "a row before the first block"},
        {"block suit\nblock nt\nblock six\nblock seven\n", "block suit has no row AKQJT"},
        {"block suit\nAKQJT" + kFull + "\n", "no block nt"},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_FALSE(Compile(c.source, &errors)) << c.message;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.message << "\n" << errors;
    }
}

TEST(LeadSource, RefusesAValueTheGameWouldReadAsZero) {
    std::string source = Source();
    const std::string slamQueen = "Q low:0:-0 low:0:-1";
    const size_t at = source.rfind(slamQueen);  // the queen row of the last block
    ASSERT_NE(at, std::string::npos);
    source.replace(at, slamQueen.size(), "Q low:0:-0 low:3:-1");
    std::string errors;
    EXPECT_FALSE(Compile(source, &errors));
    EXPECT_NE(errors.find("reads it as 0"), std::string::npos) << errors;
}

}  // namespace
}  // namespace zarna::rulec
