#include "tools/assetgen/paint_kit.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace zarna::art {
namespace {

QString gSansFamily, gSansBoldFamily, gSerifBoldFamily;

double Smooth(double t) { return t * t * (3 - 2 * t); }

int Wrap(int v, int period) { return ((v % period) + period) % period; }

QFont MakeFont(const QString& family, double pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

QImage Supersampled(int width, int height, int factor, const std::function<void(QPainter&)>& draw) {
    QImage big(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(factor, factor);
        draw(p);
    }
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

double Hash01(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double PeriodicNoise::Lattice(int x, int y, int period) const {
    return Hash01(seed_, uint32_t(Wrap(x, period)), uint32_t(Wrap(y, period)) + uint32_t(period) * 7919u);
}

double PeriodicNoise::AtPeriod(double x, double y, int period) const {
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = Smooth(x - x0);
    const double fy = Smooth(y - y0);
    const double a = Lattice(x0, y0, period), b = Lattice(x0 + 1, y0, period);
    const double c = Lattice(x0, y0 + 1, period), d = Lattice(x0 + 1, y0 + 1, period);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double PeriodicNoise::At(double x, double y) const { return AtPeriod(x, y, period_); }

double PeriodicNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0;
    int period = period_;
    double scale = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * AtPeriod(x * scale, y * scale, period);
        total += weight;
        weight *= 0.5;
        scale *= 2;
        period *= 2;
    }
    return sum / total;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor Shade(const QColor& c, double factor) {
    if (factor <= 1) return Mix(Qt::black, c, factor);
    return Mix(c, Qt::white, factor - 1);
}

bool LoadFonts(const QString& folder) {
    auto load = [&](const char* file, QString& family) {
        const int id = QFontDatabase::addApplicationFont(folder + "/" + file);
        if (id < 0) return false;
        family = QFontDatabase::applicationFontFamilies(id).value(0);
        return !family.isEmpty();
    };
    return load("DejaVuSans.ttf", gSansFamily) && load("DejaVuSans-Bold.ttf", gSansBoldFamily) &&
           load("DejaVuSerif-Bold.ttf", gSerifBoldFamily);
}

QFont SansBold(double pixelSize) { return MakeFont(gSansBoldFamily, pixelSize, true); }
QFont Sans(double pixelSize) { return MakeFont(gSansFamily, pixelSize, false); }
QFont SerifBold(double pixelSize) { return MakeFont(gSerifBoldFamily, pixelSize, true); }

QPainterPath TextInBox(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty()) return path;
    const double sy = box.height() / ink.height();
    const double sx = std::min(sy, box.width() / ink.width());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QPainterPath TextAt(const QString& text, const QFont& font, double x, double baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.translated(x - path.boundingRect().left(), baseline);
}

}  // namespace zarna::art
