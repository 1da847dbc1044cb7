#include "tools/assetgen/court.h"

#include <QPainterPath>
#include <cmath>

#include "tools/assetgen/paint_kit.h"
#include "tools/assetgen/suits.h"

namespace zarna::art {
namespace {

// A figure is drawn in a half of 100 x 110 units: the head about (52, 50), the shoulders reaching the
// divider at the bottom edge, the held attribute along the left edge.
constexpr double kHalfW = 100, kHalfH = 110;

enum class Style { Classic, Modern, Folk, Deco };

enum class Attribute { Sword, Sceptre, Axe, Flower, Halberd, Leaf };

struct Look {
    Style style;
    QColor background;
    QPen ink;  // outline of every shape; NoPen for the flat modern style
    QColor skin, cheeks, hair, main, second, trim, gold, jewel, featureInk;
};

struct Figure {
    int rank;  // 11 jack, 12 queen, 13 king
    int suit;
    Attribute attribute;
};

Style StyleOf(int faceSet) {
    switch (faceSet) {
        case 2: return Style::Modern;
        case 3: return Style::Folk;
        case 4: return Style::Deco;
        default: return Style::Classic;
    }
}

Look LookFor(Style style, int suit, int rank) {
    const QColor kSkin(250, 222, 194);
    switch (style) {
        case Style::Classic: {
            const QColor red(196, 32, 44), blue(34, 64, 158), yellow(240, 194, 52);
            // Robes change colour with rank and suit, as on old French cards.
            const bool redRobe = (rank + suit) % 2 == 0;
            return {style, QColor(253, 252, 247), QPen(QColor(20, 20, 24), 1.3), kSkin, QColor(236, 150, 140),
                    rank == 13 ? QColor(120, 120, 126) : QColor(150, 90, 40), redRobe ? red : blue,
                    redRobe ? blue : red, yellow, yellow, redRobe ? blue : red, QColor(20, 20, 24)};
        }
        case Style::Modern: {
            static const QColor mains[] = {{32, 50, 112}, {198, 32, 62}, {226, 116, 22}, {22, 112, 72}};
            static const QColor seconds[] = {{44, 172, 172}, {250, 142, 152}, {250, 204, 66}, {156, 204, 84}};
            const QColor m = mains[suit - 1], s = seconds[suit - 1];
            return {style, QColor(253, 252, 247), QPen(Qt::NoPen), QColor(246, 216, 186), QColor(240, 160, 150),
                    QColor(44, 34, 36), m, s, Shade(m, 1.35), QColor(242, 192, 44), s, QColor(40, 30, 34)};
        }
        case Style::Folk: {
            static const QColor mains[] = {{30, 82, 182}, {214, 36, 44}, {36, 140, 64}, {214, 36, 44}};
            static const QColor seconds[] = {{214, 36, 44}, {36, 140, 64}, {250, 204, 40}, {30, 82, 182}};
            return {style, QColor(255, 255, 252), QPen(QColor(50, 34, 30), 1.0), QColor(252, 226, 200),
                    QColor(238, 96, 110), QColor(196, 150, 70), mains[suit - 1], seconds[suit - 1],
                    QColor(255, 255, 255), QColor(250, 204, 40), QColor(240, 110, 150), QColor(50, 34, 30)};
        }
        case Style::Deco: {
            // Gold on black; robes in crimson for the red suits, deep teal for the black ones.
            const QColor robe = IsRed(suit) ? QColor(150, 24, 38) : QColor(22, 82, 92);
            const QColor accent = IsRed(suit) ? QColor(214, 46, 56) : QColor(236, 230, 214);
            return {style, QColor(22, 22, 30), QPen(QColor(236, 206, 128), 0.9), QColor(240, 230, 210),
                    QColor(230, 180, 160), QColor(24, 24, 30), robe, QColor(226, 186, 96),
                    QColor(240, 214, 140), QColor(232, 194, 100), accent, QColor(24, 24, 30)};
        }
    }
    return {};
}

Attribute AttributeFor(int suit, int rank) {
    static const Attribute kings[] = {Attribute::Sword, Attribute::Sword, Attribute::Axe, Attribute::Sceptre};
    static const Attribute queens[] = {Attribute::Sceptre, Attribute::Flower, Attribute::Flower, Attribute::Leaf};
    static const Attribute jacks[] = {Attribute::Halberd, Attribute::Sword, Attribute::Axe, Attribute::Leaf};
    const Attribute* table = rank == 13 ? kings : rank == 12 ? queens : jacks;
    return table[suit - 1];
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& colour, const Look& look) {
    p.setPen(look.ink);
    p.setBrush(colour);
    p.drawPath(path);
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath e;
    e.addEllipse(QPointF(cx, cy), rx, ry);
    return e;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath Torso() {
    QPainterPath torso;
    torso.moveTo(40, 67);
    torso.cubicTo(28, 68, 20, 73, 17, 82);
    torso.lineTo(12, kHalfH + 2);
    torso.lineTo(96, kHalfH + 2);
    torso.lineTo(91, 82);
    torso.cubicTo(88, 73, 80, 68, 68, 67);
    torso.closeSubpath();
    return torso;
}

// Shoulders and robe down to the divider, patterned in the style of the set.
void DrawRobe(QPainter& p, int suit, const Look& look) {
    const QPainterPath torso = Torso();
    Fill(p, torso, look.main, look);
    p.save();
    p.setClipPath(torso);
    switch (look.style) {
        case Style::Classic: {
            // A front panel in the second colour edged in gold, a gold belt, and a row of buttons.
            const QPainterPath panel = Polygon({{45, 66}, {63, 66}, {74, kHalfH + 2}, {34, kHalfH + 2}});
            Fill(p, panel, look.second, look);
            p.setPen(QPen(look.trim, 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(45, 66), QPointF(34, kHalfH + 2));
            p.drawLine(QPointF(63, 66), QPointF(74, kHalfH + 2));
            Fill(p, Polygon({{12, 97}, {96, 97}, {96, 101}, {12, 101}}), look.trim, look);
            // The suit's own sign, small, on the panel.
            for (int i = 0; i < 2; ++i) {
                const double w = 6.5 + i * 1.5;
                p.fillPath(SuitPath(suit, QRectF(54 - w / 2, 74 + i * 11, w, w * 1.05)), look.trim);
            }
            // Shoulder seams.
            p.setPen(QPen(Shade(look.main, 0.6), 1.0));
            p.drawArc(QRectF(10, 74, 24, 24), 60 * 16, 60 * 16);
            p.drawArc(QRectF(74, 74, 24, 24), 60 * 16, 60 * 16);
            break;
        }
        case Style::Modern: {
            p.setPen(Qt::NoPen);
            p.setBrush(look.second);
            p.drawPath(Polygon({{40, 66}, {68, 66}, {54, 96}}));
            p.setBrush(Shade(look.main, 0.72));
            p.drawRect(QRectF(0, 100, kHalfW, 5));
            p.setBrush(look.gold);
            p.drawEllipse(QPointF(54, 102.5), 3.4, 3.4);
            break;
        }
        case Style::Folk: {
            // A white shirt under a coloured vest, the vest embroidered with flowers.
            Fill(p, Polygon({{42, 66}, {66, 66}, {62, kHalfH + 2}, {46, kHalfH + 2}}), look.trim, look);
            const QColor petals[] = {look.second, QColor(250, 204, 40), QColor(240, 110, 150)};
            const QPointF flowers[] = {{30, 90}, {80, 90}, {32, 104}, {78, 104}};
            for (int i = 0; i < 4; ++i) {
                p.setPen(Qt::NoPen);
                for (int k = 0; k < 5; ++k) {
                    const double a = k * 2 * M_PI / 5;
                    p.setBrush(petals[(i + k) % 3]);
                    p.drawEllipse(flowers[i] + QPointF(3.2 * std::cos(a), 3.2 * std::sin(a)), 2.1, 2.1);
                }
                p.setBrush(QColor(250, 204, 40));
                p.drawEllipse(flowers[i], 1.5, 1.5);
            }
            // Embroidery down the shirt's front.
            p.setPen(QPen(look.second, 1.5));
            for (int i = 0; i < 8; ++i) {
                const double y = 76 + i * 4;
                p.drawLine(QPointF(51, y), QPointF(54, y + 2));
                p.drawLine(QPointF(54, y + 2), QPointF(57, y));
            }
            break;
        }
        case Style::Deco: {
            // Gold chevrons stacked down the front, a gold panel in the middle.
            p.setPen(QPen(look.gold, 1.3));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 6; ++i) {
                const double y = 76 + i * 6.5;
                p.drawPolyline(QPolygonF({QPointF(18, y), QPointF(54, y + 10), QPointF(90, y)}));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(look.second);
            p.drawPath(Polygon({{48, 66}, {60, 66}, {57, kHalfH + 2}, {51, kHalfH + 2}}));
            break;
        }
    }
    p.restore();
}

// Two sleeves: the left arm holds the attribute, the right one rests on the chest with the king's orb,
// the queen's flower or the jack's belt.
void DrawArms(QPainter& p, const Figure& f, const Look& look) {
    const QColor sleeve = look.style == Style::Deco ? look.main : look.second;
    QPainterPath left;
    left.moveTo(17, 81);
    left.cubicTo(12, 88, 10, 96, 12, 102);
    left.lineTo(25, 100);
    left.cubicTo(25, 94, 27, 90, 30, 86);
    left.closeSubpath();
    Fill(p, left, sleeve, look);
    QPainterPath right;
    right.moveTo(91, 81);
    right.cubicTo(97, 90, 94, 98, 84, 101);
    right.lineTo(68, 101);
    right.lineTo(68, 94);
    right.lineTo(80, 92);
    right.cubicTo(82, 88, 80, 86, 78, 84);
    right.closeSubpath();
    Fill(p, right, sleeve, look);
    const QColor cuff = look.style == Style::Deco ? look.gold : look.trim;
    Fill(p, Polygon({{11.5, 99}, {25.5, 97}, {25.5, 101}, {11.5, 103}}), cuff, look);
    Fill(p, Polygon({{68, 93.5}, {71, 93.5}, {71, 101.5}, {68, 101.5}}), cuff, look);
    Fill(p, Ellipse(18.5, 104.5, 4.8, 4.0), look.skin, look);  // left hand, on the attribute
    Fill(p, Ellipse(64, 97.5, 4.6, 4.2), look.skin, look);     // right hand
    if (f.rank == 13) {
        Fill(p, Ellipse(64, 89, 5.2, 5.2), look.gold, look);
        Fill(p, Polygon({{63.2, 79}, {64.8, 79}, {64.8, 84}, {63.2, 84}}), look.gold, look);
        Fill(p, Polygon({{61.5, 80.6}, {66.5, 80.6}, {66.5, 82.2}, {61.5, 82.2}}), look.gold, look);
    } else if (f.rank == 12) {
        const QColor bloom = look.style == Style::Deco ? look.gold : QColor(240, 110, 150);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 - M_PI / 2;
            Fill(p, Ellipse(64 + 3.2 * std::cos(a), 88 + 3.2 * std::sin(a), 2.4, 2.4), bloom, look);
        }
        Fill(p, Ellipse(64, 88, 1.6, 1.6), look.gold, look);
    }
}

// A collar under the chin: ermine for kings, lace for queens, a plain band for jacks.
void DrawCollar(QPainter& p, const Figure& f, const Look& look) {
    QPainterPath collar;
    collar.moveTo(34, 73);
    collar.quadTo(52, 86, 70, 73);
    collar.quadTo(52, 78, 34, 73);
    collar.closeSubpath();
    const QColor white = look.style == Style::Deco ? look.gold : QColor(255, 255, 255);
    Fill(p, collar.united(Ellipse(52, 75, 18, 4)), white, look);
    if (f.rank == 13 && look.style != Style::Deco) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 24));
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(38 + i * 7, 75.5 + (i % 2)), 0.9, 1.3);
    }
}

