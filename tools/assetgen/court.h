// The jacks, queens and kings: a double-ended figure in the picture frame of a court card, in the style
// of each face set.
#pragma once

#include <QPainter>
#include <QRectF>

namespace zarna::art {

// Draws the whole frame: background, figure (upper half and its turned copy), divider and frame lines.
void DrawCourtFrame(QPainter& p, const QRectF& frame, int faceSet, int suit, int rank);

}  // namespace zarna::art
