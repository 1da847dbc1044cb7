// Hands for tests, written suit by suit: Hand("AKQ32", "K54", "A2", "432") for spades, hearts, diamonds, clubs.
#pragma once

#include <stdexcept>
#include <string_view>

#include "game/logic/oodkarta.h"

namespace zarna {

inline HandPairs Hand(std::string_view spades, std::string_view hearts, std::string_view diamonds,
                      std::string_view clubs) {
    constexpr std::string_view kRanks = "23456789TJQKA";
    HandPairs hand{};
    size_t count = 0;
    const std::string_view suits[4] = {clubs, diamonds, hearts, spades};
    for (uint8_t suit = 0; suit < 4; ++suit) {
        for (char rank : suits[suit]) {
            if (count == hand.size()) throw std::invalid_argument("more than 13 cards");
            hand[count++] = HandCard{static_cast<uint8_t>(kRanks.find(rank)), suit};
        }
    }
    if (count != hand.size()) throw std::invalid_argument("fewer than 13 cards");
    return hand;
}

}  // namespace zarna
