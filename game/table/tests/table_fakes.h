// Fake ports and a table harness for driving the controller without windows.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/logic/plain_message.h"
#include "game/logic/tests/test_records.h"
#include "game/table/call_rules.h"
#include "game/table/card_rules.h"
#include "game/table/table_controller.h"

namespace zarna::test {

class FakeDialogs : public TableDialogs {
  public:
    bool Ask(std::string_view title, std::string_view question, std::string_view, std::string_view) override {
        titles.emplace_back(title);
        questions.emplace_back(question);
        return Next();
    }
    bool Choose(const BoxText& box, std::string_view, std::string_view) override {
        titles.push_back(box.Title);
        boxes.push_back(box);
        return Next();
    }
    void Inform(const BoxText& box) override {
        titles.push_back(box.Title);
        boxes.push_back(box);
        if (onInform) onInform(box);
    }

    std::deque<bool> answers;  // then no
    std::vector<std::string> titles;
    std::vector<std::string> questions;  // of Ask
    std::vector<BoxText> boxes;
    std::function<void(const BoxText&)> onInform;

  private:
    bool Next() {
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class FakeView : public TableView {
  public:
    void RepaintTable() override {}
    void HideGameWindows() override {}
    void ShowLobbyLayout() override { layouts.push_back("lobby"); }
    void ShowBiddingLayout() override { layouts.push_back("auction"); }
    void ShowPlayLayout() override { layouts.push_back("play"); }
    void ShowAuctionResult() override {}
    void ShowScoreLayout() override { layouts.push_back("score"); }
    void ShowScoreSheet() override { layouts.push_back("sheet"); }
    void HideScoreSheet() override {}
    void FillBiddingHistory() override {}
    void FillPlayHistory() override {}
    void UpdatePlayerPanels() override {}
    void UpdateTurnIndicator() override {}
    void UpdateBidBox() override {}
    void UpdateMenus() override {}
    void ProcessPendingEvents() override {
        if (onEvents) onEvents();
    }
    void SetBusy(bool) override {}
    bool HasPrinter() override { return false; }
    bool PrintPlayerCards(SeatIndex) override { return false; }

    std::vector<std::string> layouts;
    std::function<void()> onEvents;
};

class FakeSound : public SoundPlayer {
  public:
    bool SoundsOn() const override { return on; }
    bool Play(const std::filesystem::path& file, bool) override {
        played.push_back(file.filename().string());
        return true;
    }
    void SwitchOff() override { on = false; }

    bool on = false;
    std::vector<std::string> played;
};

// Calls from a script ("1H P P X"), then passes; opening leads: the first card of the leader's hand.
class ScriptedComputer : public ComputerPlayers {
  public:
    void ComputerBid(GameState& game) override {
        ++bids;
        BidRecord call;
        call.Strain = kPass;
        if (!script.empty()) {
            call = script.front();
            script.pop_front();
        }
        game.Auction.Calls[game.Auction.Count++] = call;
    }
    CardEntry ComputerOpeningLead(const GameState& game) override {
        ++leads;
        return game.Seats[*game.ToMove].Hand.Cards[0];
    }
    void Script(std::string_view calls) {
        const BidList list = Auction(calls);
        for (const BidRecord& call : list.Entries()) script.push_back(call);
    }

    std::deque<BidRecord> script;
    int bids = 0;
    int leads = 0;
};

// Plays the first legal card of the mover from what the game state says; records the calls made to it.
class FakeEngine : public CardEngine {
  public:
    explicit FakeEngine(const GameState& game) : game_(game) {}
    bool Available() const override { return available; }
    void CreateGame() override { log.push_back("CreateGame"); }
    void GiveCard(int32_t, int32_t, int32_t) override { ++cardsGiven; }
    void SetTrumphColor(int32_t suit) override { log.push_back("Trump " + std::to_string(suit)); }
    void SetBeginner(int32_t player) override { log.push_back("Beginner " + std::to_string(player)); }
    void SetTurn(int32_t count) override { log.push_back("Turn " + std::to_string(count)); }
    void PutCardOnTable(int32_t player, int32_t suit, int32_t rank) override {
        log.push_back("Table " + std::to_string(player) + " " + std::to_string(suit) + " " +
                      std::to_string(rank));
    }
    void FindBestMove(int32_t level, int32_t* move) override {
        log.push_back("Find " + std::to_string(level));
        for (const CardEntry& card : game_.Seats[*game_.ToMove].Hand.Entries()) {
            if (IsCardLegal(game_, card)) {
                *move = card.Rank * 256 + card.Suit;
                return;
            }
        }
    }
    void SetContractPlayer(int32_t player) override { log.push_back("Declarer " + std::to_string(player)); }
    void HowMuchWillWeTake(int32_t*, int32_t*) override {}

    bool available = true;
    int cardsGiven = 0;
    std::vector<std::string> log;

  private:
    const GameState& game_;
};

class RecordingSession : public NetSession {
  public:
    bool GameOpen() const override { return open; }
    bool IsHost() const override { return host; }
    bool GameStarted() const override { return started; }
    void RefreshPlayerList(bool) override {}
    void StartGame() override { started = true; }
    void LeaveGame() override { open = false; }
    void SendNetMessage(uint8_t type, std::span<const uint8_t> payload) override {
        sent.push_back(type);
        payloads.emplace_back(payload.begin(), payload.end());
    }

    bool open = false;
    bool host = false;
    bool started = false;
    std::vector<uint8_t> sent;
    std::vector<std::vector<uint8_t>> payloads;
};

// Answers the save and open dialogs with the names queued; cancels when none is left.
class FakeFileDialogs : public GameFileDialogs {
  public:
    std::optional<std::filesystem::path> ChooseSaveFile(const std::filesystem::path& proposed) override {
        proposals.push_back(proposed);
        return Next();
    }
    std::optional<std::filesystem::path> ChooseOpenFile() override {
        ++opened;
        return Next();
    }
    void EnableSaveUnderName() override { ++saveEnabled; }

    std::deque<std::filesystem::path> names;
    std::vector<std::filesystem::path> proposals;
    int opened = 0;
    int saveEnabled = 0;

  private:
    std::optional<std::filesystem::path> Next() {
        if (names.empty()) return std::nullopt;
        std::filesystem::path name = names.front();
        names.pop_front();
        return name;
    }
};

class NoPersons : public Roster {
  public:
    std::optional<int> PictureOfPerson(int32_t) const override { return std::nullopt; }
};

// A table with fake ports. Seats are given as four letters S, W, N, E: 'C' computer, 'H' local human,
// 'R' network human.
struct Table {
    explicit Table(std::string_view kinds = "CCCC", uint64_t seed = 1, CardEngine* engine = nullptr,
                   ComputerPlayers* players = nullptr,
                   const std::filesystem::path& programFolder = std::filesystem::temp_directory_path())
        : random(seed),
          fakeEngine(game),
          controller(game, history,
                     TablePorts{dialogs, view, sound, players ? *players : computer,
                                engine ? *engine : fakeEngine, net, persons, files},
                     random, programFolder) {
        controller.EnterLobby(false);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const char kind = kinds[seat];
            game.Seats[seat].Kind = kind == 'H'   ? PlayerKind::LocalHuman
                                    : kind == 'R' ? PlayerKind::NetworkHuman
                                                  : PlayerKind::Computer;
            game.Seats[seat].PersonId = kind == 'H' ? -(seat + 1) : seat + 10;
            game.Seats[seat].Level = 3;
        }
    }

    // The seat to call makes a call from the text ("1H", "P", "X", "XX").
    BidRecord Call(std::string_view text) const { return Auction(text).Calls[0]; }

    GameState game;
    DealHistory history;
    FakeDialogs dialogs;
    FakeView view;
    FakeSound sound;
    ScriptedComputer computer;
    RecordingSession net;
    NoPersons persons;
    FakeFileDialogs files;
    Random random;
    FakeEngine fakeEngine;
    MessageCapture messages;
    TableController controller;
};

}  // namespace zarna::test
