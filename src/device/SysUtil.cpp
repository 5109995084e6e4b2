/*
 * Forwards small requests to other layers: time and memory release go to the engine, while images,
 * painting and connection events go through four function pointers. Each forwarding method tests
 * its pointer first, so with nothing installed it returns null or does nothing.
 */
#include "device/SysUtil.h"

#include "device/ByteArrayConverter.h"
#include "device/Settings.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Resources.h"

int32_t SysUtil::distributor = 4;
int8_t SysUtil::serverFlag = 0;
std::optional<std::string> SysUtil::deviceText;
int8_t SysUtil::adEnabled = 0;
int8_t SysUtil::adInterval = 5;
std::string SysUtil::adPublicId;
std::string SysUtil::adExtra;
// A null constant is in place before any dynamic initialisation runs, so a pointer installed by
// another file's static initialiser is not overwritten here.
std::shared_ptr<Image> (*SysUtil::imageLoader)(const std::string& path) = nullptr;
std::shared_ptr<FrameStrip> (*SysUtil::animImageMaker)(const std::string& name) = nullptr;
void (*SysUtil::quickSlotPainter)(GraphicsContext& g) = nullptr;
void (*SysUtil::raiseFlag)(Connection event) = nullptr;

std::shared_ptr<Image> SysUtil::loadImage(const std::string& path) {
    return imageLoader ? imageLoader(path) : nullptr;
}

std::shared_ptr<FrameStrip> SysUtil::makeAnimImage(const std::string& name) {
    return animImageMaker ? animImageMaker(name) : nullptr;
}

void SysUtil::paintQuickSlots(GraphicsContext& g) {
    if (quickSlotPainter) quickSlotPainter(g);
}

// Raises the connected event, which the name does not tell.
void SysUtil::setMessageFlagB() {
    if (raiseFlag) raiseFlag(Connection::connected);
}

void SysUtil::onDisconnected() {
    if (raiseFlag) raiseFlag(Connection::disconnected);
}

void SysUtil::onConnectFailed() {
    if (raiseFlag) raiseFlag(Connection::connectFailed);
}

int64_t SysUtil::currentTimeMillis() { return engine::Clock::millis(); }

// Already UTC based, so no conversion is needed; it follows the manual clock too.
int64_t SysUtil::currentTimeUtcMillis() { return currentTimeMillis(); }

void SysUtil::freeMemory() {
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}

std::vector<int8_t> SysUtil::toSignedBytes(const std::vector<uint8_t>& bytes) {
    return ByteArrayConverter::toSigned(bytes);
}

void SysUtil::openHomePage() {
    // An address that isAllowedUrl refuses is skipped silently.
    if (engine::isAllowedUrl(Settings::homePage)) engine::openUrl(Settings::homePage);
}

void SysUtil::clearFlag() { serverFlag = 0; }
