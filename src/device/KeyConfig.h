#pragma once
// Key slots the world screen reads as indices into the canvas's key tables.
#include <array>
#include <cstdint>

class KeyConfig {
public:
    static constexpr int kSlots = 21;
    static std::array<int32_t, kSlots> slot;   // slot i holds i until init

    // Desktops move slots 12 to 15 onto game keys 15 to 18; phones keep the identity.
    static void init();
};
