// The deal life cycle of the main window without any window: seating, dealing, the auction, the play,
// the computer's calls and cards, the hints, the score phase, undo, the claim and the saved game. The
// window shell implements the ports and turns clicks, keys, timers and game messages into the calls
// below.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "game/logic/deal_history.h"
#include "game/logic/uZarna.h"
#include "game/table/call_rules.h"
#include "game/table/score_sheet.h"
#include "game/table/table_ports.h"
#include "platform/random.h"

namespace zarna {

struct TablePorts {
    TableDialogs& Dialogs;
    TableView& View;
    SoundPlayer& Sound;
    ComputerPlayers& Computer;
    CardEngine& Engine;
    NetSession& Net;
    const Roster& Persons;
    GameFileDialogs& Files;
};

// Who delivers a call or a card: every kind of player comes through the same door.
enum class InputSource { Computer, LocalHuman, Network };

// The main window's flags of the turn chains.
struct FlowFlags {
    bool StopRequested = false;        // the next turn step clears it and stops
    bool DiscardComputerCard = false;  // a computer card computed meanwhile is dropped
    bool HintRequested = false;        // the computer's choice is wanted as a hint only
    bool HumanToBid = false;           // a local human makes the next call
    bool AwaitingNetworkCall = false;  // the next call comes as a game message
    bool HumanPlaysOwnHand = false;    // from the hand drawn at the bottom
    bool HumanPlaysDummy = false;      // from the hand drawn at the top
    bool AwaitingNetworkCard = false;
    bool TrickAwaitsCollection = false;
    bool AutoPlay = false;
    bool AutoBid = false;
    bool DummyPlaysForComputer = false;  // a local human dummy plays the computer declarer's cards
    bool CardsWindowShown = false;
};

// The menu items whose state the turn steps set; the layouts of each phase set the rest.
struct TurnMenus {
    bool Hint = false;            // "Co za&licytować" / "Co &zagrać"
    bool AutoPlayItem = false;    // "Rozegraj &automatycznie"
    bool AutoBidItem = false;     // "&Licytuj automatycznie"
    bool Claim = false;           // "&Biorę resztę"
    bool Undo = false;            // "&Cofnij"
    bool UndoToPosition = false;  // "Do &pozycji..."
    bool UndoPlay = false;        // "Cofnij rozgrywke do pozycji"
    bool UndoPopups = false;      // the history grids' pop-up menus open on a right click
    bool RevealCards = false;     // "&Odkryj karty", "&Zakryj karty"
    bool TrickAgain = false;      // "Lewa od nowa"
    bool NetworkItem = false;     // "&Sieciowa"
    bool Conventions = true;      // "&Konwencja licytacji"
    bool ConventionsEditable = true;
};

// The undo window "Cofnij": its spin edit "Do pozycji" runs from 1 to Maximum.
struct UndoBox {
    bool Shown = false;
    int Value = 1;
    int Maximum = 0;
};

// The marks of the test menu: a dealer that overrides the drawn one, and seats that always pass.
struct TestMenuMarks {
    std::optional<SeatIndex> Dealer;  // none: the dealer as drawn or moved on
    std::array<bool, kSeatCount> AutoPass{};
};

// The big button of the seating phase: it starts a new game or continues the one in progress.
enum class StartButton { Start, Continue };

class TableController {
  public:
    TableController(GameState& game, DealHistory& history, const TablePorts& ports, Random& random,
                    std::filesystem::path programFolder);

    // Deal life cycle.
    void ResetDealState();
    void EnterLobby(bool ask);
    bool ConfirmAbandonGame(bool ask);
    void StartNextDeal();
    void DrawDealerAtRandom();
    void StartBidding();
    void ResumeGame();
    void przyciskClick();
    void mRozpocznijClick();
    // The seating phase's windows and menus; also at start-up, after the deal state was reset.
    void ShowLobbyLayout();

