// Where the table, the hands and the trick lie in the 800 x 600 reference frame, in the flat and the
// perspective view, and which card or area a point of the frame hits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/logic/uZarna.h"
#include "game/ui/core/screen_scale.h"

namespace zarna {

// Screen positions as the geometry counts them: SeatRecord::ScreenPos - 1.
enum TablePosition : uint8_t { kBottomPosition = 0, kLeftPosition = 1, kTopPosition = 2, kRightPosition = 3 };
inline constexpr int kPositionCount = 4;

struct RefPoint {
    int32_t X = 0, Y = 0;
    bool operator==(const RefPoint&) const = default;
};

// Left, top, right, bottom; a point on an edge lies inside.
struct RefRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Contains(RefPoint p) const { return p.X >= X1 && p.X <= X2 && p.Y >= Y1 && p.Y <= Y2; }
    bool operator==(const RefRect&) const = default;
};

// The scene of the perspective view, in reference units: X to the right, Y downwards, Z away from the
// viewer.
struct PerspectiveScene {
    int32_t ObserverDistance = 1130;
    int32_t TableZ = 20;       // depth of the near table edge
    int32_t TableY = 830;      // the table plane lies at TableY + 70
    int32_t TableWidth = 300;  // width of the far edge and depth of the table
    bool operator==(const PerspectiveScene&) const = default;
};

// The size of the upright card pictures, taken as reference units; a lying card is Height wide.
struct CardSize {
    int32_t Width = 71;
    int32_t Height = 96;
};

// Picture variants: 1 upright, 2 lying on the left, 3 lying on the right.
int HandVariant(int position, bool view3D);
int TrickVariant(int position);

RefPoint Project3D(int32_t x, int32_t y, int32_t z, int32_t d);
// An upright card facing the viewer with its top-left corner at (x, y, z).
RefRect ProjectCardRect(int32_t x, int32_t y, int32_t z, int32_t d, CardSize card);

// The seat drawn at a position: the last of N, E, W whose screen position it is, else S.
SeatIndex SeatAtPosition(const GameState& game, int position);

class TableGeometry {
  public:
    TableGeometry(ScreenScale scale, int32_t clientWidth, int32_t clientHeight, bool view3D,
                  PerspectiveScene scene = {}, CardSize card = {},
                  std::array<bool, kPositionCount> reverseOrderAt = {false, true, false, false});

    const ScreenScale& Scale() const { return scale_; }
    bool View3D() const { return view3D_; }
    CardSize Card() const { return card_; }
    int32_t ClientWidth() const { return clientWidth_; }
    int32_t ClientHeight() const { return clientHeight_; }
    // L: the length of a side of the flat table, in reference units.
    int32_t SideLength() const;

    // The n-th card (1..count) of a hand at a position. The hand is sorted first, so n counts in the
    // order the hand is drawn. Gaps leave an empty slot at each change of suit (flat view only).
    RefRect CardRectInHand(int position, CardList& hand, int n, bool gaps) const;
    RefRect TrickCardRect(int position) const;

    // The perspective table: near-left, far-left, far-right, near-right, projected.
    std::array<RefPoint, 4> TableCorners() const;
    // Its front edge: the strip below the near side.
    std::array<RefPoint, 4> TableFrontEdge() const;
    // The flat table in pixels of the window (left, top, right, bottom).
    RefRect FlatTableRect() const;

    // The card of the hand that a point hits, testing from the last card to the first (later cards
    // lie on top); its number in the sorted hand, or none.
    std::optional<int> CardAt(int position, CardList& hand, bool gaps, RefPoint point) const;
    // The area whose click collects a full trick.
    bool InTrickArea(RefPoint point) const;
    // A window pixel in reference units.
    RefPoint FromPixels(int32_t x, int32_t y) const { return {scale_.UnscaleX(x), scale_.UnscaleY(y)}; }

  private:
    RefPoint Project(int32_t x, int32_t y, int32_t z) const {
        return Project3D(x, y, z, scene_.ObserverDistance);
    }

    ScreenScale scale_;
    int32_t clientWidth_, clientHeight_;
    bool view3D_;
    PerspectiveScene scene_;
    CardSize card_;
    std::array<bool, kPositionCount> reverseOrderAt_;
};

// The first of S, W, N, E whose hand, drawn at its screen position with gaps where it is revealed,
// holds a card at the point; for the menu that reveals or covers a hand.
std::optional<SeatIndex> SeatWhoseHandIsAt(GameState& game, const TableGeometry& geometry,
                                           const std::array<bool, kSeatCount>& revealedSeats, RefPoint point);

}  // namespace zarna
