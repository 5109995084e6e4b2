/*
 * Points the replaceable icon hook at the cache's own drawing function.
 */
#include "world/WorldSeam.h"

#include "gfx/SmallImageCache.h"

std::function<void(GraphicsContext&, int32_t, int32_t, int32_t, int32_t, int32_t)> WorldSeam::drawIcon =
    &SmallImageCache::drawIcon;
