#pragma once
// Will hold template 72's own effect data, frame tables and boss states.
#include "world/objects/monsters/Monster.h"

class MonsterVariantC : public Monster {
public:
    MonsterVariantC() = default;
    // The map loader's form: the monster's index, position, template, hit points and a kind
    // (only the effect monster reads it). Effect data and frame tables come with the class.
    MonsterVariantC(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t kind) {
        this->mobId = mobId;
        this->x = xFirst = x;
        this->y = yFirst = y;
        this->templateId = templateId;
        this->hp = hp;
        this->maxHp = maxHp;
        this->status = STATUS_STAND;
        targetX = x;
        targetY = y;
        (void)kind;
    }
    int32_t targetX = 0, targetY = 0;
};
