// From the seating phase to the auction: entering the lobby, starting and dealing a deal, resuming a
// suspended game; and the helpers the other steps share.
#include "game/logic/plain_message.h"
#include "game/logic/records_codec.h"
#include "game/logic/rubber_scoring.h"
#include "game/table/card_rules.h"
#include "game/table/net_messages.h"
#include "game/table/state_check.h"
#include "game/table/table_controller.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"
#include "platform/data_path.h"

namespace zarna {
namespace {

constexpr SeatIndex kSeatsInOrder[] = {kSouth, kWest, kNorth, kEast};
constexpr SeatIndex kSendOrder[] = {kSouth, kNorth, kEast, kWest};

}  // namespace

TableController::TableController(GameState& game, DealHistory& history, const TablePorts& ports,
                                 Random& random, std::filesystem::path programFolder)
    : game_(game),
      history_(history),
      ports_(ports),
      random_(random),
      programFolder_(std::move(programFolder)) {}

void TableController::RunStep(Step step) {
    switch (step) {
        case Step::NextBiddingTurn:
            NextBiddingTurn();
            break;
        case Step::NextPlayTurn:
            NextPlayTurn();
            break;
        case Step::StartNextDeal:
            StartNextDeal();
            break;
        case Step::StartPlay:
            StartPlay();
            break;
        case Step::FinishDeal:
            FinishDeal();
            break;
        case Step::None:
            break;
    }
}

PlayerKind TableController::KindOf(std::optional<SeatIndex> seat) const {
    return seat && *seat < kSeatCount ? game_.Seats[*seat].Kind : PlayerKind::Vacant;
}

int TableController::LocalHumans() const {
    int humans = 0;
    for (const SeatRecord& seat : game_.Seats) humans += seat.Kind == PlayerKind::LocalHuman ? 1 : 0;
    return humans;
}

bool TableController::AllComputers() const {
    for (const SeatRecord& seat : game_.Seats) {
        if (seat.Kind != PlayerKind::Computer) return false;
    }
    return true;
}

bool TableController::AnyVacant() const {
    for (const SeatRecord& seat : game_.Seats) {
        if (seat.Kind == PlayerKind::Vacant) return true;
    }
    return false;
}

int TableController::ScreenIndexOf(std::optional<SeatIndex> seat) const {
    const uint8_t position = seat && *seat < kSeatCount ? game_.Seats[*seat].ScreenPos : 1;
    return position >= 1 && position <= kSeatCount ? position - 1 : 0;
}

void TableController::Send(uint8_t type, std::span<const uint8_t> payload) {
    ports_.Net.SendNetMessage(type, payload);
}

void TableController::ResetDealState() {
    scoreButton_ = ScoreButton::Ok;
    for (SeatIndex seat : kSeatsInOrder) {
        game_.Seats[seat].Seat = seat;
        game_.Seats[seat].Hand.Count = 0;
    }
    game_.Dealer = game_.Dummy = game_.CurrentBidder = game_.ToMove = std::nullopt;
    game_.AuctionActive = game_.PlayActive = false;
    game_.Auction.Count = 0;
    game_.Tricks.Count = 0;
    game_.Trump = kNoTrump;
    game_.ContractLevel = 0;
    game_.BottomSeat = kSouth;
    game_.DealerPending = true;
    game_.SharedScreen = game_.HandsPrinted = false;
    game_.GameFileName.clear();
    // Provisional; AssignScreenPositions renumbers before anything is drawn.
    game_.Seats[kEast].ScreenPos = 1;
    game_.Seats[kSouth].ScreenPos = 2;
    game_.Seats[kWest].ScreenPos = 3;
    game_.Seats[kNorth].ScreenPos = 4;
    for (SeatRecord& seat : game_.Seats) {
        if (seat.Kind != PlayerKind::LocalHuman) seat.Kind = PlayerKind::Computer;
    }
    for (CardEntry& card : game_.CurrentTrick.Cards) card.Present = 0;
    FreeDealHistory(history_);
    Advance();
}

bool TableController::ConfirmAbandonGame(bool ask) {
    if (phase_ == GamePhase::Seating) return true;
    if (ask) {
        const std::string& title = MessageText(msg::kAbandonTitle);
        const std::string& yes = MessageText(msg::kButtonYes);
        const std::string& no = MessageText(msg::kButtonNo);
        if (!ports_.Dialogs.Ask(title, MessageText(msg::kAbandonQuestion), yes, no)) return false;
        if (ports_.Dialogs.Ask(title, MessageText(msg::kSaveGameQuestion), yes, no)) SaveGame(true);
    }
    ShowLobbyLayout();
    return true;
}

void TableController::EnterLobby(bool ask) {
    Chain([&] {
        if (!ports_.Net.GameOpen()) {
            if (!ConfirmAbandonGame(ask)) return;
        } else if (ports_.Net.IsHost()) {
            Send(kMsgNewGame);
        } else {
            ports_.Net.LeaveGame();
        }
        menus_.Conventions = true;
        menus_.ConventionsEditable = !ports_.Net.GameOpen() || ports_.Net.IsHost();
        ResetDealState();
        flags_.AutoPlay = flags_.AutoBid = false;
        ShowLobbyLayout();
    });
}

void TableController::ShowLobbyLayout() {
    phase_ = GamePhase::Seating;
    // The items of the deal are off in the seating phase; no later turn step brings back a stale state.
    menus_.Hint = menus_.AutoPlayItem = menus_.AutoBidItem = menus_.Claim = false;
    menus_.Undo = menus_.RevealCards = false;
    startButton_ = game_.AuctionActive || game_.PlayActive ? StartButton::Continue : StartButton::Start;
    ports_.View.ShowLobbyLayout();
    ports_.View.RepaintTable();
    UpdatePlayerPanels();
    ports_.View.UpdateTurnIndicator();
}

void TableController::UpdatePlayerPanels() {
    ports_.View.UpdatePlayerPanels();
    const bool vacant = AnyVacant();
    if (phase_ == GamePhase::Seating) {
        startButtonVisible_ = !vacant && (!ports_.Net.GameOpen() || ports_.Net.IsHost());
    }
    if (vacant) ConfirmAbandonGame(false);
}

void TableController::UpdateTurnIndicator() {
    for (SeatIndex seat : kSeatsInOrder) {
        if (game_.Seats[seat].ScreenPos == 1) game_.BottomSeat = seat;
    }
    ports_.View.UpdateTurnIndicator();
    UpdatePlayerPanels();
}

void TableController::StartNextDeal() {
    Chain([&] {
        if (AnyVacant()) return;
        game_.Tricks.Count = 0;
        game_.Auction.Count = 0;
        for (CardEntry& card : game_.CurrentTrick.Cards) card.Present = 0;
        NetSession& net = ports_.Net;
        net.RefreshPlayerList(net.GameOpen());
        if (IsHostStation() && !net.GameStarted()) {
            net.StartGame();
            net.RefreshPlayerList(true);
            Send(kMsgStart);
        }
        if (net.GameOpen() && !net.IsHost()) return;  // the host's messages deliver the deal
        if (game_.DealerPending) DrawDealerAtRandom();
        DealAndSendHands();
        StartBidding();
    });
}

void TableController::DrawDealerAtRandom() {
    const int drawn = random_.NextInt(kSeatCount);
    game_.Dealer = SeatIndex(drawn);
    Send(kMsgDealer, Int32Payload(drawn + 1));
    game_.DealerPending = false;
}

void TableController::DealAndSendHands() {
    for (SeatIndex seat : kSeatsInOrder) {
        game_.Seats[seat].Seat = seat;
        game_.Seats[seat].Hand.Count = 0;
    }
    DealHands(game_, random_);
    Advance();
    for (SeatIndex seat : kSendOrder) {
        SeatRecord copy = game_.Seats[seat];
        if (copy.Kind != PlayerKind::Computer) copy.Kind = PlayerKind::NetworkHuman;
        Send(kMsgSeat, EncodeRecord(copy));
    }
    for (SeatIndex seat : kSeatsInOrder) Send(HandMessageOf(seat), EncodeRecord(game_.Seats[seat].Hand));
}

void TableController::AskTwoWays(bool stopAtPrintingError) {
    BoxText box{MessageText(msg::kSharedComputerTitle)};
    box.Lines[0] = MessageText(msg::kSharedComputerIntro);
    box.Lines[1] = MessageText(msg::kSharedComputerPrinted);
    box.Lines[2] = MessageText(msg::kSharedComputerTurns);
    box.Lines[4] = MessageText(msg::kSharedComputerQuestion);
    game_.HandsPrinted =
        ports_.Dialogs.Choose(box, MessageText(msg::kButtonFirst), MessageText(msg::kButtonSecond));
    if (!game_.HandsPrinted) return;
    if (!ports_.View.HasPrinter()) {
        ShowPlainMessage(MessageText(msg::kNoPrinter));
        game_.HandsPrinted = false;
        return;
    }
    for (SeatIndex seat : kSendOrder) {
        if (stopAtPrintingError && !game_.HandsPrinted) break;
        if (KindOf(seat) == PlayerKind::LocalHuman && !ports_.View.PrintPlayerCards(seat)) {
            game_.HandsPrinted = false;
        }
    }
}

void TableController::StartBidding() {
    Chain([&] {
        flags_.StopRequested = flags_.DiscardComputerCard = true;
        flags_.HintRequested = false;
        flags_.AutoPlay = flags_.AutoBid = flags_.DummyPlaysForComputer = false;
        ReturnPlayedCards(game_);
        if (testMarks_.Dealer) game_.Dealer = testMarks_.Dealer;
        game_.CurrentBidder = game_.Dealer;
        game_.Auction.Count = 0;
        game_.Tricks.Count = 0;
        game_.AuctionActive = true;
        game_.SharedScreen = LocalHumans() >= 2;
        Advance();
        const uint64_t mark = epoch_;
        if (game_.SharedScreen) {
            phase_ = GamePhase::Seating;
            ports_.View.HideGameWindows();
            ports_.View.RepaintTable();
            AskTwoWays(true);
            if (Moved(mark)) return;
        }
        ShowBiddingLayout();
        if (IsHostStation()) Send(kMsgStartAuction);
        flags_.StopRequested = flags_.DiscardComputerCard = flags_.HintRequested = false;
        Post(Step::NextBiddingTurn);
    });
}

void TableController::ShowBiddingLayout() {
    phase_ = GamePhase::Auction;
    game_.AuctionActive = true;
    game_.PlayActive = false;
    game_.Trump = kHearts;
    const bool net = ports_.Net.GameOpen();
    menus_.AutoPlayItem = menus_.Claim = false;
    menus_.AutoBidItem = !net && !game_.SharedScreen && LocalHumans() > 0;
    menus_.RevealCards = !net && !game_.SharedScreen;
    ports_.View.ShowBiddingLayout();
    ports_.View.FillBiddingHistory();
    UpdatePlayerPanels();
}

void TableController::ResumeGame() {
    Chain([&] {
        if (const std::optional<int> problem = FindStateProblem(game_)) {
            ShowPlainMessage(FormatTemplate(MessageText(msg::kGameCannotResume), MessageText(*problem)));
            return;
        }
        flags_.StopRequested = flags_.DiscardComputerCard = true;
        flags_.HintRequested = false;
        ports_.View.FillBiddingHistory();
        ports_.View.FillPlayHistory();
        phase_ = GamePhase::Idle;
        UpdatePlayerPanels();
        flags_.AutoPlay = false;
        if (phase_ == GamePhase::Seating) return;  // a seat turned out vacant
        if (IsHostStation()) Send(kMsgResume);

        const uint64_t mark = epoch_;
        const int humans = LocalHumans();
        if (game_.SharedScreen && humans < 2) {
            game_.SharedScreen = game_.HandsPrinted = false;
        } else if (!game_.SharedScreen && humans >= 2) {
            game_.SharedScreen = true;
            game_.HandsPrinted = false;
            AskTwoWays(false);
            if (Moved(mark)) return;
        }

        if (game_.PlayActive) {
            ShowPlayLayout();
            flags_.StopRequested = flags_.DiscardComputerCard = flags_.HintRequested = false;
            flags_.DummyPlaysForComputer = false;
            if (KindOf(game_.Dummy) == PlayerKind::LocalHuman && KindOf(Declarer()) == PlayerKind::Computer) {
                flags_.DummyPlaysForComputer = ports_.Dialogs.Ask(
                    MessageText(msg::kDummyIsHuman), MessageText(msg::kPlayForComputerQuestion),
                    MessageText(msg::kButtonYes), MessageText(msg::kButtonNo));
                if (Moved(mark)) return;
            }
            if (TrickComplete(game_.CurrentTrick)) {
                flags_.TrickAwaitsCollection = true;
                phase_ = GamePhase::Play;
                ShowTrickState();
            } else {
                Post(Step::NextPlayTurn);
            }
        } else if (game_.AuctionActive) {
            ShowBiddingLayout();
            flags_.StopRequested = flags_.DiscardComputerCard = flags_.HintRequested = false;
            Post(Step::NextBiddingTurn);
        } else {
            ScoreHistory(history_);
            if (!history_.empty()) {
                UstawPunktacje();
            } else {
                StartNextDeal();
            }
        }
    });
}

void TableController::przyciskClick() {
    Chain([&] {
        if (startButton_ == StartButton::Continue) {
            ResumeGame();
        } else if (phase_ == GamePhase::Seating) {
            StartNextDeal();
        }
    });
    if (phase_ == GamePhase::Idle) EnterLobby(false);
    menus_.Conventions = true;
    menus_.ConventionsEditable = IsHostStation();
}

void TableController::mRozpocznijClick() {
    Chain([&] {
        if (startButton_ == StartButton::Continue) {
            ResumeGame();
        } else if (phase_ == GamePhase::Seating) {
            StartNextDeal();
        }
    });
    if (phase_ == GamePhase::Idle) EnterLobby(true);
}

void TableController::PlaySoundFile(std::string_view relativeName, bool wait) {
    SoundPlayer& sound = ports_.Sound;
    if (!sound.SoundsOn()) return;
    const std::filesystem::path file = ResolvePath(programFolder_, relativeName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        ShowPlainMessage(MessageText(msg::kFileMissing) + Utf8ToCp1250(file.string()));
        return;
    }
    if (!sound.Play(file, wait)) sound.SwitchOff();
}

void TableController::Refuse(int textIndex, std::string_view what, SeatIndex seat, int reason) {
    ShowPlainMessage(FormatTemplate(MessageText(textIndex), what, SeatLetters()[seat], MessageText(reason)));
}

void TableController::ReportComputerFailure(SeatIndex seat, std::string_view why) {
    ShowPlainMessage(FormatTemplate(MessageText(msg::kComputerFailed), SeatLetters()[seat], why));
}

}  // namespace zarna
