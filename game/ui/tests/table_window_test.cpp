// The table in the main window: the layouts of each phase as the deal enters it, the "Widok" choices,
// the card pictures and what a click on the table hits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "game/ui/core/screen_scale.h"
#include "game/ui/core/settings_file.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/uMain.h"
#include "platform/file_io.h"
#include "platform/random.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

class TableWindow : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        UsePlayingEngine();
    }

    // The game shown, with the person at S when `human`.
    TfMain& Started(bool view3D, bool human) {
        // no person and no seats of an earlier start unless asked for
        fs::remove(windowsFolder_ / "osoba3.cfg");
        fs::remove(windowsFolder_ / "zarna3.ini");
        if (human) WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
        StartGame();
        TfMain& main = *program_->Main();
        main.SoundsOn = false;
        main.View3D = view3D ? 1 : 0;
        GameRandom().Seed(11);
        QApplication::processEvents();  // the window reaches its maximised size
        return main;
    }
    // The big button deals: the auction waits for the person at S, four computers play up to the first
    // trick, which waits for a click.
    void Deal(TfMain& main) {
        BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
        main.przycisk->click();
    }
    static QRect Rect(const Bounds& b) { return {b.Left, b.Top, b.Width, b.Height}; }
    static LayoutFrame Frame(TfMain& main) {
        return {main.Geometry(), main.gracz[0]->width(), main.gracz[0]->height()};
    }
};

TEST_F(TableWindow, TheDisplayIsTheOneTheseTestsAskFor) {
    TfMain& main = Started(false, false);
    EXPECT_EQ(main.ScreenWidth(), 1024);
    EXPECT_EQ(main.ScreenHeight(), 768);
    EXPECT_EQ(main.Cards().UprightSize().Height, 96);
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
}

TEST_F(TableWindow, TheBiddingLayoutPlacesItsWindowsAndSetsItsMenus) {
    for (bool view3D : {false, true}) {
        TfMain& main = Started(view3D, true);
        Deal(main);
        ASSERT_EQ(main.Phase(), GamePhase::Auction);
        const BiddingBounds bounds = BiddingLayoutBounds(Frame(main));
        EXPECT_EQ(main.pLicytacja->geometry(), Rect(bounds.BiddingHistory)) << view3D;
        EXPECT_EQ(main.pOdzywki->geometry(), Rect(bounds.BidBox)) << view3D;
        EXPECT_EQ(main.pRoza->geometry(), Rect(bounds.Rose)) << view3D;
        EXPECT_TRUE(main.pLicytacja->isVisible());
        EXPECT_TRUE(main.pOdzywki->isVisible());
        EXPECT_FALSE(main.pGracze->isVisible());
        EXPECT_EQ(main.pLicytacja->Szerokosc(), bounds.BiddingHistory.Width);  // its size is its minimum
        EXPECT_TRUE(main.mHstLicytacji->isChecked());
        EXPECT_FALSE(main.mHstRozgrywki->isEnabled());
        EXPECT_FALSE(main.mRozpocznij->isEnabled());
        EXPECT_TRUE(main.mCoLicytowac->isVisible());

        // the history's columns leave room for its scroll bar; the bid box's cells share its client area
        const TGTabela& history = *main.gLicytacja;
        EXPECT_EQ(history.DefaultColWidth(), RoundHalfEven(history.width() - 23, 4)) << view3D;
        int columns = 0;
        for (int col = 0; col < history.ColCount(); ++col) columns += history.ColWidth(col) + 1;
        EXPECT_LE(columns, history.ClientWidth()) << view3D;
        const TGTabela& box = *main.gOdzywki;
        EXPECT_EQ(box.DefaultColWidth(), (box.ClientWidth() - 4) / 5) << view3D;
        EXPECT_EQ(box.DefaultRowHeight(), (box.ClientHeight() - 8) / 8) << view3D;
        EXPECT_EQ(box.font().pointSize(), 10) << view3D;
        FinishGame();
    }
}

TEST_F(TableWindow, TheBidBoxStaysHiddenWithoutALocalHuman) {
    TfMain& main = Started(false, false);
    main.ShowBiddingLayout();
    EXPECT_TRUE(main.pLicytacja->isVisible());
    EXPECT_FALSE(main.pOdzywki->isVisible());
}

