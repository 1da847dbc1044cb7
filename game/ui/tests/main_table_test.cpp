// The main window driving the table controller: the big button, the bid box, the Enter key, the score
// window, the message box of the table and the sound switch.
#include <gtest/gtest.h>

#include <QTest>

#include "game/table/card_rules.h"
#include "game/ui/core/uStale.h"
#include "game/ui/message_box_dialogs.h"
#include "game/ui/sound.h"
#include "game/ui/table_window_ports.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/uMain.h"
#include "game/ui/uMessage.h"
#include "game/ui/window_shells.h"
#include "platform/cp1250.h"
#include "platform/random.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

class WindowTable : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        UsePlayingEngine();
    }

    TfMain& Start() {
        StartGame();
        TfMain& main = *program_->Main();
        main.SoundsOn = false;
        GameRandom().Seed(11);
        return main;
    }

    // A reference point of the table as a pixel of the client area.
    static QPoint Pixel(TfMain& main, int x, int y) { return QPoint(main.ScaleX(x), main.ScaleY(y)); }

    // Collects the waiting tricks with the Enter key until none waits.
    static void CollectWithEnter(TfMain& main) {
        for (int trick = 0; trick < 13 && main.Table().Flags().TrickAwaitsCollection; ++trick)
            QTest::keyClick(&main, Qt::Key_Return);
    }
};

TEST_F(WindowTable, FourComputersPlayADealFromTheBigButtonToTheScoreWindow) {
    TfMain& main = Start();
    for (const SeatRecord& seat : main.Game().Seats) ASSERT_EQ(seat.Kind, PlayerKind::Computer);
    BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
    main.przycisk->click();
    ASSERT_EQ(main.Phase(), GamePhase::Play);
    EXPECT_TRUE(main.Table().Flags().TrickAwaitsCollection);  // four computers wait for every trick
    EXPECT_TRUE(main.pRozgrywka->isVisible());
    EXPECT_FALSE(main.pOdzywki->isVisible());  // no bid box without a local human

    CollectWithEnter(main);
    EXPECT_EQ(main.Phase(), GamePhase::DealScored);
    ASSERT_EQ(main.History().size(), 1u);
    EXPECT_EQ(main.History()[0].Tricks.Count, 13);
    EXPECT_TRUE(main.pPunktacja->isVisible());
    EXPECT_EQ(main.bKolejne->text(), "&Kolejne rozdanie");
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();

    const SeatIndex dealer = *main.Game().Dealer;
    main.bKolejne->click();
    EXPECT_FALSE(main.pPunktacja->isVisible());
    EXPECT_EQ(main.Game().Dealer, NextSeat(dealer));
    EXPECT_NE(main.Phase(), GamePhase::DealScored);
}

TEST_F(WindowTable, ThePersonAtSouthCallsThroughTheBidBox) {
    WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
    TfMain& main = Start();
    EXPECT_EQ(main.Game().Seats[kSouth].Kind, PlayerKind::LocalHuman);
    EXPECT_EQ(main.Game().Seats[kSouth].PersonId, -1);
    BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
    main.przycisk->click();
    ASSERT_TRUE(main.Table().Flags().HumanToBid);
    ASSERT_EQ(main.Game().CurrentBidder, kSouth);
    ASSERT_TRUE(main.pOdzywki->isVisible());
    EXPECT_TRUE(main.mCoLicytowac->isEnabled());
    SaveScreenshot(main, "main_window_auction");

    auto click = [&](int row, int col) {
        QTest::mouseClick(main.gOdzywki, Qt::LeftButton, {}, main.gOdzywki->CellRect(col, row).center());
    };
    const int calls = main.Game().Auction.Count;
    const int lastBid = main.Table().BidBox().LastBidIndex;
    EXPECT_EQ(main.gOdzywki->LastBidIndex, lastBid);
    if (lastBid >= 0) {
        click(lastBid / 5, lastBid % 5);  // greyed: not above the last bid
        EXPECT_EQ(main.Game().Auction.Count, calls);
    }
    const int bid = lastBid + 1;
    click(bid / 5, bid % 5);
    ASSERT_GT(main.Game().Auction.Count, calls);
    const BidRecord& made = main.Game().Auction.Calls[calls];
    EXPECT_EQ(made.Level, bid / 5 + 1);
    EXPECT_EQ(made.Strain, bid % 5);
    const int cell = main.Game().Dealer.value_or(kSouth) + calls;
    EXPECT_EQ(main.gLicytacja->Cell(cell % 4, 1 + cell / 4), QString("#%1%2").arg(bid / 5 + 1).arg(bid % 5));
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
}

