#include <gtest/gtest.h>

#include "game/table/library_card_engine.h"
#include "game/table/net_messages.h"
#include "game/table/tests/fixed_play.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

using test::Cards;
using test::FixedTable;
using test::InTrick;
using test::Table;
using test::Until;

// S, a local human, declares one spade; W leads, N is the dummy. W and E lead and follow with their
// lowest card, S with its lowest too: S ruffs the club lead and draws E's small trumps, and after
// three tricks S leads with ten cards left.
constexpr const char* kAuction = "1S P P P";
constexpr const char* kWestHand = "JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AC 3C 2C";
constexpr const char* kNorthHand = "AD KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D";
// S holds every trump above E's last one, and the top hearts: all the rest is S's.
constexpr const char* kSouthAllTricks = "AH KH QH AS KS QS JS 10S 9S 8S 7S 6S 5S";
constexpr const char* kEastAllTricks = "4S 3S 2S KC QC JC 10C 9C 8C 7C 6C 5C 4C";
// E keeps the ace of trumps.
constexpr const char* kSouthLosesOne = "AH KH QH KS QS JS 10S 9S 8S 7S 6S 5S 4S";
constexpr const char* kEastLosesOne = "AS 3S 2S KC QC JC 10C 9C 8C 7C 6C 5C 4C";

// The fixed deal dealt with S the dealer, played up to `until`.
void PlayDeal(FixedTable& fixed, const char* south, const char* east, const Until& until) {
    Table& table = fixed.table;
    fixed.StartDeal();
    ASSERT_TRUE(table.controller.Flags().HumanToBid);
    table.game.Seats[kSouth].Hand = Cards(south);
    table.game.Seats[kWest].Hand = Cards(kWestHand);
    table.game.Seats[kNorth].Hand = Cards(kNorthHand);
    table.game.Seats[kEast].Hand = Cards(east);
    fixed.PlayOn(until);
}

int Sent(const Table& table, uint8_t type) {
    return std::count(table.net.sent.begin(), table.net.sent.end(), type);
}

