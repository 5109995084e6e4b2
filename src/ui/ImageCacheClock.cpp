// ImageCache ages its entries on the canvas's coarse clock.
#include "gfx/ImageCache.h"

#include "ui/GameCanvas.h"

int64_t ImageCache::nowSeconds() { return GameCanvas::coarseTime / 1000; }
