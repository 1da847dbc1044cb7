#include "game/components/GOkno.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace zarna {
namespace {

const QRect kButtonOff(QPoint(-2000, 0), QPoint(-1985, 15));
constexpr int kHeaderButtonWidth = 20;

// The area a Windows rectangle (left, top, right, bottom) fills: right and bottom are outside it.
QRect FillArea(const QRect& edges) {
    return QRect(edges.left(), edges.top(), edges.right() - edges.left(), edges.bottom() - edges.top());
}

// A line as the Windows pen draws it: from the first point up to, not including, the second.
// Used for horizontal, vertical and diagonal lines only.
void DrawLine(QPainter& painter, QColor colour, int x1, int y1, int x2, int y2) {
    int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    if (steps == 0) return;
    int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    painter.setPen(colour);
    painter.drawLine(x1, y1, x2 - dx, y2 - dy);
}

// The outline of a Windows rectangle drawn with a clear brush.
void DrawOutline(QPainter& painter, QColor colour, const QRect& area) {
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void ReportNoResources() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    QMessageBox::warning(nullptr, QString(), QString::fromUtf8("Brak zasobów systemowych"));
}

}  // namespace

WindowPictures& SharedWindowPictures() {
    static WindowPictures pictures;
    return pictures;
}

bool LoadPictureIfPresent(QImage& target, const std::filesystem::path& file) {
    QImage picture;
    if (!picture.load(QString::fromStdString(file.string()))) return false;
    target = picture;
    return true;
}

void TileTexture(QPainter& painter, const QRect& area, const QImage& texture) {
    if (texture.width() < 2 || texture.height() < 1) {
        painter.fillRect(area, Qt::white);
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    int columns = area.width() / texture.width() + 1;
    int rows = area.height() / texture.height() + 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            painter.drawImage(area.left() + column * texture.width(), area.top() + row * texture.height(),
                              texture);
    painter.restore();
}

QString FitCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width) return caption;
    QString text = caption;
    while (!text.isEmpty() && metrics.horizontalAdvance(text + "...") > width) text.chop(1);
    return text + "...";
}

TGOkno::TGOkno(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the whole surface comes from bmBufor
    ComputeLayout();
}

void TGOkno::SetSzerokosc(int width) { Change(szerokosc_, width); }

void TGOkno::SetWysokosc(int height) {
    Change(wysokosc_, height);
    if (this->height() < height) resize(width(), height);
}

void TGOkno::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    if (hidden) {
        Collapse();
    } else {
        Restore();
    }
}

int TGOkno::Inset() const {
    return (border_ ? 2 : 0) + (bevelOuter_ != Bevel::None ? 1 : 0) + (bevelInner_ != Bevel::None ? 1 : 0);
}

void TGOkno::ComputeLayout() {
    const int n = Inset(), w = width(), h = height();
    frame_ = QRect(QPoint(n, n), QPoint(w - n - 1, h - n - 1));
    header_ = QRect(QPoint(n + 5, n + 5), QPoint(w - n - 6, n + 25));
    auto button = [this](int fromRight) {
        QPoint topLeft(header_.right() - fromRight, header_.top() + 2);
        return QRect(topLeft, topLeft + QPoint(15, 15));
    };
    close_ = buttonClose_ ? button(kHeaderButtonWidth) : kButtonOff;
    collapse_ =
        buttonMinimize_ ? button(buttonClose_ ? 2 * kHeaderButtonWidth : kHeaderButtonWidth) : kButtonOff;
    int top = czyNaglowek_ ? n + 30 : n + 5;
    InnerArea = FillArea(QRect(QPoint(n + 5, top), QPoint(w - n - 6, h - n - 6)));
}

void TGOkno::resizeEvent(QResizeEvent*) {
    int w = std::max(szerokosc_, width());
    int h = hidden_ ? 30 + Inset() : std::max(wysokosc_, height());
    if (w != width() || h != height()) {
        resize(w, h);  // the resize that follows lays the window out
        return;
    }
    ComputeLayout();
    RebuildFrame = true;
    if (OnResize) OnResize();
}

bool TGOkno::EnforceMinimumSize() {
    if (wysokosc_ > height() && !hidden_) {
        resize(width(), wysokosc_);
        return true;
    }
    if (szerokosc_ > width()) {
        resize(szerokosc_, height());
        return true;
    }
    return false;
}

void TGOkno::PaintBuffer() {
    if (bmBufor.size() != size()) RebuildFrame = true;
    if (RebuildFrame || sizing_) Rebuild();
}

void TGOkno::paintEvent(QPaintEvent*) {
    if (EnforceMinimumSize()) return;
    PaintBuffer();
    QPainter(this).drawImage(0, 0, bmBufor);
}

void TGOkno::Rebuild() {
    bmBufor = QImage(size(), QImage::Format_RGB32);
    if (bmBufor.isNull()) {
        if (!size().isEmpty()) ReportNoResources();
        return;
    }
    const WindowPictures& pictures = SharedWindowPictures();
    {
        QPainter painter(&bmBufor);
        TileTexture(painter, bmBufor.rect(), pictures.BorderTexture);
        DrawFrameLines(painter);
        ComputeLayout();
        if (!hidden_) {
            TileTexture(painter, InnerArea, pictures.ClientTexture);
            DrawOutline(painter, Qt::black, InnerArea);
        }
        if (sizer_) DrawSizer(painter);
        if (czyNaglowek_) DrawHeader(painter);
    }
    RebuildFrame = false;
    if (!hidden_ && OnPaint) OnPaint();
}