void DrawFace(QPainter& p, const Figure& f, const Look& look) {
    // Neck, then head.
    Fill(p, Polygon({{46, 62}, {58, 62}, {59, 74}, {45, 74}}), look.skin, look);
    Fill(p, Ellipse(52, 50, 14.5, 17.5), look.skin, look);

    p.setPen(Qt::NoPen);
    if (look.style == Style::Folk || look.style == Style::Modern) {
        p.setBrush(look.cheeks);
        p.drawEllipse(QPointF(42.5, 56), 3.2, 2.4);
        p.drawEllipse(QPointF(61.5, 56), 3.2, 2.4);
    }
    p.setBrush(look.featureInk);
    const double eyeY = 48.5;
    if (look.style == Style::Deco) {
        // Almond eyes and a straight nose, drawn as fine lines.
        p.setPen(QPen(look.featureInk, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(41, eyeY - 2.5, 8, 5), 20 * 16, 140 * 16);
        p.drawArc(QRectF(55, eyeY - 2.5, 8, 5), 20 * 16, 140 * 16);
        p.drawLine(QPointF(52, 49), QPointF(50.5, 56));
        p.drawLine(QPointF(50.5, 56), QPointF(53, 56.5));
    } else {
        const double r = look.style == Style::Folk ? 2.1 : 1.7;
        p.drawEllipse(QPointF(45.5, eyeY), r, r);
        p.drawEllipse(QPointF(58.5, eyeY), r, r);
        if (look.style == Style::Folk) {
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(46.1, eyeY - 0.7), 0.7, 0.7);
            p.drawEllipse(QPointF(59.1, eyeY - 0.7), 0.7, 0.7);
        }
        p.setPen(QPen(look.featureInk, 1.1));
        p.setBrush(Qt::NoBrush);
        if (look.style == Style::Classic) {
            p.drawLine(QPointF(41.5, eyeY - 4.5), QPointF(48.5, eyeY - 5.2));  // brows
            p.drawLine(QPointF(55.5, eyeY - 5.2), QPointF(62.5, eyeY - 4.5));
            p.drawPolyline(QPolygonF({QPointF(52.5, 49), QPointF(50.5, 55.5), QPointF(53, 56)}));
        }
    }
    // Mouth: red lips for queens, a line for men.
    if (f.rank == 12) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.style == Style::Deco ? look.second : QColor(200, 40, 60));
        p.drawPath(Ellipse(52, 60.5, 3.4, 1.5));
    } else {
        p.setPen(QPen(look.featureInk, 1.1));
        p.drawArc(QRectF(48, 57, 8, 4), 200 * 16, 140 * 16);
    }
}

