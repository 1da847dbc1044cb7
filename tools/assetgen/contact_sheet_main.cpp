// Contact sheets of the DANE tree, for looking at: the cards, a table as the game lays it out, the colour
// sets with a floating window of each, and the other pictures.
// Usage: zarna_contact_sheet <DejaVu font folder> <DANE folder> <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <iostream>

#include "tools/assetgen/colour_sets.h"
#include "tools/assetgen/paint_kit.h"

namespace zarna {
namespace {

using art::ColourSetStyle;

QString gDane;

QImage Load(const QString& relative) {
    QImage image(gDane + "/" + relative);
    if (image.isNull()) std::cerr << "missing " << relative.toStdString() << "\n";
    return image;
}

QString CardFile(int set, int suit, int rank, int variant) {
    return QString("KARTY/%1%2%3%4.bmp").arg(set).arg(suit).arg(rank).arg(variant);
}

void Label(QPainter& p, int x, int y, const QString& text, const QColor& colour = QColor(40, 40, 40)) {
    p.setPen(colour);
    p.setFont(art::Sans(13));
    p.drawText(x, y, text);
}

// The table stretches every card picture by the display's scale; 1.6 is a 1280 x 960 display.
void DrawScaled(QPainter& p, const QRectF& target, const QImage& image) {
    p.drawImage(target, image);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(Qt::NoBrush);
    p.drawRect(target.adjusted(0, 0, -1, -1));
    p.setPen(QColor(192, 192, 192));
    p.drawRect(target.adjusted(1, 1, -2, -2));
}

QImage CardsSheet() {
    const double s = 1.6;
    const int cw = int(71 * s), ch = int(96 * s);
    QImage sheet(14 * (cw + 6) + 20, 8 * (ch + 26) + 40, QImage::Format_RGB32);
    sheet.fill(QColor(226, 226, 220));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int y = 24;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            DrawScaled(p, QRectF(10 + (rank - 2) * (cw + 6), y, cw, ch), Load(CardFile(1, suit, rank, 1)));
        }
        y += ch + 10;
    }
    Label(p, 10, 16, "Face set 1, upright, at the scale of a 1280 x 960 display");
    for (int set = 2; set <= 4; ++set) {
        Label(p, 10, y + 14, QString("Face set %1").arg(set));
        y += 20;
        int x = 10;
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 11; rank <= 13; ++rank) {
                DrawScaled(p, QRectF(x, y, cw * 0.9, ch * 0.9), Load(CardFile(set, suit, rank, 1)));
                x += int(cw * 0.9) + 4;
            }
        }
        y += int(ch * 0.9) + 6;
    }
    Label(p, 10, y + 14, "Backs 1..4, each upright, left and right");
    y += 20;
    int x = 10;
    for (int back = 1; back <= 4; ++back) {
        DrawScaled(p, QRectF(x, y, cw, ch), Load(QString("KARTY/revers%1%2.bmp").arg(back).arg(1)));
        x += cw + 4;
        DrawScaled(p, QRectF(x, y, ch, cw), Load(QString("KARTY/revers%1%2.bmp").arg(back).arg(2)));
        x += ch + 4;
        DrawScaled(p, QRectF(x, y, ch, cw), Load(QString("KARTY/revers%1%2.bmp").arg(back).arg(3)));
        x += ch + 14;
    }
    return sheet;
}

