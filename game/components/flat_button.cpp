#include "game/components/flat_button.h"

#include <QPainter>
#include <QStyle>

#include "game/components/GOkno.h"

namespace zarna {
namespace {

void DrawEdge(QPainter& painter, QRect area, QColor topLeft, QColor bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

}  // namespace

FlatButton::FlatButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setFocusPolicy(Qt::TabFocus);
}

void FlatButton::SetTextured(bool textured) {
    textured_ = textured;
    update();
}

void FlatButton::SetFontColor(QColor colour) {
    fontColor_ = colour;
    update();
}

QSize FlatButton::sizeHint() const {
    QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return text + QSize(16, 8);
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (textured_) TileTexture(painter, rect(), SharedWindowPictures().ClientTexture);
    const QColor grey(128, 128, 128), white(255, 255, 255);
    QRect outer = rect().adjusted(0, 0, -1, -1);
    DrawEdge(painter, outer, grey, white);  // the frame around the button
    QRect inner = outer.adjusted(1, 1, -1, -1);
    if (isDown()) {
        DrawEdge(painter, inner, grey, white);
    } else if (hovered_ && isEnabled()) {
        DrawEdge(painter, inner, white, grey);
    }
    painter.setFont(font());
    painter.setPen(isEnabled() ? fontColor_ : grey);
    QRect textArea = rect().translated(isDown() ? QPoint(1, 1) : QPoint());
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        painter.setPen(QPen(fontColor_, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void FlatButton::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void FlatButton::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

}  // namespace zarna
