#include "tools/assetgen/colour_sets.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/assetgen/paint_kit.h"

namespace zarna::art {
namespace {

constexpr int kClothWidth = 1024, kClothHeight = 768;
constexpr int kRoseSize = 240;

const ColourSet kSets[] = {
    {1, "Zielone sukno", Cloth::Felt, {14, 62, 36}, {38, 116, 66},
     {34, 122, 70}, {28, 24, 20}, {255, 204, 0}, {230, 110, 0},
     Stone::Marble, {18, 58, 38}, {70, 120, 88},
     {247, 242, 226}, {232, 224, 200}, {240, 226, 178}, {204, 180, 118},
     {236, 222, 176}, {206, 186, 130}, {252, 249, 238}, {236, 196, 90}},
    {2, "Granat", Cloth::Felt, {12, 24, 62}, {36, 62, 132},
     {42, 74, 142}, {14, 24, 62}, {255, 214, 0}, {255, 140, 0},
     Stone::Marble, {16, 26, 66}, {70, 92, 150},
     {236, 241, 248}, {220, 229, 241}, {214, 226, 244}, {160, 182, 220},
     {212, 224, 242}, {170, 190, 224}, {247, 250, 254}, {120, 200, 255}},
    {3, "Bordo", Cloth::Felt, {62, 10, 20}, {128, 30, 46},
     {126, 30, 46}, {66, 12, 22}, {255, 220, 80}, {214, 130, 0},
     Stone::Marble, {66, 14, 24}, {140, 56, 70},
     {249, 240, 234}, {238, 222, 214}, {238, 212, 202}, {200, 154, 142},
     {236, 212, 202}, {206, 162, 150}, {253, 248, 245}, {240, 190, 110}},
    {4, "Skóra", Cloth::Leather, {96, 58, 28}, {168, 116, 64},
     {74, 100, 56}, {56, 34, 14}, {255, 232, 120}, {186, 92, 0},
     Stone::Wood, {76, 46, 22}, {146, 98, 56},
     {246, 238, 220}, {232, 218, 190}, {232, 212, 170}, {192, 160, 108},
     {230, 210, 168}, {196, 166, 116}, {251, 247, 236}, {250, 206, 110}},
    {5, "Grafit", Cloth::Felt, {30, 34, 40}, {70, 78, 90},
     {58, 96, 112}, {22, 24, 28}, {0, 204, 255}, {0, 112, 204},
     Stone::Marble, {28, 31, 36}, {92, 98, 110},
     {240, 241, 243}, {224, 226, 230}, {218, 222, 228}, {172, 178, 190},
     {216, 220, 226}, {176, 182, 194}, {250, 250, 251}, {110, 210, 240}},
    {6, "Morska toń", Cloth::Felt, {8, 54, 60}, {30, 118, 122},
     {22, 104, 108}, {8, 48, 52}, {255, 204, 64}, {232, 112, 40},
     Stone::Marble, {10, 50, 56}, {58, 128, 130},
     {238, 247, 245}, {218, 236, 232}, {204, 234, 229}, {142, 198, 192},
     {200, 232, 226}, {146, 200, 194}, {248, 252, 251}, {250, 210, 110}},
    {7, "Mahoń", Cloth::Planks, {56, 20, 12}, {128, 58, 32},
     {34, 122, 70}, {28, 24, 20}, {255, 204, 0}, {230, 110, 0},
     Stone::Wood, {54, 22, 12}, {120, 58, 34},
     {248, 242, 228}, {234, 224, 204}, {238, 218, 176}, {200, 164, 110},
     {234, 214, 172}, {202, 170, 118}, {252, 249, 240}, {236, 196, 90}},
    {8, "Dębowy parkiet", Cloth::Parquet, {120, 80, 40}, {196, 148, 92},
     {34, 122, 70}, {28, 24, 20}, {255, 204, 0}, {230, 110, 0},
     Stone::Wood, {70, 46, 24}, {136, 96, 56},
     {246, 240, 226}, {230, 220, 200}, {226, 204, 162}, {184, 152, 104},
     {226, 206, 166}, {190, 160, 112}, {251, 248, 240}, {236, 196, 90}},
};

using PixelFunction = std::function<QColor(int x, int y)>;

QImage PaintPixels(int width, int height, const PixelFunction& colourAt) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QColor c = colourAt(x, y);
            line[x * 3] = uchar(c.red());
            line[x * 3 + 1] = uchar(c.green());
            line[x * 3 + 2] = uchar(c.blue());
        }
    }
    return image;
}

