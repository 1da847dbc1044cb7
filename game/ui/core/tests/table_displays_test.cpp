// The displays that follow the deal: the player panels and the turn mark, the bidding history and the
// call under the mouse, the contract label and the play history.
#include "game/ui/core/table_displays.h"

#include <gtest/gtest.h>

#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

BidRecord Call(uint8_t level, Strain strain) { return {level, strain, ""}; }

class Displays : public ::testing::Test {
  protected:
    void SetUp() override {
        AssignBuiltInMessageTexts();
        for (int seat = 0; seat < kSeatCount; ++seat) game_.Seats[seat].Seat = SeatIndex(seat);
    }
    void AddLocal(const char* nick, int32_t picture) {
        auto node = std::make_unique<TPlayerNode>();
        node->SetLocalPerson(nick, picture);
        roster_.AddPlayer(std::move(node), false);
    }
    void Bid(std::initializer_list<BidRecord> calls) {
        for (const BidRecord& call : calls) AppendBid(call, game_.Auction);
    }

    GameState game_;
    TPlayerList roster_;
};

TEST_F(Displays, DealerWestStartsTheHistoryInTheWestColumn) {
    game_.Dealer = kWest;
    Bid({Call(1, kHearts), Call(0, kPass), Call(0, kDouble), Call(0, kRedouble), Call(3, kNoTrump)});
    const auto cells = BiddingHistoryCells(game_);
    EXPECT_EQ(cells[0], (std::array<std::string, 4>{"", "#12", "#87", "#85"}));
    EXPECT_EQ(cells[1], (std::array<std::string, 4>{"#86", "#34", "", ""}));
    EXPECT_EQ(cells[2][0], "");
    const HistoryCell next = CellOfCall(game_.Dealer, game_.Auction.Count);
    EXPECT_EQ(next.Col, 2);
    EXPECT_EQ(next.Row, 2);

    // the W cell of row 1 (visible row 1 under the header, top row 1) holds call 1
    const std::array<bool, 3> empty = {true, false, false};
    EXPECT_EQ(UndoCallNumberAt(1, 1, 1, empty), 1);
    EXPECT_EQ(UndoCallNumberAt(0, 2, 1, empty), 4);
    EXPECT_EQ(UndoCallNumberAt(1, 1, 3, empty), 9);  // scrolled two rows down
    EXPECT_EQ(UndoCallNumberAt(0, 1, 1, empty), 0);  // the empty cell before the dealer
}

TEST_F(Displays, WithoutCallsTheHistoryIsEmpty) {
    game_.Dealer = kEast;
    for (const auto& row : BiddingHistoryCells(game_))
        for (const std::string& cell : row) EXPECT_EQ(cell, "");
    EXPECT_EQ(UndoCallNumberAt(3, 1, 1, {true, true, true}), 1);
}

TEST_F(Displays, ThePlayHistoryMarksTheLeadAndTheWinner) {
    game_.Tricks.Count = 3;
    TrickRecord& third = game_.Tricks.Tricks[2];
    third.Leader = kEast;
    third.Winner = kNorth;
    third.Cards[kNorth] = {kSpades, kAce, 0};
    EXPECT_FALSE(PlayHistoryCell(game_, 0, 0));  // the header
    EXPECT_FALSE(PlayHistoryCell(game_, 0, 4));  // the empty row after the last trick
    const std::optional<PlayedCell> north = PlayHistoryCell(game_, kNorth, 3);
    ASSERT_TRUE(north);
    EXPECT_TRUE(north->Won);
    EXPECT_FALSE(north->Led);
    EXPECT_EQ(north->Card, (CardEntry{kSpades, kAce, 0}));
    EXPECT_TRUE(PlayHistoryCell(game_, kEast, 3)->Led);
    EXPECT_FALSE(PlayHistoryCell(game_, kEast, 3)->Won);
}

TEST_F(Displays, TheContractLabel) {
    struct Case {
        uint8_t Level;
        Strain Trump;
        bool Doubled, Redoubled;
        const char* Doubling;
    } cases[] = {
        {4, kHearts, false, false, ""},
        {3, kNoTrump, true, false, "DBL"},
        {6, kClubs, true, true, "RDBL"},
    };
    for (const Case& c : cases) {
        game_.ContractLevel = c.Level;
        game_.Trump = c.Trump;
        game_.ContractDoubled = c.Doubled;
        game_.ContractRedoubled = c.Redoubled;
        EXPECT_EQ(ContractLabel(game_),
                  "Kontrakt : " + std::to_string(c.Level) + " " + StrainNames()[c.Trump] + " " + c.Doubling);
    }
}

