#pragma once
// The creation screen's three stored maps, slot i for race i: grids read once from the
// packaged resources and their scenery. A slot without a map holds no tiles.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class EffectData;

class BackgroundTables {
public:
    static constexpr int32_t kSlots = 3;

    static std::array<int32_t, kSlots> tilesWide, tilesHigh, pixelWidth, pixelHeight;
    static std::array<std::vector<int32_t>, kSlots> tiles;
    static std::array<std::vector<int32_t>, kSlots> tileTypes;   // all zero: the creation maps carry no flags
    static std::array<std::vector<std::shared_ptr<EffectData>>, kSlots> effects;

    // Empties every slot.
    static void clear();
    // Whether slot i holds a map; false for any i outside the slots.
    static bool hasMap(int32_t i);
};