// Darker towards the edges, as under a lamp over the table.
double Vignette(int x, int y, int width, int height, double strength) {
    const double dx = (x - width / 2.0) / (width / 2.0);
    const double dy = (y - height / 2.0) / (height / 2.0);
    return 1.0 - strength * std::min(1.0, (dx * dx + dy * dy) / 2.0);
}

QImage FeltCloth(const ColourSet& set) {
    const PeriodicNoise mottle(set.number * 101u + 1, 8);
    const PeriodicNoise fibre(set.number * 101u + 2, 512);
    return PaintPixels(kClothWidth, kClothHeight, [&](int x, int y) {
        const double m = mottle.Fractal(x / 128.0, y / 128.0, 4);
        const double f = fibre.At(x / 2.0, y / 2.0) - 0.5;
        const double t = 0.55 + (m - 0.5) * 0.55 + f * 0.10;
        return Shade(Mix(set.clothDark, set.clothLight, t), Vignette(x, y, kClothWidth, kClothHeight, 0.45));
    });
}

QImage LeatherCloth(const ColourSet& set) {
    const PeriodicNoise mottle(set.number * 101u + 3, 6);
    const PeriodicNoise pores(set.number * 101u + 4, 256);
    return PaintPixels(kClothWidth, kClothHeight, [&](int x, int y) {
        const double m = mottle.Fractal(x / 170.0, y / 170.0, 5);
        const double pore = pores.Fractal(x / 4.0, y / 4.0, 2);
        double t = 0.5 + (m - 0.5) * 0.9;
        if (pore < 0.32) t -= 0.10;
        return Shade(Mix(set.clothDark, set.clothLight, t), Vignette(x, y, kClothWidth, kClothHeight, 0.5));
    });
}

// Wood grain along x; `along` and `across` in pixels, `seed` tells one board from another.
double Grain(const PeriodicNoise& noise, double along, double across, uint32_t seed) {
    const double warp = noise.Fractal(along / 180.0 + seed * 3.1, across / 14.0, 3);
    const double rings = 0.5 + 0.5 * std::sin(across * 0.55 + warp * 9.0 + seed);
    const double streak = noise.At(along / 40.0 + seed * 7.3, across * 1.3);
    return 0.55 * rings + 0.45 * streak;
}

QImage PlankCloth(const ColourSet& set) {
    const PeriodicNoise noise(set.number * 101u + 5, 4096);
    const int plank = 96;
    return PaintPixels(kClothWidth, kClothHeight, [&](int x, int y) {
        const int row = y / plank;
        const int joint = int(Hash01(row, 11) * 700) + 160;  // where the boards of this row meet
        const uint32_t board = uint32_t(row * 2 + (x > joint ? 1 : 0));
        const double tone = Hash01(board, 17) * 0.35 - 0.15;
        const double g = Grain(noise, x, y, board);
        double t = 0.35 + tone + (g - 0.5) * 0.5;
        const int inRow = y % plank;
        if (inRow < 2 || std::abs(x - joint) < 1) t = 0.02;  // the gaps between boards
        else if (inRow < 4) t -= 0.12;
        return Shade(Mix(set.clothDark, set.clothLight, t), Vignette(x, y, kClothWidth, kClothHeight, 0.5));
    });
}

// Basket-weave parquet: squares of four strips, alternately lying and standing.
QImage ParquetCloth(const ColourSet& set) {
    const PeriodicNoise noise(set.number * 101u + 6, 4096);
    const int square = 128, strip = 32;
    return PaintPixels(kClothWidth, kClothHeight, [&](int x, int y) {
        const int cx = x / square, cy = y / square;
        const bool lying = (cx + cy) % 2 == 0;
        const int along = lying ? x : y, across = lying ? y : x;
        const int stripIndex = (across % square) / strip;
        const uint32_t block = uint32_t((cy * 64 + cx) * 4 + stripIndex);
        const double tone = Hash01(block, 23) * 0.4 - 0.2;
        const double g = Grain(noise, along, across, block);
        double t = 0.45 + tone + (g - 0.5) * 0.45;
        if (across % strip == 0 || along % square == 0) t = 0.05;  // joints
        return Shade(Mix(set.clothDark, set.clothLight, t), Vignette(x, y, kClothWidth, kClothHeight, 0.45));
    });
}

}  // namespace

