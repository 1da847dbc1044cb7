#include "game/ui/table_painter.h"

#include <QPolygon>

#include "game/components/fonts.h"

namespace zarna {
namespace {

const QColor kClothFallback(0, 96, 48);
const QColor kNavy(0, 0, 128), kSilver(192, 192, 192), kTeal(0, 128, 128), kBlue(0, 0, 255);

// The outline of (x1, y1) .. (x2 - 1, y2 - 1), one pixel wide.
void FrameLine(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1));
}

void CardFrame(QPainter& painter, const QRect& rect, const QColor& outer, const QColor& inner) {
    FrameLine(painter, rect, outer);
    FrameLine(painter, rect.adjusted(1, 1, -1, -1), inner);
}

}  // namespace

TablePainter::TablePainter(const CardImages& images, const TableGeometry& geometry,
                           const TableColours& colours, QString clickText)
    : images_(images), geometry_(geometry), colours_(colours), clickText_(std::move(clickText)) {}

QRect TablePainter::ToPixels(const RefRect& rect) const {
    const ScreenScale& s = geometry_.Scale();
    return QRect(QPoint(s.ScaleX(rect.X1), s.ScaleY(rect.Y1)),
                 QPoint(s.ScaleX(rect.X2) - 1, s.ScaleY(rect.Y2) - 1));
}

QPoint TablePainter::ToPixels(const RefPoint& point) const {
    return {geometry_.Scale().ScaleX(point.X), geometry_.Scale().ScaleY(point.Y)};
}

void TablePainter::PrepareBackBuffer(QImage& buffer, GameState& game, const TableViewState& view,
                                     const QImage& cloth) const {
    const QSize size(geometry_.ClientWidth() + 1, geometry_.ClientHeight() + 1);
    if (buffer.size() != size) buffer = QImage(size, QImage::Format_RGB32);
    buffer.fill(kClothFallback);
    if (!cloth.isNull()) {
        QPainter painter(&buffer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, size.width() - 1, size.height() - 1), cloth);
    }
    if (static_cast<int>(view.Phase) >= 3) PaintTable(buffer, game, view);
}

void TablePainter::PaintTable(QImage& buffer, GameState& game, const TableViewState& view) const {
    AssignScreenPositions(game, view.Phase, view.DummyPlaysForComputer);
    if (view.Phase < GamePhase::Auction) return;
    if (view.Phase == GamePhase::Auction) game.Dummy.reset();

    std::array<bool, kPositionCount> faceUp = view.FaceUp;
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        const int position = game.Seats[seat].ScreenPos - 1;
        if (view.RevealedSeats[seat] && position >= 0 && position < kPositionCount) faceUp[position] = true;
    }

    QPainter painter(&buffer);
    for (int position : {kLeftPosition, kTopPosition, kRightPosition})
        DrawHand(painter, game, view, faceUp, position);
    DrawTable(painter, view);
    if (game.PlayActive) DrawTrick(painter, game, view);
    DrawHand(painter, game, view, faceUp, kBottomPosition);
}

void TablePainter::DrawHand(QPainter& painter, GameState& game, const TableViewState& view,
                            const std::array<bool, kPositionCount>& faceUp, int position) const {
    const SeatIndex seat = SeatAtPosition(game, position);
    CardList& hand = game.Seats[seat].Hand;
    SortHand(hand);
    const bool highlight = view.Phase == GamePhase::Play && game.Dummy == seat;
    const int variant = HandVariant(position, geometry_.View3D());
    for (int n = 1; n <= hand.Count; ++n) {
        const QRect rect = ToPixels(geometry_.CardRectInHand(position, hand, n, faceUp[position]));
        const CardEntry& card = hand.Cards[n - 1];
        if (faceUp[position]) {
            DrawCardFace(painter, variant, view.FaceSet, card.Suit + 1, card.Rank + 2, rect, highlight);
        } else {
            DrawCardBack(painter, variant, view.BackSet, rect, highlight);
        }
    }
}

void TablePainter::DrawTable(QPainter& painter, const TableViewState& view) const {
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colours_.Table);
    if (geometry_.View3D()) {
        painter.setRenderHint(QPainter::Antialiasing);
        const std::array<RefPoint, 4> corners = geometry_.TableCorners();
        QPolygon top;
        for (const RefPoint& corner : corners) top << ToPixels(corner);
        painter.drawPolygon(top);
        if (view.TrickAwaitsCollection) {
            const QPoint nearLeft = top[0], farLeft = top[1], nearRight = top[3];
            DrawClickText(painter, {nearLeft.x() + nearRight.x(), nearLeft.y() + farLeft.y() - 20}, false,
                          {});
        }
        QPolygon edge;
        for (const RefPoint& corner : geometry_.TableFrontEdge()) edge << ToPixels(corner);
        painter.drawPolygon(edge);
    } else {
        const RefRect r = geometry_.FlatTableRect();
        const QRect table(QPoint(r.X1, r.Y1), QPoint(r.X2 - 1, r.Y2 - 1));
        painter.fillRect(table, colours_.Table);
        FrameLine(painter, table, Qt::black);
        if (view.TrickAwaitsCollection) DrawClickText(painter, {}, true, table);
    }
    painter.restore();
}

// In the perspective view `doubled` holds twice the text's top-left corner plus its size; in the flat
// view the text is centred in `area`.
void TablePainter::DrawClickText(QPainter& painter, QPoint doubled, bool centred, const QRect& area) const {
    painter.save();
    painter.setFont(SerifFont(16, true));
    const QFontMetrics metrics(painter.font());
    const QSize size(metrics.horizontalAdvance(clickText_), metrics.height());
    QRect box(QPoint((doubled.x() - size.width()) / 2, (doubled.y() - size.height()) / 2), size);
    if (centred) box.moveCenter(area.center());
    painter.fillRect(box, colours_.Table);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, clickText_);
    painter.restore();
}

void TablePainter::DrawTrick(QPainter& painter, const GameState& game, const TableViewState& view) const {
    for (int position = 0; position < kPositionCount; ++position) {
        for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
            const CardEntry& card = game.CurrentTrick.Cards[seat];
            if (!card.Present || game.Seats[seat].ScreenPos != position + 1) continue;
            DrawCardFace(painter, TrickVariant(position), view.FaceSet, card.Suit + 1, card.Rank + 2,
                         ToPixels(geometry_.TrickCardRect(position)), false);
        }
    }
}

void TablePainter::DrawCardFace(QPainter& painter, int variant, int faceSet, int suitNumber, int rankNumber,
                                const QRect& rect, bool highlight) const {
    DrawCardPicture(painter, rect, images_.CardImage(variant, faceSet, rankNumber, 5 - suitNumber));
    CardFrame(painter, rect, highlight ? colours_.FrameOuter : kNavy,
              highlight ? colours_.FrameInner : kSilver);
}

void TablePainter::DrawCardBack(QPainter& painter, int variant, int backSet, const QRect& rect,
                                bool highlight) const {
    DrawCardPicture(painter, rect, images_.CardBack(variant, backSet));
    CardFrame(painter, rect, highlight ? kTeal : kNavy, highlight ? kBlue : kSilver);
}

}  // namespace zarna
