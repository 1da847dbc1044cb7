// The choices of the "Widok" menu: the flat or perspective view, the face set, the card back and the
// colour set, which gives the windows their textures, the rose its frames and the table its cloth.
#include <QLabel>

#include "game/ui/menu_commands.h"
#include "game/ui/uAbout.h"
#include "game/ui/uKonwencja.h"
#include "game/ui/uMain.h"
#include "game/ui/uMessage.h"
#include "game/ui/uPersonalia.h"
#include "platform/data_path.h"

namespace zarna {
namespace {

constexpr const char* kRoseFrameNames[] = {"S", "SW", "W", "WN", "N", "NE", "E", "ES"};

}  // namespace

void TfMain::ConnectViewMenu() {
    connect(mWidok2D, &QAction::triggered, this, &TfMain::m2DClick);
    connect(mWidok3D, &QAction::triggered, this, &TfMain::m3DClick);
    for (size_t i = 0; i < mZestaw.size(); ++i)
        connect(mZestaw[i], &QAction::triggered, this, [this, i] { mZestawClick(int(i) + 1); });
    for (size_t i = 0; i < mRewers.size(); ++i)
        connect(mRewers[i], &QAction::triggered, this, [this, i] { mRewersClick(int(i) + 1); });
    for (size_t i = 0; i < mKolory.size(); ++i)
        connect(mKolory[i], &QAction::triggered, this, [this, i] { mKoloryClick(int(i) + 1); });
}

void TfMain::m2DClick() { SetViewChoice(0); }
void TfMain::m3DClick() { SetViewChoice(1); }

// The windows are laid out anew for the phase the game is in.
void TfMain::SetViewChoice(uint8_t view3D) {
    View3D = view3D;
    HideGameWindows();
    RepaintTable();
    switch (Phase()) {
        case GamePhase::Auction:
            ShowBiddingLayout();
            break;
        case GamePhase::PlayBeforeLead:
        case GamePhase::Play:
            ShowPlayLayout();
            break;
        case GamePhase::DealScored:
            table_->UstawPunktacje();
            break;
        case GamePhase::Seating:
            ShowLobbyLayout();
            break;
        default:
            break;
    }
    mWidok2D->setChecked(View3D == 0);
    mWidok3D->setChecked(View3D == 1);
    mObroc->setEnabled(View3D == 0);
}

void TfMain::mZestawClick(int faceSet) {
    for (size_t i = 0; i < mZestaw.size(); ++i) mZestaw[i]->setChecked(int(i) + 1 == faceSet);
    FaceSet = uint8_t(faceSet);
    RepaintTable();
    pRozgrywka->update();
}

void TfMain::mRewersClick(int backSet) {
    BackSet = uint8_t(backSet);
    for (size_t i = 0; i < mRewers.size(); ++i) mRewers[i]->setChecked(int(i) + 1 == backSet);
    RepaintTable();
}

void TfMain::mKoloryClick(int colourSet) {
    for (size_t i = 0; i < mKolory.size(); ++i) mKolory[i]->setChecked(int(i) + 1 == colourSet);
    ColourSet = uint8_t(colourSet);
    ApplyColourSet();
}

void TfMain::ApplyColourSet() {
    if (ColourSet == 0 || ColourSet > 8) ColourSet = 1;
    const std::string set = "DANE\\ZESTAWY\\" + std::to_string(ColourSet) + "\\";
    std::vector<std::string> missing;
    auto load = [&](QImage& target, const std::string& file) {
        target = QImage();  // a missing picture leaves a plain colour
        if (!LoadPictureIfPresent(target, ResolvePath(ExeFolder, file))) missing.push_back(file);
    };
    for (size_t frame = 0; frame < RoseFrames.size(); ++frame)
        load(RoseFrames[frame], set + "Roza\\" + kRoseFrameNames[frame] + ".bmp");
    WindowPictures& window = SharedWindowPictures();
    load(window.BorderTexture, set + "Textury\\panBorder.bmp");
    load(window.ClientTexture, set + "Textury\\panClient.bmp");
    load(window.HeaderTexture, set + "Textury\\panHeader.bmp");
    load(window.CloseImage, "DANE\\Przyciski\\close.bmp");
    load(window.RestoreImage, "DANE\\Przyciski\\restore.bmp");
    load(window.MinimizeImage, "DANE\\Przyciski\\minimize.bmp");
    GridPictures& grid = SharedGridPictures();
    load(grid.GridHeaderTexture, set + "Textury\\gridHeader.bmp");
    load(grid.GridCellTexture, set + "Textury\\gridCell.bmp");
    load(TableBackground, set + "TLA\\t11.bmp");
    bmRoza->SetBmTlo(RoseFrames[0]);
    ReportMissingPictures(missing);

    const Rgb font = ColourOfSet(view_.WindowFontColours, ColourSet);
    const QColor colour(font.R, font.G, font.B);
    if (Phase() != GamePhase::Idle) UpdateTurnIndicator();
    RepaintTable();
    for (TGOkno* window : ClientArea()->findChildren<TGOkno*>(QString(), Qt::FindDirectChildrenOnly)) {
        window->RebuildFrame = true;
        window->SetFontColor(colour);
    }
    for (QLabel* label : ClientArea()->findChildren<QLabel*>()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    for (FlatButton* button : ClientArea()->findChildren<FlatButton*>()) button->SetFontColor(colour);
    if (TfMessage* box = fMessage()) {
        box->SetFontColour(colour);
        box->pMessage->RebuildFrame = true;
    }
    if (about_) {
        about_->SetFontColour(colour);
        about_->GOkno1->RebuildFrame = true;
    }
    if (personalia_) personalia_->SetFontColour(colour);
    if (TfKonwencja* conventions = Commands->Conventions()) conventions->SetFontColour(colour);
}

}  // namespace zarna
