// The main window's side of the deal: the commands and keys that drive the table controller, and the
// windows and menus of the auction, the play and the score phase as the controller asks for them.
#include <QKeyEvent>

#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/deal_displays.h"
#include "game/ui/game_commands.h"
#include "game/ui/hand_printer.h"
#include "game/ui/table_window_ports.h"
#include "game/ui/uMain.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"
#include "platform/folders.h"
#include "platform/random.h"

namespace zarna {

void TfMain::CreateTable() {
    tablePorts_ = std::make_unique<TableWindowPorts>(*this);
    table_ = std::make_unique<TableController>(game_, history_, tablePorts_->Ports(), GameRandom(),
                                               ProgramFolder());
    new GameCommands(*this);
    connect(przycisk, &QAbstractButton::clicked, this, &TfMain::przyciskClick);
    connect(mRozpocznij, &QAction::triggered, this, &TfMain::mRozpocznijClick);
    connect(mNowa, &QAction::triggered, this, &TfMain::mNowaClick);
    connect(bKolejne, &QAbstractButton::clicked, this, &TfMain::bKolejneClick);
    connect(mWynik, &QAction::triggered, this, &TfMain::mWynikClick);
    connect(mCoLicytowac, &QAction::triggered, this, &TfMain::mCOLicytowacClick);
    gOdzywki->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        if (button == Qt::LeftButton) table_->gOdzywkiMouseDown(gOdzywki->Row(), gOdzywki->Col());
    };
}

void TfMain::SeatLocalPerson() {
    if (seatsRestored_ || PlayerRoster().PlayerCount() == 0) return;
    game_.Seats[kSouth].Kind = PlayerKind::LocalHuman;
    game_.Seats[kSouth].PersonId = -1;
}

void TfMain::przyciskClick() { table_->przyciskClick(); }
void TfMain::mRozpocznijClick() { table_->mRozpocznijClick(); }
void TfMain::mNowaClick() { table_->EnterLobby(true); }
void TfMain::bKolejneClick() { table_->bKolejneClick(); }
void TfMain::mWynikClick() { table_->mWynikClick(); }
void TfMain::mCOLicytowacClick() { table_->mCOLicytowacClick(); }

void TfMain::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && table_->Flags().TrickAwaitsCollection) {
        table_->CollectKey();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TfMain::ShowAuctionResult() {
    for (TGPanel* panel : gracz) panel->hide();
    HideGameWindows();
    pLicytacja->SetHidden(false);
    pLicytacja->RebuildFrame = true;
    pLicytacja->setGeometry(0, 0, std::max(pLicytacja->Szerokosc(), ScaleX(250)), ClientArea()->height());
    gLicytacja->SetSelection(gLicytacja->Col(), 1);
    pLicytacja->show();
    RepaintTable();
}

void TfMain::FillBiddingHistory() { displays_->FillBiddingHistory(); }
void TfMain::FillPlayHistory() { displays_->FillPlayHistory(); }
void TfMain::UpdatePlayerPanels() { displays_->UpdatePlayerPanels(); }
void TfMain::UpdateTurnIndicator() { displays_->UpdateTurnIndicator(); }

void TfMain::UpdateBidBox() {
    const BidBoxState& box = table_->BidBox();
    SetCallLabels(*gOdzywki);
    gOdzywki->LastBidIndex = box.LastBidIndex;
    gOdzywki->DoubleAllowed = box.DoubleAllowed;
    gOdzywki->RedoubleAllowed = box.RedoubleAllowed;
    pOdzywki->show();
    gOdzywki->update();
}

void TfMain::ApplyTurnMenus() {
    const TurnMenus& menus = table_->Menus();
    const FlowFlags& flags = table_->Flags();
    mCoLicytowac->setEnabled(menus.Hint);
    // once the deal is over the automatic items read as switched off, though they stay on until the next
    // auction
    const GamePhase phase = table_->Phase();
    const bool dealUnderWay =
        phase == GamePhase::Auction || phase == GamePhase::PlayBeforeLead || phase == GamePhase::Play;
    mROzegraj->setEnabled(menus.AutoPlayItem);
    mROzegraj->setText(
        Ui(MessageText(flags.AutoPlay && dealUnderWay ? msg::kMenuStopAutoPlay : msg::kMenuAutoPlay)));
    mLicytuj->setEnabled(menus.AutoBidItem);
    const std::string& autoBid =
        MessageText(flags.AutoBid && dealUnderWay ? msg::kMenuAutoBidOn : msg::kMenuAutoBidOff);
    if (!autoBid.empty()) mLicytuj->setText(Ui(autoBid));
    mBiore->setEnabled(menus.Claim);
    mCof->setEnabled(menus.Undo);
    mDopozycji->setEnabled(menus.UndoToPosition);
    mCofnijRozgrywke->setEnabled(menus.UndoPlay);
    mLewaOdnowa->setEnabled(menus.TrickAgain);
    mOdkryjKarty->setEnabled(menus.RevealCards);
    mZakryjKarty->setEnabled(menus.RevealCards);
    Uatwienia1->setEnabled(menus.RevealCards);
    mSieciowa->setEnabled(menus.NetworkItem);
}

bool TfMain::HasPrinter() { return true; }  // a PDF file can be written where no printer is installed

bool TfMain::PrintPlayerCards(SeatIndex seat) {
    DialogPrintTarget target;
    return zarna::PrintPlayerCards(game_.Seats[seat], view_.PrintingEnabled, target);
}

}  // namespace zarna
