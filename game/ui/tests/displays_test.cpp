// The displays of the deal in the main window: the bid box and the bidding history under a scripted
// auction, the play history after a few tricks, seating by dragging, the score sheet window and its
// button, and the personal-data dialog with the picture chooser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "game/table/card_rules.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/table_displays.h"
#include "game/ui/core/table_geometry.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/deal_displays.h"
#include "game/ui/modal_box.h"
#include "game/ui/score_sheet_window.h"
#include "game/ui/seating_desk.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/uIkony.h"
#include "game/ui/uMain.h"
#include "game/ui/uPersonalia.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"
#include "platform/file_io.h"
#include "platform/random.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

class Displays : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        fs::copy_file(ZARNA_TABLE_STUB_ENGINE, programFolder_ / "liblewomat.so",
                      fs::copy_options::overwrite_existing);
    }

    TfMain& Start(const std::string& persons) {
        WriteSettingsFile("osoba3.cfg", persons);
        StartGame();
        TfMain& main = *program_->Main();
        main.SoundsOn = false;
        GameRandom().Seed(11);
        return main;
    }

    // A press on `from`, the mouse moved over the middle of `to`, and released there.
    static void Drag(QWidget* from, QPoint start, QWidget* to) {
        const QPoint target = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(from, (start + target) / 2);
        QTest::mouseMove(from, target);
        QTest::mouseRelease(from, Qt::LeftButton, {}, target);
    }

    static void ClickBidBox(TfMain& main, int row, int col) {
        QTest::mouseClick(main.gOdzywki, Qt::LeftButton, {}, main.gOdzywki->CellRect(col, row).center());
    }
};

