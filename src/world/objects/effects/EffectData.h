#pragma once
// A background item of a map, both as the template the server sends and as a placed copy:
// one image drawn whole in a depth layer, some with a parallax offset, some tinted to the map's
// colour, and on some maps repeated mirrored on the far side.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/HashMap.h"
#include "device/Vector.h"

class GraphicsContext;
class Image;

class EffectData {
public:
    virtual ~EffectData() = default;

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

    static const std::vector<int16_t> plainImageIds;      // never tinted
    static const std::vector<int16_t> parallaxImageIds;   // drawn with the slow parallax

    // Such items use the untinted image: zoom level 1, a map of group A, or a plain image id.
    bool shouldSkipImages() const;
    bool isParallaxImage() const;
    static bool isNameInList(const std::string& text);
    // Puts the tinted variant of this item's image into images: from its stored record, else
    // blended now (and stored). Layers 2 and 4, plain items and the 1 x 1 placeholder get none.
    void requestImages();
    // A scenery item of the template at a tile, with the template's image, image offset and layer;
    // none when no template has that id.
    static std::shared_ptr<EffectData> fromTemplate(int16_t templateId, int16_t column, int16_t row);
    // The same for a template already found.
    static std::shared_ptr<EffectData> fromTemplate(const EffectData& tmpl, int16_t column, int16_t row);
    // Marks the item's image as used by the map, loading it with load when images lacks it, then
    // asks for its blends.
    void useImage(const std::function<std::shared_ptr<Image>(int16_t imageId)>& load);
    static void doNothing() {}
    // Culled against the view; virtual so the world frame's tests can log the layer order.
    virtual void paint(GraphicsContext& g);
    // The key of the image paint draws: plain or the layer's tinted variant.
    std::string imageKey() const;
};
