#include "game/logic/deal_history.h"

#include <gtest/gtest.h>

#include "game/logic/auction_contract.h"
#include "game/logic/tests/test_records.h"

namespace zarna {
namespace {

using test::Auction;
using test::Card;

TEST(ContractOfAuction, TheLastBidWithTheDoublesAndRedoublesAfterIt) {
    struct Case {
        const char* auction;
        int finalBid;
        uint8_t level;
        Strain strain;
        bool doubled;
        bool redoubled;
    } cases[] = {
        {"P P P P", -1, 0, kClubs, false, false},
        {"1H P P P", 0, 1, kHearts, false, false},
        {"1H X P P P", 0, 1, kHearts, true, false},
        {"1H P P X P P P", 0, 1, kHearts, true, false},
        {"1H X XX P P P", 0, 1, kHearts, true, true},
        {"1H X P P XX P P P", 0, 1, kHearts, true, true},
        {"1H P P X XX P P P", 0, 1, kHearts, true, true},
        {"1H P P X P P XX P P P", 0, 1, kHearts, true, true},
        {"1H X 2C P P P", 2, 2, kClubs, false, false},
        {"P 1H X XX 3N P P X P P P", 4, 3, kNoTrump, true, false},
    };
    for (const Case& c : cases) {
        const AuctionContract contract = ContractOfAuction(Auction(c.auction));
        EXPECT_EQ(contract.FinalBid, c.finalBid) << c.auction;
        EXPECT_EQ(contract.Level, c.level) << c.auction;
        EXPECT_EQ(contract.Strain, c.strain) << c.auction;
        EXPECT_EQ(contract.Doubled, c.doubled) << c.auction;
        EXPECT_EQ(contract.Redoubled, c.redoubled) << c.auction;
    }
}

TEST(DeclarerOfAuction, FirstOfTheFinalSideToNameTheStrain) {
    EXPECT_EQ(DeclarerOfAuction(Auction("1H P 2H P P P"), kWest), kWest);
    EXPECT_EQ(DeclarerOfAuction(Auction("P 1S P 2H P 4S P P P"), kSouth), kWest);
    EXPECT_EQ(DeclarerOfAuction(Auction("1C P 1S P 3S P P P"), kNorth), kSouth);
    EXPECT_EQ(DeclarerOfAuction(Auction("1S 2H 2S 3H P P P"), kEast), kSouth);
    EXPECT_EQ(DeclarerOfAuction(Auction("P P P P"), kEast), std::nullopt);
}

// Dealer S; S opens 1S and plays 4S; two tricks: W leads the first (won by S), S the second (won by E).
GameState FourSpadesAfterTwoTricks() {
    GameState game;
    game.Dealer = kSouth;
    game.Auction = Auction("1S P 2S P 4S P P X XX P P P");
    TrickRecord first;
    first.Cards = {Card("AH"), Card("2H"), Card("3H"), Card("4H")};
    first.Leader = kWest;
    first.Winner = kSouth;
    TrickRecord second;
    second.Cards = {Card("2D"), Card("3D"), Card("4D"), Card("AD")};
    second.Leader = kSouth;
    second.Winner = kEast;
    AppendTrick(first, game.Tricks);
    AppendTrick(second, game.Tricks);
    return game;
}

TEST(SnapshotDeal, CopiesTheDealAndReadsTheContractFromTheAuction) {
    const GameState game = FourSpadesAfterTwoTricks();
    const DealRecord record = SnapshotDeal(game);

    EXPECT_EQ(record.Auction, game.Auction);
    EXPECT_EQ(record.Tricks, game.Tricks);
    EXPECT_EQ(record.DealerSeat, kSouth);
    EXPECT_EQ(record.ContractLevel, 4);
    EXPECT_EQ(record.ContractStrain, kSpades);
    EXPECT_TRUE(record.Doubled);
    EXPECT_TRUE(record.Redoubled);
    EXPECT_EQ(record.LeadSeat, kWest);
    EXPECT_EQ(record.DummySeat, kNorth);
    EXPECT_TRUE(record.DeclarerNS);
    EXPECT_EQ(record.DeclarerTricks, 1);
    EXPECT_EQ(test::Cards("AH 2D"), record.PlayedCards[kSouth]);
    EXPECT_EQ(test::Cards("4H AD"), record.PlayedCards[kEast]);
    EXPECT_EQ(record.ScoreNS, ScoreColumn{});
    EXPECT_TRUE(record.ContractTextNS.empty());
}

TEST(SnapshotDeal, DuringPlayTakesTheMoverAndTheDummyFromTheState) {
    GameState game = FourSpadesAfterTwoTricks();
    game.PlayActive = true;
    game.ToMove = kEast;
    game.Dummy = kNorth;
    const DealRecord record = SnapshotDeal(game);
    EXPECT_EQ(record.LeadSeat, kEast);
    EXPECT_EQ(record.DummySeat, kNorth);
}

TEST(SnapshotDeal, AWestEastDeclarerCountsTheTricksNorthSouthDidNotWin) {
    GameState game = FourSpadesAfterTwoTricks();
    game.Dealer = kWest;  // now W opened and plays 4S with E as dummy
    const DealRecord record = SnapshotDeal(game);
    EXPECT_EQ(record.LeadSeat, kNorth);
    EXPECT_EQ(record.DummySeat, kEast);
    EXPECT_FALSE(record.DeclarerNS);
    EXPECT_EQ(record.DeclarerTricks, 12);
}

TEST(DealHistory, AppendsInOrderAndFreesEverything) {
    DealHistory history;
    DealRecord first;
    first.ContractLevel = 1;
    DealRecord second;
    second.ContractLevel = 2;
    AppendDealRecord(history, first);
    AppendDealRecord(history, second);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].ContractLevel, 1);
    EXPECT_EQ(history[1].ContractLevel, 2);
    FreeDealHistory(history);
    EXPECT_TRUE(history.empty());
}

}  // namespace
}  // namespace zarna