TEST_F(Displays, BidBoxClicksGiveTheCallsAndGreyedCellsAreRefused) {
    TfMain& main = Start("Ania\r\n1\r\nBolek\r\n2\r\nCela\r\n3\r\nDarek\r\n4\r\n");
    for (int seat = 0; seat < kSeatCount; ++seat) {
        main.Game().Seats[seat].Kind = PlayerKind::LocalHuman;
        main.Game().Seats[seat].PersonId = -(seat + 1);
    }
    main.UpdatePlayerPanels();
    // the players take turns at the screen rather than print their hands
    std::vector<int> keys(200, Qt::Key_Return);
    keys[0] = Qt::Key_Escape;
    BoxAnswers answers(keys);
    main.przycisk->click();
    ASSERT_FALSE(answers.Seen.empty());
    EXPECT_EQ(answers.Seen[0].rfind("Gra kilku graczy na jednym komputerze", 0), 0u) << answers.Seen[0];
    EXPECT_TRUE(main.Game().SharedScreen);
    ASSERT_EQ(main.Phase(), GamePhase::Auction);
    const SeatIndex dealer = *main.Game().Dealer;

    // Each step: the bid box as the caller finds it, cells clicked in vain, and the call made.
    struct Step {
        int LastBid;
        bool Double, Redouble;
        std::vector<std::pair<int, int>> Refused;
        std::pair<int, int> Made;
        BidRecord Call;
    } steps[] = {
        {-1, false, false, {{7, 2}, {7, 3}, {7, 0}, {7, 4}}, {0, 2}, {1, kHearts, ""}},
        {2, true, false, {{0, 0}, {0, 2}, {7, 3}}, {7, 2}, {0, kDouble, ""}},
        {2, false, true, {{7, 2}, {0, 1}}, {7, 3}, {0, kRedouble, ""}},
        {2, false, false, {{7, 2}, {7, 3}}, {7, 1}, {0, kPass, ""}},
        {2, false, false, {}, {7, 1}, {0, kPass, ""}},
        {2, false, false, {}, {7, 1}, {0, kPass, ""}},
    };
    int calls = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(calls);
        ASSERT_TRUE(main.Table().Flags().HumanToBid);
        EXPECT_EQ(main.gOdzywki->LastBidIndex, step.LastBid);
        EXPECT_EQ(main.gOdzywki->DoubleAllowed, step.Double);
        EXPECT_EQ(main.gOdzywki->RedoubleAllowed, step.Redouble);
        for (auto [row, col] : step.Refused) {
            ClickBidBox(main, row, col);
            EXPECT_EQ(main.Game().Auction.Count, calls) << row << "," << col;
        }
        ClickBidBox(main, step.Made.first, step.Made.second);
        ASSERT_EQ(main.Game().Auction.Count, calls + 1);
        EXPECT_EQ(main.Game().Auction.Calls[calls].Level, step.Call.Level);
        EXPECT_EQ(main.Game().Auction.Calls[calls].Strain, step.Call.Strain);
        ++calls;
    }
    EXPECT_EQ(main.Phase(), GamePhase::PlayBeforeLead);  // three passes after a bid end the auction

    // the bidding history starts in the dealer's column
    const char* codes[] = {"#12", "#85", "#86", "#87", "#87", "#87"};
    for (int i = 0; i < calls; ++i) {
        const HistoryCell cell = CellOfCall(dealer, i);
        EXPECT_EQ(main.gLicytacja->Cell(cell.Col, cell.Row), codes[i]) << i;
    }
    for (int col = 0; col < dealer; ++col) EXPECT_EQ(main.gLicytacja->Cell(col, 1), "");
    EXPECT_EQ(main.Displays().lAtu->text(),
              Ui(FormatTemplate(MessageText(msg::kContractText), "1", StrainNames()[kHearts], "RDBL")));

    // the mouse over the second call picks it for "Cofnij licytacje do pozycji"
    TGTabela* grid = main.gLicytacja;
    const HistoryCell second = CellOfCall(dealer, 1);
    const int w = grid->DefaultColWidth(), h = grid->DefaultRowHeight();
    const QPoint over(second.Col * w + w / 2, (second.Row - grid->TopRow() + 1) * h + h / 2);
    QMouseEvent move(QEvent::MouseMove, over, grid->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    EXPECT_EQ(main.Displays().UndoCallNumber, 2);
    EXPECT_TRUE(main.mCofnijLicytacje->isEnabled());
    main.mCofnijLicytacje->trigger();
    EXPECT_EQ(main.Phase(), GamePhase::Auction);
    EXPECT_EQ(main.Game().Auction.Count, 1);
    const HistoryCell first = CellOfCall(dealer, 0);
    EXPECT_EQ(grid->Cell(first.Col, first.Row), "#12");
    EXPECT_EQ(grid->Cell(second.Col, second.Row), "");
}

TEST_F(Displays, ThePlayHistoryAfterAFewTricks) {
    TfMain& main = Start("Ania\r\n1\r\n");
    for (SeatRecord& seat : main.Game().Seats) seat.Kind = PlayerKind::Computer;
    BoxAnswers answers(std::vector<int>(40, Qt::Key_Return));
    main.przycisk->click();
    ASSERT_EQ(main.Phase(), GamePhase::Play);
    for (int trick = 0; trick < 3 && main.Table().Flags().TrickAwaitsCollection; ++trick)
        QTest::keyClick(&main, Qt::Key_Return);
    const GameState& game = main.Game();
    ASSERT_EQ(game.Tricks.Count, 3);
    DealDisplays& displays = main.Displays();
    EXPECT_EQ(displays.gRozgrywka->RowCount(), 5);
    EXPECT_EQ(displays.gRozgrywka->Row(), 3);
    int ns = 0;
    for (const TrickRecord& trick : game.Tricks.Entries()) ns += trick.Winner % 2 == 0 ? 1 : 0;
    EXPECT_EQ(displays.lewyNS->text(), QString("SN : %1").arg(ns));
    EXPECT_EQ(displays.lewyWE->text(), QString("WE : %1").arg(3 - ns));
    for (int row = 1; row <= 3; ++row) {
        const TrickRecord& trick = game.Tricks.Tricks[row - 1];
        EXPECT_TRUE(PlayHistoryCell(game, trick.Leader, row)->Led);
        EXPECT_TRUE(PlayHistoryCell(game, trick.Winner, row)->Won);
    }
    // the panels count the tricks of each side
    int panelTricks = 0;
    for (QLabel* label : displays.lewy) panelTricks += label->text().toInt();
    EXPECT_EQ(panelTricks, 2 * 3);
    // laid out again, the play history opens at the last trick
    displays.gRozgrywka->SetTopRow(1);
    main.mWidok2D->trigger();
    EXPECT_EQ(displays.gRozgrywka->TopRow(), 3);
    SaveScreenshot(*main.pRozgrywka, "play_history");
}

