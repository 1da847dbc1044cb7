#include "game/ui/table_window_ports.h"

#include "game/ui/core/uGracze.h"
#include "game/ui/uMain.h"
#include "game/ui/window_shells.h"

namespace zarna {

WindowSound::WindowSound(TfMain& main) : main_(main) {
    sound_.OnError = [this](const QString&) { SwitchOff(); };
}

bool WindowSound::SoundsOn() const { return main_.SoundsOn; }

bool WindowSound::Play(const std::filesystem::path& file, bool) {
    sound_.Play(file);
    return true;
}

void WindowSound::SwitchOff() {
    sound_.Stop();
    main_.SoundsOn = false;
    main_.mDzwieki->setChecked(false);
    main_.mDzwieki->setEnabled(false);
}

bool LobbySession::GameOpen() const { return main_.NetGameOpen(); }
bool LobbySession::IsHost() const { return main_.Lobby() && main_.Lobby()->IsHost; }
bool LobbySession::GameStarted() const { return main_.Lobby() && main_.Lobby()->GameStarted; }

void LobbySession::RefreshPlayerList(bool network) {
    if (RefreshPlayers && main_.Lobby()) main_.Lobby()->GameStarted = RefreshPlayers(network);
}

void LobbySession::StartGame() {
    if (StartNetworkGame) StartNetworkGame();
}

void LobbySession::LeaveGame() {
    if (main_.LeaveNetworkGame) main_.LeaveNetworkGame();
}

void LobbySession::SendNetMessage(uint8_t type, std::span<const uint8_t> payload) {
    if (GameOpen() && Send) Send(type, payload);
}

std::optional<int> PlayerRosterPersons::PictureOfPerson(int32_t personId) const {
    const TPlayerNode* person = PlayerRoster().WithPlayerId(personId);
    if (!person) return std::nullopt;
    return person->Picture;
}

TableWindowPorts::TableWindowPorts(TfMain& main)
    : View(main), Sounds(main), Engine(main.Engine()), Session(main), Files(main) {}

TablePorts TableWindowPorts::Ports() { return {Dialogs, View, Sounds, Computer, Engine, Session, Persons, Files}; }

}  // namespace zarna
