#pragma once
// The platform's phone and player model numbering. Desktops have none, so it stays 0.
#include <cstdint>

class DeviceInfo {
public:
    // 0 unknown; 1, 2, 4, 5 the oldest models; 8 a fourth-generation phone; 9 a player.
    static int32_t generation;
};
