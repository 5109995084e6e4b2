#pragma once
// Will hold template 70's two bodies, fly-off, landing and four attack kinds.
#include "world/objects/monsters/Monster.h"

class EffectMonster : public Monster {
public:
    EffectMonster() = default;
    // The map loader's form; only the effect monster reads the kind.
    EffectMonster(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t kind) {
        placeFromMap(mobId, x, y, templateId, hp, maxHp);
        kindArg = kind;
        secondForm = kind == 2;
    }
    int32_t kindArg = 0;
    bool secondForm = false;
};
