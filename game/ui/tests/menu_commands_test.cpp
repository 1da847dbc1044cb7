#include "game/ui/menu_commands.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "game/logic/tests/test_records.h"
#include "game/ui/compass_rose.h"
#include "game/ui/deal_displays.h"
#include "game/ui/score_sheet_window.h"
#include "game/ui/seating_desk.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/uKonwencja.h"
#include "game/ui/uMain.h"
#include "game/ui/uRozdawanie.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"
#include "platform/cp1250.h"
#include "platform/file_io.h"
#include "platform/random.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

// Keeps the addresses the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

class MenuCommandsTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // an engine that plays a legal card, so computer seats can play a deal out
        fs::copy_file(ZARNA_TABLE_STUB_ENGINE, programFolder_ / "liblewomat.so", fs::copy_options::overwrite_existing);
    }
    // The window with four computers, or with the one local person at S.
    TfMain& Start(bool personAtSouth = false) {
        if (personAtSouth) WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
        StartGame();
        Main().SoundsOn = false;
        GameRandom().Seed(11);
        return Main();
    }
    TfMain& Main() { return *program_->Main(); }
    TableController& Table() { return Main().Table(); }
    // A change of one line of the shipped "view.cfg".
    void SetViewLine(int number, const std::string& text) {
        std::string file = ReadWholeFile(programFolder_ / "view.cfg").value();
        size_t start = 0;
        for (int line = 1; line < number; ++line) start = file.find('\n', start) + 1;
        file.replace(start, file.find('\n', start) - start, text);
        WriteProgramFile("view.cfg", file);
    }
};

TEST_F(MenuCommandsTest, RevealAndHideHands) {
    TfMain& main = Start();
    auto& revealed = Table().RevealedSeats();
    using Seats = std::array<bool, 4>;
    struct Step {
        QAction* item;
        int tag;
        Seats after;
    } steps[] = {
        {main.mOdkryjSeat[kNorth], 0, {false, false, true, false}},
        {main.mOdkryjAll, 0, {true, true, true, true}},
        {main.mZakryjSeat[kSouth], 0, {false, true, true, true}},
        {main.mZakryjAll, 0, {false, false, false, false}},
        {main.mOdkryj, 2, {false, true, false, false}},  // the table's pop-up: W was right-clicked
        {main.mZakryj, 2, {false, false, false, false}},
        {main.mOdkryj, 0, {false, false, false, false}},  // no seat under the mouse
    };
    for (const Step& step : steps) {
        main.Tag = step.tag;
        step.item->trigger();
        EXPECT_EQ(revealed, step.after) << step.item->text().toStdString();
    }

    main.Game().Seats[kEast].ScreenPos = 3;
    main.Tag = kEast + 1;
    main.mObroc->setEnabled(true);  // the flat view
    const auto before = main.ReverseOrderAt;
    main.mObroc->trigger();
    EXPECT_NE(main.ReverseOrderAt[2], before[2]);
    main.mObroc->trigger();
    EXPECT_EQ(main.ReverseOrderAt, before);
}

TEST_F(MenuCommandsTest, ARightClickOnAHandOpensItsMenu) {
    TfMain& main = Start(true);
    main.resize(1024, 768);
    // The middle of the first card of a seat's hand, in pixels.
    auto handOf = [&](SeatIndex seat) {
        AssignScreenPositions(main.Game(), main.Phase(), false);
        const TableGeometry geometry = main.Geometry();
        const RefRect card = geometry.CardRectInHand(main.Game().Seats[seat].ScreenPos - 1, main.Game().Seats[seat].Hand,
                                                     1, Table().RevealedSeats()[seat]);
        return QPoint(geometry.Scale().ScaleX((card.X1 + card.X2) / 2), geometry.Scale().ScaleY((card.Y1 + card.Y2) / 2));
    };
    main.Commands->ShowHandMenu(handOf(kEast), QPoint());  // the lobby: no menu
    EXPECT_FALSE(main.mOdkryjZakryj->isVisible());

    BoxAnswers answers(std::vector<int>(10, Qt::Key_Return));
    main.przycisk->click();
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    struct Case {
        SeatIndex seat;
        bool reveal, cover;
    } cases[] = {
        {kEast, true, false},    // a hidden hand
        {kSouth, false, false},  // the human's own hand lies face up already
    };
    for (const Case& c : cases) {
        main.Commands->ShowHandMenu(handOf(c.seat), QPoint(100, 100));
        ASSERT_TRUE(main.mOdkryjZakryj->isVisible()) << c.seat;
        EXPECT_EQ(main.Tag, c.seat + 1);
        EXPECT_EQ(main.mOdkryj->isEnabled(), c.reveal) << c.seat;
        EXPECT_EQ(main.mZakryj->isEnabled(), c.cover) << c.seat;
        main.mOdkryjZakryj->hide();
    }
    main.Commands->ShowHandMenu(handOf(kEast), QPoint(100, 100));
    main.mOdkryj->trigger();
    main.mOdkryjZakryj->hide();
    ASSERT_TRUE(Table().RevealedSeats()[kEast]);
    main.Commands->ShowHandMenu(handOf(kEast), QPoint(100, 100));  // drawn with gaps now
    EXPECT_FALSE(main.mOdkryj->isEnabled());
    EXPECT_TRUE(main.mZakryj->isEnabled());
    main.mOdkryjZakryj->hide();
}

