#include "world/BackgroundTables.h"

#include "world/objects/effects/EffectData.h"

std::array<int32_t, BackgroundTables::kSlots> BackgroundTables::columns{}, BackgroundTables::rows{},
    BackgroundTables::pixelWidths{}, BackgroundTables::pixelHeights{}, BackgroundTables::tileSets{};
std::array<std::vector<int32_t>, BackgroundTables::kSlots> BackgroundTables::tileGrids, BackgroundTables::tileTypeGrids;
std::array<Vector<std::shared_ptr<EffectData>>, BackgroundTables::kSlots> BackgroundTables::bgItemLists;
