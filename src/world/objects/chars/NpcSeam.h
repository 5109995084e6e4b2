#pragma once
// What the hero's task operations reach of the NPC operations not built yet. When they land,
// this goes and the callers use Npc. An empty hook: nothing happens.
#include <functional>

struct NpcSeam {
    inline static std::function<void()> resetAllNpcs;   // Npc.resetAllNpcs: every NPC's task mark cleared
};
