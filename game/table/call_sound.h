// The wave files that speak the calls: one voice per person, a fixed one per seat for the others.
#pragma once

#include <optional>
#include <string>

#include "game/logic/uZarna.h"

namespace zarna {

// The person's picture number when the seat holds a person of the roster; otherwise E 1, S 2, W 7,
// N 8. Voice 0 becomes 8.
int VoiceNumber(SeatIndex seat, std::optional<int> personPicture);

// "DANE\Dzwieki\5\3Kier.wav" for three hearts by voice 5, "DANE\Dzwieki\5\kontra.wav" for a double.
std::string CallSoundName(int voice, const BidRecord& call);

inline constexpr const char* kIllegalCardSound = "DANE\\Dzwieki\\zlakarta.wav";

}  // namespace zarna
