#include "gfx/CacheSeam.h"

std::function<bool(int32_t)> CacheSeam::heroUsesPartImage;
HashMap<std::string, std::shared_ptr<Image>> CacheSeam::effectImages;
