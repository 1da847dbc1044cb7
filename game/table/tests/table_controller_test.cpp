#include <gtest/gtest.h>

#include <algorithm>

#include "game/logic/records_codec.h"
#include "game/logic/tests/temp_folder.h"
#include "game/table/net_messages.h"
#include "game/table/tests/table_fakes.h"
#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

using test::Auction;
using test::Card;
using test::Table;

std::string CallsOf(const BidList& auction) {
    std::string text;
    for (const BidRecord& call : auction.Entries()) {
        if (!text.empty()) text += ' ';
        if (call.Strain == kPass) {
            text += "P";
        } else if (call.Strain == kDouble) {
            text += "X";
        } else if (call.Strain == kRedouble) {
            text += "XX";
        } else {
            text += std::to_string(call.Level) + "CDHSN"[call.Strain];
        }
    }
    return text;
}

void DealWithDealer(Table& table, SeatIndex dealer) {
    table.game.DealerPending = false;
    table.game.Dealer = dealer;
    table.controller.przyciskClick();
}

bool Saw(const std::vector<std::string>& titles, int textIndex) {
    return std::count(titles.begin(), titles.end(), MessageText(textIndex)) > 0;
}

TEST(Auction, ScriptedOneHumanAuction) {
    Table table("HCCC");
    table.computer.Script("1H P P P P P");
    DealWithDealer(table, kWest);
    ASSERT_EQ(table.controller.Phase(), GamePhase::Auction);
    EXPECT_TRUE(table.controller.Flags().HumanToBid);
    EXPECT_EQ(CallsOf(table.game.Auction), "1H P P");
    EXPECT_EQ(table.game.CurrentBidder, kSouth);

    // Nothing but the bid box speaks for S now, and a greyed cell is ignored.
    EXPECT_FALSE(table.controller.DeliverCall(kSouth, table.Call("2S"), InputSource::Network));
    EXPECT_FALSE(table.controller.DeliverCall(kWest, table.Call("2S"), InputSource::LocalHuman));
    EXPECT_EQ(table.messages.messages.size(), 2u);
    table.controller.gOdzywkiMouseDown(0, 0);  // one club, below one heart
    table.controller.gOdzywkiMouseDown(7, 3);  // redouble, nothing to redouble
    EXPECT_EQ(CallsOf(table.game.Auction), "1H P P");
    EXPECT_EQ(table.messages.messages.size(), 2u);

    table.controller.gOdzywkiMouseDown(1, 3);  // two spades
    EXPECT_EQ(CallsOf(table.game.Auction), "1H P P 2S P P P");
    EXPECT_FALSE(table.game.AuctionActive);
    EXPECT_TRUE(Saw(table.dialogs.titles, msg::kAuctionEndTitle));
    EXPECT_EQ(table.game.Dummy, kNorth);
    EXPECT_EQ(table.game.Trump, kSpades);
    EXPECT_EQ(table.game.ContractLevel, 2);
    // W leads from the lead chooser; the declarer decides for the dummy after it.
    EXPECT_EQ(table.computer.leads, 1);
    EXPECT_EQ(table.controller.Phase(), GamePhase::Play);
    EXPECT_EQ(table.game.ToMove, kNorth);
    EXPECT_TRUE(table.controller.Flags().HumanPlaysDummy);
    EXPECT_EQ(std::count(table.net.sent.begin(), table.net.sent.end(), kMsgCall), 7);
}

TEST(Auction, CallsAreCheckedWhereverTheyComeFrom) {
    Table table("CCCC");
    table.computer.Script("1H 1C");  // the second is too low
    DealWithDealer(table, kSouth);
    EXPECT_EQ(CallsOf(table.game.Auction), "1H");
    ASSERT_EQ(table.messages.messages.size(), 1u);
    EXPECT_NE(table.messages.messages[0].find(MessageText(msg::kReasonBidTooLow)), std::string::npos);
    EXPECT_EQ(table.game.CurrentBidder, kWest);

    // A call for the seat on turn from the network is not awaited at a table of local computers.
    EXPECT_FALSE(table.controller.DeliverCall(kWest, table.Call("2H"), InputSource::Network));
    EXPECT_EQ(CallsOf(table.game.Auction), "1H");
}

