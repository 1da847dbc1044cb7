#include "game/ui/core/cd_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarna {
namespace {

class FakeCd : public CdAudio {
  public:
    bool TestDevice() override { return log("test"), present; }
    bool Open() override { return log("open"), opens; }
    bool Play() override { return log("play"), plays; }
    void Stop() override { log("stop"); }
    void Close() override { log("close"); }
    void SetNotify(bool on) override { log(on ? "notify" : "quiet"); }

    bool present = true, opens = true, plays = true;
    std::vector<std::string> calls;

  private:
    void log(const char* call) { calls.emplace_back(call); }
};

using Calls = std::vector<std::string>;

TEST(CdMusic, WithoutADeviceTheSwitchStaysOffAndNothingElseHappens) {
    CdAudio none;
    CdMusic music(none);
    music.SwitchOn();
    EXPECT_FALSE(music.On());
    music.Shutdown();
    EXPECT_FALSE(music.On());
}

TEST(CdMusic, SwitchingOnPlaysTheDiscFromItsBeginning) {
    struct Case {
        bool present, opens, plays, on;
        Calls calls;
    } cases[] = {
        {true, true, true, true, {"test", "quiet", "open", "notify", "play"}},
        {false, true, true, false, {"test"}},
        {true, false, true, false, {"test", "quiet", "open", "notify"}},
        {true, true, false, false, {"test", "quiet", "open", "notify", "play"}},
    };
    for (const Case& c : cases) {
        FakeCd cd;
        cd.present = c.present;
        cd.opens = c.opens;
        cd.plays = c.plays;
        CdMusic music(cd);
        music.SwitchOn();
        EXPECT_EQ(music.On(), c.on);
        EXPECT_EQ(cd.calls, c.calls);
    }
}

TEST(CdMusic, TheDiscRepeatsWhileTheSwitchIsOn) {
    FakeCd cd;
    CdMusic music(cd);
    music.SwitchOn();
    cd.calls.clear();
    cd.OnPlayCompleted();
    EXPECT_EQ(cd.calls, (Calls{"close", "notify", "open", "play"}));
    EXPECT_TRUE(music.On());

    music.SwitchOff();
    EXPECT_FALSE(music.On());
    cd.calls.clear();
    cd.OnPlayCompleted();
    EXPECT_TRUE(cd.calls.empty());
}

TEST(CdMusic, AtExitThePlayStopsOnlyWhenOn) {
    FakeCd cd;
    CdMusic music(cd);
    music.Shutdown();
    EXPECT_EQ(cd.calls, (Calls{"quiet", "close"}));
    music.SwitchOn();
    cd.calls.clear();
    music.Shutdown();
    EXPECT_EQ(cd.calls, (Calls{"quiet", "stop", "close"}));
}

}  // namespace
}  // namespace zarna
