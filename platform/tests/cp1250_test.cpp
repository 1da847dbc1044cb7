#include <gtest/gtest.h>

#include "platform/cp1250.h"

namespace zarna {
namespace {

TEST(Cp1250, PolishLettersBothWays) {
    const std::string cp1250 = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    const std::string utf8 = "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż";
    EXPECT_EQ(Cp1250ToUtf8(cp1250), utf8);
    EXPECT_EQ(Utf8ToCp1250(utf8), cp1250);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Cp1250, UnmappableAndMalformedInputBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1250("\xE2\x99\xA0"), "?");      // the spade symbol has no CP1250 byte
    EXPECT_EQ(Utf8ToCp1250("a\xC3"), "a?");            // truncated sequence
    EXPECT_EQ(Utf8ToCp1250("\xFF" "b"), "?b");         // invalid lead byte
    EXPECT_EQ(Cp1250ToUnicode(0x80), U'\u20AC');       // euro sign
    EXPECT_EQ(Cp1250ToUnicode(0x81), char32_t(0x81));  // unassigned byte
}

}  // namespace
}  // namespace zarna
