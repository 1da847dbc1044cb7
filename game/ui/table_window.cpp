// The table in the main window's client area: the card pictures, the geometry of the current window,
// the back buffer and what a click on the table hits.
#include <QMouseEvent>
#include <QPainter>

#include "game/logic/plain_message.h"
#include "game/ui/core/uStale.h"
#include "game/ui/menu_commands.h"
#include "game/ui/uMain.h"
#include "game/ui/ui_text.h"

namespace zarna {
namespace {

constexpr size_t kNamedMissingPictures = 3;

QColor ToColour(Rgb rgb) { return QColor(rgb.R, rgb.G, rgb.B); }

}  // namespace

void TfMain::LoadCardImages() { ReportMissingPictures(cardImages_.LoadCardImages(ExeFolder)); }

// The first missing pictures of a run are named once; a picture drawn without its file shows a
// placeholder, never another card.
void TfMain::ReportMissingPictures(const std::vector<std::string>& names) {
    if (names.empty() || picturesReported_) return;
    picturesReported_ = true;
    std::string text = MessageText(msg::kFileMissing);
    for (size_t i = 0; i < names.size() && i < kNamedMissingPictures; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > kNamedMissingPictures) text += ", ...";
    ShowPlainMessage(text);
}

TableGeometry TfMain::Geometry() const {
    const PerspectiveScene scene{ObserverDistance, TableZ, TableY, TableWidth};
    return TableGeometry(Scale(), ClientArea()->width(), ClientArea()->height(), View3D == 1, scene,
                         cardImages_.UprightSize(), ReverseOrderAt);
}

TableViewState TfMain::TableShown() const {
    TableViewState view;
    view.Phase = table_->Phase();
    view.FaceUp = table_->FaceUp();
    view.RevealedSeats = table_->RevealedSeats();
    view.DummyPlaysForComputer = table_->Flags().DummyPlaysForComputer;
    view.TrickAwaitsCollection = table_->Flags().TrickAwaitsCollection;
    view.FaceSet = FaceSet;
    view.BackSet = BackSet;
    return view;
}

void TfMain::RepaintTable() {
    PrepareBackBuffer();
    ClientArea()->update();
    if (przycisk->isVisible()) przycisk->update();
}

void TfMain::PrepareBackBuffer() {
    const TableGeometry geometry = Geometry();
    const TableColours colours{ToColour(ColourOfSet(view_.TableColours, ColourSet)),
                               ToColour(ColourOfSet(view_.CardFrameOuterColours, ColourSet)),
                               ToColour(ColourOfSet(view_.CardFrameInnerColours, ColourSet))};
    const TablePainter painter(cardImages_, geometry, colours, Ui(MessageText(msg::kClickToCollect)));
    painter.PrepareBackBuffer(BackBuffer, game_, TableShown(), TableBackground);
    if (table_->Phase() >= GamePhase::Auction)
        ApplyRevealMenus(RevealMenuStates(game_, table_->RevealedSeats()));
}

void TfMain::ApplyRevealMenus(const RevealMenus& menus) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        mOdkryjSeat[seat]->setEnabled(menus.Reveal[seat]);
        mZakryjSeat[seat]->setEnabled(menus.Cover[seat]);
    }
    mOdkryjKarty->setEnabled(menus.Submenus);
    mZakryjKarty->setEnabled(menus.Submenus);
    mOdkryjAll->setEnabled(menus.RevealAll);
    mZakryjAll->setEnabled(menus.CoverAll);
}

TableController::TableHit TfMain::TableHitAt(QPoint pixel) {
    AssignScreenPositions(game_, table_->Phase(), table_->Flags().DummyPlaysForComputer);
    const TableGeometry geometry = Geometry();
    const RefPoint point = geometry.FromPixels(pixel.x(), pixel.y());
    TableController::TableHit hit;
    auto cardAt = [&](int position) -> std::optional<CardEntry> {
        CardList& hand = game_.Seats[SeatAtPosition(game_, position)].Hand;
        const std::optional<int> n = geometry.CardAt(position, hand, true, point);
        if (!n) return std::nullopt;
        CardEntry card = hand.Cards[*n - 1];
        card.Present = 0;
        return card;
    };
    hit.BottomCard = cardAt(kBottomPosition);
    hit.TopCard = cardAt(kTopPosition);
    hit.TrickArea = geometry.InTrickArea(point);
    hit.CardsWindowVisible = pKarty->isVisible();
    return hit;
}

void TfMain::FormMouseDown(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) table_->FormMouseDown(TableHitAt(event.position().toPoint()));
    if (event.button() == Qt::RightButton)
        Commands->ShowHandMenu(event.position().toPoint(), event.globalPosition().toPoint());
}

std::optional<SeatIndex> TfMain::HandHitAt(QPoint pixel) {
    AssignScreenPositions(game_, table_->Phase(), table_->Flags().DummyPlaysForComputer);
    const TableGeometry geometry = Geometry();
    return SeatWhoseHandIsAt(game_, geometry, table_->RevealedSeats(),
                             geometry.FromPixels(pixel.x(), pixel.y()));
}

}  // namespace zarna
