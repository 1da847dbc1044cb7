#include "game/ui/uMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <iostream>

#include "game/logic/game_logs.h"
#include "game/logic/plain_message.h"
#include "game/ui/chat_line.h"
#include "game/ui/compass_rose.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/settings_file.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/menu_commands.h"
#include "game/ui/modal_box.h"
#include "game/ui/table_window_ports.h"
#include "game/ui/uAbout.h"
#include "game/ui/uMessage.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"
#include "platform/cp1250.h"
#include "platform/data_path.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/random.h"

namespace zarna {
namespace {

constexpr const char* kViewSettingsFile = "view.cfg";
constexpr const char* kSettingsFile = "zarna3.ini";
constexpr const char* kLocalPersonsFile = "osoba3.cfg";
constexpr const char* kLanguageFile = "jezyk.txt";

QSize ScreenSize() {
    QScreen* screen = QApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

TGOkno* FloatingWindow(QWidget* parent, const char* name, const char* caption) {
    auto* window = new TGOkno(parent);
    window->setObjectName(name);
    window->SetCaption(QString::fromUtf8(caption));
    window->setFont(QFont("DejaVu Sans", 11, QFont::Bold));
    window->hide();
    return window;
}

TGTabela* GridIn(TGOkno* window, const char* name) {
    auto* grid = new TGTabela(window);
    grid->setObjectName(name);
    return grid;
}

}  // namespace

TfMain::TfMain(GameState& game, QWidget* parent) : QMainWindow(parent), game_(game) {
    setObjectName("fMain");
    auto* client = new QWidget(this);
    client->setAttribute(Qt::WA_OpaquePaintEvent);  // the table comes from BackBuffer
    client->installEventFilter(this);
    setCentralWidget(client);
    NetTimer = new QTimer(this);
    NetTimer->setInterval(100);
    connect(NetTimer, &QTimer::timeout, this, &TfMain::NetTimerTimer);
    NetTimer->start();
    CreateMenus();
    CreateTableControls();
    CreateTable();
    ConnectTableWindows();
    ConnectViewMenu();
    Commands = new MenuCommands(*this);
    Rose = new CompassRose(*this);
    Chat = new ChatLine(*this);
    FormCreate();
    CreateDisplays();
}

TfMain::~TfMain() { FormDestroy(); }

ScreenScale TfMain::Scale() const {
    const QSize screen = ScreenSize();
    return ScreenScale(screen.width(), screen.height());
}

bool TfMain::NetGameOpen() const { return lobby_ && lobby_->NetGameOpen; }

bool TfMain::NetHost() const { return lobby_ && lobby_->IsHost; }

void TfMain::CreateTableControls() {
    QWidget* client = ClientArea();
    pGracze = FloatingWindow(client, "pGracze", "Gracze");
    pLicytacja = FloatingWindow(client, "pLicytacja", "Historia licytacjii");
    pOdzywki = FloatingWindow(client, "pOdzywki", "Odzywki");
    pRozgrywka = FloatingWindow(client, "pRozgrywka", "Historia rozgrywki");
    pPunktacja = FloatingWindow(client, "pPunktacja", "Punktacja");
    pWait = FloatingWindow(client, "pWait", "Proszę czekać ...");
    pKarty = FloatingWindow(client, "pKarty", "Karty");
    pCofnij = FloatingWindow(client, "pCofnij", "Cofnij");
    gLicytacja = GridIn(pLicytacja, "gLicytacja");
    gOdzywki = GridIn(pOdzywki, "gOdzywki");
    gKarty = GridIn(pKarty, "gKarty");

    lWait = new QLabel(pWait);
    lWait->setGeometry(20, 40, 260, 30);
    pWait->resize(300, 90);
    lDoPozycji = new QLabel(pCofnij);
    lDoPozycji->setGeometry(15, 40, 200, 20);
    bCofnijOK = new FlatButton(QString(), pCofnij);
    bCofnijOK->setGeometry(15, 70, 60, 25);
    pCofnij->resize(240, 110);
    bKolejne = new FlatButton(QString(), pPunktacja);
    bKolejne->setGeometry(20, 60, 180, 20);

    pRoza = new QWidget(client);
    pRoza->setObjectName("pRoza");
    bmRoza = new TGPanel(pRoza);
    bmRoza->setObjectName("bmRoza");
    pRoza->hide();
    for (size_t i = 0; i < gracz.size(); ++i) {
        gracz[i] = new TGPanel(client);
        gracz[i]->setObjectName(QString("gracz%1").arg(i + 1));
        gracz[i]->hide();
    }
    przycisk = new FlatButton(QString(), client);
    przycisk->setObjectName("przycisk");
    przycisk->setFont(QFont("DejaVu Sans", 14, QFont::Bold));
    przycisk->SetTextured(true);
    przycisk->resize(180, 40);
    przycisk->hide();
}

void TfMain::FormCreate() {
    CardBitmap = QImage();
    LoadLanguageFile();
    GameWindowSetup();
    ReadSettingsFile();
    SetMenuMarks();
    Commands->ApplySettings();
    LoadCardImages();
}

void TfMain::LoadLanguageFile() {
    std::filesystem::path file = ResolvePath(ProgramFolder(), kLanguageFile);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        ShowPlainMessage(MessageText(msg::kFileReadError) + kLanguageFile);
        return;
    }
    LanguageFile parsed = ParseLanguageFile(*bytes);
    languageTable_ = parsed.Table;
    CopyMessageTexts(languageTable_);
    for (size_t i = 0; i < StrainNames().size(); ++i) StrainNames()[i] = CallNames()[i];
    if (!parsed.BadLines.empty()) {
        std::string lines;
        for (int line : parsed.BadLines) lines += (lines.empty() ? "" : ", ") + std::to_string(line);
        ShowPlainMessage(FormatTemplate(MessageText(msg::kLanguageLinesSkipped), kLanguageFile, lines));
    }
}

void TfMain::GameWindowSetup() {
    ReadViewSettings();
    Logs().SetDebugFlag(view_.DebugFlag);
    OpenLogs(ProgramFolder());
    GameRandom().SeedFromClock();

    FaceSet = BackSet = ColourSet = View3D = 1;
    ExeFolder = ProgramFolder();
    TableBackground = QImage();
    QuestionPicture = QImage();
    LoadPictureIfPresent(QuestionPicture, ResolvePath(ExeFolder, "DANE\\Przyciski\\pytajnik.bmp"));
    BackBuffer = QImage();
    LastFormWidth = -1;

    FillGridCaptions();
    engine_.Load(ExeFolder / kEngineLibraryFile);

    for (int seat = 0; seat < kSeatCount; ++seat) {
        game_.Seats[seat].Seat = SeatIndex(seat);
        game_.Seats[seat].Hand.Count = 0;
    }
    FreeDealHistory(history_);

    table_->RevealedSeats() = {};
    PlayersScroll = 1;
    SoundsOn = view_.SoundDefault;
    MusicOn = true;
    FlowFlags& flags = table_->MutableFlags();
    flags.AutoPlay = flags.AutoBid = flags.TrickAwaitsCollection = false;
    ObserverDistance = 1130;
    TableZ = 20;
    TableY = 830;
    TableWidth = 300;
    ReverseOrderAt = {false, true, false, false};
    setGeometry(QRect(QPoint(0, 0), ScreenSize()));
    GameDialogFolder = Utf8ToCp1250(ExeFolder.string());
}

void TfMain::ReadViewSettings() {
    view_ = ViewSettings();
    std::filesystem::path file = ResolvePath(ProgramFolder(), kViewSettingsFile);
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        ShowPlainMessage(MessageText(msg::kFileReadError) + kViewSettingsFile);
        return;
    }
    ViewSettingsRead read = ParseViewSettings(*bytes);
    if (read.Problem) ReportDamagedFile(file, *read.Problem, false);
    view_ = read.Settings;
}

