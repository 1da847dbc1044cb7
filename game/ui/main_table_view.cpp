#include "game/ui/main_table_view.h"

#include <QApplication>

#include "game/ui/uMain.h"

namespace zarna {

void MainTableView::RepaintTable() { main_.RepaintTable(); }
void MainTableView::HideGameWindows() { main_.HideGameWindows(); }
void MainTableView::ShowLobbyLayout() { main_.ShowLobbyLayout(); }
void MainTableView::ShowBiddingLayout() { main_.ShowBiddingLayout(); }
void MainTableView::ShowPlayLayout() { main_.ShowPlayLayout(); }
void MainTableView::ShowAuctionResult() { main_.ShowAuctionResult(); }
void MainTableView::ShowScoreLayout() { main_.ShowScoreLayout(); }
void MainTableView::ShowScoreSheet() { main_.ShowScoreSheet(); }
void MainTableView::HideScoreSheet() { main_.pPunktacja->hide(); }
void MainTableView::FillBiddingHistory() { main_.FillBiddingHistory(); }
void MainTableView::FillPlayHistory() { main_.FillPlayHistory(); }
void MainTableView::UpdatePlayerPanels() { main_.UpdatePlayerPanels(); }
void MainTableView::UpdateTurnIndicator() { main_.UpdateTurnIndicator(); }
void MainTableView::UpdateBidBox() { main_.UpdateBidBox(); }
void MainTableView::UpdateMenus() { main_.ApplyTurnMenus(); }

void MainTableView::ProcessPendingEvents() {
    // no network message is applied in between
    main_.NetTimer->stop();
    QApplication::processEvents();
    if (main_.NetGameOpen()) main_.NetTimer->start();
}

void MainTableView::SetBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool MainTableView::HasPrinter() { return main_.HasPrinter(); }
bool MainTableView::PrintPlayerCards(SeatIndex seat) { return main_.PrintPlayerCards(seat); }

}  // namespace zarna
