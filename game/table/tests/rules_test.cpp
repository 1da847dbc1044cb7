#include <gtest/gtest.h>

#include "game/logic/tests/test_records.h"
#include "game/table/call_rules.h"
#include "game/table/call_sound.h"
#include "game/table/card_rules.h"
#include "game/table/engine_position.h"
#include "game/table/score_sheet.h"
#include "game/table/tests/table_fakes.h"
#include "game/ui/core/language_file.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

using test::Auction;
using test::Card;
using test::Cards;

TEST(BidBox, DoubleAndRedoubleRules) {
    struct Case {
        const char* auction;
        int lastBid;
        bool doubleAllowed;
        bool redoubleAllowed;
    };
    const Case cases[] = {
        {"", -1, false, false},           {"P P", -1, false, false},
        {"1H", 2, true, false},            // the next opponent
        {"1H P", 2, false, false},         // the bidder's partner
        {"1H P P", 2, true, false},        // the other opponent
        {"1H X", 2, false, true},          // the bidder's partner after the double
        {"1H X P", 2, false, false},       // the doubler's partner
        {"1H X P P", 2, false, true},      // the bidder
        {"1H P P X P P", 2, false, true},  // four passes counted
        {"1H X XX", 2, false, false},      // nothing doubles a redouble
        {"1C P 1N", 4, true, false},      {"7N", 34, true, false},
    };
    for (const Case& c : cases) {
        const BidBoxState state = ComputeBidBox(Auction(c.auction));
        EXPECT_EQ(state, (BidBoxState{c.lastBid, c.doubleAllowed, c.redoubleAllowed})) << c.auction;
    }
}

TEST(BidBox, CellsAndTheCallsTheyMake) {
    EXPECT_EQ(CallOfBidBoxCell(0, 0), (BidRecord{1, kClubs, ""}));
    EXPECT_EQ(CallOfBidBoxCell(6, 4), (BidRecord{7, kNoTrump, ""}));
    EXPECT_EQ(CallOfBidBoxCell(7, 1), (BidRecord{8, kPass, ""}));
    EXPECT_EQ(CallOfBidBoxCell(7, 2), (BidRecord{8, kDouble, ""}));
    EXPECT_EQ(CallOfBidBoxCell(7, 3), (BidRecord{8, kRedouble, ""}));
    for (auto [row, column] : {std::pair{7, 0}, {7, 4}, {8, 0}, {-1, 0}, {0, 5}}) {
        EXPECT_FALSE(CallOfBidBoxCell(row, column)) << row << "," << column;
    }
}

TEST(CallRules, WhatMayFollowAnAuction) {
    struct Case {
        const char* auction;
        BidRecord call;
        CallVerdict verdict;
    };
    const Case cases[] = {
        {"", {1, kClubs, ""}, CallVerdict::Legal},
        {"1N", {1, kSpades, ""}, CallVerdict::TooLow},
        {"1N", {1, kNoTrump, ""}, CallVerdict::TooLow},
        {"1N", {2, kClubs, ""}, CallVerdict::Legal},
        {"1N P", {0, kDouble, ""}, CallVerdict::DoubleRefused},
        {"1N X", {8, kRedouble, ""}, CallVerdict::Legal},
        {"1N", {0, kRedouble, ""}, CallVerdict::RedoubleRefused},
        {"", {8, kPass, ""}, CallVerdict::Legal},
        {"", {3, kPass, ""}, CallVerdict::NotACall},
        {"", {8, kClubs, ""}, CallVerdict::NotACall},
        {"", {0, Strain(9), ""}, CallVerdict::NotACall},
        {"1C P P P", {8, kPass, ""}, CallVerdict::AuctionOver},
        {"P P P P", {1, kClubs, ""}, CallVerdict::AuctionOver},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckCall(Auction(c.auction), c.call), c.verdict) << c.auction;
}

