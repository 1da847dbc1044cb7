#include "game/ui/core/screen_scale.h"

namespace zarna {

int32_t RoundHalfEven(int64_t numerator, int64_t denominator) {
    if (denominator == 0) return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    int64_t quotient = numerator / denominator;
    const int64_t twiceRest = 2 * (numerator % denominator);
    const int64_t away = numerator < 0 ? -1 : 1;
    const int64_t twiceRestSize = twiceRest < 0 ? -twiceRest : twiceRest;
    if (twiceRestSize > denominator || (twiceRestSize == denominator && quotient % 2 != 0)) quotient += away;
    return static_cast<int32_t>(quotient);
}

ScreenScale::ScreenScale(int32_t screenWidth, int32_t screenHeight)
    : width_(screenWidth >= 1 ? screenWidth : kReferenceWidth),
      height_(screenHeight >= 1 ? screenHeight : kReferenceHeight) {}

}  // namespace zarna
