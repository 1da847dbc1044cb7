// Code page 1250 conversions: every byte string survives the round trip through UTF-8, and any UTF-8
// input, malformed or not, converts without fault.
#include "fuzz/fuzz_support.h"
#include "platform/cp1250.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string utf8 = Cp1250ToUtf8(bytes);
    fuzz::Require(Utf8ToCp1250(utf8) == bytes, "CP1250 -> UTF-8 -> CP1250 gives the bytes back");

    const std::string cp1250 = Utf8ToCp1250(bytes);
    fuzz::Require(cp1250.size() <= bytes.size(), "a UTF-8 text never grows in CP1250");
    fuzz::Require(Utf8ToCp1250(Cp1250ToUtf8(cp1250)) == cp1250, "converted text round-trips");
    return 0;
}
