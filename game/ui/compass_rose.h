// The compass rose of the main window: the seat letters around the table, and in the lobby a
// turning animation through its eight frames.
#pragma once

#include <QObject>
#include <QTimer>

#include "game/ui/core/rose_layout.h"

namespace zarna {

class TfMain;

class CompassRose : public QObject {
    Q_OBJECT

  public:
    explicit CompassRose(TfMain& main);

    // Shows one of the main window's RoseFrames (the turn display sets them during the auction and the play).
    void ShowFrame(int frame);

    QTimer* AnimTimer;  // 50 ms; the lobby layout starts it, the auction and play layouts stop it
    int32_t RoseFrameIndex = 0;

    void bmRozaPaint();
    void AnimTimerTimer();

  private:
    TfMain& main_;
};

}  // namespace zarna
