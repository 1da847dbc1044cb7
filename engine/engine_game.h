// The one position the engine holds: four hands, the trump and the current trick, with the mechanics of
// playing a card and closing a trick.
#pragma once

#include <array>
#include <cstdint>

namespace lewomat {

constexpr int kSeats = 4;
constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int32_t kMaxHandCards = 13;
constexpr int kHandSlots = 18;
constexpr int32_t kNoTrump = 4;

// Rank 0..12 for the two up to the ace; suit 0 clubs, 1 diamonds, 2 hearts, 3 spades.
struct EngineCard {
    int8_t Rank = -1;
    int8_t Suit = -1;

    bool operator==(const EngineCard&) const = default;
};

constexpr EngineCard kEmptySlot{-1, -1};
// Stands for an argument that names no card, so that it can never pass for a real one.
constexpr EngineCard kNoSuchCard{-2, -2};

// The card (rank, suit), or kNoSuchCard when either is out of range.
EngineCard MakeEngineCard(int32_t suit, int32_t rank);
bool IsRealCard(EngineCard card);

struct EngineHand {
    int32_t Count = 0;
    std::array<EngineCard, kHandSlots> Cards{};
    int32_t Tricks = 0;

    bool operator==(const EngineHand&) const = default;
};

struct EngineGame {
    std::array<EngineHand, kSeats> Hands{};
    int32_t Trump = kNoTrump;
    int32_t Leader = 0;
    int32_t CardsOnTable = 0;
    std::array<EngineCard, kSeats> Table{};

    bool operator==(const EngineGame&) const = default;
};

// (Leader + CardsOnTable) mod 4, in 0..3 whatever the two fields hold.
int PlayerToMove(const EngineGame& game);

// True when the trump field names a suit; any other value plays as no trump.
inline bool IsTrumpSuit(int32_t trump) { return trump >= 0 && trump < kSuits; }

// Leader and trick count in range, every held card and every card played to the trick a real card,
// and no card twice: the positions the search works on.
bool IsSearchable(const EngineGame& game);

enum PlayResult { kTrickOpen = 0, kTrickComplete = 1, kDealOver = 2 };

// The player to move plays the card at `slot` of their hand; the last card of the hand fills the slot.
PlayResult PlayEngineCard(EngineGame& game, int slot);

// The highest trump, else the highest card of the suit led, wins; the winner leads next.
void CloseTrick(EngineGame& game);

}  // namespace lewomat