TEST(Auction, PassedOutDealRedealsWithTheNextDealer) {
    Table table("CCCC");
    table.computer.Script("P P P P 1C P P P");
    DealWithDealer(table, kNorth);
    EXPECT_EQ(
        std::count(table.dialogs.titles.begin(), table.dialogs.titles.end(), MessageText(msg::kAuctionTitle)),
        1);
    EXPECT_EQ(table.game.Dealer, kEast);
    EXPECT_EQ(CallsOf(table.game.Auction), "1C P P P");
    EXPECT_EQ(table.game.Dummy, kWest) << "E declares one club";
    EXPECT_TRUE(table.controller.Flags().TrickAwaitsCollection) << "four computers wait at the first trick";
}

TEST(Auction, AnEventPumpThatStartsANewDealDoesNotRunTheOldChain) {
    Table table("CCCC");
    table.computer.Script("1C 1D 1H 1S 1N P P P");
    int pumps = 0;
    table.view.onEvents = [&] {
        if (++pumps != 3) return;
        table.controller.EnterLobby(false);
        table.controller.przyciskClick();
    };
    DealWithDealer(table, kSouth);
    EXPECT_EQ(CallsOf(table.game.Auction), "1S 1N P P P");
    EXPECT_EQ(table.computer.bids, 8);
    EXPECT_TRUE(table.game.PlayActive);
}

class CallSounds : public TempFolderTest {};

// Every call is spoken by its seat's voice; a missing wave file is named with its whole path, in the
// game's code page, and the auction goes on.
TEST_F(CallSounds, EachCallIsSpokenAndAMissingFileIsNamed) {
    const std::filesystem::path program = folder_ / "gra \xC5\xBC\xC3\xB3\xC5\x82ta";  // "gra żółta"
    const std::filesystem::path voices = program / "DANE" / "Dzwieki";
    std::filesystem::create_directories(voices / "8");
    for (const char* file : {"2/1Trefl.wav", "7/Pass.wav", "1/Pass.wav", "2/Pass.wav"}) {
        std::filesystem::create_directories((voices / file).parent_path());
        std::ofstream(voices / file) << "RIFF";
    }
    Table table("CCCC", 1, nullptr, nullptr, program);
    table.sound.on = true;
    table.computer.Script("1C P P P");
    DealWithDealer(table, kSouth);
    EXPECT_TRUE(table.game.PlayActive) << "the auction ended in spite of the missing file";
    EXPECT_EQ(table.sound.played, (std::vector<std::string>{"1Trefl.wav", "Pass.wav", "Pass.wav"}));
    ASSERT_EQ(table.messages.messages.size(), 1u);
    EXPECT_EQ(table.messages.messages[0],
              MessageText(msg::kFileMissing) + Utf8ToCp1250((voices / "8" / "Pass.wav").string()));
}

TEST(Play, FourComputersPlayAWholeDealWithCollections) {
    Table table("CCCC");
    table.computer.Script("1N P P P");
    DealWithDealer(table, kSouth);
    int collected = 0;
    while (table.controller.Flags().TrickAwaitsCollection) {
        EXPECT_EQ(table.controller.Phase(), GamePhase::Play);
        table.controller.CollectKey();
        ++collected;
    }
    EXPECT_EQ(collected, 13);
    EXPECT_EQ(table.controller.Phase(), GamePhase::DealScored);
    ASSERT_EQ(table.history.size(), 1u);
    EXPECT_EQ(table.history[0].Tricks.Count, 13);
    EXPECT_TRUE(Saw(table.dialogs.titles, msg::kPlayEndTitle));
    EXPECT_EQ(table.controller.ScoreButtonMode(), ScoreButton::NextDeal);
    for (const SeatRecord& seat : table.game.Seats) EXPECT_EQ(seat.Hand.Count, 13) << "hands shown again";

    table.computer.Script("2C P P P");
    table.controller.bKolejneClick();
    EXPECT_EQ(table.game.Dealer, kWest);
    EXPECT_EQ(CallsOf(table.game.Auction), "2C P P P");
    EXPECT_EQ(table.history.size(), 1u);
}

