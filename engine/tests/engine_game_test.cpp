#include "engine/engine_game.h"

#include <gtest/gtest.h>

#include "engine/tests/engine_fixtures.h"

namespace lewomat {
namespace {

using testing::Card;
using testing::Hands;

TEST(PlayEngineCard, LastCardFillsTheSlotAndTheResultTellsTrickAndDealEnd) {
    EngineGame game = Hands("A.K..", "Q.2..", "J.3..", "T.4..");
    game.Leader = 1;
    EXPECT_EQ(PlayEngineCard(game, 0), kTrickOpen);  // E plays the queen of spades
    EXPECT_EQ(game.Hands[1].Count, 1);
    EXPECT_EQ(game.Hands[1].Cards[0], Card("H2"));
    EXPECT_EQ(game.Hands[1].Cards[1], kEmptySlot);
    EXPECT_EQ(game.Table[1], Card("SQ"));
    EXPECT_EQ(game.CardsOnTable, 1);
    EXPECT_EQ(PlayEngineCard(game, 0), kTrickOpen);
    EXPECT_EQ(PlayEngineCard(game, 1), kTrickOpen);
    EXPECT_EQ(PlayEngineCard(game, 0), kTrickComplete);  // N still holds a card
    CloseTrick(game);
    EXPECT_EQ(game.Leader, 0);
    EXPECT_EQ(game.Hands[0].Tricks, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PlayEngineCard(game, 0), kTrickOpen);
    EXPECT_EQ(PlayEngineCard(game, 0), kDealOver);
}

TEST(CloseTrick, HighestTrumpElseHighestOfTheSuitLed) {
    struct Case {
        const char* cards[4];  // in seat order N, E, S, W
        int leader;
        int32_t trump;
        int winner;
    } cases[] = {
        {{"H2", "S3", "D4", "C5"}, 0, kNoTrump, 0},  // the two led wins when nobody follows
        {{"H2", "S3", "D4", "C5"}, 0, 2, 0},         // ... and when it is a trump
        {{"H2", "S3", "D4", "C5"}, 0, 0, 3},         // a trump beats it
        {{"H2", "HQ", "HK", "SA"},
         0,
         kNoTrump,
         2},                                  // highest of the suit led; the ace of spades is a discard
        {{"S2", "H5", "H9", "S3"}, 0, 2, 2},  // the higher of two trumps
        {{"DA", "D2", "DK", "CQ"}, 1, 0, 3},  // the only trump wins
        {{"C2", "C3", "DA", "C4"}, 0, 1, 2},  // diamonds are trumps
        {{"C2", "C3", "DA", "C4"}, 0, 7, 3},  // any trump value outside 0..3 is no trump
    };
    for (const Case& c : cases) {
        EngineGame game;
        for (int seat = 0; seat < 4; ++seat) game.Table[seat] = Card(c.cards[seat]);
        game.Leader = c.leader;
        game.CardsOnTable = 4;
        game.Trump = c.trump;
        CloseTrick(game);
        EXPECT_EQ(game.Leader, c.winner) << c.cards[0] << " leader " << c.leader << " trump " << c.trump;
        EXPECT_EQ(game.CardsOnTable, 0);
        EXPECT_EQ(game.Hands[c.winner].Tricks, 1);
    }
}

TEST(IsSearchable, RefusesWhatTheSearchCannotHold) {
    auto position = [] {
        EngineGame game = Hands("AK...", "QJ...", "T9...", "87...");
        game.Leader = 3;
        game.CardsOnTable = 1;
        game.Table[3] = Card("S6");
        game.Hands[3].Count = 1;
        return game;
    };
    EXPECT_TRUE(IsSearchable(position()));
    struct Case {
        const char* what;
        void (*spoil)(EngineGame&);
    } cases[] = {
        {"leader out of range", [](EngineGame& g) { g.Leader = 4; }},
        {"negative leader", [](EngineGame& g) { g.Leader = -1; }},
        {"four cards on the table", [](EngineGame& g) { g.CardsOnTable = 4; }},
        {"a card held twice", [](EngineGame& g) { g.Hands[1].Cards[1] = Card("SA"); }},
        {"a held card on the table", [](EngineGame& g) { g.Table[3] = Card("SK"); }},
        {"no card on the table", [](EngineGame& g) { g.Table[3] = kEmptySlot; }},
        {"no such card", [](EngineGame& g) { g.Hands[2].Cards[0] = MakeEngineCard(5, 1); }},
    };
    for (const Case& c : cases) {
        EngineGame game = position();
        c.spoil(game);
        EXPECT_FALSE(IsSearchable(game)) << c.what;
    }
}

}  // namespace
}  // namespace lewomat
