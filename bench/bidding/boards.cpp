#include "bench/bidding/boards.h"

#include <algorithm>

#include "platform/random.h"

namespace zarna::bench {
namespace {

constexpr std::array<SeatIndex, kSeatCount> kDealers = {kNorth, kEast, kSouth, kWest};
// Who is vulnerable on boards 1..16: 0 nobody, 1 North-South, 2 East-West, 3 both.
constexpr std::array<int, 16> kVulnerability = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
constexpr char kRanks[] = "23456789TJQKA";

// The ranks held in one suit, ace first.
std::string SuitText(const CardList& hand, uint8_t suit) {
    std::string text;
    for (int rank = kRankCount - 1; rank >= 0; --rank)
        for (const CardEntry& card : hand.Entries())
            if (card.Suit == suit && card.Rank == rank) text += kRanks[rank];
    return text;
}

}  // namespace

std::vector<Board> MakeBoards(int count, uint64_t seed) {
    Random random(seed);
    std::vector<Board> boards;
    for (int i = 0; i < count; ++i) {
        GameState game;
        DealHands(game, random);
        Board board;
        board.Number = i + 1;
        board.Dealer = kDealers[i % 4];
        const int vulnerable = kVulnerability[i % 16];
        board.Vulnerable = {(vulnerable & 1) != 0, (vulnerable & 2) != 0};
        for (int seat = 0; seat < kSeatCount; ++seat) board.Hands[seat] = game.Seats[seat].Hand;
        boards.push_back(board);
    }
    return boards;
}

std::string PbnDeal(const Board& board) {
    std::string text = "N:";
    for (SeatIndex seat : {kNorth, kEast, kSouth, kWest}) {
        if (seat != kNorth) text += ' ';
        for (int suit = kSpades; suit >= kClubs; --suit) {
            text += SuitText(board.Hands[seat], static_cast<uint8_t>(suit));
            if (suit != kClubs) text += '.';
        }
    }
    return text;
}

std::string HandText(const CardList& hand) {
    std::string text;
    for (int suit = kSpades; suit >= kClubs; --suit) {
        const std::string ranks = SuitText(hand, static_cast<uint8_t>(suit));
        text += std::string(suit == kSpades ? "" : " ") + "SHDC"[3 - suit] + " " + (ranks.empty() ? "-" : ranks);
    }
    return text;
}

}  // namespace zarna::bench
