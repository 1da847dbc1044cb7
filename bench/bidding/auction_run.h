// One auction of the benchmark: four computer seats playing the same conventions bid a board through
// the game's computer bidder.
#pragma once

#include <functional>

#include "bench/bidding/boards.h"
#include "game/logic/convention_block.h"

namespace zarna::bench {

struct AuctionRun {
    BidList Auction;
    int Calls = 0;
    int IllegalCalls = 0;  // calls the auction could not take; each one is replaced by a pass
    double Seconds = 0;    // spent in the bidder
};

// Appends the call of game.CurrentBidder to game.Auction (ComputerBid in the game).
using ComputerCall = std::function<void(GameState&)>;

AuctionRun BidBoard(const Board& board, const ConventionBlock& conventions, const ComputerCall& computerCall);

}  // namespace zarna::bench