const ColourSet& ColourSetStyle(int number) { return kSets[std::clamp(number, 1, 8) - 1]; }

QImage TableCloth(const ColourSet& set) {
    switch (set.cloth) {
        case Cloth::Felt: return FeltCloth(set);
        case Cloth::Leather: return LeatherCloth(set);
        case Cloth::Planks: return PlankCloth(set);
        case Cloth::Parquet: return ParquetCloth(set);
    }
    return {};
}

QImage PanelBorder(const ColourSet& set) {
    const int size = 64;
    const PeriodicNoise noise(set.number * 211u + 1, 4);
    if (set.border == Stone::Wood) {
        return PaintPixels(size, size, [&](int x, int y) {
            const double warp = noise.Fractal(x / 16.0, y / 16.0, 3);
            const double rings = 0.5 + 0.5 * std::sin(2 * M_PI * (3 * y / double(size)) + warp * 5.0);
            const double fine = noise.Fractal(x / 2.0, y / 16.0, 2);
            return Mix(set.borderDark, set.borderLight, 0.25 + rings * 0.4 + (fine - 0.5) * 0.3);
        });
    }
    // Marble: soft clouds crossed by veins.
    return PaintPixels(size, size, [&](int x, int y) {
        const double cloud = noise.Fractal(x / 16.0, y / 16.0, 4);
        const double v = std::sin(2 * M_PI * (x + 2 * y) / double(size) + cloud * 7.0);
        const double vein = std::pow(1.0 - std::abs(v), 6.0);
        return Mix(set.borderDark, set.borderLight, 0.15 + cloud * 0.45 + vein * 0.45);
    });
}

QImage PanelClient(const ColourSet& set) {
    const int size = 128;
    const PeriodicNoise cloud(set.number * 307u + 1, 4);
    const PeriodicNoise thread(set.number * 307u + 2, 64);
    // Linen: faint threads both ways over soft clouds.
    return PaintPixels(size, size, [&](int x, int y) {
        const double c = cloud.Fractal(x / 32.0, y / 32.0, 4);
        const double warp = thread.At(x / 2.0, y / 32.0 * 8) - 0.5;
        const double weft = thread.At(x / 32.0 * 8 + 17, y / 2.0) - 0.5;
        const double weave = ((x + y) % 2 == 0 ? 0.04 : -0.04);
        return Mix(set.paper, set.paperShade, 0.35 + (c - 0.5) * 0.6 + (warp + weft) * 0.25 + weave);
    });
}

QImage PanelHeader(const ColourSet& set) {
    const int width = 64, height = 22;
    const PeriodicNoise noise(set.number * 401u + 1, 8);
    return PaintPixels(width, height, [&](int x, int y) {
        const double t = y / 20.0;
        QColor c = Mix(set.headerTop, set.headerBottom, t);
        if (y == 0) c = Shade(c, 1.35);  // a light top edge
        if (y >= 20) c = Shade(c, 0.8);
        return Shade(c, 1.0 + (noise.At(x / 8.0, y / 8.0) - 0.5) * 0.06);
    });
}

QImage GridHeader(const ColourSet& set) {
    const int width = 64, height = 24;
    return PaintPixels(width, height, [&](int x, int y) {
        QColor c = Mix(set.gridHeaderTop, set.gridHeaderBottom, y / double(height - 1));
        if (y == 0 || x == 0) c = Shade(c, 1.3);
        if (y == height - 1 || x == width - 1) c = Shade(c, 0.82);
        return c;
    });
}

QImage GridCell(const ColourSet& set) {
    const int width = 64, height = 24;
    const PeriodicNoise noise(set.number * 503u + 1, 8);
    return PaintPixels(width, height, [&](int x, int y) {
        const double t = y / double(height - 1);
        QColor c = Shade(set.gridCell, 1.0 - 0.035 * t);
        return Shade(c, 1.0 + (noise.At(x / 8.0, y / 3.0) - 0.5) * 0.025);
    });
}

