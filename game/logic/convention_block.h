// The bidding system and its convention options: byte 0 the system code 0..9, bytes 1..32 one option each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zarna {

struct ConventionBlock {
    static constexpr size_t kSize = 33;
    std::array<uint8_t, kSize> Bytes{};

    uint8_t SystemCode() const { return Bytes[0]; }
    bool operator==(const ConventionBlock&) const = default;
};

}  // namespace zarna
