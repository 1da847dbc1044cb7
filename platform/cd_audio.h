// The audio CD player of the game's music. Linux offers no CD audio device here: every call reports
// that none exists, so the music stays off.
#pragma once

namespace zarna {

class CdAudio {
  public:
    // Opens the system's CD audio device and closes it again at once; false when there is none.
    static bool TestDevice() { return false; }

    bool Open() { return false; }
    bool Play() { return false; }
    void Stop() {}
    void Close() {}
    void SetNotify(bool) {}
};

}  // namespace zarna