void DrawHair(QPainter& p, const Figure& f, const Look& look) {
    if (f.rank == 12) {
        // Long hair falling to the shoulders behind the head.
        QPainterPath hair;
        hair.moveTo(52, 30);
        hair.cubicTo(30, 30, 30, 50, 32, 62);
        hair.cubicTo(33, 70, 28, 76, 30, 80);
        hair.lineTo(40, 78);
        hair.lineTo(40, 50);
        hair.lineTo(64, 50);
        hair.lineTo(64, 78);
        hair.lineTo(74, 80);
        hair.cubicTo(76, 76, 71, 70, 72, 62);
        hair.cubicTo(74, 50, 74, 30, 52, 30);
        hair.closeSubpath();
        Fill(p, hair, look.hair, look);
    } else {
        // Hair at the temples.
        Fill(p, Ellipse(38.5, 46, 4, 9), look.hair, look);
        Fill(p, Ellipse(65.5, 46, 4, 9), look.hair, look);
    }
}

void DrawBeard(QPainter& p, const Figure& f, const Look& look) {
    if (f.rank == 13) {
        QPainterPath beard;
        beard.moveTo(38, 52);
        beard.cubicTo(38, 66, 44, 78, 52, 80);
        beard.cubicTo(60, 78, 66, 66, 66, 52);
        beard.cubicTo(62, 60, 58, 57, 52, 57);
        beard.cubicTo(46, 57, 42, 60, 38, 52);
        beard.closeSubpath();
        Fill(p, beard, look.hair, look);
        p.setPen(QPen(look.style == Style::Deco ? look.gold : Shade(look.hair, 1.35), 1.0));
        p.drawArc(QRectF(48, 59, 8, 3), 200 * 16, 140 * 16);
    } else if (f.rank == 11 && look.style != Style::Modern) {
        QPainterPath moustache;
        moustache.moveTo(52, 57);
        moustache.cubicTo(48, 55, 44, 57, 42, 60);
        moustache.cubicTo(46, 58.5, 49, 59, 52, 58.5);
        moustache.cubicTo(55, 59, 58, 58.5, 62, 60);
        moustache.cubicTo(60, 57, 56, 55, 52, 57);
        moustache.closeSubpath();
        Fill(p, moustache, look.hair, look);
    }
}