TEST(CallRules, EndOfTheAuction) {
    EXPECT_EQ(AuctionOutcomeOf(Auction("P P P P")), AuctionOutcome::PassedOut);
    EXPECT_EQ(AuctionOutcomeOf(Auction("P P P")), AuctionOutcome::Continues);
    EXPECT_EQ(AuctionOutcomeOf(Auction("P P P 1C P P P")), AuctionOutcome::Ended);
    EXPECT_EQ(AuctionOutcomeOf(Auction("1C P P")), AuctionOutcome::Continues);
    EXPECT_EQ(AuctionOutcomeOf(Auction("1C X XX P P P")), AuctionOutcome::Ended);

    // Doubled and redoubled bids reach the call limit in twenty rounds; the last contract then stands.
    std::string calls;
    for (int round = 0; round < 20; ++round) {
        calls += std::to_string(1 + round / 5) + "CDHSN"[round % 5] + " X XX P P ";
    }
    const BidList atLimit = Auction(calls);
    ASSERT_TRUE(AuctionLimitReached(atLimit));
    BidList prefix;
    for (const BidRecord& call : atLimit.Entries()) {
        ASSERT_EQ(CheckCall(prefix, call), CallVerdict::Legal) << int(prefix.Count);
        AppendBid(call, prefix);
    }
    EXPECT_EQ(AuctionOutcomeOf(atLimit), AuctionOutcome::Ended);
}

TEST(CardRules, FollowSuitTest) {
    GameState game;
    game.Seats[kWest].Hand = Cards("AS 2S KH");
    game.Seats[kNorth].Hand = Cards("AH 3D");
    game.ToMove = kWest;
    EXPECT_EQ(CheckCard(game, Card("KH")), CardVerdict::Legal) << "W leads anything";
    EXPECT_EQ(CheckCard(game, Card("QH")), CardVerdict::NotInHand);
    EXPECT_EQ(CheckCard(game, CardEntry{4, 0, 0}), CardVerdict::NotACard);

    game.CurrentTrick.Cards[kSouth] = Card("3S", 1);  // S led a spade
    EXPECT_EQ(CheckCard(game, Card("KH")), CardVerdict::MustFollowSuit);
    EXPECT_EQ(CheckCard(game, Card("2S")), CardVerdict::Legal);

    game.ToMove = kNorth;  // no spade: anything goes
    game.CurrentTrick.Cards[kWest] = Card("AS", 1);
    EXPECT_EQ(CheckCard(game, Card("3D")), CardVerdict::Legal);

    // The leader is the first seat after the mover whose card lies: E led a diamond.
    GameState led = game;
    for (CardEntry& card : led.CurrentTrick.Cards) card.Present = 0;
    led.CurrentTrick.Cards[kEast] = Card("9D", 1);
    led.CurrentTrick.Cards[kSouth] = Card("3S", 1);
    led.CurrentTrick.Cards[kWest] = Card("AS", 1);
    EXPECT_EQ(CheckCard(led, Card("AH")), CardVerdict::MustFollowSuit);

    led.CurrentTrick.Cards[kNorth] = Card("3D", 1);
    EXPECT_EQ(CheckCard(led, Card("3D")), CardVerdict::TrickFull);
}

TEST(EnginePosition, TwoCardsOnTheTableWithEastToMove) {
    GameState game;
    game.Seats[kNorth].Hand = Cards("AS KS");
    game.Seats[kEast].Hand = Cards("2C 3C");
    game.Seats[kSouth].Hand = Cards("4D");
    game.Seats[kWest].Hand = Cards("5H");
    game.Trump = kHearts;
    game.ToMove = kEast;
    game.Dummy = kSouth;  // N declares
    game.CurrentTrick.Cards[kWest] = Card("9S", 1);
    game.CurrentTrick.Cards[kNorth] = Card("QS", 1);
    test::FakeEngine engine(game);
    LoadEnginePosition(game, engine);
    const std::vector<std::string> expected = {"CreateGame",   "Trump 2",     "Beginner 3", "Turn 2",
                                               "Table 0 3 10", "Table 3 3 7", "Declarer 0"};
    EXPECT_EQ(engine.log, expected);
    EXPECT_EQ(engine.cardsGiven, 6);
    EXPECT_EQ(CardOfEngineMove(8 * 256 + 2), Card("10H"));
}

