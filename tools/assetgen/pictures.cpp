#include "tools/assetgen/pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/assetgen/cards.h"
#include "tools/assetgen/colour_sets.h"
#include "tools/assetgen/paint_kit.h"
#include "tools/assetgen/suits.h"

namespace zarna::art {
namespace {

constexpr int kFactor = 4;

enum class HairStyle { None, Short, Long, Bob, Curly, Ponytail, Bun, Bald };

struct Person {
    QColor background, skin, hair, clothes;
    HairStyle hairStyle;
    bool woman, beard, moustache, glasses, earrings, necklace;
};

// Pictures 1, 3, 5 and 8 are men, 2, 4, 6 and 7 women (each speaks with the voice of its number).
const Person kPersons[] = {
    {{196, 200, 208}, {168, 172, 180}, {150, 154, 162}, {132, 136, 146}, HairStyle::Short, false, false, false,
     false, false, false},
    {{120, 170, 220}, {246, 212, 180}, {110, 70, 36}, {40, 80, 170}, HairStyle::Short, false, false, false,
     false, false, false},
    {{240, 180, 120}, {252, 222, 196}, {236, 196, 96}, {196, 36, 52}, HairStyle::Long, true, false, false,
     false, false, false},
    {{150, 196, 140}, {240, 206, 176}, {206, 206, 210}, {44, 110, 66}, HairStyle::Short, false, true, false,
     true, false, false},
    {{210, 170, 220}, {236, 200, 170}, {28, 24, 30}, {120, 50, 150}, HairStyle::Bob, true, false, false, false,
     true, false},
    {{246, 210, 120}, {150, 100, 66}, {30, 22, 20}, {230, 120, 30}, HairStyle::Curly, false, false, true, false,
     false, false},
    {{140, 210, 206}, {252, 226, 206}, {190, 70, 30}, {20, 130, 130}, HairStyle::Ponytail, true, false, false,
     false, false, false},
    {{230, 190, 196}, {244, 214, 194}, {220, 220, 226}, {90, 60, 120}, HairStyle::Bun, true, false, false, true,
     false, true},
    {{170, 186, 206}, {230, 190, 156}, {96, 70, 50}, {40, 44, 60}, HairStyle::Bald, false, false, true, false,
     false, false},
};

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath e;
    e.addEllipse(QPointF(cx, cy), rx, ry);
    return e;
}

void RoundedBackground(QPainter& p, const QColor& colour) {
    QRadialGradient g(QPointF(24, 16), 40);
    g.setColorAt(0, Shade(colour, 1.25));
    g.setColorAt(1, Shade(colour, 0.85));
    p.fillRect(QRectF(0, 0, 48, 48), g);
}

void DrawHairBack(QPainter& p, const Person& who) {
    p.setPen(Qt::NoPen);
    p.setBrush(who.hair);
    switch (who.hairStyle) {
        case HairStyle::Long: {
            QPainterPath hair;
            hair.moveTo(24, 8);
            hair.cubicTo(10, 8, 11, 24, 11, 36);
            hair.lineTo(37, 36);
            hair.cubicTo(37, 24, 38, 8, 24, 8);
            p.drawPath(hair);
            break;
        }
        case HairStyle::Bob: p.drawPath(Ellipse(24, 21, 13.5, 12.5)); break;
        case HairStyle::Ponytail:
            p.drawPath(Ellipse(36.5, 24, 4.5, 9));
            p.drawPath(Ellipse(24, 18, 12, 11));
            break;
        case HairStyle::Bun: p.drawPath(Ellipse(24, 7.5, 5.5, 4.5)); break;
        default: break;
    }
}

void DrawHairFront(QPainter& p, const Person& who) {
    p.setPen(Qt::NoPen);
    p.setBrush(who.hair);
    switch (who.hairStyle) {
        case HairStyle::Short: {
            QPainterPath hair;
            hair.moveTo(13.5, 21);
            hair.cubicTo(13, 10, 20, 8, 25, 8.5);
            hair.cubicTo(32, 9, 35.5, 13, 34.5, 21);
            hair.cubicTo(31, 15, 24, 14, 17, 15.5);
            hair.cubicTo(15.5, 17, 14.5, 19, 13.5, 21);
            p.drawPath(hair);
            break;
        }
        case HairStyle::Long:
        case HairStyle::Ponytail:
        case HairStyle::Bob:
        case HairStyle::Bun: {
            QPainterPath fringe;
            fringe.moveTo(13, 22);
            fringe.cubicTo(12, 10, 20, 8.5, 24, 8.5);
            fringe.cubicTo(30, 8.5, 36, 11, 35, 22);
            fringe.cubicTo(31, 15, 26, 14.5, 22, 14);
            fringe.cubicTo(18, 15, 15, 17, 13, 22);
            p.drawPath(fringe);
            break;
        }
        case HairStyle::Curly:
            for (int i = 0; i < 9; ++i) {
                const double a = M_PI * (0.95 + i * 0.1375);
                p.drawEllipse(QPointF(24 + 11 * std::cos(a), 19 + 10 * std::sin(a)), 4, 4);
            }
            break;
        case HairStyle::Bald:
            p.drawEllipse(QPointF(13.6, 22), 1.8, 4);
            p.drawEllipse(QPointF(34.4, 22), 1.8, 4);
            break;
        case HairStyle::None: break;
    }
}

void DrawFaceFeatures(QPainter& p, const Person& who) {
    const QColor ink(40, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(19.8, 23.5), 1.5, 1.7);
    p.drawEllipse(QPointF(28.2, 23.5), 1.5, 1.7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20.3, 23.0), 0.5, 0.5);
    p.drawEllipse(QPointF(28.7, 23.0), 0.5, 0.5);
    // Brows.
    p.setPen(QPen(Shade(who.hair, 0.7), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 20.2), QPointF(22, 19.6));
    p.drawLine(QPointF(26, 19.6), QPointF(30.5, 20.2));
    // Cheeks and smile.
    QColor blush(236, 120, 120, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    p.drawEllipse(QPointF(17.5, 28), 2.6, 1.8);
    p.drawEllipse(QPointF(30.5, 28), 2.6, 1.8);
    p.setPen(QPen(Shade(who.skin, 0.72), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24.5), QPointF(23.2, 27.5));
    p.setPen(QPen(who.woman ? QColor(196, 60, 76) : QColor(130, 60, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(20.5, 27.2, 7, 4), 200 * 16, 140 * 16);
    if (who.glasses) {
        p.setPen(QPen(QColor(30, 30, 36), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(19.8, 23.5), 3.5, 3.0);
        p.drawEllipse(QPointF(28.2, 23.5), 3.5, 3.0);
        p.drawLine(QPointF(23.3, 23.2), QPointF(24.7, 23.2));
    }
    if (who.beard) {
        QPainterPath beard;
        beard.moveTo(14.5, 25);
        beard.cubicTo(15, 35, 20, 38.5, 24, 38.5);
        beard.cubicTo(28, 38.5, 33, 35, 33.5, 25);
        beard.cubicTo(31, 30, 28, 29.5, 24, 29.5);
        beard.cubicTo(20, 29.5, 17, 30, 14.5, 25);
        p.setPen(Qt::NoPen);
        p.fillPath(beard, who.hair);
        p.setPen(QPen(Shade(who.skin, 0.6), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(21, 30.5, 6, 2.5), 200 * 16, 140 * 16);
    }
    if (who.moustache) {
        QPainterPath m;
        m.moveTo(24, 27.2);
        m.cubicTo(21, 25.8, 18.5, 27, 18, 29);
        m.cubicTo(20.5, 28, 22.5, 28.4, 24, 28.2);
        m.cubicTo(25.5, 28.4, 27.5, 28, 30, 29);
        m.cubicTo(29.5, 27, 27, 25.8, 24, 27.2);
        p.setPen(Qt::NoPen);
        p.fillPath(m, who.hair);
    }
    if (who.earrings) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 80));
        p.drawEllipse(QPointF(12.6, 29), 1.3, 1.3);
        p.drawEllipse(QPointF(35.4, 29), 1.3, 1.3);
    }
}

void DrawPerson(QPainter& p, const Person& who) {
    RoundedBackground(p, who.background);
    DrawHairBack(p, who);
    // Shoulders.
    QPainterPath body;
    body.moveTo(4, 49);
    body.cubicTo(5, 40, 13, 37, 24, 37);
    body.cubicTo(35, 37, 43, 40, 44, 49);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(body, who.clothes);
    // A collar line.
    p.setPen(QPen(Shade(who.clothes, 0.7), 1.0));
    p.drawLine(QPointF(24, 38), QPointF(24, 49));
    p.setPen(Qt::NoPen);
    p.setBrush(who.skin);
    p.drawPath(Ellipse(24, 36, 4.5, 4));  // neck
    p.drawEllipse(QPointF(13.4, 24.5), 2.0, 3.0);  // ears
    p.drawEllipse(QPointF(34.6, 24.5), 2.0, 3.0);
    p.drawPath(Ellipse(24, 23, 10.5, 12.5));
    if (who.necklace) {
        p.setBrush(QColor(250, 248, 240));
        for (int i = 0; i < 9; ++i) {
            const double a = M_PI * (0.15 + i * 0.0875);
            p.drawEllipse(QPointF(24 + 8 * std::cos(a), 36 + 5.5 * std::sin(a)), 0.9, 0.9);
        }
    }
    DrawHairFront(p, who);
    DrawFaceFeatures(p, who);
}

// Head and shoulders of nobody in particular.
void Silhouette(QPainter& p, const QColor& colour) {
    QPainterPath body;
    body.moveTo(6, 49);
    body.cubicTo(7, 38, 15, 35, 24, 35);
    body.cubicTo(33, 35, 41, 38, 42, 49);
    body.closeSubpath();
    body.addEllipse(QPointF(24, 21), 9.5, 11);
    p.fillPath(body, colour);
}

// The default picture: a plain grey silhouette.
void DrawSilhouette(QPainter& p) {
    RoundedBackground(p, kPersons[0].background);
    Silhouette(p, QColor(132, 138, 150));
}

void PaintPixelButton(QImage& image, WindowButton button) {
    image.fill(Qt::white);
    auto set = [&](int x, int y) { image.setPixel(x, y, qRgb(0, 0, 0)); };
    // A box with rounded corners, 15 x 15.
    for (int i = 2; i <= 12; ++i) {
        set(i, 0);
        set(i, 14);
        set(0, i);
        set(14, i);
    }
    set(1, 1);
    set(13, 1);
    set(1, 13);
    set(13, 13);
    switch (button) {
        case WindowButton::Close:
            // Two strokes, each two pixels thick, mirror images of each other.
            for (int i = 0; i < 7; ++i) {
                set(4 + i, 4 + i);
                set(10 - i, 4 + i);
                if (i < 6) {
                    set(5 + i, 4 + i);
                    set(9 - i, 4 + i);
                }
            }
            break;
        case WindowButton::Minimize:
            // Roll up into the header: a bar with a small triangle above it.
            for (int x = 4; x <= 10; ++x) {
                set(x, 9);
                set(x, 10);
            }
            for (int row = 0; row < 3; ++row) {
                for (int x = 7 - row; x <= 7 + row; ++x) set(x, 4 + row);
            }
            break;
        case WindowButton::Restore:
            // Unroll: the bar with the triangle below it.
            for (int x = 4; x <= 10; ++x) {
                set(x, 4);
                set(x, 5);
            }
            for (int row = 0; row < 3; ++row) {
                for (int x = 7 - (2 - row); x <= 7 + (2 - row); ++x) set(x, 8 + row);
            }
            break;
    }
}

}  // namespace

QImage PersonPicture(int number) {
    return Supersampled(kPortraitSize, kPortraitSize, kFactor, [&](QPainter& p) {
        if (number <= 0) DrawSilhouette(p);
        else DrawPerson(p, kPersons[std::min(number, 8)]);
    });
}

QImage ComputerPicture() {
    return Supersampled(kPortraitSize, kPortraitSize, kFactor, [](QPainter& p) {
        RoundedBackground(p, QColor(150, 176, 200));
        // Monitor with a card on its screen, on a stand.
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(20, 34, 8, 5), QColor(70, 74, 84));
        p.fillRect(QRectF(13, 38.5, 22, 3), QColor(56, 60, 70));
        QPainterPath monitor;
        monitor.addRoundedRect(QRectF(5, 7, 38, 28), 3, 3);
        p.fillPath(monitor, QColor(46, 50, 60));
        QLinearGradient screen(0, 10, 0, 31);
        screen.setColorAt(0, QColor(40, 140, 90));
        screen.setColorAt(1, QColor(16, 84, 50));
        p.fillRect(QRectF(8, 10, 32, 21), screen);
        p.save();
        p.translate(21, 20.5);
        p.rotate(-12);
        p.fillRect(QRectF(-5, -7.5, 10, 14), QColor(252, 251, 246));
        DrawSuit(p, kSpades, QRectF(-3, -3.6, 6, 6.6), QColor(22, 22, 30));
        p.restore();
        p.save();
        p.translate(29, 20.5);
        p.rotate(10);
        p.fillRect(QRectF(-5, -7.5, 10, 14), QColor(252, 251, 246));
        DrawSuit(p, kHearts, QRectF(-3, -3.3, 6, 6.2), QColor(204, 22, 36));
        p.restore();
        p.fillRect(QRectF(6, 42.5, 36, 4), QColor(70, 74, 84));  // keyboard
        p.setPen(QPen(QColor(150, 156, 166), 0.6));
        for (int i = 0; i < 8; ++i) p.drawLine(QPointF(8 + i * 4.3, 43.3), QPointF(10.5 + i * 4.3, 43.3));
    });
}

