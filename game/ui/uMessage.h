// TfMessage: the game's own modal message box in its skinned style, asking yes/no questions (Ask)
// and showing notices with one button (Inform).
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>
#include <string_view>

#include "game/components/GOkno.h"
#include "game/components/flat_button.h"

namespace zarna {

class TfMessage : public QDialog {
    Q_OBJECT

  public:
    explicit TfMessage(QWidget* parent = nullptr);

    // Title and text in CP1250. True for "&TAK".
    bool Ask(std::string_view title, std::string_view text);
    void Inform(std::string_view title, std::string_view text);

    // For callers that fill the box themselves and show it with RunModal.
    TGOkno* pMessage;
    QLabel *l1, *l2, *l3, *l4, *l5;
    FlatButton *bTak, *bOK, *bNie;
    // 1 for "&TAK" and "&OK", 0 for "&NIE"; not reset before a showing.
    int Tag = 0;

    // Every colour the colour set gives the box.
    void SetFontColour(QColor colour);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Fill(std::string_view title, std::string_view text, bool question);
    bool HandleKey(int key);
    void CloseWith(int tag);
    void done(int result) override;
};

// The box made at start-up; null before it exists.
TfMessage* fMessage();
void SetMessageBox(TfMessage* box);

// Ask and Inform of the start-up box (false, nothing, while there is none).
bool Ask(std::string_view title, std::string_view text);
void Inform(std::string_view title, std::string_view text);

}  // namespace zarna
