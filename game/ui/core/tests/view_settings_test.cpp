#include "game/ui/core/view_settings.h"

#include <gtest/gtest.h>

#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

// A well-formed file of 37 lines; `line` (1-based) can be replaced.
std::vector<std::string> SampleLines() {
    std::vector<std::string> lines = {
        "Debug",    "1",          "Pomoc",      "konwencje.html", "pomoc.html", "Drukowanie", "0",
        "Stol",     "10 20 30 x", "300 0 -1",   "1 1 1",          "2 2 2",      "3 3 3",      "6 6 6",
        "Czcionka", "0 0 1",      "0 0 2",      "0 0 3",          "0 0 4",      "0 0 5",      "0 0 6",
        "Dzwiek",   "0",          "Ramka zewn", "1 2 3",          "1 2 3",      "1 2 3",      "1 2 3",
        "1 2 3",    "9 9 9",      "Ramka wewn", "4 5 6",          "4 5 6",      "4 5 6",      "4 5 6",
        "4 5 6",    "7 8 9",
    };
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

TEST(ViewSettings, DefaultsAreThoseOfAMissingFile) {
    ViewSettings defaults;
    EXPECT_FALSE(defaults.DebugFlag);
    EXPECT_TRUE(defaults.PrintingEnabled);
    EXPECT_TRUE(defaults.SoundDefault);
    EXPECT_EQ(defaults.TableColours[5], (Rgb{0, 192, 0}));
    EXPECT_EQ(defaults.CardFrameOuterColours[0], (Rgb{0, 128, 255}));
    EXPECT_EQ(defaults.CardFrameInnerColours[0], (Rgb{0, 0, 255}));
    EXPECT_EQ(defaults.NetTimeoutTicks, 1500);
    EXPECT_FALSE(defaults.NetTimeoutOn);
}

TEST(ViewSettings, ReadsEveryValueOfAThirtySevenLineFile) {
    ViewSettingsRead read = ParseViewSettings(Join(SampleLines()));
    ASSERT_FALSE(read.Problem) << read.Problem->Where;
    const ViewSettings& s = read.Settings;
    EXPECT_TRUE(s.DebugFlag);
    EXPECT_EQ(s.ConventionsHelpFile, "konwencje.html");
    EXPECT_EQ(s.ProgramHelpFile, "pomoc.html");
    EXPECT_FALSE(s.PrintingEnabled);
    EXPECT_EQ(s.TableColours[0], (Rgb{10, 20, 30}));  // the word after the numbers is ignored
    EXPECT_EQ(s.TableColours[1], (Rgb{44, 0, 255}));  // low 8 bits
    EXPECT_EQ(s.WindowFontColours[5], (Rgb{0, 0, 6}));
    EXPECT_FALSE(s.SoundDefault);
    EXPECT_EQ(s.CardFrameOuterColours[5], (Rgb{9, 9, 9}));
    EXPECT_EQ(s.CardFrameInnerColours[5], (Rgb{7, 8, 9}));
    EXPECT_EQ(s.NetTimeoutTicks, 1500);
    EXPECT_FALSE(s.NetTimeoutOn);
}

TEST(ViewSettings, OptionalTimeoutLinesAndTrailingBlankLines) {
    std::vector<std::string> lines = SampleLines();
    lines.insert(lines.end(), {"Siec", "3000", "1"});
    ViewSettingsRead read = ParseViewSettings(Join(lines));
    ASSERT_FALSE(read.Problem);
    EXPECT_EQ(read.Settings.NetTimeoutTicks, 3000);
    EXPECT_TRUE(read.Settings.NetTimeoutOn);

    EXPECT_FALSE(ParseViewSettings(Join(SampleLines()) + "\r\n  \r\n").Problem);
}

TEST(ViewSettings, DamagedFileGivesTheDefaultsAndSaysWhere) {
    struct Case {
        int line;  // 0: cut the file after line 20; 38..40: append
        std::string text;
        FileProblem problem;
    } cases[] = {
        {0, "", {msg::kProblemEndsEarly, 21}},
        {2, "tak", {msg::kProblemNotANumber, 2}},
        {9, "10 20", {msg::kProblemNotANumber, 9}},
        {9, "10,20,30", {msg::kProblemNotANumber, 9}},
        {9, "10 20 99999999999", {msg::kProblemNotANumber, 9}},
        {9, "10 20 +-30", {msg::kProblemNotANumber, 9}},
        {4, std::string(256, 'h'), {msg::kProblemTextTooLong, 4}},
        {38, "Siec", {msg::kProblemEndsEarly, 39}},
        {39, "0", {msg::kProblemOutOfRange, 39}},
        {40, "wlacz", {msg::kProblemNotANumber, 40}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = SampleLines();
        if (c.line == 0) lines.resize(20);
        if (c.line >= 38) lines.insert(lines.end(), {"Siec", "3000", "1"});
        if (c.line >= 38) lines.resize(c.line);
        if (c.line != 0) lines[c.line - 1] = c.text;
        ViewSettingsRead read = ParseViewSettings(Join(lines));
        EXPECT_EQ(read.Problem, c.problem) << "line " << c.line << ": " << c.text;
        EXPECT_EQ(read.Settings, ViewSettings()) << "line " << c.line;
    }
}

TEST(ViewSettings, ColourSetsSevenAndEightUseTheFirstEntry) {
    ColourTable table{Rgb{1, 1, 1}, Rgb{2, 2, 2}, Rgb{3, 3, 3}, Rgb{4, 4, 4}, Rgb{5, 5, 5}, Rgb{6, 6, 6}};
    const std::pair<int, uint8_t> cases[] = {{1, 1}, {2, 2}, {6, 6}, {7, 1}, {8, 1}, {0, 1}, {9, 1}};
    for (auto [set, expected] : cases) EXPECT_EQ(ColourOfSet(table, set).R, expected) << "set " << set;
}

}  // namespace
}  // namespace zarna
