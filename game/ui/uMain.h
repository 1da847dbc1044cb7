// TfMain: the game's main window. It comes up in FormCreate and FormShow, reads and writes the game's
// configuration, binds the card-play engine, holds the menus and floating windows, and goes down in
// FormClose and FormDestroy.
#pragma once

#include <QActionGroup>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/components/GOkno.h"
#include "game/components/GPanel.h"
#include "game/components/GTabela.h"
#include "game/components/flat_button.h"
#include "game/logic/deal_history.h"
#include "game/logic/uZarna.h"
#include "game/table/table_controller.h"
#include "game/ui/card_images.h"
#include "game/ui/core/engine_library.h"
#include "game/ui/core/language_file.h"
#include "game/ui/core/local_persons.h"
#include "game/ui/core/phase_layouts.h"
#include "game/ui/core/screen_scale.h"
#include "game/ui/core/table_geometry.h"
#include "game/ui/core/view_settings.h"
#include "game/ui/table_painter.h"

namespace zarna {

class ChatLine;
class CompassRose;
class MenuCommands;
class TfAbout;
class TfIkony;
class TfPersonalia;
class TfSiec;
class DealDisplays;
class ScoreSheetWindow;
class SeatingDesk;
struct TableWindowPorts;

class TfMain : public QMainWindow {
    Q_OBJECT

  public:
    // Runs FormCreate on the game's state.
    explicit TfMain(GameState& game, QWidget* parent = nullptr);
    // Runs FormDestroy.
    ~TfMain() override;

    // The lobby window, once it exists (its flags say whether a network game is open).
    void SetLobby(TfSiec* lobby) { lobby_ = lobby; }
    void SetAboutBox(TfAbout* about) { about_ = about; }
    TfSiec* Lobby() const { return lobby_; }
    bool NetGameOpen() const;
    bool NetHost() const;

    // Seams for the parts of start-up that other windows own.
    std::function<void()> EditPersonalData;    // the new-person flow when there is no persons file
    std::function<void()> DispatchNetMessage;  // one network message, while a network game is open
    std::function<void()> SaveGameAskingName;  // the save of a game in progress at exit
    std::function<void()> LeaveNetworkGame;    // leaves a network game without a further question
    std::function<void(bool)> AnimateRose;     // the compass rose's animation on or off
    std::function<void(std::string_view)> SendChatLine;  // a chat line (CP1250) to the network game

    // The commands of the menus, the compass rose and the chat line.
    MenuCommands* Commands;
    CompassRose* Rose;
    ChatLine* Chat;

    GameState& Game() { return game_; }
    DealHistory& History() { return history_; }
    GamePhase Phase() const { return table_->Phase(); }
    // The deal life cycle: the menus, buttons, clicks and keys of the table drive it.
    TableController& Table() { return *table_; }
    const ViewSettings& View() const { return view_; }
    const LanguageTable& Texts() const { return languageTable_; }
    EngineLibrary& Engine() { return engine_; }

    // The reference frame of the table converted with the size of the whole display.
    ScreenScale Scale() const;
    int ScreenWidth() const { return Scale().ScreenWidth(); }
    int ScreenHeight() const { return Scale().ScreenHeight(); }
    int ScaleX(int x) const { return Scale().ScaleX(x); }
    int ScaleY(int y) const { return Scale().ScaleY(y); }
    int UnscaleX(int x) const { return Scale().UnscaleX(x); }
    int UnscaleY(int y) const { return Scale().UnscaleY(y); }
    // The displays that follow the deal, the seating and the score sheet window.
    DealDisplays& Displays() { return *displays_; }
    SeatingDesk& Seating() { return *seating_; }
    ScoreSheetWindow& ScoreWindow() { return *scoreSheet_; }
    void SetPersonDialogs(TfPersonalia* personalia, TfIkony* chooser);
    // "osoba3.cfg" from the roster's local persons.
    void WriteLocalPersons();

