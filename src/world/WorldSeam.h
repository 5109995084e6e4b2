#pragma once
// Stand-ins for the icon cache and world-screen state that the directed and flying effects read
// (SmallImageCache::drawIcon, the world screen's point effect), until those classes carry it; then
// these go and the readers use the classes. Empty hooks mean: nothing happens, nothing drawn.
#include <cstdint>
#include <functional>
#include <memory>


class Char;
class GraphicsContext;
class Image;

struct WorldSeam {
    // Draws a small icon; SmallImageCache::drawIcon unless a test stands in.
    static std::function<void(GraphicsContext& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                              int32_t anchor)>
        drawIcon;

    // WorldScreen::beginDrag, the point effect of a blast.
    static std::function<void(int32_t x, int32_t y)> beginDrag;
};
