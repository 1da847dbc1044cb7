// Double-dummy facts of each board from the DDS solver: the tricks every seat takes as declarer in every
// strain, and the par score and contracts with the dealer to bid first. The solver runs once per board;
// a cache file beside the benchmark keeps its answers for the next run.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench/bidding/boards.h"

namespace zarna::bench {

struct ParContract {
    uint8_t Level = 0;
    Strain Denomination = kClubs;
    int Side = 0;  // 0 North-South, 1 East-West
};

struct DoubleDummyFacts {
    std::array<std::array<uint8_t, kSeatCount>, 5> Tricks{};  // [strain clubs..no trump][SeatIndex]
    int ParScore = 0;                                         // North-South's view
    std::vector<ParContract> Par;                             // empty when par is a pass-out

    // The most tricks a side takes in a strain with its better declarer.
    int SideTricks(int side, Strain denomination) const;
};

// The facts of every board, in board order. Boards the cache holds are not solved again; the others are
// solved and added to it.
std::vector<DoubleDummyFacts> SolveBoards(const std::vector<Board>& boards, const std::filesystem::path& cache);

}  // namespace zarna::bench