    // Window state read from the configuration.
    std::filesystem::path ExeFolder;
    uint8_t View3D = 1, FaceSet = 1, BackSet = 1, ColourSet = 1;
    bool SoundsOn = true;
    bool MusicOn = true;
    std::string GameDialogFolder;  // start folder of the saved-game dialogs, CP1250

    // Table state of the other parts of the window, with its start values.
    std::array<bool, 4> ReverseOrderAt{};  // by screen position 0..3
    int PlayersScroll = 1;
    int Tag = 0;  // the seat (SeatIndex + 1) whose hand was right-clicked on the table
    int ObserverDistance = 1130, TableZ = 20, TableY = 830, TableWidth = 300;
    QImage BackBuffer, TableBackground, QuestionPicture, CardBitmap;
    std::array<QImage, 8> RoseFrames;  // S, SW, W, WN, N, NE, E, ES of the colour set
    int LastFormWidth = -1, LastFormHeight = -1;

    QTimer* NetTimer;

    // Main menu.
    QMenu *Gra1, *Widok1, *mCof, *Uatwienia1, *Ustawienia1, *Pomoc1, *test1;
    QAction *mNowa, *mSieciowa, *mWczytaj, *mZapisz, *mZapiszJako, *mDodajGracza, *mRozpocznij, *mPrzerwij,
        *mKoniec;
    QAction *mWynik, *mWidok2D, *mWidok3D;
    QMenu *mKarty, *Przd1, *Ty1, *Kolorystykaokien1, *Okienka1;
    std::array<QAction*, 4> mZestaw{}, mRewers{};
    std::array<QAction*, 8> mKolory{};
    QAction *mGracze, *mHstLicytacji, *mHstRozgrywki;
    QAction *mDopozycji, *mDoLicytacji, *mDoRozgrywki, *mCofnijKarte, *mCofnijOdzywke;
    QAction *mRozklady, *mCoLicytowac, *mCoZagrac, *mBiore, *mLicytuj, *mROzegraj;
    QMenu *mOdkryjKarty, *mZakryjKarty;
    std::array<QAction*, 4> mOdkryjSeat{}, mZakryjSeat{};  // mOdkryjS .. mOdkryjE, mZakryjS .. mZakryjE
    QAction *mOdkryjAll, *mZakryjAll;
    QAction *mKonwencja, *mDaneOsobowe, *mZapiszKonfiguracje;
    QMenu* Dwik1;
    QAction *mMuzyka, *mDzwieki;
    QAction *mOpisKonwencji, *mPomoc, *mABout;
    QAction *spass, *wpass, *npass, *epass, *mRozdanie;
    QMenu* mKtoRozpoczyna;
    QAction *msstart, *mwstart, *mnstart, *mestart, *mlosstart;

    // Pop-up menus.
    QMenu *pmLicytacja, *pmRozgrywka, *pmGracze, *mOdkryjZakryj;
    QAction *mCofnijLicytacje, *mOdNowaLicytacja, *mCofnijRozgrywke, *mLewaOdnowa, *mOdNowaRozgrywka;
    QAction *pmPersonalia, *pmDodajGracza, *pmUsunGracza, *pmUsunIZablokuj;
    QAction *mOdkryj, *mZakryj, *mObroc;

    // Floating windows and controls of the table.
    TGOkno *pGracze, *pLicytacja, *pOdzywki, *pRozgrywka, *pPunktacja, *pWait, *pKarty, *pCofnij;
    TGTabela *gLicytacja, *gOdzywki, *gKarty;
    QWidget* pRoza;
    TGPanel* bmRoza;
    std::array<TGPanel*, 4> gracz{};  // gracz1 .. gracz4
    FlatButton *przycisk, *bKolejne, *bCofnijOK;
    QLabel *lWait, *lDoPozycji;
    QLineEdit* eKomunikat;       // the chat line of a network game
    QPlainTextEdit* memoKanal;  // the chat so far

    // Start-up and shutdown.
    void FormShow();
    void GameWindowSetup();
    void GameWindowTeardown();
    void LoadLanguageFile();
    void ApplyLanguageTexts();
    void ApplyColourSet();

