#pragma once
// The player's tree on the home map. Built as far as the map loader needs it: the constructor;
// its info box, state messages, update and painting come later.
#include <cstdint>

#include "world/objects/chars/Npc.h"

class SeedPlantNpc : public Npc {
public:
    SeedPlantNpc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatar)
        : Npc(index, status, x, y, templateId, avatar) {}

    inline static bool boxShown = false;   // the tutorial's seed step shows the tree's box
};
