// The ports through which the table controller reaches the main window: its message box, its windows,
// its sounds, the computer players, the engine library, the lobby's network session and the persons.
#pragma once

#include <functional>

#include "game/table/library_card_engine.h"
#include "game/table/logic_computer.h"
#include "game/table/table_controller.h"
#include "game/table/table_ports.h"
#include "game/ui/main_table_view.h"
#include "game/ui/message_box_dialogs.h"
#include "game/ui/saved_game_dialogs.h"
#include "game/ui/sound.h"

namespace zarna {

class TfMain;

// The "&Dźwięki" switch of the main window over its Sound.
class WindowSound final : public SoundPlayer {
  public:
    explicit WindowSound(TfMain& main);
    bool SoundsOn() const override;
    // Queued: the wait flag makes no difference.
    bool Play(const std::filesystem::path& file, bool wait) override;
    void SwitchOff() override;

  private:
    TfMain& main_;
    Sound sound_;
};

// The network game as the lobby window's flags tell it; what goes to the network library comes through
// the hooks, which the network session sets.
class LobbySession final : public NetSession {
  public:
    explicit LobbySession(TfMain& main) : main_(main) {}
    bool GameOpen() const override;
    bool IsHost() const override;
    bool GameStarted() const override;
    void RefreshPlayerList(bool network) override;
    void StartGame() override;
    void LeaveGame() override;
    void SendNetMessage(uint8_t type, std::span<const uint8_t> payload) override;

    std::function<bool(bool network)> RefreshPlayers;  // the roster's answer: the game has started
    std::function<void()> StartNetworkGame;
    std::function<void(uint8_t type, std::span<const uint8_t> payload)> Send;

  private:
    TfMain& main_;
};

// The persons of the roster by their player ids.
class PlayerRosterPersons final : public Roster {
  public:
    std::optional<int> PictureOfPerson(int32_t personId) const override;
};

struct TableWindowPorts {
    explicit TableWindowPorts(TfMain& main);
    TablePorts Ports();

    MessageBoxDialogs Dialogs;
    MainTableView View;
    WindowSound Sounds;
    LogicComputer Computer;
    LibraryCardEngine Engine;
    LobbySession Session;
    PlayerRosterPersons Persons;
    SavedGameDialogs Files;
};

}  // namespace zarna