TEST_F(MenuCommandsTest, WindowItemsFollowTheirWindows) {
    StartGame();
    TfMain& main = Main();
    ASSERT_TRUE(main.mGracze->isChecked());
    main.mGracze->trigger();
    EXPECT_TRUE(main.pGracze->isHidden());
    EXPECT_FALSE(main.mGracze->isChecked());
    main.mGracze->trigger();
    EXPECT_FALSE(main.pGracze->isHidden());
    EXPECT_TRUE(main.mGracze->isChecked());

    main.mHstLicytacji->setEnabled(true);
    main.mHstLicytacji->trigger();
    ASSERT_FALSE(main.pLicytacja->isHidden());
    ASSERT_TRUE(main.mHstLicytacji->isChecked());
    main.pLicytacja->resize(300, 200);
    QTest::mouseClick(main.pLicytacja, Qt::LeftButton, {}, main.pLicytacja->CloseRect().center());
    EXPECT_TRUE(main.pLicytacja->isHidden());
    EXPECT_FALSE(main.mHstLicytacji->isChecked());  // its own close button unchecks the item
}

TEST_F(MenuCommandsTest, AClickInAFloatingWindowBringsItToTheFront) {
    TfMain& main = Start();
    main.resize(1024, 768);
    main.show();
    const std::vector<QWidget*> windows = {main.pGracze, main.pLicytacja, main.pRozgrywka, main.pPunktacja};
    for (QWidget* window : windows) window->show();
    // Of the floating windows, the one drawn over the others.
    auto front = [&] {
        QWidget* top = nullptr;
        for (QObject* child : main.pGracze->parentWidget()->children()) {
            if (std::find(windows.begin(), windows.end(), child) != windows.end()) top = static_cast<QWidget*>(child);
        }
        return top;
    };
    struct Case {
        QWidget* clicked;
        QWidget* window;
    } cases[] = {
        {main.gLicytacja, main.pLicytacja},
        {main.Displays().gRozgrywka, main.pRozgrywka},
        {main.ScoreWindow().pbPunktacja, main.pPunktacja},
        {main.Seating().prawo, main.pGracze},
        {main.Seating().lewo, main.pGracze},
        {main.memoKanal, main.pGracze},
    };
    for (const Case& c : cases) {
        for (QWidget* window : windows) {
            if (window != c.window) window->raise();
        }
        ASSERT_NE(front(), c.window);
        QWidget* target = c.clicked == main.memoKanal ? main.memoKanal->viewport() : c.clicked;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(front(), c.window) << c.clicked->objectName().toStdString();
    }
}

TEST_F(MenuCommandsTest, MusicWithoutACdAndSoundEffects) {
    StartGame();
    TfMain& main = Main();
    main.mMuzyka->trigger();  // on, but no CD device
    EXPECT_FALSE(main.mMuzyka->isChecked());
    EXPECT_TRUE(plainMessages_.empty());

    const bool sounds = main.SoundsOn;
    main.mDzwieki->trigger();
    EXPECT_EQ(main.SoundsOn, !sounds);
    EXPECT_EQ(main.mDzwieki->isChecked(), main.SoundsOn);
    main.mDzwieki->trigger();
    EXPECT_EQ(main.SoundsOn, sounds);
    EXPECT_EQ(main.mDzwieki->isChecked(), sounds);
}

