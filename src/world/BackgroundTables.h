#pragma once
// The three menu-screen maps the character creation screen shows behind its form; that screen
// fills and reads them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "device/Vector.h"

class EffectData;

class BackgroundTables {
public:
    static constexpr int32_t kSlots = 3;
    static std::array<int32_t, kSlots> columns, rows, pixelWidths, pixelHeights, tileSets;
    static std::array<std::vector<int32_t>, kSlots> tileGrids, tileTypeGrids;
    static std::array<Vector<std::shared_ptr<EffectData>>, kSlots> bgItemLists;
};
