#pragma once
// A background item of a map, both as the template the server sends and as a placed copy.
// The effect table fills the rest of it later (images, painting).
#include <cstdint>

class EffectData {
public:
    int32_t id = 0;          // template id
    int16_t imageId = -1;    // -1: no image
    int32_t x = 0, y = 0;    // map pixels of a placed item
    int8_t layer = 0;

    // Such items use the untinted image: zoom level 1, a map of group A, or a plain image id.
    bool shouldSkipImages() const;
};