TEST_F(Displays, PanelsGoClockwiseFromTheBottomAndCountTheSidesTricks) {
    AddLocal("Ania", 3);
    game_.Seats[kNorth].Kind = PlayerKind::LocalHuman;
    game_.Seats[kNorth].PersonId = -1;
    game_.BottomSeat = kNorth;
    game_.PlayActive = true;
    game_.Tricks.Count = 3;
    game_.Tricks.Tricks[0].Winner = kSouth;
    game_.Tricks.Tricks[1].Winner = kEast;
    game_.Tricks.Tricks[2].Winner = kNorth;
    const PlayerPanels panels = ComputePlayerPanels(game_, GamePhase::Play, roster_, false);
    EXPECT_FALSE(panels.SomeoneMissing);
    const PlayerPanel& bottom = panels.ByPosition[0];
    EXPECT_EQ(bottom.Seat, kNorth);
    EXPECT_EQ(bottom.Name, "Ania");
    EXPECT_EQ(bottom.Picture, PanelPicture::Person);
    EXPECT_EQ(bottom.PictureNumber, 3);
    EXPECT_EQ(bottom.Tricks, "2");
    EXPECT_EQ(panels.ByPosition[1].Seat, kEast);
    EXPECT_EQ(panels.ByPosition[1].Name, "PC");
    EXPECT_EQ(panels.ByPosition[1].Tricks, "1");
    EXPECT_EQ(panels.TricksNS, "SN : 2");
    EXPECT_EQ(panels.TricksWE, "WE : 1");

    // the seating phase always draws S at the bottom, without trick counts
    const PlayerPanels seating = ComputePlayerPanels(game_, GamePhase::Seating, roster_, false);
    EXPECT_EQ(game_.BottomSeat, kSouth);
    EXPECT_EQ(seating.ByPosition[0].Seat, kSouth);
    EXPECT_EQ(seating.ByPosition[0].Tricks, "");
}

TEST_F(Displays, APersonWhoCannotBeFoundLeavesTheSeatVacant) {
    AddLocal("Ania", 3);
    game_.Seats[kSouth].Kind = PlayerKind::LocalHuman;
    game_.Seats[kSouth].PersonId = -2;
    const PlayerPanels panels = ComputePlayerPanels(game_, GamePhase::Auction, roster_, false);
    EXPECT_TRUE(panels.SomeoneMissing);
    EXPECT_EQ(panels.ByPosition[0].Name, "???");
    EXPECT_EQ(panels.ByPosition[0].Picture, PanelPicture::Question);
    EXPECT_EQ(game_.Seats[kSouth].Kind, PlayerKind::Vacant);

    AddLocal("Bolek", 5);
    game_.Seats[kSouth].Kind = PlayerKind::LocalHuman;
    EXPECT_EQ(ComputePlayerPanels(game_, GamePhase::Auction, roster_, false).ByPosition[0].Name, "Bolek");
}

TEST_F(Displays, InANetworkGameALocalPositionBecomesThePersonsId) {
    auto node = std::make_unique<TPlayerNode>();
    node->SetLocalPerson("Ania", 1);
    node->Desc.PlayerId = 42;
    roster_.AddPlayer(std::move(node), true);
    game_.Seats[kWest].Kind = PlayerKind::LocalHuman;
    game_.Seats[kWest].PersonId = -1;
    const PlayerPanels panels = ComputePlayerPanels(game_, GamePhase::Auction, roster_, true);
    EXPECT_EQ(game_.Seats[kWest].PersonId, 42);
    EXPECT_EQ(panels.ByPosition[1].Name, "Ania");
}

TEST_F(Displays, TheTurnMarkPointsFromTheBottomClockwise) {
    game_.BottomSeat = kWest;
    EXPECT_FALSE(TurnFrame(game_));
    game_.AuctionActive = true;
    game_.CurrentBidder = kWest;
    EXPECT_EQ(TurnFrame(game_), 0);
    game_.CurrentBidder = kSouth;
    EXPECT_EQ(TurnFrame(game_), 6);
    game_.AuctionActive = false;
    game_.PlayActive = true;
    game_.ToMove = kEast;
    EXPECT_EQ(TurnFrame(game_), 4);
}

TEST(PlayHistoryLayout, OneCardRowOfCellsThreeWideByFourHigh) {
    auto same = [](int units) { return units; };
    for (auto [w, h] : {std::pair{250, 180}, std::pair{250, 400}, std::pair{600, 180}}) {
        const PlayHistoryLayout l = LayOutPlayHistory(w, h, 21, same);
        EXPECT_LE(std::abs(l.GridWidth - (3 * (l.GridHeight - 15 - 5) + 24)), 2) << w << "x" << h;
        EXPECT_LE(l.GridWidth, w - 20);
        EXPECT_LE(l.GridTop + l.GridHeight, h);
        EXPECT_EQ(l.ColWidth, (l.GridWidth - 24) / 4);
        EXPECT_EQ(l.CountersTop, 41);
    }
}

}  // namespace
}  // namespace zarna
