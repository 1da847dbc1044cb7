// Four computer seats bid seeded deals from start to end with the shipped data, and the defender on lead
// leads a card of its hand.
#include <gtest/gtest.h>

#include "game/logic/auction_contract.h"
#include "game/logic/call_legality.h"
#include "game/logic/convention_files.h"
#include "game/logic/ohstlic.h"
#include "game/logic/text_tables.h"
#include "game/logic/ubidder.h"

namespace zarna {
namespace {

const std::filesystem::path kProgramFolder = ZARNA_PROGRAM_DIR;

constexpr int kDeals = 1000;

TEST(ComputerTable, FourComputersBidSeededDealsWithLegalCallsToTheEnd) {
    LoadTextTables(kProgramFolder);
    Random random(20240611);
    int contracts = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        GameState game;
        game.Conventions = LoadSystemConventions(kProgramFolder / "orginal.rd", static_cast<uint8_t>(deal % kSystemCount));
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
                << "deal " << deal << " call " << before.Count + 1 << ": " << int(pair.Level) << "/" << int(pair.Strain);
            game.CurrentBidder = NextSeat(game.CurrentBidder);
        }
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

}  // namespace
}  // namespace zarna