TEST_F(Displays, DraggingSeatsTheComputerThePersonAndMovesAnOccupant) {
    TfMain& main = Start("Ania\r\n3\r\n");
    ASSERT_EQ(main.Game().Seats[kSouth].Kind, PlayerKind::LocalHuman);
    SeatingDesk& seating = main.Seating();
    Drag(seating.bKomp2, seating.bKomp2->rect().center(), main.gracz[0]);
    EXPECT_FALSE(seating.dragpanel->isVisible());
    EXPECT_EQ(main.Game().Seats[kSouth].Kind, PlayerKind::Computer);
    EXPECT_EQ(main.Game().Seats[kSouth].Level, 3);
    EXPECT_EQ(main.Game().Seats[kEast].ScreenPos, 1);
    EXPECT_EQ(main.Displays().nick[0]->text(), "PC");

    // Ania from the players panel onto N (gracz2)
    const QPoint slot(52 + 1 + 24, main.pGracze->InnerArea.top() + 5 + 24);
    Drag(main.pGracze, slot, main.gracz[1]);
    EXPECT_EQ(main.Game().Seats[kNorth].Kind, PlayerKind::LocalHuman);
    EXPECT_EQ(main.Game().Seats[kNorth].PersonId, -1);
    EXPECT_EQ(main.Displays().nick[1]->text(), "Ania");

    // N's occupant onto E (gracz4): the computer from E goes to N
    Drag(main.Displays().bm[1], main.Displays().bm[1]->rect().center(), main.gracz[3]);
    EXPECT_EQ(main.Game().Seats[kEast].Kind, PlayerKind::LocalHuman);
    EXPECT_EQ(main.Game().Seats[kNorth].Kind, PlayerKind::Computer);
    EXPECT_EQ(main.Displays().nick[3]->text(), "Ania");

    // dropped on the table beside every seat: nothing changes
    const GameState before = main.Game();
    QTest::mousePress(seating.bKomp2, Qt::LeftButton, {}, seating.bKomp2->rect().center());
    QTest::mouseRelease(seating.bKomp2, Qt::LeftButton, {}, seating.bKomp2->rect().center());
    EXPECT_EQ(main.Game(), before);
    EXPECT_TRUE(main.przycisk->isVisible());
    SaveScreenshot(main, "seating");

    // a station that joined a network game cannot seat anyone
    program_->Lobby()->NetGameOpen = true;
    Drag(seating.bKomp2, seating.bKomp2->rect().center(), main.gracz[3]);
    EXPECT_FALSE(seating.dragpanel->isVisible());
    EXPECT_EQ(main.Game().Seats[kEast].Kind, PlayerKind::LocalHuman);
    program_->Lobby()->NetGameOpen = false;
}

DealRecord Scored(uint8_t level, Strain strain, bool declarerNS, int32_t belowNS, int32_t belowWE) {
    DealRecord deal;
    deal.ContractLevel = level;
    deal.ContractStrain = strain;
    deal.DeclarerNS = declarerNS;
    deal.BelowNS = belowNS;
    deal.BelowWE = belowWE;
    return deal;
}

