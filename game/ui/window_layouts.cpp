// The main window's floating windows and menus in the seating phase, the auction, the play and the score
// phase, and the resize handlers of the bidding history, the bid box and the cards window.
#include <QFont>

#include "game/ui/core/screen_scale.h"
#include "game/ui/core/uStale.h"
#include "game/ui/deal_displays.h"
#include "game/ui/uMain.h"
#include "game/ui/ui_text.h"

namespace zarna {
namespace {

void Apply(QAction* action, const ItemState& state) {
    if (state.Enabled) action->setEnabled(*state.Enabled);
    if (state.Checked) action->setChecked(*state.Checked);
}

void Apply(QMenu* menu, const ItemState& state) { Apply(menu->menuAction(), state); }

void Place(QWidget* widget, const Bounds& b) { widget->setGeometry(b.Left, b.Top, b.Width, b.Height); }

// The floating window's minimum size.
void Minimum(TGOkno* window, int width, int height) {
    window->SetSzerokosc(width);
    window->SetWysokosc(height);
}

void KeepSizeAsMinimum(TGOkno* window) { Minimum(window, window->width(), window->height()); }

void Repaint(TGOkno* window) {
    window->RebuildFrame = true;
    window->update();
}

bool AnyLocalHuman(const GameState& game) {
    return std::any_of(game.Seats.begin(), game.Seats.end(),
                       [](const SeatRecord& seat) { return seat.Kind == PlayerKind::LocalHuman; });
}

int MessageFor(ScoreButton mode) {
    switch (mode) {
        case ScoreButton::NextDeal:
            return msg::kButtonNextDeal;
        case ScoreButton::EndRubber:
            return msg::kButtonEndRubber;
        case ScoreButton::Ok:
            break;
    }
    return msg::kButtonOk;
}

// A font height of -n in pixels; at least one pixel.
void SetPixelHeight(QFont& font, int pixels) { font.setPixelSize(std::max(1, pixels)); }

}  // namespace

void TfMain::ConnectTableWindows() {
    pLicytacja->OnResize = [this] { pLicytacjaResize(); };
    pOdzywki->OnResize = [this] { pOdzywkiResize(); };
    pKarty->OnResize = [this] { pKartyResize(); };
    gKarty->OnClick = [this] { gKartyClick(); };
}

MenuContext TfMain::CurrentMenuContext() const {
    MenuContext c;
    c.Net = NetGameOpen();
    c.Host = NetHost();
    c.Human = AnyLocalHuman(game_);
    c.SharedScreen = game_.SharedScreen;
    c.AuctionActive = game_.AuctionActive;
    c.PlayActive = game_.PlayActive;
    c.DealerPending = game_.DealerPending;
    c.GameFileNamed = !game_.GameFileName.empty();
    c.HistoryEmpty = history_.empty();
    return c;
}

LayoutFrame TfMain::CurrentLayoutFrame() const { return {Geometry(), gracz[0]->width(), gracz[0]->height()}; }

void TfMain::ApplyMenus(const PhaseMenus& m) {
    Apply(mNowa, m.Nowa);
    Apply(mRozpocznij, m.Rozpocznij);
    Apply(mSieciowa, m.Sieciowa);
    Apply(mWczytaj, m.Wczytaj);
    Apply(mZapisz, m.Zapisz);
    Apply(mZapiszJako, m.ZapiszJako);
    Apply(mDodajGracza, m.DodajGracza);
    Apply(pmDodajGracza, m.DodajGracza);
    Apply(mCof, m.Cof);
    Apply(mWynik, m.Wynik);
    Apply(mOdkryjKarty, m.RevealCards);
    Apply(mZakryjKarty, m.RevealCards);
    Apply(Uatwienia1, m.Uatwienia);
    Apply(mKonwencja, m.Konwencja);
    Apply(mDoLicytacji, m.DoLicytacji);
    Apply(mDoRozgrywki, m.DoRozgrywki);
    Apply(mHstLicytacji, m.HstLicytacji);
    Apply(mHstRozgrywki, m.HstRozgrywki);
    Apply(mGracze, m.Gracze);
    Apply(mLicytuj, m.Licytuj);
    Apply(mROzegraj, m.ROzegraj);
    Apply(mBiore, m.Biore);
    Apply(mCoLicytowac, m.CoLicytowac);
    if (m.RozpocznijCaption)
        mRozpocznij->setText(Ui(MessageText(
            *m.RozpocznijCaption == StartCaption::Start ? msg::kButtonStart : msg::kButtonContinue)));
    if (m.SieciowaCaption)
        mSieciowa->setText(
            Ui(MessageText(*m.SieciowaCaption == NetworkCaption::Leave ? msg::kMenuLeaveNetworkGame
                                                                       : msg::kMenuNetworkConnection)));
    if (m.CoLicytowacCaption) {
        mCoLicytowac->setText(Ui(MessageText(
            *m.CoLicytowacCaption == HintCaption::Call ? msg::kMenuBidHint : msg::kMenuPlayHint)));
        mCoLicytowac->setVisible(true);
    }
}

void TfMain::HideGameWindows() {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{pGracze, pRoza, pLicytacja, pRozgrywka, pOdzywki, pWait, pPunktacja,
                                         gracz[0], gracz[1], gracz[2], gracz[3], przycisk, pKarty})
        widget->hide();
}

