// The benchmark's deals: a seeded set of boards whose dealer and vulnerability rotate as on a
// duplicate board set (board 1: North deals, nobody vulnerable).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/uZarna.h"

namespace zarna::bench {

struct Board {
    int Number = 1;
    SeatIndex Dealer = kNorth;
    std::array<bool, 2> Vulnerable{};  // by side: 0 North-South, 1 East-West (SeatIndex % 2)
    std::array<CardList, kSeatCount> Hands{};  // by SeatIndex
};

inline int SideOf(SeatIndex seat) { return seat % 2; }

std::vector<Board> MakeBoards(int count, uint64_t seed);

// The deal in PBN form from North: "N:AKQ.J.T98.765 ...", suits spades to clubs.
std::string PbnDeal(const Board& board);
// One hand as "S AKQ H J D T98 C 765".
std::string HandText(const CardList& hand);

}  // namespace zarna::bench
