// Pseudo-random numbers with the same sequence on every machine for a given seed.
#pragma once

#include <cstdint>
#include <random>

namespace zarna {

class Random {
public:
    Random();  // seeded from the clock
    explicit Random(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);
    void SeedFromClock();

    // Uniform in 0..n-1; 0 when n < 1.
    int32_t NextInt(int32_t n);
    // Uniform in [0, 1).
    double NextReal();

private:
    std::mt19937_64 engine_;
};

// The game's one generator: the shuffle, the first dealer and the hand evaluator's spread draw from it.
Random& GameRandom();

}  // namespace zarna