QPainterPath KingCrown(const Look& look) {
    if (look.style == Style::Deco) {
        // Stepped, like a ziggurat.
        return Polygon({{34, 34}, {34, 24}, {40, 24}, {40, 16}, {46, 16}, {46, 8}, {58, 8}, {58, 16}, {64, 16},
                        {64, 24}, {70, 24}, {70, 34}});
    }
    if (look.style == Style::Modern) {
        return Polygon({{35, 34}, {35, 14}, {43.5, 24}, {52, 8}, {60.5, 24}, {69, 14}, {69, 34}});
    }
    QPainterPath crown;
    crown.moveTo(35, 34);
    crown.lineTo(34, 16);
    crown.lineTo(40, 24);
    crown.lineTo(45, 11);
    crown.lineTo(52, 22);
    crown.lineTo(59, 11);
    crown.lineTo(64, 24);
    crown.lineTo(70, 16);
    crown.lineTo(69, 34);
    crown.closeSubpath();
    return crown;
}

void DrawHeadwear(QPainter& p, const Figure& f, const Look& look) {
    if (f.rank == 13) {
        Fill(p, KingCrown(look), look.gold, look);
        Fill(p, Polygon({{34, 29}, {70, 29}, {70, 35}, {34, 35}}), Shade(look.gold, 0.85), look);
        p.setPen(Qt::NoPen);
        p.setBrush(look.jewel);
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(42 + i * 10, 32), 2.0, 2.0);
        if (look.style == Style::Folk) {
            // Flowers on the crown's points.
            const QPointF tips[] = {{34, 16}, {45, 11}, {59, 11}, {70, 16}};
            for (const QPointF& t : tips) {
                p.setBrush(QColor(214, 36, 44));
                p.drawEllipse(t, 3.0, 3.0);
                p.setBrush(QColor(250, 204, 40));
                p.drawEllipse(t, 1.2, 1.2);
            }
        } else if (look.style == Style::Classic) {
            p.setBrush(look.gold);
            p.setPen(look.ink);
            for (const QPointF& t : {QPointF(34, 16), QPointF(45, 11), QPointF(59, 11), QPointF(70, 16)}) {
                p.drawEllipse(t, 1.8, 1.8);
            }
        }
        return;
    }
    if (f.rank == 12) {
        if (look.style == Style::Folk) {
            // A wreath of flowers with ribbons.
            p.setPen(QPen(look.ink.color(), 0.6));
            p.setBrush(QColor(36, 140, 64));
            p.drawEllipse(QRectF(34, 27, 36, 8));
            const QColor blooms[] = {{214, 36, 44}, {250, 204, 40}, {30, 82, 182}, {240, 110, 150}};
            for (int i = 0; i < 7; ++i) {
                const double x = 36 + i * 5.3;
                const double y = 29.5 - std::sin(i * M_PI / 6) * 3.5;
                p.setBrush(blooms[i % 4]);
                p.drawEllipse(QPointF(x, y), 3.0, 3.0);
                p.setBrush(QColor(255, 255, 255));
                p.drawEllipse(QPointF(x, y), 0.9, 0.9);
            }
            return;
        }
        // A small crown on the hair.
        QPainterPath crown;
        if (look.style == Style::Deco) {
            crown = Polygon({{38, 34}, {38, 26}, {45, 26}, {45, 18}, {59, 18}, {59, 26}, {66, 26}, {66, 34}});
        } else {
            crown.moveTo(38, 34);
            crown.lineTo(37, 22);
            crown.quadTo(44, 28, 45, 18);
            crown.quadTo(52, 26, 52, 14);
            crown.quadTo(52, 26, 59, 18);
            crown.quadTo(60, 28, 67, 22);
            crown.lineTo(66, 34);
            crown.closeSubpath();
        }
        Fill(p, crown, look.gold, look);
        p.setPen(Qt::NoPen);
        p.setBrush(look.jewel);
        p.drawEllipse(QPointF(52, 30), 2.2, 2.2);
        return;
    }
    // The jack's cap: a beret with a feather; in the folk set the red four-cornered cap of Kraków.
    if (look.style == Style::Folk) {
        Fill(p, Polygon({{34, 34}, {30, 22}, {44, 16}, {60, 16}, {74, 22}, {70, 34}}), QColor(214, 36, 44), look);
        Fill(p, Polygon({{34, 34}, {70, 34}, {70, 29}, {34, 29}}), QColor(30, 30, 34), look);
        // Peacock feather.
        p.setPen(QPen(QColor(36, 140, 64), 1.4));
        p.drawLine(QPointF(66, 20), QPointF(78, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(36, 140, 64));
        p.drawEllipse(QPointF(78, 5), 4.0, 5.0);
        p.setBrush(QColor(30, 82, 182));
        p.drawEllipse(QPointF(78, 5), 2.2, 2.8);
        p.setBrush(QColor(250, 204, 40));
        p.drawEllipse(QPointF(78, 5), 0.9, 1.1);
        return;
    }
    QPainterPath cap;
    cap.moveTo(32, 36);
    cap.cubicTo(30, 22, 44, 16, 56, 18);
    cap.cubicTo(68, 19, 76, 26, 74, 33);
    cap.cubicTo(62, 30, 44, 30, 32, 36);
    cap.closeSubpath();
    Fill(p, cap, look.second, look);
    QPainterPath feather;
    feather.moveTo(62, 22);
    feather.cubicTo(70, 12, 80, 8, 88, 4);
    feather.cubicTo(82, 12, 74, 20, 64, 24);
    feather.closeSubpath();
    Fill(p, feather, look.style == Style::Deco ? look.gold : look.trim, look);
}

