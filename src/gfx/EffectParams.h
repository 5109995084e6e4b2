#pragma once
// The template of a directed effect: the small-icon ids of its three images (one per frame of
// a direction sector). The world screen keeps one per arrow kind.
#include <array>
#include <cstdint>

class EffectParams {
public:
    int32_t id = 0;
    std::array<int32_t, 3> frameIcons{};

    EffectParams() = default;
};
