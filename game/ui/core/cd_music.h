// The music switch: an audio CD played from its beginning, again and again, while "&Muzyka" is on.
#pragma once

#include "platform/cd_audio.h"

namespace zarna {

class CdMusic {
  public:
    explicit CdMusic(CdAudio& cd);
    ~CdMusic() { cd_.OnPlayCompleted = nullptr; }
    CdMusic(const CdMusic&) = delete;
    CdMusic& operator=(const CdMusic&) = delete;

    // The check mark of "&Muzyka".
    bool On() const { return on_; }

    // At start-up with the switch on, and when the player switches it on: the device is tested, then the
    // disc played; the switch stays off when either fails.
    void SwitchOn();
    void SwitchOff();
    // At exit: the play stops and the device closes.
    void Shutdown();

  private:
    // The end of a play while the switch is on starts the disc again.
    void PlayCompleted();

    CdAudio& cd_;
    bool on_ = false;
};

}  // namespace zarna
