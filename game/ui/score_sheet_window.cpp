#include "game/ui/score_sheet_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "game/components/GOkno.h"
#include "game/components/flat_button.h"
#include "game/components/fonts.h"
#include "game/ui/core/uStale.h"
#include "game/ui/uMain.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"

namespace zarna {
namespace {

constexpr int kPremiumLabels[kPremiumCount] = {
    msg::kScoreOvertricks, msg::kScoreUndertricks, msg::kScoreFailedDouble, msg::kScoreRubber,
    msg::kScoreSmallSlam,  msg::kScoreGrandSlam,   msg::kScoreSmallHonours, msg::kScoreLargeHonours};
constexpr int kSpareRows = 20;
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);

QFont SheetFont() { return QFont("DejaVu Sans Mono", 8); }

class SheetWriter {
  public:
    explicit SheetWriter(SheetPage& page) : page_(page) {}

    void Rule() { page_.Rules.push_back(row_++); }
    void Skip() { ++row_; }
    // A contract line that scored nothing below the line shows "----" in the declaring side's half.
    void Line(const std::string& label, int64_t left, int64_t right, bool contract = false,
              bool declarerNS = false, bool total = false) {
        if (contract && left == 0 && right == 0) {
            Put(declarerNS ? SheetPlace::LeftLabel : SheetPlace::RightLabel, label, total);
            Put(declarerNS ? SheetPlace::LeftValue : SheetPlace::RightValue, "----", total);
            ++row_;
        }
        if (left > 0) {
            Put(SheetPlace::LeftLabel, label, total);
            Put(SheetPlace::LeftValue, std::to_string(left), total);
            ++row_;
        }
        if (left > 0 && right > 0) --row_;
        if (right > 0) {
            Put(SheetPlace::RightLabel, label, total);
            Put(SheetPlace::RightValue, std::to_string(right), total);
            ++row_;
        }
    }

  private:
    void Put(SheetPlace place, const std::string& text, bool total) {
        page_.Texts.push_back({row_, place, text, total});
    }

    SheetPage& page_;
    int row_ = 2;
};

}  // namespace

SheetPage LayOutScoreSheet(const ScoreSheet& sheet, bool withTotal) {
    SheetPage page;
    int premiumKinds = 0;
    for (int kind = 0; kind < kPremiumCount; ++kind)
        premiumKinds += sheet.PremiumsNS[kind] != 0 || sheet.PremiumsWE[kind] != 0 ? 1 : 0;
    page.Rows = 1 + static_cast<int>(sheet.Contracts.size()) + premiumKinds + kSpareRows;

    SheetWriter out(page);
    out.Rule();
    for (int kind = 0; kind < kPremiumCount; ++kind)
        out.Line(MessageText(kPremiumLabels[kind]), sheet.PremiumsNS[kind], sheet.PremiumsWE[kind]);
    out.Skip();
    out.Rule();
    for (const ScoreSheetContract& line : sheet.Contracts) {
        out.Line(line.Label, line.BelowNS, line.BelowWE, true, line.DeclarerNS);
        if (line.GameNS) {
            out.Skip();
            out.Rule();
        }
        if (line.GameWE) {
            out.Skip();
            out.Rule();
        }
    }
    if (withTotal) out.Line(MessageText(msg::kScoreTotal), sheet.TotalNS, sheet.TotalWE, false, false, true);
    return page;
}

ScoreSheetWindow::ScoreSheetWindow(TfMain& main) : QObject(&main), main_(main) {
    TGOkno* window = main_.pPunktacja;
    sbPunktacja = new QScrollArea(window);
    sbPunktacja->setObjectName("sbPunktacja");
    sbPunktacja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbPunktacja->setBackgroundRole(QPalette::Base);
    pbPunktacja = new QWidget();
    pbPunktacja->setObjectName("pbPunktacja");
    pbPunktacja->setAutoFillBackground(true);
    pbPunktacja->installEventFilter(this);
    sbPunktacja->setWidget(pbPunktacja);
    Bevel2 = new QFrame(window);
    Bevel2->setFrameShape(QFrame::Panel);
    Bevel2->setFrameShadow(QFrame::Raised);
    Bevel2->lower();
    main_.bKolejne->raise();
    window->installEventFilter(this);
    window->OnResize = [this] { pPunktacjaResize(); };
}