TEST_F(TableWindow, ThePlayLayoutPlacesItsWindowsAndLeavesTheAutomaticItemsToTheDeal) {
    TfMain& main = Started(false, false);
    Deal(main);
    ASSERT_EQ(main.Phase(), GamePhase::Play);
    const PlayBounds bounds = PlayLayoutBounds(Frame(main));
    EXPECT_EQ(main.pRozgrywka->geometry(), Rect(bounds.PlayHistory));
    EXPECT_EQ(main.pRozgrywka->geometry().right() + 1, main.centralWidget()->width() - 5);
    EXPECT_EQ(main.pRoza->geometry(), Rect(bounds.Rose));
    EXPECT_TRUE(main.pLicytacja->Hidden());  // collapsed to its header
    EXPECT_EQ(main.pLicytacja->Wysokosc(), 100);
    EXPECT_FALSE(main.pKarty->isVisible());
    EXPECT_TRUE(main.mCof->isEnabled());
    EXPECT_TRUE(main.mHstRozgrywki->isChecked());

    // entering the layout again, as a change of view does, leaves these items as they were
    const bool autoPlay = main.mROzegraj->isEnabled(), claim = main.mBiore->isEnabled();
    main.mROzegraj->setEnabled(!autoPlay);
    main.mBiore->setEnabled(!claim);
    main.ShowPlayLayout();
    EXPECT_EQ(main.mROzegraj->isEnabled(), !autoPlay);
    EXPECT_EQ(main.mBiore->isEnabled(), !claim);
}

TEST_F(TableWindow, SwitchingTheViewInTheAuctionKeepsTheBiddingLayout) {
    TfMain& main = Started(false, true);
    Deal(main);
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    main.mWidok3D->trigger();
    EXPECT_EQ(main.View3D, 1);
    EXPECT_EQ(main.Phase(), GamePhase::Auction);
    EXPECT_TRUE(main.pOdzywki->isVisible());
    EXPECT_EQ(main.pLicytacja->geometry(), Rect(BiddingLayoutBounds(Frame(main)).BiddingHistory));
    EXPECT_FALSE(main.mObroc->isEnabled());
}

TEST_F(TableWindow, SwitchingTheViewInThePlayKeepsThePlayLayout) {
    TfMain& play = Started(true, false);
    Deal(play);
    ASSERT_EQ(play.Phase(), GamePhase::Play);
    play.mWidok2D->trigger();
    EXPECT_EQ(play.View3D, 0);
    EXPECT_TRUE(play.mWidok2D->isChecked());
    EXPECT_TRUE(play.mObroc->isEnabled());
    EXPECT_EQ(play.Phase(), GamePhase::Play);
    EXPECT_TRUE(play.pRozgrywka->isVisible());
    EXPECT_EQ(play.pRozgrywka->geometry(), Rect(PlayLayoutBounds(Frame(play)).PlayHistory));
}

TEST_F(TableWindow, ViewChoicesAreKeptInTheSettingsFile) {
    TfMain& main = Started(true, false);
    main.mKolory[5]->trigger();  // "Zestaw &6"
    EXPECT_EQ(main.ColourSet, 6);
    main.mKolory[6]->trigger();
    EXPECT_EQ(main.ColourSet, 7);
    EXPECT_TRUE(main.mKolory[6]->isChecked());
    EXPECT_FALSE(main.mKolory[5]->isChecked());
    main.mZestaw[2]->trigger();
    main.mRewers[1]->trigger();
    main.mWidok2D->trigger();
    EXPECT_EQ(main.FaceSet, 3);
    EXPECT_EQ(main.BackSet, 2);
    FinishGame();

    auto bytes = ReadWholeFile(windowsFolder_ / "zarna3.ini");
    ASSERT_TRUE(bytes);
    const SettingsFileRead read =
        ParseSettingsFile(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(read.Settings);
    EXPECT_EQ(read.Settings->ColourSet, 7);
    EXPECT_EQ(read.Settings->FaceSet, 3);
    EXPECT_EQ(read.Settings->BackSet, 2);
    EXPECT_EQ(read.Settings->View3D, 0);

    StartGame();
    TfMain& again = *program_->Main();
    EXPECT_TRUE(again.mKolory[6]->isChecked());
    EXPECT_TRUE(again.mZestaw[2]->isChecked());
    EXPECT_TRUE(again.mRewers[1]->isChecked());
    EXPECT_TRUE(again.mWidok2D->isChecked());
    EXPECT_FALSE(again.RoseFrames[7].isNull());  // the colour set was applied at the show
}

TEST_F(TableWindow, AColourSetOutOfRangeIsAppliedAsTheFirst) {
    TfMain& main = Started(true, false);
    for (uint8_t set : {uint8_t(0), uint8_t(9)}) {
        main.ColourSet = set;
        main.ApplyColourSet();
        EXPECT_EQ(main.ColourSet, 1);
    }
}

TEST_F(TableWindow, AMissingCardPictureIsReportedOnceAndDrawnAsAPlaceholder) {
    // the program folder's pictures but one
    fs::remove(programFolder_ / "DANE");
    fs::create_directories(programFolder_ / "DANE" / "KARTY");
    const fs::path shipped = fs::path(ZARNA_PROGRAM_DIR) / "DANE";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "KARTY")
            fs::create_symlink(entry.path(), programFolder_ / "DANE" / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "KARTY")) {
        if (entry.path().filename() != "12141.bmp")
            fs::create_symlink(entry.path(), programFolder_ / "DANE" / "KARTY" / entry.path().filename());
    }
    TfMain& main = Started(false, false);
    ASSERT_EQ(plainMessages_.size(), 1u);
    EXPECT_EQ(plainMessages_[0], "Brak pliku DANE\\KARTY\\12141.bmp");
    EXPECT_EQ(main.Cards().CardImage(1, 1, 14, 2), nullptr);
    EXPECT_NE(main.Cards().CardImage(2, 1, 14, 2), nullptr);
    main.mKolory[2]->trigger();
    Deal(main);
    EXPECT_EQ(plainMessages_.size(), 1u);
}