    // The table: its pictures, geometry and paint; every change of what it shows ends in RepaintTable.
    void LoadCardImages();
    const CardImages& Cards() const { return cardImages_; }
    TableGeometry Geometry() const;
    TableViewState TableShown() const;
    void RepaintTable();
    // What a click at a pixel of the table hits; the screen positions are assigned first.
    TableController::TableHit TableHitAt(QPoint pixel);
    std::optional<SeatIndex> HandHitAt(QPoint pixel);

    // The windows and menus of each phase.
    void HideGameWindows();
    void ShowLobbyLayout();
    void pLicytacjaResize();
    void pOdzywkiResize();
    void pKartyResize();
    void gKartyClick();

    // The windows of the deal, as the table controller asks for them.
    void ShowBiddingLayout();
    void ShowPlayLayout();
    void ShowAuctionResult();
    void ShowScoreLayout();
    void ShowScoreSheet();
    void FillBiddingHistory();
    void FillPlayHistory();
    void UpdatePlayerPanels();
    void UpdateTurnIndicator();
    void UpdateBidBox();
    void ApplyTurnMenus();  // the menu items that the turn steps set
    bool HasPrinter();
    bool PrintPlayerCards(SeatIndex seat);

  public slots:
    void mKoniecClick();
    void mABoutClick();
    void przyciskClick();
    void mRozpocznijClick();
    void mNowaClick();
    void bKolejneClick();
    void mWynikClick();
    void mCOLicytowacClick();
    // The "Widok" menu: the view, the face set, the back and the colour set.
    void m2DClick();
    void m3DClick();
    void mZestawClick(int faceSet);
    void mRewersClick(int backSet);
    void mKoloryClick(int colourSet);

  signals:
    // FormClose was answered "&TAK": the program ends.
    void HaltRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // Enter collects a trick that waits
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    bool FormClose();
    void FormDestroy();
    void CreateMenus();
    void CreateTableControls();
    void CreateTable();
    // On a first start (no seats kept in the settings file) the first local person sits at S.
    void SeatLocalPerson();
    void FillGridCaptions();
    void ReadViewSettings();
    void ReadSettingsFile();
    void WriteSettingsFile();
    void ReadLocalPersons();
    void CreateDisplays();
    void SetMenuMarks();
    void ReportEngineMissing();
    void ReportDamagedFile(const std::filesystem::path& file, const FileProblem& problem, bool keepCopy);
    void NetTimerTimer();
    void PrepareBackBuffer();
    void ConnectTableWindows();
    void ConnectViewMenu();
    void SetViewChoice(uint8_t view3D);
    void ApplyMenus(const PhaseMenus& menus);
    void ApplyRevealMenus(const RevealMenus& menus);
    MenuContext CurrentMenuContext() const;
    LayoutFrame CurrentLayoutFrame() const;
    void ReportMissingPictures(const std::vector<std::string>& names);
    void PaintTableView(QPainter& painter);
    void FormMouseDown(const QMouseEvent& event);  // a click on the table
    QWidget* ClientArea() const { return centralWidget(); }

    GameState& game_;
    DealHistory history_;
    ViewSettings view_;
    LanguageTable languageTable_;
    EngineLibrary engine_;
    DealDisplays* displays_ = nullptr;
    SeatingDesk* seating_ = nullptr;
    ScoreSheetWindow* scoreSheet_ = nullptr;
    TfSiec* lobby_ = nullptr;
    TfAbout* about_ = nullptr;
    TfPersonalia* personalia_ = nullptr;
    TfIkony* chooser_ = nullptr;
    bool shown_ = false;
    bool engineReported_ = false;
    bool seatsRestored_ = false;  // the settings file gave the four seats
    std::unique_ptr<TableWindowPorts> tablePorts_;
    std::unique_ptr<TableController> table_;
    CardImages cardImages_;
    bool picturesReported_ = false;
};

}  // namespace zarna
