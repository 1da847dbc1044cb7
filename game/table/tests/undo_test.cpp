#include <gtest/gtest.h>

#include "game/table/net_messages.h"
#include "game/table/tests/fixed_play.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

using test::AtCalls;
using test::FixedTable;
using test::InTrick;
using test::Scored;
using test::Table;
using test::Until;

constexpr const char* kAuction = test::kNoTrumpRaised;

int Announcements(const Table& table) {
    return std::count(table.dialogs.titles.begin(), table.dialogs.titles.end(),
                      MessageText(msg::kAuctionEndTitle));
}

// The game taken back to a position is the game as it stood when play first reached that position.
TEST(Undo, EveryPositionEqualsTheGameFirstPlayedToIt) {
    struct Case {
        const char* name;
        Until from;
        std::function<void(TableController&)> undo;
        int calls;  // calls and completed tricks of the position reached
        int tricks;
        bool announced;  // the contract is announced once more
    };
    const Case cases[] = {
        {"mid-auction to call 1", AtCalls(4), [](TableController& c) { c.UndoToPosition(1); }, 0, 0, false},
        {"play back to call 5", InTrick(2, 0), [](TableController& c) { c.mCofnijLicytacjeClick(5); }, 4, 0,
         false},
        {"restart of the play", InTrick(3, 1), [](TableController& c) { c.mOdNowaRozgrywkaClick(); }, 6, 0,
         true},
        {"mid-trick again", InTrick(4, 2), [](TableController& c) { c.mLewaOdnowaClick(); }, 6, 4, false},
        {"play to trick 1", InTrick(5, 0), [](TableController& c) { c.UndoToPosition(1); }, 6, 0, false},
        {"to trick 3 after six", InTrick(6, 1),
         [](TableController& c) {
             c.mDopozycjiClick();
             c.bOKClick(3);
         },
         6, 2, false},
        {"scored, back to trick 10", Scored(),
         [](TableController& c) {
             c.gRozgrywkaMouseMove(20 + 9 * 16 + 3, 20, 16, 1);  // the tenth row
             c.mCofnijRozgrywkeClick();
         },
         6, 9, false},
        {"scored, back to call 5", Scored(), [](TableController& c) { c.mCofnijLicytacjeClick(5); }, 4, 0,
         false},
        {"scored, undo window to trick 12", Scored(),
         [](TableController& c) {
             c.mDopozycjiClick();
             c.bOKClick(12);
         },
         6, 11, false},
        {"scored, auction again", Scored(), [](TableController& c) { c.mOdNowaLicytacjaClick(); }, 0, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedTable fixed("HCCC", kAuction);
        Table& table = fixed.table;
        fixed.StartDeal();
        fixed.PlayOn(c.from);
        ASSERT_TRUE(c.from(table)) << test::Describe(table);
        const int announced = Announcements(table);

        c.undo(table.controller);
        ASSERT_TRUE(test::WaitsForHuman(table)) << test::Describe(table);
        EXPECT_EQ(table.game.Auction.Count, c.calls);
        EXPECT_EQ(table.game.PlayActive ? table.game.Tricks.Count : 0, c.tricks);
        ASSERT_EQ(fixed.stops.count(test::StopKey(table)), 1u) << test::Describe(table);
        EXPECT_EQ(test::Describe(table), fixed.stops.at(test::StopKey(table)));
        EXPECT_EQ(Announcements(table) - announced, c.announced ? 1 : 0);
        EXPECT_TRUE(table.messages.messages.empty());
    }
}

TEST(Undo, ADealTakenBackFromTheScoreSheetIsScoredOnceWhenFinishedAgain) {
    FixedTable fixed("HCCC", kAuction);
    Table& table = fixed.table;
    fixed.StartDeal();
    fixed.PlayOn(Scored());
    ASSERT_EQ(table.history.size(), 1u);
    const DealRecord scored = table.history[0];

    table.controller.UndoToPosition(5);  // the score phase has no auction or play to undo
    EXPECT_EQ(table.controller.Phase(), GamePhase::DealScored);
    EXPECT_EQ(table.history.size(), 1u);

    table.controller.gRozgrywkaMouseMove(20 + 16 * 7, 20, 16, 1);
    table.controller.mCofnijRozgrywkeClick();
    EXPECT_TRUE(table.history.empty());
    fixed.PlayOn(Scored());
    ASSERT_EQ(table.history.size(), 1u);
    EXPECT_EQ(table.history[0], scored);
}

TEST(Undo, TheUndoWindowCorrectsItsValueAndUndoesOnlyOnOk) {
    FixedTable fixed("HCCC", kAuction);
    Table& table = fixed.table;
    fixed.StartDeal();
    fixed.PlayOn(InTrick(4, 0));
    const std::string before = test::Describe(table);

    table.controller.mDopozycjiClick();
    EXPECT_TRUE(table.controller.UndoWindow().Shown);
    EXPECT_EQ(table.controller.UndoWindow().Maximum, 4);
    EXPECT_EQ(table.controller.UndoWindow().Value, 1);
    table.controller.bOKClick(9);
    EXPECT_EQ(table.controller.UndoWindow().Value, 4);
    table.controller.bOKClick(0);
    EXPECT_EQ(table.controller.UndoWindow().Value, 1);
    EXPECT_TRUE(table.controller.UndoWindow().Shown);
    EXPECT_EQ(test::Describe(table), before) << "nothing undone yet";

    table.controller.bOKClick(4);
    EXPECT_FALSE(table.controller.UndoWindow().Shown);
    EXPECT_EQ(table.game.Tricks.Count, 3);
}

TEST(Undo, CommandsOutsideTheirPhaseChangeNothing) {
    FixedTable fixed("HCCC", kAuction);
    Table& table = fixed.table;
    fixed.StartDeal();
    fixed.PlayOn(AtCalls(4));
    const std::string inAuction = test::Describe(table);
    table.controller.mLewaOdnowaClick();
    table.controller.mOdNowaRozgrywkaClick();
    table.controller.gRozgrywkaMouseMove(36, 20, 16, 1);
    table.controller.mCofnijRozgrywkeClick();
    table.controller.mCofnijLicytacjeClick(5);  // beyond the calls made
    table.controller.UndoToPosition(0);
    EXPECT_EQ(test::Describe(table), inAuction);

    // Suspended in the seating phase, the deal is resumed only by the big button.
    table.controller.ConfirmAbandonGame(false);
    const std::string suspended = test::Describe(table);
    table.controller.mCofnijLicytacjeClick(2);
    table.controller.mOdNowaLicytacjaClick();
    table.controller.mDopozycjiClick();
    EXPECT_FALSE(table.controller.UndoWindow().Shown);
    EXPECT_EQ(test::Describe(table), suspended);
    EXPECT_EQ(std::count(table.net.sent.begin(), table.net.sent.end(), kMsgUndoTo), 0);
}

TEST(Undo, ThePlayHistoryRowUnderTheMouseNamesTheTrick) {
    FixedTable fixed("HCCC", kAuction);
    Table& table = fixed.table;
    fixed.StartDeal();
    fixed.PlayOn(InTrick(3, 1));
    struct Case {
        int y, topRow, trick;
        bool enabled;
    };
    const Case cases[] = {{25, 1, 1, true},  {36, 1, 1, true}, {37, 1, 2, true}, {54, 1, 3, true},
                          {71, 1, 4, false}, {25, 3, 3, true}, {10, 1, 1, true}, {-20, 1, -1, false}};
    for (const Case& c : cases) {
        table.controller.gRozgrywkaMouseMove(c.y, 20, 17, c.topRow);
        EXPECT_EQ(table.controller.UndoTrickNumber(), c.trick) << c.y << " " << c.topRow;
        EXPECT_EQ(table.controller.Menus().UndoPlay, c.enabled) << c.y << " " << c.topRow;
    }
    EXPECT_TRUE(table.controller.Menus().TrickAgain) << "a card lies on the table";
}

TEST(Undo, AtAComputerTableTheUndoneTrickIsPlayedAgainUpToItsCollection) {
    FixedTable fixed("CCCC", "1C P P P");
    Table& table = fixed.table;
    fixed.StartDeal();
    for (int trick = 0; trick < 5; ++trick) table.controller.CollectKey();
    ASSERT_TRUE(table.controller.Flags().TrickAwaitsCollection);
    const std::string sixth = test::Describe(table);
    table.controller.UndoToPosition(3);
    EXPECT_EQ(table.game.Tricks.Count, 2);
    EXPECT_TRUE(table.controller.Flags().TrickAwaitsCollection) << "trick 3 waits again";
    table.controller.CollectKey();
    table.controller.CollectKey();
    table.controller.CollectKey();
    EXPECT_EQ(test::Describe(table), sixth);
}

}  // namespace
}  // namespace zarna
