#include "tools/rulec/rule_templates.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zarna::rulec {
namespace {

std::vector<SourceLine> Expand(const std::string& source, Diagnostics& diagnostics) {
    return ExpandTemplates(source, "a.rules", diagnostics);
}

TEST(RuleTemplates, RepeatsBlocksPerValueAndReplacesDefines) {
    Diagnostics diagnostics;
    auto lines = Expand(R"(define BAL c 2-5 d 2-5   # a comment is no part of it
each M=H,S  N=kiery,piki
1{M} -> 2{M} {BAL}  "3+ {N}"   # {X} in a comment stays
each R=2,3
1{M} -> {R}NT
end
end
-> 1C
)",
                        diagnostics);
    std::ostringstream errors;
    diagnostics.Print(errors);
    ASSERT_TRUE(diagnostics.Ok()) << errors.str();
    struct Expected {
        int line;
        const char* text;
        const char* where;
    } expected[] = {
        {3, "1H -> 2H c 2-5 d 2-5  \"3+ kiery\"   ", "M=H, N=kiery"},
        {5, "1H -> 2NT", "M=H, R=2"},
        {5, "1H -> 3NT", "M=H, R=3"},
        {3, "1S -> 2S c 2-5 d 2-5  \"3+ piki\"   ", "M=S, N=piki"},
        {5, "1S -> 2NT", "M=S, R=2"},
        {5, "1S -> 3NT", "M=S, R=3"},
        {8, "-> 1C", ""},
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Line, expected[i].line) << i;
        EXPECT_EQ(lines[i].Text, expected[i].text) << i;
        EXPECT_EQ(lines[i].Where, expected[i].where) << i;
    }
}

TEST(RuleTemplates, ContinuationLinesAndValuesThatNameOtherValues) {
    Diagnostics diagnostics;
    auto lines = Expand(
        "define S2 {M}\ndefine MAJORS SA,YC\neach M=H\neach K={S2}C,{MAJORS}\n-> 1{K}\n   \"{M}\"\nend\nend\n",
        diagnostics);
    ASSERT_TRUE(diagnostics.Ok());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Text, "-> 1HC");
    EXPECT_EQ(lines[1].Text, "   \"H\"");
    EXPECT_EQ(lines[1].Line, 6);
    EXPECT_EQ(lines[2].Text, "-> 1SA,YC");
}

TEST(RuleTemplates, RefusesMalformedTemplatesNamingTheLine) {
    struct Case {
        const char* source;
        int line;
        const char* message;
    } cases[] = {
        {"-> 1{M}", 1, "unknown name {M}"},
        {"-> 1{M", 1, "without \"}\""},
        {"each M=H,S\n-> 1{M}", 1, "without \"end\""},
        {"-> 1C\nend", 2, "without \"each\""},
        {"each M=H,S N=kiery\nend", 1, "differ in length"},
        {"each M=H,,S\nend", 1, "empty value"},
        {"each M\nend", 1, "NAME=value"},
        {"each\nend", 1, "names nothing"},
        {"each M=H\neach M=S\nend\nend", 2, "already a name"},
        {"define A x\ndefine A y", 2, "defined twice"},
        {"define A x\neach A=1\nend", 2, "already a name"},
        {"each M=H\ndefine A x\nend", 2, "outside"},
        {"define\n", 1, "needs a name"},
        {"define A {B}\ndefine B {A}\n-> {A}", 3, "without end"},
    };
    for (const Case& c : cases) {
        Diagnostics diagnostics;
        Expand(c.source, diagnostics);
        ASSERT_FALSE(diagnostics.Ok()) << c.source;
        EXPECT_EQ(diagnostics.Errors().front().Line, c.line) << c.source;
        EXPECT_NE(diagnostics.Errors().front().Message.find(c.message), std::string::npos)
            << c.source << "\n  got: " << diagnostics.Errors().front().Message;
    }
}

}  // namespace
}  // namespace zarna::rulec
