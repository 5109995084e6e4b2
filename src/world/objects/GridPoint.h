#pragma once
// A trail point of a flying effect: where the missile was and how many ticks ago.
#include <cstdint>

class GridPoint {
public:
    int32_t age = 0;
    int32_t x = 0, y = 0;

    GridPoint() = default;
    GridPoint(int32_t x, int32_t y) : x(x), y(y) {}
};