TEST(Play, HumanDeclarerPlaysTheDummyFromTheTop) {
    Table table("HCCC");
    table.computer.Script("P P P");  // W, N, E pass after S's bid
    DealWithDealer(table, kSouth);
    table.controller.gOdzywkiMouseDown(0, 4);  // one no trump
    ASSERT_EQ(CallsOf(table.game.Auction), "1N P P P");
    // W led; N, the dummy, is to play and S chooses its card.
    ASSERT_EQ(table.game.ToMove, kNorth);
    ASSERT_TRUE(table.controller.Flags().HumanPlaysDummy);
    const CardList& dummy = table.game.Seats[kNorth].Hand;
    CardEntry legal = dummy.Cards[0];
    for (const CardEntry& card : dummy.Entries()) {
        if (IsCardLegal(table.game, card)) legal = card;
    }
    // A card of the declarer's own hand while the dummy is to play changes nothing.
    table.controller.FormMouseDown({table.game.Seats[kSouth].Hand.Cards[0], std::nullopt, false, false});
    EXPECT_EQ(table.game.ToMove, kNorth);
    EXPECT_EQ(CardsOnTable(table.game.CurrentTrick), 1);

    table.controller.FormMouseDown({std::nullopt, legal, false, false});
    EXPECT_TRUE(table.game.CurrentTrick.Cards[kNorth].Present);
    EXPECT_EQ(FindCard(legal, dummy), 0);
    EXPECT_EQ(table.game.ToMove, kSouth) << "E played; S is to play from its own hand";
    EXPECT_TRUE(table.controller.Flags().HumanPlaysOwnHand);
    // A card from the network is refused while S plays at this station.
    EXPECT_FALSE(
        table.controller.DeliverCard(kSouth, table.game.Seats[kSouth].Hand.Cards[0], InputSource::Network));
}

TEST(Play, AComputerSeatWithoutAnEngineStopsWithAMessage) {
    Table table("CCCC");
    table.fakeEngine.available = false;
    table.computer.Script("1C P P P");
    DealWithDealer(table, kSouth);
    EXPECT_EQ(table.computer.leads, 1);
    EXPECT_EQ(CardsOnTable(table.game.CurrentTrick), 1) << "the lead came from the lead chooser";
    EXPECT_EQ(table.game.ToMove, kNorth);
    ASSERT_EQ(table.messages.messages.size(), 1u);
    EXPECT_EQ(table.messages.messages[0], MessageText(msg::kEngineRefused));
}

TEST(Hints, BidHintIsOfferedAndPlayedOnlyWhenAccepted) {
    Table table("HCCC");
    DealWithDealer(table, kSouth);
    ASSERT_TRUE(table.controller.Menus().Hint);
    table.computer.Script("1N");
    table.controller.mCOLicytowacClick();  // declined
    EXPECT_EQ(table.game.Auction.Count, 0);
    EXPECT_TRUE(table.controller.Flags().HumanToBid);
    ASSERT_FALSE(table.dialogs.boxes.empty());
    EXPECT_EQ(table.dialogs.boxes.back().Lines[1], Utf8ToCp1250("Proponuję zalicytować 1 NT"));

    table.computer.Script("2C P P P");
    table.dialogs.answers = {true};
    table.controller.mCOLicytowacClick();
    EXPECT_EQ(CallsOf(table.game.Auction), "2C P P P");
}

TEST(Hints, PlayHintAcceptedPlaysTheLeadChoosersCard) {
    Table table("CHCC");  // W leads
    table.computer.Script("1C P P");
    DealWithDealer(table, kSouth);
    table.controller.gOdzywkiMouseDown(7, 1);  // W passes
    ASSERT_EQ(table.controller.Phase(), GamePhase::PlayBeforeLead);
    ASSERT_TRUE(table.controller.Flags().HumanPlaysOwnHand);
    const CardEntry lead = table.game.Seats[kWest].Hand.Cards[0];
    table.dialogs.answers = {true};
    table.controller.mCOLicytowacClick();
    EXPECT_EQ(table.computer.leads, 1);
    EXPECT_TRUE(SameCard(table.game.CurrentTrick.Cards[kWest], lead));
    EXPECT_EQ(CardsOnTable(table.game.CurrentTrick), 4) << "the computers follow at once";
}

