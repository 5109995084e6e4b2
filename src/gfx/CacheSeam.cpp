#include "gfx/CacheSeam.h"

std::function<bool(int32_t)> CacheSeam::heroUsesPartImage;
int32_t CacheSeam::tileId = 0;
std::function<std::vector<CacheSeam::BackgroundItem>()> CacheSeam::mapEffects;
HashMap<std::string, std::shared_ptr<Image>> CacheSeam::effectImages;