TEST_F(MenuCommandsTest, AutomaticBiddingByPhase) {
    TfMain& main = Start(true);
    const QString off = Ui(MessageText(msg::kMenuAutoBidOff));
    const QString on = Ui(MessageText(msg::kMenuAutoBidOn));
    main.mLicytuj->setEnabled(true);
    main.mLicytuj->trigger();  // the lobby: nothing
    EXPECT_FALSE(Table().Flags().AutoBid);

    BoxAnswers answers(std::vector<int>(10, Qt::Key_Return));
    main.przycisk->click();
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    ASSERT_TRUE(Table().Flags().HumanToBid);
    Table().MutableFlags().StopRequested = true;  // the auction stops at the next turn instead of running on
    main.mLicytuj->trigger();
    EXPECT_TRUE(Table().Flags().AutoBid);
    EXPECT_EQ(main.mLicytuj->text(), on);
    main.mLicytuj->trigger();
    EXPECT_FALSE(Table().Flags().AutoBid);
    EXPECT_FALSE(Table().Flags().DummyPlaysForComputer);  // only in the play
    EXPECT_EQ(main.mLicytuj->text(), off);
}

TEST_F(MenuCommandsTest, AutomaticPlayReadsSwitchedOffOnceTheDealIsOver) {
    TfMain& main = Start(true);
    BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
    main.przycisk->click();
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    main.mLicytuj->trigger();  // the computer calls for the person
    ASSERT_NE(main.Phase(), GamePhase::Auction);
    main.mROzegraj->trigger();  // and plays for the person
    EXPECT_EQ(main.mROzegraj->text(), Ui(MessageText(msg::kMenuStopAutoPlay)));
    for (int trick = 0; trick < 13 && Table().Flags().TrickAwaitsCollection; ++trick)
        QTest::keyClick(&main, Qt::Key_Return);
    ASSERT_EQ(main.Phase(), GamePhase::DealScored);
    EXPECT_TRUE(Table().Flags().AutoPlay);  // until the next auction
    EXPECT_EQ(main.mROzegraj->text(), Ui(MessageText(msg::kMenuAutoPlay)));
    EXPECT_EQ(main.mLicytuj->text(), Ui(MessageText(msg::kMenuAutoBidOff)));
    EXPECT_FALSE(main.mROzegraj->isEnabled());
}

TEST_F(MenuCommandsTest, TheTestMenuShowsOnlyInDebugModeAndItsMarksReachTheDeal) {
    StartGame();
    EXPECT_FALSE(Main().test1->menuAction()->isVisible());
    program_.reset();

    SetViewLine(2, "1");
    TfMain& main = Start();
    EXPECT_TRUE(main.test1->menuAction()->isVisible());
    main.mnstart->trigger();
    main.spass->trigger();
    EXPECT_TRUE(main.mnstart->isChecked());
    EXPECT_FALSE(main.mlosstart->isChecked());
    EXPECT_EQ(Table().TestMarks().Dealer, kNorth);
    EXPECT_EQ(Table().TestMarks().AutoPass, (std::array<bool, 4>{true, false, false, false}));
    main.mlosstart->trigger();
    EXPECT_FALSE(Table().TestMarks().Dealer);
}

TEST_F(MenuCommandsTest, HelpPagesOpenFromTheProgramFolder) {
    WriteProgramFile("pomoc.html", "<html></html>");
    RemoveProgramFile("konwencje.html");
    StartGame();
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    Main().mPomoc->trigger();
    Main().mOpisKonwencji->trigger();
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(QString::fromStdString((programFolder_ / "pomoc.html").string())));
    EXPECT_EQ(plainMessages_, std::vector<std::string>{"Nie można otworzyć strony pomocy konwencje.html."});
}

