#pragma once
// Engine key codes (see engine/Keys.h) to the game's key codes.
#include <cstdint>

class KeyMap {
public:
    // The game code of an engine key code, or 0 (no key) when the table has none.
    static int32_t lookup(int32_t engineCode);
};
