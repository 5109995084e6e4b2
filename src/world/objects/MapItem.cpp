/*
 * Loads the glow image once; the flag is set before loading, so a missing image is not requested
 * again.
 */
#include "world/objects/MapItem.h"

#include "ui/GameCanvas.h"

std::shared_ptr<Image> MapItem::flareImage;
bool MapItem::flareLoaded = false;

const std::shared_ptr<Image>& MapItem::getFlareImage() {
    if (!flareLoaded) {
        flareLoaded = true;
        flareImage = GameCanvas::loadImage("/mainImage/myTexture2dflare.png");
    }
    return flareImage;
}
