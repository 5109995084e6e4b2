// The game's side of SysUtil's shortcuts: the image loaders, the world screen's fly texts and the
// message handler's connection flags, handed down to SysUtil before main runs.
#include "device/SysUtil.h"

#include "gfx/BitmapFont.h"
#include "gfx/CachedImage.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"
#include "handler/GameMessageHandler.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"

namespace {

std::shared_ptr<FrameStrip> animImage(const std::string& name) {
    const std::shared_ptr<CachedImage> entry = ImageCache::getImage(name, ImageCache::images);
    if (!entry->image) return nullptr;
    const int32_t height = entry->image->getHeight();
    // The size code is the server's frame count; one of 0 or less is no count: one frame.
    int32_t frameHeight = entry->sizeCode > 0 ? height / entry->sizeCode : height;
    if (frameHeight < 2) frameHeight = 1;
    return std::make_shared<FrameStrip>(entry->image, entry->image->getWidth(), frameHeight);
}

void paintFlyTexts(GraphicsContext& g) {
    for (int32_t i = 0; i < WorldScreen::kFlyTextSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (WorldScreen::flyTextAge[s] == -1) continue;
        if (!GameCanvas::isInWorldView(WorldScreen::flyTextX[s], WorldScreen::flyTextY[s])) continue;
        BitmapFont::drawFlyText(g, WorldScreen::flyTextColor[s], WorldScreen::flyTexts[s], WorldScreen::flyTextX[s],
                                WorldScreen::flyTextY[s]);
    }
}

void raise(SysUtil::Connection event) {
    switch (event) {
    case SysUtil::Connection::connected: GameMessageHandler::connectedFlag = true; break;
    case SysUtil::Connection::disconnected: GameMessageHandler::disconnectedFlag = true; break;
    case SysUtil::Connection::connectFailed: GameMessageHandler::connectFailedFlag = true; break;
    }
}

[[maybe_unused]] const bool shortcutsHooked = [] {
    SysUtil::imageLoader = [](const std::string& path) { return GameCanvas::loadImage(path); };
    SysUtil::animImageMaker = &animImage;
    SysUtil::quickSlotPainter = &paintFlyTexts;
    SysUtil::raiseFlag = &raise;
    return true;
}();

}  // namespace
