#pragma once
// What a collection card reaches of classes not built yet: the radar screen's description box
// and sparkle strip, and the character painter. When they land, these go and the card reads
// RadarScreen and calls Char::paintBody. Empty hooks: 0, no strip, nothing painted.
#include <cstdint>
#include <functional>
#include <memory>

class Char;
class FrameStrip;
class GraphicsContext;

struct RadarScreenSeam {
    inline static std::function<int32_t()> infoX, infoY, infoWidth, infoHeight;   // RadarScreen.info*
    inline static std::function<std::shared_ptr<FrameStrip>()> sparkleFrames;     // RadarScreen.sparkleFrames
};

struct CharPaintSeam {
    // Char.paintBody: the character at (x, y) facing dir with that body frame.
    inline static std::function<void(GraphicsContext&, Char&, int32_t x, int32_t y, int32_t dir, int32_t frame)>
        paintBody;
};
