#include "platform/random.h"

#include <chrono>

namespace zarna {

Random::Random() { SeedFromClock(); }

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

void Random::SeedFromClock() {
    Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int32_t Random::NextInt(int32_t n) {
    if (n < 1) return 0;
    // Rejection keeps every value equally likely (the standard distributions differ between libraries).
    const uint64_t range = static_cast<uint64_t>(n);
    const uint64_t limit = engine_.max() - (engine_.max() % range + 1) % range;
    uint64_t value;
    do {
        value = engine_();
    } while (value > limit);
    return static_cast<int32_t>(value % range);
}

double Random::NextReal() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

Random& GameRandom() {
    static Random random;
    return random;
}

}  // namespace zarna
