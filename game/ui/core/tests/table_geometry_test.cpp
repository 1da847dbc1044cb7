#include "game/ui/core/table_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarna {
namespace {

// A display of 1024 x 768 with a window of 1024 x 740 below its menu: L = 578 - 192 - 31 = 355.
TableGeometry Flat() { return TableGeometry(ScreenScale(1024, 768), 1024, 740, false); }
TableGeometry Perspective() { return TableGeometry(ScreenScale(1024, 768), 1024, 740, true); }

CardList HandOf(const std::vector<CardEntry>& cards) {
    CardList hand;
    for (const CardEntry& card : cards) AddCard(card, hand);
    return hand;
}

// 13 cards; sorted: hearts A K Q J, spades A K Q, diamonds A K Q, clubs A K Q.
CardList FourSuits() {
    std::vector<CardEntry> cards;
    for (uint8_t rank : {kAce, kKing, kQueen, kJack}) cards.push_back({kHearts, rank});
    for (uint8_t suit : {kClubs, kDiamonds, kSpades})
        for (uint8_t rank : {kAce, kKing, kQueen}) cards.push_back({suit, rank});
    return HandOf(cards);
}

CardList OneSuit(int count) {
    std::vector<CardEntry> cards;
    for (int rank = 0; rank < count; ++rank) cards.push_back({kSpades, uint8_t(rank)});
    return HandOf(cards);
}

TEST(TableGeometry, CardRectanglesOfEachPositionInBothViews) {
    struct Case {
        const char* what;
        bool view3D;
        int position, count, n;
        bool gaps;
        RefRect expected;
    };
    const Case cases[] = {
        {"flat bottom, first of 13", false, kBottomPosition, 13, 1, false, {132, 474, 203, 570}},
        {"flat bottom, last of 13", false, kBottomPosition, 13, 13, false, {375, 474, 446, 570}},
        {"flat left runs the other way", false, kLeftPosition, 13, 1, false, {8, 375, 104, 446}},
        {"flat top, one card in the middle", false, kTopPosition, 1, 1, false, {254, 8, 325, 104}},
        {"flat right, seventh of 13", false, kRightPosition, 13, 7, false, {474, 254, 570, 325}},
        {"gaps in one suit change nothing", false, kBottomPosition, 13, 13, true, {375, 474, 446, 570}},
        {"perspective bottom, first", true, kBottomPosition, 13, 1, false, {267, 443, 338, 538}},
        {"perspective bottom, last", true, kBottomPosition, 13, 13, false, {461, 443, 532, 538}},
        {"perspective left, first (far)", true, kLeftPosition, 13, 1, false, {216, 229, 273, 305}},
        {"perspective left, last (near)", true, kLeftPosition, 13, 13, false, {72, 368, 141, 461}},
        {"perspective top, first", true, kTopPosition, 13, 1, false, {297, 207, 352, 281}},
        {"perspective top, last", true, kTopPosition, 13, 13, false, {448, 207, 502, 281}},
        {"perspective right, first (far)", true, kRightPosition, 13, 1, false, {527, 229, 584, 305}},
        {"perspective right, last, gaps ignored", true, kRightPosition, 13, 13, true, {659, 368, 728, 461}},
    };
    for (const Case& c : cases) {
        const TableGeometry geometry = c.view3D ? Perspective() : Flat();
        CardList hand = OneSuit(c.count);
        EXPECT_EQ(geometry.CardRectInHand(c.position, hand, c.n, c.gaps), c.expected) << c.what;
    }
}

TEST(TableGeometry, GapsLeaveAnEmptySlotAtEachChangeOfSuit) {
    const TableGeometry geometry = Flat();
    CardList hand = FourSuits();
    // c = 17 slots of (355 - 71) / 17; card 5, the first spade, takes slot 6 and slot 5 stays empty
    struct Case {
        int n;
        int32_t left;
    };
    for (const Case& c : {Case{4, 112 + 66}, Case{5, 112 + 100}, Case{13, 112 + 267}})
        EXPECT_EQ(geometry.CardRectInHand(kBottomPosition, hand, c.n, true).X1, c.left) << "card " << c.n;
    // without gaps 14 slots
    EXPECT_EQ(geometry.CardRectInHand(kBottomPosition, hand, 5, false).X1, 112 + 5 * 284 / 14);
}

TEST(TableGeometry, TheHandIsSortedBeforeItsCardsAreCounted) {
    const TableGeometry geometry = Flat();
    CardList hand = HandOf({{kClubs, 3}, {kHearts, kAce}});
    geometry.CardRectInHand(kBottomPosition, hand, 1, false);
    EXPECT_EQ(hand.Cards[0], (CardEntry{kHearts, kAce}));
}

TEST(TableGeometry, ReversedOrderPutsTheFirstCardAtTheFarEnd) {
    const TableGeometry reversed(ScreenScale(1024, 768), 1024, 740, false, {}, {}, {true, true, true, true});
    CardList hand = OneSuit(13);
    EXPECT_EQ(reversed.CardRectInHand(kBottomPosition, hand, 1, false).X1, 375);  // where card 13 lies
    EXPECT_EQ(reversed.CardRectInHand(kBottomPosition, hand, 13, false).X1, 132);
}

TEST(TableGeometry, TrickCardsInBothViews) {
    const RefRect flat[] = {
        {254, 363, 325, 459}, {119, 254, 215, 325}, {254, 119, 325, 215}, {363, 254, 459, 325}};
    const RefRect perspective[] = {
        {369, 410, 434, 477}, {281, 362, 361, 405}, {372, 311, 430, 362}, {441, 362, 521, 405}};
    for (int position = 0; position < kPositionCount; ++position) {
        EXPECT_EQ(Flat().TrickCardRect(position), flat[position]) << "flat " << position;
        EXPECT_EQ(Perspective().TrickCardRect(position), perspective[position]) << "perspective " << position;
    }
}

TEST(TableGeometry, TheTableInBothViews) {
    const std::array<RefPoint, 4> corners = {RefPoint{130, 484}, {283, 301}, {517, 301}, {670, 484}};
    EXPECT_EQ(Perspective().TableCorners(), corners);
    EXPECT_EQ(Perspective().TableFrontEdge()[1], (RefPoint{130, 489}));
    EXPECT_EQ(Flat().FlatTableRect(), (RefRect{143, 143, 597, 597}));
    // from 1280 pixels of display width on, the flat table is 45 pixels narrower
    const RefRect narrow = TableGeometry(ScreenScale(1279, 1024), 1279, 990, false).FlatTableRect();
    const RefRect wide = TableGeometry(ScreenScale(1280, 1024), 1280, 990, false).FlatTableRect();
    EXPECT_EQ(narrow.X2 - wide.X2, 45);
    EXPECT_EQ(narrow.Y2, wide.Y2);
    // on a wide display the table reaches as far as the trick card on the right
    const TableGeometry wideScreen(ScreenScale(1920, 1080), 1920, 1052, false);
    const RefRect trick = wideScreen.TrickCardRect(kRightPosition);
    EXPECT_GE(wideScreen.FlatTableRect().X2, wideScreen.Scale().ScaleX(trick.X2));
    EXPECT_EQ(wideScreen.FlatTableRect(), (RefRect{250, 193, 1138, 859}));
}

TEST(TableGeometry, ProjectionWithoutDepthGivesThePointAtTheOrigin) {
    EXPECT_EQ(Project3D(100, 100, -1130, 1130), (RefPoint{400, -400}));
}

TEST(TableGeometry, TheCardOnTopIsHitEdgesIncluded) {
    const TableGeometry geometry = Flat();
    CardList hand = OneSuit(13);
    struct Case {
        RefPoint point;
        std::optional<int> card;
    };
    // card 1 spans x 132..203, card 2 152..223, card 13 375..446; y 474..570
    const Case cases[] = {
        {{140, 500}, 1},
        {{160, 500}, 2},
        {{132, 474}, 1},
        {{446, 570}, 13},
        {{131, 500}, std::nullopt},
        {{447, 570}, std::nullopt},
        {{300, 473}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(geometry.CardAt(kBottomPosition, hand, false, c.point), c.card)
            << c.point.X << ", " << c.point.Y;
}

TEST(TableGeometry, TrickAreaInBothViews) {
    struct Case {
        bool view3D;
        RefPoint point;
        bool inside;
    };
    const Case cases[] = {
        // flat: 16 + 96 .. 16 + 96 + 355 both ways
        {false, {112, 112}, true},
        {false, {467, 467}, true},
        {false, {111, 200}, false},
        {false, {300, 468}, false},
        // perspective: the trapezoid; at y 393 its sides lie at x 206.1 and 593.9
        {true, {130, 484}, true},
        {true, {283, 301}, true},
        {true, {207, 393}, true},
        {true, {593, 393}, true},
        {true, {206, 393}, false},
        {true, {594, 393}, false},
        {true, {400, 300}, false},
        {true, {400, 485}, false},
    };
    for (const Case& c : cases) {
        const TableGeometry geometry = c.view3D ? Perspective() : Flat();
        EXPECT_EQ(geometry.InTrickArea(c.point), c.inside)
            << (c.view3D ? "perspective " : "flat ") << c.point.X << ", " << c.point.Y;
    }
}

TEST(TableGeometry, PixelsOfAClickInReferenceUnits) {
    EXPECT_EQ(Flat().FromPixels(10, 40), (RefPoint{8, 31}));
}

TEST(TableGeometry, SeatAtEachPosition) {
    GameState game;
    EXPECT_EQ(SeatAtPosition(game, kBottomPosition), kSouth);  // nothing assigned yet
    game.Seats[kSouth].ScreenPos = 3;
    game.Seats[kWest].ScreenPos = 4;
    game.Seats[kNorth].ScreenPos = 1;
    game.Seats[kEast].ScreenPos = 2;
    EXPECT_EQ(SeatAtPosition(game, kBottomPosition), kNorth);
    EXPECT_EQ(SeatAtPosition(game, kLeftPosition), kEast);
    EXPECT_EQ(SeatAtPosition(game, kTopPosition), kSouth);
    EXPECT_EQ(SeatAtPosition(game, kRightPosition), kWest);
    game.Seats[kEast].ScreenPos = 1;  // two seats claim the bottom: the later of N, E, W wins
    EXPECT_EQ(SeatAtPosition(game, kBottomPosition), kEast);
}

TEST(TableGeometry, TheSeatWhoseHandAPointHits) {
    GameState game;
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        game.Seats[seat].ScreenPos = uint8_t(seat + 1);
        game.Seats[seat].Hand = OneSuit(13);
    }
    const TableGeometry geometry = Flat();
    EXPECT_EQ(SeatWhoseHandIsAt(game, geometry, {}, {140, 500}), kSouth);
    EXPECT_EQ(SeatWhoseHandIsAt(game, geometry, {}, {50, 400}), kWest);
    EXPECT_EQ(SeatWhoseHandIsAt(game, geometry, {}, {300, 50}), kNorth);
    EXPECT_EQ(SeatWhoseHandIsAt(game, geometry, {}, {500, 300}), kEast);
    EXPECT_EQ(SeatWhoseHandIsAt(game, geometry, {}, {300, 300}), std::nullopt);  // the table
    game.Seats[kEast].ScreenPos = 0;                                             // never placed
    EXPECT_EQ(SeatWhoseHandIsAt(game, geometry, {}, {500, 300}), std::nullopt);
}

TEST(TableGeometry, PictureVariants) {
    const int flat[] = {1, 2, 1, 3};
    for (int position = 0; position < kPositionCount; ++position) {
        EXPECT_EQ(HandVariant(position, false), flat[position]);
        EXPECT_EQ(HandVariant(position, true), 1);
        EXPECT_EQ(TrickVariant(position), flat[position]);
    }
}

}  // namespace
}  // namespace zarna
