// Seating: what a drop changes, which seat it lands on, the players panel's slots and scroll buttons,
// its pop-up menu and the removal of a person.
#include "game/ui/core/seating.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

class Seating : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            game_.Seats[seat].Seat = SeatIndex(seat);
            game_.Seats[seat].Level = 1;
            game_.Seats[seat].Hand.Count = static_cast<uint8_t>(10 + seat);
        }
    }
    void AddLocal(const char* nick) {
        auto node = std::make_unique<TPlayerNode>();
        node->SetLocalPerson(nick, 2);
        roster_.AddPlayer(std::move(node), false);
    }
    void Seat(SeatIndex seat, PlayerKind kind, int32_t id) {
        game_.Seats[seat].Kind = kind;
        game_.Seats[seat].PersonId = id;
    }

    GameState game_;
    TPlayerList roster_;
};

TEST_F(Seating, AComputerDroppedOnNorthPlaysAtLevelThree) {
    Seat(kNorth, PlayerKind::LocalHuman, -1);
    const std::vector<SeatRecord> sent = ApplyDrop(game_, 2, kNorth, roster_);
    EXPECT_EQ(game_.Seats[kNorth].Kind, PlayerKind::Computer);
    EXPECT_EQ(game_.Seats[kNorth].Level, 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Seat, kNorth);
    EXPECT_EQ(sent[0].Kind, PlayerKind::Computer);
    EXPECT_EQ(game_.Seats[kEast].ScreenPos, 1);
    EXPECT_EQ(game_.Seats[kSouth].ScreenPos, 2);
    EXPECT_EQ(game_.Seats[kWest].ScreenPos, 3);
    EXPECT_EQ(game_.Seats[kNorth].ScreenPos, 4);
}

TEST_F(Seating, MovingSouthOntoEastSwapsTheOccupantsButNotTheCards) {
    Seat(kSouth, PlayerKind::LocalHuman, -1);
    Seat(kEast, PlayerKind::Computer, 0);
    game_.Seats[kEast].Level = 2;
    const SeatRecord east = game_.Seats[kEast];
    const std::vector<SeatRecord> sent = ApplyDrop(game_, DragCodeOfSeatPanel(0), kEast, roster_);
    EXPECT_EQ(game_.Seats[kEast].Kind, PlayerKind::LocalHuman);
    EXPECT_EQ(game_.Seats[kEast].PersonId, -1);
    EXPECT_EQ(game_.Seats[kEast].Level, 3);
    EXPECT_EQ(game_.Seats[kEast].Hand.Count, 13);
    EXPECT_EQ(game_.Seats[kSouth].Kind, PlayerKind::Computer);
    EXPECT_EQ(game_.Seats[kSouth].Level, 2);
    EXPECT_EQ(game_.Seats[kSouth].Seat, kSouth);
    EXPECT_EQ(game_.Seats[kSouth].Hand.Count, 10);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Seat, kSouth);  // the source's new occupant first
    EXPECT_EQ(sent[0].Kind, east.Kind);
    EXPECT_EQ(sent[1].Seat, kEast);
    EXPECT_EQ(sent[1].Kind, PlayerKind::LocalHuman);
}

TEST_F(Seating, APersonSitsOnlyOnce) {
    AddLocal("Ania");
    AddLocal("Bolek");
    EXPECT_EQ(ApplyDrop(game_, 101, kWest, roster_).size(), 1u);
    EXPECT_EQ(game_.Seats[kWest].Kind, PlayerKind::LocalHuman);
    EXPECT_EQ(game_.Seats[kWest].PersonId, -1);
    const GameState before = game_;
    EXPECT_TRUE(ApplyDrop(game_, 101, kNorth, roster_).empty());
    EXPECT_TRUE(ApplyDrop(game_, 103, kNorth, roster_).empty());  // nobody at position 3
    EXPECT_EQ(game_, before);
    EXPECT_EQ(ApplyDrop(game_, 102, kNorth, roster_).size(), 1u);
    EXPECT_EQ(game_.Seats[kNorth].PersonId, -2);
}

