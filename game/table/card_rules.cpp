#include "game/table/card_rules.h"

namespace zarna {

int CardsOnTable(const TrickRecord& trick) {
    int count = 0;
    for (const CardEntry& card : trick.Cards) count += card.Present ? 1 : 0;
    return count;
}

CardVerdict CheckCard(const GameState& game, const CardEntry& card) {
    if (!IsValidCard(card) || !game.ToMove || *game.ToMove >= kSeatCount) return CardVerdict::NotACard;
    const SeatIndex mover = *game.ToMove;
    const TrickRecord& trick = game.CurrentTrick;
    if (TrickComplete(trick)) return CardVerdict::TrickFull;
    const CardList& hand = game.Seats[mover].Hand;
    if (CardsOnTable(trick) > 0) {
        // The leader is the first seat clockwise after the mover whose card lies.
        SeatIndex leader = NextSeat(mover);
        while (!trick.Cards[leader].Present) leader = NextSeat(leader);
        const uint8_t led = trick.Cards[leader].Suit;
        bool holdsLedSuit = false;
        for (const CardEntry& held : hand.Entries()) holdsLedSuit = holdsLedSuit || held.Suit == led;
        if (holdsLedSuit && card.Suit != led) return CardVerdict::MustFollowSuit;
    }
    return FindCard(card, hand) != 0 ? CardVerdict::Legal : CardVerdict::NotInHand;
}

}  // namespace zarna
