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

int64_t SysUtil::currentTimeMillis() { return engine::Clock::millis(); }

int64_t SysUtil::currentTimeUtcMillis() { return currentTimeMillis(); }

void SysUtil::freeMemory() {
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}

std::vector<int8_t> SysUtil::toSignedBytes(const std::vector<uint8_t>& bytes) {
    return ByteArrayConverter::toSigned(bytes);
}

void SysUtil::openHomePage() {
    if (engine::isAllowedUrl(Settings::homePage)) engine::openUrl(Settings::homePage);
}

void SysUtil::clearFlag() { serverFlag = 0; }