void TfMain::ShowLobbyLayout() {
    HideGameWindows();
    const bool noVacantSeat =
        std::none_of(game_.Seats.begin(), game_.Seats.end(),
                     [](const SeatRecord& seat) { return seat.Kind == PlayerKind::Vacant; });
    const bool startShown = noVacantSeat && (!NetGameOpen() || NetHost());
    ApplyMenus(LobbyMenus(CurrentMenuContext(), startShown));
    RepaintTable();

    const LobbyBounds bounds = LobbyLayoutBounds(CurrentLayoutFrame(), std::max(pGracze->height(), 120));
    Place(pRoza, bounds.Rose);
    bmRoza->setGeometry(0, 0, bounds.Rose.Width, bounds.Rose.Height);
    pGracze->SetHidden(false);
    Place(pGracze, bounds.Players);

    const bool dealUnderWay = game_.AuctionActive || game_.PlayActive;
    przycisk->setText(Ui(MessageText(dealUnderWay ? msg::kButtonContinue : msg::kButtonStart)));
    przycisk->setVisible(startShown);
    if (AnimateRose) AnimateRose(true);

    pGracze->show();
    pGracze->raise();
    Repaint(pGracze);
    UpdatePlayerPanels();
    UpdateTurnIndicator();
    pRoza->show();
    pRoza->update();
}

// The deal has entered the auction (its phase, flags and trump) before.
void TfMain::ShowBiddingLayout() {
    HideGameWindows();
    if (AnimateRose) AnimateRose(false);

    const BiddingBounds bounds = BiddingLayoutBounds(CurrentLayoutFrame());
    Place(pRoza, bounds.Rose);
    bmRoza->setGeometry(0, 0, bounds.Rose.Width, bounds.Rose.Height);
    pLicytacja->SetHidden(false);
    pOdzywki->SetHidden(false);
    pOdzywki->RebuildFrame = true;
    Minimum(pLicytacja, 50, 30);
    Minimum(pOdzywki, 50, 30);

    for (int col = 0; col < gLicytacja->ColCount(); ++col)
        for (int row = 1; row < gLicytacja->RowCount(); ++row) gLicytacja->SetCell(col, row, QString());
    FillBiddingHistory();
    gLicytacja->SetTopRow(1);

    Place(pLicytacja, bounds.BiddingHistory);
    Repaint(pLicytacja);
    Place(pOdzywki, bounds.BidBox);
    KeepSizeAsMinimum(pLicytacja);
    KeepSizeAsMinimum(pOdzywki);

    ApplyMenus(BiddingMenus(CurrentMenuContext()));

    FillBiddingHistory();
    pOdzywki->setVisible(AnyLocalHuman(game_));
    pLicytacja->show();
    pRoza->show();
    Repaint(pOdzywki);
    Repaint(pLicytacja);
    pRoza->update();
    UpdatePlayerPanels();
}

// The deal has entered the play (its phase, flags and the menu states of its first entry) before.
void TfMain::ShowPlayLayout() {
    HideGameWindows();
    if (AnimateRose) AnimateRose(false);

    const PlayBounds bounds = PlayLayoutBounds(CurrentLayoutFrame());
    Place(pRoza, bounds.Rose);
    bmRoza->setGeometry(0, 0, bounds.Rose.Width, bounds.Rose.Height);

    Minimum(pRozgrywka, 50, 30);
    Place(pRozgrywka, bounds.PlayHistory);
    KeepSizeAsMinimum(pRozgrywka);
    pRozgrywka->SetHidden(false);
    Repaint(pRozgrywka);

    pLicytacja->SetHidden(false);
    Minimum(pLicytacja, 50, 30);
    Place(pLicytacja, bounds.BiddingHistory);
    Minimum(pLicytacja, pLicytacja->width(), 100);
    pLicytacja->SetHidden(true);

    pKarty->SetHidden(false);
    Minimum(pKarty, 20, 20);
    Place(pKarty, bounds.CardsWindow);
    KeepSizeAsMinimum(pKarty);
    pKarty->RebuildFrame = true;

    FillBiddingHistory();
    pRozgrywka->show();
    pLicytacja->show();
    pRoza->show();
    ApplyMenus(PlayMenus(CurrentMenuContext(), pLicytacja->isVisible(), pRozgrywka->isVisible(),
                         pGracze->isVisible()));
    Repaint(pRozgrywka);
    Repaint(pLicytacja);
    pRoza->update();
    UpdatePlayerPanels();
    gLicytacja->SetTopRow(1);

    if (table_->Flags().CardsWindowShown && game_.HandsPrinted) {
        pKarty->show();
        gKarty->SetSelection(1, 0);
        pKarty->raise();
    }
    displays_->ScrollPlayHistoryToLastTrick();
}