TEST(SeatDrop, TheLastOverlappedSeatInTheOrderSNWEWins) {
    // seat panels S, N, W, E
    const std::array<PanelBox, kSeatCount> panels = {
        {{100, 200, 48, 61}, {100, 0, 48, 61}, {0, 100, 48, 61}, {60, 100, 48, 61}}};
    struct Case {
        PanelBox Dragged;
        std::optional<SeatIndex> Target;
    } cases[] = {
        {{110, 210, 48, 48}, kSouth},       {{30, 110, 48, 48}, kEast},  // over W and E
        {{148, 261, 48, 48}, kSouth},                                    // one corner on the border
        {{149, 262, 48, 48}, std::nullopt},                              // just outside
        {{300, 300, 48, 48}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DropTarget(c.Dragged, panels), c.Target) << c.Dragged.Left << "," << c.Dragged.Top;
}

TEST(PlayersPanel, SlotsAndScrollButtons) {
    EXPECT_EQ(PlayerSlotCount(338), 4);
    EXPECT_EQ(PlayerSlotAt(53, 30, 25, 4), 1);
    EXPECT_EQ(PlayerSlotAt(101, 93, 25, 4), 1);
    EXPECT_EQ(PlayerSlotAt(102, 30, 25, 4), std::nullopt);  // between two slots
    EXPECT_EQ(PlayerSlotAt(53, 29, 25, 4), std::nullopt);
    EXPECT_EQ(PlayerSlotAt(261, 30, 25, 4), std::nullopt);  // a fifth slot does not fit
    EXPECT_EQ(PersonInSlot(2, 3, 6), 4);
    EXPECT_EQ(PersonInSlot(4, 4, 6), std::nullopt);

    struct Case {
        int Scroll;
        bool Left, Right;
    } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
    for (const Case& c : cases) {
        const ScrollButtons buttons = PlayersScrollButtons(338, c.Scroll, 6);
        EXPECT_EQ(buttons.Left, c.Left) << c.Scroll;
        EXPECT_EQ(buttons.Right, c.Right) << c.Scroll;
    }
}

TEST_F(Seating, ThePopupMenuFollowsThePersonAndTheGame) {
    AddLocal("Ania");
    struct Case {
        std::optional<int> Position;
        bool Net, Host;
        GamePhase Phase;
        bool PersonalData, AddLocal, Remove;
    } cases[] = {
        {1, false, false, GamePhase::Seating, true, true, false},  // the only person stays
        {std::nullopt, false, false, GamePhase::Play, false, false, false},
        {1, true, true, GamePhase::Seating, false, false, false},
    };
    for (const Case& c : cases) {
        const PlayersPopup popup = PlayersPopupStates(c.Position, roster_, c.Net, c.Host, c.Phase);
        EXPECT_EQ(popup.PersonalData, c.PersonalData);
        EXPECT_EQ(popup.AddLocal, c.AddLocal);
        EXPECT_EQ(popup.Remove, c.Remove);
    }
    AddLocal("Bolek");
    EXPECT_TRUE(PlayersPopupStates(1, roster_, false, false, GamePhase::Seating).Remove);
    EXPECT_FALSE(PlayersPopupStates(2, roster_, true, false, GamePhase::Seating).Remove);
    EXPECT_TRUE(PlayersPopupStates(2, roster_, true, true, GamePhase::Seating).Remove);
}

TEST_F(Seating, RemovingTheSecondOfThreeRenumbersPersonsAndSeats) {
    AddLocal("Ania");
    AddLocal("Bolek");
    AddLocal("Cela");
    Seat(kSouth, PlayerKind::LocalHuman, -1);
    Seat(kWest, PlayerKind::LocalHuman, -2);
    Seat(kNorth, PlayerKind::LocalHuman, -3);
    std::optional<int32_t> networkId;
    std::unique_ptr<TPlayerNode> removed = RemovePerson(game_, roster_, 2, false, networkId);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Nick, "Bolek");
    EXPECT_FALSE(networkId);
    EXPECT_EQ(roster_.At(1)->PlayerId(), -1);
    EXPECT_EQ(roster_.At(2)->PlayerId(), -2);
    EXPECT_EQ(roster_.At(2)->Nick, "Cela");
    EXPECT_EQ(game_.Seats[kSouth].PersonId, -1);
    EXPECT_EQ(game_.Seats[kWest].Kind, PlayerKind::Vacant);
    EXPECT_EQ(game_.Seats[kNorth].Kind, PlayerKind::LocalHuman);
    EXPECT_EQ(game_.Seats[kNorth].PersonId, -2);
}

}  // namespace
}  // namespace zarna
