#include <gtest/gtest.h>

#include <array>

#include "platform/random.h"

namespace zarna {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextInt(52), b.NextInt(52));
}

TEST(Random, IntegersStayInRangeAndCoverIt) {
    Random random(7);
    std::array<int, 13> seen{};
    for (int i = 0; i < 13000; ++i) {
        int32_t value = random.NextInt(13);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 13);
        ++seen[value];
    }
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random.NextInt(0), 0);
    EXPECT_EQ(random.NextInt(-5), 0);
}

TEST(Random, RealsInHalfOpenUnitInterval) {
    Random random(9);
    for (int i = 0; i < 10000; ++i) {
        double value = random.NextReal();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

}  // namespace
}  // namespace zarna
