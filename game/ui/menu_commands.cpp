#include "game/ui/menu_commands.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

#include "game/logic/plain_message.h"
#include "game/table/table_controller.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/help_page.h"
#include "game/ui/core/manual_deal.h"
#include "game/ui/core/uStale.h"
#include "game/ui/deal_displays.h"
#include "game/ui/modal_box.h"
#include "game/ui/score_sheet_window.h"
#include "game/ui/seating_desk.h"
#include "game/ui/uKonwencja.h"
#include "game/ui/uMain.h"
#include "game/ui/uRozdawanie.h"
#include "game/ui/ui_text.h"

namespace zarna {

MenuCommands::MenuCommands(TfMain& main) : QObject(&main), main_(main) {
    auto on = [this](QAction* item, void (MenuCommands::*handler)()) {
        connect(item, &QAction::triggered, this, handler);
    };
    on(main_.mKonwencja, &MenuCommands::mKonwencjaClick);
    for (int seat = 0; seat < 4; ++seat) {
        connect(main_.mOdkryjSeat[seat], &QAction::triggered, this, [this, seat] { mOdkryjSeatClick(seat); });
        connect(main_.mZakryjSeat[seat], &QAction::triggered, this, [this, seat] { mZakryjSeatClick(seat); });
    }
    on(main_.mOdkryjAll, &MenuCommands::mOdkryjAllClick);
    on(main_.mZakryjAll, &MenuCommands::mZakryjAllClick);
    on(main_.mOdkryj, &MenuCommands::mOdkryjClick);
    on(main_.mZakryj, &MenuCommands::mZakryjClick);
    on(main_.mObroc, &MenuCommands::mObrocClick);
    on(main_.mGracze, &MenuCommands::mGraczeClick);
    on(main_.mHstLicytacji, &MenuCommands::mHstLicytacjiClick);
    on(main_.mHstRozgrywki, &MenuCommands::mHstRozgrywkiClick);
    main_.pGracze->OnClosing = [this] { main_.mGracze->setChecked(false); };
    main_.pLicytacja->OnClosing = [this] { main_.mHstLicytacji->setChecked(false); };
    main_.pRozgrywka->OnClosing = [this] { main_.mHstRozgrywki->setChecked(false); };
    on(main_.mOpisKonwencji, &MenuCommands::mOpisKonwencjiClick);
    on(main_.mPomoc, &MenuCommands::mPomocClick);
    on(main_.mMuzyka, &MenuCommands::mMuzykaClick);
    on(main_.mDzwieki, &MenuCommands::mDzwiekiClick);
    on(main_.mLicytuj, &MenuCommands::mLicytujClick);
    on(main_.mRozdanie, &MenuCommands::mRozdanieClick);
    for (QAction* mark : {main_.spass, main_.wpass, main_.npass, main_.epass, main_.msstart, main_.mwstart,
                          main_.mnstart, main_.mestart, main_.mlosstart})
        on(mark, &MenuCommands::TestMarksChanged);
    main_.installEventFilter(this);
}

void MenuCommands::SetDialogs(TfKonwencja* conventions, TfRozdawanie* dealEntry) {
    conventions_ = conventions;
    dealEntry_ = dealEntry;
}

void MenuCommands::ApplySettings() {
    if (main_.mMuzyka->isChecked()) music_.SwitchOn();
    main_.mMuzyka->setChecked(music_.On());
    main_.test1->menuAction()->setVisible(main_.View().DebugFlag);
}

void MenuCommands::ApplyLanguageTexts(const LanguageTable& texts) {
    if (conventions_) conventions_->ApplyLanguageTexts(texts);
}

void MenuCommands::Shutdown() { music_.Shutdown(); }

void MenuCommands::mKonwencjaClick() {
    if (!conventions_) return;
    conventions_->Editable = main_.Table().Menus().ConventionsEditable;
    RunModal(*conventions_);
}

void MenuCommands::SetRevealed(int seat, bool revealed) {
    if (seat < 0 || seat >= kSeatCount) return;
    main_.Table().RevealedSeats()[seat] = revealed;
    main_.RepaintTable();
}

void MenuCommands::mOdkryjSeatClick(int seat) { SetRevealed(seat, true); }
void MenuCommands::mZakryjSeatClick(int seat) { SetRevealed(seat, false); }

void MenuCommands::mOdkryjAllClick() {
    main_.Table().RevealedSeats().fill(true);
    main_.RepaintTable();
}

void MenuCommands::mZakryjAllClick() {
    main_.Table().RevealedSeats().fill(false);
    main_.RepaintTable();
}

void MenuCommands::ShowHandMenu(QPoint pixel, QPoint globalPosition) {
    const GamePhase phase = main_.Phase();
    if (phase != GamePhase::Auction && phase != GamePhase::PlayBeforeLead && phase != GamePhase::Play) return;
    const std::optional<SeatIndex> seat = main_.HandHitAt(pixel);
    if (!seat) return;
    TableController& table = main_.Table();
    const int position = main_.Game().Seats[*seat].ScreenPos - 1;
    const bool faceUp = position >= 0 && position < kSeatCount && table.FaceUp()[position];
    const bool locked = faceUp || main_.Game().SharedScreen || main_.NetGameOpen();
    const bool revealed = table.RevealedSeats()[*seat];
    main_.mOdkryj->setEnabled(!revealed && !locked);
    main_.mZakryj->setEnabled(revealed && !locked);
    main_.Tag = *seat + 1;
    main_.mOdkryjZakryj->popup(globalPosition);
}

void MenuCommands::mOdkryjClick() { SetRevealed(main_.Tag - 1, true); }
void MenuCommands::mZakryjClick() { SetRevealed(main_.Tag - 1, false); }

void MenuCommands::mObrocClick() {
    const int seat = main_.Tag - 1;
    if (seat < 0 || seat >= kSeatCount) return;
    const int position = main_.Game().Seats[seat].ScreenPos;
    if (position < 1 || position > kSeatCount) return;
    main_.ReverseOrderAt[position - 1] = !main_.ReverseOrderAt[position - 1];
    main_.RepaintTable();
}

void MenuCommands::ToggleWindow(QWidget* window, QAction* item) {
    const bool show = window->isHidden();
    window->setVisible(show);
    item->setChecked(show);
    if (show) window->raise();
}

void MenuCommands::mGraczeClick() { ToggleWindow(main_.pGracze, main_.mGracze); }
void MenuCommands::mHstLicytacjiClick() { ToggleWindow(main_.pLicytacja, main_.mHstLicytacji); }
void MenuCommands::mHstRozgrywkiClick() { ToggleWindow(main_.pRozgrywka, main_.mHstRozgrywki); }

void MenuCommands::OpenHelp(const std::string& page) {
    const std::optional<std::filesystem::path> file = HelpPagePath(main_.ExeFolder, page);
    if (!file || !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file->string()))))
        ShowPlainMessage(FormatTemplate(MessageText(msg::kHelpPageFailed), page));
}

