/*
 * Makes the shared placeholder icon, which is null until makePlaceholder runs.
 */
#include "gfx/SmallImageCache.h"

#include "gfx/Image.h"

std::shared_ptr<Image> SmallImageCache::placeholder;

void SmallImageCache::makePlaceholder() { placeholder = Image::createImage(1, 1); }
