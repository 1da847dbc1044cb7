// How one auction fared against the board's par, and the figures of a system over all boards.
#pragma once

#include <string>

#include "bench/bidding/auction_run.h"
#include "bench/bidding/double_dummy.h"

namespace zarna::bench {

struct BoardResult {
    int Score = 0;  // North-South's view, the contract played double dummy
    int Imps = 0;   // North-South's view, against par
    bool PassedOut = false;
    bool ParContract = false;  // the par level and strain by the par side (or passed out at par 0)
    bool GameMissed = false;   // the par side makes a game but stopped below it or let the deal pass out
    bool SlamMissed = false;
    bool GameOverbid = false;  // a game-level contract by a side that makes no game in any strain
    bool SlamOverbid = false;
};

BoardResult ScoreBoard(const Board& board, const DoubleDummyFacts& facts, const BidList& auction);

// Yardsticks that read the figures: the auction of four passes, and the auction in which the side with
// more high-card points (on a tie the side with the better contract) bids straight to its best-scoring
// contract double dummy with its better declarer while the other side passes throughout.
BidList PassedOutAuction();
BidList StrongerSideAuction(const Board& board, const DoubleDummyFacts& facts);

struct SystemFigures {
    int Deals = 0;
    long AbsoluteImps = 0;
    int ParContracts = 0;
    int GamesMissed = 0;
    int GamesOverbid = 0;
    int SlamsMissed = 0;
    int SlamsOverbid = 0;
    int PassedOut = 0;
    int IllegalCalls = 0;
    long Calls = 0;
    double Seconds = 0;

    void Add(const BoardResult& result, const AuctionRun& run);
};

// One row of the printed table: IMPs per deal, par contracts in percent, the counts and the time per call.
std::string FiguresRow(const std::string& name, const SystemFigures& figures);
std::string FiguresHeader();

}  // namespace zarna::bench
