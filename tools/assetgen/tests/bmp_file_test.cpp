#include <gtest/gtest.h>

#include "tools/assetgen/bmp_file.h"

namespace zarna {
namespace {

RgbPicture Sample() {
    RgbPicture p;
    p.width = 3;  // 9 bytes a row: padded to 12
    p.height = 2;
    p.rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    return p;
}

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

TEST(BmpFile, WritesA24BitBottomUpLayout) {
    const std::vector<uint8_t> bytes = EncodeBmp(Sample());
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32At(bytes, 2), bytes.size());
    EXPECT_EQ(U32At(bytes, 10), 54u);  // pixel offset
    EXPECT_EQ(U32At(bytes, 14), 40u);  // info header size
    EXPECT_EQ(U32At(bytes, 18), 3u);
    EXPECT_EQ(U32At(bytes, 22), 2u);
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(U32At(bytes, 30), 0u);  // no compression
    // The bottom row comes first, blue-green-red, then zero padding.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54, bytes.begin() + 66),
              (std::vector<uint8_t>{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0}));
}

TEST(BmpFile, ReadsBackWhatItWrites) {
    const BmpDecodeResult back = DecodeBmp(EncodeBmp(Sample()));
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.picture.width, 3);
    EXPECT_EQ(back.picture.height, 2);
    EXPECT_EQ(back.picture.rgb, Sample().rgb);
}

TEST(BmpFile, ReadsTopDownRows) {
    std::vector<uint8_t> bytes = EncodeBmp(Sample());
    bytes[22] = 0xFE;  // height -2
    bytes[23] = bytes[24] = bytes[25] = 0xFF;
    const BmpDecodeResult back = DecodeBmp(bytes);
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.picture.rgb[0], 10);  // the first stored row is now the top one
}

TEST(BmpFile, RefusesWhatItDoesNotWrite) {
    struct Case {
        const char* what;
        size_t offset;
        uint8_t value;
    };
    const Case cases[] = {
        {"magic", 0, 'X'}, {"32 bits", 28, 32}, {"compressed", 30, 1}, {"no width", 18, 0},
        {"info header", 14, 12},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = EncodeBmp(Sample());
        bytes[c.offset] = c.value;
        EXPECT_NE(DecodeBmp(bytes).error, "") << c.what;
    }
    std::vector<uint8_t> cut = EncodeBmp(Sample());
    cut.resize(cut.size() - 1);
    EXPECT_NE(DecodeBmp(cut).error, "") << "pixels cut short";
    EXPECT_NE(DecodeBmp(std::vector<uint8_t>{'B', 'M', 1}).error, "") << "header cut short";
}

}  // namespace
}  // namespace zarna
