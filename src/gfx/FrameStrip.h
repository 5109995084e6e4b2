#pragma once
// An image cut into equal frames stacked top to bottom; one is painted at a time.
#include <cstdint>
#include <memory>

class GraphicsContext;
class Image;

class FrameStrip {
public:
    // No image: everything stays 0. A frame height of 0 or less gives one frame.
    FrameStrip(std::shared_ptr<Image> image, int32_t frameWidth, int32_t frameHeight);

    // Frame n, brought into 0 .. frameCount - 1; drawing errors are swallowed.
    void paintFrame(int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor, GraphicsContext& g) const;

    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameCount = 0;
    std::shared_ptr<Image> image;
};
