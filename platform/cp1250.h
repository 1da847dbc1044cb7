// Windows code page 1250 (Central European), the encoding of every text file and message of the game.
#pragma once

#include <string>
#include <string_view>

namespace zarna {

// Every byte maps to one code point. The five bytes the code page leaves unassigned (0x81, 0x83, 0x88,
// 0x90, 0x98) map to the C1 controls of the same value, so any byte string survives a round trip.
char32_t Cp1250ToUnicode(unsigned char byte);
std::string Cp1250ToUtf8(std::string_view cp1250);

// Code points without a CP1250 byte become '?'; malformed UTF-8 sequences become '?' too.
std::string Utf8ToCp1250(std::string_view utf8);

}  // namespace zarna
