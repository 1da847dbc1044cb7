// The score sheet window pPunktacja: the rubber's premiums above the line, the contract points below it
// with a rule under every game, the total at the end of a rubber, and the button to go on.
#pragma once

#include <QFrame>
#include <QObject>
#include <QScrollArea>
#include <string>
#include <vector>

#include "game/table/score_sheet.h"

namespace zarna {

class TfMain;

// Where a text of the sheet stands: the label or the number of the N-S (left) or W-E (right) half.
enum class SheetPlace { LeftLabel, LeftValue, RightLabel, RightValue };

struct SheetText {
    int Row = 0;
    SheetPlace Place = SheetPlace::LeftLabel;
    std::string Text;    // CP1250
    bool Total = false;  // the line of the rubber's total
    bool operator==(const SheetText&) const = default;
};

struct SheetPage {
    int Rows = 0;            // the lines the sheet needs
    std::vector<int> Rules;  // the rows under which a rule is drawn
    std::vector<SheetText> Texts;
};

// The lines of the sheet; the total line only when `withTotal` (the rubber is over and the sheet was
// not opened from the menu).
SheetPage LayOutScoreSheet(const ScoreSheet& sheet, bool withTotal);

class ScoreSheetWindow : public QObject {
    Q_OBJECT

  public:
    explicit ScoreSheetWindow(TfMain& main);

    void pPunktacjaResize();
    // The paint box's size follows the lines and the scroll box; then it is repainted.
    void Refresh();
    void pbPunktacjaPaint(QPainter& painter);

    QScrollArea* sbPunktacja;
    QWidget* pbPunktacja;
    QFrame* Bevel2;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    SheetPage Page() const;

    TfMain& main_;
};

}  // namespace zarna
