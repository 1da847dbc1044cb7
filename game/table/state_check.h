// Whether a game state, read from a file or received whole, can be played on: its cards, its auction
// and its play agree with each other and with the rules.
#pragma once

#include <optional>

#include "game/logic/uZarna.h"

namespace zarna {

// The message text index of the first problem found (msg::kReason...), none for a sound state.
std::optional<int> FindStateProblem(const GameState& game);

// Whether the hands, the completed tricks and the cards on the table hold the 52 cards once each, and
// no hand more than 13: the index of the problem, as above.
std::optional<int> FindCardProblem(const GameState& game);

}  // namespace zarna
