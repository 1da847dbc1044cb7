// A deal typed in by hand for testing: four hands of text, read card by card and checked to make up
// the whole deck before they replace the hands of the game.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/uZarna.h"

namespace zarna {

// One typed hand. Cards stand at characters 1, 4, 7, ...: a rank ("2".."9", "0" for the ten, "W", "D",
// "K", "A") and a suit ("c", "d", "h", "s"), either case; the character after each card is skipped
// unread, and reading stops when fewer than two characters are left.
struct TypedHand {
    std::vector<CardEntry> Cards;  // in the order typed, up to the first bad character
    size_t BadCharacterAt = 0;     // 1-based position of a character that is no rank or suit; 0 when none
};
TypedHand ReadTypedHand(std::string_view text);

struct ManualDeal {
    // Set when every hand holds 13 cards and together they make up the deck, once each.
    std::optional<std::array<CardList, kSeatCount>> Hands;
    // CP1250, in the order found: the first wrong hand, or every missing and repeated card.
    std::vector<std::string> Problems;
};
// The hands of S, W, N and E as typed (CP1250).
ManualDeal CheckManualDeal(const std::array<std::string, kSeatCount>& typed);

}  // namespace zarna
