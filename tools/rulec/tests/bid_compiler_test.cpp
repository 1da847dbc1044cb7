#include <gtest/gtest.h>

#include "game/logic/olistodz.h"
#include "platform/cp1250.h"
#include "tools/rulec/bid_compiler.h"

namespace zarna::rulec {
namespace {

struct Loaded {
    BidRuleList ownSide;
    BidRuleList competitive;
};

Loaded CompileAndLoad(const std::string& ownSide, const std::string& competitive) {
    Diagnostics diagnostics;
    auto compiled = CompileBidRules({"a.rules", ownSide}, {"b.rules", competitive}, diagnostics);
    std::ostringstream errors;
    diagnostics.Print(errors);
    EXPECT_TRUE(compiled) << errors.str();
    if (!compiled) return {};
    TextTable texts = ParseTextTable(compiled->CallTexts, kCallTextTableLimits, "odzywki.txt");
    return {ParseBidRuleList(compiled->OwnSideList, texts, "odzywki.rd"),
            ParseBidRuleList(compiled->CompetitiveList, texts, "odzywki2.rd")};
}

TEST(BidCompiler, CompiledRulesLoadAsWritten) {
    Loaded lists = CompileAndLoad(R"(
# openings
-> 1NT  pts 15-17 c 2-5 d 2-5 h 2-5 s 2-5  sys all,-ACOL  if cbSila1nt=2  "15-17 PC" "zrównoważona"
-> 3NT  pts 10-14 c 7  cards AC,KC,QC  sys WJ,NS
        if cb3nt=1 if cb2d=0,1  "gambling"
1NT -> 2C  pts 8+ h 0-4 s 4+  sys all  if cb1nt2c=1  "Stayman"
1H P -> XX  pts 10+  sys all
-> 2H  pts 5-10  h 6  rest 0-3  sys all
-> 2D  pts 11-15  c 4 d 1 h 4 s 4  sys all
-> 1NT  pts 12-14  c 2-5 d 2-5 h 2-5 s 2-5  h 2-3  pts 13+  sys all  if cbSila1nt=0,1  if cbSila1nt=1,2
)",
                                  R"(
1H -> X  pts 12+ h 0-2  cards AKS  sys all  if chbDblObj=1  "wywoławcza"
1NT -> 2C  pts 8+  sys SA  if cbLD1nt2x=1  "Stayman"
)");
    ASSERT_EQ(lists.ownSide.Count(), 7);
    ASSERT_EQ(lists.competitive.Count(), 2);