    // Auction.
    void NextBiddingTurn();
    void ChooseComputerBid();
    void ApplyBid();
    void CheckAuctionEnd();
    void UpdateBidBox();
    void gOdzywkiMouseDown(int row, int column);  // a left click on the bid box cell
    void mCOLicytowacClick();                     // the hint item, in the auction and in the play

    // Play.
    void StartPlay();
    void NextPlayTurn();
    void ShowTrickState();
    void PlayChosenCard(bool fromNetwork);
    void AfterCardPlayed();
    void CollectTrick(bool clicked);
    void FinishDeal();
    // A left click on the table: the card hit in the hand drawn at the bottom and at the top, if any,
    // and whether the point lies in the trick area.
    struct TableHit {
        std::optional<CardEntry> BottomCard;
        std::optional<CardEntry> TopCard;
        bool TrickArea = false;
        bool CardsWindowVisible = false;
    };
    void FormMouseDown(const TableHit& hit);
    void CollectKey();                      // Enter while a trick waits
    void gKartyClick(int column, int row);  // the cards window

    // Computer card and hints.
    void ChooseComputerCard();
    void mCoZagracClick();

    // Menu switches and the test menu.
    void mLicytujClick();  // automatic bidding on or off, in the auction and the play
    // A deal typed in by hand: the hands replace the seats' hands, a dealer is drawn and the auction starts.
    void StartManualDeal(const std::array<CardList, kSeatCount>& hands);
    TestMenuMarks& TestMarks() { return testMarks_; }

    // Score phase.
    void UstawPunktacje();
    void mWynikClick();
    void bKolejneClick();

    // Undo and restart. A position is a call number during the auction and a trick number during the
    // play; undoing to it removes it and everything after it.
    void UndoToPosition(int position);
    void DropLastDealRecord();
    void mDopozycjiClick();
    void bOKClick(int value);                        // OK of the undo window with its spin value
    void mCofnijLicytacjeClick(int undoCallNumber);  // the call under the mouse in the bidding history
    void mCofnijRozgrywkeClick();
    void mLewaOdnowaClick();
    void mOdNowaLicytacjaClick();
    void mOdNowaRozgrywkaClick();
    // The mouse at height y over the play history: the trick of the row under it.
    void gRozgrywkaMouseMove(int y, int headerHeight, int rowHeight, int topRow);

    // The claim of the remaining tricks, made here (from the menu) or at another station; and the
    // automatic play switch.
    void mBioreClick(bool claimedHere);
    void mRozegrajClick();

    // The saved game.
    void SaveGame(bool askName);
    void LoadGame();

    // The one door for calls and cards: seat P calls X, seat P plays C. An illegal call or card, or one
    // from a source that is not on turn, is refused with a message and changes nothing.
    bool DeliverCall(SeatIndex seat, const BidRecord& call, InputSource source);
    bool DeliverCard(SeatIndex seat, const CardEntry& card, InputSource source);

    const GameState& Game() const { return game_; }
    const DealHistory& History() const { return history_; }
    GamePhase Phase() const { return phase_; }
    const FlowFlags& Flags() const { return flags_; }
    FlowFlags& MutableFlags() { return flags_; }
    const TurnMenus& Menus() const { return menus_; }
    const BidBoxState& BidBox() const { return bidBox_; }
    const BidRecord& BidBuffer() const { return bidBuffer_; }
    const CardEntry& ChosenCard() const { return chosenCard_; }
    uint8_t CardSearchLevel() const { return cardSearchLevel_; }
    // By screen position 1..4 (index 0..3): the hand drawn there is face up.
    const std::array<bool, kSeatCount>& FaceUp() const { return faceUp_; }
    std::array<bool, kSeatCount>& RevealedSeats() { return revealedSeats_; }
    StartButton StartButtonMode() const { return startButton_; }
    bool StartButtonVisible() const { return startButtonVisible_; }
    ScoreButton ScoreButtonMode() const { return scoreButton_; }
    ScoreSheet CurrentScoreSheet() const { return BuildScoreSheet(history_); }
    const UndoBox& UndoWindow() const { return undoBox_; }
    int UndoTrickNumber() const { return undoTrickNumber_; }

