#include "game/ui/deal_displays.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "game/components/GOkno.h"
#include "game/components/fonts.h"
#include "game/ui/card_images.h"
#include "game/ui/compass_rose.h"
#include "game/ui/core/table_displays.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/uIkony.h"
#include "game/ui/uMain.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"
#include "platform/data_path.h"

namespace zarna {
namespace {

// gracz1 .. gracz4 by screen position 1 bottom, 2 left, 3 top, 4 right.
constexpr std::array<int, 4> kPanelOfPosition = {0, 2, 1, 3};
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
constexpr int kHintMs = 60000;

// A plate of its own colours, whatever the colour set gives the window's labels.
void SetPlateColours(QLabel* label) { label->setStyleSheet("QLabel { color: white; background: #000080; }"); }

// A small mark on a white box laid against one corner of a card cell.
void DrawCornerMark(QPainter& painter, const QRect& cell, const QString& text, bool topRight) {
    const QFontMetrics metrics(painter.font());
    const QSize box(metrics.horizontalAdvance(text) + 4, metrics.height() + 4);
    const QPoint corner = topRight ? QPoint(cell.right() - box.width() + 1, cell.top())
                                   : QPoint(cell.left(), cell.bottom() - box.height() + 1);
    painter.fillRect(QRect(corner, box), Qt::white);
    painter.setPen(kBlue);
    painter.drawText(QRect(corner + QPoint(2, 2), box - QSize(4, 4)), Qt::AlignCenter, text);
}

}  // namespace

DealDisplays::DealDisplays(TfMain& main) : QObject(&main), main_(main) {
    LoadPictureIfPresent(computer_, ResolvePath(main_.ExeFolder, "DANE\\twarze\\komputer.bmp"));
    CreatePlayerPanels();
    CreatePlayHistory();
    // a click on the compass rose draws the player panels again
    main_.bmRoza->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        UpdatePlayerPanels();
    };
    main_.gLicytacja->setMouseTracking(true);
    main_.gLicytacja->installEventFilter(this);
    gRozgrywka->setMouseTracking(true);
    gRozgrywka->installEventFilter(this);
    connect(main_.mCofnijLicytacje, &QAction::triggered, this,
            [this] { main_.Table().mCofnijLicytacjeClick(UndoCallNumber); });
    connect(main_.mCofnijRozgrywke, &QAction::triggered, this,
            [this] { main_.Table().mCofnijRozgrywkeClick(); });
}

void DealDisplays::CreatePlayerPanels() {
    for (size_t i = 0; i < main_.gracz.size(); ++i) {
        TGPanel* panel = main_.gracz[i];
        bm[i] = new QLabel(panel);
        bm[i]->setObjectName(QString("bm%1").arg(i + 1));
        bm[i]->setScaledContents(true);
        nick[i] = new QLabel(panel);
        nick[i]->setObjectName(QString("nick%1").arg(i + 1));
        nick[i]->setAlignment(Qt::AlignCenter);
        nick[i]->setFont(SansFont(9, true));
        SetPlateColours(nick[i]);
        lewy[i] = new QLabel(bm[i]);
        lewy[i]->setObjectName(QString("lewy%1").arg(i + 1));
        lewy[i]->setAlignment(Qt::AlignCenter);
        lewy[i]->setFont(SansFont(10, true));
        SetPlateColours(lewy[i]);
    }
}

void DealDisplays::CreatePlayHistory() {
    TGOkno* window = main_.pRozgrywka;
    lAtu = new QLabel(window);
    lAtu->setObjectName("lAtu");
    lAtu->setAlignment(Qt::AlignCenter);
    lewyNS = new QLabel(window);
    lewyNS->setObjectName("lewyNS");
    lewyNS->setAlignment(Qt::AlignCenter);
    lewyWE = new QLabel(window);
    lewyWE->setObjectName("lewyWE");
    lewyWE->setAlignment(Qt::AlignCenter);
    gRozgrywka = new TGTabela(window);
    gRozgrywka->setObjectName("gRozgrywka");
    gRozgrywka->SetColCount(kSeatCount);
    gRozgrywka->SetRowCount(2);
    gRozgrywka->SetFixedCols(0);
    gRozgrywka->SetFixedRows(1);
    gRozgrywka->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, CellState) {
        gRozgrywkaDrawCell(painter, col, row, rect);
    };
    window->OnResize = [this] { pRozgrywkaResize(); };
}

QImage DealDisplays::PersonPicture(int number) const {
    const QImage none;
    const QImage& picture = chooser_ ? chooser_->Picture(number) : none;
    return picture.isNull() ? main_.QuestionPicture : picture;
}

void DealDisplays::UpdateTurnIndicator() {
    if (std::optional<int> frame = TurnFrame(main_.Game())) main_.Rose->ShowFrame(*frame);
    main_.pRoza->show();
    main_.bmRoza->update();
}