TEST_F(MenuCommandsTest, TheConventionsDialogIsReadOnlyWhileADealIsPlayed) {
    TfMain& main = Start();
    TfKonwencja& dialog = *program_->Conventions();
    {
        BoxAnswers answers({Qt::Key_A});
        main.mKonwencja->trigger();
    }
    EXPECT_TRUE(dialog.Editable);
    EXPECT_EQ(dialog.Tag, 0);

    {
        BoxAnswers answers(std::vector<int>(10, Qt::Key_Return));
        main.przycisk->click();
    }
    ASSERT_NE(main.Phase(), GamePhase::Seating);
    {
        BoxAnswers answers({Qt::Key_Return});
        Main().mKonwencja->trigger();
    }
    EXPECT_FALSE(dialog.Editable);
    EXPECT_EQ(dialog.Tag, 0);  // Enter only closes a dialog that may not change anything
}

TEST_F(MenuCommandsTest, ADealTypedInByHand) {
    Start(true);
    TfRozdawanie& entry = *program_->DealEntry();
    auto type = [&](const char* s, const char* w, const char* n, const char* e) {
        entry.eS->setText(s);
        entry.eW->setText(w);
        entry.eN->setText(n);
        entry.eE->setText(e);
        QTimer::singleShot(0, &entry, [&entry] { entry.bRozdaj->click(); });
        Main().mRozdanie->trigger();
    };
    auto hands = [this] {
        std::array<CardList, kSeatCount> held;
        for (int seat = 0; seat < kSeatCount; ++seat) held[seat] = Main().Game().Seats[seat].Hand;
        return held;
    };
    const auto before = hands();
    type("AS KS", "AH", "AD", "AC");
    EXPECT_EQ(plainMessages_, std::vector<std::string>{"Blad w rozkladzie kart gracza S\nPodano kart: 2, a potrzeba 13."});
    EXPECT_EQ(hands(), before);
    EXPECT_EQ(Main().Phase(), GamePhase::Seating);
    EXPECT_EQ(entry.eS->text(), "AS KS");  // kept for correction

    plainMessages_.clear();
    const char* spades = "As Ks Ds Ws 0s 9s 8s 7s 6s 5s 4s 3s 2s";
    type(spades, "Ah Kh Dh Wh 0h 9h 8h 7h 6h 5h 4h 3h 2h", "Ad Kd Dd Wd 0d 9d 8d 7d 6d 5d 4d 3d 2d",
         "Ac Kc Dc Wc 0c 9c 8c 7c 6c 5c 4c 3c 2c");
    EXPECT_TRUE(plainMessages_.empty());
    EXPECT_EQ(Main().Phase(), GamePhase::Auction);
    EXPECT_TRUE(Table().Flags().HumanToBid);
    EXPECT_EQ(Main().Game().Seats[kSouth].Hand, test::Cards("AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S"));
    EXPECT_EQ(Main().Game().Seats[kEast].Hand, test::Cards("AC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C"));

    QTimer::singleShot(0, &entry, [&entry] { entry.reject(); });  // closed without "Rozdaj"
    Main().mRozdanie->trigger();
    EXPECT_EQ(entry.Tag, 0);
    EXPECT_TRUE(plainMessages_.empty());
}

TEST_F(MenuCommandsTest, ADealTypedInOverATrickOnTheTableStartsAFreshAuction) {
    TfMain& main = Start(true);
    BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
    main.przycisk->click();
    main.mLicytuj->trigger();
    main.mROzegraj->trigger();
    ASSERT_TRUE(Table().Flags().TrickAwaitsCollection);

    TfRozdawanie& entry = *program_->DealEntry();
    entry.eS->setText("As Ks Ds Ws 0s 9s 8s 7s 6s 5s 4s 3s 2s");
    entry.eW->setText("Ah Kh Dh Wh 0h 9h 8h 7h 6h 5h 4h 3h 2h");
    entry.eN->setText("Ad Kd Dd Wd 0d 9d 8d 7d 6d 5d 4d 3d 2d");
    entry.eE->setText("Ac Kc Dc Wc 0c 9c 8c 7c 6c 5c 4c 3c 2c");
    QTimer::singleShot(0, &entry, [&entry] { entry.bRozdaj->click(); });
    main.mRozdanie->trigger();
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    EXPECT_TRUE(Table().Flags().HumanToBid);
    EXPECT_FALSE(Table().Flags().TrickAwaitsCollection);  // no trick lies on the table of the new deal
    EXPECT_EQ(main.Game().Seats[kSouth].Hand.Count, 13);
}

