#include "tools/assetgen/cards.h"

#include <QTransform>
#include <cmath>
#include <vector>

#include "tools/assetgen/court.h"
#include "tools/assetgen/paint_kit.h"
#include "tools/assetgen/suits.h"

namespace zarna::art {
namespace {

constexpr int kFactor = 4;
const QColor kPaper(253, 252, 247);

QString RankText(int rank) {
    switch (rank) {
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        case 14: return "A";
        default: return QString::number(rank);
    }
}

// Rank and suit in the top-left corner; the card's turned copy puts them in the bottom-right one too.
// They stay within the leftmost 16 pixels, the strip that shows when cards overlap in a hand.
void DrawCornerIndex(QPainter& p, int suit, int rank) {
    const QColor ink = SuitInk(suit);
    const QRectF rankBox = rank == 10 ? QRectF(2.2, 3.6, 13.2, 12.0) : QRectF(3.0, 3.6, 11.4, 12.0);
    p.fillPath(TextInBox(RankText(rank), SansBold(40), rankBox), ink);
    DrawSuit(p, suit, QRectF(3.6, 18.4, 10.4, 11.0), ink);
}

void DrawIndices(QPainter& p, int suit, int rank) {
    DrawCornerIndex(p, suit, rank);
    p.save();
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    DrawCornerIndex(p, suit, rank);
    p.restore();
}

// Pip centres of the numbered cards on a grid of three columns.
std::vector<QPointF> PipCentres(int rank) {
    const double L = 24.6, C = 35.5, R = 46.4;
    const double top = 16.0, bottom = 80.0, mid = 48.0;
    const double q1 = 37.3, q3 = 58.7;  // rows of four-row layouts
    switch (rank) {
        case 2: return {{C, top}, {C, bottom}};
        case 3: return {{C, top}, {C, mid}, {C, bottom}};
        case 4: return {{L, top}, {R, top}, {L, bottom}, {R, bottom}};
        case 5: return {{L, top}, {R, top}, {C, mid}, {L, bottom}, {R, bottom}};
        case 6: return {{L, top}, {R, top}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
        case 7: return {{L, top}, {R, top}, {C, (top + mid) / 2}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
        case 8:
            return {{L, top}, {R, top}, {C, (top + mid) / 2}, {L, mid}, {R, mid}, {C, (mid + bottom) / 2},
                    {L, bottom}, {R, bottom}};
        case 9:
            return {{L, top}, {R, top}, {L, q1}, {R, q1}, {C, mid}, {L, q3}, {R, q3}, {L, bottom}, {R, bottom}};
        case 10:
            return {{L, top}, {R, top}, {C, (top + q1) / 2 - 0.6}, {L, q1}, {R, q1}, {L, q3}, {R, q3},
                    {C, (q3 + bottom) / 2 + 0.6}, {L, bottom}, {R, bottom}};
    }
    return {};
}

void DrawPips(QPainter& p, int suit, int rank) {
    const double w = 13.0, h = 14.0;
    for (const QPointF& c : PipCentres(rank)) {
        DrawSuit(p, suit, QRectF(c.x() - w / 2, c.y() - h / 2, w, h), SuitInk(suit), c.y() > 48.5);
    }
}

void DrawAce(QPainter& p, int suit) {
    const QPointF centre(kCardWidth / 2.0, kCardHeight / 2.0);
    if (suit == kSpades) {
        // The ace of spades carries the deck's ornament: a ring of small spades around a large one.
        p.setPen(QPen(QColor(22, 22, 30), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 21.5, 21.5);
        p.setPen(QPen(QColor(180, 140, 50), 0.6));
        p.drawEllipse(centre, 19.8, 19.8);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            const QPointF c(centre.x() + 24.6 * std::sin(a), centre.y() - 24.6 * std::cos(a));
            p.save();
            p.translate(c);
            p.rotate(i * 30);
            p.fillPath(SuitPath(kSpades, QRectF(-1.6, -1.8, 3.2, 3.6)), QColor(22, 22, 30));
            p.restore();
        }
        DrawSuit(p, kSpades, QRectF(centre.x() - 15, centre.y() - 16.5, 30, 32), SuitInk(kSpades));
        p.fillPath(SuitPath(kSpades, QRectF(centre.x() - 4.2, centre.y() - 6.2, 8.4, 9.0)), QColor(200, 160, 70));
        return;
    }
    const double w = suit == kDiamonds ? 24 : 26, h = 28;
    DrawSuit(p, suit, QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), SuitInk(suit));
}

}  // namespace

QImage CardFace(int faceSet, int suit, int rank) {
    return Supersampled(kCardWidth, kCardHeight, kFactor, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), kPaper);
        if (rank >= 11 && rank <= 13) {
            DrawCourtFrame(p, QRectF(16.5, 6.5, 38.0, 83.0), faceSet, suit, rank);
        } else if (rank == 14) {
            DrawAce(p, suit);
        } else {
            DrawPips(p, suit, rank);
        }
        DrawIndices(p, suit, rank);
    });
}

QImage LyingLeft(const QImage& upright) { return upright.transformed(QTransform().rotate(90)); }

QImage LyingRight(const QImage& upright) { return upright.transformed(QTransform().rotate(-90)); }

}  // namespace zarna::art