QImage QuestionPicture() {
    return Supersampled(kPortraitSize, kPortraitSize, kFactor, [](QPainter& p) {
        RoundedBackground(p, QColor(176, 180, 190));
        Silhouette(p, QColor(150, 154, 164));
        const QPainterPath mark = TextInBox("?", SerifBold(80), QRectF(14, 5, 20, 34));
        p.setPen(QPen(QColor(255, 255, 255), 3.0));
        p.drawPath(mark);
        p.fillPath(mark, QColor(200, 40, 50));
    });
}

QImage WindowButtonPicture(WindowButton button) {
    QImage image(kButtonSize, kButtonSize, QImage::Format_RGB32);
    PaintPixelButton(image, button);
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage SplashPicture() {
    const ColourSet& felt = ColourSetStyle(1);
    // The cards of the fan, painted first: a royal flush in spades.
    QImage fan[5];
    const int ranks[] = {10, 11, 12, 13, 14};
    for (int i = 0; i < 5; ++i) fan[i] = CardFace(1, kSpades, ranks[i]);
    return Supersampled(kSplashWidth, kSplashHeight, 2, [&](QPainter& p) {
        QRadialGradient cloth(QPointF(kSplashWidth * 0.35, kSplashHeight * 0.45), kSplashWidth * 0.8);
        cloth.setColorAt(0, felt.clothLight);
        cloth.setColorAt(1, Shade(felt.clothDark, 0.7));
        p.fillRect(QRectF(0, 0, kSplashWidth, kSplashHeight), cloth);
        // A thin gold frame.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(226, 190, 96), 2.0));
        p.drawRect(QRectF(6, 6, kSplashWidth - 12, kSplashHeight - 12));
        p.setPen(QPen(QColor(226, 190, 96, 140), 0.8));
        p.drawRect(QRectF(10, 10, kSplashWidth - 20, kSplashHeight - 20));

        // The fan of cards, turning about a point below them.
        const QPointF pivot(128, 250);
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(pivot);
            p.rotate(-26 + i * 13);
            const QRectF card(-34, -200, 68, 92);
            p.fillRect(card.translated(2.5, 2.5), QColor(0, 0, 0, 70));
            p.drawImage(card, fan[i]);
            p.setPen(QPen(QColor(120, 120, 130), 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawRect(card);
            p.restore();
        }
        // The name, with a shadow, and the line under it.
        const double left = 250;
        const QPainterPath title = TextAt("Zarna", SerifBold(74), left, 112);
        p.fillPath(title.translated(3, 3), QColor(0, 0, 0, 110));
        QLinearGradient gold(0, 56, 0, 114);
        gold.setColorAt(0, QColor(255, 236, 160));
        gold.setColorAt(0.55, QColor(226, 180, 70));
        gold.setColorAt(1, QColor(170, 120, 30));
        p.fillPath(title, gold);
        p.setPen(QPen(QColor(90, 60, 10), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(title);
        p.setPen(QPen(QColor(226, 190, 96), 1.2));
        p.drawLine(QPointF(left, 132), QPointF(474, 132));
        p.fillPath(TextAt("BRYDŻ", SansBold(18), left, 162), QColor(246, 240, 220));
        p.fillPath(TextAt("z komputerem i przez sieć", Sans(14), left, 188), QColor(214, 228, 214));
        const int suits[] = {kSpades, kHearts, kDiamonds, kClubs};
        for (int i = 0; i < 4; ++i) {
            DrawSuit(p, suits[i], QRectF(398 + i * 19, 148, 14, 15),
                     IsRed(suits[i]) ? QColor(230, 70, 70) : QColor(246, 240, 220));
        }
    });
}

}  // namespace zarna::art
