#include "game/components/GTabela.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "game/components/fonts.h"

namespace zarna {
namespace {

constexpr int kBorder = 2;     // the sunken single border
constexpr int kLineWidth = 1;  // grid lines
constexpr int kMaxCellText = 20;
const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kNavy(0, 0, 128), kGrey(128, 128, 128);

const QChar kSuitSigns[] = {QChar(0x2663), QChar(0x2666), QChar(0x2665), QChar(0x2660)};  // clubs .. spades

QColor SuitColour(int suit) { return suit == 1 || suit == 2 ? kRed : kBlack; }

}  // namespace

GridPictures& SharedGridPictures() {
    static GridPictures pictures;
    return pictures;
}

TGTabela::TGTabela(QWidget* parent) : QWidget(parent), scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFont(SansFont(16));
    OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, CellState state) {
        DrawCodedCell(painter, col, row, rect, state);
    };
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        topRow_ = fixedRows_ + value;
        update();
    });
    colWidths_.assign(5, defaultColWidth_);
    rowHeights_.assign(5, defaultRowHeight_);
    cells_.assign(5, std::vector<QString>(5));
    Resized();
}

void TGTabela::SetColCount(int count) {
    colWidths_.resize(std::max(count, 0), defaultColWidth_);
    for (auto& row : cells_) row.resize(colWidths_.size());
    fixedCols_ = std::min(fixedCols_, ColCount());
    Resized();
}

void TGTabela::SetRowCount(int count) {
    rowHeights_.resize(std::max(count, 0), defaultRowHeight_);
    cells_.resize(rowHeights_.size(), std::vector<QString>(colWidths_.size()));
    fixedRows_ = std::min(fixedRows_, RowCount());
    row_ = std::min(row_, std::max(RowCount() - 1, fixedRows_));
    Resized();
}

void TGTabela::SetFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, ColCount());
    col_ = std::max(col_, fixedCols_);
    Resized();
}

void TGTabela::SetFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, RowCount());
    row_ = std::max(row_, fixedRows_);
    topRow_ = std::max(topRow_, fixedRows_);
    Resized();
}

void TGTabela::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    Resized();
}

void TGTabela::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    std::fill(rowHeights_.begin(), rowHeights_.end(), height);
    Resized();
}

void TGTabela::SetColWidth(int col, int width) {
    if (col < 0 || col >= ColCount()) return;
    colWidths_[col] = width;
    Resized();
}

void TGTabela::SetRowHeight(int row, int height) {
    if (row < 0 || row >= RowCount()) return;
    rowHeights_[row] = height;
    Resized();
}

void TGTabela::SetOptions(int options) {
    options_ = options;
    update();
}

QString TGTabela::Cell(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return {};
    return cells_[row][col];
}

void TGTabela::SetCell(int col, int row, const QString& text) {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
    cells_[row][col] = text;
    update();
}

void TGTabela::SetSelection(int col, int row) {
    if (col < fixedCols_ || col >= ColCount() || row < fixedRows_ || row >= RowCount()) return;
    col_ = col;
    row_ = row;
    ScrollToSelection();
    update();
}

void TGTabela::SetTopRow(int row) {
    int last = std::max(fixedRows_, RowCount() - VisibleRowCount());
    topRow_ = std::clamp(row, fixedRows_, last);
    scrollBar_->setValue(topRow_ - fixedRows_);
    update();
}

int TGTabela::VisibleRowCount() const {
    int height = ClientArea().height();
    for (int row = 0; row < std::min(fixedRows_, RowCount()); ++row) height -= rowHeights_[row] + kLineWidth;
    int count = 0;
    for (int row = topRow_; row < RowCount() && height >= rowHeights_[row]; ++row, ++count)
        height -= rowHeights_[row] + kLineWidth;
    return std::max(count, 1);
}

QRect TGTabela::ClientArea() const {
    QRect area = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (scrollBar_->isVisible()) area.setRight(area.right() - scrollBar_->width());
    return area;
}

int TGTabela::ColumnLeft(int col) const {
    int x = ClientArea().left();
    for (int c = 0; c < col; ++c) x += colWidths_[c] + kLineWidth;
    return x;
}

