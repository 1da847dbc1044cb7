#include <gtest/gtest.h>

#include <algorithm>

#include "game/table/net_messages.h"
#include "game/table/tests/fixed_play.h"

namespace zarna {
namespace {

using test::Cards;
using test::FixedTable;
using test::InTrick;
using test::Scored;
using test::Table;
using test::Until;

size_t CallsSent(const Table& table) {
    return size_t(std::count(table.net.sent.begin(), table.net.sent.end(), kMsgCall));
}

std::array<CardList, kSeatCount> SuitsToSeats() {
    return {Cards("AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S"), Cards("AH KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H"),
            Cards("AD KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D"), Cards("AC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C")};
}

void StartWithDealer(Table& table, SeatIndex dealer) {
    table.game.DealerPending = false;
    table.game.Dealer = dealer;
    table.controller.przyciskClick();
}

TEST(AutomaticBidding, OutsideTheDealTheSwitchDoesNothing) {
    Table table("HCCC");
    ASSERT_EQ(table.controller.Phase(), GamePhase::Seating);
    table.controller.mLicytujClick();
    EXPECT_FALSE(table.controller.Flags().AutoBid);
}

TEST(AutomaticBidding, SwitchedOnItCallsForTheWaitingHuman) {
    Table table("HCCC");
    table.computer.Script("1H P P P");
    StartWithDealer(table, kSouth);
    ASSERT_TRUE(table.controller.Flags().HumanToBid);
    table.controller.mLicytujClick();
    EXPECT_TRUE(table.controller.Flags().AutoBid);
    EXPECT_EQ(table.computer.bids, 4);  // S's call came from the bidder too
    EXPECT_EQ(table.game.Auction.Count, 4);
    EXPECT_NE(table.controller.Phase(), GamePhase::Auction);
}

TEST(AutomaticBidding, SwitchedOffTheHumanDummyPlaysOnlyInThePlay) {
    Table auction("HCCC");
    StartWithDealer(auction, kSouth);
    auction.controller.MutableFlags().AutoBid = true;
    auction.controller.mLicytujClick();
    EXPECT_FALSE(auction.controller.Flags().AutoBid);
    EXPECT_FALSE(auction.controller.Flags().DummyPlaysForComputer);

    Table play("CCHC");  // S declares, N is a human dummy
    play.computer.Script("1N P");
    StartWithDealer(play, kSouth);
    play.controller.gOdzywkiMouseDown(7, 1);  // N passes, then E: 1N P P P
    ASSERT_TRUE(play.controller.Phase() == GamePhase::Play || play.controller.Phase() == GamePhase::PlayBeforeLead);
    ASSERT_EQ(play.game.Dummy, kNorth);
    play.controller.MutableFlags().AutoBid = true;
    play.controller.MutableFlags().DummyPlaysForComputer = false;
    play.controller.mLicytujClick();
    EXPECT_FALSE(play.controller.Flags().AutoBid);
    EXPECT_TRUE(play.controller.Flags().DummyPlaysForComputer);
}

TEST(ManualDeal, TheTypedHandsArePlayedFromAFreshAuction) {
    Table table("HCCC", 7);
    StartWithDealer(table, kWest);
    table.game.Tricks.Count = 2;  // left from an earlier deal: must not come back into the hands
    table.net.sent.clear();
    const auto hands = SuitsToSeats();
    table.controller.StartManualDeal(hands);
    EXPECT_EQ(table.controller.Phase(), GamePhase::Auction);
    EXPECT_FALSE(table.game.DealerPending);
    ASSERT_TRUE(table.game.Dealer);
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(table.game.Seats[seat].Hand, hands[seat]) << seat;
    EXPECT_EQ(table.game.Tricks.Count, 0);
    EXPECT_EQ(table.net.sent.front(), kMsgDealer);  // the dealer is announced; the hands are not dealt
    EXPECT_EQ(std::count(table.net.sent.begin(), table.net.sent.end(), kMsgSeat), 0);
}

TEST(TestMenu, AFixedDealerAndASeatThatAlwaysPasses) {
    Table table("HCCC");
    table.controller.TestMarks().Dealer = kWest;
    table.controller.TestMarks().AutoPass[kSouth] = true;
    table.computer.Script("1H P P");
    StartWithDealer(table, kEast);
    EXPECT_EQ(table.game.Dealer, kWest);
    EXPECT_EQ(table.game.Auction.Count, 4);  // 1H by W, passes by N, E and S
    EXPECT_EQ(table.computer.bids, 3);
    EXPECT_EQ(CallsSent(table), 3u);  // S's pass stays at this station
    EXPECT_FALSE(table.controller.Flags().HumanToBid);
}

// The items a turn switched on do not outlive the phase they belong to.
TEST(TurnMenus, ALaterPhaseKeepsNoItemOfTheTurnsBefore) {
    struct Case {
        const char* name;
        Until from;
        std::function<void(Table&)> act;
        bool claim, autoPlay, undo, undoToPosition, reveal;
    };
    const Case cases[] = {
        {"a new game started in the play", InTrick(2),
         [](Table& t) {
             t.dialogs.answers = {true, false};
             t.controller.EnterLobby(true);
             t.game.DealerPending = false;
             t.game.Dealer = kSouth;
             t.controller.przyciskClick();
         },
         false, false, false, false, true},
        {"the play taken back to a call", InTrick(2), [](Table& t) { t.controller.mCofnijLicytacjeClick(2); },
         false, false, true, true, true},
        {"the scored deal, the mouse over its tricks", Scored(),
         [](Table& t) { t.controller.gRozgrywkaMouseMove(30, 20, 16, 1); }, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedTable fixed("HCCC", test::kNoTrumpRaised);
        fixed.StartDeal();
        fixed.PlayOn(c.from);
        c.act(fixed.table);
        const TurnMenus& menus = fixed.table.controller.Menus();
        EXPECT_EQ(menus.Claim, c.claim);
        EXPECT_EQ(menus.AutoPlayItem, c.autoPlay);
        EXPECT_EQ(menus.Undo, c.undo);
        EXPECT_EQ(menus.UndoToPosition, c.undoToPosition);
        EXPECT_EQ(menus.RevealCards, c.reveal);
    }
}

}  // namespace
}  // namespace zarna