SheetPage ScoreSheetWindow::Page() const {
    const ScoreSheet sheet = main_.Table().CurrentScoreSheet();
    return LayOutScoreSheet(sheet, main_.Table().ScoreButtonMode() != ScoreButton::Ok && sheet.RubberOver());
}

void ScoreSheetWindow::pPunktacjaResize() {
    TGOkno* window = main_.pPunktacja;
    const bool open = !window->Hidden();
    const QRect inner = window->InnerArea;
    sbPunktacja->setVisible(open);
    sbPunktacja->setGeometry(inner.left() + 5, inner.top() + 5, inner.width() - 10, inner.height() - 35);
    FlatButton* button = main_.bKolejne;
    const bool networkGuest = main_.NetGameOpen() && !(main_.Lobby() && main_.Lobby()->IsHost) &&
                              main_.Phase() == GamePhase::DealScored;
    button->setVisible(open && !networkGuest);
    button->setGeometry((window->width() - button->width()) / 2, inner.bottom() + 1 - 25, button->width(),
                        20);
    Bevel2->setGeometry(button->geometry());
    Bevel2->setVisible(button->isVisible());
    Refresh();
}

void ScoreSheetWindow::Refresh() {
    // the paint box fills the box's room inside its frame and is taller only when the lines need it,
    // so the scroll bar shows exactly when there is something to scroll
    const int lineHeight = QFontMetrics(SheetFont()).height();
    const QSize room = sbPunktacja->maximumViewportSize();
    const int lines = Page().Rows * lineHeight;
    const bool scrolls = lines > room.height();
    const int width = room.width() - (scrolls ? sbPunktacja->verticalScrollBar()->sizeHint().width() : 0);
    const QSize size(width, std::max(lines, room.height()));
    if (pbPunktacja->size() != size) pbPunktacja->resize(size);
    pbPunktacja->update();
}

void ScoreSheetWindow::pbPunktacjaPaint(QPainter& painter) {
    const int w = pbPunktacja->width();
    painter.fillRect(pbPunktacja->rect(), Qt::white);
    painter.setPen(QPen(kNavy, 2));
    painter.drawLine(w / 2, 0, w / 2, pbPunktacja->height());

    painter.setFont(SerifFont(13, true));
    painter.setPen(kBlue);
    const QFontMetrics heading(painter.font());
    const QString ns = Ui(MessageText(msg::kSideSN)), we = Ui(MessageText(msg::kSideWE));
    painter.drawText(w / 4 - heading.horizontalAdvance(ns) / 2, 5 + heading.ascent(), ns);
    painter.drawText(3 * w / 4 - heading.horizontalAdvance(we) / 2, 5 + heading.ascent(), we);

    painter.setFont(SheetFont());
    const QFontMetrics metrics(painter.font());
    const int lineHeight = metrics.height();
    const int dashes = metrics.horizontalAdvance("-----");
    const SheetPage page = Page();
    painter.setPen(Qt::black);
    for (int row : page.Rules) painter.drawLine(0, row * lineHeight + 5, w, row * lineHeight + 5);
    for (const SheetText& text : page.Texts) {
        int x = 5;
        switch (text.Place) {
            case SheetPlace::LeftLabel:
                x = 5;
                break;
            case SheetPlace::LeftValue:
                x = w / 2 - dashes;
                break;
            case SheetPlace::RightLabel:
                x = w / 2 + 5;
                break;
            case SheetPlace::RightValue:
                x = w - dashes;
                break;
        }
        painter.setPen(text.Total ? kBlue : Qt::black);
        painter.drawText(x, text.Row * lineHeight + 5 + metrics.ascent(), Ui(text.Text));
    }
}

bool ScoreSheetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pbPunktacja && event->type() == QEvent::Paint) {
        QPainter painter(pbPunktacja);
        pbPunktacjaPaint(painter);
        return true;
    }
    if (watched == main_.pPunktacja && event->type() == QEvent::Show) pPunktacjaResize();
    if (watched == main_.pPunktacja && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && main_.bKolejne->isVisible()) {
            main_.bKolejne->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zarna
