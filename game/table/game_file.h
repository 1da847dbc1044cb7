// The saved game ("*.ZAR"): the game state, the count and records of the rubber's finished deals, and a
// record of the current deal, one after the other, with no header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/logic/deal_history.h"
#include "game/logic/records_codec.h"
#include "game/logic/uZarna.h"

namespace zarna {

inline constexpr size_t kGameFileCountOffset = kGameStateSize;
// A game without finished deals: the state, the count and the current deal.
inline constexpr size_t kGameFileBaseSize = kGameStateSize + 4 + kDealRecordSize;

struct SavedGame {
    GameState Game;
    DealHistory History;
};

std::vector<uint8_t> EncodeGameFile(const GameState& game, const DealHistory& history);

// Why a file of this many bytes cannot hold a saved game (a message text, CP1250); none when its size
// fits some count of finished deals. Checked before the file is read.
std::optional<std::string> FindGameFileSizeProblem(uintmax_t size);

// The game a saved-game file holds, ready to be resumed: the seat references restored from the record
// of the current deal and the finished deals scored again. Nothing when the file does not hold a game
// that can be played on; then `problem` says why (a message text, CP1250).
std::optional<SavedGame> DecodeGameFile(std::span<const uint8_t> bytes, std::string& problem);

}  // namespace zarna