// The held attribute, upright along the left edge, and the hand that holds it.
void DrawAttribute(QPainter& p, const Figure& f, const Look& look) {
    const QColor metal = look.style == Style::Deco ? look.gold : QColor(214, 218, 226);
    const QColor wood = look.style == Style::Deco ? look.gold : QColor(150, 96, 44);
    const double x = 18;
    switch (f.attribute) {
        case Attribute::Sword:
            Fill(p, Polygon({{x - 2.4, 96}, {x - 2.4, 10}, {x, 4}, {x + 2.4, 10}, {x + 2.4, 96}}), metal, look);
            Fill(p, Polygon({{x - 8, 86}, {x + 8, 86}, {x + 8, 89}, {x - 8, 89}}), look.gold, look);
            break;
        case Attribute::Sceptre:
            Fill(p, Polygon({{x - 1.8, 104}, {x - 1.8, 20}, {x + 1.8, 20}, {x + 1.8, 104}}), look.gold, look);
            Fill(p, Ellipse(x, 14, 6, 6), look.gold, look);
            Fill(p, Polygon({{x - 1, 8}, {x - 1, 2}, {x + 1, 2}, {x + 1, 8}}), look.gold, look);
            Fill(p, Polygon({{x - 3, 4}, {x + 3, 4}, {x + 3, 5.6}, {x - 3, 5.6}}), look.gold, look);
            break;
        case Attribute::Axe:
            Fill(p, Polygon({{x - 1.8, 104}, {x - 1.8, 8}, {x + 1.8, 8}, {x + 1.8, 104}}), wood, look);
            {
                QPainterPath blade;
                blade.moveTo(x + 1.8, 12);
                blade.cubicTo(x + 12, 8, x + 16, 18, x + 14, 30);
                blade.cubicTo(x + 10, 26, x + 6, 26, x + 1.8, 28);
                blade.closeSubpath();
                Fill(p, blade, metal, look);
            }
            break;
        case Attribute::Halberd:
            Fill(p, Polygon({{x - 1.6, 104}, {x - 1.6, 10}, {x + 1.6, 10}, {x + 1.6, 104}}), wood, look);
            Fill(p, Polygon({{x, 0}, {x + 3, 10}, {x - 3, 10}}), metal, look);
            {
                QPainterPath blade;
                blade.moveTo(x + 1.6, 12);
                blade.quadTo(x + 12, 14, x + 11, 26);
                blade.lineTo(x + 1.6, 22);
                blade.closeSubpath();
                Fill(p, blade, metal, look);
            }
            break;
        case Attribute::Flower: {
            p.setPen(QPen(QColor(40, 130, 60), 2.0));
            p.drawLine(QPointF(x, 96), QPointF(x + 2, 36));
            Fill(p, Ellipse(x + 6, 62, 5, 2.2), QColor(60, 150, 70), look);
            const QColor bloom = look.style == Style::Deco ? look.second : QColor(214, 36, 56);
            for (int k = 0; k < 6; ++k) {
                const double a = k * M_PI / 3;
                Fill(p, Ellipse(x + 2 + 4.6 * std::cos(a), 30 + 4.6 * std::sin(a), 3.6, 3.6), bloom, look);
            }
            Fill(p, Ellipse(x + 2, 30, 2.6, 2.6), look.gold, look);
            break;
        }
        case Attribute::Leaf: {
            p.setPen(QPen(QColor(40, 110, 50), 1.6));
            p.drawLine(QPointF(x, 100), QPointF(x, 30));
            const QColor leaf = look.style == Style::Deco ? look.gold : QColor(56, 146, 66);
            for (int k = 0; k < 3; ++k) {
                QPainterPath l;
                const double y = 34 + k * 14;
                l.moveTo(x, y + 8);
                l.cubicTo(x - 10, y + 2, x - 6, y - 8, x, y - 10);
                l.cubicTo(x + 6, y - 8, x + 10, y + 2, x, y + 8);
                l.closeSubpath();
                Fill(p, l, leaf, look);
            }
            break;
        }
    }
}

