// The follow-suit test of a card for the player to move.
#pragma once

#include "game/logic/uZarna.h"

namespace zarna {

enum class CardVerdict {
    Legal,
    NotACard,        // a suit or rank out of range
    TrickFull,       // the four cards of the trick lie on the table
    MustFollowSuit,  // the mover holds a card of the led suit
    NotInHand,
};

CardVerdict CheckCard(const GameState& game, const CardEntry& card);
inline bool IsCardLegal(const GameState& game, const CardEntry& card) {
    return CheckCard(game, card) == CardVerdict::Legal;
}

int CardsOnTable(const TrickRecord& trick);
inline bool TrickComplete(const TrickRecord& trick) { return CardsOnTable(trick) == kSeatCount; }

}  // namespace zarna
