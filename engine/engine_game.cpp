#include "engine/engine_game.h"

namespace lewomat {

EngineCard MakeEngineCard(int32_t suit, int32_t rank) {
    if (suit < 0 || suit >= kSuits || rank < 0 || rank >= kRanks) return kNoSuchCard;
    return EngineCard{static_cast<int8_t>(rank), static_cast<int8_t>(suit)};
}

bool IsRealCard(EngineCard card) {
    return card.Suit >= 0 && card.Suit < kSuits && card.Rank >= 0 && card.Rank < kRanks;
}

int PlayerToMove(const EngineGame& game) {
    const int64_t turn = static_cast<int64_t>(game.Leader) + game.CardsOnTable;
    return static_cast<int>(((turn % kSeats) + kSeats) % kSeats);
}

bool IsSearchable(const EngineGame& game) {
    if (game.Leader < 0 || game.Leader >= kSeats || game.CardsOnTable < 0 || game.CardsOnTable >= kSeats) {
        return false;
    }
    std::array<bool, kSuits * kRanks> seen{};
    auto takeCard = [&seen](EngineCard card) {
        if (!IsRealCard(card)) return false;
        bool& slot = seen[card.Suit * kRanks + card.Rank];
        if (slot) return false;
        slot = true;
        return true;
    };
    for (const EngineHand& hand : game.Hands) {
        for (int32_t i = 0; i < hand.Count; ++i) {
            if (!takeCard(hand.Cards[i])) return false;
        }
    }
    for (int32_t i = 0; i < game.CardsOnTable; ++i) {
        if (!takeCard(game.Table[(game.Leader + i) % kSeats])) return false;
    }
    return true;
}

PlayResult PlayEngineCard(EngineGame& game, int slot) {
    const int mover = PlayerToMove(game);
    EngineHand& hand = game.Hands[mover];
    game.Table[mover] = hand.Cards[slot];
    --hand.Count;
    hand.Cards[slot] = hand.Cards[hand.Count];
    hand.Cards[hand.Count] = kEmptySlot;
    ++game.CardsOnTable;
    if (game.CardsOnTable < kSeats) return kTrickOpen;
    return game.Hands[0].Count > 0 ? kTrickComplete : kDealOver;
}

void CloseTrick(EngineGame& game) {
    const int leader = PlayerToMove(game);  // four cards on the table: the leader again
    const int suitLed = game.Table[leader].Suit;
    int winner = leader;
    for (int i = 1; i < kSeats; ++i) {
        const int seat = (leader + i) % kSeats;
        const EngineCard card = game.Table[seat];
        const EngineCard best = game.Table[winner];
        const bool trumps = IsTrumpSuit(game.Trump) && card.Suit == game.Trump;
        const bool bestIsTrump = IsTrumpSuit(game.Trump) && best.Suit == game.Trump;
        if (trumps ? (!bestIsTrump || card.Rank > best.Rank)
                   : (!bestIsTrump && card.Suit == suitLed && card.Rank > best.Rank)) {
            winner = seat;
        }
    }
    game.Leader = winner;
    game.CardsOnTable = 0;
    ++game.Hands[winner].Tricks;
}

}  // namespace lewomat
