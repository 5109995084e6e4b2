#pragma once
// The small monster that carries the server's captcha picture beside the own character.
// Static state only: its position survives from one captcha to the next.
#include <cstdint>
#include <memory>

class GraphicsContext;
class Image;

class CaptchaPanel {
public:
    static std::shared_ptr<Image> mobImage;   // three 40 x 40 frames stacked vertically
    static int32_t targetY, y, yFraction;     // fractions in sixteenths of a pixel
    static int32_t targetX, x, xFraction;
    static bool hideRequested;
    static int32_t diveTicks;
    static int32_t frameTicks;
    static int32_t frame;
    static int32_t dir;
    static bool diving;

    static void init();
    // charX, charY: the own character's map position.
    static void paint(GraphicsContext& g, int32_t charX, int32_t charY);
    static void step();
    // Back to the start-up state.
    static void reset();
};
