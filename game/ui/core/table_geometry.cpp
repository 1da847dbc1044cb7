#include "game/ui/core/table_geometry.h"

#include <algorithm>

namespace zarna {

int HandVariant(int position, bool view3D) {
    if (view3D) return 1;
    return position == kLeftPosition ? 2 : position == kRightPosition ? 3 : 1;
}

int TrickVariant(int position) { return position == kLeftPosition ? 2 : position == kRightPosition ? 3 : 1; }

RefPoint Project3D(int32_t x, int32_t y, int32_t z, int32_t d) {
    const int64_t depth = int64_t(z) + d;
    return {RoundHalfEven(int64_t(d) * x, depth) + 400, RoundHalfEven(int64_t(d) * y, depth) - 400};
}

RefRect ProjectCardRect(int32_t x, int32_t y, int32_t z, int32_t d, CardSize card) {
    const RefPoint topLeft = Project3D(x, y, z, d);
    const RefPoint bottomRight = Project3D(x + card.Width, y + card.Height, z, d);
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

SeatIndex SeatAtPosition(const GameState& game, int position) {
    SeatIndex found = kSouth;
    for (SeatIndex seat : {kNorth, kEast, kWest}) {
        if (game.Seats[seat].ScreenPos == position + 1) found = seat;
    }
    return found;
}

TableGeometry::TableGeometry(ScreenScale scale, int32_t clientWidth, int32_t clientHeight, bool view3D,
                             PerspectiveScene scene, CardSize card,
                             std::array<bool, kPositionCount> reverseOrderAt)
    : scale_(scale),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      view3D_(view3D),
      scene_(scene),
      card_(card),
      reverseOrderAt_(reverseOrderAt) {}

int32_t TableGeometry::SideLength() const {
    return scale_.UnscaleY(clientHeight_) - 2 * card_.Height - scale_.UnscaleY(40);
}

RefRect TableGeometry::CardRectInHand(int position, CardList& hand, int n, bool gaps) const {
    SortHand(hand);
    const int count = hand.Count;
    int slots = count + 1;
    if (!view3D_ && gaps && count >= 2) {
        int gapsBefore = 0;
        for (int i = 2; i <= count; ++i) {
            if (hand.Cards[i - 1].Suit == hand.Cards[i - 2].Suit) continue;
            ++slots;
            if (i <= n) ++gapsBefore;
        }
        n += gapsBefore;
    }
    const int32_t wc = card_.Width, hc = card_.Height;
    if (!view3D_) {
        const int32_t side = SideLength();
        const int32_t step = reverseOrderAt_[position] ? slots - n : n;
        const int32_t offset = step * (side - wc) / slots;
        const ScreenScale& s = scale_;
        switch (position) {
            case kBottomPosition: {
                const int32_t x = s.UnscaleX(20) + hc + offset, y = s.UnscaleY(30) + side + hc;
                return {x, y, x + wc, y + hc};
            }
            case kLeftPosition: {
                const int32_t x = s.UnscaleX(10), y = s.UnscaleY(20) + hc + offset;
                return {x, y, x + hc, y + wc};
            }
            case kTopPosition: {
                const int32_t x = s.UnscaleX(20) + hc + offset, y = s.UnscaleY(10);
                return {x, y, x + wc, y + hc};
            }
            default: {
                const int32_t x = s.UnscaleX(30) + side + hc, y = s.UnscaleY(20) + hc + offset;
                return {x, y, x + hc, y + wc};
            }
        }
    }
    const int32_t wt = scene_.TableWidth, yt = scene_.TableY, zt = scene_.TableZ, d = scene_.ObserverDistance;
    const int32_t half = wt / 2;
    const int32_t along = (wt - wc) * n / slots - half;
    const int32_t sideShift = (n - 1) * 125 / slots;
    const int32_t sideDepth = zt + wt - 30 - (n - 1) * wt / slots;
    switch (position) {
        case kBottomPosition:
            return ProjectCardRect(along, yt + 20, zt - 10, d, card_);
        case kLeftPosition:
            return ProjectCardRect(-half - 10 - wc - sideShift, yt - 40, sideDepth, d, card_);
        case kTopPosition:
            return ProjectCardRect(along, yt - 40, zt + wt + 20, d, card_);
        default:
            return ProjectCardRect(half + 10 + sideShift, yt - 40, sideDepth, d, card_);
    }
}

RefRect TableGeometry::TrickCardRect(int position) const {
    const int32_t wc = card_.Width, hc = card_.Height;
    if (view3D_) {
        const int32_t wt = scene_.TableWidth, plane = scene_.TableY + 70, zt = scene_.TableZ;
        const int32_t half = wt / 2;
        RefPoint a, b;
        switch (position) {
            case kBottomPosition:
                a = Project(-wc / 2, plane, zt + hc + 10);
                b = Project(wc / 2, plane, zt + 10);
                break;
            case kLeftPosition:
                a = Project(-half + 10, plane, zt + (wt + wc) / 2);
                b = Project(-half + 10 + hc, plane, zt + (wt - wc) / 2);
                break;
            case kTopPosition:
                a = Project(-wc / 2, plane, zt + wt - 20);
                b = Project(wc / 2, plane, zt + wt - 20 - hc);
                break;
            default:
                a = Project(half - hc - 5, plane, zt + (wt + wc) / 2);
                b = Project(half - 15, plane, zt + (wt - wc) / 2);
                break;
        }
        return {a.X, a.Y, b.X, b.Y};
    }
    const ScreenScale& s = scale_;
    const int32_t side = SideLength();
    const int32_t middle = (side - wc) / 2;
    switch (position) {
        case kBottomPosition: {
            const int32_t x = s.UnscaleX(20) + hc + middle, y = s.UnscaleX(10) + side;
            return {x, y, x + wc, y + hc};
        }
        case kLeftPosition: {
            const int32_t x = s.UnscaleX(30) + hc, y = s.UnscaleY(20) + hc + middle;
            return {x, y, x + hc, y + wc};
        }
        case kTopPosition: {
            const int32_t x = s.UnscaleX(20) + hc + middle, y = s.UnscaleY(30) + hc;
            return {x, y, x + wc, y + hc};
        }
        default: {
            const int32_t x = s.UnscaleX(10) + side, y = s.UnscaleY(20) + hc + middle;
            return {x, y, x + hc, y + wc};
        }
    }
}

std::array<RefPoint, 4> TableGeometry::TableCorners() const {
    const int32_t half = scene_.TableWidth / 2, plane = scene_.TableY + 70, zt = scene_.TableZ;
    const int32_t far = zt + scene_.TableWidth;
    return {Project(-half - 125, plane, zt), Project(-half, plane, far), Project(half, plane, far),
            Project(half + 125, plane, zt)};
}

std::array<RefPoint, 4> TableGeometry::TableFrontEdge() const {
    const int32_t half = scene_.TableWidth / 2, plane = scene_.TableY + 70, zt = scene_.TableZ;
    return {Project(-half - 125, plane, zt), Project(-half - 125, plane + 5, zt),
            Project(half + 125, plane + 5, zt), Project(half + 125, plane, zt)};
}

RefRect TableGeometry::FlatTableRect() const {
    const int32_t hc = card_.Height;
    const int32_t side = clientHeight_ - scale_.ScaleY(2 * hc) - 40;
    const int32_t right = scale_.ScaleY(hc) + side + (scale_.ScreenWidth() >= 1280 ? -25 : 20);
    // The side is measured in rows of pixels; on a display wider than 4:3 that falls short of the hands
    // and the trick, which are laid out in columns, so the table reaches as far as they do.
    const int32_t reach = scale_.ScaleX(hc + SideLength()) + 20;
    return {scale_.ScaleX(hc) + 20, scale_.ScaleY(hc) + 20, std::max(right, reach),
            scale_.ScaleY(hc) + side + 20};
}

std::optional<int> TableGeometry::CardAt(int position, CardList& hand, bool gaps, RefPoint point) const {
    for (int n = hand.Count; n >= 1; --n) {
        if (CardRectInHand(position, hand, n, gaps).Contains(point)) return n;
    }
    return std::nullopt;
}

bool TableGeometry::InTrickArea(RefPoint point) const {
    if (!view3D_) {
        const int32_t ux = scale_.UnscaleX(20), uy = scale_.UnscaleY(20), hc = card_.Height;
        const int32_t side = SideLength();
        return point.X >= ux + hc && point.X <= ux + hc + side && point.Y >= ux + hc &&
               point.Y <= uy + hc + side;
    }
    const std::array<RefPoint, 4> corners = TableCorners();
    const double x1 = corners[0].X, y1 = corners[0].Y, x2 = corners[1].X, y2 = corners[1].Y;
    const double x4 = corners[3].X;
    if (point.Y < y2 || point.Y > y1) return false;
    if (y1 == y2) return point.X >= x1 && point.X <= x4;
    const double inset = (y1 - point.Y) * (x2 - x1) / (y1 - y2);
    return point.X >= x1 + inset && point.X <= x4 - inset;
}

std::optional<SeatIndex> SeatWhoseHandIsAt(GameState& game, const TableGeometry& geometry,
                                           const std::array<bool, kSeatCount>& revealedSeats,
                                           RefPoint point) {
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        SeatRecord& record = game.Seats[seat];
        if (record.ScreenPos < 1 || record.ScreenPos > kPositionCount) continue;
        if (geometry.CardAt(record.ScreenPos - 1, record.Hand, revealedSeats[seat], point)) return seat;
    }
    return std::nullopt;
}

}  // namespace zarna
