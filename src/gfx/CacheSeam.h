#pragma once
// Stand-ins for the world state the image caches read (Char::usesPartImage of the own hero,
// TileMap::tileId, TileMap::mapEffects with EffectData::shouldSkipImages, EffectData::imageMap),
// until those classes carry it; then these go and the caches read the classes. Empty hooks
// mean: the hero uses no part image, the map has no background items.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/HashMap.h"

class Image;

struct CacheSeam {
    // One background item of the current map, as the blends need it.
    struct BackgroundItem {
        int32_t id = 0;
        int32_t layer = 0;
        bool skipImages = false;   // EffectData::shouldSkipImages
    };

    // Char::getMyChar()->usesPartImage(id).
    static std::function<bool(int32_t id)> heroUsesPartImage;
    static int32_t tileId;   // TileMap::tileId: the current tile set
    // TileMap::mapEffects, in map order.
    static std::function<std::vector<BackgroundItem>()> mapEffects;
    // EffectData::imageMap: item images and their blends by text key.
    static HashMap<std::string, std::shared_ptr<Image>> effectImages;
};