void TfMain::FillGridCaptions() {
    gLicytacja->SetColCount(4);
    gLicytacja->SetRowCount(320);
    gLicytacja->SetFixedCols(0);
    gLicytacja->SetFixedRows(1);
    for (int seat = 0; seat < kSeatCount; ++seat)
        gLicytacja->SetCell(seat, 0, Ui(MessageText(msg::kSeatS + seat)));

    gKarty->SetColCount(14);
    gKarty->SetRowCount(4);
    gKarty->SetFixedRows(0);
    gKarty->SetFixedCols(1);
    const char* suitCodes[] = {"#93", "#92", "#91", "#90"};
    for (int row = 0; row < 4; ++row) {
        gKarty->SetCell(0, row, suitCodes[row]);
        for (int col = 1; col <= 13; ++col) gKarty->SetCell(col, row, Ui(RankNames()[13 - col]));
    }

    gOdzywki->SetColCount(5);
    gOdzywki->SetRowCount(8);
    gOdzywki->SetFixedRows(0);
    gOdzywki->SetFixedCols(0);
    for (int level = 1; level <= 7; ++level)
        for (int strain = 0; strain < 5; ++strain)
            gOdzywki->SetCell(strain, level - 1, QString("#%1%2").arg(level).arg(strain));
    const char* lastRow[] = {"", "#87", "#85", "#86", ""};
    for (int col = 0; col < 5; ++col) gOdzywki->SetCell(col, 7, lastRow[col]);
}