    const BidRule& nt = lists.ownSide.Rules()[0];
    EXPECT_EQ(nt.Prefix[0], (CallPair{1, 4}));
    EXPECT_TRUE(nt.Prefix[1].IsEmpty());
    EXPECT_EQ(nt.Min.Points, 15);
    EXPECT_EQ(nt.Max.Points, 17);
    EXPECT_EQ(nt.Min.Lengths, (std::array<uint8_t, 4>{2, 2, 2, 2}));
    EXPECT_EQ(nt.SystemFlags, (std::array<uint8_t, 10>{1, 1, 1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(nt.Conditions[0], (RuleCondition{1, {2, 2, 2, 2}}));  // unused values repeat the first
    EXPECT_EQ(nt.Conditions[1].Option, 0);
    EXPECT_EQ(nt.Text, Utf8ToCp1250(" 15-17 PC zrównoważona"));
    EXPECT_EQ(nt.Priority, 1000 - 2 - 32 + 50);

    const BidRule& gambling = lists.ownSide.Rules()[1];
    EXPECT_EQ(gambling.Min.Lengths[0], 7);
    EXPECT_EQ(gambling.Max.Lengths[0], 7);
    EXPECT_EQ(gambling.RequiredCards[2], (HandCard{10, 0}));
    EXPECT_EQ(gambling.RequiredCards[3], kNoRequiredCard);
    EXPECT_EQ(gambling.Conditions[1], (RuleCondition{6, {0, 1, 0, 0}}));
    EXPECT_EQ(gambling.Priority, 1000 - 4 - 33 + 9 + 100);

    EXPECT_EQ(lists.ownSide.Rules()[2].Text, " Stayman");
    EXPECT_EQ(lists.ownSide.Rules()[3].CallStrain(), kRedouble);
    EXPECT_EQ(lists.ownSide.Rules()[3].Text, "");
    EXPECT_EQ(lists.ownSide.Rules()[4].Min.Lengths, (std::array<uint8_t, 4>{0, 0, 6, 0}));
    EXPECT_EQ(lists.ownSide.Rules()[4].Max.Lengths, (std::array<uint8_t, 4>{3, 3, 6, 3}));
    // The shape is fixed: a 15-point hand would equal the upper bound in all five values.
    EXPECT_EQ(lists.ownSide.Rules()[5].Max.Points, 16);
    // Points and lengths given twice narrow each other.
    EXPECT_EQ(lists.ownSide.Rules()[6].Min.Points, 13);
    EXPECT_EQ(lists.ownSide.Rules()[6].Max.Points, 14);
    EXPECT_EQ(lists.ownSide.Rules()[6].Max.Lengths, (std::array<uint8_t, 4>{5, 5, 3, 5}));
    EXPECT_EQ(lists.ownSide.Rules()[6].Conditions[0], (RuleCondition{1, {1, 1, 1, 1}}));
    EXPECT_EQ(lists.ownSide.Rules()[6].Conditions[1].Option, 0);

    const BidRule& takeOut = lists.competitive.Rules()[0];
    EXPECT_EQ(takeOut.RequiredCards[0], (HandCard{kAceOrKing, 3}));
    EXPECT_EQ(takeOut.CallStrain(), kDouble);
    EXPECT_EQ(lists.competitive.Rules()[1].Text, " Stayman");  // one shared part
}

TEST(BidCompiler, ExplanationPartsAreSharedAndWrittenAsTheGameReadsThem) {
    Diagnostics diagnostics;
    auto compiled = CompileBidRules({"a.rules", "-> 1C pts 12+ sys all \"jeden\" \"dwa\"\n-> 1D pts 0-11 sys all \"dwa\"\n"},
                                    {"b.rules", "1C -> 1D sys all \"trzy\"\n"}, diagnostics);
    ASSERT_TRUE(compiled);
    EXPECT_NE(compiled->CallTexts.find("[000]jeden\r\n[001]dwa\r\n[002]trzy\r\n"), std::string::npos);
    EXPECT_EQ(compiled->CallTexts.find("[003]"), std::string::npos);
}

TEST(BidCompiler, RefusesBadRulesNamingTheLine) {
    struct Case {
        const char* source;
        bool competitive;
        const char* message;  // a part of the expected error
    } cases[] = {
        {"-> 8C sys all", false, "not a call"},
        {"1C 1D", false, "\"->\""},
        {"1C 1D 1H 1S 2C -> 2D sys all", false, "at most five calls"},
        {"-> 1C", false, "no systems"},
        {"-> 1C sys XYZ", false, "unknown system"},
        {"-> 1C sys all,-WJ,-NS,-SA,-ACOL,-PREC,-YC,-BWS,-KS,-2/1,-NAT", false, "no system"},
        {"-> 1C pts 41 sys all", false, "points"},
        {"-> 1C pts 17-15 sys all", false, "hold no value"},
        {"-> 1C c 14 sys all", false, "length"},
        {"-> 1C pts 12 pts 13 sys all", false, "no common value"},
        {"-> 1C h 2-5 h 6 sys all", false, "no common value"},
        {"-> 1C sys all sys WJ", false, "given twice"},
        {"-> 1C hcp 12 sys all", false, "unknown field"},
        {"-> 1C c 4 d 4 h 4 s 1 rest 0-3 sys all", false, "left no suit"},
        {"-> 1C rest 4-3 sys all", false, "holds no value"},
        {"-> 1C cards AS,XS sys all", false, "not a card"},
        {"-> 1C cards AS,AS sys all", false, "given twice"},
        {"-> 1C cards AS,KS,QS,JS,TS,9S sys all", false, "five"},
        {"-> 1C if cbNothing=1 sys all", false, "unknown option"},
        {"-> 1C if cbSila1nt=4 sys all", false, "takes values 0..3"},
        {"-> 1C if chbMagister=0,1 sys all", false, "always holds"},
        {"-> 1C if cbSila1nt=1 if cbSila1nt=2 sys all", false, "no common value"},
        {"-> 1C if cb1nt2c=1 if cb2d=1 if cb2c=1 if cb3nt=1 if cbSila3=1 sys all", false, "four conditions"},
        {"-> 1C sys all \"\"", false, "empty"},
        {"-> 1C sys all \"dwanaście słów to znacznie ponad czterdzieści znaków\"", false, "longer than 40"},
        {"-> 1C sys all \"pik ♠\"", false, "code page 1250"},
        {"-> 1C sys all \"0123456789012345678901234567890123456789\" \"0123456789012345678901234567890\"", false,
         "the bidder keeps 70"},
        {"-> 1C sys all \"open", false, "not closed"},
        {"1H -> 1D sys all", false, "not above"},
        {"P -> 1C sys all", false, "before its side's first call"},
        {"1H -> X sys all", false, "never sees a double"},
        {"-> XX sys all", false, "XX must follow"},
        {"1H XX P -> XX sys all", false, "XX must follow"},
        {"1H -> XX sys all", false, "only follow the partner's pass"},
        {"1H 2H -> XX sys all", false, "only follow the partner's pass"},
        {"-> X sys all", true, "X only as the second or third call"},
        {"1H P -> 2H sys all", true, "never sees a pass"},
        {"1H -> XX sys all", true, "XX only as the third call"},
        {"1H 2C X -> XX sys all", true, "XX only as the third call"},
        {"1H X -> X sys all", true, "X only as the second or third call"},
        {"1H 2C 2H -> X sys all", true, "X only as the second or third call"},
        {"1H 2C X 2S -> X sys all", true, "X only as the second or third call"},
        {"-> 1C c 5+ d 5+ h 4+ sys all", false, "above 13"},
        {"-> 1C c 0-3 d 0-3 h 0-3 s 0-3 sys all", false, "below 13"},
        {"-> 1C cards AS,KS,QS s 0-2 sys all", false, "required cards in S"},
        {"-> 1C pts 0-8 cards AS,KS,AH sys all", false, "above the maximum"},
        {"-> 1C cards AKS,KS sys all", false, "says nothing"},
        {"-> 1C pts 12+ sys all\n-> 1C pts 12+ sys all", false, "line 1"},
        {"-> 1C pts 12+ sys all\n-> 1C pts 14-30 sys SA", false, "never chosen"},
        {"-> 1C pts 12+ c 3+ sys all\n-> 1C pts 12-30 c 3+ sys all if cb2c=1", false, "never chosen"},
        {"1H -> 1S pts 6-9 h 3+ sys all\n1H -> 2H pts 6-9 h 3-5 sys all", false, "line 1 (1S)"},
        {"each M=H,S\n-> 1{M} pts 12+ sys all\n-> 1{M} pts 12+ sys all\nend", false, "line 2 (1H, M=H)"},
    };
    for (const Case& c : cases) {
        Diagnostics diagnostics;
        RuleSource a{"a.rules", c.competitive ? "-> 2C sys all\n" : c.source};
        RuleSource b{"b.rules", c.competitive ? c.source : "1C -> 2C sys all\n"};
        EXPECT_FALSE(CompileBidRules(a, b, diagnostics)) << c.source;
        ASSERT_FALSE(diagnostics.Ok()) << c.source;
        const Diagnostic& error = diagnostics.Errors().front();
        EXPECT_EQ(error.File, c.competitive ? "b.rules" : "a.rules") << c.source;
        EXPECT_GE(error.Line, 1) << c.source;
        EXPECT_NE(error.Message.find(c.message), std::string::npos) << c.source << "\n  got: " << error.Message;
    }
}

TEST(BidCompiler, AcceptsWhatOnlyLooksAlike) {
    Diagnostics diagnostics;
    // Same call, but neither rule covers the other; different calls after the same auction.
    auto compiled = CompileBidRules({"a.rules", R"(
-> 1C pts 12-14 sys all
-> 1C pts 15-17 sys all
-> 1C pts 12+ sys WJ if cbSila1nt=0
-> 1C pts 12+ sys all if cbSila1nt=1
1C -> 1D pts 6+ d 4+ sys all
1C -> 1H pts 6+ h 4+ sys all
-> 1C pts 12-14 c 3 d 3 h 3 s 3-5 sys all
-> P pts 0-11 sys all
1H P -> XX sys all
1H 2H P P -> XX sys all
)"},
                                    {"b.rules", R"(
1H -> X pts 12+ sys all
1H -> P pts 0-7 sys all
1H X -> XX pts 10+ sys all
1H 2C -> X pts 8+ sys all
1H 2C X -> 2H sys all
1H X XX 2C -> 2H sys all
)"},
                                    diagnostics);
    std::ostringstream errors;
    diagnostics.Print(errors);
    EXPECT_TRUE(compiled) << errors.str();
}

}  // namespace
}  // namespace zarna::rulec
