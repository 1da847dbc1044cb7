#include "game/components/GPanel.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "game/components/GOkno.h"
#include "game/components/tests/qt_test_support.h"

namespace zarna {
namespace {

class TexturedPanel : public QtWidgetTest {
  protected:
    void SetUp() override {
        top_.resize(600, 400);
        parent_ = new TGOkno(&top_);
        parent_->setGeometry(20, 20, 300, 200);
        panel_ = new TGPanel(parent_);
        panel_->setGeometry(10, 40, 100, 80);
        top_.show();
    }

    QWidget top_;
    TGOkno* parent_ = nullptr;
    TGPanel* panel_ = nullptr;
};

TEST_F(TexturedPanel, WithoutPictureShowsWhatOnPaintDrew) {
    panel_->OnPaint = [this] { QPainter(&panel_->bmBufor).fillRect(0, 0, 10, 10, Qt::red); };
    panel_->PaintBuffer();
    EXPECT_EQ(panel_->bmBufor.size(), QSize(100, 80));
    EXPECT_EQ(panel_->bmBufor.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(panel_->bmBufor.pixelColor(50, 50), QColor(Qt::white));
}

TEST_F(TexturedPanel, KeepsItsOwnCopyOfTheLastPicture) {
    QImage first(2, 2, QImage::Format_RGB32), second(2, 2, QImage::Format_RGB32);
    first.fill(Qt::red);
    second.fill(Qt::blue);
    panel_->SetBmTlo(first);
    panel_->SetBmTlo(second);
    second.fill(Qt::green);  // the caller's picture stays the caller's
    panel_->PaintBuffer();
    EXPECT_EQ(panel_->bmBufor.pixelColor(99, 79), QColor(Qt::blue));  // stretched over the whole panel
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(TexturedPanel, AnyButtonMovesTheParentAndTheHandlerStillRuns) {
    QPoint parentAtHandler;
    Qt::MouseButton seen = Qt::NoButton;
    panel_->OnMouseDown = [&](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        seen = button;
        parentAtHandler = parent_->pos();
    };
    QTest::mousePress(panel_, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(panel_, QPoint(35, 25));
    QTest::mouseRelease(panel_, Qt::RightButton, {}, QPoint(35, 25));
    EXPECT_EQ(seen, Qt::RightButton);
    EXPECT_EQ(parent_->pos(), QPoint(50, 40));
}

}  // namespace
}  // namespace zarna
