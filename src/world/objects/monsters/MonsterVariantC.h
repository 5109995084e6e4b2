#pragma once
// Will hold template 72's own effect data, frame tables and boss states.
#include "world/objects/monsters/Monster.h"

class MonsterVariantC : public Monster {
public:
    MonsterVariantC() = default;
    // The map loader's form; only the effect monster reads the kind.
    MonsterVariantC(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t kind) {
        placeFromMap(mobId, x, y, templateId, hp, maxHp);
        targetX = x;
        targetY = y;
        (void)kind;
    }
    int32_t targetX = 0, targetY = 0;
};