// A flat-view table of a 1280 x 960 display with the geometry of the game: hands of 13 cards with
// gaps between suits, the trick in the middle, the rose in the corner.
QImage TableSheet(int colourSet, int faceSet, int back) {
    const int W = 1280, H = 960;
    const double sx = W / 800.0, sy = H / 600.0;
    const art::ColourSet& view = ColourSetStyle(colourSet <= 6 ? colourSet : 1);
    QImage sheet(W, H, QImage::Format_RGB32);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, W, H), Load(QString("ZESTAWY/%1/TLA/t11.bmp").arg(colourSet)));
    const int Wc = 71, Hc = 96;
    const int L = int(600 - 2 * Hc - 40);
    const int L2 = H - int(2 * Hc * sy) - 40;
    p.setPen(Qt::black);
    p.setBrush(view.table);
    p.drawRect(QRect(int(Hc * sx) + 20, int(Hc * sy) + 20, int(Hc * sy) + L2 - int(Hc * sx), L2));
    // A hand: spades A K 10 4, hearts Q J 9, diamonds A 8 7 2, clubs K 5.
    struct Card {
        int suit, rank;
    };
    const Card hand[] = {{1, 14}, {1, 13}, {1, 10}, {1, 4}, {2, 12}, {2, 11}, {2, 9},
                         {3, 14}, {3, 8},  {3, 7},  {3, 2}, {4, 13}, {4, 5}};
    const int c = 13 + 4;
    auto slot = [&](int n) {
        int g = 0;
        for (int i = 1; i < n; ++i) g += hand[i].suit != hand[i - 1].suit;
        return n + g;
    };
    for (int n = 1; n <= 13; ++n) {
        const int off = slot(n) * (L - Wc) / c;
        const Card& k = hand[n - 1];
        const int faceSetOf = k.rank >= 11 && k.rank <= 13 ? faceSet : 1;
        // bottom
        DrawScaled(p, QRectF((20 / sx + Hc + off) * sx, (30 / sy + L + Hc) * sy, Wc * sx, Hc * sy),
                   Load(CardFile(faceSetOf, k.suit, k.rank, 1)));
        // left, face up (a revealed hand), running the other way
        const int offLeft = (c - slot(n)) * (L - Wc) / c;
        DrawScaled(p, QRectF(10, (20 / sy + Hc + offLeft) * sy, Hc * sx, Wc * sy),
                   Load(CardFile(faceSetOf, k.suit, k.rank, 2)));
        // right, face up
        DrawScaled(p, QRectF((30 / sx + L + Hc) * sx, (20 / sy + Hc + off) * sy, Hc * sx, Wc * sy),
                   Load(CardFile(faceSetOf, k.suit, k.rank, 3)));
        // top, backs
        const int offTop = n * (L - Wc) / 14;
        DrawScaled(p, QRectF((20 / sx + Hc + offTop) * sx, 10, Wc * sx, Hc * sy),
                   Load(QString("KARTY/revers%1%2.bmp").arg(back).arg(1)));
    }
    // The trick.
    DrawScaled(p, QRectF((20 / sx + Hc + (L - Wc) / 2.0) * sx, (10 / sy + L) * sy, Wc * sx, Hc * sy),
               Load(CardFile(faceSet, 2, 13, 1)));
    DrawScaled(p, QRectF((30 / sx + Hc) * sx, (20 / sy + Hc + (L - Wc) / 2.0) * sy, Hc * sx, Wc * sy),
               Load(CardFile(1, 2, 14, 2)));
    DrawScaled(p, QRectF((20 / sx + Hc + (L - Wc) / 2.0) * sx, (30 / sy + Hc) * sy, Wc * sx, Hc * sy),
               Load(CardFile(1, 2, 7, 1)));
    DrawScaled(p, QRectF((10 / sx + L) * sx, (20 / sy + Hc + (L - Wc) / 2.0) * sy, Hc * sx, Wc * sy),
               Load(CardFile(faceSet, 2, 12, 3)));
    // The rose in the bottom-right corner, with the seat letters the game writes on it.
    const QRect rose(W - int(120 * sx) - 70, H - int(120 * sy) - 80, int(120 * sx), int(120 * sy));
    p.drawImage(rose, Load(QString("ZESTAWY/%1/Roza/W.bmp").arg(colourSet)));
    p.setPen(Qt::white);
    p.setFont(art::Sans(8 * sy * 1.33));
    const QFontMetrics fm(p.font());
    auto letter = [&](const QString& t, int x, int y) { p.drawText(rose.left() + x, rose.top() + y + fm.ascent(), t); };
    const int w = fm.horizontalAdvance("S"), h = fm.height();
    letter("S", (rose.width() - w) / 2, rose.height() - h - int(20 * sy));
    letter("W", int(20 * sx), (rose.height() - h) / 2);
    letter("N", (rose.width() - w) / 2, int(20 * sy));
    letter("E", rose.width() - int(20 * sx) - w, (rose.height() - h) / 2);
    return sheet;
}

