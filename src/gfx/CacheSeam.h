#pragma once
// Stand-ins for the world state the image caches read (Char::usesPartImage of the own hero,
// EffectData::imageMap), until those classes carry it; then these go and the caches read the
// classes. An empty hook means: the hero uses no part image.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/HashMap.h"

class Image;

struct CacheSeam {
    // Char::getMyChar()->usesPartImage(id).
    static std::function<bool(int32_t id)> heroUsesPartImage;
    // EffectData::imageMap: item images and their blends by text key.
    static HashMap<std::string, std::shared_ptr<Image>> effectImages;
};
