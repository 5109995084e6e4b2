#pragma once
// One slot of the small-image cache: the icon's image, drawn on request, and the two counters
// that tell when it has not been drawn for long enough to be dropped.
#include <cstdint>
#include <memory>

class GraphicsContext;
class Image;

class CharEffectPainter {
public:
    CharEffectPainter(std::shared_ptr<Image> image, int32_t id);

    std::shared_ptr<Image> image;   // the icon, or the cache's placeholder while it is asked for
    int32_t id = 0;                 // its slot in SmallImageCache::slots
    int32_t useMark = 0;            // raised by draws on sweep ticks
    int32_t ageMark = 0;            // raised by the sweeps; stale at useMark + 2

    // One sweep: ages the entry and empties its slot when stale, unless the hero wears it.
    void update();
    // The whole image.
    void paint(GraphicsContext& g, int32_t transform, int32_t x, int32_t y, int32_t anchor);
    // Frame n of a strip stacked top to bottom; the source y steps by the width w.
    void paintFrame(GraphicsContext& g, int32_t transform, int32_t frame, int32_t x, int32_t y, int32_t w,
                    int32_t h, int32_t anchor);

private:
    void markUse();
};
