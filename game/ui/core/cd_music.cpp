#include "game/ui/core/cd_music.h"

namespace zarna {

CdMusic::CdMusic(CdAudio& cd) : cd_(cd) {
    cd_.OnPlayCompleted = [this] { PlayCompleted(); };
}

void CdMusic::SwitchOn() {
    on_ = false;
    if (!cd_.TestDevice()) return;
    cd_.SetNotify(false);
    const bool opened = cd_.Open();
    cd_.SetNotify(true);
    on_ = opened && cd_.Play();
}

void CdMusic::SwitchOff() {
    on_ = false;
    cd_.SetNotify(false);
    cd_.Stop();
    cd_.Close();
}

void CdMusic::PlayCompleted() {
    if (!on_) return;
    cd_.Close();
    cd_.SetNotify(true);
    on_ = cd_.Open() && cd_.Play();
}

void CdMusic::Shutdown() {
    cd_.SetNotify(false);
    if (on_) cd_.Stop();
    cd_.Close();
    on_ = false;
}

}  // namespace zarna
