#pragma once
// Will hold a boss-flagged monster with a server frame table.
#include "world/objects/monsters/Monster.h"

class MonsterVariantB : public Monster {
public:
    MonsterVariantB() = default;
    // The map loader's form; only the effect monster reads the kind.
    MonsterVariantB(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t kind) {
        placeFromMap(mobId, x, y, templateId, hp, maxHp);
        targetX = x;
        targetY = y;
        (void)kind;   // the level is not used
    }
    int32_t targetX = 0, targetY = 0;
};
