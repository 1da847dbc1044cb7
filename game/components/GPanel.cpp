#include "game/components/GPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace zarna {

TGPanel::TGPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the whole surface comes from bmBufor
}

void TGPanel::SetBmTlo(const QImage& picture) {
    bmTlo_ = picture.copy();
    repaint();
}

void TGPanel::PaintBuffer() {
    if (bmBufor.size() != size()) bmBufor = QImage(size(), QImage::Format_RGB32);
    bmBufor.fill(Qt::white);
    if (!bmTlo_.isNull()) {
        QPainter painter(&bmBufor);
        painter.drawImage(QRect(QPoint(0, 0), size()), bmTlo_);
    }
    if (OnPaint) OnPaint();
}

void TGPanel::paintEvent(QPaintEvent*) {
    PaintBuffer();
    QPainter(this).drawImage(0, 0, bmBufor);
}

void TGPanel::mousePressEvent(QMouseEvent* event) {
    drag_.StartMove(this, MovableTarget(parentWidget()), event->globalPosition().toPoint());
    if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TGPanel::mouseMoveEvent(QMouseEvent* event) { drag_.Follow(event->globalPosition().toPoint()); }

void TGPanel::mouseReleaseEvent(QMouseEvent*) { drag_.Finish(); }

}  // namespace zarna
