// Card pictures: faces of the four face sets, the four backs, and the lying variants of both.
#pragma once

#include <QImage>

namespace zarna::art {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// The upright face; `rank` 2..14 (11 jack .. 14 ace), `suit` 1 spades .. 4 clubs. Face sets 2..4 differ
// from set 1 only in the jack, queen and king.
QImage CardFace(int faceSet, int suit, int rank);

// Back 1..4, upright.
QImage CardBack(int number);

// Variant 2 (left side): the upright picture turned a quarter clockwise, its top toward the table's middle.
QImage LyingLeft(const QImage& upright);
// Variant 3 (right side): turned a quarter counter-clockwise.
QImage LyingRight(const QImage& upright);

}  // namespace zarna::art
