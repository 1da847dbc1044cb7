#include "game/components/GOkno.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "game/components/fonts.h"
#include "game/components/tests/qt_test_support.h"

namespace zarna {
namespace {

QImage Solid(QColor colour, int width = 4, int height = 4) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class FloatingWindow : public QtWidgetTest {
  protected:
    void SetUp() override {
        saved_ = SharedWindowPictures();
        parent_.resize(800, 600);
        window_ = new TGOkno(&parent_);
        window_->setGeometry(50, 50, 300, 200);
        parent_.show();
    }
    void TearDown() override { SharedWindowPictures() = saved_; }

    QWidget parent_;
    TGOkno* window_ = nullptr;
    WindowPictures saved_;
};

TEST_F(FloatingWindow, LayoutFollowsBorderAndBevels) {
    struct Case {
        bool border;
        Bevel outer, inner;
        int inset;
    } cases[] = {
        {true, Bevel::Raised, Bevel::None, 3},
        {false, Bevel::Raised, Bevel::None, 1},
        {false, Bevel::None, Bevel::None, 0},
        {true, Bevel::Lowered, Bevel::Raised, 4},
    };
    for (const Case& c : cases) {
        window_->SetBorder(c.border);
        window_->SetBevelOuter(c.outer);
        window_->SetBevelInner(c.inner);
        const int n = c.inset;
        EXPECT_EQ(window_->Inset(), n);
        EXPECT_EQ(window_->HeaderRect(), QRect(QPoint(n + 5, n + 5), QPoint(300 - n - 6, n + 25))) << n;
        EXPECT_EQ(window_->InnerArea, QRect(QPoint(n + 5, n + 30), QPoint(300 - n - 7, 200 - n - 7))) << n;
        EXPECT_EQ(window_->CloseRect().topLeft(), QPoint(300 - n - 6 - 20, n + 7)) << n;
        EXPECT_EQ(window_->CollapseRect().topLeft(), QPoint(300 - n - 6 - 40, n + 7)) << n;
    }
    window_->SetCzyNaglowek(false);
    EXPECT_EQ(window_->InnerArea.top(), 4 + 5);
}

TEST_F(FloatingWindow, BorderAndRaisedBevelGiveHeaderFrom8To28AndCollapsedHeight33) {
    window_->SetBorder(true);
    int minimized = 0, restored = 0;
    window_->OnMinimize = [&] { ++minimized; };
    window_->OnRestore = [&] { ++restored; };
    EXPECT_EQ(window_->HeaderRect().top(), 8);
    EXPECT_EQ(window_->HeaderRect().bottom(), 28);

    QTest::mouseClick(window_, Qt::LeftButton, {}, window_->CollapseRect().center());
    EXPECT_TRUE(window_->Hidden());
    EXPECT_EQ(window_->height(), 33);
    window_->resize(300, 150);  // a collapsed window cannot be made taller
    EXPECT_EQ(window_->height(), 33);

    QTest::mouseClick(window_, Qt::LeftButton, {}, window_->CollapseRect().bottomRight());  // edges count
    EXPECT_FALSE(window_->Hidden());
    EXPECT_EQ(window_->height(), 200);
    EXPECT_EQ(minimized, 1);
    EXPECT_EQ(restored, 1);
}

TEST_F(FloatingWindow, WithoutCloseButtonTheCollapseButtonTakesItsPlace) {
    window_->SetButtonClose(false);
    EXPECT_EQ(window_->CollapseRect().left(), window_->HeaderRect().right() - 20);
    EXPECT_LT(window_->CloseRect().right(), 0);  // out of reach
}

TEST_F(FloatingWindow, CloseButtonHidesTheWindowAndTellsTheOwner) {
    bool closing = false;
    window_->OnClosing = [&] { closing = window_->isHidden(); };
    QTest::mouseClick(window_, Qt::LeftButton, {}, window_->CloseRect().topLeft());
    EXPECT_TRUE(window_->isHidden());
    EXPECT_TRUE(closing);
}

TEST_F(FloatingWindow, CornerClickSizesWithSizerAndMovesWithout) {
    const QPoint corner = window_->FrameRect().bottomRight() - QPoint(4, 4);
    QTest::mousePress(window_, Qt::LeftButton, {}, corner);
    QTest::mouseMove(window_, corner + QPoint(40, 30));
    QTest::mouseRelease(window_, Qt::LeftButton, {}, corner + QPoint(40, 30));
    EXPECT_EQ(window_->size(), QSize(340, 230));
    EXPECT_EQ(window_->pos(), QPoint(50, 50));

    window_->SetSizer(false);
    const QPoint corner2 = window_->FrameRect().bottomRight() - QPoint(4, 4);
    QTest::mousePress(window_, Qt::LeftButton, {}, corner2);
    QTest::mouseMove(window_, corner2 + QPoint(10, 20));
    QTest::mouseRelease(window_, Qt::LeftButton, {}, corner2 + QPoint(10, 20));
    EXPECT_EQ(window_->size(), QSize(340, 230));
    EXPECT_EQ(window_->pos(), QPoint(60, 70));
}

TEST_F(FloatingWindow, OwnMouseHandlerStopsTheWindowFromMovingByItself) {
    int calls = 0;
    window_->OnMouseDown = [&](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        calls += button == Qt::LeftButton;
    };
    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(window_, QPoint(150, 150));
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(window_->pos(), QPoint(50, 50));

    window_->OnMouseDown = nullptr;
    window_->Moveable = false;
    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(window_, QPoint(150, 150));
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(window_->pos(), QPoint(50, 50));
}

TEST_F(FloatingWindow, SizeBelowTheMinimumIsUndone) {
    window_->SetSzerokosc(120);
    window_->SetWysokosc(90);
    window_->resize(60, 40);
    EXPECT_EQ(window_->size(), QSize(120, 90));
    window_->SetWysokosc(250);
    EXPECT_EQ(window_->height(), 250);
}

TEST_F(FloatingWindow, CaptionIsCutWithDotsOnlyWhenTooWide) {
    QFontMetrics metrics(SansFont(16, true));
    EXPECT_EQ(FitCaption("Gracze", metrics, 200), "Gracze");
    QString cut = FitCaption("Historia licytacji i rozgrywki", metrics, 100);
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), 100);
    EXPECT_GT(metrics.horizontalAdvance(cut + "x"), 90);  // nothing more was cut than needed
}

