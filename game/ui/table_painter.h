// The card table drawn into the main window's back buffer: the cloth, the four hands face up or down,
// the table in the flat or the perspective view, and the cards of the current trick.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>

#include "game/logic/uZarna.h"
#include "game/ui/card_images.h"
#include "game/ui/core/table_geometry.h"

namespace zarna {

// What the table shows besides the game state.
struct TableViewState {
    GamePhase Phase = GamePhase::Idle;
    std::array<bool, kPositionCount> FaceUp{};     // by screen position
    std::array<bool, kSeatCount> RevealedSeats{};  // by seat: shown face up wherever it sits
    bool DummyPlaysForComputer = false;
    bool TrickAwaitsCollection = false;
    uint8_t FaceSet = 1, BackSet = 1;
};

// The colours of the current colour set: the table's fill and the frame of a highlighted face.
struct TableColours {
    QColor Table{0, 192, 0};
    QColor FrameOuter{0, 128, 255};
    QColor FrameInner{0, 0, 255};
};

class TablePainter {
  public:
    // `clickText` is shown on the table while a full trick waits to be collected.
    TablePainter(const CardImages& images, const TableGeometry& geometry, const TableColours& colours,
                 QString clickText);

    // Sizes the buffer to the window's client area plus one pixel, stretches the cloth over it (a plain
    // green without one) and, from the auction on, paints the table over it.
    void PrepareBackBuffer(QImage& buffer, GameState& game, const TableViewState& view,
                           const QImage& cloth) const;
    // Renumbers the screen positions and draws hands, table and trick; nothing before the auction. In
    // the auction there is no dummy yet.
    void PaintTable(QImage& buffer, GameState& game, const TableViewState& view) const;

    // Both take pixel rectangles (left, top, right, bottom; right and bottom outside the card).
    void DrawCardFace(QPainter& painter, int variant, int faceSet, int suitNumber, int rankNumber,
                      const QRect& rect, bool highlight) const;
    void DrawCardBack(QPainter& painter, int variant, int backSet, const QRect& rect, bool highlight) const;

  private:
    QRect ToPixels(const RefRect& rect) const;
    QPoint ToPixels(const RefPoint& point) const;
    void DrawHand(QPainter& painter, GameState& game, const TableViewState& view,
                  const std::array<bool, kPositionCount>& faceUp, int position) const;
    void DrawTable(QPainter& painter, const TableViewState& view) const;
    void DrawClickText(QPainter& painter, QPoint anchor, bool centred, const QRect& area) const;
    void DrawTrick(QPainter& painter, const GameState& game, const TableViewState& view) const;

    const CardImages& images_;
    const TableGeometry& geometry_;
    TableColours colours_;
    QString clickText_;
};

}  // namespace zarna
