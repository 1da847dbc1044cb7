#include <QPainterPath>
#include <cmath>

#include "tools/assetgen/cards.h"
#include "tools/assetgen/paint_kit.h"
#include "tools/assetgen/suits.h"

namespace zarna::art {
namespace {

constexpr int kFactor = 4;
const QRectF kCard(0, 0, kCardWidth, kCardHeight);
const QRectF kField(4.5, 4.5, kCardWidth - 9.0, kCardHeight - 9.0);

// Every back: a white margin, then a coloured field with a fine double line along its edge.
void Field(QPainter& p, const QColor& ground, const QColor& line) {
    p.fillRect(kCard, QColor(252, 251, 246));
    p.fillRect(kField, ground);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 0.6));
    p.drawRect(kField.adjusted(1.4, 1.4, -1.4, -1.4));
    p.setPen(QPen(line, 0.3));
    p.drawRect(kField.adjusted(2.4, 2.4, -2.4, -2.4));
}

QRectF Inner() { return kField.adjusted(3.4, 3.4, -3.4, -3.4); }

// Navy, with a lattice of fine diamonds and a medallion of four suit signs.
void NavyLattice(QPainter& p) {
    const QColor navy(22, 44, 110), light(120, 160, 225), gold(226, 196, 120);
    Field(p, navy, gold);
    p.save();
    p.setClipRect(Inner());
    const double step = 6.0;
    p.setPen(QPen(light, 0.45));
    for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 220, 255));
    const QPointF o = kCard.center();
    for (int i = -20; i <= 20; ++i) {
        for (int j = -20; j <= 20; ++j) {
            const QPointF c(o.x() + (i + j) * step / 2, o.y() + (i - j) * step / 2);
            p.drawEllipse(c, 0.55, 0.55);
        }
    }
    p.restore();
    p.setPen(QPen(gold, 0.8));
    p.setBrush(navy);
    p.drawEllipse(o, 14.0, 18.0);
    p.setPen(QPen(gold, 0.4));
    p.drawEllipse(o, 12.2, 16.2);
    const int suits[] = {kSpades, kHearts, kDiamonds, kClubs};
    const QPointF at[] = {{0, -8.2}, {7.2, 0}, {0, 8.2}, {-7.2, 0}};
    for (int i = 0; i < 4; ++i) {
        DrawSuit(p, suits[i], QRectF(o.x() + at[i].x() - 3.6, o.y() + at[i].y() - 3.9, 7.2, 7.8), gold,
                 i == 2);
    }
}

// Deep red with rows of rosettes.
void RedRosettes(QPainter& p) {
    const QColor red(150, 22, 34), dark(105, 12, 24), gold(236, 200, 120);
    Field(p, red, gold);
    p.save();
    p.setClipRect(Inner());
    const double sx = 10.5, sy = 10.5;
    const QPointF o = kCard.center();
    for (int row = -6; row <= 6; ++row) {
        for (int col = -5; col <= 5; ++col) {
            const QPointF c(o.x() + col * sx + (row % 2 ? sx / 2 : 0), o.y() + row * sy * 0.866);
            p.setPen(Qt::NoPen);
            p.setBrush(dark);
            p.drawEllipse(c, 5.0, 5.0);
            for (int k = 0; k < 8; ++k) {
                p.save();
                p.translate(c);
                p.rotate(k * 45);
                QPainterPath petal;
                petal.moveTo(0, 0);
                petal.quadTo(1.5, -2.2, 0, -4.3);
                petal.quadTo(-1.5, -2.2, 0, 0);
                p.fillPath(petal, QColor(220, 90, 90));
                p.restore();
            }
            p.setBrush(gold);
            p.drawEllipse(c, 1.1, 1.1);
        }
    }
    p.restore();
}

// A green tartan: bands of two greens crossed, with a thin yellow and a thin red line.
void GreenTartan(QPainter& p) {
    const QColor ground(20, 82, 52), gold(230, 200, 90);
    Field(p, ground, gold);
    p.save();
    p.setClipRect(Inner());
    const QRectF in = Inner();
    const double period = 16.0;
    struct Band {
        double offset, width;
        QColor colour;
    };
    const Band bands[] = {{0.0, 7.0, QColor(12, 52, 34, 170)},
                          {9.0, 3.0, QColor(40, 120, 80, 150)},
                          {12.8, 0.6, QColor(240, 210, 90, 220)},
                          {4.2, 0.5, QColor(200, 40, 40, 200)}};
    const QPointF o = kCard.center();
    for (const Band& b : bands) {
        for (int k = -6; k <= 6; ++k) {
            const double x = o.x() + k * period + b.offset - period / 2;
            const double y = o.y() + k * period + b.offset - period / 2;
            p.fillRect(QRectF(x, in.top(), b.width, in.height()), b.colour);
            p.fillRect(QRectF(in.left(), y, in.width(), b.width), b.colour);
        }
    }
    // The weave's twill: fine diagonal hatching over everything.
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.35));
    for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += 1.2) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
    }
    p.restore();
}

// Black and gold: rows of overlapping fans, art deco.
void GoldFans(QPainter& p) {
    const QColor black(18, 18, 22), gold(212, 172, 82), pale(240, 214, 140);
    Field(p, black, gold);
    p.save();
    p.setClipRect(Inner());
    const double w = 12.0, h = 6.5;
    const QPointF o = kCard.center();
    for (int row = 14; row >= -14; --row) {
        for (int col = -5; col <= 5; ++col) {
            const QPointF c(o.x() + col * w + (row % 2 ? w / 2 : 0), o.y() + row * h);
            QPainterPath fan;
            fan.moveTo(c);
            fan.arcTo(QRectF(c.x() - w / 2, c.y() - w / 2, w, w), 0, 180);
            fan.closeSubpath();
            p.fillPath(fan, black);
            p.setPen(QPen(gold, 0.5));
            p.drawPath(fan);
            p.setPen(QPen(pale, 0.3));
            for (int k = 1; k < 6; ++k) {
                const double a = k * M_PI / 6;
                p.drawLine(c, QPointF(c.x() + std::cos(a) * w / 2 * 0.92, c.y() - std::sin(a) * w / 2 * 0.92));
            }
        }
    }
    p.restore();
    const QPointF c = kCard.center();
    QPainterPath lozenge;
    lozenge.moveTo(c.x(), c.y() - 15);
    lozenge.lineTo(c.x() + 10, c.y());
    lozenge.lineTo(c.x(), c.y() + 15);
    lozenge.lineTo(c.x() - 10, c.y());
    lozenge.closeSubpath();
    p.fillPath(lozenge, black);
    p.setPen(QPen(gold, 0.8));
    p.drawPath(lozenge);
    DrawSuit(p, kSpades, QRectF(c.x() - 4.5, c.y() - 5, 9, 10), gold);
}

}  // namespace

QImage CardBack(int number) {
    return Supersampled(kCardWidth, kCardHeight, kFactor, [&](QPainter& p) {
        switch (number) {
            case 1: NavyLattice(p); break;
            case 2: RedRosettes(p); break;
            case 3: GreenTartan(p); break;
            default: GoldFans(p); break;
        }
    });
}

}  // namespace zarna::art
