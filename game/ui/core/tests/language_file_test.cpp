#include "game/ui/core/language_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

TEST(ExtractTextIndex, RemovesTheBracketsAndReadsTheIndex) {
    struct Case {
        const char* line;
        std::optional<int> index;
        const char* text;
    } cases[] = {
        {"[1]&Gra", 1, "&Gra"},
        {"Kolejne[118] rozdanie", 118, "Kolejne rozdanie"},
        {"[1]a[7]b", 17, "ab"},
        {"[ 5]x", std::nullopt, "x"},
        {"[12345678901]x", 1234567890, "x"},  // ten characters are kept
        {"[4294967297]x", std::numeric_limits<int>::max(), "x"},  // beyond an int, never wrapped to 1
        {"[]x", std::nullopt, "x"},
        {"bez indeksu", std::nullopt, "bez indeksu"},
        {"[12", std::nullopt, "[12"},
        {"[abc]x", std::nullopt, "x"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        EXPECT_EQ(ExtractTextIndex(line), c.index) << c.line;
        EXPECT_EQ(line, c.text) << c.line;
    }
}

TEST(LanguageFile, SkipsCommentsAndEmptyLinesAndReportsBadOnes) {
    LanguageFile file = ParseLanguageFile(
        "; [2]komentarz\r\n"
        "\r\n"
        "[1]&Gra\r\n"
        "[2] &Nowa \r\n"
        "[401]za daleko\r\n"
        "bez indeksu\r\n"
        "[1]&Gra2\r\n"
        "[3]" +
        std::string(256, 'x') +
        "\n"
        "[4]" +
        std::string(255, 'y'));
    EXPECT_EQ(file.Table.Text(1), "&Gra2");    // a later line wins
    EXPECT_EQ(file.Table.Text(2), " &Nowa ");  // blanks are kept
    EXPECT_FALSE(file.Table.Defined(3));
    EXPECT_EQ(file.Table.Text(4).size(), 255u);
    EXPECT_EQ(file.BadLines, (std::vector<int>{5, 6, 8}));
}

class MessageTexts : public ::testing::Test {
  protected:
    void TearDown() override { AssignBuiltInMessageTexts(); }
};

TEST_F(MessageTexts, StartWithTheirPolishValues) {
    EXPECT_EQ(Cp1250ToUtf8(MessageText(msg::kExitQuestion)), "Czy na pewno chcesz zakończyć Zididi ?");
    EXPECT_EQ(Cp1250ToUtf8(MessageText(msg::kFileReadError)), "Błąd odczytu pliku ");
    EXPECT_TRUE(IsMessageText(msg::kMenuAutoBidOn));
    EXPECT_EQ(MessageText(msg::kMenuAutoBidOn), "");
    EXPECT_FALSE(IsMessageText(1));
    EXPECT_EQ(CallNames()[kCallNamePass], "Pass");
    EXPECT_EQ(RankNames()[12], "A");
}

TEST_F(MessageTexts, FileDefiningOneTextEmptiesTheOthers) {
    LanguageTable table;
    table.Set(119, "Gra trwa");
    CopyMessageTexts(table);
    EXPECT_EQ(MessageText(msg::kGameInProgressTitle), "Gra trwa");
    EXPECT_EQ(MessageText(msg::kGameInProgressTitle + 1), "");
    EXPECT_EQ(MessageText(msg::kButtonYes), "");
    EXPECT_EQ(CallNames()[0], "");
    EXPECT_EQ(RankNames()[12], "");
    EXPECT_EQ(RankNames()[8], "10");                  // only the four court ranks come from the file
    EXPECT_NE(MessageText(msg::kEngineMissing), "");  // our own reports keep their texts
}

TEST_F(MessageTexts, TableEntriesReachTheCallSeatAndRankTables) {
    LanguageTable table;
    struct Entry {
        int index;
        const char* text;
    } entries[] = {{87, "Trefle"}, {236, "BA"},   {237, "Pas"}, {238, "Ktr"}, {239, "Rktr"},
                   {218, "Pd"},    {221, "Wsch"}, {228, "As"},  {231, "W"},   {98, "&Tak"}};
    for (const Entry& e : entries) table.Set(e.index, e.text);
    CopyMessageTexts(table);
    EXPECT_EQ(CallNames()[0], "Trefle");
    EXPECT_EQ(CallNames()[4], "BA");
    EXPECT_EQ(NoTrumpSymbol(), "BA");
    EXPECT_EQ(CallNames()[kCallNamePass], "Pas");
    EXPECT_EQ(CallNames()[kCallNameDouble], "Ktr");
    EXPECT_EQ(CallNames()[kCallNameRedouble], "Rktr");
    EXPECT_EQ(SeatLetters()[0], "Pd");
    EXPECT_EQ(SeatLetters()[3], "Wsch");
    EXPECT_EQ(RankNames()[12], "As");
    EXPECT_EQ(RankNames()[9], "W");
    EXPECT_EQ(MessageText(msg::kCallPass), "Pas");
    EXPECT_EQ(MessageText(msg::kButtonYes), "&Tak");
}

}  // namespace
}  // namespace zarna
