#include "game/table/net_messages.h"

#include "game/logic/byte_codec.h"

namespace zarna {

std::vector<uint8_t> Int32Payload(int32_t value) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.I32(value);
    return bytes;
}

}  // namespace zarna