// After the opening lead the hint is the engine's card, named in the question; declined it plays nothing.
TEST(Hints, PlayHintAfterTheLeadOffersTheEnginesCard) {
    Table table("CHCC");  // S declares, W leads
    table.computer.Script("1C P P");
    DealWithDealer(table, kSouth);
    table.controller.gOdzywkiMouseDown(7, 1);  // W passes
    const CardList& west = table.game.Seats[kWest].Hand;
    ASSERT_TRUE(table.controller.DeliverCard(kWest, west.Cards[0], InputSource::LocalHuman));
    while (table.game.ToMove != kWest || table.controller.Flags().TrickAwaitsCollection) {
        ASSERT_TRUE(table.controller.Flags().TrickAwaitsCollection);
        table.controller.CollectKey();
    }
    ASSERT_TRUE(table.controller.Flags().HumanPlaysOwnHand);
    ASSERT_TRUE(table.controller.Menus().Hint);
    CardEntry suggested = west.Cards[0];
    for (const CardEntry& card : west.Entries()) {
        if (IsCardLegal(table.game, card)) {
            suggested = card;
            break;
        }
    }
    static constexpr const char* kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                             "9", "10", "J", "Q", "K", "A"};
    static constexpr const char* kSuits[] = {"Trefl", "Karo", "Kier", "Pik"};
    const std::string question =
        Utf8ToCp1250("Proponuję zagrać ") + kRanks[suggested.Rank] + " " + kSuits[suggested.Suit];

    const GameState before = table.game;
    table.controller.mCOLicytowacClick();  // declined
    EXPECT_EQ(table.computer.leads, 0);
    ASSERT_EQ(table.dialogs.questions.size(), 1u);
    EXPECT_EQ(table.dialogs.questions[0], question);
    EXPECT_EQ(table.dialogs.titles.back(), MessageText(msg::kPlayHintTitle));
    EXPECT_EQ(table.game, before);
    EXPECT_TRUE(table.controller.Flags().HumanPlaysOwnHand);
    EXPECT_FALSE(table.controller.Flags().HintRequested);

    table.dialogs.answers = {true};
    table.controller.mCOLicytowacClick();
    EXPECT_TRUE(table.game.CurrentTrick.Cards[kWest].Present);
    EXPECT_TRUE(SameCard(table.game.CurrentTrick.Cards[kWest], suggested));
    EXPECT_EQ(FindCard(suggested, west), 0);
}

// States to resume from, each taken from a game that ran to that point.
struct Suspended {
    GameState Game;
    DealHistory History;
};

Suspended Suspend(const Table& table) { return {table.game, table.history}; }

