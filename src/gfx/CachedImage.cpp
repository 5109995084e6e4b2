/*
 * Builds an entry stamped 0, not the default -1, with its size code narrowed to 8 bits.
 */
#include "gfx/CachedImage.h"

#include <utility>

CachedImage::CachedImage(std::shared_ptr<Image> image_, int32_t sizeCode_)
    : image(std::move(image_)), lastUseSeconds(0), sizeCode(static_cast<int8_t>(sizeCode_)) {}
