#pragma once
// A background item of a map, both as the template the server sends and as a placed copy.
// The effect table fills the rest of it later (painting).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/HashMap.h"
#include "device/Vector.h"

class Image;

class EffectData {
public:
    int32_t id = 0;          // template id
    int32_t transform = 0;   // 2 for a mirrored copy
    int16_t imageId = -1;    // -1: no image
    int32_t x = 0, y = 0;    // map pixels of a placed item
    int32_t dx = 0, dy = 0;  // image offset, from the template
    int8_t layer = 0;
    int32_t spare = 0;
    std::vector<int32_t> valuesA, valuesB;   // stored, never read
    bool hidden = false;
    int32_t offsetX = 0, offsetY = 0;

    // Decoded images by key: the image id in decimal, or id + "blend" + layer.
    static HashMap<std::string, std::shared_ptr<Image>> images;
    static Vector<std::string> usedImageIds;     // image ids placed on the current map
    static Vector<std::string> loadedImageIds;   // image ids the map loader put into images
    // Expected version of each stored image by image id; empty: no version check.
    static std::vector<int8_t> imageVersions;

    // Such items use the untinted image: zoom level 1, a map of group A, or a plain image id.
    bool shouldSkipImages() const;
    static bool isNameInList(const std::string& text);
    // The tinted variant of this item's image; until the painting lands it only reports its call.
    void requestImages();
};
