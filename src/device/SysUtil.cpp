#include "device/SysUtil.h"

#include "device/ByteArrayConverter.h"
#include "device/Settings.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "gfx/BitmapFont.h"
#include "gfx/CachedImage.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"
#include "handler/GameMessageHandler.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"

int32_t SysUtil::distributor = 4;
int8_t SysUtil::serverFlag = 0;
std::optional<std::string> SysUtil::deviceText;
int8_t SysUtil::adEnabled = 0;
int8_t SysUtil::adInterval = 5;
std::string SysUtil::adPublicId;
std::string SysUtil::adExtra;

int64_t SysUtil::currentTimeMillis() { return engine::Clock::millis(); }

int64_t SysUtil::currentTimeUtcMillis() { return currentTimeMillis(); }

void SysUtil::freeMemory() {
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}

std::shared_ptr<Image> SysUtil::loadImage(const std::string& path) { return GameCanvas::loadImage(path); }

std::shared_ptr<FrameStrip> SysUtil::makeAnimImage(const std::string& name) {
    const std::shared_ptr<CachedImage> entry = ImageCache::getImage(name, ImageCache::images);
    if (!entry->image) return nullptr;
    const int32_t height = entry->image->getHeight();
    // The size code is the server's frame count; one of 0 or less is no count: one frame.
    int32_t frameHeight = entry->sizeCode > 0 ? height / entry->sizeCode : height;
    if (frameHeight < 2) frameHeight = 1;
    return std::make_shared<FrameStrip>(entry->image, entry->image->getWidth(), frameHeight);
}

std::vector<int8_t> SysUtil::toSignedBytes(const std::vector<uint8_t>& bytes) {
    return ByteArrayConverter::toSigned(bytes);
}

void SysUtil::fillArcBox(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.fillRectAlpha(x, y, w + 10, h, 0, 90);
}

void SysUtil::paintQuickSlots(GraphicsContext& g) {
    for (int32_t i = 0; i < WorldScreen::kFlyTextSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (WorldScreen::flyTextAge[s] == -1) continue;
        if (!GameCanvas::isInWorldView(WorldScreen::flyTextX[s], WorldScreen::flyTextY[s])) continue;
        BitmapFont::drawFlyText(g, WorldScreen::flyTextColor[s], WorldScreen::flyTexts[s], WorldScreen::flyTextX[s],
                                WorldScreen::flyTextY[s]);
    }
}

void SysUtil::openHomePage() {
    if (engine::isAllowedUrl(Settings::homePage)) engine::openUrl(Settings::homePage);
}

void SysUtil::setMessageFlagB() { GameMessageHandler::connectedFlag = true; }

void SysUtil::onDisconnected() { GameMessageHandler::disconnectedFlag = true; }

void SysUtil::onConnectFailed() { GameMessageHandler::connectFailedFlag = true; }

void SysUtil::clearFlag() { serverFlag = 0; }
