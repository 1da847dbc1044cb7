// The game program from its entry to its end: the units' start-up work, the splash, the windows in
// their order, and after the message loop the units' end work, the windows destroyed in the reverse
// order and the server dump removed.
#pragma once

#include <memory>

#include "game/logic/plain_message.h"
#include "game/logic/uZarna.h"

namespace zarna {

class TfAbout;
class TfIkony;
class TfKonwencja;
class TfMain;
class TfMessage;
class TfNowa;
class TfPersonalia;
class TfRozdawanie;
class TfSiec;
class TfWineta;
class TMRozdaj;

class GameProgram {
  public:
    // The units' start-up work. Plain messages go to `plainMessages`, or to a message box when none is given.
    explicit GameProgram(PlainMessageSink plainMessages = {});
    ~GameProgram();

    // The splash while the windows are created in their order.
    void CreateWindows();
    // The main window shown maximised, which runs its FormShow.
    void ShowMain();
    // False, with no window made, when the data the game cannot do without could not be read.
    bool DataLoaded() const { return dataLoaded_; }
    bool Start() {
        if (!dataLoaded_) return false;
        CreateWindows();
        ShowMain();
        return true;
    }
    // After the message loop: the units' end work and the windows destroyed; "server.dmp" in the
    // current folder is deleted unless the debug flag is set.
    void Finish();

    TfMain* Main() const { return fMain_.get(); }
    TfMessage* Message() const { return fMessage_.get(); }
    TfAbout* About() const { return fAbout_.get(); }
    TfSiec* Lobby() const { return fSiec_.get(); }
    TfKonwencja* Conventions() const { return fKonwencja_.get(); }
    TfRozdawanie* DealEntry() const { return fRozdawanie_.get(); }
    TfPersonalia* Personalia() const { return fPersonalia_.get(); }
    TfIkony* Ikony() const { return fIkony_.get(); }
    GameState& Game() { return game_; }

  private:
    bool dataLoaded_ = false;
    GameState game_;
    std::unique_ptr<TfWineta> splash_;
    std::unique_ptr<TfMain> fMain_;
    std::unique_ptr<TfPersonalia> fPersonalia_;
    std::unique_ptr<TfIkony> fIkony_;
    std::unique_ptr<TfKonwencja> fKonwencja_;
    std::unique_ptr<TfMessage> fMessage_;
    std::unique_ptr<TfSiec> fSiec_;
    std::unique_ptr<TfRozdawanie> fRozdawanie_;
    std::unique_ptr<TfAbout> fAbout_;
    std::unique_ptr<TfNowa> fNowa_;
    std::unique_ptr<TMRozdaj> MRozdaj_;
    bool finished_ = false;
};

}  // namespace zarna
