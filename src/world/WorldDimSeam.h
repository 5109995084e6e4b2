#pragma once
// What the backdrop reads of the world screen's dimming (the summon dim) until it lands; then
// this goes and the backdrop reads WorldScreen's dimWorld and dimColor. Empty: never dimmed.
#include <cstdint>
#include <functional>

struct WorldDimSeam {
    static std::function<bool()> dimWorld;       // WorldScreen.dimWorld
    static std::function<int32_t()> dimColor;    // WorldScreen.dimColor
};
