#pragma once
// What the status machine, the hit points and the hold states reach of character parts and
// classes not built yet: the stand aura, the mount call, run dust, stepped tiles, the panel's
// effect objects on a character, the skill a completed hold releases, and for the painter the
// skill animation's frames and the follower. When those land, these go and the character calls
// them. Empty hooks: nothing happens (no skill frames: no skill animation).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Char;
class GraphicsContext;
class IntRecord13;

struct CharSeam {
    static std::function<void(Char&)> updateAura;                    // Char.updateAura
    static std::function<void(Char&)> checkMountCall;                // Char.checkMountCall
    static std::function<void(Char&, int32_t kind)> spawnStepEffect;   // Char.spawnStepEffect
    static std::function<void(Char&)> markSteppedTiles;              // Char.markSteppedTiles
    // EffectObjectB.createEffect(id, character, kind)
    static std::function<void(int32_t id, Char&, int32_t kind)> createEffectOn;
    // The skill of a completed hold takes effect.
    static std::function<void(Char&)> holdSkillTakesEffect;
    // Char.getSkillFrames: the frame list of the skill animation, chosen by skillAnimAlt; none
    // without one.
    static std::function<const std::vector<std::shared_ptr<IntRecord13>>*(Char&)> getSkillFrames;
    // CharFollower.paint of the character's follower.
    static std::function<void(GraphicsContext&, Char&)> paintFollower;
};
