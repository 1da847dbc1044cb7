#include "game/table/call_sound.h"

namespace zarna {

int VoiceNumber(SeatIndex seat, std::optional<int> personPicture) {
    static constexpr int kSeatVoices[kSeatCount] = {2, 7, 8, 1};  // S, W, N, E
    const int voice = personPicture ? *personPicture : kSeatVoices[seat % kSeatCount];
    return voice == 0 ? 8 : voice;
}

std::string CallSoundName(int voice, const BidRecord& call) {
    std::string name = "DANE\\Dzwieki\\" + std::to_string(voice) + "\\";
    if (IsBid(call)) name += std::to_string(call.Level);
    name += kCallWords[call.Strain % kStrainCount];
    return name + ".wav";
}

}  // namespace zarna
