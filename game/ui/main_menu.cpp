// The menus of the main window and the captions the language file gives them.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include "game/ui/core/uStale.h"
#include "game/ui/menu_commands.h"
#include "game/ui/uAbout.h"
#include "game/ui/uIkony.h"
#include "game/ui/uMain.h"
#include "game/ui/uMessage.h"
#include "game/ui/uPersonalia.h"
#include "game/ui/ui_text.h"

namespace zarna {
namespace {

QAction* Item(QMenu* menu, const char* caption, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QAction* Check(QMenu* menu, const char* caption, bool checked, QKeySequence shortcut = {}) {
    QAction* action = Item(menu, caption, shortcut);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void Off(QAction* action, bool hidden = false) {
    action->setEnabled(false);
    if (hidden) action->setVisible(false);
}

QMenu* Menu(QMenuBar* bar, const char* caption) { return bar->addMenu(QString::fromUtf8(caption)); }
QMenu* Menu(QMenu* parent, const char* caption) { return parent->addMenu(QString::fromUtf8(caption)); }

// Numbered items: "Zestaw &1" .. "Zestaw &n", one checked.
template <size_t N>
void Numbered(QMenu* menu, const char* word, std::array<QAction*, N>& items, QActionGroup* group) {
    for (size_t i = 0; i < N; ++i) {
        items[i] = Check(menu, (std::string(word) + " &" + std::to_string(i + 1)).c_str(), i == 0);
        group->addAction(items[i]);
    }
}

}  // namespace

void TfMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    Gra1 = Menu(bar, "&Gra");
    mNowa = Item(Gra1, "&Nowa", QKeySequence(Qt::CTRL | Qt::Key_N));
    mSieciowa = Item(Gra1, "&Sieciowa", QKeySequence(Qt::Key_F4));
    mWczytaj = Item(Gra1, "&Wczytaj", QKeySequence(Qt::Key_F3));
    mZapisz = Item(Gra1, "&Zapisz", QKeySequence(Qt::SHIFT | Qt::Key_F2));
    Off(mZapisz);
    mZapiszJako = Item(Gra1, "Zapisz &Jako", QKeySequence(Qt::Key_F2));
    Off(mZapiszJako);
    mDodajGracza = Item(Gra1, "&Dodaj gracza lokalnego");
    mRozpocznij = Item(Gra1, "&Rozpocznij");
    Off(mRozpocznij);
    mPrzerwij = Item(Gra1, "&Przerwij");
    Off(mPrzerwij, true);
    Gra1->addSeparator();
    mKoniec = Item(Gra1, "&Koniec");

    Widok1 = Menu(bar, "&Widok");
    mWynik = Item(Widok1, "P&unktacja", QKeySequence(Qt::CTRL | Qt::Key_P));
    Off(mWynik);
    auto* views = new QActionGroup(this);
    mWidok2D = Check(Widok1, "Widok &2D", false, QKeySequence(Qt::CTRL | Qt::Key_F2));
    mWidok3D = Check(Widok1, "Widok &3D", true, QKeySequence(Qt::CTRL | Qt::Key_F3));
    views->addAction(mWidok2D);
    views->addAction(mWidok3D);
    mKarty = Menu(Widok1, "Kart&y");
    Przd1 = Menu(mKarty, "&Przód");
    Numbered(Przd1, "Zestaw", mZestaw, new QActionGroup(this));
    Ty1 = Menu(mKarty, "&Tył");
    Numbered(Ty1, "Rewers", mRewers, new QActionGroup(this));
    Kolorystykaokien1 = Menu(Widok1, "&Kolorystyka okien");
    Numbered(Kolorystykaokien1, "Zestaw", mKolory, new QActionGroup(this));
    Okienka1 = Menu(Widok1, "&Okienka");
    mGracze = Check(Okienka1, "&Gracze", true, QKeySequence(Qt::CTRL | Qt::Key_G));
    mHstLicytacji = Check(Okienka1, "Historia &licytacji", false, QKeySequence(Qt::CTRL | Qt::Key_L));
    mHstRozgrywki = Check(Okienka1, "Historia &rozgrywki", false, QKeySequence(Qt::CTRL | Qt::Key_R));

    mCof = Menu(bar, "&Cofnij");
    mDopozycji = Item(mCof, "Do &pozycji...");
    mDoLicytacji = Item(mCof, "Do początku &licytacji");
    mDoRozgrywki = Item(mCof, "Do początku &rozgrywki");
    mCofnijKarte = Item(mCof, "Cofnij ostatnią kartę");
    mCofnijKarte->setVisible(false);
    mCofnijOdzywke = Item(mCof, "Cofnij ostatnią odzywkę");
    mCofnijOdzywke->setVisible(false);

    Uatwienia1 = Menu(bar, "Uł&atwienia");
    mRozklady = Item(Uatwienia1, "Estymowane rozkłady");
    Off(mRozklady, true);
    mCoLicytowac = Item(Uatwienia1, "Co za&licytować", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Off(mCoLicytowac);
    mCoZagrac = Item(Uatwienia1, "Co za&grać");
    Off(mCoZagrac, true);
    mBiore = Item(Uatwienia1, "&Biorę resztę", QKeySequence(Qt::CTRL | Qt::Key_B));
    mLicytuj = Item(Uatwienia1, "&Licytuj automatycznie", QKeySequence(Qt::CTRL | Qt::Key_D));
    mROzegraj = Item(Uatwienia1, "Rozegraj &automatycznie", QKeySequence(Qt::CTRL | Qt::Key_A));
    mOdkryjKarty = Menu(Uatwienia1, "&Odkryj karty");
    mZakryjKarty = Menu(Uatwienia1, "&Zakryj karty");
    const char* seatItems[] = {"Gracza S", "Gracza W", "Gracza N", "Gracza E"};
    for (int seat = 0; seat < 4; ++seat) {
        mOdkryjSeat[seat] = Item(mOdkryjKarty, seatItems[seat]);
        mZakryjSeat[seat] = Item(mZakryjKarty, seatItems[seat]);
    }
    mOdkryjAll = Item(mOdkryjKarty, "Wszystkie", QKeySequence(Qt::CTRL | Qt::Key_O));
    mZakryjAll = Item(mZakryjKarty, "Wszystkie", QKeySequence(Qt::CTRL | Qt::Key_W));

    Ustawienia1 = Menu(bar, "&Ustawienia");
    mKonwencja = Item(Ustawienia1, "&Konwencja licytacji", QKeySequence(Qt::CTRL | Qt::Key_K));
    mDaneOsobowe = Item(Ustawienia1, "Dane osobowe");
    Off(mDaneOsobowe, true);
    Dwik1 = Menu(Ustawienia1, "&Dźwięk");
    mMuzyka = Check(Dwik1, "&Muzyka", true, QKeySequence(Qt::CTRL | Qt::Key_M));
    // Ctrl+D belongs to automatic bidding; two items cannot share one key here.
    mDzwieki = Check(Dwik1, "&Dźwięki", true, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    mZapiszKonfiguracje = Item(Ustawienia1, "Zapisz konfigurację");
    Off(mZapiszKonfiguracje, true);

    Pomoc1 = Menu(bar, "&Pomoc");
    mOpisKonwencji = Item(Pomoc1, "Opis &konwencji");
    mPomoc = Item(Pomoc1, "Opis działania programu", QKeySequence(Qt::Key_F1));
    mABout = Item(Pomoc1, "O &programie...");

    test1 = Menu(bar, "&TEST");
    test1->menuAction()->setVisible(false);
    spass = Check(test1, "S Pasuje", false);
    wpass = Check(test1, "W Pasuje", false);
    npass = Check(test1, "N Pasuje", false);
    epass = Check(test1, "E Pasuje", false);
    mRozdanie = Item(test1, "Wprowadź rozdanie");
    mKtoRozpoczyna = Menu(test1, "Kto rozpoczyna");
    auto* starters = new QActionGroup(this);
    msstart = Check(mKtoRozpoczyna, "Gracz S", false);
    mwstart = Check(mKtoRozpoczyna, "Gracz W", false);
    mnstart = Check(mKtoRozpoczyna, "Gracz N", false);
    mestart = Check(mKtoRozpoczyna, "Gracz E", false);
    mlosstart = Check(mKtoRozpoczyna, "Losowanie", true);
    for (QAction* action : {msstart, mwstart, mnstart, mestart, mlosstart}) starters->addAction(action);

    pmLicytacja = new QMenu(this);
    mCofnijLicytacje = Item(pmLicytacja, "Cofnij licytacje do pozycji");
    mOdNowaLicytacja = Item(pmLicytacja, "Licytacja od nowa");
    pmRozgrywka = new QMenu(this);
    mCofnijRozgrywke = Item(pmRozgrywka, "Cofnij rozgrywke do pozycji");
    mLewaOdnowa = Item(pmRozgrywka, "Lewa od nowa");
    mOdNowaRozgrywka = Item(pmRozgrywka, "Rozgrywka od nowa");
    pmGracze = new QMenu(this);
    pmPersonalia = Item(pmGracze, "Dane osobowe");
    pmDodajGracza = Item(pmGracze, "Dodaj gracza lokalnego");
    pmUsunGracza = Item(pmGracze, "Usuń");
    pmUsunIZablokuj = Item(pmGracze, "Usuń i zablokuj");
    Off(pmUsunIZablokuj, true);
    mOdkryjZakryj = new QMenu(this);
    mOdkryj = Item(mOdkryjZakryj, "Odkryj");
    mZakryj = Item(mOdkryjZakryj, "Zakryj");
    mObroc = Item(mOdkryjZakryj, "Obróć karty");

    connect(mKoniec, &QAction::triggered, this, &TfMain::mKoniecClick);
    connect(mABout, &QAction::triggered, this, &TfMain::mABoutClick);
}

void TfMain::ApplyLanguageTexts() {
    const LanguageTable& t = languageTable_;
    auto text = [&](int index) { return Ui(t.Text(index)); };
    auto set = [&](int index, std::initializer_list<QAction*> actions) {
        for (QAction* action : actions) action->setText(text(index));
    };
    // a window sharing a menu item's text shows it without the item's accelerator mark
    auto setWindow = [&](int index, TGOkno* window) { window->SetCaption(WithoutMnemonic(text(index))); };

    set(1, {Gra1->menuAction()});
    set(2, {mNowa});
    przycisk->setText(text(2));
    set(3, {mSieciowa});
    set(4, {mWczytaj});
    set(5, {mZapisz});
    set(6, {mZapiszJako});
    set(7, {mDodajGracza, pmDodajGracza});
    set(8, {mRozpocznij});
    set(9, {mKoniec});
    set(10, {mCof->menuAction()});
    setWindow(10, pCofnij);
    set(11, {mDopozycji});
    lDoPozycji->setText(WithoutMnemonic(text(11)));
    set(12, {mDoLicytacji});
    set(13, {mDoRozgrywki});
    set(14, {Uatwienia1->menuAction()});
    set(15, {mCoLicytowac});
    set(16, {mBiore});
    set(17, {mROzegraj});
    set(18, {mOdkryjKarty->menuAction()});
    for (int seat = 0; seat < 4; ++seat) {
        QString caption = text(19) + ' ' + Ui(MessageText(msg::kSeatS + seat));
        mOdkryjSeat[seat]->setText(caption);
        mZakryjSeat[seat]->setText(caption);
    }
    set(20, {mOdkryjAll, mZakryjAll});
    set(21, {mZakryjKarty->menuAction()});

    set(22, {Widok1->menuAction()});
    set(23, {mWynik});
    setWindow(23, pPunktacja);
    set(24, {mWidok2D});
    set(25, {mWidok3D});
    set(26, {mKarty->menuAction()});
    setWindow(26, pKarty);
    set(27, {Przd1->menuAction()});
    for (size_t i = 0; i < mZestaw.size(); ++i) mZestaw[i]->setText(text(28) + ' ' + QString::number(i + 1));
    set(29, {Ty1->menuAction()});
    for (size_t i = 0; i < mRewers.size(); ++i) mRewers[i]->setText(text(30) + ' ' + QString::number(i + 1));
    set(31, {Kolorystykaokien1->menuAction()});
    for (size_t i = 0; i < mKolory.size(); ++i) mKolory[i]->setText(text(32) + ' ' + QString::number(i + 1));
    set(33, {Okienka1->menuAction()});
    set(34, {mGracze});
    setWindow(34, pGracze);
    set(35, {mHstLicytacji});
    setWindow(35, pLicytacja);
    set(36, {mHstRozgrywki});
    setWindow(36, pRozgrywka);

    set(37, {Ustawienia1->menuAction()});
    set(38, {mKonwencja});
    set(39, {Dwik1->menuAction()});
    set(40, {mMuzyka});
    set(41, {mDzwieki});
    set(42, {Pomoc1->menuAction()});
    set(43, {mOpisKonwencji});
    set(44, {mPomoc});
    set(45, {mABout});
    set(73, {mOdkryj});
    set(74, {mZakryj});
    set(75, {mObroc});
    setWindow(77, pOdzywki);
    set(80, {pmPersonalia});
    set(81, {pmUsunGracza});
    set(82, {mCofnijLicytacje});
    set(83, {mOdNowaLicytacja});
    set(84, {mCofnijRozgrywke});
    set(85, {mLewaOdnowa});
    set(86, {mOdNowaRozgrywka});
    bCofnijOK->setText(text(msg::kButtonOk));
    bKolejne->setText(text(msg::kButtonNextDeal));
    set(198, {mCoZagrac});
    set(245, {mLicytuj});

    setWindowTitle(text(195));
    QApplication::setApplicationName(text(195));
    lWait->setText(text(196));
    setWindow(196, pWait);

    if (about_) {
        about_->setWindowTitle(text(46));
        about_->GOkno1->SetCaption(text(46));
        for (size_t i = 0; i < about_->lRoles.size(); ++i)
            about_->lRoles[i]->setText(text(47 + static_cast<int>(i)));
        about_->lTitle->setText(text(195));
        about_->bOK->setText(text(199));
        about_->lLast->setText(text(309));
    }
    if (chooser_) {
        chooser_->setWindowTitle(text(79));
        setWindow(79, chooser_->GOkno1);
    }
    if (personalia_) {
        setWindow(80, personalia_->GOkno1);
        personalia_->bOK->setText(text(msg::kButtonOk));
    }
    Commands->ApplyLanguageTexts(t);
    if (TfMessage* box = fMessage()) {
        box->bTak->setText(text(msg::kButtonYes));
        box->bNie->setText(text(msg::kButtonNo));
        box->bOK->setText(text(msg::kButtonOk));
    }
}

}  // namespace zarna
