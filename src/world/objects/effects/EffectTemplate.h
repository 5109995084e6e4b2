#pragma once
// A running effect of the world (or attached to a character). Built as far as the map loader
// needs it: the world constructor and the class-wide id lists; playback comes with the effects.
#include <cstdint>
#include <memory>
#include <string>

#include "device/Vector.h"

class EffectTemplate {
public:
    int32_t id = 0;
    int32_t mode = 1;
    int32_t loopStart = -1, loopEnd = -1;
    int32_t x = 0, y = 0;
    int32_t loops = -1;   // -1 repeats for ever
    int32_t period = 1;
    int32_t layer = 0;
    bool visible = true;
    int32_t flipMode = 0, frameIndex = 0, frame = 0, tickCount = 0;

    // Decimal ids whose data a world effect loaded or requested, and of the world effects made
    // since the last map load.
    static Vector<std::string> loadedIds;
    static Vector<std::string> usedIds;

    // A world effect.
    EffectTemplate(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t loops, int32_t period);

    static bool indexOfLoaded(const std::string& text);
    // Drops the cached data of an id; until the data cache lands it only reports its call.
    static void removeData(int32_t id);
};
