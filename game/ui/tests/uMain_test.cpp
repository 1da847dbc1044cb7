#include "game/ui/uMain.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <fstream>

#include "game/logic/convention_files.h"
#include "game/ui/core/local_persons.h"
#include "game/ui/core/settings_file.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/deal_displays.h"
#include "game/ui/uAbout.h"
#include "game/ui/uIkony.h"
#include "game/ui/uKonwencja.h"
#include "game/ui/uMessage.h"
#include "game/ui/uPersonalia.h"
#include "game/ui/uWineta.h"
#include "game/ui/window_shells.h"
#include "platform/cp1250.h"
#include "platform/file_io.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string ViewFile(int soundDefault) {
    std::string text;
    for (int line = 1; line <= 37; ++line) {
        if (line == 2 || line == 7)
            text += "0\n";
        else if (line == 23)
            text += std::to_string(soundDefault) + "\n";
        else if ((line >= 9 && line <= 14) || (line >= 16 && line <= 21) || line >= 25)
            text += "1 2 3\n";
        else
            text += "opis\n";
    }
    return text;
}

using GameWindow = GameWindowTest;

TEST_F(GameWindow, FirstStartWithoutSettingsOrPersons) {
    WriteProgramFile("view.cfg", ViewFile(0));
    StartGame();
    TfMain& main = *program_->Main();
    EXPECT_EQ(main.View3D, 1);
    EXPECT_EQ(main.FaceSet, 1);
    EXPECT_EQ(main.BackSet, 1);
    EXPECT_EQ(main.ColourSet, 1);
    EXPECT_FALSE(main.SoundsOn);              // as view.cfg says
    EXPECT_FALSE(main.mMuzyka->isChecked());  // no CD device
    EXPECT_TRUE(main.mWidok3D->isChecked());
    EXPECT_FALSE(main.mObroc->isEnabled());
    EXPECT_EQ(personalDataFlows_, 1);
    EXPECT_EQ(main.Phase(), GamePhase::Seating);
    EXPECT_TRUE(main.pGracze->isVisible());
    EXPECT_EQ(main.pGracze->Caption(), "Gracze");  // the menu item's text without its accelerator
    EXPECT_TRUE(main.przycisk->isVisible());
    EXPECT_TRUE(main.Engine().Loaded());
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(main.Game().Seats[seat].Seat, seat);
    EXPECT_EQ(main.Game().Conventions, LoadConventionsAtStart(DataFilePaths(programFolder_)).Block);
}

TEST_F(GameWindow, AMissingPlayersConventionsFileIsReportedAndStartUpGoesOn) {
    RemoveProgramFile("gracz.rd");
    StartGame();
    ASSERT_EQ(plainMessages_.size(), 1u);
    EXPECT_NE(plainMessages_[0].find("gracz.rd"), std::string::npos) << plainMessages_[0];
    EXPECT_EQ(program_->Main()->Game().Conventions,
              LoadConventionsAtStart(DataFilePaths(programFolder_)).Block);
    EXPECT_EQ(program_->Main()->Phase(), GamePhase::Seating);
}

