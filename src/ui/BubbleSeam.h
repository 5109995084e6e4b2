#pragma once
// Stand-in for what the bubbles reach of a class not built yet: the scrolling one-line text
// (MarqueeText::paint). When that class exists, this goes and the bubbles call it. Empty hook:
// the one-line text is drawn clipped without scrolling.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BitmapFont;
class GraphicsContext;

struct BubbleSeam {
    static std::function<void(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t width,
                              const std::shared_ptr<BitmapFont>& font)>
        paintMarquee;

    static void paintLine(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t width,
                          const std::shared_ptr<BitmapFont>& font);
};
