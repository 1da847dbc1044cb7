// HandEval: the evaluation of one 13-card hand: points with distribution, suit lengths, aces and kings.
#pragma once

#include <array>
#include <cstdint>

#include "game/logic/obkarta.h"
#include "platform/random.h"

namespace zarna {

// A card as the bidder takes it: rank 0..12 for 2..ace, suit 0..3 clubs, diamonds, hearts, spades.
struct HandCard {
    uint8_t Rank = 0;
    uint8_t Suit = 0;
    bool operator==(const HandCard&) const = default;
};

// In a required card, this rank stands for the ace or the king of the suit.
inline constexpr uint8_t kAceOrKing = 20;

// The 13 cards of a hand, in the order of the seat's card list.
using HandPairs = std::array<HandCard, 13>;

class HandEval : public HandShape {
public:
    // HandEvalInit: evaluates the hand; a card out of range throws std::invalid_argument.
    HandEval(const HandPairs& cards, int8_t spread);

    // Rank kAceOrKing asks for the ace or the king of the suit.
    bool HasCard(uint8_t rank, uint8_t suit) const;
    void Evaluate();
    // Points for play in a strain: long suits count, and without a trump fit shortness costs; with a
    // spread, up to that much random variation is added.
    int8_t StrainPoints(bool trumpFit, Random& random = GameRandom()) const;

    const HandPairs& Cards() const { return cards_; }

    std::array<uint8_t, 4> TopHonour{};  // 1 when the suit holds the ace or the king
    uint8_t Aces = 0;
    std::array<uint8_t, 4> Kings{};      // 1 when the suit holds the king
    uint8_t KingCount = 0;
    int8_t Spread = 0;

private:
    HandPairs cards_;
};

}  // namespace zarna
