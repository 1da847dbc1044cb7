#include "game/ui/core/system_list.h"

#include <gtest/gtest.h>

#include "platform/cp1250.h"

namespace zarna {
namespace {

TEST(SystemList, PolishOrderIgnoresCaseAndPutsAccentedLettersAfterTheirBase) {
    struct Case {
        const char* a;
        const char* b;
    } before[] = {
        {"ACBL Yellow Card", "Acol"}, {"acol", "Bridge"}, {"Las", "Łąka"},  {"Łąka", "Mapa"},
        {"zebra", "Źrebię"},          {"Źrebię", "żaba"}, {"Ser", "Śnieg"}, {"Two over One", "Wspólny Język"},
        {"A B", "AB"},  // a blank goes before the letters
        {"Acol", "acol"},  // equal but for case: by bytes
    };
    for (const Case& c : before) {
        const std::string a = Utf8ToCp1250(c.a), b = Utf8ToCp1250(c.b);
        EXPECT_LT(ComparePolish(a, b), 0) << c.a << " / " << c.b;
        EXPECT_GT(ComparePolish(b, a), 0) << c.a << " / " << c.b;
    }
    EXPECT_EQ(ComparePolish("Acol", "Acol"), 0);
}

TEST(SystemList, EachPositionKnowsTheCodeOfItsName) {
    const char* shipped[] = {"Wspólny Język", "Nasz System", "Standard American", "Acol", "Precision",
                             "ACBL Yellow Card", "Bridge World Standard", "Kaplan-Scheinwold", "Two over One",
                             "System naturalny"};
    std::array<std::string, kSystemCount> names;
    for (int code = 0; code < kSystemCount; ++code) names[code] = Utf8ToCp1250(shipped[code]);
    const SystemList list = SortSystemNames(names);
    const char* sorted[] = {"ACBL Yellow Card", "Acol", "Bridge World Standard", "Kaplan-Scheinwold", "Nasz System",
                            "Precision", "Standard American", "System naturalny", "Two over One", "Wspólny Język"};
    for (int p = 0; p < kSystemCount; ++p) {
        EXPECT_EQ(Cp1250ToUtf8(list.Names[p]), sorted[p]) << p;
        EXPECT_EQ(list.Names[p], names[list.Codes[p]]) << p;
    }
    EXPECT_EQ(list.Codes[0], 5);
    EXPECT_EQ(list.Codes[9], 0);
}

TEST(SystemList, EqualNamesStillReachEverySystem) {
    std::array<std::string, kSystemCount> names;
    names.fill("System");
    const SystemList list = SortSystemNames(names);
    for (int p = 0; p < kSystemCount; ++p) EXPECT_EQ(list.Codes[p], p);
}

}  // namespace
}  // namespace zarna