TEST_F(TableWindow, AClickHitsTheCardOnTopOrTheTrickArea) {
    TfMain& main = Started(false, false);
    Deal(main);
    ASSERT_EQ(main.Phase(), GamePhase::Play);
    ASSERT_EQ(main.Game().Seats[kSouth].ScreenPos, 1);
    const TableGeometry geometry = main.Geometry();
    CardList& south = main.Game().Seats[kSouth].Hand;
    const RefRect first = geometry.CardRectInHand(kBottomPosition, south, 1, true);
    const QPoint onFirst(main.ScaleX(first.X1) + 3, main.ScaleY(first.Y1) + 3);
    const TableController::TableHit onCard = main.TableHitAt(onFirst);
    ASSERT_TRUE(onCard.BottomCard);
    EXPECT_EQ(*onCard.BottomCard, south.Cards[0]);
    EXPECT_FALSE(onCard.TopCard);
    EXPECT_FALSE(onCard.TrickArea);

    const RefRect table = geometry.FlatTableRect();
    const QPoint middle = QRect(QPoint(table.X1, table.Y1), QPoint(table.X2, table.Y2)).center();
    const TableController::TableHit onTable = main.TableHitAt(middle);
    EXPECT_FALSE(onTable.BottomCard);
    EXPECT_TRUE(onTable.TrickArea);

    // the menu of a hand tests it with gaps only where it is revealed
    const RefRect closed = geometry.CardRectInHand(kBottomPosition, south, 1, false);
    EXPECT_EQ(main.HandHitAt({main.ScaleX(closed.X1) + 3, main.ScaleY(closed.Y1) + 3}), kSouth);
    EXPECT_EQ(main.HandHitAt(middle), std::nullopt);

    // four computers wait for a click on the trick area after every trick
    ASSERT_TRUE(main.Table().Flags().TrickAwaitsCollection);
    QTest::mouseClick(main.centralWidget(), Qt::LeftButton, {}, onFirst);
    EXPECT_EQ(main.Game().Tricks.Count, 0);
    QTest::mouseClick(main.centralWidget(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(main.Game().Tricks.Count, 1);
}

TEST_F(TableWindow, EveryPaintFromTheAuctionOnSetsTheRevealItems) {
    TfMain& main = Started(false, true);
    Deal(main);
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    main.Table().RevealedSeats()[kWest] = true;
    main.RepaintTable();
    EXPECT_TRUE(main.mZakryjSeat[kWest]->isEnabled());
    EXPECT_FALSE(main.mOdkryjSeat[kWest]->isEnabled());
    EXPECT_TRUE(main.mOdkryjSeat[kNorth]->isEnabled());
    EXPECT_FALSE(main.mOdkryjSeat[kSouth]->isEnabled());  // the local human's own hand
    EXPECT_TRUE(main.mOdkryjKarty->isEnabled());
}

TEST_F(TableWindow, Screenshots) {
    struct Shot {
        const char* name;
        bool view3D, human;
        int colourSet;
    };
    const Shot shots[] = {{"window_auction_2d_set1", false, true, 1},
                          {"window_play_3d_set1", true, false, 1},
                          {"window_play_2d_set5", false, false, 5},
                          {"window_auction_3d_set8", true, true, 8}};
    for (const Shot& shot : shots) {
        TfMain& main = Started(shot.view3D, shot.human);
        main.mKolory[shot.colourSet - 1]->trigger();
        Deal(main);
        EXPECT_FALSE(QImage(SaveScreenshot(main, shot.name)).isNull());
        FinishGame();
    }
}

}  // namespace
}  // namespace zarna