TEST_F(WindowTable, ThePersonAtSouthPlaysACardByClickingIt) {
    WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
    TfMain& main = Start();
    BoxAnswers answers(std::vector<int>(60, Qt::Key_Return));
    main.przycisk->click();
    const TableController& controller = main.Table();
    for (int call = 0; call < 20 && controller.Flags().HumanToBid; ++call) {  // S passes
        QTest::mouseClick(main.gOdzywki, Qt::LeftButton, {}, main.gOdzywki->CellRect(1, 7).center());
    }
    for (int trick = 0; trick < 13 && controller.Flags().TrickAwaitsCollection; ++trick)
        QTest::keyClick(&main, Qt::Key_Return);
    ASSERT_TRUE(controller.Flags().HumanPlaysOwnHand) << "S does not play from the bottom";
    GameState& game = main.Game();
    const SeatIndex mover = *game.ToMove;
    ASSERT_EQ(game.Seats[mover].ScreenPos, 1);
    CardList& hand = game.Seats[mover].Hand;
    const int cards = hand.Count;
    const TableGeometry geometry = main.Geometry();
    std::optional<QPoint> legal, illegal;
    std::optional<CardEntry> legalCard;
    for (int n = 1; n <= cards; ++n) {
        const RefRect rect = geometry.CardRectInHand(kBottomPosition, hand, n, true);
        const QPoint point = Pixel(main, rect.X1 + 2, (rect.Y1 + rect.Y2) / 2);  // the part no later card covers
        if (IsCardLegal(game, hand.Cards[n - 1])) {
            if (!legal) legalCard = hand.Cards[n - 1];
            legal = legal.value_or(point);
        } else {
            illegal = illegal.value_or(point);
        }
    }
    ASSERT_TRUE(legal);
    QWidget* table = main.centralWidget();
    if (illegal) {
        QTest::mouseClick(table, Qt::LeftButton, {}, *illegal);
        EXPECT_EQ(hand.Count, cards) << "a card that does not follow suit stays in the hand";
    }
    QTest::mouseClick(table, Qt::LeftButton, {}, *legal);
    EXPECT_EQ(FindCard(*legalCard, hand), 0) << "the card clicked left the hand";
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
}

TEST_F(WindowTable, EnterDoesNothingWhileNoTrickWaits) {
    TfMain& main = Start();
    QTest::keyClick(&main, Qt::Key_Return);
    EXPECT_EQ(main.Phase(), GamePhase::Seating);
    EXPECT_TRUE(main.History().empty());
}

TEST_F(WindowTable, NewFromTheMenuAsksBeforeAbandoningADeal) {
    TfMain& main = Start();
    {
        BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
        main.przycisk->click();
    }
    ASSERT_EQ(main.Phase(), GamePhase::Play);
    {
        BoxAnswers answers({Qt::Key_Escape});
        main.mNowa->trigger();
        ASSERT_EQ(answers.Seen.size(), 1u);
        EXPECT_EQ(answers.Seen[0], "Przerywanie gry: Czy na pewno przerwać grę?");
    }
    EXPECT_EQ(main.Phase(), GamePhase::Play);
    BoxAnswers answers({Qt::Key_Return, Qt::Key_Escape});
    main.mNowa->trigger();
    EXPECT_EQ(main.Phase(), GamePhase::Seating);
    EXPECT_FALSE(main.Game().PlayActive);
    EXPECT_TRUE(main.przycisk->isVisible());
}

TEST_F(WindowTable, TableBoxesShowTheirLinesAndButtonsAndGiveTheCaptionsBack) {
    TfMain& main = Start();
    program_->Lobby()->NetGameOpen = true;
    TfMessage& box = *program_->Message();
    BoxText text{Utf8ToCp1250("Tytuł")};
    text.Lines = {"jeden", "dwa", "", "cztery", Utf8ToCp1250("pięć")};
    std::vector<QString> seen;
    bool timerStopped = false;
    QTimer::singleShot(20, [&] {
        seen = {box.pMessage->Caption(), box.l1->text(), box.l5->text(), box.bTak->text(), box.bNie->text()};
        timerStopped = !main.NetTimer->isActive();
        EXPECT_FALSE(box.bOK->isVisible());
        box.bNie->click();
    });
    MessageBoxDialogs dialogs;
    EXPECT_FALSE(dialogs.Choose(text, "&Pierwszego", "&Drugiego"));
    EXPECT_EQ(seen, (std::vector<QString>{"Tytuł", "jeden", "pięć", "&Pierwszego", "&Drugiego"}));
    EXPECT_TRUE(timerStopped);
    EXPECT_TRUE(main.NetTimer->isActive());  // a network game is open
    EXPECT_EQ(box.bTak->text(), "&TAK");
    EXPECT_EQ(box.bNie->text(), "&NIE");

    QTimer::singleShot(20, [&] {
        seen = {box.l2->text(), box.l3->text()};
        box.bTak->click();
    });
    EXPECT_TRUE(dialogs.Ask("Pytanie", "Czy tak?", "&Zagraj", "&Anuluj"));
    EXPECT_EQ(seen, (std::vector<QString>{"", "Czy tak?"}));

    QTimer::singleShot(20, [&] {
        EXPECT_TRUE(box.bOK->isVisible());
        EXPECT_FALSE(box.bTak->isVisible());
        box.bOK->click();
    });
    dialogs.Inform(text);
}

TEST_F(WindowTable, ASoundErrorSwitchesSoundsOffForTheRun) {
    TfMain& main = Start();
    main.SoundsOn = true;
    WindowSound sound(main);
    ASSERT_TRUE(sound.SoundsOn());
    sound.SwitchOff();
    EXPECT_FALSE(main.SoundsOn);
    EXPECT_FALSE(main.mDzwieki->isChecked());
    EXPECT_FALSE(main.mDzwieki->isEnabled());
}

TEST(SoundLayer, WithoutAnAudioOutputFilesPlaySilently) {
    RequireQApplication();
    if (HasAudioOutput()) GTEST_SKIP() << "this machine has an audio output";
    Sound sound;
    bool failed = false;
    sound.OnError = [&](const QString&) { failed = true; };
    sound.Play("/no/such/file.wav");
    EXPECT_TRUE(sound.Idle());
    EXPECT_FALSE(failed);
}

}  // namespace
}  // namespace zarna
