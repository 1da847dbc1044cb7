// The audio CD player of the game's music. Linux offers no CD audio device here: every call reports
// that none exists, so the music stays off. Other players derive from it.
#pragma once

#include <functional>

namespace zarna {

class CdAudio {
  public:
    virtual ~CdAudio() = default;

    // Opens the system's CD audio device ("cdaudio") and closes it again at once; false when there is none.
    virtual bool TestDevice() { return false; }

    virtual bool Open() { return false; }
    // Plays from the beginning of the disc; false on an error.
    virtual bool Play() { return false; }
    virtual void Stop() {}
    virtual void Close() {}
    // While on, the end of a play is reported through OnPlayCompleted.
    virtual void SetNotify(bool) {}

    std::function<void()> OnPlayCompleted;
};

}  // namespace zarna
