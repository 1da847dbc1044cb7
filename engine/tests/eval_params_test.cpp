#include "engine/eval_params.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/tests/engine_fixtures.h"

namespace lewomat {
namespace {

using Weights = std::array<int32_t, EvalParams::kCount>;
constexpr Weights kDefaults = {10, 20, 200, 10, 0, 0, 5, 1, 10, 4, -10, -3};

Weights With(std::initializer_list<std::pair<int, int32_t>> changes) {
    Weights weights = kDefaults;
    for (const auto& [index, value] : changes) weights[index] = value;
    return weights;
}

TEST(ReadEvalParams, ReadsPairsByTheirRules) {
    const std::string longLabel(600, 'x');
    struct Case {
        const char* what;
        std::string text;
        Weights expected;
    } cases[] = {
        {"twelve pairs",
         "a 1 b 2 c 3 d 4 e 5 f 6 g 7 h 8 i 9 j 10 k 11 l 12 m 13",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"only the first three pairs", "one 7\ntwo 8\nthree 9\n", With({{0, 7}, {1, 8}, {2, 9}})},
        {"empty file", "", kDefaults},
        {"a label without its value", "one 7 two", With({{0, 7}})},
        {"hexadecimal, octal and signs", "a 0x1F b 010 c -5 d +6 e 0 f -0X10",
         With({{0, 31}, {1, 8}, {2, -5}, {3, 6}, {4, 0}, {5, -16}})},
        {"a word for a value becomes the next label", "a 1 b x 2 c 3", With({{0, 1}, {2, 2}, {3, 3}})},
        {"letters after the digits start the next label", "a 12abc 7", With({{0, 12}, {1, 7}})},
        {"a lone sign is a label", "a - 5", With({{1, 5}})},
        {"0x without digits reads as 0", "a 0xg 9", With({{0, 0}, {1, 9}})},
        {"8 is no octal digit", "a 08 3", With({{0, 0}, {1, 3}})},
        {"values beyond 32 bits are clamped", "a 99999999999 b -99999999999",
         With({{0, std::numeric_limits<int32_t>::max()}, {1, std::numeric_limits<int32_t>::min()}})},
        {"a label of 600 characters", longLabel + " 42 b 43", With({{0, 42}, {1, 43}})},
        {"tabs and CRLF", "a\t1\r\nb\r\n\r\n2\r\n", With({{0, 1}, {1, 2}})},
    };
    for (const Case& c : cases) {
        const testing::ScratchFolder folder;
        EvalParams params;
        ReadEvalParams(folder.Write("params.txt", c.text), params);
        EXPECT_EQ(params.Weights, c.expected) << c.what;
    }
}

TEST(ReadEvalParams, WeightsNotReadKeepTheirValues) {
    const testing::ScratchFolder folder;
    EvalParams params;
    params.Weights[5] = 77;
    ReadEvalParams(folder.Path() / "missing.txt", params);
    EXPECT_EQ(params.Weights, With({{5, 77}}));
    ReadEvalParams(folder.Write("params.txt", "a 1 b 2"), params);
    EXPECT_EQ(params.Weights, With({{0, 1}, {1, 2}, {5, 77}}));
    ReadEvalParams(folder.Path(), params);  // a folder reads as an empty file
    EXPECT_EQ(params.Weights, With({{0, 1}, {1, 2}, {5, 77}}));
}

}  // namespace
}  // namespace lewomat
