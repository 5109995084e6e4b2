#include "world/objects/effects/EffectData.h"

#include <algorithm>
#include <array>

#include "gfx/GraphicsContext.h"
#include "handler/HandlerSeam.h"
#include "world/TileMap.h"

namespace {

// Image ids that never get a tinted variant (121, 122 and 144 are listed twice in the table).
constexpr std::array<int16_t, 61> kPlainImageIds = {
    79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  95,  144, 99,  100, 101, 102, 103,
    104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 117, 118, 119, 120, 121, 122, 123, 124, 125,
    126, 127, 132, 133, 134, 139, 140, 141, 142, 143, 144, 145, 146, 147, 171, 121, 122, 229, 218,
};

}  // namespace

bool EffectData::shouldSkipImages() const {
    if (GraphicsContext::zoomLevel == 1 || TileMap::isMapGroupA()) return true;
    return std::find(kPlainImageIds.begin(), kPlainImageIds.end(), imageId) != kPlainImageIds.end();
}

HashMap<std::string, std::shared_ptr<Image>> EffectData::images;
Vector<std::string> EffectData::usedImageIds;
Vector<std::string> EffectData::loadedImageIds;
std::vector<int8_t> EffectData::imageVersions;

bool EffectData::isNameInList(const std::string& text) {
    return std::find(usedImageIds.begin(), usedImageIds.end(), text) != usedImageIds.end();
}

void EffectData::requestImages() { HandlerSeam::note("EffectData.requestImages", {imageId, layer}); }
