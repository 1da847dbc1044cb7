// TfAbout: the about box, opened from the help menu.
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>

#include "game/components/GOkno.h"
#include "game/components/flat_button.h"

namespace zarna {

class TfAbout : public QDialog {
    Q_OBJECT

  public:
    explicit TfAbout(QWidget* parent = nullptr);

    TGOkno* GOkno1;
    QLabel* lTitle;
    std::array<QLabel*, 7> lRoles;  // the headings, from the top
    std::array<QLabel*, 7> lNames;  // who did it, under each heading
    QLabel* lLast;
    FlatButton* bOK;

    void SetFontColour(QColor colour);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zarna
