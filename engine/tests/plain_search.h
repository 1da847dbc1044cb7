// The card search written plainly, node by node as the engine's rules state it, with no shortcut of
// its own: the yardstick the fast search is held to in the tests and the benchmark.
#pragma once

#include <cstdint>

#include "engine/engine_game.h"
#include "engine/eval_params.h"

namespace lewomat::plain {

struct PlainAnswer {
    int slot = -1;
    int32_t value = 0;
    uint64_t nodes = 0;
};

// Chooses the card of the player to move looking `depth` tricks ahead; `game` is played on in place and
// restored.
PlainAnswer SearchRoot(EngineGame& game, int depth, const EvalParams& params, int32_t declarer);

// Plays the deal out choosing each card with a search of two tricks; returns the tricks of the side to
// move and writes the cards played to `moves` (room for 52).
int32_t PlayOut(EngineGame& game, const EvalParams& params, int32_t declarer, int32_t* moves);

}  // namespace lewomat::plain
