// The 800 x 600 reference frame of the main window and its conversion to pixels of the display, with
// the rounding the table's arithmetic uses throughout.
#pragma once

#include <cstdint>

namespace zarna {

inline constexpr int32_t kReferenceWidth = 800;
inline constexpr int32_t kReferenceHeight = 600;

// numerator / denominator to the nearest integer, an exact half to the even neighbour. The quotient is
// exact, so no floating-point tie is ever missed. A denominator of 0 gives 0.
int32_t RoundHalfEven(int64_t numerator, int64_t denominator);

// Reference units to pixels of a display of the given size and back. The conversion uses the size of
// the whole display, not of the window; a size below one pixel counts as the reference size.
class ScreenScale {
  public:
    ScreenScale(int32_t screenWidth, int32_t screenHeight);

    int32_t ScreenWidth() const { return width_; }
    int32_t ScreenHeight() const { return height_; }

    int32_t ScaleX(int32_t x) const { return RoundHalfEven(int64_t(x) * width_, kReferenceWidth); }
    int32_t ScaleY(int32_t y) const { return RoundHalfEven(int64_t(y) * height_, kReferenceHeight); }
    int32_t UnscaleX(int32_t x) const { return RoundHalfEven(int64_t(x) * kReferenceWidth, width_); }
    int32_t UnscaleY(int32_t y) const { return RoundHalfEven(int64_t(y) * kReferenceHeight, height_); }

    bool operator==(const ScreenScale&) const = default;

  private:
    int32_t width_;
    int32_t height_;
};

}  // namespace zarna