void TfMain::ShowScoreLayout() {
    if (AnimateRose) AnimateRose(false);
    const ScoreBounds bounds = ScoreLayoutBounds(CurrentLayoutFrame());
    for (TGOkno* history : {pRozgrywka, pLicytacja}) history->SetHidden(false);
    Place(pRozgrywka, bounds.PlayHistory);
    KeepSizeAsMinimum(pRozgrywka);
    Place(pLicytacja, bounds.BiddingHistory);
    KeepSizeAsMinimum(pLicytacja);
    pLicytacja->SetHidden(true);
    pRozgrywka->RebuildFrame = pLicytacja->RebuildFrame = true;

    bKolejne->setText(Ui(MessageText(MessageFor(table_->ScoreButtonMode()))));
    pPunktacja->SetButtonClose(false);
    Place(pRoza, bounds.Rose);
    bmRoza->setGeometry(0, 0, bounds.Rose.Width, bounds.Rose.Height);
    pPunktacja->SetHidden(false);
    Place(pPunktacja, bounds.ScoreSheet);

    pRozgrywka->show();
    pLicytacja->show();
    pRoza->show();
    UpdatePlayerPanels();
    pPunktacja->show();
    pPunktacja->raise();
    bKolejne->setVisible(!NetGameOpen() || NetHost());
    ApplyMenus(ScoreMenus(CurrentMenuContext(), pLicytacja->isVisible(), pRozgrywka->isVisible(),
                          pGracze->isVisible()));
    mPrzerwij->setEnabled(true);
    mDaneOsobowe->setEnabled(NetGameOpen());
    for (QAction* item : {mRozklady, mCoZagrac, mDopozycji, mLewaOdnowa}) item->setEnabled(false);
}

void TfMain::ShowScoreSheet() {
    bKolejne->setText(Ui(MessageText(msg::kButtonOk)));
    bKolejne->show();
    pPunktacja->SetHidden(false);
    Place(pPunktacja, CentredScoreSheetBounds(CurrentLayoutFrame()));
    pPunktacja->raise();
    pPunktacja->show();
    Repaint(pPunktacja);
}

void TfMain::pLicytacjaResize() {
    gLicytacja->setGeometry(pLicytacja->InnerArea.adjusted(5, 5, -5, -5));
    if (gLicytacja->ColCount() > 0)
        gLicytacja->SetDefaultColWidth(RoundHalfEven(gLicytacja->width() - 23, gLicytacja->ColCount()));
}

void TfMain::pOdzywkiResize() {
    gOdzywki->setGeometry(pOdzywki->InnerArea.adjusted(5, 5, -5, -5));
    if (gOdzywki->ColCount() == 0 || gOdzywki->RowCount() == 0) return;
    gOdzywki->SetDefaultColWidth((gOdzywki->ClientWidth() - 4) / gOdzywki->ColCount());
    gOdzywki->SetDefaultRowHeight((gOdzywki->ClientHeight() - 8) / gOdzywki->RowCount());
    QFont font = gOdzywki->font();
    font.setPointSize(10);
    if (ScreenWidth() < 800) SetPixelHeight(font, gOdzywki->DefaultRowHeight() - 1);
    gOdzywki->setFont(font);
}

void TfMain::pKartyResize() {
    if (pKarty->Hidden()) return;
    gKarty->setGeometry(pKarty->InnerArea.adjusted(5, 5, -5, -5));
    gKarty->SetDefaultColWidth((gKarty->ClientWidth() - 14) / 14);
    gKarty->SetDefaultRowHeight((gKarty->ClientHeight() - 4) / 4);
    QFont font = gKarty->font();
    SetPixelHeight(font, gKarty->DefaultRowHeight() - 4);
    if (ScreenWidth() < 800) SetPixelHeight(font, gOdzywki->DefaultRowHeight() - 1);
    if (ScreenWidth() >= 1024) SetPixelHeight(font, gOdzywki->DefaultRowHeight() - 4);
    gKarty->setFont(font);
}

void TfMain::gKartyClick() {
    table_->gKartyClick(gKarty->Col(), gKarty->Row());
    setFocus();
}

}  // namespace zarna