int TGTabela::RowTop(int row) const {
    int y = ClientArea().top();
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r) y += rowHeights_[r] + kLineWidth;
        return y;
    }
    if (row < topRow_) return -1;
    for (int r = 0; r < fixedRows_; ++r) y += rowHeights_[r] + kLineWidth;
    for (int r = topRow_; r < row; ++r) y += rowHeights_[r] + kLineWidth;
    return y;
}

QRect TGTabela::CellRect(int col, int row) const {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
    int top = RowTop(row);
    if (top < 0 || top > ClientArea().bottom()) return {};
    return QRect(ColumnLeft(col), top, colWidths_[col], rowHeights_[row]);
}

QPoint TGTabela::MouseToCell(QPoint pos) const {
    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            QRect cell = CellRect(col, row);
            if (!cell.isEmpty() && cell.adjusted(0, 0, kLineWidth, kLineWidth).contains(pos))
                return {col, row};
        }
    }
    return {-1, -1};
}

bool TGTabela::IsSelected(int col, int row) const {
    if (col < fixedCols_ || row < fixedRows_ || row != row_) return false;
    return (options_ & RowSelect) || col == col_;
}

CodedText TGTabela::TranslateCode(const QString& text) const {
    if (text.size() < 3 || text[0] != '#') return {text, QColor(), false};
    const QChar d = text[1], c = text[2];
    if (d >= '1' && d <= '7' && c >= '0' && c <= '4') {
        int level = d.unicode() - '0', strain = c.unicode() - '0';
        CodedText coded{QString(d) + ' ' + (strain < 4 ? QString(kSuitSigns[strain]) : NoTrumpText),
                        strain < 4 ? SuitColour(strain) : kBlue, true};
        if ((level - 1) * 5 + strain <= LastBidIndex) coded.Colour = kGrey;
        return coded;
    }
    if (d == '9' && c >= '0' && c <= '3') {
        int suit = c.unicode() - '0';
        return {QString(kSuitSigns[suit]), SuitColour(suit), true};
    }
    if (d == '8') {
        if (c == '5') return {DoubleText, kNavy, false};
        if (c == '6') return {RedoubleText, kNavy, false};
        if (c == '7') return {PassText, kNavy, false};
        return {text, kNavy, false};
    }
    return {text, QColor(), false};
}

CodedText TGTabela::CellContent(int col, int row, CellState state) const {
    QColor colour = palette().color(QPalette::WindowText);
    if (state.Fixed) colour = ColorFixed;
    if (state.Selected) colour = ColorSelected;
    QString text = Cell(col, row).left(kMaxCellText);
    if (text.isEmpty()) return {QString(), colour, false};
    CodedText coded = TranslateCode(text);
    if (!coded.Colour.isValid()) coded.Colour = colour;
    if ((coded.Text == "DBL" && !DoubleAllowed) || (coded.Text == "RDBL" && !RedoubleAllowed))
        coded.Colour = kGrey;
    return coded;
}

void TGTabela::DrawCodedCell(QPainter& painter, int col, int row, const QRect& rect, CellState state) {
    const GridPictures& pictures = SharedGridPictures();
    if (state.Fixed) {
        painter.fillRect(rect, QColor(192, 192, 192));
        if (!pictures.GridHeaderTexture.isNull()) painter.drawImage(rect, pictures.GridHeaderTexture);
    } else {
        if (cellBitmap_.size() != rect.size()) {
            cellBitmap_ = QImage(rect.size(), QImage::Format_RGB32);
            cellBitmap_.fill(Qt::white);
            if (!pictures.GridCellTexture.isNull()) {
                QPainter cell(&cellBitmap_);
                cell.drawImage(QRect(0, 0, rect.width() - 1, rect.height() - 1), pictures.GridCellTexture);
            }
        }
        painter.drawImage(rect.topLeft(), cellBitmap_);
    }
    CodedText coded = CellContent(col, row, state);
    if (coded.Text.isEmpty()) return;
    QFont drawFont = font();
    if (coded.SuitFont) drawFont.setFamilies(QStringList{"DejaVu Sans"});
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(drawFont);
    painter.setPen(coded.Colour);
    QFontMetrics metrics(drawFont);
    int x = rect.left() + (rect.width() - metrics.horizontalAdvance(coded.Text)) / 2;
    int y = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(x, y, coded.Text);
    painter.restore();
}

