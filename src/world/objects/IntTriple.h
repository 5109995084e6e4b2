#pragma once
// One frame of an effect definition: an image offset from the effect's position.
#include <cstdint>

class IntTriple {
public:
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t imageId = 0;   // small-image id

    IntTriple() = default;
};
