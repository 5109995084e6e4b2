#include "gfx/FrameStrip.h"

#include <exception>
#include <utility>

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"

FrameStrip::FrameStrip(std::shared_ptr<Image> image_, int32_t frameWidth_, int32_t frameHeight_) {
    if (!image_) return;
    frameWidth = frameWidth_;
    frameHeight = frameHeight_;
    image = std::move(image_);
    // A zero height would divide by zero; such a strip is one frame.
    frameCount = frameHeight != 0 ? image->getHeight() / frameHeight : 1;
    if (frameCount <= 0) frameCount = 1;
}

void FrameStrip::paintFrame(int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
                            GraphicsContext& g) const {
    if (!image) return;
    if (n > frameCount - 1) n = frameCount - 1;
    if (n < 0) n = 0;
    try {
        g.drawRegion(image, 0, n * frameHeight, frameWidth, frameHeight, transform, x, y, anchor);
    } catch (const std::exception&) {
        // a bad frame leaves the rest of the paint untouched
    }
}
