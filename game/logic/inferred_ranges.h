// What the auction has shown of each seat's hand, as the bidder publishes it for the opening-lead chooser.
#pragma once

#include <array>
#include <cstdint>

namespace zarna {

struct InferredRange {
    uint8_t MaxPoints = 0;
    uint8_t MinPoints = 0;
    std::array<uint8_t, 4> MinLengths{};  // clubs, diamonds, hearts, spades
    std::array<uint8_t, 4> MaxLengths{};

    bool operator==(const InferredRange&) const = default;
};

// Indexed by EngineSeat: N 0, E 1, S 2, W 3.
using InferredRangeTable = std::array<InferredRange, 4>;

}  // namespace zarna
