#pragma once
// A small animated sprite that floats behind its owner and eases towards the point the owner
// sets every third tick. Not a map object; the owner updates and paints it.
#include <cstdint>
#include <vector>

class GraphicsContext;

class CharFollower {
public:
    static constexpr int32_t kDefaultFrameSize = 32;

    int16_t iconId = 0;   // small-image id of the frame strip
    int32_t x = 0, y = 0;   // centre in map pixels; a new follower glides in from the origin
    int32_t xFraction = 0, yFraction = 0;   // sixteenths carried between ticks, 0..15
    int32_t targetX = 0, targetY = 0;
    int32_t dir = 1;
    std::vector<int32_t> frames{0, 1, 2, 1};
    int32_t frameStep = 0;
    int32_t frame = 0;
    int32_t frameCount = -1;   // -1: the default 32 x 32 strip
    int32_t frameW = 0, frameH = 0;

    CharFollower();

    // Ignored below a count of 1, and for an empty sequence (it is indexed every third tick).
    void setFrames(int32_t count, const std::vector<int32_t>& frames, int32_t width, int32_t height);
    // Effect 60 where the follower floats; the owner then drops it.
    void vanish();
    void update();
    void paint(GraphicsContext& g);

private:
    // One pixel every half of ten ticks, only with the default strip.
    int32_t bob() const;
};
