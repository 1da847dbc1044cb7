#include <gtest/gtest.h>

#include "game/logic/data_file.h"
#include "game/logic/text_tables.h"
#include "game/logic/tests/temp_folder.h"

namespace zarna {
namespace {

const std::filesystem::path kFile = "test.txt";

TEST(TextTable, ReadsEntriesAsTheGameDoes) {
    struct Case {
        const char* content;
        int index;
        const char* text;
    } cases[] = {
        {"[005]Pięć", 5, "Pięć"},
        {"[5]Pięć", 5, "ęć"},  // the text still starts at character 6
        {"[  5]Pięć", 5, "Pięć"},
        {"[005]", 5, ""},
        {"[005]raz\r\n[005]dwa\r\n", 5, "dwa"},  // a later line replaces an earlier one
        {"# komentarz\r\n\r\n 005]nie\r\n[007]tak", 7, "tak"},
        {"[000]zero", 0, "zero"},
        {"[999]ostatni", 999, "ostatni"},
        {"[012]0123456789012345678901234567890123456789ABCDEFGHIJKLMNOPQRS", 12,
         "0123456789012345678901234567890123456789"},  // cut to 40
    };
    for (const Case& c : cases) {
        TextTable table = ParseTextTable(c.content, kCallTextTableLimits, kFile);
        EXPECT_EQ(table[c.index], c.text) << c.content;
    }
}

TEST(TextTable, CommentsOnlyLeaveEveryEntryEmpty) {
    TextTable table = ParseTextTable("# nic\r\n; też nic\r\n\r\n", kConventionNameTableSpec, kFile);
    for (int i = 0; i <= 90; ++i) EXPECT_EQ(table[i], "") << i;
}

TEST(TextTable, LinesAreReadAsTheirFirstHundredCharacters) {
    const std::string line = "[001]" + std::string(120, 'x');
    TextTable table = ParseTextTable(line, TextTableLimits{1, 1, 200}, kFile);
    EXPECT_EQ(table[1].size(), 95u);
}

TEST(TextTable, RefusesBadIndexesNamingTheLine) {
    struct Case {
        const char* content;
        TextTableLimits limits;
        int line;
    } cases[] = {
        {"[1000]za daleko", kCallTextTableLimits, 1},
        {"# a\r\n[091]za daleko", kConventionNameTableSpec, 2},
        {"[000]zero", kDescriptionTableSpec, 1},
        {"[051]za daleko", kDescriptionTableSpec, 1},
        {"[001]a\n[xyz]bez numeru", kDescriptionTableSpec, 2},
        {"[", kCallTextTableLimits, 1},
    };
    for (const Case& c : cases) {
        try {
            ParseTextTable(c.content, c.limits, kFile);
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.Where(), DataFileError::Place::Line) << c.content;
            EXPECT_EQ(error.Number(), c.line) << c.content;
            EXPECT_NE(std::string(error.what()).find("test.txt"), std::string::npos) << error.what();
        }
    }
}

using LoadTextTablesTest = TempFolderTest;

TEST_F(LoadTextTablesTest, LoadsTheThreeTablesFromTheProgramFolder) {
    Write("OPISY.TXT", "[001]Opis\r\n");  // names match whatever their case
    Write("odzywki.txt", "[000]Fragment\r\n");
    Write("konw.txt", "[002]System\r\n");
    LoadTextTables(folder_);
    EXPECT_EQ(GameTextTables().Descriptions[1], "Opis");
    EXPECT_EQ(GameTextTables().CallTexts[0], "Fragment");
    EXPECT_EQ(GameTextTables().ConventionNames[2], "System");
    EXPECT_EQ(GameDataPaths().Path(DataFile::Descriptions), folder_ / "OPISY.TXT");
    EXPECT_EQ(GameDataPaths().Path(DataFile::PlayerConventions), folder_ / "gracz.rd");
}

TEST_F(LoadTextTablesTest, AMissingOrBadTableStopsTheLoadAndKeepsTheOldTables) {
    Write("opisy.txt", "[001]Opis\r\n");
    Write("odzywki.txt", "[000]Fragment\r\n");
    Write("konw.txt", "[002]System\r\n");
    LoadTextTables(folder_);

    std::filesystem::remove(folder_ / "konw.txt");
    Write("opisy.txt", "[001]Nowy\r\n");
    EXPECT_THROW(LoadTextTables(folder_), DataFileError);
    Write("konw.txt", "[091]Za daleko\r\n");
    EXPECT_THROW(LoadTextTables(folder_), DataFileError);
    EXPECT_EQ(GameTextTables().Descriptions[1], "Opis");
}

}  // namespace
}  // namespace zarna
