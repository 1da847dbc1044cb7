// TGTabela: the string grid of the game's windows. It paints every cell over a texture and draws the
// call codes of its cells ("#14" one no trump, "#87" pass, "#92" the heart sign) with suit signs and
// colours, greyed when the call is no longer allowed.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <vector>

namespace zarna {

struct GridPictures {
    QImage GridHeaderTexture;
    QImage GridCellTexture;
};
GridPictures& SharedGridPictures();

struct CellState {
    bool Fixed = false;
    bool Selected = false;
    bool Focused = false;
};

// What a cell text draws as: the text and its colour (invalid: the colour the cell's state gives).
struct CodedText {
    QString Text;
    QColor Colour;
    bool SuitFont = false;
};

class TGTabela : public QWidget {
    Q_OBJECT

  public:
    enum Option {
        FixedVertLine = 1,
        FixedHorzLine = 2,
        VertLine = 4,
        HorzLine = 8,
        RowSelect = 16,
    };

    explicit TGTabela(QWidget* parent = nullptr);

    // Text colours of fixed and selected cells.
    QColor ColorFixed{128, 0, 0};
    QColor ColorSelected{0, 0, 255};

    // Calls whose index (level - 1) * 5 + strain is at most this are drawn grey.
    int32_t LastBidIndex = -1;
    bool DoubleAllowed = true;
    bool RedoubleAllowed = true;
    QString PassText, NoTrumpText, DoubleText, RedoubleText;  // at most 5 characters each

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    int RowCount() const { return static_cast<int>(rowHeights_.size()); }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    // Sets every column (row) to the new size.
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    int ColWidth(int col) const { return colWidths_.at(col); }
    void SetColWidth(int col, int width);
    int RowHeight(int row) const { return rowHeights_.at(row); }
    void SetRowHeight(int row, int height);
    int Options() const { return options_; }
    void SetOptions(int options);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetSelection(int col, int row);
    // The first scrollable row shown under the fixed rows.
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int VisibleRowCount() const;

    // The drawing area inside the border and beside the scroll bar.
    QRect ClientArea() const;
    int ClientWidth() const { return ClientArea().width(); }
    int ClientHeight() const { return ClientArea().height(); }
    // The cell's rectangle in widget coordinates; empty when the cell is scrolled out of sight.
    QRect CellRect(int col, int row) const;
    // The cell under a point, or (-1, -1).
    QPoint MouseToCell(QPoint pos) const;

    // The cell painter; a form may assign another.
    std::function<void(QPainter&, int col, int row, const QRect&, CellState)> OnDrawCell;
    std::function<void()> OnClick;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseDown;

    // The grid's own cell painter.
    void DrawCodedCell(QPainter& painter, int col, int row, const QRect& rect, CellState state);
    // The text and colour a cell text is drawn with.
    CodedText TranslateCode(const QString& text) const;
    // What DrawCodedCell writes in a cell: its text cut to 20 characters and translated, in the colour
    // of the code, the cell's state or the font.
    CodedText CellContent(int col, int row, CellState state) const;

    // The off-screen picture of the grid, rebuilt by every paint.
    QImage bmBufor;
    void PaintBuffer();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void Resized();
    void UpdateScrollBar();
    void ScrollToSelection();
    bool IsSelected(int col, int row) const;
    int ColumnLeft(int col) const;
    int RowTop(int row) const;  // -1 when scrolled out

    std::vector<std::vector<QString>> cells_;  // [row][col]
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int options_ = FixedVertLine | FixedHorzLine | VertLine | HorzLine | RowSelect;
    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;
    QImage cellBitmap_;
    QScrollBar* scrollBar_;
};

}  // namespace zarna
