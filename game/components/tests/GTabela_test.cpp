#include "game/components/GTabela.h"

#include <gtest/gtest.h>

#include <QTest>

#include "game/components/tests/qt_test_support.h"

namespace zarna {
namespace {

const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kNavy(0, 0, 128), kGrey(128, 128, 128);

class Grid : public QtWidgetTest {
  protected:
    void SetUp() override { saved_ = SharedGridPictures(); }
    void TearDown() override { SharedGridPictures() = saved_; }

    TGTabela grid_;
    GridPictures saved_;
};

TEST_F(Grid, CallCodesGiveTextAndColour) {
    grid_.LastBidIndex = 9;  // two no trump
    grid_.NoTrumpText = "NT";
    grid_.PassText = "Pas";
    grid_.DoubleText = "DBL";
    grid_.RedoubleText = "RDBL";
    const QString club(QChar(0x2663)), diamond(QChar(0x2666)), heart(QChar(0x2665)), spade(QChar(0x2660));
    struct Case {
        const char* code;
        QString text;
        QColor colour;  // invalid: the cell's own colour
    } cases[] = {
        {"#24", "2 NT", kGrey},        {"#30", "3 " + club, kBlack}, {"#21", "2 " + diamond, kGrey},
        {"#31", "3 " + diamond, kRed}, {"#72", "7 " + heart, kRed},  {"#14", "1 NT", kGrey},
        {"#93", spade, kBlack},        {"#92", heart, kRed},         {"#87", "Pas", kNavy},
        {"#85", "DBL", kNavy},         {"#86", "RDBL", kNavy},       {"#8x", "#8x", kNavy},
        {"#18", "#18", QColor()},      {"#8", "#8", QColor()},       {"Ania", "Ania", QColor()},
    };
    for (const Case& c : cases) {
        CodedText coded = grid_.TranslateCode(c.code);
        EXPECT_EQ(coded.Text, c.text) << c.code;
        EXPECT_EQ(coded.Colour, c.colour) << c.code;
    }
    grid_.LastBidIndex = 34;
    EXPECT_EQ(grid_.TranslateCode("#93").Colour, kBlack);  // a suit sign is never grey
    grid_.NoTrumpText.clear();
    grid_.PassText.clear();
    EXPECT_EQ(grid_.TranslateCode("#54").Text, "5 ");
    EXPECT_EQ(grid_.TranslateCode("#87").Text, "");
}

TEST_F(Grid, CellContentCutsGreysAndColoursByState) {
    grid_.SetCell(1, 1, QString(25, 'x'));
    grid_.SetCell(2, 1, "DBL");
    grid_.SetCell(0, 0, "S");
    EXPECT_EQ(grid_.CellContent(1, 1, {}).Text, QString(20, 'x'));
    EXPECT_EQ(grid_.CellContent(0, 0, {true, true, false}).Colour, grid_.ColorSelected);
    EXPECT_EQ(grid_.CellContent(0, 0, {true, false, false}).Colour, grid_.ColorFixed);
    EXPECT_EQ(grid_.CellContent(2, 1, {}).Colour, grid_.palette().color(QPalette::WindowText));
    grid_.DoubleAllowed = false;
    EXPECT_EQ(grid_.CellContent(2, 1, {}).Colour, kGrey);
}

TEST_F(Grid, PaintsHeaderAndCellTextures) {
    QImage header(4, 4, QImage::Format_RGB32), cell(4, 4, QImage::Format_RGB32);
    header.fill(Qt::yellow);
    cell.fill(Qt::cyan);
    SharedGridPictures() = {header, cell};
    grid_.resize(5 * 65 + 4, 5 * 25 + 4);
    grid_.PaintBuffer();
    QRect fixed = grid_.CellRect(0, 0), plain = grid_.CellRect(2, 2);
    EXPECT_EQ(grid_.bmBufor.pixelColor(fixed.topLeft() + QPoint(2, 2)), QColor(Qt::yellow));
    EXPECT_EQ(grid_.bmBufor.pixelColor(plain.topLeft() + QPoint(2, 2)), QColor(Qt::cyan));
    EXPECT_EQ(grid_.bmBufor.pixelColor(plain.bottomRight()), QColor(Qt::white));  // left out by the stretch
}

TEST_F(Grid, ClickSelectsAndScrollingFollowsTheSelection) {
    grid_.SetColCount(4);
    grid_.SetRowCount(320);
    grid_.resize(300, 200);
    grid_.show();
    int clicks = 0;
    grid_.OnClick = [&] { ++clicks; };
    QTest::mouseClick(&grid_, Qt::LeftButton, {}, grid_.CellRect(2, 3).center());
    EXPECT_EQ(grid_.Col(), 2);
    EXPECT_EQ(grid_.Row(), 3);
    EXPECT_EQ(clicks, 1);
    grid_.SetSelection(1, 300);
    EXPECT_LE(grid_.TopRow(), 300);
    EXPECT_GT(grid_.TopRow() + grid_.VisibleRowCount(), 300);
    EXPECT_FALSE(grid_.CellRect(1, 300).isEmpty());
    EXPECT_TRUE(grid_.CellRect(1, 1).isEmpty());
    EXPECT_EQ(grid_.MouseToCell(grid_.CellRect(0, 0).center()), QPoint(0, 0));  // fixed rows stay
}

TEST_F(Grid, BidBoxScreenshot) {
    grid_.SetColCount(5);
    grid_.SetRowCount(8);
    grid_.SetFixedCols(0);
    grid_.SetFixedRows(0);
    grid_.SetDefaultColWidth(56);
    grid_.SetDefaultRowHeight(26);
    grid_.resize(5 * 57 + 4, 8 * 27 + 4);
    grid_.NoTrumpText = "NT";
    grid_.PassText = "Pas";
    grid_.DoubleText = "DBL";
    grid_.RedoubleText = "RDBL";
    grid_.LastBidIndex = 9;
    grid_.RedoubleAllowed = false;
    for (int level = 1; level <= 7; ++level)
        for (int strain = 0; strain < 5; ++strain)
            grid_.SetCell(strain, level - 1, QString("#%1%2").arg(level).arg(strain));
    grid_.SetCell(1, 7, "#87");
    grid_.SetCell(2, 7, "#85");
    grid_.SetCell(3, 7, "#86");
    QImage cell(8, 8, QImage::Format_RGB32);
    cell.fill(QColor(240, 232, 210));
    SharedGridPictures() = {QImage(), cell};
    QString path = SaveScreenshot(grid_, "bid_box_grid");
    EXPECT_FALSE(QImage(path).isNull());
}

}  // namespace
}  // namespace zarna
