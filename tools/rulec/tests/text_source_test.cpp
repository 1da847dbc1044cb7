#include <gtest/gtest.h>

#include "tools/rulec/text_source.h"

namespace zarna::rulec {
namespace {

TEST(TextSource, ConvertsToCodePage1250WithCrLf) {
    Diagnostics diagnostics;
    auto table = CompileTextTable("# Opisy\n[001]Odpowiedź\n[  2]Żółw\n", kDescriptionTableSpec, "opisy.txt",
                                  diagnostics);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, "# Opisy\r\n[001]Odpowied\x9F\r\n[  2]\xAF\xF3\xB3w\r\n");
    TextTable read = ParseTextTable(*table, kDescriptionTableSpec, "opisy.txt");
    EXPECT_EQ(read[2], "\xAF\xF3\xB3w");
}

TEST(TextSource, RefusesWhatTheGameWouldReadOtherwise) {
    struct Case {
        const char* source;
        TextTableLimits limits;
        const char* message;
    } cases[] = {
        {"[5]tekst", kDescriptionTableSpec, "character 6"},
        {"[005]", kDescriptionTableSpec, "without text"},
        {"[000]zero", kDescriptionTableSpec, "zakresu"},
        {"[091]za daleko", kConventionNameTableSpec, "zakresu"},
        {"[001]a\n[001]b", kDescriptionTableSpec, "given twice"},
        {"[001]♠", kDescriptionTableSpec, "code page 1250"},
        {"[001]0123456789012345678901234567890123456789012345678901234567890123456789X", kDescriptionTableSpec,
         "longer than 70"},
    };
    for (const Case& c : cases) {
        Diagnostics diagnostics;
        EXPECT_FALSE(CompileTextTable(c.source, c.limits, "t.txt", diagnostics)) << c.source;
        ASSERT_FALSE(diagnostics.Ok()) << c.source;
        EXPECT_NE(diagnostics.Errors().back().Message.find(c.message), std::string::npos)
            << c.source << "\n  got: " << diagnostics.Errors().back().Message;
    }
}

}  // namespace
}  // namespace zarna::rulec