TEST_F(FloatingWindow, PaintsTexturesOrWhiteAndRebuildsOnlyWhenAsked) {
    window_->SetBorder(false);
    window_->SetBevelOuter(Bevel::None);
    int paints = 0;
    window_->OnPaint = [&] { ++paints; };
    window_->PaintBuffer();
    EXPECT_EQ(window_->bmBufor.pixelColor(1, 1), QColor(Qt::white));  // no pictures: white
    EXPECT_EQ(window_->bmBufor.pixelColor(window_->InnerArea.center()), QColor(Qt::white));

    WindowPictures& pictures = SharedWindowPictures();
    pictures.BorderTexture = Solid(Qt::red);
    pictures.ClientTexture = Solid(Qt::green);
    pictures.HeaderTexture = Solid(Qt::blue);
    QImage close = Solid(Qt::white, 15, 15);
    close.setPixelColor(7, 7, Qt::black);
    pictures.CloseImage = close;
    window_->PaintBuffer();
    EXPECT_EQ(paints, 1);  // the pictures changed but nobody asked for a rebuild
    window_->RebuildFrame = true;
    window_->PaintBuffer();
    EXPECT_EQ(paints, 2);

    const QImage& image = window_->bmBufor;
    const QRect inner = window_->InnerArea;
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(inner.center()), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(inner.topLeft()), QColor(Qt::black));  // the outline
    EXPECT_EQ(image.pixelColor(window_->HeaderRect().left() + 2, window_->HeaderRect().bottom() - 2),
              QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(window_->CloseRect().topLeft() + QPoint(1, 1)), QColor(Qt::blue));  // white
    EXPECT_EQ(image.pixelColor(window_->CloseRect().topLeft() + QPoint(7, 7)), QColor(Qt::black));
}

TEST_F(FloatingWindow, Screenshot) {
    QImage border(8, 8, QImage::Format_RGB32), client(16, 16, QImage::Format_RGB32),
        header(8, 20, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (x < 8 && y < 8) border.setPixelColor(x, y, QColor(90 + 10 * ((x + y) % 3), 60, 40));
            if (y < 20 && x < 8) header.setPixelColor(x, std::min(y, 19), QColor(40, 70 + y * 3, 120));
            client.setPixelColor(x, y, QColor(235 - (x ^ y) % 4 * 3, 225, 200));
        }
    for (int y = 16; y < 20; ++y)
        for (int x = 0; x < 8; ++x) header.setPixelColor(x, y, QColor(40, 70 + y * 3, 120));
    WindowPictures& pictures = SharedWindowPictures();
    pictures = {border, header, client, {}, {}, {}};
    window_->SetCaption("Historia licytacji");
    window_->SetFontColor(Qt::white);
    window_->setFont(SansFont(16, true));
    window_->SetBorder(true);
    window_->RebuildFrame = true;
    QString path = SaveScreenshot(*window_, "floating_window");
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
}

}  // namespace
}  // namespace zarna