TEST_F(Displays, TheScoreSheetsButtonAfterADealAndAtTheEndOfTheRubber) {
    TfMain& main = Start("Ania\r\n3\r\n");
    struct Case {
        std::vector<DealRecord> History;
        QString Caption;
        bool Total;
        bool Scrolls;
    } cases[] = {
        {std::vector<DealRecord>(60, Scored(4, kSpades, false, 0, 0)), "&Kolejne rozdanie", false, true},
        {{Scored(2, kSpades, true, 60, 0)}, "&Kolejne rozdanie", false, false},
        {{Scored(4, kHearts, true, 120, 0), Scored(3, kNoTrump, true, 100, 0)}, "&Koniec robra", true, false},
    };
    for (const Case& c : cases) {
        main.History() = c.History;
        main.Table().UstawPunktacje();
        EXPECT_TRUE(main.pPunktacja->isVisible());
        EXPECT_TRUE(main.bKolejne->isVisible());
        EXPECT_EQ(main.bKolejne->text(), c.Caption);
        const SheetPage page = LayOutScoreSheet(main.Table().CurrentScoreSheet(), c.Total);
        const bool total =
            std::any_of(page.Texts.begin(), page.Texts.end(), [](const SheetText& t) { return t.Total; });
        EXPECT_EQ(total, c.Total);
        const QScrollArea* box = main.ScoreWindow().sbPunktacja;
        EXPECT_GE(main.ScoreWindow().pbPunktacja->height(), box->maximumViewportSize().height());
        EXPECT_EQ(box->verticalScrollBar()->maximum() > 0, c.Scrolls) << c.History.size() << " deals";
    }
    SaveScreenshot(*main.pPunktacja, "score_sheet_rubber");

    // opened from the menu the sheet only closes
    main.mWynikClick();
    EXPECT_EQ(main.bKolejne->text(), "&OK");
    EXPECT_EQ(main.Table().ScoreButtonMode(), ScoreButton::Ok);
    main.Table().UstawPunktacje();
    EXPECT_EQ(main.bKolejne->text(), "&Koniec robra");
    // Enter in the score window presses the button: the rubber is over, a new game begins
    QTest::keyClick(main.pPunktacja, Qt::Key_Return);
    EXPECT_FALSE(main.pPunktacja->isVisible());
    EXPECT_EQ(main.Phase(), GamePhase::Seating);
    EXPECT_TRUE(main.History().empty());
    // hidden, the button is not pressed by Enter
    QTest::keyClick(main.pPunktacja, Qt::Key_Return);
    EXPECT_EQ(main.Phase(), GamePhase::Seating);
}

TEST(ScoreSheetLines, PremiumsContractsAndGames) {
    AssignBuiltInMessageTexts();
    {
        const SheetPage empty = LayOutScoreSheet(ScoreSheet{}, true);
        EXPECT_EQ(empty.Rows, 21);
        EXPECT_EQ(empty.Rules, (std::vector<int>{2, 4}));
        EXPECT_TRUE(empty.Texts.empty());
    }
    ScoreSheet sheet;
    sheet.PremiumsNS[kOvertricks] = 30;
    sheet.PremiumsWE[kOvertricks] = 20;
    sheet.PremiumsWE[kUndertricks] = 100;
    sheet.Contracts = {
        {"4 Kier", true, 0, 0}, {"2 Pik", true, 60, 0}, {"1 BA", false, 0, 40}, {"2 Karo", true, 40, 0}};
    sheet.Contracts[3].GameNS = true;
    const SheetPage page = LayOutScoreSheet(sheet, false);
    const std::vector<SheetText> expected = {
        {3, SheetPlace::LeftLabel,
         "Za nadr\xF3"
         "bki"},
        {3, SheetPlace::LeftValue, "30"},
        {3, SheetPlace::RightLabel,
         "Za nadr\xF3"
         "bki"},
        {3, SheetPlace::RightValue, "20"},
        {4, SheetPlace::RightLabel, "Za wpadki"},
        {4, SheetPlace::RightValue, "100"},
        {7, SheetPlace::LeftLabel, "4 Kier"},
        {7, SheetPlace::LeftValue, "----"},  // defeated
        {8, SheetPlace::LeftLabel, "2 Pik"},
        {8, SheetPlace::LeftValue, "60"},
        {9, SheetPlace::RightLabel, "1 BA"},
        {9, SheetPlace::RightValue, "40"},
        {10, SheetPlace::LeftLabel, "2 Karo"},
        {10, SheetPlace::LeftValue, "40"},
    };
    EXPECT_EQ(page.Texts, expected);
    EXPECT_EQ(page.Rules, (std::vector<int>{2, 6, 12}));  // the game's rule follows the line that made it
    EXPECT_EQ(page.Rows, 1 + 4 + 2 + 20);
}

