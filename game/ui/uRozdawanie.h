// TfRozdawanie: the test menu's dialog in which the four hands of a deal are typed in.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <string>

#include "game/logic/uZarna.h"

namespace zarna {

class TfRozdawanie : public QDialog {
    Q_OBJECT

  public:
    explicit TfRozdawanie(QWidget* parent = nullptr);

    QLineEdit *eS, *eW, *eN, *eE;
    QPushButton* bRozdaj;
    QPlainTextEdit* Memo1;
    // 1 when closed with "Rozdaj", 0 when closed any other way.
    int Tag = 0;

    // The four edits in the order S, W, N, E, as CP1250.
    std::array<std::string, kSeatCount> TypedHands() const;

    void bRozdajClick();

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace zarna