void DrawSuitMark(QPainter& p, const Figure& f, const Look& look) {
    const QColor ink = look.style == Style::Deco ? (IsRed(f.suit) ? look.second : look.gold) : SuitInk(f.suit);
    DrawSuit(p, f.suit, QRectF(80, 6, 14, 15), ink);
}

// The head and its hair, beard and headwear are drawn about (52, 50) and placed larger, about (54, 44).
void HeadSpace(QPainter& p) {
    p.translate(54, 44);
    p.scale(1.1, 1.1);
    p.translate(-52, -50);
}

void DrawHalf(QPainter& p, const Figure& f, const Look& look) {
    DrawAttribute(p, f, look);
    p.save();
    HeadSpace(p);
    DrawHair(p, f, look);
    p.restore();
    DrawRobe(p, f.suit, look);
    DrawArms(p, f, look);
    p.save();
    HeadSpace(p);
    DrawCollar(p, f, look);
    DrawFace(p, f, look);
    DrawBeard(p, f, look);
    DrawHeadwear(p, f, look);
    p.restore();
    DrawSuitMark(p, f, look);
}

void DrawBackground(QPainter& p, const QRectF& frame, const Figure& f, const Look& look) {
    p.fillRect(frame, look.background);
    if (look.style == Style::Modern) {
        // A large pale suit sign behind the figure.
        QColor tint = look.second;
        tint.setAlpha(46);
        const QRectF box = frame.adjusted(3, frame.height() * 0.25, -3, -frame.height() * 0.25);
        p.fillPath(SuitPath(f.suit, box), tint);
    } else if (look.style == Style::Deco) {
        // Gold rays from the centre.
        p.save();
        p.setClipRect(frame);
        const QPointF c = frame.center();
        QColor ray = look.gold;
        ray.setAlpha(60);
        p.setPen(QPen(ray, 0.5));
        for (int i = 0; i < 36; ++i) {
            const double a = i * M_PI / 18;
            p.drawLine(c, QPointF(c.x() + 80 * std::cos(a), c.y() + 80 * std::sin(a)));
        }
        p.restore();
    } else if (look.style == Style::Folk) {
        // Small flowers in the four corners of the frame.
        const QColor colours[] = {{214, 36, 44}, {36, 140, 64}, {250, 204, 40}, {30, 82, 182}};
        const QPointF corners[] = {frame.topLeft() + QPointF(3, 3), frame.topRight() + QPointF(-3, 3),
                                   frame.bottomLeft() + QPointF(3, -3), frame.bottomRight() + QPointF(-3, -3)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            p.drawEllipse(corners[i], 1.6, 1.6);
        }
    }
}

