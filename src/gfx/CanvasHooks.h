#pragma once
// What the drawing services read of the canvas above them: its size, its coarse clock, the low
// graphics switch and its image loader. The canvas installs them before main runs; unset (a
// program without the game) they answer 0, false and no image, as the canvas's own start values.
// Plain pointers, so they are set before any static set-up of the game reads them.
#include <cstdint>
#include <memory>
#include <string>

class Image;

class CanvasHooks {
public:
    static int32_t (*width)();
    static int32_t (*height)();
    static int64_t (*coarseTime)();   // ms
    static bool (*lowGraphics)();
    // An image of the packaged art by the game's path ("/mainImage/x.png"); none when missing.
    static std::shared_ptr<Image> (*loadImage)(const std::string& path);

    static int32_t canvasWidth() { return width ? width() : 0; }
    static int32_t canvasHeight() { return height ? height() : 0; }
    static int64_t canvasTime() { return coarseTime ? coarseTime() : 0; }
    static bool isLowGraphics() { return lowGraphics ? lowGraphics() : false; }
    static std::shared_ptr<Image> image(const std::string& path) { return loadImage ? loadImage(path) : nullptr; }
};
