#include "game/logic/obkarta.h"

namespace zarna {

HandShape HandShape::Init(bool full) {
    HandShape shape;
    if (full) {
        shape.Points = 40;
        shape.Lengths = {13, 13, 13, 13};
    }
    return shape;
}

int HandShape::Compare(const HandShape& other) const {
    bool atMost = Points <= other.Points;
    bool atLeast = Points >= other.Points;
    for (size_t suit = 0; suit < 4; ++suit) {
        atMost = atMost && Lengths[suit] <= other.Lengths[suit];
        atLeast = atLeast && Lengths[suit] >= other.Lengths[suit];
    }
    if (atMost) return 1;
    return atLeast ? -1 : 0;
}

}  // namespace zarna
