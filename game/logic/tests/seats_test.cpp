#include <gtest/gtest.h>

#include <string>

#include "game/logic/tests/test_records.h"
#include "game/logic/uZarna.h"

namespace zarna {
namespace {

using test::Card;
using test::Cards;

SeatIndex SeatOf(char letter) { return SeatIndex(std::string("SWNE").find(letter)); }

TEST(SeatWalk, NextAndPartnerGoRoundTheTable) {
    EXPECT_EQ(NextSeat(kSouth), kWest);
    EXPECT_EQ(NextSeat(kWest), kNorth);
    EXPECT_EQ(NextSeat(kNorth), kEast);
    EXPECT_EQ(NextSeat(kEast), kSouth);
    EXPECT_EQ(PartnerSeat(kSouth), kNorth);
    EXPECT_EQ(PartnerSeat(kWest), kEast);
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        EXPECT_EQ(NextSeat(NextSeat(NextSeat(NextSeat(seat)))), seat);
        EXPECT_EQ(PartnerSeat(PartnerSeat(seat)), seat);
        EXPECT_EQ(FromEngineSeat(ToEngineSeat(seat)), seat);
    }
    EXPECT_EQ(ToEngineSeat(kSouth), kEngineSouth);
    EXPECT_EQ(ToEngineSeat(kWest), kEngineWest);
    EXPECT_EQ(NextSeat(std::nullopt), kSouth);
    EXPECT_EQ(PartnerSeat(SeatIndex(9)), kSouth);
}

TEST(FirstHumanSeat, WalksClockwiseFromTheStartAndComplainsWhenNobodyIsThere) {
    test::MessageCapture capture;
    GameState game;
    game.Seats[kNorth].Kind = PlayerKind::LocalHuman;
    EXPECT_EQ(FirstHumanSeat(game, kNorth), kNorth);
    EXPECT_EQ(FirstHumanSeat(game, kEast), kNorth);
    EXPECT_TRUE(capture.messages.empty());

    game.Seats[kNorth].Kind = PlayerKind::NetworkHuman;
    EXPECT_EQ(FirstHumanSeat(game, kNorth), kEast);
    EXPECT_EQ(capture.messages, std::vector<std::string>{"Error - code buged"});
}

struct ScreenCase {
    const char* name;
    const char* humans;  // seats of the local humans
    GamePhase phase;
    char turn;   // the seat to call, or to play when a dummy is given
    char dummy;  // 0 during the auction
    bool dummyPlaysForComputer;
    bool handsPrinted;
    char expectedBottom;
};

TEST(AssignScreenPositions, ChoosesTheBottomSeat) {
    const ScreenCase cases[] = {
        {"no local human", "", GamePhase::Auction, 'W', 0, false, false, 'S'},
        {"seating phase", "W", GamePhase::Seating, 'W', 0, false, false, 'S'},
        {"one human", "E", GamePhase::Auction, 'S', 0, false, false, 'E'},
        {"human dummy plays for the computer", "E", GamePhase::Play, 'E', 'E', true, false, 'W'},
        {"partners, W to call", "WE", GamePhase::Auction, 'W', 0, false, false, 'W'},
        {"partners, N to call", "WE", GamePhase::Auction, 'N', 0, false, false, 'W'},
        {"partners, E to call", "WE", GamePhase::Auction, 'E', 0, false, false, 'E'},
        {"partners, S to call", "WE", GamePhase::Auction, 'S', 0, false, false, 'E'},
        {"partners declaring", "WE", GamePhase::Play, 'S', 'W', false, false, 'E'},
        {"partners, printed hands", "WE", GamePhase::Auction, 'S', 0, false, true, 'W'},
        {"opponents, a computer to call", "SW", GamePhase::Auction, 'N', 0, false, false, 'S'},
        {"opponents, a human to call", "SW", GamePhase::Auction, 'W', 0, false, false, 'W'},
        {"opponents, human dummy to play", "SW", GamePhase::Play, 'W', 'W', false, false, 'S'},
        {"three, a computer to call", "SWN", GamePhase::Auction, 'E', 0, false, false, 'N'},
        {"three, dummy to play", "SWN", GamePhase::Play, 'N', 'N', false, false, 'S'},
        {"four, dummy to play", "SWNE", GamePhase::Play, 'E', 'E', false, false, 'W'},
        {"four, printed hands in play", "SWNE", GamePhase::Play, 'S', 'E', false, true, 'W'},
    };
    for (const ScreenCase& c : cases) {
        GameState game;
        game.SharedScreen = true;
        game.HandsPrinted = c.handsPrinted;
        for (const char* h = c.humans; *h; ++h) game.Seats[SeatOf(*h)].Kind = PlayerKind::LocalHuman;
        if (c.dummy) {
            game.PlayActive = true;
            game.Dummy = SeatOf(c.dummy);
            game.ToMove = SeatOf(c.turn);
        } else {
            game.AuctionActive = true;
            game.CurrentBidder = SeatOf(c.turn);
        }
        AssignScreenPositions(game, c.phase, c.dummyPlaysForComputer);

        const SeatIndex bottom = SeatOf(c.expectedBottom);
        EXPECT_EQ(game.Seats[bottom].ScreenPos, 1) << c.name;
        EXPECT_EQ(game.Seats[NextSeat(bottom)].ScreenPos, 2) << c.name;
        EXPECT_EQ(game.Seats[PartnerSeat(bottom)].ScreenPos, 3) << c.name;
        EXPECT_EQ(game.Seats[PreviousSeat(bottom)].ScreenPos, 4) << c.name;
    }
}

TEST(AssignScreenPositions, RenumbersTheSeatsAndForgetsPrintedHandsWithoutASharedScreen) {
    GameState game;
    game.Seats[kSouth].Seat = kEast;
    game.HandsPrinted = true;
    AssignScreenPositions(game, GamePhase::Idle, false);
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) EXPECT_EQ(game.Seats[seat].Seat, seat);
    EXPECT_FALSE(game.HandsPrinted);
}

TEST(ReturnPlayedCards, GivesEveryHandBackItsCardsAndClearsTheTable) {
    GameState game;
    game.Seats[kSouth].Hand = Cards("2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC");
    game.Seats[kWest].Hand = Cards("2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD");
    game.Seats[kNorth].Hand = Cards("2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH");
    game.Seats[kEast].Hand = Cards("2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS");
    const GameState dealt = game;

    // Three tricks, then S and W have played to the fourth.
    for (int t = 0; t < 3; ++t) {
        TrickRecord trick;
        for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
            CardList& hand = game.Seats[seat].Hand;
            trick.Cards[seat] = hand.Cards[0];
            RemoveCardAt(1, hand);
        }
        AppendTrick(trick, game.Tricks);
    }
    for (SeatIndex seat : {kSouth, kWest}) {
        CardList& hand = game.Seats[seat].Hand;
        game.CurrentTrick.Cards[seat] = hand.Cards[0];
        game.CurrentTrick.Cards[seat].Present = 1;
        RemoveCardAt(1, hand);
    }
    game.CurrentTrick.Cards[kNorth] = Card("AS");  // a stale slot that is not present

    ReturnPlayedCards(game);

    EXPECT_EQ(game.Tricks.Count, 0);
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        EXPECT_EQ(game.CurrentTrick.Cards[seat].Present, 0);
        const CardList& hand = game.Seats[seat].Hand;
        ASSERT_EQ(hand.Count, 13);
        for (const CardEntry& card : dealt.Seats[seat].Hand.Entries()) EXPECT_NE(FindCard(card, hand), 0);
    }
}

}  // namespace
}  // namespace zarna
