// A player description as the network library hands it over in a 1024-byte slot.
#include "fuzz/fuzz_support.h"
#include "game/ui/core/uGracze.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    PlayerDescSlot slot{};
    std::copy(data, data + std::min(size, slot.size()), slot.begin());
    const PlayerDesc desc = DecodePlayerDesc(slot);
    fuzz::Require(desc.Name.size() <= kPlayerDescNameCapacity, "the name keeps its limit");
    fuzz::Require(desc.Name.find('\0') == std::string::npos, "the name ends at its zero");
    fuzz::Require(desc.Extra.size() <= kPlayerDescSlot - LANPOST_PLAYER_DESC_SIZE,
                  "the extra bytes fit the slot");
    fuzz::Require(DecodePlayerDesc(EncodePlayerDesc(desc)) == desc, "a description reads back as written");
    return 0;
}
