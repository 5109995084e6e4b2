#pragma once
// What a collection card reaches of the radar screen's parts not built yet: its description box
// and sparkle strip. When RadarScreen carries them, these go and the card reads RadarScreen.
// Empty hooks: 0, no strip.
#include <cstdint>
#include <functional>
#include <memory>

class FrameStrip;

struct RadarScreenSeam {
    inline static std::function<int32_t()> infoX, infoY, infoWidth, infoHeight;   // RadarScreen.info*
    inline static std::function<std::shared_ptr<FrameStrip>()> sparkleFrames;     // RadarScreen.sparkleFrames
};