using PersonalData = Displays;

TEST_F(PersonalData, TheNickStopsAtEightAndAnEmptyOneKeepsTheDialog) {
    TfMain& main = Start("Ania\r\n3\r\n");
    TfPersonalia& dialog = *program_->Personalia();
    TfIkony& chooser = *program_->Ikony();
    bool stayedOpen = false;
    QTimer::singleShot(20, [&] {
        QTimer::singleShot(40, [&] {
            QTest::mouseClick(dialog.bOK, Qt::LeftButton);  // empty: nothing
            stayedOpen = dialog.isVisible();
            QTest::keyClicks(dialog.eNick, "Bartoszewski");
            SaveScreenshot(dialog, "personal_data");
            QTest::keyClick(dialog.eNick, Qt::Key_Return);
        });
        SaveScreenshot(chooser, "picture_chooser");
        QTest::mouseClick(chooser.i[4], Qt::LeftButton);
    });
    main.mDodajGracza->trigger();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(PlayerRoster().PlayerCount(), 2);
    const TPlayerNode& added = *PlayerRoster().At(2);
    EXPECT_EQ(added.Nick, "Bartosze");
    EXPECT_EQ(added.Picture, 5);
    EXPECT_EQ(added.PlayerId(), -2);
    EXPECT_EQ(ReadWholeFile(windowsFolder_ / "osoba3.cfg"), "Ania\r\n3\r\nBartosze\r\n5\r\n");
}