TEST_F(GameWindow, AMissingOrDamagedTextTableStopsTheStartUp) {
    struct Case {
        const char* file;
        std::optional<std::string> text;  // none: the file is missing
    } cases[] = {{"opisy.txt", std::nullopt}, {"konw.txt", "[91]poza tabela\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string shipped = ReadWholeFile(programFolder_ / c.file).value();
        c.text ? WriteProgramFile(c.file, *c.text) : RemoveProgramFile(c.file);
        plainMessages_.clear();
        program_ = std::make_unique<GameProgram>(
            [this](std::string_view text) { plainMessages_.push_back(Cp1250ToUtf8(text)); });
        EXPECT_FALSE(program_->DataLoaded());
        EXPECT_FALSE(program_->Start());
        EXPECT_EQ(program_->Main(), nullptr);
        ASSERT_EQ(plainMessages_.size(), 1u);
        EXPECT_NE(plainMessages_[0].find(c.file), std::string::npos) << plainMessages_[0];
        program_.reset();
        WriteProgramFile(c.file, shipped);
    }
}

TEST_F(GameWindow, MissingViewSettingsAreReportedAndDefaultsApply) {
    RemoveProgramFile("view.cfg");
    StartGame();
    ASSERT_EQ(plainMessages_.size(), 1u);
    EXPECT_EQ(plainMessages_[0], "Błąd odczytu pliku view.cfg");
    EXPECT_EQ(program_->Main()->View(), ViewSettings());
    EXPECT_TRUE(program_->Main()->SoundsOn);
}

TEST_F(GameWindow, DamagedViewSettingsAreReportedWithTheLine) {
    WriteProgramFile("view.cfg", "Debug\ntak\n");
    StartGame();
    ASSERT_EQ(plainMessages_.size(), 1u);
    EXPECT_NE(plainMessages_[0].find("view.cfg"), std::string::npos) << plainMessages_[0];
    EXPECT_NE(plainMessages_[0].find("wiersz 2"), std::string::npos) << plainMessages_[0];
    EXPECT_EQ(program_->Main()->View(), ViewSettings());
}

TEST_F(GameWindow, MissingEngineIsReportedOnceInTheMessageBox) {
    fs::remove(programFolder_ / "liblewomat.so");
    BoxAnswers answers({Qt::Key_Return});
    StartGame();
    ASSERT_EQ(answers.Seen.size(), 1u);
    EXPECT_NE(answers.Seen[0].find("liblewomat.so"), std::string::npos) << answers.Seen[0];
    EXPECT_FALSE(program_->Main()->Engine().Loaded());
    int32_t move = 0;
    EXPECT_FALSE(program_->Main()->Engine().FindBestMove(3, &move));
}

TEST_F(GameWindow, CaptionsAndTextsComeFromTheLanguageFile) {
    WriteProgramFile("jezyk.txt",
                     Utf8ToCp1250("; mały plik\n[1]Plik\n[2]&Nowa gra\n[19]Gracz\n[218]Płd\n"
                                  "[28]Talia\n[119]Gra trwa\n[98]&Tak\n[195]Zarna\n[xx]zły\n[150]&Start\n"
                                  "[251]Pasuję\n[253]Kontra\n[79]Obrazki\n[80]&Osoba\n[114]&Dobrze\n"));
    StartGame();
    TfMain& main = *program_->Main();
    EXPECT_EQ(main.Gra1->title(), "Plik");
    EXPECT_EQ(main.mNowa->text(), "&Nowa gra");
    EXPECT_EQ(main.przycisk->text(), "&Start");  // the lobby captions the big button with a message text
    EXPECT_EQ(main.mOdkryjSeat[0]->text(), QString::fromUtf8("Gracz Płd"));
    EXPECT_EQ(main.mZestaw[3]->text(), "Talia 4");
    EXPECT_EQ(main.mKoniec->text(), "");  // a caption the file leaves out is empty
    EXPECT_EQ(main.windowTitle(), "Zarna");
    EXPECT_EQ(Cp1250ToUtf8(MessageText(msg::kGameInProgressTitle)), "Gra trwa");
    EXPECT_EQ(MessageText(msg::kExitTitle), "");
    EXPECT_EQ(program_->Message()->bTak->text(), "&Tak");
    EXPECT_EQ(program_->Personalia()->GOkno1->Caption(), "Osoba");  // shares the pop-up item's text
    EXPECT_EQ(program_->Personalia()->bOK->text(), "&Dobrze");
    EXPECT_EQ(program_->Ikony()->GOkno1->Caption(), "Obrazki");
    EXPECT_EQ(program_->Ikony()->windowTitle(), "Obrazki");
    main.UpdateBidBox();  // the call labels keep five characters
    EXPECT_EQ(main.gOdzywki->PassText, "Pasuj");
    EXPECT_EQ(main.gOdzywki->DoubleText, "Kontr");
    ASSERT_EQ(plainMessages_.size(), 1u);
    EXPECT_NE(plainMessages_[0].find("10"), std::string::npos) << plainMessages_[0];  // the bad line
    AssignBuiltInMessageTexts();
}

TEST_F(GameWindow, WithoutLanguageFileCaptionsAreEmptyAndMessagesBuiltIn) {
    RemoveProgramFile("jezyk.txt");
    StartGame();
    TfMain& main = *program_->Main();
    EXPECT_EQ(main.Gra1->title(), "");
    EXPECT_EQ(main.mKoniec->text(), "");
    EXPECT_EQ(main.przycisk->text(), "&Rozpocznij");
    EXPECT_EQ(program_->Personalia()->GOkno1->Caption(), "");
    EXPECT_EQ(Cp1250ToUtf8(MessageText(msg::kExitTitle)), "Wyjście z gry");
    EXPECT_TRUE(plainMessages_.empty());
}

TEST_F(GameWindow, MenusHaveTheirShortcutsAndStartStates) {
    StartGame();
    TfMain& main = *program_->Main();
    EXPECT_EQ(main.menuBar()->actions().size(), 7);
    EXPECT_FALSE(main.test1->menuAction()->isVisible());
    EXPECT_EQ(main.mNowa->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(main.mZapisz->shortcut(), QKeySequence("Shift+F2"));
    EXPECT_EQ(main.mWidok3D->shortcut(), QKeySequence("Ctrl+F3"));
    EXPECT_EQ(main.mPomoc->shortcut(), QKeySequence("F1"));
    EXPECT_NE(main.mDzwieki->shortcut(), main.mLicytuj->shortcut());
    EXPECT_FALSE(main.mPrzerwij->isVisible());
    EXPECT_FALSE(main.mCoZagrac->isVisible());
    EXPECT_TRUE(main.mGracze->isChecked());
    EXPECT_TRUE(main.mlosstart->isChecked());
    EXPECT_EQ(main.gOdzywki->Cell(4, 6), "#74");
    EXPECT_EQ(main.gOdzywki->Cell(1, 7), "#87");
    EXPECT_EQ(main.gKarty->Cell(1, 0), "A");
    EXPECT_EQ(main.gKarty->Cell(13, 3), "2");
    EXPECT_EQ(main.gKarty->Cell(0, 1), "#92");
    EXPECT_EQ(main.gLicytacja->Cell(3, 0), "E");
}

TEST_F(GameWindow, AnsweringNoToTheExitQuestionKeepsTheGameRunning) {
    StartGame();
    TfMain& main = *program_->Main();
    {
        BoxAnswers answers({Qt::Key_Escape});
        EXPECT_FALSE(main.close());
        ASSERT_EQ(answers.Seen.size(), 1u);
        EXPECT_EQ(answers.Seen[0], "Wyjście z gry: Czy na pewno chcesz zakończyć Zididi?");
    }
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.NetTimer->isActive());  // no network game is open

    program_->Lobby()->NetGameOpen = true;
    BoxAnswers answers({Qt::Key_Escape});
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.NetTimer->isActive());
    EXPECT_FALSE(fs::exists(windowsFolder_ / "osoba3.cfg"));
}

