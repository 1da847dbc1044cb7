// The score phase: the sheet after every deal, the sheet on demand, and its button leading to the next
// deal or to a new game.
#include "game/table/net_messages.h"
#include "game/table/table_controller.h"

namespace zarna {

void TableController::UstawPunktacje() {
    Chain([&] {
        menus_.NetworkItem = ports_.Net.GameOpen();
        // Of the items the turns set, only undo stays on once the deal is scored.
        menus_.Hint = menus_.AutoPlayItem = menus_.AutoBidItem = menus_.Claim = false;
        menus_.UndoToPosition = menus_.TrickAgain = menus_.RevealCards = false;
        menus_.Undo = true;
        phase_ = GamePhase::DealScored;
        ports_.View.HideGameWindows();
        faceUp_.fill(true);
        ReturnPlayedCards(game_);
        game_.Tricks.Count = TrickList::kCapacity;
        game_.AuctionActive = game_.PlayActive = false;
        ports_.View.RepaintTable();
        scoreButton_ =
            BuildScoreSheet(history_).RubberOver() ? ScoreButton::EndRubber : ScoreButton::NextDeal;
        ports_.View.ShowScoreLayout();
        ports_.View.FillBiddingHistory();
        ports_.View.FillPlayHistory();
        UpdatePlayerPanels();
    });
}

void TableController::mWynikClick() {
    scoreButton_ = ScoreButton::Ok;
    ports_.View.ShowScoreSheet();
}

void TableController::bKolejneClick() {
    Chain([&] {
        ports_.View.HideScoreSheet();
        const ScoreButton mode = scoreButton_;
        scoreButton_ = ScoreButton::Ok;
        if (mode == ScoreButton::EndRubber) {
            EnterLobby(false);
        } else if (mode == ScoreButton::NextDeal) {
            if (IsHostStation()) Send(kMsgNextDeal);
            game_.Dealer = NextSeat(game_.Dealer);
            flags_.AutoPlay = flags_.AutoBid = flags_.DummyPlaysForComputer = false;
            StartNextDeal();
        }
    });
}

}  // namespace zarna
