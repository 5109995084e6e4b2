// SysUtil's image and drawing shortcuts.
#include "device/SysUtil.h"

#include "gfx/CachedImage.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"

std::shared_ptr<FrameStrip> SysUtil::makeAnimImage(const std::string& name) {
    const std::shared_ptr<CachedImage> entry = ImageCache::getImage(name, ImageCache::images);
    if (!entry->image) return nullptr;
    const int32_t height = entry->image->getHeight();
    // The size code is the server's frame count; one of 0 or less is no count: one frame.
    int32_t frameHeight = entry->sizeCode > 0 ? height / entry->sizeCode : height;
    if (frameHeight < 2) frameHeight = 1;
    return std::make_shared<FrameStrip>(entry->image, entry->image->getWidth(), frameHeight);
}

void SysUtil::fillArcBox(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.fillRectAlpha(x, y, w + 10, h, 0, 90);
}
