#pragma once
// One effect definition of WorldScreen::effectDefs: its id and its frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "world/objects/IntTriple.h"

class EffectDef {
public:
    int32_t id = 0;
    std::vector<std::shared_ptr<IntTriple>> frames;

    EffectDef() = default;

    // Definition ids are 1-based: id n is entry n - 1 of a table of count entries.
    // std::out_of_range when no entry answers the id (ids come from server data).
    static int32_t indexForId(int32_t id, int32_t count);
};
