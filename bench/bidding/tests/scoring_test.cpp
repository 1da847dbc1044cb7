// The benchmark's scoring against worked examples: duplicate scores, the IMP scale, the board rotation,
// the solver's par by side and vulnerability, and a board scored from its auction.
#include <gtest/gtest.h>

#include "bench/bidding/board_result.h"
#include "bench/bidding/duplicate_score.h"
#include "game/logic/tests/temp_folder.h"

namespace zarna::bench {
namespace {

struct ScoreCase {
    PlayedContract Contract;
    bool Vulnerable;
    int Tricks;
    int Expected;
};

TEST(DuplicateScoreTest, WorkedExamples) {
    const ScoreCase cases[] = {
        {{4, kSpades}, false, 10, 420},
        {{4, kSpades}, true, 10, 620},
        {{3, kNoTrump}, false, 10, 430},
        {{1, kNoTrump}, true, 7, 90},
        {{5, kClubs}, true, 11, 600},
        {{4, kClubs}, false, 12, 170},
        {{6, kHearts}, false, 12, 980},
        {{6, kHearts}, true, 13, 1460},
        {{7, kNoTrump}, true, 13, 2220},
        {{7, kSpades}, false, 13, 1510},
        {{4, kSpades}, true, 8, -200},
        {{3, kNoTrump}, false, 5, -200},
        {{2, kClubs, true}, false, 8, 180},
        {{1, kNoTrump, true}, true, 8, 380},
        {{4, kHearts, true}, false, 10, 590},
        {{2, kSpades, true, true}, false, 8, 640},
        {{1, kClubs, true, true}, false, 7, 230},
        {{3, kNoTrump, true}, true, 6, -800},
        {{4, kSpades, true}, false, 6, -800},
        {{5, kDiamonds, true}, false, 9, -300},
        {{6, kSpades, true, true}, true, 10, -1000},
        {{7, kNoTrump, true}, false, 0, -3500},
    };
    for (const ScoreCase& c : cases)
        EXPECT_EQ(DuplicateScore(c.Contract, c.Vulnerable, c.Tricks), c.Expected)
            << int(c.Contract.Level) << " strain " << int(c.Contract.Denomination) << " doubled "
            << c.Contract.Doubled << c.Contract.Redoubled << " vulnerable " << c.Vulnerable << ", " << c.Tricks
            << " tricks";
}

TEST(ImpScaleTest, StepsAndSign) {
    const std::pair<int, int> cases[] = {{0, 0},     {10, 0},    {20, 1},     {40, 1},    {50, 2},
                                         {120, 3},   {130, 4},   {420, 9},    {430, 10},  {720, 12},
                                         {1000, 14}, {1500, 17}, {3990, 23},  {4000, 24}, {7600, 24},
                                         {-20, -1},  {-620, -12}, {-2210, -19}};
    for (const auto& [difference, imps] : cases) EXPECT_EQ(Imps(difference), imps) << difference;
}

TEST(BoardRotationTest, DealerAndVulnerabilityAsOnADuplicateSet) {
    // Boards 1..16: dealer N E S W in turn; vulnerable "-" none, "NS", "EW", "B" both. Board 17 is board 1.
    const std::string kTable[] = {"-", "NS", "EW", "B", "NS", "EW", "B", "-",
                                  "EW", "B", "-", "NS", "B", "-", "NS", "EW"};
    const SeatIndex kDealers[] = {kNorth, kEast, kSouth, kWest};
    const std::vector<Board> boards = MakeBoards(20, 7);
    for (const Board& board : boards) {
        const int k = (board.Number - 1) % 16;
        const std::string& vulnerable = kTable[k];
        EXPECT_EQ(board.Dealer, kDealers[(board.Number - 1) % 4]) << "board " << board.Number;
        EXPECT_EQ(board.Vulnerable[0], vulnerable == "NS" || vulnerable == "B") << "board " << board.Number;
        EXPECT_EQ(board.Vulnerable[1], vulnerable == "EW" || vulnerable == "B") << "board " << board.Number;
    }
}

// Every hand one whole suit: the side holding spades makes 7 spades (and its other suit), the other side
// its own two suits, neither side a trick in no trump. Par is the grand slam in spades, bid and made.
Board OneSuitEach(SeatIndex spades, bool vulnerableNS, bool vulnerableEW, SeatIndex dealer) {
    Board board;
    board.Dealer = dealer;
    board.Vulnerable = {vulnerableNS, vulnerableEW};
    for (int k = 0; k < kSeatCount; ++k) {
        const SeatIndex seat = SeatIndex((spades + k) % kSeatCount);
        CardList& hand = board.Hands[seat];
        for (uint8_t rank = 0; rank < kRankCount; ++rank) hand.Cards[rank] = {uint8_t(kSpades - k), rank};
        hand.Count = kRankCount;
    }
    return board;
}

class SolverFactsTest : public TempFolderTest {};

TEST_F(SolverFactsTest, ParBySideAndVulnerabilityFromNorthSouthsView) {
    struct Case {
        SeatIndex Spades;
        bool VulnerableNS, VulnerableEW;
        SeatIndex Dealer;
        int ParScore;
        int ParSide;
    };
    const Case cases[] = {
        {kNorth, false, false, kNorth, 1510, 0}, {kNorth, true, false, kEast, 2210, 0},
        {kSouth, false, true, kWest, 1510, 0},   {kSouth, true, true, kSouth, 2210, 0},
        {kEast, false, false, kNorth, -1510, 1}, {kWest, true, false, kEast, -1510, 1},
        {kEast, false, true, kSouth, -2210, 1},  {kWest, true, true, kWest, -2210, 1},
    };
    std::vector<Board> boards;
    for (const Case& c : cases) boards.push_back(OneSuitEach(c.Spades, c.VulnerableNS, c.VulnerableEW, c.Dealer));
    const std::vector<DoubleDummyFacts> facts = SolveBoards(boards, folder_ / "cache.txt");
    // The cache answers the same on a second reading.
    const std::vector<DoubleDummyFacts> cached = SolveBoards(boards, folder_ / "cache.txt");
    for (size_t i = 0; i < boards.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(facts[i].ParScore, c.ParScore);
        ASSERT_EQ(facts[i].Par.size(), 1u);
        EXPECT_EQ(facts[i].Par[0].Level, 7);
        EXPECT_EQ(facts[i].Par[0].Denomination, kSpades);
        EXPECT_EQ(facts[i].Par[0].Side, c.ParSide);
        EXPECT_EQ(cached[i].ParScore, c.ParScore);
        EXPECT_EQ(cached[i].Tricks, facts[i].Tricks);
        const SeatIndex partner = SeatIndex((c.Spades + 2) % kSeatCount);
        const SeatIndex left = SeatIndex((c.Spades + 1) % kSeatCount);
        EXPECT_EQ(facts[i].Tricks[kSpades][c.Spades], 13);
        EXPECT_EQ(facts[i].Tricks[kSpades][partner], 13);
        EXPECT_EQ(facts[i].Tricks[kSpades][left], 0);
        EXPECT_EQ(facts[i].Tricks[kHearts][left], 13);
        EXPECT_EQ(facts[i].Tricks[kNoTrump][c.Spades], 0);
    }
}

BidList AuctionOf(std::initializer_list<BidRecord> calls) {
    BidList auction;
    for (const BidRecord& call : calls) AppendBid(call, auction);
    return auction;
}

TEST_F(SolverFactsTest, BoardScoredFromItsAuction) {
    // North holds the spades and deals; North-South vulnerable: par +2210.
    const Board board = OneSuitEach(kNorth, true, false, kNorth);
    const DoubleDummyFacts facts = SolveBoards({board}, folder_ / "cache.txt")[0];
    const BidRecord pass{0, kPass, {}}, dbl{0, kDouble, {}};
    struct Case {
        BidList Auction;
        int Score, Imps;
        bool ParContract, GameMissed, SlamMissed;
    };
    const Case cases[] = {
        {AuctionOf({{1, kSpades, {}}, pass, {4, kSpades, {}}, pass, pass, pass}), 710, -17, false, false, true},
        {AuctionOf({{7, kSpades, {}}, pass, pass, pass}), 2210, 0, true, false, false},
        {AuctionOf({pass, pass, pass, pass}), 0, -19, false, true, true},
        // East's 7 hearts doubled makes: -1770 against +2210; the par side did not stop low, it was outbid.
        {AuctionOf({{1, kSpades, {}}, {7, kHearts, {}}, dbl, pass, pass, pass}), -1770, -23, false, false, false},
        // North-South in no trump take no trick: 7NT doubled, vulnerable, 13 down.
        {AuctionOf({{7, kNoTrump, {}}, dbl, pass, pass, pass}), -3800, -24, false, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const BoardResult result = ScoreBoard(board, facts, cases[i].Auction);
        EXPECT_EQ(result.Score, cases[i].Score) << "case " << i;
        EXPECT_EQ(result.Imps, cases[i].Imps) << "case " << i;
        EXPECT_EQ(result.ParContract, cases[i].ParContract) << "case " << i;
        EXPECT_EQ(result.GameMissed, cases[i].GameMissed) << "case " << i;
        EXPECT_EQ(result.SlamMissed, cases[i].SlamMissed) << "case " << i;
    }
    // The yardsticks: both sides hold 20 high-card points; the tie goes to the side with the better contract.
    EXPECT_EQ(ScoreBoard(board, facts, StrongerSideAuction(board, facts)).Score, 2210);
    EXPECT_EQ(ScoreBoard(board, facts, PassedOutAuction()).Score, 0);
}

}  // namespace
}  // namespace zarna::bench
