#pragma once
// The game's pseudo-random generator, seeded from the clock when made.
#include <cstdint>
#include <random>

class RandomGen {
public:
    RandomGen();
    explicit RandomGen(uint64_t seed);    // fixed sequence (tests, replays)

    // Uniform in [0, n); 0 when n is 0; throws std::invalid_argument for a negative n.
    int32_t next(int32_t n);
    // Non-negative, below 2147483647.
    int32_t nextInt();

private:
    std::mt19937_64 engine_;
};