TEST_F(GameWindow, ClosingDuringADealAsksToSaveOnlyOutsideANetworkGame) {
    StartGame();
    TfMain& main = *program_->Main();
    int saves = 0;
    main.SaveGameAskingName = [&] { ++saves; };
    main.Game().AuctionActive = true;
    {
        BoxAnswers answers({Qt::Key_Return, Qt::Key_Escape});
        main.close();
        ASSERT_EQ(answers.Seen.size(), 2u);
        EXPECT_EQ(answers.Seen[0], "Gra w toku: Czy chcesz zapisać stan gry?");
        EXPECT_EQ(saves, 1);
    }
    program_->Lobby()->NetGameOpen = true;
    BoxAnswers answers({Qt::Key_Escape});
    main.close();
    ASSERT_EQ(answers.Seen.size(), 1u);
    EXPECT_EQ(answers.Seen[0].rfind("Wyjście z gry", 0), 0u);
    EXPECT_EQ(saves, 1);
}

TEST_F(GameWindow, ExitWritesPersonsAndSettingsThatReadBackEqual) {
    WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\nBolek\r\n5\r\n");
    StartGame();
    TfMain& main = *program_->Main();
    EXPECT_EQ(personalDataFlows_, 0);
    ASSERT_EQ(PlayerRoster().PlayerCount(), 2);
    auto added = std::make_unique<TPlayerNode>();
    added->SetLocalPerson("J\xF3zek", 8);
    PlayerRoster().AddPlayer(std::move(added), false);
    main.ColourSet = 4;
    main.View3D = 0;
    main.GameDialogFolder = "/tmp/gry";
    main.Game().Conventions.Bytes[0] = 3;
    main.Game().Seats[kNorth].Kind = PlayerKind::LocalHuman;
    main.Game().Seats[kNorth].PersonId = -1;
    AssignScreenPositions(main.Game(), GamePhase::Seating, false);  // as the compass rose does when it paints
    const GameState game = main.Game();
    bool halted = false;
    QObject::connect(&main, &TfMain::HaltRequested, [&] { halted = true; });
    {
        BoxAnswers answers({Qt::Key_Return});
        EXPECT_TRUE(main.close());
    }
    EXPECT_TRUE(halted);
    auto persons = ReadWholeFile(windowsFolder_ / "osoba3.cfg");
    ASSERT_TRUE(persons);
    EXPECT_EQ(ParseLocalPersons(*persons).Persons,
              (std::vector<LocalPerson>{{"Ania", 3}, {"Bolek", 5}, {"J\xF3zek", 8}}));
    EXPECT_FALSE(fs::exists(windowsFolder_ / "zarna3.ini"));  // written when the window is destroyed

    FinishGame();
    auto bytes = ReadWholeFile(windowsFolder_ / "zarna3.ini");
    ASSERT_TRUE(bytes);
    SettingsFileRead read = ParseSettingsFile(Bytes(*bytes));
    ASSERT_TRUE(read.Settings);
    EXPECT_EQ(read.Settings->ColourSet, 4);
    EXPECT_EQ(read.Settings->View3D, 0);
    EXPECT_FALSE(read.Settings->MusicOn);
    EXPECT_EQ(read.Settings->DialogFolder, "/tmp/gry");
    EXPECT_EQ(read.Settings->Conventions, game.Conventions);
    EXPECT_EQ(*read.Settings->Seats, game.Seats);
}

