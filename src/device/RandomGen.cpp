/*
 * Both draws advance the same engine_, so the order of calls decides which numbers a given seed
 * yields.
 */
#include "device/RandomGen.h"

#include <stdexcept>

#include "engine/Clock.h"

RandomGen::RandomGen() : engine_(engine::Clock::randomSeed()) {}

RandomGen::RandomGen(uint64_t seed) : engine_(seed) {}

int32_t RandomGen::next(int32_t n) {
    if (n < 0) throw std::invalid_argument("RandomGen::next: negative bound");
    // Returns before any draw, so the sequence does not move.
    if (n == 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

int32_t RandomGen::nextInt() {
    return std::uniform_int_distribution<int32_t>(0, 2147483646)(engine_);
}
