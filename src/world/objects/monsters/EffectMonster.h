#pragma once
// Will hold template 70's two bodies, fly-off, landing and four attack kinds.
#include "world/objects/monsters/Monster.h"

class EffectMonster : public Monster {
public:
    EffectMonster() = default;
    // The map loader's form: the monster's index, position, template, hit points and a kind
    // (only the effect monster reads it). Effect data and frame tables come with the class.
    EffectMonster(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t kind) {
        this->mobId = mobId;
        this->x = xFirst = x;
        this->y = yFirst = y;
        this->templateId = templateId;
        this->hp = hp;
        this->maxHp = maxHp;
        this->status = STATUS_STAND;
        kindArg = kind;
        secondForm = kind == 2;
    }
    int32_t kindArg = 0;
    bool secondForm = false;
};
