// The main window's displays of the deal, its seating and its score sheet window, each in its own unit.
#include "game/ui/core/uGracze.h"
#include "game/ui/deal_displays.h"
#include "game/ui/menu_commands.h"
#include "game/ui/score_sheet_window.h"
#include "game/ui/seating_desk.h"
#include "game/ui/table_window_ports.h"
#include "game/ui/uIkony.h"
#include "game/ui/uMain.h"
#include "game/ui/uPersonalia.h"

namespace zarna {

void TfMain::CreateDisplays() {
    displays_ = new DealDisplays(*this);
    seating_ = new SeatingDesk(*this, *displays_);
    scoreSheet_ = new ScoreSheetWindow(*this);
    Commands->RaiseWindowsOnClick();
    LobbySession& session = tablePorts_->Session;
    seating_->SendNetMessage = [&session](uint8_t type, std::span<const uint8_t> payload) {
        session.SendNetMessage(type, payload);
    };
    session.RefreshPlayers = [](bool network) { return PlayerRoster().RefreshPlayerList(network); };
}

void TfMain::SetPersonDialogs(TfPersonalia* personalia, TfIkony* chooser) {
    displays_->SetPictureChooser(chooser);
    seating_->SetPersonDialogs(personalia, chooser);
    personalia_ = personalia;
    chooser_ = chooser;
    if (personalia) {
        personalia->SetPictureChooser(chooser);
        personalia->SetLobby(lobby_);
    }
}

}  // namespace zarna
