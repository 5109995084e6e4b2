/*
 * Maps 1-based definition ids to table indexes, throwing outside 1 to count.
 */
#include "world/objects/effects/EffectDef.h"

#include <stdexcept>
#include <string>

int32_t EffectDef::indexForId(int32_t id, int32_t count) {
    if (id < 1 || id > count) throw std::out_of_range("effect definition id " + std::to_string(id));
    return id - 1;
}
