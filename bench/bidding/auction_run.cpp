#include "bench/bidding/auction_run.h"

#include <chrono>

#include "game/table/call_rules.h"

namespace zarna::bench {

AuctionRun BidBoard(const Board& board, const ConventionBlock& conventions, const ComputerCall& computerCall) {
    GameState game;
    game.Conventions = conventions;
    game.Dealer = board.Dealer;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        game.Seats[seat].Kind = PlayerKind::Computer;
        game.Seats[seat].Seat = SeatIndex(seat);
        game.Seats[seat].Hand = board.Hands[seat];
    }
    game.AuctionActive = true;
    AuctionRun run;
    while (AuctionOutcomeOf(game.Auction) == AuctionOutcome::Continues && game.Auction.Count < BidList::kMaxCalls) {
        const BidList before = game.Auction;
        game.CurrentBidder = SeatIndex((board.Dealer + before.Count) % kSeatCount);
        const auto start = std::chrono::steady_clock::now();
        computerCall(game);
        run.Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++run.Calls;
        BidRecord call = game.Auction.Count == before.Count + 1 ? game.Auction.Calls[before.Count] : BidRecord{};
        if (game.Auction.Count != before.Count + 1 || CheckCall(before, call) != CallVerdict::Legal) {
            ++run.IllegalCalls;
            game.Auction = before;
            AppendBid({0, kPass, {}}, game.Auction);
        }
    }
    run.Auction = game.Auction;
    return run;
}

}  // namespace zarna::bench