void TfMain::ReadSettingsFile() {
    std::filesystem::path file = WindowsFolder() / kSettingsFile;
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (bytes) {
        SettingsFileRead read =
            ParseSettingsFile(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
        if (read.Problem) {
            ReportDamagedFile(file, *read.Problem, true);
        } else {
            const SettingsFile& settings = *read.Settings;
            View3D = settings.View3D;
            FaceSet = settings.FaceSet;
            BackSet = settings.BackSet;
            ColourSet = settings.ColourSet;
            game_.Conventions = settings.Conventions;
            SoundsOn = settings.SoundsOn;
            MusicOn = settings.MusicOn;
            if (settings.DialogFolder && !settings.DialogFolder->empty())
                GameDialogFolder = *settings.DialogFolder;
            if (settings.Seats) {
                RestoreSeats(*settings.Seats, game_);
                seatsRestored_ = true;
            }
        }
    }
    LimitPictureSets(FaceSet, BackSet, ColourSet);
}

void TfMain::WriteSettingsFile() {
    MusicOn = mMuzyka->isChecked();
    SettingsFile settings;
    settings.View3D = View3D;
    settings.FaceSet = FaceSet;
    settings.BackSet = BackSet;
    settings.ColourSet = ColourSet;
    settings.Conventions = game_.Conventions;
    settings.SoundsOn = SoundsOn;
    settings.MusicOn = MusicOn;
    settings.DialogFolder = GameDialogFolder;
    settings.Seats = game_.Seats;
    std::vector<uint8_t> bytes = EncodeSettingsFile(settings);
    std::string error;
    if (!WriteFileAtomically(WindowsFolder() / kSettingsFile,
                             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             &error))
        std::cerr << error << '\n';  // nothing is shown at exit; the old file stays
}

void TfMain::ReadLocalPersons() {
    std::filesystem::path file = WindowsFolder() / kLocalPersonsFile;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (EditPersonalData) EditPersonalData();
        return;
    }
    std::optional<std::string> bytes = ReadWholeFile(file);
    LocalPersonsRead read = bytes ? ParseLocalPersons(*bytes) : LocalPersonsRead{};
    if (!bytes) ShowPlainMessage(MessageText(msg::kFileReadError) + kLocalPersonsFile);
    if (read.Problem) ReportDamagedFile(file, *read.Problem, true);
    for (const LocalPerson& person : read.Persons) {
        auto node = std::make_unique<TPlayerNode>();
        node->SetLocalPerson(person.Nick, person.Picture);
        PlayerRoster().AddPlayer(std::move(node), NetGameOpen());
    }
    // a file that could not be used counts as missing
    if ((!bytes || read.Problem) && EditPersonalData) EditPersonalData();
}

void TfMain::WriteLocalPersons() {
    std::vector<LocalPerson> persons;
    for (const auto& node : PlayerRoster().Nodes()) {
        if (node->Kind == PersonKind::Local) persons.push_back({node->Nick, node->Picture});
    }
    if (persons.empty()) return;
    std::optional<std::string> bytes = FormatLocalPersons(persons);
    std::string error;
    if (!bytes) {
        std::cerr << kLocalPersonsFile << ": a nick does not fit the file; the old file stays\n";
    } else if (!WriteFileAtomically(WindowsFolder() / kLocalPersonsFile, *bytes, &error)) {
        std::cerr << error << '\n';
    }
}

