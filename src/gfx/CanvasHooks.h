#pragma once
// What the drawing services read of the canvas above them: its size, its coarse clock and the
// low graphics switch (its image loader comes down through SysUtil::loadImage). The canvas
// installs them before main runs; unset (a program without the game) they answer 0 and false, as
// the canvas's own start values.
// Plain pointers, so they are set before any static set-up of the game reads them.
#include <cstdint>

class CanvasHooks {
public:
    static int32_t (*width)();
    static int32_t (*height)();
    static int64_t (*coarseTime)();   // ms
    static bool (*lowGraphics)();

    static int32_t canvasWidth() { return width ? width() : 0; }
    static int32_t canvasHeight() { return height ? height() : 0; }
    static int64_t canvasTime() { return coarseTime ? coarseTime() : 0; }
    static bool isLowGraphics() { return lowGraphics ? lowGraphics() : false; }
};
