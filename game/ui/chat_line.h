// The chat of a network game in the players' window: the line typed, and the channel it goes into.
#pragma once

#include <QObject>

namespace zarna {

class TfMain;

class ChatLine : public QObject {
    Q_OBJECT

  public:
    // Makes the edit eKomunikat and the memo memoKanal inside the players' window, hidden: the players'
    // window shows and places them in a network game.
    explicit ChatLine(TfMain& main);

    // Enter in the edit: the line goes out while a network game is open and into the memo always.
    void eMessageKeyPress();
    // A click on the memo or the edit: the players' window comes to the front with an empty line.
    void eKomunikatClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TfMain& main_;
};

}  // namespace zarna
