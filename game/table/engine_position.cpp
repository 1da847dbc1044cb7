#include "game/table/engine_position.h"

#include "game/table/card_rules.h"

namespace zarna {
namespace {

// The engine's seats 0..3 are N, E, S, W.
constexpr SeatIndex kEngineOrder[] = {kNorth, kEast, kSouth, kWest};

}  // namespace

void LoadEnginePosition(const GameState& game, CardEngine& engine) {
    engine.CreateGame();
    for (SeatIndex seat : kEngineOrder) {
        for (const CardEntry& card : game.Seats[seat].Hand.Entries()) {
            engine.GiveCard(ToEngineSeat(seat), card.Suit, card.Rank);
        }
    }
    engine.SetTrumphColor(game.Trump);
    const int mover = ToEngineSeat(game.ToMove.value_or(kSouth));
    const int onTable = CardsOnTable(game.CurrentTrick);
    engine.SetBeginner((mover - onTable + kSeatCount) % kSeatCount);
    engine.SetTurn(onTable);
    for (SeatIndex seat : kEngineOrder) {
        const CardEntry& card = game.CurrentTrick.Cards[seat];
        if (card.Present) engine.PutCardOnTable(ToEngineSeat(seat), card.Suit, card.Rank);
    }
    engine.SetContractPlayer(ToEngineSeat(PartnerSeat(game.Dummy)));
}

}  // namespace zarna
