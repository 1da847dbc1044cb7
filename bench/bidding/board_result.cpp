#include "bench/bidding/board_result.h"

#include <cstdio>
#include <cstdlib>

#include "bench/bidding/duplicate_score.h"
#include "game/logic/auction_contract.h"

namespace zarna::bench {
namespace {

int GameTricks(Strain denomination) {
    return denomination == kNoTrump ? 9 : denomination >= kHearts ? 10 : 11;
}

bool MakesGame(const DoubleDummyFacts& facts, int side) {
    for (int strain = kClubs; strain <= kNoTrump; ++strain)
        if (facts.SideTricks(side, Strain(strain)) >= GameTricks(Strain(strain))) return true;
    return false;
}

bool MakesSlam(const DoubleDummyFacts& facts, int side) {
    for (int strain = kClubs; strain <= kNoTrump; ++strain)
        if (facts.SideTricks(side, Strain(strain)) >= 12) return true;
    return false;
}

int HighCardPoints(const CardList& hand) {
    int points = 0;
    for (const CardEntry& card : hand.Entries())
        if (card.Rank >= kJack) points += card.Rank - kTen;
    return points;
}

struct BestContract {
    int Score = 0;  // the side's own view; 0 when nothing scores more than passing
    SeatIndex Declarer = kNorth;
    uint8_t Level = 0;  // 0: pass
    Strain Denomination = kClubs;
};

BestContract BestContractOf(const Board& board, const DoubleDummyFacts& facts, int side) {
    BestContract best;
    const SeatIndex seats[2] = {side == 0 ? kNorth : kEast, side == 0 ? kSouth : kWest};
    for (uint8_t level = 1; level <= 7; ++level)
        for (int strain = kClubs; strain <= kNoTrump; ++strain)
            for (SeatIndex seat : seats) {
                const int score = DuplicateScore({level, Strain(strain)}, board.Vulnerable[side],
                                                 facts.Tricks[strain][seat]);
                if (score > best.Score) best = {score, seat, level, Strain(strain)};
            }
    return best;
}

}  // namespace

BidList PassedOutAuction() {
    BidList auction;
    for (int k = 0; k < kSeatCount; ++k) AppendBid({0, kPass, {}}, auction);
    return auction;
}

BidList StrongerSideAuction(const Board& board, const DoubleDummyFacts& facts) {
    const int points[2] = {HighCardPoints(board.Hands[kNorth]) + HighCardPoints(board.Hands[kSouth]),
                           HighCardPoints(board.Hands[kEast]) + HighCardPoints(board.Hands[kWest])};
    const BestContract best[2] = {BestContractOf(board, facts, 0), BestContractOf(board, facts, 1)};
    const int side = points[0] != points[1] ? (points[0] > points[1] ? 0 : 1) : (best[0].Score >= best[1].Score ? 0 : 1);
    const BestContract& contract = best[side];
    if (contract.Level == 0) return PassedOutAuction();
    BidList auction;
    for (SeatIndex seat = board.Dealer; seat != contract.Declarer; seat = SeatIndex((seat + 1) % kSeatCount))
        AppendBid({0, kPass, {}}, auction);
    AppendBid({contract.Level, contract.Denomination, {}}, auction);
    for (int k = 0; k < 3; ++k) AppendBid({0, kPass, {}}, auction);
    return auction;
}

BoardResult ScoreBoard(const Board& board, const DoubleDummyFacts& facts, const BidList& auction) {
    BoardResult result;
    const AuctionContract contract = ContractOfAuction(auction);
    const std::optional<SeatIndex> declarer = DeclarerOfAuction(auction, board.Dealer);
    const int parSide = facts.ParScore > 0 ? 0 : facts.ParScore < 0 ? 1 : -1;
    if (!declarer) {
        result.PassedOut = true;
        result.ParContract = facts.Par.empty();
    } else {
        const int side = SideOf(*declarer);
        const PlayedContract played{contract.Level, contract.Strain, contract.Doubled, contract.Redoubled};
        const int score = DuplicateScore(played, board.Vulnerable[side], facts.Tricks[contract.Strain][*declarer]);
        result.Score = side == 0 ? score : -score;
        for (const ParContract& par : facts.Par)
            if (par.Level == contract.Level && par.Denomination == contract.Strain && par.Side == side)
                result.ParContract = true;
        const bool game = IsGameLevel(contract.Level, contract.Strain);
        result.GameOverbid = game && !IsSlamLevel(contract.Level) && !MakesGame(facts, side);
        result.SlamOverbid = IsSlamLevel(contract.Level) && !MakesSlam(facts, side);
    }
    result.Imps = Imps(result.Score - facts.ParScore);
    if (parSide >= 0) {
        const bool ownContract = declarer && SideOf(*declarer) == parSide;
        const bool stoppedLow = !declarer || ownContract;
        result.GameMissed = MakesGame(facts, parSide) && stoppedLow &&
                            !(ownContract && IsGameLevel(contract.Level, contract.Strain));
        result.SlamMissed = MakesSlam(facts, parSide) && stoppedLow && !(ownContract && IsSlamLevel(contract.Level));
    }
    return result;
}

void SystemFigures::Add(const BoardResult& result, const AuctionRun& run) {
    ++Deals;
    AbsoluteImps += std::abs(result.Imps);
    ParContracts += result.ParContract;
    GamesMissed += result.GameMissed;
    GamesOverbid += result.GameOverbid;
    SlamsMissed += result.SlamMissed;
    SlamsOverbid += result.SlamOverbid;
    PassedOut += result.PassedOut;
    IllegalCalls += run.IllegalCalls;
    Calls += run.Calls;
    Seconds += run.Seconds;
}

std::string FiguresHeader() {
    return "| system | IMPs from par per deal | par contract | games missed | games overbid | slams missed | "
           "slams overbid | passed out | illegal calls | time per call |\n"
           "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|";
}

std::string FiguresRow(const std::string& name, const SystemFigures& f) {
    char row[256];
    const double deals = f.Deals ? f.Deals : 1;
    std::snprintf(row, sizeof row, "| %s | %.2f | %.1f%% | %d | %d | %d | %d | %d | %d | %.0f µs |", name.c_str(),
                  f.AbsoluteImps / deals, 100.0 * f.ParContracts / deals, f.GamesMissed, f.GamesOverbid,
                  f.SlamsMissed, f.SlamsOverbid, f.PassedOut, f.IllegalCalls,
                  f.Calls ? 1e6 * f.Seconds / f.Calls : 0.0);
    return row;
}

}  // namespace zarna::bench