TEST(Claim, AllRemainingTricksOfTheSideToMoveAreAcceptedAndPlayedOut) {
    struct Case {
        const char* name;
        Until at;
        bool claimedHere;
    };
    const Case cases[] = {
        {"S to lead after three tricks", InTrick(3, 0), true},
        {"the dummy to play in the fourth trick", InTrick(3, 2), true},
        {"received from another station", InTrick(3, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedTable fixed("HCCC", kAuction);
        Table& table = fixed.table;
        PlayDeal(fixed, kSouthAllTricks, kEastAllTricks, c.at);
        ASSERT_TRUE(table.controller.Menus().Claim);
        const TrickRecord onTable = table.game.CurrentTrick;

        table.controller.mBioreClick(c.claimedHere);
        EXPECT_EQ(table.controller.Phase(), GamePhase::DealScored);
        ASSERT_EQ(table.history.size(), 1u);
        const DealRecord& deal = table.history[0];
        EXPECT_EQ(deal.DeclarerTricks, 13);
        EXPECT_TRUE(deal.DeclarerNS);
        ASSERT_EQ(deal.Tricks.Count, 13);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (onTable.Cards[seat].Present) {
                EXPECT_TRUE(SameCard(deal.Tricks.Tricks[3].Cards[seat], onTable.Cards[seat])) << seat;
            }
        }
        for (int trick = 1; trick < 13; ++trick) {
            EXPECT_EQ(deal.Tricks.Tricks[trick].Leader, deal.Tricks.Tricks[trick - 1].Winner) << trick;
        }
        EXPECT_EQ(Sent(table, kMsgClaim), c.claimedHere ? 1 : 0);
        EXPECT_TRUE(table.messages.messages.empty());
        // The scored deal offers neither a hint nor another claim, also once the mouse moved over it.
        table.controller.gRozgrywkaMouseMove(30, 20, 16, 1);
        EXPECT_FALSE(table.controller.Menus().Hint);
        EXPECT_FALSE(table.controller.Menus().Claim);
    }
}

TEST(Claim, AClaimTheEngineDoesNotConfirmChangesNothing) {
    struct Case {
        const char* name;
        const char* south;
        const char* east;
        Until at;
        std::vector<int32_t> engineMoves;  // the play-out's moves when they are forced
    };
    const Case cases[] = {
        {"E keeps the ace of trumps", kSouthLosesOne, kEastLosesOne, InTrick(3, 0), {}},
        {"thirteen cards still held", kSouthAllTricks, kEastAllTricks, InTrick(0, 1), {}},
        {"the play-out holds a card S does not have",
         kSouthAllTricks,
         kEastAllTricks,
         InTrick(3, 0),
         {3 * 256 + 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedTable fixed("HCCC", kAuction);
        Table& table = fixed.table;
        PlayDeal(fixed, c.south, c.east, c.at);
        fixed.engine.forcedMoves = c.engineMoves;
        const std::string before = test::Describe(table);
        const GameState game = table.game;

        table.controller.mBioreClick(true);
        EXPECT_EQ(test::Describe(table), before);
        EXPECT_EQ(table.game, game);
        ASSERT_FALSE(table.dialogs.boxes.empty());
        EXPECT_EQ(table.dialogs.boxes.back().Title, MessageText(msg::kClaimTitle));
        EXPECT_EQ(table.dialogs.boxes.back().Lines[2], MessageText(msg::kClaimRefused));
        EXPECT_EQ(Sent(table, kMsgClaim), 0);
        // Play goes on with the same player to move.
        fixed.PlayOn([](const Table& t) { return t.controller.Phase() == GamePhase::DealScored; });
        EXPECT_EQ(table.history.size(), 1u);
    }
}

TEST(Claim, OutsideThePlayOrWithoutAnEngineNothingIsPlayed) {
    FixedTable fixed("HCCC", kAuction);
    Table& table = fixed.table;
    fixed.StartDeal();
    const std::string inAuction = test::Describe(table);
    table.controller.mBioreClick(true);
    EXPECT_EQ(test::Describe(table), inAuction);
    EXPECT_TRUE(table.dialogs.boxes.empty());

    Table noEngine("HCCC");
    noEngine.fakeEngine.available = false;
    noEngine.computer.Script("P P P");
    noEngine.game.DealerPending = false;
    noEngine.game.Dealer = kSouth;
    noEngine.controller.przyciskClick();
    noEngine.controller.gOdzywkiMouseDown(0, 3);  // one spade
    ASSERT_TRUE(noEngine.controller.Flags().HumanPlaysDummy) << "W led from the lead chooser";
    const GameState game = noEngine.game;
    noEngine.controller.mBioreClick(true);
    EXPECT_EQ(noEngine.game, game);
    ASSERT_EQ(noEngine.messages.messages.size(), 1u);
    EXPECT_EQ(noEngine.messages.messages[0], MessageText(msg::kClaimNeedsEngine));
}

// Four humans at one table; S declares one spade and holds every spade, W every heart, N every diamond
// and E every club. Each plays its suit from the bottom, so S wins every trick from W's lead on.
struct FourSuitsTable {
    explicit FourSuitsTable(CardEngine& engine) : table("HHHH", 1, &engine) {
        table.game.DealerPending = false;
        table.game.Dealer = kSouth;
        table.controller.przyciskClick();
        const char* hands[] = {
            "AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AH KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H",
            "AD KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D", "AC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C"};
        for (int seat = 0; seat < kSeatCount; ++seat) table.game.Seats[seat].Hand = Cards(hands[seat]);
        for (const char* call : {"1S", "P", "P", "P"}) {
            EXPECT_TRUE(table.controller.DeliverCall(*table.game.CurrentBidder, table.Call(call),
                                                     InputSource::LocalHuman));
        }
    }
    // Plays the lowest card of the player to move, collecting each full trick, `cards` times.
    void Play(int cards) {
        for (int played = 0; played < cards; ++played) {
            if (table.controller.Flags().TrickAwaitsCollection) table.controller.CollectKey();
            const CardList& hand = table.game.Seats[*table.game.ToMove].Hand;
            CardEntry lowest = hand.Cards[0];
            for (const CardEntry& card : hand.Entries()) lowest = card.Rank < lowest.Rank ? card : lowest;
            ASSERT_TRUE(table.controller.DeliverCard(*table.game.ToMove, lowest, InputSource::LocalHuman));
        }
        if (table.controller.Flags().TrickAwaitsCollection) table.controller.CollectKey();
    }

    Table table;
};

TEST(Claim, TheEngineLibraryConfirmsOnlyAClaimOfEveryTrickLeft) {
    EngineLibrary library;
    ASSERT_TRUE(library.Load(ZARNA_LEWOMAT)) << library.Error();
    LibraryCardEngine engine(library);
    struct Case {
        const char* name;
        int cards;  // played before the claim
        SeatIndex claimer;
        bool accepted;
    };
    const Case cases[] = {
        {"S holds the three top trumps after ten tricks", 40, kSouth, true},
        {"the dummy to play in the eleventh trick", 42, kNorth, true},
        {"E to play with no trick left for its side", 43, kEast, false},
        {"W to lead with thirteen cards", 0, kWest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FourSuitsTable four(engine);
        Table& table = four.table;
        four.Play(c.cards);
        ASSERT_EQ(table.game.ToMove, c.claimer);
        ASSERT_TRUE(table.controller.Menus().Claim);
        const GameState game = table.game;
        table.controller.mBioreClick(true);
        if (c.accepted) {
            ASSERT_EQ(table.history.size(), 1u);
            EXPECT_EQ(table.history[0].DeclarerTricks, 13);
            EXPECT_EQ(table.controller.Phase(), GamePhase::DealScored);
        } else {
            EXPECT_EQ(table.game, game);
            EXPECT_TRUE(table.history.empty());
            ASSERT_FALSE(table.dialogs.boxes.empty());
            EXPECT_EQ(table.dialogs.boxes.back().Lines[2], MessageText(msg::kClaimRefused));
        }
        EXPECT_TRUE(table.messages.messages.empty());
    }
}

TEST(AutoPlay, TheComputerTakesOverTheHumansCallsAndCards) {
    FixedTable bidding("HCCC", test::kNoTrumpRaised);
    bidding.StartDeal();
    ASSERT_TRUE(bidding.table.controller.Flags().HumanToBid);
    bidding.table.controller.mRozegrajClick();
    EXPECT_TRUE(bidding.table.controller.Flags().AutoPlay);
    EXPECT_EQ(bidding.table.game.Auction.Count, 6) << "the computer called for S";
    EXPECT_TRUE(bidding.table.controller.Flags().TrickAwaitsCollection) << "and played for S and N";

    FixedTable playing("HCCC", kAuction);
    PlayDeal(playing, kSouthAllTricks, kEastAllTricks, InTrick(1, 0));
    playing.table.controller.mRozegrajClick();
    EXPECT_EQ(CardsOnTable(playing.table.game.CurrentTrick), 4) << "S's lead and the others at once";
    EXPECT_TRUE(playing.table.controller.Flags().TrickAwaitsCollection);
}

TEST(AutoPlay, SwitchedOffAHumanDummyGoesOnPlayingForTheDeclarer) {
    FixedTable fixed("CCHC", test::kNoTrumpRaised);  // S declares for the computer, N is the human dummy
    fixed.StartDeal();
    // The computers play every card; the table waits only for the tricks to be collected.
    fixed.PlayOn([](const Table& t) {
        return t.game.Tricks.Count == 2 && t.controller.Flags().TrickAwaitsCollection;
    });
    TableController& controller = fixed.table.controller;
    EXPECT_FALSE(controller.Flags().DummyPlaysForComputer);
    controller.mRozegrajClick();
    controller.mRozegrajClick();
    EXPECT_FALSE(controller.Flags().AutoPlay);
    EXPECT_TRUE(controller.Flags().DummyPlaysForComputer);
}

TEST(AutoPlay, TheSwitchDoesNothingBeforeOrAfterTheDeal) {
    FixedTable fixed("HCCC", test::kNoTrumpRaised);
    TableController& controller = fixed.table.controller;
    controller.mRozegrajClick();  // seating
    EXPECT_FALSE(controller.Flags().AutoPlay);
    fixed.StartDeal();
    fixed.PlayOn([](const Table& t) { return t.controller.Phase() == GamePhase::DealScored; });
    controller.mRozegrajClick();
    EXPECT_FALSE(controller.Flags().AutoPlay);
}

}  // namespace
}  // namespace zarna