TEST(Resume, EachPhaseGoesOnWhereItStood) {
    struct Case {
        const char* name;
        const char* kinds;
        const char* script;
        SeatIndex dealer;
        bool humanPasses;  // the local human passes once
        int collections;   // tricks collected before the game is suspended; 13 scores the deal
        GamePhase expected;
    };
    const Case cases[] = {
        {"auction, human to call", "HCCC", "1H P P", kWest, false, 0, GamePhase::Auction},
        {"play, human to lead", "CHCC", "1C P P", kSouth, true, 0, GamePhase::PlayBeforeLead},
        {"play, full trick waiting", "CCCC", "1N P P P", kWest, false, 0, GamePhase::Play},
        {"play, after three tricks", "CCCC", "1N P P P", kWest, false, 3, GamePhase::Play},
        {"scored", "CCCC", "1N P P P", kWest, false, 13, GamePhase::DealScored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table played(c.kinds);
        played.computer.Script(c.script);
        DealWithDealer(played, c.dealer);
        if (c.humanPasses) played.controller.gOdzywkiMouseDown(7, 1);
        for (int i = 0; i < c.collections; ++i) played.controller.CollectKey();
        const Suspended saved = Suspend(played);

        Table resumed(c.kinds);
        resumed.game = saved.Game;
        resumed.history = saved.History;
        resumed.controller.ResumeGame();
        EXPECT_EQ(resumed.controller.Phase(), c.expected);
        EXPECT_EQ(resumed.computer.bids, 0);
        EXPECT_TRUE(resumed.messages.messages.empty());
        const FlowFlags& flags = resumed.controller.Flags();
        EXPECT_EQ(flags.HumanToBid, played.controller.Flags().HumanToBid);
        EXPECT_EQ(flags.HumanPlaysOwnHand, played.controller.Flags().HumanPlaysOwnHand);
        EXPECT_EQ(flags.TrickAwaitsCollection, played.controller.Flags().TrickAwaitsCollection);
        EXPECT_EQ(resumed.game.Tricks.Count, saved.Game.Tricks.Count);
        EXPECT_EQ(resumed.game.CurrentTrick, saved.Game.CurrentTrick) << "no card played on resuming";
    }
}

TEST(Resume, IdleWithoutHistoryDealsAndADamagedStateIsRefused) {
    Table idle("CCCC");
    idle.computer.Script("P P P P 1C P P P");
    idle.game.DealerPending = false;
    idle.game.Dealer = kSouth;
    idle.controller.ResumeGame();
    EXPECT_EQ(idle.game.Dealer, kWest) << "a deal started, was passed out and dealt again";

    Table played("HCCC");
    DealWithDealer(played, kSouth);
    GameState damaged = played.game;
    damaged.Seats[kWest].Hand.Cards[0] = damaged.Seats[kSouth].Hand.Cards[0];
    Table resumed("HCCC");
    resumed.game = damaged;
    resumed.controller.ResumeGame();
    EXPECT_EQ(resumed.controller.Phase(), GamePhase::Seating);
    EXPECT_EQ(resumed.game, damaged);
    ASSERT_EQ(resumed.messages.messages.size(), 1u);
}

TEST(Network, TheDealIsSentAndCallsFromTheNetworkAreNotSentBack) {
    Table table("HRCC");  // W plays at another station; E is computed there, as W's partner
    table.net.open = table.net.host = true;
    table.controller.przyciskClick();
    // Start, dealer, the seats S, N, E, W, the hands S, W, N, E, start of the auction.
    const std::vector<uint8_t> expected = {kMsgStart, kMsgDealer,      3, 3, 3, 3, 33, 34, 35,
                                           36,        kMsgStartAuction};
    ASSERT_GE(table.net.sent.size(), expected.size());
    EXPECT_EQ(std::vector<uint8_t>(table.net.sent.begin(), table.net.sent.begin() + expected.size()),
              expected);
    const auto south = DecodeRecord<SeatRecord>(table.net.payloads[2]);
    ASSERT_TRUE(south);
    EXPECT_EQ(south->Kind, PlayerKind::NetworkHuman) << "a local human is a network human to the others";

    for (int turn = 0; turn < 3 && !table.controller.Flags().AwaitingNetworkCall; ++turn) {
        table.controller.gOdzywkiMouseDown(7, 1);
    }
    ASSERT_TRUE(table.controller.Flags().AwaitingNetworkCall);
    const SeatIndex remote = *table.game.CurrentBidder;
    EXPECT_TRUE(remote == kWest || remote == kEast);
    const size_t sent = table.net.sent.size();
    const uint8_t calls = table.game.Auction.Count;
    EXPECT_FALSE(table.controller.DeliverCall(remote, table.Call("X"), InputSource::Network))
        << "nothing to double";
    EXPECT_TRUE(table.controller.DeliverCall(remote, table.Call("1S"), InputSource::Network));
    EXPECT_EQ(table.game.Auction.Calls[calls].Strain, kSpades);
    // Calls computed here after it are sent; the network's own is not sent back.
    EXPECT_EQ(std::count(table.net.sent.begin() + sent, table.net.sent.end(), kMsgCall),
              table.game.Auction.Count - calls - 1);
}

}  // namespace
}  // namespace zarna
