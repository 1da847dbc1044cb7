// The small interfaces through which the table controller reaches the window, the sound, the computer
// players, the network session and the roster. Every text handed over is CP1250.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/logic/uZarna.h"

namespace zarna {

// A box of the game's message box: a title and the five text lines l1..l5 (unused lines stay empty).
struct BoxText {
    BoxText() = default;
    explicit BoxText(std::string title) : Title(std::move(title)) {}

    std::string Title;
    std::array<std::string, 5> Lines;
};

// The game's message box. The shell shows every box modally with the network timer stopped and gives
// the focus back to the main window afterwards.
class TableDialogs {
  public:
    virtual ~TableDialogs() = default;
    // A question with a title and one text; true for the first button.
    virtual bool Ask(std::string_view title, std::string_view text, std::string_view yes,
                     std::string_view no) = 0;
    // A question laid out in lines, with its own button captions; true for the first button.
    virtual bool Choose(const BoxText& box, std::string_view first, std::string_view second) = 0;
    // A notice with only the OK button.
    virtual void Inform(const BoxText& box) = 0;
};

// The windows of the table. They draw what the controller holds; the controller tells them when.
class TableView {
  public:
    virtual ~TableView() = default;
    virtual void RepaintTable() = 0;
    virtual void HideGameWindows() = 0;
    // Windows and menus of the seating, auction and play phases and of the score phase.
    virtual void ShowLobbyLayout() = 0;
    virtual void ShowBiddingLayout() = 0;
    virtual void ShowPlayLayout() = 0;
    // The end of the auction: player panels hidden, the bidding history at the left edge.
    virtual void ShowAuctionResult() = 0;
    virtual void ShowScoreLayout() = 0;
    // The score sheet opened on demand, centred.
    virtual void ShowScoreSheet() = 0;
    virtual void HideScoreSheet() = 0;
    virtual void FillBiddingHistory() = 0;
    virtual void FillPlayHistory() = 0;
    // May mark a seat vacant (kind 3) whose person can no longer be found.
    virtual void UpdatePlayerPanels() = 0;
    virtual void UpdateTurnIndicator() = 0;
    virtual void UpdateBidBox() = 0;
    virtual void UpdateMenus() = 0;
    // Lets the window system handle what is pending (clicks, paints) before the auction goes on.
    virtual void ProcessPendingEvents() = 0;
    virtual void SetBusy(bool busy) = 0;
    virtual bool HasPrinter() = 0;
    // Prints a local human's hand; false after a printing error.
    virtual bool PrintPlayerCards(SeatIndex seat) = 0;
};

// Wave files, played one after the other.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual bool SoundsOn() const = 0;
    // False when the player reports an error.
    virtual bool Play(const std::filesystem::path& file, bool wait) = 0;
    // Sounds off, and their menu item disabled, for the rest of the run.
    virtual void SwitchOff() = 0;
};

// The computer bidder and the opening-lead chooser of the game logic. Either may throw when its data
// files cannot be read.
class ComputerPlayers {
  public:
    virtual ~ComputerPlayers() = default;
    // Appends the call of game.CurrentBidder to game.Auction; it may clear game.AuctionActive.
    virtual void ComputerBid(GameState& game) = 0;
    // The opening lead of game.ToMove.
    virtual CardEntry ComputerOpeningLead(const GameState& game) = 0;
};

// The card-play engine's exported functions. Available() is false when the library is not bound; then
// no other function may be called.
class CardEngine {
  public:
    virtual ~CardEngine() = default;
    virtual bool Available() const = 0;
    virtual void CreateGame() = 0;
    virtual void GiveCard(int32_t player, int32_t suit, int32_t rank) = 0;
    virtual void SetTrumphColor(int32_t suit) = 0;
    virtual void SetBeginner(int32_t player) = 0;
    virtual void SetTurn(int32_t count) = 0;
    virtual void PutCardOnTable(int32_t player, int32_t suit, int32_t rank) = 0;
    virtual void FindBestMove(int32_t level, int32_t* move) = 0;
    virtual void SetContractPlayer(int32_t player) = 0;
    virtual void HowMuchWillWeTake(int32_t* tricks, int32_t* moves) = 0;
};

// The saved-game dialogs of the main window. They keep their start folder: every choice made in either
// one makes the chosen file's folder the start folder of both.
class GameFileDialogs {
  public:
    virtual ~GameFileDialogs() = default;
    // The save dialog, proposing `proposed`; it asks before overwriting. None when cancelled.
    virtual std::optional<std::filesystem::path> ChooseSaveFile(const std::filesystem::path& proposed) = 0;
    // The open dialog, for an existing file. None when cancelled.
    virtual std::optional<std::filesystem::path> ChooseOpenFile() = 0;
    // A game was saved under a name: "&Zapisz" is enabled exactly as "Zapisz &Jako" is.
    virtual void EnableSaveUnderName() = 0;
};

// The network session of this station, as the deal sees it.
class NetSession {
  public:
    virtual ~NetSession() = default;
    virtual bool GameOpen() const = 0;  // a network game is open at this station
    virtual bool IsHost() const = 0;    // this station created it
    virtual bool GameStarted() const = 0;
    // Refreshes the roster from the server; the library's answer becomes GameStarted.
    virtual void RefreshPlayerList(bool network) = 0;
    // Tells the server that the game starts.
    virtual void StartGame() = 0;
    // Leaves the network game without a question.
    virtual void LeaveGame() = 0;
    // Sends one game message; nothing while no network game is open.
    virtual void SendNetMessage(uint8_t type, std::span<const uint8_t> payload) = 0;
};

// The session of a game on one computer: no network game, nothing sent.
class LocalSession final : public NetSession {
  public:
    bool GameOpen() const override { return false; }
    bool IsHost() const override { return false; }
    bool GameStarted() const override { return false; }
    void RefreshPlayerList(bool) override {}
    void StartGame() override {}
    void LeaveGame() override {}
    void SendNetMessage(uint8_t, std::span<const uint8_t>) override {}
};

// The persons of the roster, as far as the deal needs them.
class Roster {
  public:
    virtual ~Roster() = default;
    // The picture number of the person with this player id; none when no such person exists.
    virtual std::optional<int> PictureOfPerson(int32_t personId) const = 0;
};

}  // namespace zarna
