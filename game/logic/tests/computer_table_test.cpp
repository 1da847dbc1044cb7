// Four computer seats bid seeded deals from start to end with the shipped data, and the defender on lead
// leads a card of its hand; without any rules the hand-coded calls alone bid every deal to its end.
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "game/logic/auction_contract.h"
#include "game/logic/call_legality.h"
#include "game/logic/convention_files.h"
#include "game/logic/game_logs.h"
#include "game/logic/ohstlic.h"
#include "game/logic/tests/temp_folder.h"
#include "game/logic/text_tables.h"
#include "game/logic/ubidder.h"

namespace zarna {
namespace {

const std::filesystem::path kProgramFolder = ZARNA_PROGRAM_DIR;

constexpr int kDeals = 1000;

// Deal `deal` of a seeded run, with the factory conventions of a system by turns, bid by four computers
// until the auction ends; every call is checked to be legal.
void BidDeal(int deal, Random& random, GameState& game) {
    game.Conventions =
        LoadSystemConventions(kProgramFolder / "orginal.rd", static_cast<uint8_t>(deal % kSystemCount));
    game.Dealer = SeatIndex(deal % 4);
    game.CurrentBidder = game.Dealer;
    game.AuctionActive = true;
    DealHands(game, random);
    while (game.AuctionActive) {
        ASSERT_LT(game.Auction.Count, BidList::kMaxCalls) << "deal " << deal;
        const AuctionPairs before = AuctionPairsOf(game.Auction);
        ComputerBid(game);
        ASSERT_EQ(game.Auction.Count, before.Count + 1);
        const BidRecord& call = game.Auction.Calls[before.Count];
        const CallPair pair{call.Level, call.Strain};
        ASSERT_TRUE(IsLegalCall(before.Entries(), pair))
            << "deal " << deal << " call " << before.Count + 1 << ": " << int(pair.Level) << "/"
            << int(pair.Strain);
        game.CurrentBidder = NextSeat(game.CurrentBidder);
    }
}

TEST(ComputerTable, FourComputersBidSeededDealsWithLegalCallsToTheEnd) {
    LoadTextTables(kProgramFolder);
    Random random(20240611);
    int contracts = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        GameState game;
        ASSERT_NO_FATAL_FAILURE(BidDeal(deal, random, game));
        const std::optional<SeatIndex> declarer = DeclarerOfAuction(game.Auction, *game.Dealer);
        if (!declarer) continue;
        ++contracts;
        const AuctionContract contract = ContractOfAuction(game.Auction);
        game.Trump = contract.Strain;
        game.ContractLevel = contract.Level;
        game.ToMove = NextSeat(*declarer);
        uint8_t suit = 0, rank = 0;
        ComputerOpeningLead(game, suit, rank);
        EXPECT_NE(FindCard(CardEntry{suit, rank}, game.Seats[*game.ToMove].Hand), 0) << "deal " << deal;
    }
    EXPECT_GT(contracts, kDeals / 2);
}

class ComputerTableWithoutRules : public TempFolderTest {
protected:
    // A program folder with empty rule files and the shipped text tables.
    void SetUp() override {
        TempFolderTest::SetUp();
        Write("odzywki.rd", "");
        Write("odzywki2.rd", "");
        for (const char* table : {"opisy.txt", "odzywki.txt", "konw.txt"})
            std::filesystem::copy_file(kProgramFolder / table, folder_ / table);
        LoadTextTables(folder_);
        Logs().SetDebugFlag(true);
        OpenLogs(folder_);
    }
    void TearDown() override {
        Logs().SetDebugFlag(false);
        TempFolderTest::TearDown();
    }
};

std::string ContractText(const BidList& auction) {
    const AuctionContract contract = ContractOfAuction(auction);
    if (contract.FinalBid < 0) return "passed out";
    std::string text = std::to_string(contract.Level) + std::string(1, "CDHSN"[contract.Strain]);
    if (contract.Redoubled)
        text += " XX";
    else if (contract.Doubled)
        text += " X";
    return text;
}

TEST_F(ComputerTableWithoutRules, TheHandCodedCallsAloneBidEveryDealLegallyToTheEnd) {
    Random random(19970305);
    std::map<std::string, int> contracts;
    for (int deal = 0; deal < kDeals; ++deal) {
        GameState game;
        ASSERT_NO_FATAL_FAILURE(BidDeal(deal, random, game));
        ++contracts[ContractText(game.Auction)];
    }
    // No call needed the bidder's legality guard, which logs what it replaces.
    EXPECT_EQ(Read("gamelog.txt").find("illegal call"), std::string::npos) << Read("gamelog.txt");
    std::cout << "Final contracts of " << kDeals << " deals bid without rules:\n";
    for (const auto& [contract, count] : contracts) std::cout << "  " << contract << ": " << count << "\n";
}

}  // namespace
}  // namespace zarna