void DealDisplays::UpdatePlayerPanels() {
    GameState& game = main_.Game();
    const bool net = main_.NetGameOpen();
    const PlayerPanels panels = ComputePlayerPanels(game, main_.Phase(), PlayerRoster(), net);
    const QRect rose = main_.pRoza->geometry();
    for (int position = 0; position < kScreenPositions; ++position) {
        const PlayerPanel& shown = panels.ByPosition[position];
        const int i = kPanelOfPosition[position];
        TGPanel* panel = main_.gracz[i];
        const int w = panel->width(), h = panel->height();
        const int nickHeight = std::max(12, h * 13 / 61);
        bm[i]->setGeometry(0, 0, w, h - nickHeight);
        nick[i]->setGeometry(0, h - nickHeight, w, nickHeight);
        lewy[i]->setGeometry(w - 18, 0, 18, 16);
        switch (shown.Picture) {
            case PanelPicture::Computer:
                bm[i]->setPixmap(QPixmap::fromImage(computer_));
                break;
            case PanelPicture::Person:
                bm[i]->setPixmap(QPixmap::fromImage(PersonPicture(shown.PictureNumber)));
                break;
            case PanelPicture::Question:
                bm[i]->setPixmap(QPixmap::fromImage(main_.QuestionPicture));
                break;
        }
        nick[i]->setText(Ui(shown.Name));
        lewy[i]->setText(Ui(shown.Tricks));
        lewy[i]->setVisible(!shown.Tricks.empty());
        QPoint place;
        switch (position) {
            case 0:
                place = {rose.center().x() - w / 2, rose.bottom() + 1 + 5};
                break;
            case 1:
                place = {rose.left() - 5 - w, rose.center().y() - h / 2};
                break;
            case 2:
                place = {rose.center().x() - w / 2, rose.top() - 5 - h};
                break;
            default:
                place = {rose.right() + 1 + 5, rose.center().y() - h / 2};
                break;
        }
        panel->move(place);
        panel->show();
        panel->raise();
        panel->update();
    }
    if (!panels.TricksNS.empty()) lewyNS->setText(Ui(panels.TricksNS));
    if (!panels.TricksWE.empty()) lewyWE->setText(Ui(panels.TricksWE));
    if (main_.Phase() == GamePhase::Seating) {
        const bool client = net && !(main_.Lobby() && main_.Lobby()->IsHost);
        main_.przycisk->setVisible(!panels.SomeoneMissing && !client);
    }
    main_.mRozpocznij->setEnabled(main_.przycisk->isVisible());
    main_.pRoza->raise();
}

void SetCallLabels(TGTabela& grid) {
    constexpr size_t kLabelLength = 5;
    const auto label = [](int text) { return Ui(MessageText(text).substr(0, kLabelLength)); };
    grid.PassText = label(msg::kBidBoxPass);
    grid.NoTrumpText = label(msg::kBidBoxNoTrump);
    grid.DoubleText = label(msg::kBidBoxDouble);
    grid.RedoubleText = label(msg::kBidBoxRedouble);
}

void DealDisplays::FillBiddingHistory() {
    TGTabela* grid = main_.gLicytacja;
    SetCallLabels(*grid);
    const GameState& game = main_.Game();
    const auto cells = BiddingHistoryCells(game);
    for (int row = 1; row < std::min<int>(grid->RowCount(), kBiddingHistoryRows); ++row) {
        for (int col = 0; col < kSeatCount; ++col) {
            const QString text = QString::fromLatin1(cells[row - 1][col]);
            if (grid->Cell(col, row) != text) grid->SetCell(col, row, text);
        }
    }
    const HistoryCell next = CellOfCall(game.Dealer, game.Auction.Count);
    grid->SetSelection(next.Col, std::min(next.Row, grid->RowCount() - 1));
    grid->update();
}

void DealDisplays::gLicytacjaMouseMove(QPoint pos, QPoint globalPos) {
    TGTabela* grid = main_.gLicytacja;
    const int col = pos.x() / std::max(1, grid->DefaultColWidth());
    const int visibleRow = pos.y() / std::max(1, grid->DefaultRowHeight());
    const std::array<bool, 3> empty = {grid->Cell(0, 1).isEmpty(), grid->Cell(1, 1).isEmpty(),
                                       grid->Cell(2, 1).isEmpty()};
    UndoCallNumber = UndoCallNumberAt(col, visibleRow, grid->TopRow(), empty);
    const BidList& auction = main_.Game().Auction;
    const bool exists = UndoCallNumber >= 1 && UndoCallNumber <= auction.Count;
    main_.mCofnijLicytacje->setEnabled(exists);
    // A rule's explanation starts with a blank before its first part.
    const QString text = exists ? Ui(auction.Calls[UndoCallNumber - 1].Explanation).trimmed() : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        lastHint_.clear();
        return;
    }
    const QPoint cell(col, visibleRow + grid->TopRow() - 1);
    if (text != lastHint_ || cell != lastHintCell_) {
        QToolTip::hideText();
        QToolTip::showText(globalPos, text, grid, QRect(), kHintMs);
        lastHint_ = text;
        lastHintCell_ = cell;
    }
}