QImage RoseFrame(const ColourSet& set, int frame) {
    return Supersampled(kRoseSize, kRoseSize, 3, [&](QPainter& p) {
        const QPointF c(kRoseSize / 2.0, kRoseSize / 2.0);
        // The plate.
        QRadialGradient plate(c, kRoseSize * 0.75);
        plate.setColorAt(0, Shade(set.borderLight, 0.9));
        plate.setColorAt(1, Shade(set.borderDark, 0.7));
        p.fillRect(QRectF(0, 0, kRoseSize, kRoseSize), plate);
        p.setPen(QPen(Shade(set.borderDark, 0.5), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, kRoseSize - 2, kRoseSize - 2));

        const QColor metal(214, 212, 204), dim = Shade(set.borderDark, 0.55);
        // Outer ring, lit in the segment of the direction shown.
        const double outer = 114, ring = 92, band = 50;
        p.setPen(Qt::NoPen);
        p.setBrush(dim);
        p.drawEllipse(c, outer, outer);
        const double heading = 90.0 + 45.0 * frame;  // degrees, y pointing down: 90 is the bottom
        {
            QPainterPath lit;
            const QRectF box(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
            lit.arcMoveTo(box, -(heading - 22.5));
            lit.arcTo(box, -(heading - 22.5), -45);
            const QRectF inner(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring);
            lit.arcTo(inner, -(heading + 22.5), 45);
            lit.closeSubpath();
            QRadialGradient glow(c, outer);
            glow.setColorAt(ring / outer, Shade(set.roseAccent, 0.8));
            glow.setColorAt(1, Shade(set.roseAccent, 1.25));
            p.fillPath(lit, glow);
        }
        p.setPen(QPen(metal, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, outer, outer);
        p.drawEllipse(c, ring, ring);
        // Ticks every 15 degrees.
        for (int i = 0; i < 24; ++i) {
            const double a = i * M_PI / 12;
            const double r1 = i % 2 == 0 ? ring + 4 : ring + 8;
            p.setPen(QPen(metal, i % 6 == 0 ? 2.0 : 1.0));
            p.drawLine(QPointF(c.x() + r1 * std::cos(a), c.y() + r1 * std::sin(a)),
                       QPointF(c.x() + (outer - 4) * std::cos(a), c.y() + (outer - 4) * std::sin(a)));
        }
        // The dark band on which the program writes the seat letters.
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(set.borderDark, 0.45));
        p.drawEllipse(c, ring - 1, ring - 1);
        p.setPen(QPen(Shade(metal, 0.8), 1.0));
        p.setBrush(Shade(set.borderDark, 0.8));
        p.drawEllipse(c, band, band);

        // The star: four long and four short points, each split into a lit and a shaded half; the point
        // of the direction shown is in the accent colour.
        for (int k = 0; k < 8; ++k) {
            const double a = (90.0 + 45.0 * k) * M_PI / 180;
            const double len = k % 2 == 0 ? 47 : 32;
            const double half = k % 2 == 0 ? 9.5 : 7;
            const QPointF tip(c.x() + len * std::cos(a), c.y() + len * std::sin(a));
            const QPointF left(c.x() + half * std::cos(a - M_PI / 4), c.y() + half * std::sin(a - M_PI / 4));
            const QPointF right(c.x() + half * std::cos(a + M_PI / 4), c.y() + half * std::sin(a + M_PI / 4));
            const bool shown = k == frame;
            const QColor face = shown ? set.roseAccent : (k % 2 == 0 ? metal : Shade(metal, 0.8));
            QPainterPath one, two;
            one.moveTo(c);
            one.lineTo(left);
            one.lineTo(tip);
            one.closeSubpath();
            two.moveTo(c);
            two.lineTo(tip);
            two.lineTo(right);
            two.closeSubpath();
            p.fillPath(one, Shade(face, 1.12));
            p.fillPath(two, Shade(face, 0.72));
        }
        p.setPen(QPen(Shade(metal, 0.6), 1.0));
        p.setBrush(set.roseAccent);
        p.drawEllipse(c, 5, 5);
    });
}

}  // namespace zarna::art
