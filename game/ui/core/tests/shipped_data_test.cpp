// The language file and view settings that ship in the program folder.
#include <gtest/gtest.h>

#include <set>

#include "game/ui/core/language_file.h"
#include "game/ui/core/uStale.h"
#include "game/ui/core/view_settings.h"
#include "platform/file_io.h"

namespace zarna {
namespace {

std::set<char> Placeholders(const std::string& text) {
    std::set<char> found;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '4') found.insert(text[i + 1]);
    return found;
}

TEST(ShippedLanguageFile, DefinesEveryTextWithItsPlaceholders) {
    auto bytes = ReadWholeFile(std::string(ZARNA_PROGRAM_DIR) + "/jezyk.txt");
    ASSERT_TRUE(bytes);
    LanguageFile file = ParseLanguageFile(*bytes);
    EXPECT_TRUE(file.BadLines.empty()) << file.BadLines.front();

    AssignBuiltInMessageTexts();
    for (int index = 1; index <= kLanguageTableSize; ++index) {
        if (!IsMessageText(index)) continue;
        EXPECT_TRUE(file.Table.Defined(index)) << index;
        EXPECT_EQ(Placeholders(file.Table.Text(index)), Placeholders(MessageText(index))) << index;
    }
    const int captions[] = {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  11,  12,  13,  14, 15, 16,
                            17, 18, 19, 20, 21,  22,  23,  24,  25,  26,  27,  28,  29,  30, 31, 32,
                            33, 34, 35, 36, 37,  38,  39,  40,  41,  42,  43,  44,  45,  46, 47, 48,
                            49, 50, 51, 52, 53,  73,  74,  75,  77,  80,  81,  82,  83,  84, 85, 86,
                            87, 88, 89, 90, 195, 196, 197, 199, 228, 229, 230, 231, 236, 309};
    for (int index : captions) EXPECT_FALSE(file.Table.Text(index).empty()) << index;
    // texts that end in a blank are joined to what follows them
    for (int index : {134, 164, 175, 179}) EXPECT_EQ(file.Table.Text(index).back(), ' ') << index;
}

TEST(ShippedViewSettings, ReadWithoutProblems) {
    auto bytes = ReadWholeFile(std::string(ZARNA_PROGRAM_DIR) + "/view.cfg");
    ASSERT_TRUE(bytes);
    ViewSettingsRead read = ParseViewSettings(*bytes);
    ASSERT_FALSE(read.Problem) << read.Problem->Text << " at " << read.Problem->Where;
    EXPECT_FALSE(read.Settings.DebugFlag);
    EXPECT_EQ(read.Settings.ProgramHelpFile, "pomoc.html");
    EXPECT_EQ(read.Settings.NetTimeoutTicks, 1500);
}

}  // namespace
}  // namespace zarna