TEST_F(GameWindow, SavedSettingsAreRestoredAndLimited) {
    SettingsFile settings;
    settings.View3D = 0;
    settings.FaceSet = 5;
    settings.BackSet = 3;
    settings.ColourSet = 9;
    settings.SoundsOn = false;
    settings.Conventions.Bytes[0] = 3;
    settings.DialogFolder = "/home/gry";
    std::array<SeatRecord, kSeatCount> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) seats[seat].Seat = SeatIndex(seat);
    seats[kEast].Kind = PlayerKind::NetworkHuman;
    seats[kWest].Kind = PlayerKind::LocalHuman;
    seats[kWest].PersonId = -1;
    settings.Seats = seats;
    std::vector<uint8_t> bytes = EncodeSettingsFile(settings);
    WriteSettingsFile("zarna3.ini", std::string(bytes.begin(), bytes.end()));
    WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
    StartGame();
    TfMain& main = *program_->Main();
    EXPECT_EQ(main.View3D, 0);
    EXPECT_TRUE(main.mWidok2D->isChecked());
    EXPECT_TRUE(main.mObroc->isEnabled());
    EXPECT_EQ(main.FaceSet, 1);
    EXPECT_EQ(main.BackSet, 3);
    EXPECT_TRUE(main.mRewers[2]->isChecked());
    EXPECT_EQ(main.ColourSet, 1);
    EXPECT_FALSE(main.SoundsOn);
    EXPECT_FALSE(main.mDzwieki->isChecked());
    EXPECT_EQ(main.GameDialogFolder, "/home/gry");
    EXPECT_EQ(main.Game().Conventions.SystemCode(), 3);  // in place of the player's file
    EXPECT_EQ(main.Game().Seats[kEast].Kind, PlayerKind::Computer);
    EXPECT_EQ(main.Game().Seats[kWest].Kind, PlayerKind::LocalHuman);
}

TEST_F(GameWindow, TheFirstPersonSitsAtSouthOnlyWhenNoSeatsWereKept) {
    SettingsFile settings;
    std::array<SeatRecord, kSeatCount> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) seats[seat].Seat = SeatIndex(seat);
    settings.Seats = seats;
    const std::vector<uint8_t> fourComputers = EncodeSettingsFile(settings);
    struct Case {
        const char* name;
        std::optional<std::string> settingsFile;
        PlayerKind south;
    };
    for (const Case& c :
         {Case{"no settings file", std::nullopt, PlayerKind::LocalHuman},
          Case{"a file without seats", std::string(fourComputers.begin(), fourComputers.begin() + 40),
               PlayerKind::LocalHuman},
          Case{"four computers kept", std::string(fourComputers.begin(), fourComputers.end()),
               PlayerKind::Computer}}) {
        fs::remove(windowsFolder_ / "zarna3.ini");
        if (c.settingsFile) WriteSettingsFile("zarna3.ini", *c.settingsFile);
        WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
        StartGame();
        EXPECT_EQ(program_->Main()->Game().Seats[kSouth].Kind, c.south) << c.name;
        for (SeatIndex seat : {kWest, kNorth, kEast})
            EXPECT_EQ(program_->Main()->Game().Seats[seat].Kind, PlayerKind::Computer) << c.name;
        program_.reset();
    }
}