void MenuCommands::mOpisKonwencjiClick() { OpenHelp(main_.View().ConventionsHelpFile); }
void MenuCommands::mPomocClick() { OpenHelp(main_.View().ProgramHelpFile); }

void MenuCommands::mMuzykaClick() {
    if (main_.mMuzyka->isChecked()) {
        music_.SwitchOn();
    } else {
        music_.SwitchOff();
    }
    main_.mMuzyka->setChecked(music_.On());
}

void MenuCommands::mDzwiekiClick() {
    main_.SoundsOn = !main_.SoundsOn;
    main_.mDzwieki->setChecked(main_.SoundsOn);
}

void MenuCommands::mLicytujClick() {
    main_.Table().mLicytujClick();
    const bool on = main_.Table().Flags().AutoBid;
    main_.mLicytuj->setText(Ui(MessageText(on ? msg::kMenuAutoBidOn : msg::kMenuAutoBidOff)));
}

void MenuCommands::TestMarksChanged() {
    TestMenuMarks& marks = main_.Table().TestMarks();
    const QAction* passes[] = {main_.spass, main_.wpass, main_.npass, main_.epass};
    const QAction* dealers[] = {main_.msstart, main_.mwstart, main_.mnstart, main_.mestart};
    marks.Dealer.reset();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        marks.AutoPass[seat] = passes[seat]->isChecked();
        if (dealers[seat]->isChecked()) marks.Dealer = SeatIndex(seat);
    }
}

void MenuCommands::mRozdanieClick() {
    if (!dealEntry_) return;
    RunModal(*dealEntry_);
    if (dealEntry_->Tag != 1) return;
    const ManualDeal deal = CheckManualDeal(dealEntry_->TypedHands());
    if (!deal.Hands) {
        std::string report;
        for (const std::string& problem : deal.Problems) report += (report.empty() ? "" : "\n") + problem;
        ShowPlainMessage(report);
        return;
    }
    main_.Table().StartManualDeal(*deal.Hands);
}

bool MenuCommands::FormKeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!main_.bKolejne->isVisible() || main_.Table().ScoreButtonMode() == ScoreButton::Ok) return false;
    main_.Table().bKolejneClick();
    return true;
}

void MenuCommands::RaiseWindowsOnClick() {
    raisers_ = {{main_.gLicytacja, main_.pLicytacja},
                {main_.Displays().gRozgrywka, main_.pRozgrywka},
                {main_.ScoreWindow().pbPunktacja, main_.pPunktacja},
                {main_.Seating().lewo, main_.pGracze},
                {main_.Seating().prawo, main_.pGracze}};
    for (const auto& [control, window] : raisers_) control->installEventFilter(this);
}

bool MenuCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (const auto& [control, window] : raisers_) {
            if (watched == control) window->raise();
        }
    } else if (watched == &main_ && event->type() == QEvent::KeyPress) {
        if (FormKeyPress(static_cast<QKeyEvent*>(event)->key())) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zarna
