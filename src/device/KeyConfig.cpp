#include "device/KeyConfig.h"

#include "device/MainPlatform.h"

namespace {

std::array<int32_t, KeyConfig::kSlots> identity() {
    std::array<int32_t, KeyConfig::kSlots> s{};
    for (int32_t i = 0; i < KeyConfig::kSlots; ++i) s[i] = i;
    return s;
}

}  // namespace

std::array<int32_t, KeyConfig::kSlots> KeyConfig::slot = identity();

void KeyConfig::init() {
    // from the identity each time, so a second init on another platform is not skewed
    slot = identity();
    if (!MainPlatform::isPC) return;
    slot[12] = 15;
    slot[13] = 16;
    slot[14] = 17;
    slot[15] = 18;
}