TEST_F(GameWindow, DamagedSettingsAndPersonsAreReportedKeptAsideAndDefaultsApply) {
    WriteSettingsFile("zarna3.ini", std::string(39, '\0') + std::string(1, '\x09') + "abc");
    WriteSettingsFile("osoba3.cfg", "Ania\r\n12\r\n");
    StartGame();
    TfMain& main = *program_->Main();
    ASSERT_EQ(plainMessages_.size(), 2u);
    EXPECT_NE(plainMessages_[0].find("zarna3.ini"), std::string::npos) << plainMessages_[0];
    EXPECT_NE(plainMessages_[1].find("wierszu 2"), std::string::npos) << plainMessages_[1];
    EXPECT_TRUE(fs::exists(windowsFolder_ / "zarna3.ini.bad"));
    EXPECT_TRUE(fs::exists(windowsFolder_ / "osoba3.cfg.bad"));
    EXPECT_EQ(main.View3D, 1);
    EXPECT_EQ(PlayerRoster().PlayerCount(), 0);
    EXPECT_EQ(personalDataFlows_, 1);
}

TEST_F(GameWindow, AColourSetGivesItsFontColourToTheWindowsAndDialogs) {
    StartGame();
    TfMain& main = *program_->Main();
    main.mKolory[1]->trigger();  // "Zestaw &2": the second font colour of "view.cfg"
    const QColor colour(14, 24, 62);
    const DealDisplays& displays = main.Displays();
    const struct {
        const char* name;
        QColor shown;
    } cases[] = {
        {"pRozgrywka", main.pRozgrywka->FontColor()},
        {"lAtu", displays.lAtu->palette().color(QPalette::WindowText)},
        {"lewyNS", displays.lewyNS->palette().color(QPalette::WindowText)},
        {"lewyWE", displays.lewyWE->palette().color(QPalette::WindowText)},
        {"przycisk", main.przycisk->FontColor()},
        {"message box", program_->Message()->pMessage->FontColor()},
        {"message box OK", program_->Message()->bOK->FontColor()},
        {"about box", program_->About()->GOkno1->FontColor()},
        {"personal data", program_->Personalia()->GOkno1->FontColor()},
        {"personal data OK", program_->Personalia()->bOK->FontColor()},
        {"conventions", program_->Conventions()->GOkno1->FontColor()},
        {"conventions OK", program_->Conventions()->bOK->FontColor()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, colour) << c.name;
}

TEST_F(GameWindow, ServerDumpIsDeletedAtExitUnlessDebugging) {
    StartGame();
    std::ofstream("server.dmp") << "x";
    FinishGame();
    EXPECT_FALSE(fs::exists(root_ / "server.dmp"));
}

TEST_F(GameWindow, AboutBoxClosesOnEnter) {
    StartGame();
    BoxAnswers answers({Qt::Key_Return});
    program_->Main()->mABout->trigger();
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_FALSE(program_->About()->isVisible());
}

TEST_F(GameWindow, Screenshot) {
    WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
    StartGame();
    TfMain& main = *program_->Main();
    QString path = SaveScreenshot(main, "main_window");
    EXPECT_FALSE(QImage(path).isNull());

    QTimer::singleShot(50, [this] {
        SaveScreenshot(*program_->Message(), "main_window_message_box");
        program_->Message()->bNie->click();
    });
    Ask(MessageText(msg::kExitTitle), MessageText(msg::kExitQuestion));
    QTimer::singleShot(50, [this] {
        SaveScreenshot(*program_->About(), "about_box");
        program_->About()->bOK->click();
    });
    main.mABout->trigger();
    TfWineta splash(programFolder_);
    SaveScreenshot(splash, "splash");
}

}  // namespace
}  // namespace zarna

namespace zarna {
namespace {

TEST_F(GameWindow, SplashShowsItsPictureOrNothing) {
    fs::remove(programFolder_ / "DANE");  // the link to the program folder's pictures
    TfWineta empty(programFolder_);
    EXPECT_TRUE(empty.Image1->pixmap().isNull());
    QImage picture(500, 222, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    std::filesystem::create_directories(programFolder_ / "DANE");
    picture.save(QString::fromStdString((programFolder_ / "DANE" / "wineta.bmp").string()));
    TfWineta splash(programFolder_);
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(500, 222));
    EXPECT_EQ(splash.size(), QSize(500, 222));
    EXPECT_EQ(splash.windowTitle(), "Voltora");
}

}  // namespace
}  // namespace zarna
