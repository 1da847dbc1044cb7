#include "game/ui/game_program.h"

#include <QApplication>
#include <QMessageBox>

#include "game/components/GOkno.h"
#include "game/components/GTabela.h"
#include "game/logic/convention_files.h"
#include "game/logic/plain_message.h"
#include "game/logic/text_tables.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/modal_box.h"
#include "game/ui/menu_commands.h"
#include "game/ui/uAbout.h"
#include "game/ui/seating_desk.h"
#include "game/ui/uIkony.h"
#include "game/ui/uKonwencja.h"
#include "game/ui/uMain.h"
#include "game/ui/uMessage.h"
#include "game/ui/uPersonalia.h"
#include "game/ui/uRozdawanie.h"
#include "game/ui/uWineta.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"
#include "platform/cp1250.h"
#include "platform/data_path.h"
#include "platform/folders.h"

namespace zarna {
namespace {

// The window components' pictures at start; the colour set loads them again when the window shows.
void LoadComponentPictures() {
    const std::filesystem::path folder = ProgramFolder();
    WindowPictures& window = SharedWindowPictures();
    LoadPictureIfPresent(window.BorderTexture, ResolvePath(folder, "DANE\\Textury\\panBorder.bmp"));
    LoadPictureIfPresent(window.HeaderTexture, ResolvePath(folder, "DANE\\Textury\\panHeader.bmp"));
    LoadPictureIfPresent(window.ClientTexture, ResolvePath(folder, "DANE\\Textury\\panClient.bmp"));
    LoadPictureIfPresent(window.CloseImage, ResolvePath(folder, "DANE\\Przyciski\\close.bmp"));
    LoadPictureIfPresent(window.RestoreImage, ResolvePath(folder, "DANE\\Przyciski\\restore.bmp"));
    LoadPictureIfPresent(window.MinimizeImage, ResolvePath(folder, "DANE\\Przyciski\\minimize.bmp"));
    GridPictures& grid = SharedGridPictures();
    LoadPictureIfPresent(grid.GridHeaderTexture, ResolvePath(folder, "DANE\\Textury\\gridHeader.bmp"));
    LoadPictureIfPresent(grid.GridCellTexture, ResolvePath(folder, "DANE\\Textury\\gridCell.bmp"));
}

// The text tables of the bidder and the player's conventions; a file that cannot be read is reported
// and the game goes on without it.
// False when a text table could not be read, which stops the start-up once it has been reported.
bool LoadGameData(GameState& game) {
    try {
        LoadTextTables(ProgramFolder());
    } catch (const DataFileError& error) {
        ShowPlainMessage(Utf8ToCp1250(error.what()));
        return false;
    }
    try {
        ConventionsAtStart conventions = LoadConventionsAtStart(DataFilePaths(ProgramFolder()));
        game.Conventions = conventions.Block;
        if (conventions.PlayerFileError) ShowPlainMessage(Utf8ToCp1250(conventions.PlayerFileError->what()));
    } catch (const DataFileError& error) {
        ShowPlainMessage(Utf8ToCp1250(error.what()));
    }
    return true;
}

void ShowPlainMessageBox(std::string_view cp1250Text) {
    StopNetTimer();
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), Ui(cp1250Text));
    ResumeAfterModal();
}

}  // namespace

GameProgram::GameProgram(PlainMessageSink plainMessages) {
    if (plainMessages) {
        SetPlainMessageSink(std::move(plainMessages));
    } else {
        SetPlainMessageSink([this](std::string_view text) {
            if (splash_) splash_->hide();  // the splash stays on top and would cover the box
            ShowPlainMessageBox(text);
        });
    }
    PlayerRoster().Clear();
    LoadComponentPictures();
    dataLoaded_ = LoadGameData(game_);
    AssignBuiltInMessageTexts();
}

GameProgram::~GameProgram() { Finish(); }

void GameProgram::CreateWindows() {
    splash_ = std::make_unique<TfWineta>(ProgramFolder());
    splash_->ShowNow();
    QApplication::setApplicationName("Zarnada");

    fMain_ = std::make_unique<TfMain>(game_);
    fPersonalia_ = std::make_unique<TfPersonalia>();
    fIkony_ = std::make_unique<TfIkony>(ProgramFolder());
    fKonwencja_ = std::make_unique<TfKonwencja>(game_.Conventions, GameDataPaths(), GameTextTables().ConventionNames);
    fMessage_ = std::make_unique<TfMessage>();
    SetMessageBox(fMessage_.get());
    fSiec_ = std::make_unique<TfSiec>();
    fRozdawanie_ = std::make_unique<TfRozdawanie>();
    fAbout_ = std::make_unique<TfAbout>();
    fNowa_ = std::make_unique<TfNowa>();
    MRozdaj_ = std::make_unique<TMRozdaj>();

    TfSiec* lobby = fSiec_.get();
    fMain_->SetLobby(lobby);
    fMain_->SetAboutBox(fAbout_.get());
    fMain_->Commands->SetDialogs(fKonwencja_.get(), fRozdawanie_.get());
    fMain_->SetPersonDialogs(fPersonalia_.get(), fIkony_.get());
    fMain_->EditPersonalData = [main = fMain_.get()] { main->Seating().EditPersonalData(0); };
    SetModalHost(fMain_.get(), fMain_->NetTimer, [lobby] { return lobby->NetGameOpen; });

    splash_.reset();
}

void GameProgram::ShowMain() { fMain_->showMaximized(); }

void GameProgram::Finish() {
    if (finished_ || !fMain_) return;
    finished_ = true;
    const bool debugFlag = fMain_->View().DebugFlag;
    ClearModalHost();
    SetMessageBox(nullptr);
    // every local person leaves its network game and closes its client
    PlayerRoster().Clear();
    fMain_->SetPersonDialogs(nullptr, nullptr);
    fMain_->Commands->SetDialogs(nullptr, nullptr);
    MRozdaj_.reset();
    fNowa_.reset();
    fAbout_.reset();
    fRozdawanie_.reset();
    fSiec_.reset();
    fMessage_.reset();
    fKonwencja_.reset();
    fIkony_.reset();
    fPersonalia_.reset();
    fMain_->SetLobby(nullptr);
    fMain_->SetAboutBox(nullptr);
    fMain_.reset();
    SetPlainMessageSink({});
    if (!debugFlag) {
        std::error_code ignored;
        std::filesystem::remove("server.dmp", ignored);
    }
}

}  // namespace zarna
