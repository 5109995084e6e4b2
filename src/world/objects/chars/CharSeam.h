#pragma once
// What the status machine, the hit points and the hold states reach of character parts and
// classes not built yet: the stand aura, the mount call, run dust, stepped tiles, the panel's
// effect objects on a character. When those land, these
// go and the character calls them. Empty hooks: nothing happens.
#include <cstdint>
#include <functional>

class Char;

struct CharSeam {
    static std::function<void(Char&)> updateAura;                    // Char.updateAura
    static std::function<void(Char&)> checkMountCall;                // Char.checkMountCall
    static std::function<void(Char&, int32_t kind)> spawnStepEffect;   // Char.spawnStepEffect
    static std::function<void(Char&)> markSteppedTiles;              // Char.markSteppedTiles
    // EffectObjectB.createEffect(id, character, kind)
    static std::function<void(int32_t id, Char&, int32_t kind)> createEffectOn;
};