// A floating window as the game builds it: border tiled over everything, the header and the inside tiled
// in their rectangles, the buttons ANDed on, a grid with header and cell textures stretched.
void DrawWindow(QPainter& p, const QRect& r, int colourSet) {
    const art::ColourSet& view = ColourSetStyle(colourSet <= 6 ? colourSet : 1);
    const QString tex = QString("ZESTAWY/%1/Textury/").arg(colourSet);
    QImage buffer(r.size(), QImage::Format_RGB32);
    QPainter b(&buffer);
    b.fillRect(buffer.rect(), QBrush(Load(tex + "panBorder.bmp")));
    const int n = 2, W = r.width(), H = r.height();
    b.setPen(QColor(128, 128, 128));
    b.drawRect(0, 0, W - 1, H - 1);
    b.setPen(Qt::black);
    b.drawRect(1, 1, W - 3, H - 3);
    const QRect header(QPoint(n + 5, n + 5), QPoint(W - n - 6, n + 25));
    const QRect inner(QPoint(n + 5, n + 30), QPoint(W - n - 6, H - n - 6));
    b.fillRect(inner, QBrush(Load(tex + "panClient.bmp")));
    b.setPen(Qt::black);
    b.drawRect(inner);
    b.setBrushOrigin(header.topLeft());
    b.fillRect(header, QBrush(Load(tex + "panHeader.bmp")));
    b.drawRect(header);
    b.setPen(view.font);
    QFont caption = art::SansBold(13);
    b.setFont(caption);
    b.drawText(header.adjusted(5, 0, -45, 0), Qt::AlignVCenter | Qt::AlignLeft, "Licytacja");
    b.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    b.drawImage(QPoint(header.right() - 20, header.top() + 2), Load("Przyciski/close.bmp"));
    b.drawImage(QPoint(header.right() - 40, header.top() + 2), Load("Przyciski/minimize.bmp"));
    b.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A bidding-history grid.
    const QImage gh = Load(tex + "gridHeader.bmp"), gc = Load(tex + "gridCell.bmp");
    const QString heads[] = {"S", "W", "N", "E"};
    const QString cells[] = {"1\u2663", "pas", "1\u2665", "ktr", "2\u2660", "pas", "3NT", "pas"};
    const int cellW = (inner.width() - 10) / 4, cellH = 22;
    b.setFont(art::SansBold(14));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QRect cell(inner.left() + 5 + col * cellW, inner.top() + 5 + row * cellH, cellW, cellH);
            b.drawImage(cell, row == 0 ? gh : gc);
            b.setPen(Qt::black);
            b.drawRect(cell);
            QString text = row == 0 ? heads[col] : cells[(row - 1) * 4 + col];
            QColor ink = row == 0 ? QColor(128, 0, 0) : QColor(0, 0, 128);
            if (text.contains(QChar(0x2665))) ink = QColor(200, 0, 0);
            if (text.contains(QChar(0x2663)) || text.contains(QChar(0x2660))) ink = Qt::black;
            b.setPen(ink);
            b.drawText(cell, Qt::AlignCenter, text);
        }
    }
    b.setPen(view.font);
    b.setFont(art::Sans(13));
    b.drawText(inner.left() + 8, inner.top() + 5 + 3 * cellH + 22, "Kontrakt: 3 BA, rozgrywa S");
    b.end();
    p.drawImage(r.topLeft(), buffer);
}

