#include <gtest/gtest.h>

#include "game/logic/byte_codec.h"

namespace zarna {
namespace {

TEST(ByteCodec, WritesLittleEndianAndReadsBack) {
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writer.U8(0xAB);
    writer.U16(0x1234);
    writer.I32(-2);
    writer.ShortString("abc", 5);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 3, 'a', 'b', 'c', 0, 0}));

    ByteReader reader(bytes);
    EXPECT_EQ(reader.U8(), 0xAB);
    EXPECT_EQ(reader.U16(), 0x1234);
    EXPECT_EQ(reader.I32(), -2);
    EXPECT_EQ(reader.ShortString(5), "abc");
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ByteCodec, ShortStringIsCutToItsCapacity) {
    std::vector<uint8_t> bytes;
    ByteWriter(bytes).ShortString("abcdef", 3);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 'a', 'b', 'c'}));
}

TEST(ByteCodec, ReadingPastTheEndFailsWithZeros) {
    const std::vector<uint8_t> bytes{1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.U16(), 0x0201);
    EXPECT_EQ(reader.U32(), 0u);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.U8(), 0);  // stays failed
}

TEST(ByteCodec, ShortStringLongerThanItsCapacityFails) {
    const std::vector<uint8_t> bytes{9, 'a', 'b', 'c'};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.ShortString(3), "");
    EXPECT_FALSE(reader.Ok());
}

}  // namespace
}  // namespace zarna
