#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/logic/tests/test_records.h"
#include "game/logic/uZarna.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

using test::Card;
using test::Cards;

std::string Show(const CardList& list) {
    constexpr std::string_view kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::string text;
    for (const CardEntry& card : list.Entries()) {
        if (!text.empty()) text += ' ';
        text += std::string(kRanks[card.Rank]) + "CDHS"[card.Suit];
    }
    return text;
}

TEST(CompareCards, DecidesWhetherTheChallengerTakesOver) {
    struct Case {
        const char* best;
        const char* challenger;
        Strain trump;
        int expected;
    } cases[] = {
        {"QH", "QH", kSpades, 0},   // the same card
        {"QH", "KH", kSpades, -1},  // higher card of the same suit
        {"QH", "2H", kSpades, 1},   // lower card of the same suit
        {"QH", "AD", kSpades, 1},   // another suit, not trump
        {"QH", "2S", kSpades, -1},  // a trump on a plain card
        {"5S", "9S", kSpades, -1},  // trump over trump by rank
        {"9S", "AH", kSpades, 1},   // a plain card on a trump
        {"QH", "AD", kNoTrump, 1},  // no trump: a discard never takes over
        {"2C", "AS", kNoTrump, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareCards(Card(c.best), Card(c.challenger), c.trump), c.expected)
            << c.best << " then " << c.challenger << " trump " << int(c.trump);
    }
}

TEST(TrickWinner, HighestOfTheSuitLedOrHighestTrump) {
    // Cards by column S, W, N, E.
    struct Case {
        std::array<const char*, 4> cards;
        SeatIndex leader;
        Strain trump;
        SeatIndex expected;
    } cases[] = {
        {{"2H", "QH", "5H", "9H"}, kSouth, kNoTrump, kWest},
        {{"AH", "KH", "5H", "9H"}, kWest, kNoTrump, kSouth},   // W leads, S holds higher of the suit
        {{"AD", "KH", "AS", "9H"}, kWest, kNoTrump, kWest},    // discards never win in no trump
        {{"AD", "KH", "AS", "9H"}, kWest, kClubs, kWest},      // nor discards in a suit contract
        {{"2S", "KH", "AH", "9H"}, kWest, kSpades, kSouth},    // a single trump wins
        {{"2S", "KH", "AH", "5S"}, kWest, kSpades, kEast},     // the higher of two trumps
        {{"2S", "3S", "AH", "5S"}, kWest, kSpades, kEast},     // trumps led: highest trump
        {{"2C", "3D", "4H", "5S"}, kNorth, kDiamonds, kWest},  // trump played by the second seat
    };
    for (const Case& c : cases) {
        TrickRecord trick;
        for (int seat = 0; seat < kSeatCount; ++seat) trick.Cards[seat] = Card(c.cards[seat], 1);
        trick.Leader = c.leader;
        EXPECT_EQ(TrickWinner(trick, c.trump), c.expected)
            << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << " " << c.cards[3] << " led by "
            << int(c.leader);
    }
}

TEST(SortHand, HeartsSpadesDiamondsClubsAcesFirstWhateverTheTrump) {
    CardList hand = Cards("2C AD 10S 3H KC 4S AH QD 5D JH 9C 7S 8H");
    SortHand(hand);
    EXPECT_EQ(Show(hand), "AH JH 8H 3H 10S 7S 4S AD QD 5D KC 9C 2C");

    CardList empty;
    SortHand(empty);
    EXPECT_EQ(empty.Count, 0);
}

TEST(CardOrder, KeySuitFirstThenSpadesDownToClubs) {
    EXPECT_EQ(CardOrder(Card("2C"), Card("AS"), kClubs), 1);
    EXPECT_EQ(CardOrder(Card("AS"), Card("2C"), kClubs), -1);
    EXPECT_EQ(CardOrder(Card("2D"), Card("AC"), kHearts), 1);
    EXPECT_EQ(CardOrder(Card("KD"), Card("AD"), kHearts), -1);
    EXPECT_EQ(CardOrder(Card("KD"), Card("KD", 1), kHearts), 0);
}