TEST_F(PersonalData, TheFirstPersonCannotBeLeftOut) {
    StartGame();
    ASSERT_EQ(PlayerRoster().PlayerCount(), 0);
    TfPersonalia& dialog = *program_->Personalia();
    TfIkony& chooser = *program_->Ikony();
    bool stayed = false;
    QTimer::singleShot(20, [&] {
        QTimer::singleShot(40, [&] {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            stayed = dialog.isVisible();
            QTest::keyClicks(dialog.eNick, "Ania");
            QTest::mouseClick(dialog.bOK, Qt::LeftButton);
        });
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    program_->Main()->Seating().EditPersonalData(0);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(PlayerRoster().PlayerCount(), 1);
    EXPECT_EQ(PlayerRoster().At(1)->Picture, 0);  // no picture chosen: the default one
    EXPECT_EQ(PlayerRoster().At(1)->PlayerId(), -1);
}

TEST_F(PersonalData, CancellingTheChooserChangesNothing) {
    TfMain& main = Start("Ania\r\n3\r\nBolek\r\n6\r\n");
    TfPersonalia& dialog = *program_->Personalia();
    TfIkony& chooser = *program_->Ikony();
    // a new person: no dialog at all
    QTimer::singleShot(20, [&] { QTest::keyClick(&chooser, Qt::Key_Escape); });
    main.mDodajGracza->trigger();
    EXPECT_EQ(dialog.Tag, -1);
    EXPECT_EQ(PlayerRoster().PlayerCount(), 2);

    // the second person, the picture clicked and the chooser left: the picture stays
    QString shownNick;
    bool selected = false;
    QTimer::singleShot(20, [&] {
        shownNick = dialog.eNick->text();
        selected = dialog.eNick->hasSelectedText();
        QTimer::singleShot(20, [&] { QTest::keyClick(&chooser, Qt::Key_Escape); });
        QTest::mouseClick(dialog.iZdjecie, Qt::LeftButton);
        dialog.eNick->selectAll();
        QTest::keyClicks(dialog.eNick, "Bolo");
        QTest::keyClick(dialog.eNick, Qt::Key_Return);
    });
    main.Seating().EditPersonalData(2);
    EXPECT_EQ(shownNick, "Bolek");
    EXPECT_TRUE(selected);
    EXPECT_EQ(PlayerRoster().PlayerCount(), 2);
    EXPECT_EQ(PlayerRoster().At(2)->Nick, "Bolo");
    EXPECT_EQ(PlayerRoster().At(2)->Picture, 6);
    EXPECT_EQ(PlayerRoster().At(1)->Nick, "Ania");
}

TEST_F(PersonalData, ThePopupMenuRemovesAPersonAndTheFileFollows) {
    TfMain& main = Start("Ania\r\n3\r\nBolek\r\n6\r\nCela\r\n1\r\n");
    main.Game().Seats[kNorth].Kind = PlayerKind::LocalHuman;
    main.Game().Seats[kNorth].PersonId = -3;
    const QPoint second(2 * 52 + 1 + 24, main.pGracze->InnerArea.top() + 30);
    main.Seating().pGraczeMouseDown(Qt::RightButton, {}, second);
    EXPECT_TRUE(main.pmPersonalia->isEnabled());
    EXPECT_TRUE(main.pmUsunGracza->isEnabled());
    EXPECT_FALSE(main.pmUsunIZablokuj->isEnabled());
    main.pmGracze->hide();
    main.pmUsunGracza->trigger();
    ASSERT_EQ(PlayerRoster().PlayerCount(), 2);
    EXPECT_EQ(PlayerRoster().At(2)->Nick, "Cela");
    EXPECT_EQ(main.Game().Seats[kNorth].PersonId, -2);
    EXPECT_EQ(ReadWholeFile(windowsFolder_ / "osoba3.cfg"), "Ania\r\n3\r\nCela\r\n1\r\n");

    // beside every person only a new one can be added
    main.Seating().pGraczeMouseDown(Qt::RightButton, {}, QPoint(300, main.pGracze->InnerArea.top() + 30));
    EXPECT_FALSE(main.pmPersonalia->isEnabled());
    EXPECT_FALSE(main.pmUsunGracza->isEnabled());
    EXPECT_TRUE(main.pmDodajGracza->isEnabled());
    main.pmGracze->hide();
}

// A lobby connected to a server, seen through the library calls the roster makes.
std::vector<NetClient*> closedClients;
NetClient* NewClient(uint32_t, int32_t port, const void*, int32_t) {
    return port == kLobbyPort ? reinterpret_cast<NetClient*>(uintptr_t{0x20}) : nullptr;
}
const char* Connected(NetClient*, const void* server) {
    return static_cast<const uint8_t*>(server)[0] == 0x48 ? nullptr : "bad server record";
}
const char* Left(NetClient*) { return nullptr; }
void Closed(NetClient* client) { closedClients.push_back(client); }

TEST_F(PersonalData, EditingAConnectedPersonClosesItsOldClient) {
    TfMain& main = Start("Ania\r\n3\r\n");
    const RosterNetCalls saved = RosterNet();
    RosterNet().ClientInit = NewClient;
    RosterNet().Connect = Connected;
    RosterNet().GameLeave = Left;
    RosterNet().ClientDone = Closed;
    closedClients.clear();
    program_->Lobby()->Connected = true;
    PlayerRoster().At(1)->Client = PersonClient(reinterpret_cast<NetClient*>(uintptr_t{0x10}));
    TfPersonalia& dialog = *program_->Personalia();
    QTimer::singleShot(20, [&] { QTest::keyClick(dialog.eNick, Qt::Key_Return); });
    main.mDaneOsobowe->setEnabled(true);
    main.mDaneOsobowe->trigger();
    EXPECT_EQ(PlayerRoster().At(1)->Client.Get(), reinterpret_cast<NetClient*>(uintptr_t{0x20}));
    EXPECT_EQ(closedClients, (std::vector<NetClient*>{reinterpret_cast<NetClient*>(uintptr_t{0x10})}));
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
    PlayerRoster().Clear();
    RosterNet() = saved;
}

}  // namespace
}  // namespace zarna