void TGTabela::PaintBuffer() {
    if (bmBufor.size() != size()) bmBufor = QImage(size(), QImage::Format_RGB32);
    bmBufor.fill(Qt::white);
    QPainter painter(&bmBufor);
    const QRect client = ClientArea();
    // the sunken border
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(Qt::white);
    painter.drawLine(1, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
    painter.setPen(Qt::black);
    painter.drawLine(1, 1, width() - 2, 1);
    painter.drawLine(1, 1, 1, height() - 2);

    painter.setClipRect(client);
    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            QRect cell = CellRect(col, row);
            if (cell.isEmpty()) continue;
            CellState state{col < fixedCols_ || row < fixedRows_, IsSelected(col, row),
                            hasFocus() && col == col_ && row == row_};
            if (OnDrawCell) OnDrawCell(painter, col, row, cell, state);
            bool fixed = state.Fixed;
            painter.setPen(Qt::black);
            if (options_ & (fixed ? FixedVertLine : VertLine))
                painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
            if (options_ & (fixed ? FixedHorzLine : HorzLine))
                painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
        }
    }
}

void TGTabela::paintEvent(QPaintEvent*) {
    PaintBuffer();
    QPainter(this).drawImage(0, 0, bmBufor);
}

void TGTabela::resizeEvent(QResizeEvent*) { Resized(); }

void TGTabela::Resized() {
    UpdateScrollBar();
    update();
}

void TGTabela::UpdateScrollBar() {
    int extent = 2 * kBorder;
    for (int height : rowHeights_) extent += height + kLineWidth;
    bool needed = extent > this->height() && RowCount() > fixedRows_;
    scrollBar_->setVisible(needed);
    scrollBar_->setGeometry(width() - kBorder - scrollBar_->sizeHint().width(), kBorder,
                            scrollBar_->sizeHint().width(), std::max(0, height() - 2 * kBorder));
    int hiddenRows = needed ? std::max(0, RowCount() - fixedRows_ - VisibleRowCount()) : 0;
    scrollBar_->setRange(0, hiddenRows);
    scrollBar_->setPageStep(std::max(1, VisibleRowCount()));
    if (!needed) topRow_ = fixedRows_;
    topRow_ = std::clamp(topRow_, fixedRows_, fixedRows_ + hiddenRows);
    scrollBar_->setValue(topRow_ - fixedRows_);
}

void TGTabela::ScrollToSelection() {
    if (row_ < topRow_) {
        SetTopRow(row_);
    } else if (row_ >= topRow_ + VisibleRowCount()) {
        SetTopRow(row_ - VisibleRowCount() + 1);
    }
}

void TGTabela::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    QPoint cell = MouseToCell(event->position().toPoint());
    bool selectable = cell.x() >= fixedCols_ && cell.y() >= fixedRows_;
    if (event->button() == Qt::LeftButton && selectable) SetSelection(cell.x(), cell.y());
    if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TGTabela::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

void TGTabela::keyPressEvent(QKeyEvent* event) {
    int col = col_, row = row_;
    switch (event->key()) {
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_Left:
            --col;
            break;
        case Qt::Key_Right:
            ++col;
            break;
        case Qt::Key_PageUp:
            row -= VisibleRowCount();
            break;
        case Qt::Key_PageDown:
            row += VisibleRowCount();
            break;
        case Qt::Key_Home:
            row = fixedRows_;
            break;
        case Qt::Key_End:
            row = RowCount() - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    SetSelection(std::clamp(col, fixedCols_, ColCount() - 1), std::clamp(row, fixedRows_, RowCount() - 1));
}

void TGTabela::wheelEvent(QWheelEvent* event) {
    int steps = event->angleDelta().y() / 120;
    if (steps != 0) SetTopRow(topRow_ - steps);
}

}  // namespace zarna