QImage ColoursSheet() {
    const int rowH = 230;
    QImage sheet(1500, 8 * rowH + 20, QImage::Format_RGB32);
    sheet.fill(QColor(226, 226, 220));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    static const char* const kRose[] = {"S", "SW", "W", "WN", "N", "NE", "E", "ES"};
    for (int set = 1; set <= 8; ++set) {
        const int y = 10 + (set - 1) * rowH;
        const art::ColourSet& view = ColourSetStyle(set <= 6 ? set : 1);
        Label(p, 10, y + 14, QString("%1. %2").arg(set).arg(QString::fromUtf8(ColourSetStyle(set).name)));
        QImage cloth = Load(QString("ZESTAWY/%1/TLA/t11.bmp").arg(set));
        p.drawImage(QRect(10, y + 22, 260, 195), cloth);
        p.setPen(Qt::black);
        p.setBrush(view.table);
        p.drawRect(QRect(85, y + 70, 110, 100));
        DrawWindow(p, QRect(290, y + 8, 330, 210), set);
        // A highlighted card frame (the dummy's cards in play).
        const QRect card(640, y + 40, 71, 96);
        p.drawImage(card, Load(CardFile(1, 3, 12, 1)));
        p.setBrush(Qt::NoBrush);
        p.setPen(view.frameOuter);
        p.drawRect(card.adjusted(0, 0, -1, -1));
        p.setPen(view.frameInner);
        p.drawRect(card.adjusted(1, 1, -2, -2));
        for (int f = 0; f < 8; ++f) {
            p.drawImage(QRect(730 + f * 95, y + 60, 90, 90), Load(QString("ZESTAWY/%1/Roza/%2.bmp").arg(set).arg(kRose[f])));
        }
    }
    return sheet;
}

// Court cards of every face set at three times their size, to judge the figures.
QImage CourtsSheet() {
    const int cw = 71 * 3, ch = 96 * 3;
    QImage sheet(4 * (cw + 8) + 10, 4 * (ch + 8) + 10, QImage::Format_RGB32);
    sheet.fill(QColor(226, 226, 220));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int cards[][2] = {{2, 13}, {1, 12}, {3, 11}, {4, 13}};
    for (int set = 1; set <= 4; ++set) {
        for (int i = 0; i < 4; ++i) {
            DrawScaled(p, QRectF(10 + i * (cw + 8), 10 + (set - 1) * (ch + 8), cw, ch),
                       Load(CardFile(set, cards[(i + set) % 4][0], cards[(i + set) % 4][1], 1)));
        }
    }
    return sheet;
}

QImage PicturesSheet() {
    QImage sheet(1100, 560, QImage::Format_RGB32);
    sheet.fill(QColor(226, 226, 220));
    QPainter p(&sheet);
    Label(p, 10, 18, "Persons p0..p8, the computer, the question mark (at 2x)");
    for (int n = 0; n <= 8; ++n) p.drawImage(QRect(10 + n * 104, 28, 96, 96), Load(QString("twarze/p%1.bmp").arg(n)));
    p.drawImage(QRect(10, 136, 96, 96), Load("twarze/komputer.bmp"));
    p.drawImage(QRect(114, 136, 96, 96), Load("Przyciski/pytajnik.bmp"));
    for (int n = 0; n <= 8; ++n) p.drawImage(QPoint(230 + n * 54, 150), Load(QString("twarze/p%1.bmp").arg(n)));
    Label(p, 230, 220, "at their own size");
    const char* buttons[] = {"close", "minimize", "restore"};
    for (int i = 0; i < 3; ++i) {
        p.drawImage(QRect(760 + i * 70, 140, 60, 60), Load(QString("Przyciski/%1.bmp").arg(buttons[i])));
        p.drawImage(QPoint(780 + i * 70, 210), Load(QString("Przyciski/%1.bmp").arg(buttons[i])));
    }
    p.drawImage(QPoint(10, 250), Load("wineta.bmp"));
    Label(p, 520, 270, "The splash, 498 x 220");
    return sheet;
}

}  // namespace
}  // namespace zarna

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zarna_contact_sheet <DejaVu font folder> <DANE folder> <output folder>\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zarna::art::LoadFonts(argv[1]);
    zarna::gDane = argv[2];
    const QString out = argv[3];
    QDir().mkpath(out);
    bool ok = zarna::CardsSheet().save(out + "/cards.png");
    ok = zarna::TableSheet(1, 1, 1).save(out + "/table-1.png") && ok;
    ok = zarna::TableSheet(7, 3, 2).save(out + "/table-7.png") && ok;
    ok = zarna::CourtsSheet().save(out + "/courts.png") && ok;
    ok = zarna::ColoursSheet().save(out + "/colours.png") && ok;
    ok = zarna::PicturesSheet().save(out + "/pictures.png") && ok;
    return ok ? 0 : 1;
}