TEST(CallSound, WaveFileNames) {
    EXPECT_EQ(CallSoundName(5, {3, kHearts, ""}), "DANE\\Dzwieki\\5\\3Kier.wav");
    EXPECT_EQ(CallSoundName(5, {0, kDouble, ""}), "DANE\\Dzwieki\\5\\kontra.wav");
    EXPECT_EQ(CallSoundName(8, {0, kPass, ""}), "DANE\\Dzwieki\\8\\Pass.wav");
    EXPECT_EQ(CallSoundName(1, {7, kNoTrump, ""}), "DANE\\Dzwieki\\1\\7bezatu.wav");
    EXPECT_EQ(VoiceNumber(kEast, std::nullopt), 1);
    EXPECT_EQ(VoiceNumber(kSouth, std::nullopt), 2);
    EXPECT_EQ(VoiceNumber(kWest, std::nullopt), 7);
    EXPECT_EQ(VoiceNumber(kNorth, std::nullopt), 8);
    EXPECT_EQ(VoiceNumber(kNorth, 4), 4);
    EXPECT_EQ(VoiceNumber(kSouth, 0), 8);
}

DealRecord Scored(uint8_t level, Strain strain, bool declarerNS, int32_t belowNS, int32_t belowWE) {
    DealRecord record;
    record.ContractLevel = level;
    record.ContractStrain = strain;
    record.DeclarerNS = declarerNS;
    record.BelowNS = belowNS;
    record.BelowWE = belowWE;
    return record;
}

TEST(ScoreSheetModel, GamesWipePartScoresAndTwoGamesEndTheRubber) {
    DealHistory history = {Scored(3, kClubs, true, 60, 0), Scored(2, kHearts, false, 0, 60),
                           Scored(2, kSpades, true, 60, 0)};
    history[1].Doubled = true;
    history[2].ScoreNS[kOvertricks] = 30;
    ScoreSheet sheet = BuildScoreSheet(history);
    EXPECT_EQ(sheet.GamesNS, 1) << "60 and 60 make a game; the W-E part score between is wiped";
    EXPECT_EQ(sheet.GamesWE, 0);
    EXPECT_TRUE(sheet.Contracts[2].GameNS);
    EXPECT_EQ(sheet.Contracts[0].Label, "3 Trefl");
    EXPECT_EQ(sheet.Contracts[1].Label, "2 Kier DBL");
    EXPECT_EQ(sheet.PremiumsNS[kOvertricks], 30);
    EXPECT_EQ(sheet.TotalNS, 150);
    EXPECT_EQ(sheet.TotalWE, 60);
    EXPECT_FALSE(sheet.RubberOver());

    history.push_back(Scored(4, kSpades, true, 120, 0));
    EXPECT_TRUE(BuildScoreSheet(history).RubberOver());
    EXPECT_TRUE(BuildScoreSheet({}).Contracts.empty());
}

class ScoreSheetLabels : public ::testing::Test {
  protected:
    void TearDown() override { AssignBuiltInMessageTexts(); }
};

TEST_F(ScoreSheetLabels, ADoublingMarkOfTheLanguageFileKeepsItsTenCharacters) {
    LanguageTable texts;
    texts.Set(msg::kCallDouble, "Ktr");
    texts.Set(msg::kCallRedouble, "Rekontrowany");
    CopyMessageTexts(texts);
    DealHistory history = {Scored(4, kSpades, true, 0, 0), Scored(1, kClubs, false, 0, 0)};
    history[0].Doubled = history[0].Redoubled = true;
    history[1].Doubled = true;
    const ScoreSheet sheet = BuildScoreSheet(history);
    EXPECT_EQ(sheet.Contracts[0].Label, "4 " + StrainNames()[kSpades] + " Rekontrow");
    EXPECT_EQ(sheet.Contracts[1].Label, "1 " + StrainNames()[kClubs] + " Ktr");
}

}  // namespace
}  // namespace zarna