void DrawFrameLines(QPainter& p, const QRectF& frame, const Figure& f, const Look& look) {
    p.setBrush(Qt::NoBrush);
    switch (look.style) {
        case Style::Classic:
            p.setPen(QPen(SuitInk(f.suit), 0.45));
            p.drawRect(frame.adjusted(0.9, 0.9, -0.9, -0.9));
            p.setPen(QPen(QColor(20, 20, 24), 0.5));
            p.drawRect(frame);
            break;
        case Style::Modern:
            p.setPen(QPen(look.main, 0.9));
            p.drawRect(frame);
            break;
        case Style::Folk: {
            p.setPen(QPen(QColor(214, 36, 44), 0.6));
            p.drawRect(frame);
            p.setPen(QPen(QColor(36, 140, 64), 0.4));
            p.drawRect(frame.adjusted(1.0, 1.0, -1.0, -1.0));
            break;
        }
        case Style::Deco:
            p.setPen(QPen(look.gold, 0.6));
            p.drawRect(frame);
            p.setPen(QPen(look.gold, 0.3));
            p.drawRect(frame.adjusted(1.0, 1.0, -1.0, -1.0));
            break;
    }
}

}  // namespace

void DrawCourtFrame(QPainter& p, const QRectF& frame, int faceSet, int suit, int rank) {
    const Style style = StyleOf(faceSet);
    const Look look = LookFor(style, suit, rank);
    const Figure figure{rank, suit, AttributeFor(suit, rank)};
    DrawBackground(p, frame, figure, look);

    const double half = frame.height() / 2;
    for (int end = 0; end < 2; ++end) {
        p.save();
        p.setClipRect(QRectF(frame.left(), frame.top() + end * half, frame.width(), half));
        if (end == 1) {
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        p.translate(frame.left(), frame.top());
        p.scale(frame.width() / kHalfW, half / kHalfH);
        DrawHalf(p, figure, look);
        p.restore();
    }
    // The divider between the two ends.
    const QColor divider = style == Style::Deco ? look.gold : style == Style::Modern ? look.main : QColor(20, 20, 24);
    p.setPen(QPen(divider, style == Style::Modern ? 0.9 : 0.5));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    DrawFrameLines(p, frame, figure, look);
}

}  // namespace zarna::art