void DealDisplays::FillPlayHistory() {
    const GameState& game = main_.Game();
    const int tricks = std::min<int>(game.Tricks.Count, TrickList::kCapacity);
    gRozgrywka->SetRowCount(tricks + 2);
    gRozgrywka->SetRowHeight(0, main_.ScaleY(15));
    gRozgrywka->SetFixedRows(1);
    gRozgrywka->SetSelection(gRozgrywka->Col(), std::max(1, tricks));
    if (main_.pRozgrywka->isVisible()) gRozgrywka->update();
    lAtu->setText(Ui(ContractLabel(game)));
}

void DealDisplays::ScrollPlayHistoryToLastTrick() {
    const int tricks = std::min<int>(main_.Game().Tricks.Count, TrickList::kCapacity);
    if (tricks > 0) gRozgrywka->SetTopRow(tricks);
    gRozgrywka->update();
}

void DealDisplays::pRozgrywkaResize() {
    TGOkno* window = main_.pRozgrywka;
    gRozgrywka->hide();
    const PlayHistoryLayout l = LayOutPlayHistory(window->width(), window->height(), window->InnerArea.top(),
                                                  [this](int units) { return main_.ScaleY(units); });
    QFont labelFont = SansFont(std::max(1, l.LabelFont), true);
    lAtu->setGeometry(5, l.LabelTop, l.LabelWidth, l.LabelHeight);
    lAtu->setFont(labelFont);
    const int half = window->width() / 2;
    const int counterWidth = std::max(1, half - 10);
    lewyNS->setGeometry((half - counterWidth) / 2, l.CountersTop, counterWidth, l.LabelHeight);
    lewyWE->setGeometry(half + (half - counterWidth) / 2, l.CountersTop, counterWidth, l.LabelHeight);
    lewyNS->setFont(labelFont);
    lewyWE->setFont(labelFont);
    gRozgrywka->setGeometry(l.GridLeft, l.GridTop, std::max(1, l.GridWidth), std::max(1, l.GridHeight));
    gRozgrywka->SetDefaultColWidth(std::max(1, l.ColWidth));
    gRozgrywka->SetDefaultRowHeight(std::max(1, l.RowHeight));
    gRozgrywka->SetRowHeight(0, std::max(1, l.HeaderHeight));
    gRozgrywka->setFont(SansFont(std::max(1, l.GridFont), true));
    gRozgrywka->setVisible(!window->Hidden());
}

void DealDisplays::gRozgrywkaDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    painter.save();
    if (row == 0) {
        painter.fillRect(rect, kNavy);
        painter.setPen(Qt::black);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.setFont(SansFont(std::max(1, gRozgrywka->font().pixelSize()), true));
        painter.drawText(rect, Qt::AlignCenter, QString::fromLatin1(kSeatLetters[col].data()));
    } else if (std::optional<PlayedCell> played = PlayHistoryCell(main_.Game(), col, row)) {
        const CardEntry& card = played->Card;
        DrawCardPicture(painter, rect,
                        main_.Cards().CardImage(1, main_.FaceSet, card.Rank + 2, PictureSuit(card.Suit)));
        painter.setFont(SansFont(std::max(1, main_.ScaleY(8)), true));
        if (played->Led) DrawCornerMark(painter, rect, Ui(MessageText(msg::kScoreWe)), true);
        if (played->Won) DrawCornerMark(painter, rect, Ui(MessageText(msg::kScoreThey)), false);
    } else {
        painter.fillRect(rect, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

bool DealDisplays::eventFilter(QObject* watched, QEvent* event) {
    const bool bidding = watched == main_.gLicytacja, play = watched == gRozgrywka;
    if (!bidding && !play) return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = mouse->position().toPoint();
        if (bidding) {
            gLicytacjaMouseMove(pos, mouse->globalPosition().toPoint());
        } else {
            main_.Table().gRozgrywkaMouseMove(pos.y(), gRozgrywka->RowHeight(0),
                                              gRozgrywka->DefaultRowHeight(), gRozgrywka->TopRow());
        }
    } else if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton &&
               main_.Table().Menus().UndoPopups) {
        (bidding ? main_.pmLicytacja : main_.pmRozgrywka)->popup(mouse->globalPosition().toPoint());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zarna