TEST_F(MenuCommandsTest, TheChatLineGoesOutOnlyInANetworkGame) {
    TfMain& main = Start();
    std::vector<std::string> sent;
    main.SendChatLine = [&](std::string_view text) { sent.emplace_back(text); };
    main.eKomunikat->setText(QString::fromUtf8("Cześć"));
    QTest::keyClick(main.eKomunikat, Qt::Key_Return);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(main.memoKanal->toPlainText(), QString::fromUtf8("Cześć"));
    EXPECT_TRUE(main.eKomunikat->text().isEmpty());

    program_->Lobby()->NetGameOpen = true;
    main.eKomunikat->setText("Gramy?");
    QTest::keyClick(main.eKomunikat, Qt::Key_Return);
    program_->Lobby()->NetGameOpen = false;
    EXPECT_EQ(sent, std::vector<std::string>{"Gramy?"});
    EXPECT_EQ(main.memoKanal->toPlainText(), QString::fromUtf8("Cześć\nGramy?"));
}

TEST_F(MenuCommandsTest, EnterGoesOnFromTheScoreSheetOnly) {
    TfMain& main = Start();
    main.pPunktacja->show();
    main.bKolejne->show();
    QTest::keyClick(&main, Qt::Key_Return);  // the button reads "&OK": nothing
    EXPECT_EQ(main.Phase(), GamePhase::Seating);
    main.bKolejne->hide();

    BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
    main.przycisk->click();
    for (int trick = 0; trick < 13 && Table().Flags().TrickAwaitsCollection; ++trick)
        QTest::keyClick(&main, Qt::Key_Return);
    ASSERT_EQ(main.Phase(), GamePhase::DealScored);
    ASSERT_EQ(Table().ScoreButtonMode(), ScoreButton::NextDeal);
    const SeatIndex dealer = *main.Game().Dealer;
    QTest::keyClick(&main, Qt::Key_Return);
    EXPECT_NE(main.Phase(), GamePhase::DealScored);
    EXPECT_EQ(main.Game().Dealer, NextSeat(dealer));
}

TEST_F(MenuCommandsTest, TheRoseTurnsAndNamesTheSeats) {
    TfMain& main = Start();
    CompassRose& rose = *main.Rose;
    for (int frame = 0; frame < kRoseFrameCount; ++frame) {
        main.RoseFrames[frame] = QImage(8, 8, QImage::Format_RGB32);
        main.RoseFrames[frame].fill(QColor(frame * 30, 0, 0));
    }
    EXPECT_TRUE(rose.AnimTimer->isActive());  // the lobby
    rose.AnimTimer->stop();
    rose.RoseFrameIndex = 0;
    std::vector<int> shown;
    for (int tick = 0; tick < 9; ++tick) {
        rose.AnimTimerTimer();
        shown.push_back(qRed(main.bmRoza->bmTlo().pixel(0, 0)) / 30);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));

    // the one local human, a person of the roster: drawn at the bottom
    auto person = std::make_unique<TPlayerNode>();
    person->SetLocalPerson("Ania", 3);
    PlayerRoster().AddPlayer(std::move(person), false);
    main.Game().Seats[kNorth].Kind = PlayerKind::LocalHuman;
    main.Game().Seats[kNorth].PersonId = -1;
    BoxAnswers answers(std::vector<int>(10, Qt::Key_Return));
    main.przycisk->click();
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    main.bmRoza->resize(120, 120);
    main.bmRoza->PaintBuffer();
    EXPECT_EQ(main.Game().BottomSeat, kNorth);
    QLabel view;
    view.setPixmap(QPixmap::fromImage(main.bmRoza->bmBufor));
    view.resize(120, 120);
    SaveScreenshot(view, "rose-north-bottom");
}

TEST_F(MenuCommandsTest, ScreenshotsWithTheProgramsPictures) {
    TfMain& main = Start();
    main.resize(1024, 768);
    for (int tick = 0; tick < 3; ++tick) main.Rose->AnimTimerTimer();
    SaveScreenshot(main, "menus-lobby");
    TfKonwencja& dialog = *program_->Conventions();
    dialog.show();
    dialog.PageControl1->setCurrentIndex(1);
    SaveScreenshot(dialog, "konwencja-in-game");
    dialog.hide();
}

}  // namespace
}  // namespace zarna

#include "menu_commands_test.moc"
