#include <gtest/gtest.h>

#include "game/logic/data_file.h"
#include "game/logic/olistodz.h"
#include "game/logic/tests/hands.h"
#include "game/logic/tests/temp_folder.h"

namespace zarna {
namespace {

constexpr CallPair kPass{0, 7};
constexpr CallPair kDouble{0, 5};

BidRuleRecord Rule(std::initializer_list<CallPair> calls) {
    BidRuleRecord record;
    std::copy(calls.begin(), calls.end(), record.Prefix.begin());
    record.MaxPoints = 40;
    record.MaxLengths = {13, 13, 13, 13};
    record.SystemFlags.fill(1);
    return record;
}

TextTable Texts() {
    TextTable texts(kCallTextTableLimits);
    texts.Set(1, "Stayman");
    texts.Set(2, "pytanie o starsze");
    texts.Set(3, std::string(40, 'x'));
    return texts;
}

TEST(BidRuleRecord, LayoutHasItsOffsets) {
    BidRuleRecord record = Rule({{1, 4}, {2, 0}});
    record.MinPoints = 8;
    record.MinLengths = {0, 1, 2, 3};
    record.RequiredCards[0] = {20, 3};
    record.SystemFlags[9] = 7;
    record.Conditions[0] = {2, {1, 1, 1, 1}};
    record.Conditions[3] = {32, {0, 1, 0, 1}};
    record.TextCount = 2;
    record.TextIndex[0] = 1;
    record.TextIndex[19] = 999;
    const auto bytes = record.Encode();
    const std::pair<size_t, uint8_t> expected[] = {
        {0, 1},  {1, 4},  {2, 2},   {3, 0},  {10, 40}, {11, 8},  {13, 1},  {16, 13}, {20, 20}, {21, 3},
        {22, 200}, {39, 7}, {40, 2}, {41, 1}, {55, 32}, {57, 1}, {60, 2}, {61, 0},  {62, 1},  {100, 0xE7},
        {101, 3}, {102, 0}, {173, 0},
    };
    for (auto [offset, value] : expected) EXPECT_EQ(bytes[offset], value) << "offset " << offset;
    EXPECT_EQ(BidRuleRecord::Decode(bytes), record);
}

TEST(BidRule, ExplanationIsItsPartsEachAfterABlankCutTo71) {
    struct Case {
        std::vector<uint16_t> parts;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{1, 2}, " Stayman pytanie o starsze"},
        {{3, 3}, " " + std::string(40, 'x') + " " + std::string(29, 'x')},
        {{0, 1}, "  Stayman"},  // an empty entry still adds its blank
    };
    for (const Case& c : cases) {
        BidRuleRecord record = Rule({{1, 4}});
        record.TextCount = static_cast<uint16_t>(c.parts.size());
        std::copy(c.parts.begin(), c.parts.end(), record.TextIndex.begin());
        EXPECT_EQ(BidRule(record, Texts()).Text, c.text) << c.parts.size();
    }
}

TEST(BidRule, PriorityAdjustsForRequiredCardsAndOpeningCalls) {
    const int base = 1000 - 10 - 40;
    struct Case {
        std::vector<CallPair> calls;
        int cards;
        int priority;
    } cases[] = {
        {{{1, 0}}, 0, base},
        {{{1, 4}}, 0, base + 50},
        {{{3, 4}}, 0, base + 100},
        {{{3, 2}}, 0, base + 50},
        {{{1, 4}, {2, 0}}, 0, base - 50},
        {{{1, 4}, {2, 0}, {2, 1}}, 0, base - 50},
        {{{1, 3}, {4, 0}}, 0, base + 80},
        {{{1, 2}, {4, 1}}, 0, base + 50},
        {{{1, 2}, {4, 0}, {4, 1}}, 0, base},
        {{{1, 1}, {4, 0}}, 0, base},
        {{{1, 0}}, 2, base + 6},
    };
    for (const Case& c : cases) {
        BidRuleRecord record = Rule({});
        std::copy(c.calls.begin(), c.calls.end(), record.Prefix.begin());
        for (int i = 0; i < c.cards; ++i) record.RequiredCards[i] = {12, static_cast<uint8_t>(i)};
        EXPECT_EQ(BidRule(record, Texts()).Priority, c.priority) << c.calls.size() << " calls";
    }
}

TEST(BidRule, MatchesHandsWithinItsBoundsHoldingItsCards) {
    const HandEval balanced15(Hand("AK32", "KQ4", "Q32", "J54"), 0);  // 15 points, 3-3-3-4
    struct Case {
        const char* name;
        uint8_t minPoints, maxPoints;
        std::array<uint8_t, 4> minLengths, maxLengths;
        std::vector<HandCard> cards;
        bool matches;
    } cases[] = {
        {"inside", 15, 17, {2, 2, 2, 2}, {5, 5, 5, 5}, {}, true},
        {"too few points", 16, 17, {2, 2, 2, 2}, {5, 5, 5, 5}, {}, false},
        {"too long", 12, 17, {2, 2, 2, 2}, {5, 5, 5, 3}, {}, false},
        {"at the top of all five", 12, 15, {0, 0, 0, 0}, {3, 3, 3, 4}, {}, false},
        {"at the top of the points only", 12, 15, {0, 0, 0, 0}, {4, 4, 4, 4}, {}, true},
        {"holds its cards", 0, 40, {}, {13, 13, 13, 13}, {{12, 3}, {20, 2}}, true},
        {"lacks a card", 0, 40, {}, {13, 13, 13, 13}, {{12, 3}, {12, 2}}, false},
        {"cards after an empty pair are not read", 0, 40, {}, {13, 13, 13, 13}, {kNoRequiredCard, {12, 2}}, true},
    };
    for (const Case& c : cases) {
        BidRuleRecord record = Rule({{1, 4}});
        record.MinPoints = c.minPoints;
        record.MaxPoints = c.maxPoints;
        record.MinLengths = c.minLengths;
        record.MaxLengths = c.maxLengths;
        std::copy(c.cards.begin(), c.cards.end(), record.RequiredCards.begin());
        EXPECT_EQ(BidRule(record, Texts()).MatchesHand(balanced15), c.matches) << c.name;
    }
}

TEST(BidRule, ConventionsAllowByTheSystemFlagAndEveryCondition) {
    struct Case {
        const char* name;
        uint8_t flag;
        std::vector<RuleCondition> conditions;
        uint8_t option5;
        uint8_t result;
    } cases[] = {
        {"no conditions", 3, {}, 0, 3},
        {"not in this system", 0, {}, 0, 0},
        {"not in this system whatever the conditions", 0, {{5, {1, 2, 0, 0}}}, 1, 0},
        {"value listed", 1, {{5, {1, 2, 0, 0}}}, 2, 1},
        {"value not listed", 1, {{5, {1, 2, 0, 0}}}, 3, 0},
        {"zero fill accepts zero", 1, {{5, {1, 2, 0, 0}}}, 0, 1},
        {"a condition after an empty slot is not read", 1, {{0, {}}, {5, {1, 1, 1, 1}}}, 0, 1},
        {"every condition must hold", 1, {{5, {2, 2, 2, 2}}, {25, {4, 4, 4, 4}}}, 2, 0},
    };
    for (const Case& c : cases) {
        BidRuleRecord record = Rule({{1, 0}});
        record.SystemFlags = {};
        record.SystemFlags[4] = c.flag;
        std::copy(c.conditions.begin(), c.conditions.end(), record.Conditions.begin());
        ConventionBlock block;
        block.Bytes[0] = 4;
        block.Bytes[5] = c.option5;
        block.Bytes[25] = 3;
        EXPECT_EQ(BidRule(record, Texts()).ConventionsAllow(block), c.result) << c.name;
    }
}

TEST(BidRule, FitsAuctionWhenItsPrefixIsTheCallsSoFarPlusOne) {
    using Calls = std::vector<CallPair>;
    struct Case {
        Calls rule;
        Calls given;
        bool fits;
    } cases[] = {
        {{{1, 4}}, {}, true},
        {{{1, 4}, {2, 0}}, {}, false},
        {{{1, 4}, {2, 0}}, {{1, 4}}, true},
        {{{1, 4}, {2, 0}}, {{1, 3}}, false},
        {{{1, 4}, {2, 0}}, {{1, 4}, {2, 0}}, false},  // nothing left to propose
        {{{1, 4}, kPass, {2, 0}, {2, 1}, kDouble}, {{1, 4}, kPass, {2, 0}, {2, 1}}, true},
        {{{1, 4}, kPass, {2, 0}, {2, 1}, kDouble}, {{1, 4}, kPass, {2, 0}, {2, 2}}, false},
        {{{1, 4}, kPass, {2, 0}, {2, 1}, kDouble}, {{1, 4}, kPass, {2, 0}, {2, 1}, kDouble}, false},
    };
    for (const Case& c : cases) {
        BidRuleRecord record = Rule({});
        std::copy(c.rule.begin(), c.rule.end(), record.Prefix.begin());
        RulePrefix given{};
        std::copy(c.given.begin(), c.given.end(), given.begin());
        BidRule rule(record, Texts());
        EXPECT_EQ(rule.FitsAuction(given), c.fits) << c.rule.size() << " against " << c.given.size();
        EXPECT_EQ(rule.CallLevel(), c.rule.back().Level);
        EXPECT_EQ(rule.CallStrain(), c.rule.back().Strain);
    }
}

TEST(BidRule, MatchesPrefixOnlyOnAllFivePairs) {
    BidRule rule(Rule({{1, 2}, kPass, {2, 2}, kPass}), Texts());
    EXPECT_TRUE(rule.MatchesPrefix({CallPair{1, 2}, kPass, {2, 2}, kPass, {}}));
    EXPECT_FALSE(rule.MatchesPrefix({CallPair{1, 2}, kPass, {2, 2}, {}, {}}));
    EXPECT_FALSE(rule.MatchesPrefix({CallPair{1, 2}, kPass, {2, 2}, kPass, kPass}));
}

using BidRuleListTest = TempFolderTest;

std::string FileOf(const std::vector<BidRuleRecord>& records) {
    std::string bytes;
    for (const BidRuleRecord& record : records) {
        auto raw = record.Encode();
        bytes.append(raw.begin(), raw.end());
    }
    return bytes;
}

TEST_F(BidRuleListTest, LoadsEveryRecordInFileOrder) {
    EXPECT_EQ(BidRuleListLoad(Write("empty.rd", ""), Texts()).Count(), 0);

    std::vector<BidRuleRecord> records(3000, Rule({{1, 0}}));
    records.back() = Rule({{2, 4}});
    BidRuleList full = BidRuleListLoad(Write("full.rd", FileOf(records) + "tail"), Texts());
    ASSERT_EQ(full.Count(), 3000);
    EXPECT_EQ(full.Rules().back().CallLevel(), 2);

    records.push_back(Rule({{1, 0}}));
    EXPECT_THROW(BidRuleListLoad(Write("over.rd", FileOf(records)), Texts()), DataFileError);
    EXPECT_THROW(BidRuleListLoad(folder_ / "missing.rd", Texts()), DataFileError);
}

TEST_F(BidRuleListTest, RefusesARecordOutOfBoundsNamingIt) {
    struct Case {
        const char* name;
        void (*spoil)(BidRuleRecord&);
    } cases[] = {
        {"option index 33", [](BidRuleRecord& r) { r.Conditions[1].Option = 33; }},
        {"21 text parts", [](BidRuleRecord& r) { r.TextCount = 21; }},
        {"text index 1000", [](BidRuleRecord& r) { r.TextIndex[5] = 1000; }},
        {"no call", [](BidRuleRecord& r) { r.Prefix[0] = {}; }},
        {"a bid of 8", [](BidRuleRecord& r) { r.Prefix[1] = {8, 0}; }},
        {"pass with a level", [](BidRuleRecord& r) { r.Prefix[1] = {1, 7}; }},
        {"a gap", [](BidRuleRecord& r) { r.Prefix[2] = {2, 1}; }},
    };
    for (const Case& c : cases) {
        BidRuleRecord bad = Rule({{1, 0}});
        c.spoil(bad);
        const auto file = Write("bad.rd", FileOf({Rule({{1, 0}}), bad}));
        try {
            BidRuleListLoad(file, Texts());
            ADD_FAILURE() << "accepted: " << c.name;
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.Where(), DataFileError::Place::Record) << c.name;
            EXPECT_EQ(error.Number(), 2) << c.name;
        }
    }
}

TEST_F(BidRuleListTest, CacheReadsTheFileAgainOnlyWhenItChanged) {
    const auto file = Write("odzywki.rd", FileOf({Rule({{1, 0}})}));
    BidRuleListCache cache;
    auto first = cache.Get(file, Texts());
    EXPECT_EQ(cache.Get(file, Texts()), first);

    Write("odzywki.rd", FileOf({Rule({{1, 0}}), Rule({{1, 1}})}));
    auto second = cache.Get(file, Texts());
    EXPECT_EQ(second->Count(), 2);
    EXPECT_EQ(first->Count(), 1);  // an earlier list stays usable

    std::filesystem::remove(file);
    EXPECT_THROW(cache.Get(file, Texts()), DataFileError);
}

}  // namespace
}  // namespace zarna
