// HandShape: a point count and four suit lengths (clubs, diamonds, hearts, spades), used as a concrete
// hand's figures or as a lower or upper bound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zarna {

struct HandShape {
    uint8_t Points = 0;
    std::array<uint8_t, 4> Lengths{};

    // HandShapeInit: Full gives 40 points and 13 cards in every suit, else all zero.
    static HandShape Init(bool full);

    // 1 when this shape is at most `other` in all five values (equality included), else -1 when it is at
    // least `other` in all five, else 0.
    int Compare(const HandShape& other) const;

    bool operator==(const HandShape&) const = default;
};

}  // namespace zarna
