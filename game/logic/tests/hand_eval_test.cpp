#include <gtest/gtest.h>

#include "game/logic/oodkarta.h"
#include "game/logic/tests/hands.h"

namespace zarna {
namespace {

TEST(HandEval, PointsAreHighCardsPlusHalfTheShortness) {
    struct Case {
        const char* name;
        HandPairs hand;
        int points;
        std::array<uint8_t, 4> lengths;
    } cases[] = {
        {"4-3-3-3", Hand("AK32", "Q54", "J32", "K54"), 13, {3, 3, 3, 4}},
        {"4-4-4-1", Hand("AK32", "Q543", "J432", "5"), 11, {1, 4, 4, 4}},
        {"5-4-4-0", Hand("AK432", "Q543", "J432", ""), 12, {0, 4, 4, 5}},
        {"7-6-0-0", Hand("AKQ5432", "QJ5432", "", ""), 16, {0, 0, 6, 7}},
        {"ten clubs first", Hand("2", "2", "2", "AKQJ987654"), 10 + 9, {10, 1, 1, 1}},
        {"ten spades last", Hand("AKQJ987654", "2", "2", "2"), 10 + 6, {1, 1, 1, 10}},
        {"thirteen spades", Hand("AKQJT98765432", "", "", ""), 10 + 24, {0, 0, 0, 13}},
    };
    for (const Case& c : cases) {
        HandEval eval(c.hand, 0);
        EXPECT_EQ(eval.Points, c.points) << c.name;
        EXPECT_EQ(eval.Lengths, c.lengths) << c.name;
    }
}

TEST(HandEval, CountsAcesKingsAndTopHonours) {
    HandEval eval(Hand("AK32", "K54", "Q32", "A54"), 0);
    EXPECT_EQ(eval.Aces, 2);
    EXPECT_EQ(eval.KingCount, 2);
    EXPECT_EQ(eval.Kings, (std::array<uint8_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ(eval.TopHonour, (std::array<uint8_t, 4>{1, 0, 1, 1}));
    EXPECT_TRUE(eval.HasCard(12, 3));
    EXPECT_FALSE(eval.HasCard(12, 2));
    EXPECT_TRUE(eval.HasCard(kAceOrKing, 2));   // the king will do
    EXPECT_FALSE(eval.HasCard(kAceOrKing, 1));  // a queen will not
    EXPECT_FALSE(eval.HasCard(kAceOrKing, 7));
}

TEST(HandEval, StrainPointsCountLongSuitsAndShortnessWithoutAFit) {
    struct Case {
        const char* name;
        HandPairs hand;
        int fit;
        int noFit;
    } cases[] = {
        {"7-6-0-0", Hand("AKQ5432", "QJ5432", "", ""), 16 + 3, 16 - 1},
        {"4-3-3-3", Hand("AK32", "Q54", "J32", "K54"), 13, 13},
        {"6-3-3-1", Hand("AKQ432", "Q54", "J32", "5"), 13 + 1, 13 + 0},
        {"5-4-4-0", Hand("AK432", "Q543", "J432", ""), 12, 12 - 2},
    };
    for (const Case& c : cases) {
        HandEval eval(c.hand, 0);
        EXPECT_EQ(eval.StrainPoints(true), c.fit) << c.name;
        EXPECT_EQ(eval.StrainPoints(false), c.noFit) << c.name;
    }
}

TEST(HandEval, ASpreadAddsRandomVariationWithinIt) {
    Random random(7);
    HandEval up(Hand("AK32", "Q54", "J32", "K54"), 5);
    HandEval down(Hand("AK32", "Q54", "J32", "K54"), -5);
    bool varied = false;
    for (int i = 0; i < 200; ++i) {
        const int a = up.StrainPoints(true, random);
        const int b = down.StrainPoints(true, random);
        EXPECT_TRUE(a >= 13 && a <= 17) << a;
        EXPECT_TRUE(b >= 9 && b <= 13) << b;
        varied = varied || a != 13;
    }
    EXPECT_TRUE(varied);
}

TEST(HandEval, RefusesCardsOutOfRange) {
    HandPairs hand = Hand("AK32", "Q54", "J32", "K54");
    hand[3].Suit = 4;
    EXPECT_THROW(HandEval(hand, 0), std::invalid_argument);
    hand[3] = {13, 0};
    EXPECT_THROW(HandEval(hand, 0), std::invalid_argument);
}

TEST(HandShape, CompareTellsAtMostAtLeastOrNeither) {
    struct Case {
        HandShape a;
        HandShape b;
        int result;
    } cases[] = {
        {{12, {3, 3, 3, 4}}, {12, {3, 3, 3, 4}}, 1},  // equal counts as at most
        {{10, {2, 2, 2, 2}}, {12, {3, 3, 3, 4}}, 1},
        {{15, {5, 4, 3, 4}}, {12, {3, 3, 3, 4}}, -1},
        {{15, {2, 4, 3, 4}}, {12, {3, 3, 3, 4}}, 0},
        {HandShape::Init(false), HandShape::Init(true), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.Compare(c.b), c.result) << int(c.a.Points) << " vs " << int(c.b.Points);
}

}  // namespace
}  // namespace zarna
