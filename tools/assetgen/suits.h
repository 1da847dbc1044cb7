// The four suit signs as outlines, numbered as the card files number them: 1 spades, 2 hearts, 3 diamonds,
// 4 clubs.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace zarna::art {

constexpr int kSpades = 1, kHearts = 2, kDiamonds = 3, kClubs = 4;

inline bool IsRed(int suit) { return suit == kHearts || suit == kDiamonds; }

// Ink colours of the indices and pips.
QColor SuitInk(int suit);

// The sign filling `box` (upright).
QPainterPath SuitPath(int suit, const QRectF& box);

// Fills the sign; `upsideDown` turns it about the box centre.
void DrawSuit(QPainter& p, int suit, const QRectF& box, const QColor& colour, bool upsideDown = false);

}  // namespace zarna::art
