// The seating phase of the main window: the players panel with the roster's persons and the computer
// player, dragging them and the seats' occupants onto the four seat panels, the panel's pop-up menu and
// the person commands.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <span>

#include "game/components/GPanel.h"
#include "game/components/flat_button.h"
#include "game/logic/uZarna.h"

namespace zarna {

class TfMain;
class TfPersonalia;
class TfIkony;
class DealDisplays;

class SeatingDesk : public QObject {
    Q_OBJECT

  public:
    SeatingDesk(TfMain& main, DealDisplays& displays);

    void SetPersonDialogs(TfPersonalia* personalia, TfIkony* chooser) {
        personalia_ = personalia;
        chooser_ = chooser;
    }
    // Game messages of the seating (a seat's new occupant, a removed person).
    std::function<void(uint8_t type, std::span<const uint8_t> payload)> SendNetMessage;

    void pGraczePaint();
    void pGraczeResize();
    void pGraczeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void prawoClick();
    void lewoClick();
    // A drag from a seat panel's picture (0..3 for gracz1 .. gracz4), a roster position or a computer
    // button; each only in the seating phase and, in a network game, at the host.
    void StartSeatDrag(int panel, QPoint globalPos);
    void StartPersonDrag(int position, int slot, QPoint globalPos);
    void StartComputerDrag(QPoint globalPos);
    void graczUp();

    void mDodajGraczaClick();
    void mDaneOsoboweClick();
    void pmPersonaliaClick();
    void pmUsunGraczaClick();
    // The personal-data flow for the dialog's Tag: 0 a new person, n the n-th person.
    void EditPersonalData(int tag);

    TGPanel* bKomp2;  // the computer player
    FlatButton *prawo, *lewo;
    QWidget* dragpanel;
    TGPanel* dragimg;
    int DragCode = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool MayDrag() const;
    void BeginDrag(int code, const QImage& picture, QPoint clientPos, QPoint globalPos);
    void FollowDrag(QPoint globalPos);
    void RepaintPanel();

    TfMain& main_;
    DealDisplays& displays_;
    TfPersonalia* personalia_ = nullptr;
    TfIkony* chooser_ = nullptr;
    bool dragging_ = false;
    QPoint grabOffset_;
    int popupTag_ = -1;
};

}  // namespace zarna
