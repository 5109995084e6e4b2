#pragma once
// Two values carried by a confirmation dialog's commands.
#include <cstdint>

class IntPair {
public:
    int32_t first = 0;
    int32_t second = 0;

    IntPair() = default;
    IntPair(int32_t first, int32_t second) : first(first), second(second) {}
};
