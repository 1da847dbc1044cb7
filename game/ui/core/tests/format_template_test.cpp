#include "game/ui/core/format_template.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

TEST(FormatTemplate, FillsPlaceholdersAndKeepsOtherPercentSigns) {
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"Gracze %1 wylicytowali %2 %3 %4", "Gracze NS wylicytowali 4 Pik X"},
        {"%4%3%2%1", "XPik4NS"},
        {"100%", "100%"},
        {"%5 i %1", "%5 i NS"},
        {"%%1", "%NS"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTemplate(c.pattern, "NS", "4", "Pik", "X"), c.expected) << c.pattern;
}

TEST(FormatTemplate, MissingTextsAreEmpty) {
    EXPECT_EQ(FormatTemplate("Proponuję zagrać %1 %2", "10", "Kier"), "Proponuję zagrać 10 Kier");
    EXPECT_EQ(FormatTemplate("[%3][%4]", "a"), "[][]");
}

}  // namespace
}  // namespace zarna
