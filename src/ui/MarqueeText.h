#pragma once
// One line of text in a box: a text that fits stands centred; a wider one rests at the left
// edge, runs out to the left, slides back in from the right and rests again. The state is
// class-wide, so one text scrolls at a time and a different text restarts the cycle.
#include <cstdint>
#include <memory>
#include <string>

class BitmapFont;
class GraphicsContext;

class MarqueeText {
public:
    static std::string lastText;
    static int32_t textWidth;
    static int32_t offset;     // how far the text sits left of the box's left edge
    static int32_t counter;    // calls counted during the rests
    static bool returning;     // sliding back in, or resting after it

    static constexpr int32_t kRestCalls = 50;

    // Paints the text in the box and advances the scroll by one step; once per painted frame.
    static void paint(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t width,
                      int32_t height, const std::shared_ptr<BitmapFont>& font);
    static void reset();
};
