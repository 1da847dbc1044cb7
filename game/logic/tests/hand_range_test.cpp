#include <gtest/gtest.h>

#include "game/logic/ozakreka.h"

namespace zarna {
namespace {

HandRange Range(uint8_t minPoints, uint8_t maxPoints) {
    HandRange range;
    range.Min.Points = minPoints;
    range.Max.Points = maxPoints;
    return range;
}

TEST(HandRange, StartsFullWithNothingShown) {
    HandRange range;
    EXPECT_EQ(range.Min, HandShape::Init(false));
    EXPECT_EQ(range.Max, HandShape::Init(true));
    EXPECT_EQ(range.AcesShown, 10);
    EXPECT_EQ(range.KingsShown, 10);
    EXPECT_EQ(range.RequiredCards[0], kNoRequiredCard);
}

TEST(HandRange, PriorityFromTheRecordRewardsNarrowBoundsAndShortSuits) {
    struct Case {
        const char* name;
        uint8_t minPoints, maxPoints;
        std::array<uint8_t, 4> minLengths, maxLengths;
        int priority;
    } cases[] = {
        {"anything", 0, 40, {0, 0, 0, 0}, {13, 13, 13, 13}, 1000 - 10 - 40},
        {"15-17 balanced", 15, 17, {2, 2, 2, 2}, {5, 5, 5, 5}, 1000 - 2 - 32},
        {"five spades", 12, 21, {0, 0, 0, 5}, {13, 13, 13, 13}, 1000 - 9 - 35},
        {"short clubs", 12, 21, {0, 0, 0, 0}, {1, 3, 13, 13}, 1000 - 9 - 40 + 1 + 20 + 1},
        {"eleven-card suit", 12, 12, {11, 0, 0, 0}, {13, 2, 2, 2}, 1000 - 0 - 29 + 3},
    };
    for (const Case& c : cases) {
        BidRuleRecord record;
        record.MinPoints = c.minPoints;
        record.MaxPoints = c.maxPoints;
        record.MinLengths = c.minLengths;
        record.MaxLengths = c.maxLengths;
        record.RequiredCards[0] = {12, 3};
        HandRange range;
        range.LoadFromRecord(record);
        EXPECT_EQ(range.Priority, c.priority) << c.name;
        EXPECT_EQ(range.Min.Lengths, c.minLengths) << c.name;
        EXPECT_EQ(range.Max.Points, c.maxPoints) << c.name;
        EXPECT_EQ(range.RequiredCards[0], (HandCard{12, 3})) << c.name;
    }
}

TEST(HandRange, IntersectNarrowsAndReportsConflicts) {
    HandRange range = Range(12, 15);
    EXPECT_FALSE(range.Intersect(Range(16, 20)));
    EXPECT_EQ(range.Min.Points, 16);
    EXPECT_EQ(range.Max.Points, 16);

    HandRange spades = Range(10, 20);
    HandRange other = Range(12, 30);
    other.Min.Lengths[3] = 5;
    other.Max.Lengths[2] = 3;
    other.Controls = {0, 1, 255, 0};
    other.AcesShown = 2;
    spades.Controls = {1, 255, 0, 0};
    EXPECT_TRUE(spades.Intersect(other));
    EXPECT_EQ(spades.Min.Points, 12);
    EXPECT_EQ(spades.Max.Points, 20);
    EXPECT_EQ(spades.Min.Lengths[3], 5);
    EXPECT_EQ(spades.Max.Lengths[2], 3);
    EXPECT_EQ(spades.Controls, (std::array<uint8_t, 4>{1, 1, 255, 0}));
    EXPECT_EQ(spades.AcesShown, 2);

    HandRange shortHearts = Range(0, 40);
    shortHearts.Max.Lengths[2] = 2;
    HandRange longHearts = Range(0, 40);
    longHearts.Min.Lengths[2] = 5;
    EXPECT_FALSE(shortHearts.Intersect(longHearts));
    EXPECT_EQ(shortHearts.Min.Lengths[2], 5);
    EXPECT_EQ(shortHearts.Max.Lengths[2], 5);
}

TEST(HandRange, IntersectAppendsRequiredCardsWhereRoomIsLeft) {
    struct Case {
        size_t filled;  // own pairs filled before
        std::array<HandCard, 5> expected;
    } cases[] = {
        {0, {HandCard{12, 0}, {11, 1}, kNoRequiredCard, kNoRequiredCard, kNoRequiredCard}},
        {2, {HandCard{5, 3}, {5, 2}, {12, 0}, {11, 1}, kNoRequiredCard}},
        {4, {HandCard{5, 3}, {5, 2}, {5, 1}, {5, 0}, {12, 0}}},
        {5, {HandCard{5, 3}, {5, 2}, {5, 1}, {5, 0}, {12, 0}}},  // the fifth pair is overwritten
    };
    for (const Case& c : cases) {
        HandRange range;
        for (size_t i = 0; i < c.filled; ++i) range.RequiredCards[i] = HandCard{5, static_cast<uint8_t>(3 - i % 4)};
        HandRange other;
        other.RequiredCards[0] = {12, 0};
        other.RequiredCards[1] = {11, 1};
        range.Intersect(other);
        EXPECT_EQ(range.RequiredCards, c.expected) << c.filled;
    }
}

TEST(HandRange, UnionWidensAndKeepsOnlyWhatBothShow) {
    HandRange a = Range(12, 14);
    a.Min.Lengths = {2, 2, 2, 5};
    a.Controls = {1, 255, 1, 0};
    a.RequiredCards[0] = {12, 3};
    a.RequiredCards[1] = {11, 3};
    a.Max.Lengths = {4, 4, 13, 13};
    HandRange b = Range(15, 17);
    b.Min.Lengths = {3, 3, 0, 4};
    b.Max.Lengths = {13, 3, 5, 13};
    b.AcesShown = 2;
    b.Controls = {1, 0, 255, 0};
    b.RequiredCards[0] = {11, 3};
    b.KingsShown = 1;
    a.Union(b);
    EXPECT_EQ(a.Min.Points, 12);
    EXPECT_EQ(a.Max.Points, 17);
    EXPECT_EQ(a.Min.Lengths, (std::array<uint8_t, 4>{2, 2, 0, 4}));
    EXPECT_EQ(a.Max.Lengths, (std::array<uint8_t, 4>{13, 4, 13, 13}));
    EXPECT_EQ(a.Controls, (std::array<uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(a.RequiredCards[0], (HandCard{11, 3}));
    EXPECT_EQ(a.RequiredCards[1], kNoRequiredCard);
    EXPECT_EQ(a.KingsShown, 1);
    EXPECT_EQ(a.AcesShown, 2);

    HandRange c;
    c.RequiredCards[0] = {12, 0};
    HandRange d;
    d.RequiredCards[0] = {12, 1};
    c.Union(d);
    for (const HandCard& card : c.RequiredCards) EXPECT_EQ(card, kNoRequiredCard);
}

}  // namespace
}  // namespace zarna
