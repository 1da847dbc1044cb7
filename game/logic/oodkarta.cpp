#include "game/logic/oodkarta.h"

#include <algorithm>
#include <stdexcept>

#include "game/logic/uZarna.h"

namespace zarna {

HandEval::HandEval(const HandPairs& cards, int8_t spread) : cards_(cards) {
    for (const HandCard& card : cards_)
        if (card.Rank > kAce || card.Suit > 3) throw std::invalid_argument("card out of range in a hand");
    Evaluate();
    Spread = spread;
}

bool HandEval::HasCard(uint8_t rank, uint8_t suit) const {
    return std::any_of(cards_.begin(), cards_.end(), [&](const HandCard& card) {
        if (card.Suit != suit) return false;
        return rank == kAceOrKing ? card.Rank >= kKing : card.Rank == rank;
    });
}

void HandEval::Evaluate() {
    Points = 0;
    Lengths = {};
    TopHonour = {};
    Kings = {};
    Aces = 0;
    KingCount = 0;
    int points = 0;
    for (const HandCard& card : cards_) {
        if (card.Rank > 8) points += card.Rank - 8;
        if (card.Rank == kAce) {
            ++Aces;
            TopHonour[card.Suit] = 1;
        }
        if (card.Rank == kKing) {
            ++KingCount;
            Kings[card.Suit] = 1;
            TopHonour[card.Suit] = 1;
        }
        ++Lengths[card.Suit];
    }
    // Shortness counts, but a suit of ten or more cards replaces what the suits before it gave.
    int distribution = 0;
    for (uint8_t length : Lengths) {
        if (length <= 1) distribution += 2;
        if (length == 0) distribution += 2;
        if (length >= 10) distribution = 12 * (length - 9);
    }
    Points = static_cast<uint8_t>(points + distribution / 2);
}

int8_t HandEval::StrainPoints(bool trumpFit, Random& random) const {
    int t = 0;
    for (size_t suit = 0; suit < 4; ++suit) {
        if (Lengths[suit] >= 6) t += 2;
        for (size_t other = 0; other < 4; ++other)
            if (other != suit && Lengths[other] > 5 && Lengths[suit] > 5) ++t;
        if (!trumpFit) {
            if (Lengths[suit] <= 1) t -= 2;
            if (Lengths[suit] == 0) t -= 2;
        }
    }
    int result = Points + t / 2;
    if (Spread != 0) result += static_cast<int>(random.NextReal() * Spread);
    return static_cast<int8_t>(std::clamp(result, -128, 127));
}

}  // namespace zarna