  private:
    enum class Step : uint8_t { None, NextBiddingTurn, NextPlayTurn, StartNextDeal, StartPlay, FinishDeal };

    // Runs an operation; when it is the outermost one, the steps it hands on run after it, one by one,
    // so the turn chains are loops. A step handed on while one is waiting replaces it.
    template <typename Body>
    void Chain(Body body);
    void Post(Step next) { pending_ = next; }
    void RunStep(Step step);
    // Every call, card, collection and new deal moves the epoch on; a step that showed a box or let
    // events through goes on only when nothing moved meanwhile.
    void Advance() { ++epoch_; }
    bool Moved(uint64_t mark) const { return epoch_ != mark; }

    void ShowBiddingLayout();
    void ShowPlayLayout();
    void ShowBiddingTurn();
    // The computer's call for the seat to call, into BidBuffer; false when the bidder failed.
    bool ComputeBid();
    void UpdateTurnIndicator();
    void UpdatePlayerPanels();
    void DealAndSendHands();
    void AskTwoWays(bool stopAtPrintingError);
    void PlaySoundFile(std::string_view relativeName, bool wait);
    void Refuse(int textIndex, std::string_view what, SeatIndex seat, int reason);
    void ReportComputerFailure(SeatIndex seat, std::string_view why);
    void Send(uint8_t type, std::span<const uint8_t> payload = {});
    bool MayCall(SeatIndex seat, InputSource source) const;
    bool MayPlay(SeatIndex seat, InputSource source) const;
    void PlayClickedCard(const CardEntry& card);
    // Undo: the auction kept to its first `calls` calls, or the play to its first `tricks` tricks.
    void RewindAuction(int calls);
    void RewindPlay(int tricks);
    void ClearTurnFlags();
    bool DealOnTable() const;
    int UndoBoxLimit() const;
    void UndoPlayTo(int trick);
    void RefuseClaim();
    void PlayOutClaim(GameState played);
    void ReplaceGame(GameState game, DealHistory history);

    PlayerKind KindOf(std::optional<SeatIndex> seat) const;
    int LocalHumans() const;
    bool AllComputers() const;
    bool AnyVacant() const;
    bool IsHostStation() const { return ports_.Net.GameOpen() && ports_.Net.IsHost(); }
    SeatIndex Declarer() const { return PartnerSeat(game_.Dummy); }
    int ScreenIndexOf(std::optional<SeatIndex> seat) const;

    GameState& game_;
    DealHistory& history_;
    TablePorts ports_;
    Random& random_;
    std::filesystem::path programFolder_;

    GamePhase phase_ = GamePhase::Idle;
    FlowFlags flags_;
    TurnMenus menus_;
    BidBoxState bidBox_;
    BidRecord bidBuffer_;
    CardEntry chosenCard_;
    uint8_t cardSearchLevel_ = 0;
    std::array<bool, kSeatCount> faceUp_{};
    std::array<bool, kSeatCount> revealedSeats_{};
    StartButton startButton_ = StartButton::Start;
    bool startButtonVisible_ = false;
    ScoreButton scoreButton_ = ScoreButton::Ok;
    UndoBox undoBox_;
    int undoTrickNumber_ = 0;
    TestMenuMarks testMarks_;

    bool driving_ = false;
    Step pending_ = Step::None;
    uint64_t epoch_ = 0;
};

template <typename Body>
void TableController::Chain(Body body) {
    if (driving_) {
        body();
        return;
    }
    struct Driving {
        bool& flag;
        explicit Driving(bool& f) : flag(f) { flag = true; }
        ~Driving() { flag = false; }
    } driving(driving_);
    body();
    while (pending_ != Step::None) RunStep(std::exchange(pending_, Step::None));
}

}  // namespace zarna
