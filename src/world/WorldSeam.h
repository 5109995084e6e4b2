#pragma once
// The icon drawing of the directed and flying effects, the monsters' marks and the panel's
// preview and combine scene:
// SmallImageCache::drawIcon unless a test stands in to see the calls.
#include <cstdint>
#include <functional>

class GraphicsContext;

struct WorldSeam {
    // Draws a small icon; SmallImageCache::drawIcon unless a test stands in.
    static std::function<void(GraphicsContext& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                              int32_t anchor)>
        drawIcon;
};
