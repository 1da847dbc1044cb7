// Shared means of the picture generator: supersampled painting, seamless noise, colours, fonts, text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <functional>

namespace zarna::art {

// Paints at `factor` times the size in the final pixel coordinates, then scales down by area averaging.
QImage Supersampled(int width, int height, int factor, const std::function<void(QPainter&)>& draw);

// Value noise whose lattice repeats every `period` cells: a picture whose size holds whole periods tiles
// without seams. At() gives 0..1.
class PeriodicNoise {
public:
    PeriodicNoise(uint32_t seed, int period) : seed_(seed), period_(period) {}
    double At(double x, double y) const;
    // Sum of `octaves` layers, each of twice the frequency (and so twice the period) of the one before.
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y, int period) const;
    double AtPeriod(double x, double y, int period) const;

    uint32_t seed_;
    int period_;
};

// Hash of a few integers to 0..1: a deterministic stand-in for random numbers.
double Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor);  // below 1 darker, above 1 lighter

// The DejaVu fonts are loaded from `folder`; false when one is missing.
bool LoadFonts(const QString& folder);
QFont SansBold(double pixelSize);
QFont Sans(double pixelSize);
QFont SerifBold(double pixelSize);

// The outline of `text` scaled into `box`: its ink fills the box's height and is centred, and is narrowed
// (never widened) when it would be wider than the box.
QPainterPath TextInBox(const QString& text, const QFont& font, const QRectF& box);

// The outline of `text` with its ink's left edge at x and its baseline at y.
QPainterPath TextAt(const QString& text, const QFont& font, double x, double baseline);

}  // namespace zarna::art