void TfMain::ReportDamagedFile(const std::filesystem::path& file, const FileProblem& problem, bool keepCopy) {
    std::string name = Utf8ToCp1250(file.filename().string());
    std::string described = DescribeProblem(problem);
    if (keepCopy) {
        std::filesystem::path copy = file;
        copy += ".bad";
        std::error_code error;
        std::filesystem::rename(file, copy, error);
        if (!error) {
            ShowPlainMessage(FormatTemplate(MessageText(msg::kDamagedFileKept), name, described,
                                            Utf8ToCp1250(copy.filename().string())));
            return;
        }
    }
    ShowPlainMessage(FormatTemplate(MessageText(msg::kDamagedFile), name, described));
}

void TfMain::SetMenuMarks() {
    mWidok2D->setChecked(View3D == 0);
    mWidok3D->setChecked(View3D == 1);
    mObroc->setEnabled(View3D == 0);
    for (size_t i = 0; i < mZestaw.size(); ++i) mZestaw[i]->setChecked(FaceSet == i + 1);
    for (size_t i = 0; i < mRewers.size(); ++i) mRewers[i]->setChecked(BackSet == i + 1);
    for (size_t i = 0; i < mKolory.size(); ++i) mKolory[i]->setChecked(ColourSet == i + 1);
    mMuzyka->setEnabled(true);
    mMuzyka->setChecked(MusicOn);
    mDzwieki->setChecked(SoundsOn);
}

void TfMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TfMain::FormShow() {
    ApplyColourSet();
    ApplyLanguageTexts();
    ReportEngineMissing();
    ReadLocalPersons();
    table_->ResetDealState();
    SeatLocalPerson();
    for (TGPanel* panel : gracz) panel->resize(ScaleX(48), ScaleY(61));
    table_->ShowLobbyLayout();
}

void TfMain::ReportEngineMissing() {
    if (engine_.Loaded() || engineReported_) return;
    engineReported_ = true;
    Inform(MessageText(msg::kEngineTitle), FormatTemplate(MessageText(msg::kEngineMissing), engine_.Error()));
}

void TfMain::PaintTableView(QPainter& painter) {
    if (width() != LastFormWidth || height() != LastFormHeight) PrepareBackBuffer();
    LastFormWidth = width();
    LastFormHeight = height();
    painter.drawImage(0, 0, BackBuffer);
}

bool TfMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ClientArea() && event->type() == QEvent::Paint) {
        QPainter painter(ClientArea());
        PaintTableView(painter);
        return true;
    }
    if (watched == ClientArea() && event->type() == QEvent::MouseButtonPress) {
        FormMouseDown(*static_cast<QMouseEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    QWidget* client = ClientArea();
    przycisk->move(client->width() - przycisk->width() - 5, client->height() - przycisk->height() - 5);
    // the table window stays maximised
    if (shown_ && isVisible() && !isMaximized() && !isMinimized())
        QTimer::singleShot(0, this, &QWidget::showMaximized);
}

void TfMain::NetTimerTimer() {
    if (NetGameOpen() && DispatchNetMessage) DispatchNetMessage();
}

void TfMain::mKoniecClick() { close(); }

void TfMain::mABoutClick() {
    if (about_) RunModal(*about_);
}

void TfMain::closeEvent(QCloseEvent* event) {
    if (FormClose()) {
        event->accept();
        emit HaltRequested();
    } else {
        event->ignore();
    }
}

bool TfMain::FormClose() {
    StopNetTimer();
    const bool dealUnderWay = game_.AuctionActive || game_.PlayActive || Phase() > GamePhase::Seating;
    if (dealUnderWay && !NetGameOpen() &&
        Ask(MessageText(msg::kGameInProgressTitle), MessageText(msg::kSaveGameQuestion)) &&
        SaveGameAskingName)
        SaveGameAskingName();
    // each box leaves the dispatch timer running exactly while a network game is open
    if (!Ask(MessageText(msg::kExitTitle), MessageText(msg::kExitQuestion))) return false;
    if (NetGameOpen() && LeaveNetworkGame) LeaveNetworkGame();
    WriteLocalPersons();
    Commands->Shutdown();
    return true;
}

void TfMain::FormDestroy() {
    WriteSettingsFile();
    GameWindowTeardown();
}

void TfMain::GameWindowTeardown() {
    CardBitmap = QImage();
    TableBackground = QImage();
    QuestionPicture = QImage();
    BackBuffer = QImage();
    engine_.Unload();
    FreeDealHistory(history_);
}

}  // namespace zarna