namespace zarna {
namespace {

TEST_F(Displays, APersonPlaysAWholeDealAgainstThreeComputersThroughTheWindow) {
    TfMain& main = Start("Ania\r\n3\r\n");
    ASSERT_EQ(main.Game().Seats[kSouth].Kind, PlayerKind::LocalHuman);
    BoxAnswers answers(std::vector<int>(400, Qt::Key_Return));
    QTest::mouseClick(main.przycisk, Qt::LeftButton);

    // one bid above the last one, then passes
    bool bid = false;
    for (int call = 0; main.Phase() == GamePhase::Auction && call < 100; ++call) {
        ASSERT_TRUE(main.Table().Flags().HumanToBid);
        const int next = main.gOdzywki->LastBidIndex + 1;
        const int calls = main.Game().Auction.Count;
        if (!bid && next < 35) {
            ClickBidBox(main, next / 5, next % 5);
            bid = true;
        } else {
            ClickBidBox(main, 7, 1);
        }
        if (main.Phase() == GamePhase::Auction && main.Game().Auction.Count > 0) {
            ASSERT_GT(main.Game().Auction.Count, calls);
        }
    }

    // a legal card of the hand on turn, clicked on the table; a full trick collected with Enter
    GameState& game = main.Game();
    for (int step = 0;
         step < 200 && (main.Phase() == GamePhase::PlayBeforeLead || main.Phase() == GamePhase::Play);
         ++step) {
        if (main.Table().Flags().TrickAwaitsCollection) {
            QTest::keyClick(&main, Qt::Key_Return);
            continue;
        }
        ASSERT_TRUE(game.ToMove);
        const FlowFlags& flags = main.Table().Flags();
        ASSERT_TRUE(flags.HumanPlaysOwnHand || flags.HumanPlaysDummy) << step;
        const int position = game.Seats[*game.ToMove].ScreenPos - 1;
        CardList& hand = game.Seats[*game.ToMove].Hand;
        const int played = game.Tricks.Count * 4 + CardsOnTable(game.CurrentTrick);
        std::optional<QPoint> point;
        for (int n = 1; n <= hand.Count && !point; ++n) {
            main.Geometry().CardRectInHand(position, hand, n, true);  // sorts the hand as drawn
            if (IsCardLegal(game, hand.Cards[n - 1])) point = PointOnCard(main, position, hand, n);
        }
        ASSERT_TRUE(point) << "no legal card to click at position " << position;
        QTest::mouseClick(main.centralWidget(), Qt::LeftButton, {}, *point);
        ASSERT_GT(game.Tricks.Count * 4 + CardsOnTable(game.CurrentTrick), played);
    }

    ASSERT_EQ(main.Phase(), GamePhase::DealScored);
    ASSERT_EQ(main.History().size(), 1u);
    EXPECT_EQ(main.History()[0].Tricks.Count, 13);
    EXPECT_TRUE(main.pPunktacja->isVisible());
    EXPECT_EQ(main.bKolejne->text(), "&Kolejne rozdanie");
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
    SaveScreenshot(main, "whole_deal_table_and_score_sheet");
    SaveScreenshot(*main.pPunktacja, "whole_deal_score_sheet");

    const SeatIndex dealer = *game.Dealer;
    QTest::keyClick(main.pPunktacja, Qt::Key_Return);  // the score window's button
    EXPECT_FALSE(main.pPunktacja->isVisible());
    EXPECT_EQ(game.Dealer, NextSeat(dealer));
    EXPECT_EQ(main.Phase(), GamePhase::Auction);
}

}  // namespace
}  // namespace zarna
