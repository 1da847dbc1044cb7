// The game messages that the deal sends, by type, and the payloads the deal builds for them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/logic/uZarna.h"

namespace zarna {

inline constexpr uint8_t kMsgSeat = 3;
inline constexpr uint8_t kMsgDealer = 7;
inline constexpr uint8_t kMsgStartAuction = 9;
inline constexpr uint8_t kMsgCall = 10;
inline constexpr uint8_t kMsgCard = 11;
inline constexpr uint8_t kMsgResume = 18;
inline constexpr uint8_t kMsgStart = 20;
inline constexpr uint8_t kMsgUndoTo = 21;  // the position to undo to, a 32-bit integer
inline constexpr uint8_t kMsgRestartAuction = 24;
inline constexpr uint8_t kMsgRestartPlay = 25;
inline constexpr uint8_t kMsgCollect = 26;
inline constexpr uint8_t kMsgClaim = 27;
inline constexpr uint8_t kMsgNextDeal = 28;
inline constexpr uint8_t kMsgDealEnd = 31;
inline constexpr uint8_t kMsgAskCollect = 37;
inline constexpr uint8_t kMsgNewGame = 39;

// The hands of S, W, N and E travel as messages 33 to 36.
constexpr uint8_t HandMessageOf(SeatIndex seat) { return static_cast<uint8_t>(33 + seat); }

// A 32-bit little-endian integer.
std::vector<uint8_t> Int32Payload(int32_t value);

}  // namespace zarna
