/*
 * Holds the maps in parallel class-wide arrays sharing one slot index. A non-empty tile list is
 * what marks a slot as filled, so clear empties those lists along with the sizes, types and
 * effects.
 */
#include "world/BackgroundTables.h"

#include "world/objects/effects/EffectData.h"

std::array<int32_t, BackgroundTables::kSlots> BackgroundTables::tilesWide{};
std::array<int32_t, BackgroundTables::kSlots> BackgroundTables::tilesHigh{};
std::array<int32_t, BackgroundTables::kSlots> BackgroundTables::pixelWidth{};
std::array<int32_t, BackgroundTables::kSlots> BackgroundTables::pixelHeight{};
std::array<std::vector<int32_t>, BackgroundTables::kSlots> BackgroundTables::tiles;
std::array<std::vector<int32_t>, BackgroundTables::kSlots> BackgroundTables::tileTypes;
std::array<std::vector<std::shared_ptr<EffectData>>, BackgroundTables::kSlots> BackgroundTables::effects;

void BackgroundTables::clear() {
    tilesWide = {};
    tilesHigh = {};
    pixelWidth = {};
    pixelHeight = {};
    for (auto& t : tiles) t.clear();
    for (auto& t : tileTypes) t.clear();
    for (auto& e : effects) e.clear();
}

bool BackgroundTables::hasMap(int32_t i) {
    // The range check comes before the cast, so -1 yields false instead of a huge index.
    return i >= 0 && i < kSlots && !tiles[static_cast<size_t>(i)].empty();
}
