#include "game/ui/core/screen_scale.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourOnBothSides) {
    struct Case {
        int64_t numerator, denominator;
        int32_t expected;
    };
    const Case cases[] = {
        {5, 2, 2},  {7, 2, 4},  {-5, 2, -2}, {-7, 2, -4}, {1, 2, 0},     {-1, 2, 0},  {3, 2, 2},
        {10, 4, 2}, {14, 4, 4}, {26, 10, 3}, {24, 10, 2}, {-26, 10, -3}, {5, -2, -2}, {-5, -2, 2},
        {0, 7, 0},  {1, 3, 0},  {2, 3, 1},   {-2, 3, -1}, {9, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.numerator, c.denominator), c.expected)
            << c.numerator << " / " << c.denominator;
}

TEST(ScreenScale, ConvertsWithTheDisplaySize) {
    const ScreenScale s(1024, 768);
    EXPECT_EQ(s.ScaleX(20), 26);
    EXPECT_EQ(s.ScaleY(30), 38);
    EXPECT_EQ(s.UnscaleX(10), 8);
    EXPECT_EQ(s.UnscaleY(40), 31);
    EXPECT_EQ(s.ScaleX(800), 1024);
    EXPECT_EQ(s.ScaleY(-30), -38);
    // 1280 x 1024: 25 * 1280 / 800 = 40, 75 * 1024 / 600 = 128; 5 * 600 / 1024 = 2.93
    const ScreenScale t(1280, 1024);
    EXPECT_EQ(t.ScaleX(25), 40);
    EXPECT_EQ(t.ScaleY(75), 128);
    EXPECT_EQ(t.UnscaleY(5), 3);
    // 1 * 1200 / 800 = 1.5 and 3 * 1200 / 800 = 4.5: both halves to even
    const ScreenScale u(1200, 900);
    EXPECT_EQ(u.ScaleX(1), 2);
    EXPECT_EQ(u.ScaleX(3), 4);
}

TEST(ScreenScale, AnEmptyDisplayCountsAsTheReferenceFrame) {
    const ScreenScale s(0, -5);
    EXPECT_EQ(s.ScreenWidth(), 800);
    EXPECT_EQ(s.ScreenHeight(), 600);
    EXPECT_EQ(s.UnscaleX(123), 123);
}

TEST(ScreenScale, ScalingAndBackGivesTheUnitsOnDisplaysAtLeastAsLargeAsTheFrame) {
    const ScreenScale displays[] = {{800, 600},  {1024, 768},  {1280, 1024},
                                    {1366, 768}, {1920, 1080}, {2560, 1440}};
    for (const ScreenScale& s : displays) {
        for (int32_t x = -50; x <= 850; ++x) {
            ASSERT_EQ(s.UnscaleX(s.ScaleX(x)), x) << s.ScreenWidth() << " x " << x;
            ASSERT_EQ(s.UnscaleY(s.ScaleY(x)), x) << s.ScreenHeight() << " y " << x;
        }
    }
}

}  // namespace
}  // namespace zarna
