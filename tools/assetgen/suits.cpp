#include "tools/assetgen/suits.h"

namespace zarna::art {
namespace {

// Each sign in the unit square, centred, touching the square's edges where it is widest and tallest.
QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(0.5, 0.21);
    p.cubicTo(0.44, 0.06, 0.30, 0.0, 0.20, 0.0);
    p.cubicTo(0.07, 0.0, 0.0, 0.12, 0.0, 0.27);
    p.cubicTo(0.0, 0.55, 0.30, 0.72, 0.5, 1.0);
    p.cubicTo(0.70, 0.72, 1.0, 0.55, 1.0, 0.27);
    p.cubicTo(1.0, 0.12, 0.93, 0.0, 0.80, 0.0);
    p.cubicTo(0.70, 0.0, 0.56, 0.06, 0.5, 0.21);
    p.closeSubpath();
    return p;
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.68, 0.30, 0.92, 0.5);
    p.quadTo(0.68, 0.70, 0.5, 1.0);
    p.quadTo(0.32, 0.70, 0.08, 0.5);
    p.quadTo(0.32, 0.30, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

void AddStem(QPainterPath& p) {
    QPainterPath stem;
    stem.moveTo(0.47, 0.62);
    stem.cubicTo(0.47, 0.84, 0.40, 0.94, 0.27, 1.0);
    stem.lineTo(0.73, 1.0);
    stem.cubicTo(0.60, 0.94, 0.53, 0.84, 0.53, 0.62);
    stem.closeSubpath();
    p = p.united(stem);
}

QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.38, 0.20, 0.0, 0.36, 0.0, 0.58);
    p.cubicTo(0.0, 0.72, 0.10, 0.80, 0.23, 0.80);
    p.cubicTo(0.34, 0.80, 0.43, 0.74, 0.5, 0.64);
    p.cubicTo(0.57, 0.74, 0.66, 0.80, 0.77, 0.80);
    p.cubicTo(0.90, 0.80, 1.0, 0.72, 1.0, 0.58);
    p.cubicTo(1.0, 0.36, 0.62, 0.20, 0.5, 0.0);
    p.closeSubpath();
    AddStem(p);
    return p;
}

QPainterPath Club() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    const double r = 0.235;
    p.addEllipse(QPointF(0.5, 0.245), r, r);
    p.addEllipse(QPointF(0.235, 0.56), r, r);
    p.addEllipse(QPointF(0.765, 0.56), r, r);
    QPainterPath middle;
    middle.moveTo(0.5, 0.30);
    middle.lineTo(0.30, 0.56);
    middle.lineTo(0.5, 0.66);
    middle.lineTo(0.70, 0.56);
    middle.closeSubpath();
    p = p.united(middle);
    AddStem(p);
    return p.simplified();
}

const QPainterPath& UnitPath(int suit) {
    static const QPainterPath paths[] = {Spade(), Heart(), Diamond(), Club()};
    return paths[(suit - 1) & 3];
}

}  // namespace

QColor SuitInk(int suit) { return IsRed(suit) ? QColor(204, 22, 36) : QColor(22, 22, 30); }

QPainterPath SuitPath(int suit, const QRectF& box) {
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(UnitPath(suit));
}

void DrawSuit(QPainter& p, int suit, const QRectF& box, const QColor& colour, bool upsideDown) {
    p.save();
    if (upsideDown) {
        p.translate(box.center());
        p.rotate(180);
        p.translate(-box.center());
    }
    p.fillPath(SuitPath(suit, box), colour);
    p.restore();
}

}  // namespace zarna::art
