// The play position handed to the card-play engine, and the engine's move read back as a card.
#pragma once

#include <cstdint>

#include "game/logic/uZarna.h"
#include "game/table/table_ports.h"

namespace zarna {

// Makes a new engine game from the hands, the trump, the trick on the table and the declarer.
void LoadEnginePosition(const GameState& game, CardEngine& engine);

// An engine move is rank * 256 + suit.
inline CardEntry CardOfEngineMove(int32_t move) {
    return {static_cast<uint8_t>(move & 0xFF), static_cast<uint8_t>((move >> 8) & 0xFF), 0};
}

}  // namespace zarna