void TGOkno::DrawFrameLines(QPainter& painter) {
    const int w = width(), h = height();
    const QColor grey(128, 128, 128), silver(192, 192, 192);
    int inset = 0;
    if (border_) {
        DrawOutline(painter, grey, QRect(0, 0, w - 1, h - 1));
        DrawOutline(painter, Qt::black, QRect(1, 1, w - 3, h - 3));
        DrawLine(painter, Qt::white, 0, h - 1, w, h - 1);
        DrawLine(painter, Qt::white, w - 1, 0, w - 1, h);
        DrawLine(painter, silver, 1, h - 2, w - 1, h - 2);
        DrawLine(painter, silver, w - 2, 1, w - 2, h - 1);
        inset = 2;
    }
    for (Bevel bevel : {bevelOuter_, bevelInner_}) {
        if (bevel == Bevel::None) continue;
        QColor light = bevel == Bevel::Raised ? QColor(Qt::white) : grey;
        QColor dark = bevel == Bevel::Raised ? grey : QColor(Qt::white);
        const int left = inset, top = inset, right = w - 1 - inset, bottom = h - 1 - inset;
        DrawLine(painter, light, left, bottom, left, top);
        DrawLine(painter, light, left, top, right + 1, top);
        DrawLine(painter, dark, right, top + 1, right, bottom + 1);
        DrawLine(painter, dark, left + 1, bottom, right, bottom);
        ++inset;
    }
}

void TGOkno::DrawSizer(QPainter& painter) {
    const int right = frame_.right(), bottom = frame_.bottom();
    for (int k : {9, 6, 3}) {
        DrawLine(painter, sizerInner_, right - k + 1, bottom, right + 1, bottom - k);
        DrawLine(painter, sizerOuter_, right - k + 2, bottom, right + 1, bottom - k + 1);
    }
}

void TGOkno::DrawHeader(QPainter& painter) {
    const WindowPictures& pictures = SharedWindowPictures();
    QRect area = FillArea(header_);
    TileTexture(painter, area, pictures.HeaderTexture);
    DrawOutline(painter, Qt::black, area);

    int buttons = (buttonClose_ ? 1 : 0) + (buttonMinimize_ ? 1 : 0);
    int textLeft = header_.left() + 5;
    int textRight = header_.right() - kHeaderButtonWidth * buttons - 5;
    QFontMetrics metrics(font());
    QString text = FitCaption(caption_, metrics, textRight - textLeft);
    painter.save();
    painter.setClipRect(QRect(QPoint(textLeft, header_.top()), QPoint(textRight - 1, header_.bottom() - 1)));
    painter.setFont(font());
    painter.setPen(fontColor_);
    int baseline = header_.top() + 10 - metrics.height() / 2 + metrics.ascent();
    painter.drawText(textLeft, baseline, text);
    painter.restore();

    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);  // white is transparent
    if (buttonClose_ && !pictures.CloseImage.isNull())
        painter.drawImage(close_.topLeft(), pictures.CloseImage);
    if (buttonMinimize_) {
        const QImage& image = hidden_ ? pictures.RestoreImage : pictures.MinimizeImage;
        if (!image.isNull()) painter.drawImage(collapse_.topLeft(), image);
    }
    painter.restore();
}

void TGOkno::Collapse() {
    restoreHeight_ = height();
    hidden_ = true;
    RebuildFrame = true;
    resize(width(), height() - (InnerArea.height() + 5));
    if (OnMinimize) OnMinimize();
}

void TGOkno::Restore() {
    hidden_ = false;
    RebuildFrame = true;
    resize(width(), restoreHeight_);
    if (OnRestore) OnRestore();
}

bool TGOkno::InSizerZone(QPoint pos) const {
    int widen = (bevelOuter_ != Bevel::None ? 1 : 0) + (bevelInner_ != Bevel::None ? 1 : 0);
    QRect zone = frame_.adjusted(0, 0, widen, widen);
    return zone.contains(pos) && (frame_.right() - pos.x()) + (frame_.bottom() - pos.y()) < 10;
}

void TGOkno::DragWindow(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    if (!Moveable || button != Qt::LeftButton) return;
    drag_.StartMove(this, MovableTarget(this), mapToGlobal(pos));
}

void TGOkno::mousePressEvent(QMouseEvent* event) {
    raise();
    update();
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (close_.contains(pos)) {
            hide();
            if (OnClosing) OnClosing();
            return;
        }
        if (collapse_.contains(pos)) {
            SetHidden(!hidden_);
            return;
        }
        if (sizer_ && InSizerZone(pos)) {
            sizing_ = true;
            drag_.StartSize(this, this, event->globalPosition().toPoint());
            if (drag_.Active() == MouseDrag::Mode::None) sizing_ = false;
            return;
        }
    }
    if (OnMouseDown) {
        OnMouseDown(event->button(), event->modifiers(), pos);
    } else {
        DragWindow(event->button(), event->modifiers(), pos);
    }
}

void TGOkno::mouseMoveEvent(QMouseEvent* event) { drag_.Follow(event->globalPosition().toPoint()); }

void TGOkno::mouseReleaseEvent(QMouseEvent*) {
    if (drag_.Finish() == MouseDrag::Mode::Size && sizing_) {
        sizing_ = false;
        RebuildFrame = true;
        repaint();
    }
}

}  // namespace zarna
