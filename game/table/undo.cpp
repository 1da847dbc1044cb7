// Undo and restart: the auction back to a call, the play back to a trick or to its start, also from the
// score phase; the undo window and the commands of the history grids.
#include <algorithm>

#include "game/table/card_rules.h"
#include "game/table/net_messages.h"
#include "game/table/table_controller.h"

namespace zarna {
namespace {

// The cards of the first `kept` tricks stay played; every later card, those on the table too, goes
// back to its hand.
void KeepTricks(GameState& game, int kept) {
    ReturnPlayedCards(game);
    game.Tricks.Count = static_cast<uint8_t>(kept);
    for (const TrickRecord& trick : game.Tricks.Entries()) {
        for (SeatIndex seat : {kSouth, kWest, kNorth, kEast})
            RemoveCard(trick.Cards[seat], game.Seats[seat].Hand);
    }
}

}  // namespace

bool TableController::DealOnTable() const {
    return phase_ == GamePhase::Auction || phase_ == GamePhase::PlayBeforeLead || phase_ == GamePhase::Play ||
           phase_ == GamePhase::DealScored;
}

// The turn steps go on from the position reached; each sets the turn flags it needs.
void TableController::ClearTurnFlags() {
    flags_.StopRequested = flags_.DiscardComputerCard = flags_.HintRequested = false;
    flags_.HumanToBid = flags_.AwaitingNetworkCall = false;
    flags_.HumanPlaysOwnHand = flags_.HumanPlaysDummy = flags_.AwaitingNetworkCard = false;
    flags_.TrickAwaitsCollection = false;
}

void TableController::RewindAuction(int calls) {
    KeepTricks(game_, 0);
    game_.Auction.Count = static_cast<uint8_t>(calls);
    game_.CurrentBidder = SeatIndex((game_.Dealer.value_or(kSouth) + calls) % kSeatCount);
    Advance();
    ShowBiddingLayout();
    ClearTurnFlags();
    Post(Step::NextBiddingTurn);
}

void TableController::RewindPlay(int tricks) {
    game_.PlayActive = true;
    phase_ = GamePhase::Play;
    KeepTricks(game_, tricks);
    Advance();
    ClearTurnFlags();
    if (tricks == 0) {
        StartPlay();
        return;
    }
    game_.ToMove = game_.Tricks.Tricks[tricks - 1].Winner;
    ShowPlayLayout();
    Post(Step::NextPlayTurn);
}

void TableController::UndoToPosition(int position) {
    Chain([&] {
        if (game_.AuctionActive) {
            if (position >= 1 && position <= game_.Auction.Count) RewindAuction(position - 1);
        } else if (game_.PlayActive && position >= 1) {
            RewindPlay(std::min(position, game_.Tricks.Count + 1) - 1);
        }
    });
}

void TableController::DropLastDealRecord() {
    if (phase_ == GamePhase::DealScored && !history_.empty()) history_.pop_back();
}

// From the score phase the scored deal leaves the history and the hands are rebuilt from its tricks.
void TableController::UndoPlayTo(int trick) {
    if (phase_ == GamePhase::DealScored) {
        DropLastDealRecord();
        for (SeatRecord& seat : game_.Seats) seat.Hand.Count = 0;
    }
    game_.PlayActive = true;
    phase_ = GamePhase::Play;
    UndoToPosition(trick);
}

// The undo window counts tricks during the play and after the deal was scored, calls otherwise.
int TableController::UndoBoxLimit() const {
    return game_.PlayActive || phase_ == GamePhase::DealScored ? game_.Tricks.Count : game_.Auction.Count;
}

void TableController::mDopozycjiClick() {
    if (!DealOnTable()) return;
    undoBox_ = {true, 1, UndoBoxLimit()};
}

void TableController::bOKClick(int value) {
    Chain([&] {
        if (!undoBox_.Shown || !DealOnTable()) return;
        const int limit = UndoBoxLimit();
        undoBox_.Maximum = limit;
        if (value <= 0) {
            undoBox_.Value = 1;
        } else if (value > limit) {
            undoBox_.Value = limit;
        } else {
            undoBox_.Shown = false;
            if (phase_ == GamePhase::DealScored) {
                UndoPlayTo(value);
            } else {
                UndoToPosition(value);
            }
        }
    });
}

void TableController::mCofnijLicytacjeClick(int undoCallNumber) {
    Chain([&] {
        if (!DealOnTable() || undoCallNumber <= 0 || undoCallNumber > game_.Auction.Count) return;
        Send(kMsgUndoTo, Int32Payload(undoCallNumber));
        DropLastDealRecord();
        ReturnPlayedCards(game_);
        game_.AuctionActive = true;
        game_.PlayActive = false;
        phase_ = GamePhase::Auction;
        UndoToPosition(undoCallNumber);
    });
}

void TableController::mCofnijRozgrywkeClick() {
    Chain([&] {
        const bool played = game_.PlayActive || phase_ == GamePhase::DealScored;
        if (!played || undoTrickNumber_ < 1 || undoTrickNumber_ > game_.Tricks.Count) return;
        Send(kMsgUndoTo, Int32Payload(undoTrickNumber_));
        UndoPlayTo(undoTrickNumber_);
    });
}

void TableController::mLewaOdnowaClick() {
    Chain([&] {
        if (!game_.PlayActive) return;
        undoTrickNumber_ = game_.Tricks.Count + 1;
        Send(kMsgUndoTo, Int32Payload(undoTrickNumber_));
        UndoToPosition(undoTrickNumber_);
    });
}

void TableController::mOdNowaLicytacjaClick() {
    Chain([&] {
        if (!DealOnTable()) return;
        Send(kMsgRestartAuction);
        DropLastDealRecord();
        StartBidding();
    });
}

void TableController::mOdNowaRozgrywkaClick() {
    Chain([&] {
        if (!game_.PlayActive && phase_ != GamePhase::DealScored) return;
        Send(kMsgRestartPlay);
        if (phase_ == GamePhase::DealScored) {
            DropLastDealRecord();
            for (SeatRecord& seat : game_.Seats) seat.Hand.Count = 0;
        }
        // From the auction's end again: the contract is announced once more.
        phase_ = GamePhase::Auction;
        StartPlay();
    });
}

void TableController::gRozgrywkaMouseMove(int y, int headerHeight, int rowHeight, int topRow) {
    if (rowHeight <= 0) return;
    undoTrickNumber_ = (y - headerHeight) / rowHeight + topRow;
    menus_.UndoPlay = undoTrickNumber_ >= 1 && undoTrickNumber_ <= game_.Tricks.Count;
    if (CardsOnTable(game_.CurrentTrick) == 0) menus_.TrickAgain = false;
    ports_.View.UpdateMenus();
}

}  // namespace zarna
