// The displays of the main window that follow the deal: the player panels around the compass rose with
// the turn mark, the bidding history with each call's explanation as a hint, the bid box's cells, and
// the play history with its contract label, trick counters and card grid.
#pragma once

#include <QImage>
#include <QLabel>
#include <QObject>
#include <array>

#include "game/components/GTabela.h"
#include "game/logic/uZarna.h"

namespace zarna {

class TfMain;
class TfIkony;

// The labels of the pass, no trump, double and redouble codes in a call grid, at most 5 characters each.
void SetCallLabels(TGTabela& grid);

class DealDisplays : public QObject {
    Q_OBJECT

  public:
    explicit DealDisplays(TfMain& main);

    void SetPictureChooser(const TfIkony* chooser) { chooser_ = chooser; }

    void UpdateTurnIndicator();
    // Writes the seats' vacancies and network ids as the roster finds them.
    void UpdatePlayerPanels();
    void FillBiddingHistory();
    void FillPlayHistory();
    // The play history's row of the last completed trick at the top, repainted.
    void ScrollPlayHistoryToLastTrick();
    void gLicytacjaMouseMove(QPoint pos, QPoint globalPos);
    void pRozgrywkaResize();
    void gRozgrywkaDrawCell(QPainter& painter, int col, int row, const QRect& rect);

    // The picture a seat panel shows for a person's picture number, a computer and a vacant seat.
    QImage PersonPicture(int number) const;
    QImage ComputerPicture() const { return computer_; }

    // The call under the mouse in the bidding history, counted from 1.
    int UndoCallNumber = 0;

    // Player panels by gracz1 .. gracz4.
    std::array<QLabel*, 4> bm{}, nick{}, lewy{};
    TGTabela* gRozgrywka;
    QLabel *lAtu, *lewyNS, *lewyWE;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreatePlayerPanels();
    void CreatePlayHistory();

    TfMain& main_;
    const TfIkony* chooser_ = nullptr;
    QImage computer_;
    QPoint lastHintCell_{-1, -1};
    QString lastHint_;
};

}  // namespace zarna