TEST(CardList, FindIgnoresThePresentByteAndRemoveMovesTheLastCardIn) {
    CardList list = Cards("AS KH QD JC 10S");
    EXPECT_EQ(FindCard(Card("QD", 1), list), 3);
    EXPECT_EQ(FindCard(Card("2S"), list), 0);

    const CardList before = list;
    RemoveCard(Card("2S"), list);
    EXPECT_EQ(list, before);
    RemoveCardAt(0, list);
    RemoveCardAt(6, list);
    EXPECT_EQ(list, before);

    RemoveCardAt(1, list);
    EXPECT_EQ(Show(list), "10S KH QD JC");
    RemoveCardAt(4, list);
    EXPECT_EQ(Show(list), "10S KH QD");
    EXPECT_EQ(list.Cards[3], Card("JC"));  // behind the count the slot keeps its card
}

TEST(CardList, AddCardOnAFullListChangesNothing) {
    CardList deck;
    NewDeck(deck);
    const CardList before = deck;
    AddCard(Card("AS"), deck);
    EXPECT_EQ(deck, before);
}

TEST(NewDeck, ClubsFirstEachSuitFromTheTwo) {
    CardList deck;
    NewDeck(deck);
    ASSERT_EQ(deck.Count, 52);
    EXPECT_EQ(deck.Cards[0], Card("2C"));
    EXPECT_EQ(deck.Cards[12], Card("AC"));
    EXPECT_EQ(deck.Cards[13], Card("2D"));
    EXPECT_EQ(deck.Cards[51], Card("AS"));
}

TEST(DealHands, AFixedSeedDealsThirteenDifferentCardsToEachSeatTheSameWayEveryTime) {
    Random random(20240601);
    GameState game;
    game.Seats[kNorth].Hand = Cards("AS KS");  // a previous hand is replaced
    DealHands(game, random);

    std::set<std::pair<int, int>> seen;
    for (const SeatRecord& seat : game.Seats) {
        ASSERT_EQ(seat.Hand.Count, 13);
        for (const CardEntry& card : seat.Hand.Entries()) {
            ASSERT_TRUE(IsValidCard(card));
            seen.insert({card.Suit, card.Rank});
        }
    }
    EXPECT_EQ(seen.size(), 52u);

    Random again(20240601);
    GameState second;
    DealHands(second, again);
    EXPECT_EQ(second.Seats, game.Seats);

    CardList deck;
    NewDeck(deck);
    const CardList fresh = deck;
    Shuffle(deck, random);
    EXPECT_NE(deck, fresh);
}

TEST(AppendTrick, ThirteenTricksAreTheLimit) {
    TrickList list;
    TrickRecord trick;
    for (int i = 0; i < 13; ++i) {
        trick.Winner = SeatIndex(i % 4);
        AppendTrick(trick, list);
    }
    ASSERT_EQ(list.Count, 13);
    const TrickList before = list;
    AppendTrick(TrickRecord{}, list);
    EXPECT_EQ(list, before);
}

TEST(AppendBid, TheHundredthCallIsTheLastAndTheNextIsRefusedWithAMessage) {
    test::MessageCapture capture;
    BidList auction;
    BidRecord pass{0, kPass, ""};
    for (int i = 0; i < BidList::kMaxCalls; ++i) {
        EXPECT_FALSE(AuctionLimitReached(auction));
        ASSERT_TRUE(AppendBid(pass, auction));
    }
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_TRUE(AuctionLimitReached(auction));

    const BidList before = auction;
    EXPECT_FALSE(AppendBid(BidRecord{1, kClubs, ""}, auction));
    EXPECT_EQ(auction, before);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(Cp1250ToUtf8(capture.messages[0]),
              "Program nie przewidział tak długiej licytacji. Skontaktuj się z producentem");
}

}  // namespace
}  // namespace zarna
