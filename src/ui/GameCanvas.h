#pragma once
// The single canvas.
#include <cstdint>

class GameCanvas {
public:
    static int32_t width;
    static int32_t height;
    static bool isTouch;
};
