#pragma once
// One step of a character's movement: the point to reach, its direction and kind.
#include <cstdint>

class ScreenRect {
public:
    static constexpr int32_t kStay = 1, kHorizontal = 2, kUp = 3, kDown = 4;

    int32_t x = 0, y = 0;
    int32_t dir = 0;    // 1 right, -1 left, 0 none
    int32_t kind = 0;   // kStay, kHorizontal, kUp or kDown

    ScreenRect(int32_t x, int32_t y) : x(x), y(y) {}
    ScreenRect(int32_t x, int32_t y, int32_t kind, int32_t dir) : x(x), y(y), dir(dir), kind(kind) {}
};
