#pragma once
// What the character reaches of classes not built yet: the panel's effect objects on a character,
// the skill a completed hold releases, the skill animation, its frames and hit cursors, the hero's
// automatic focus and the skill-38 step after a delayed reposition. When those land, these go and
// the character calls them. Empty hooks: nothing happens (no skill frames: no skill animation).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Char;
class GraphicsContext;
class IntRecord13;

struct CharSeam {
    // EffectObjectB.createEffect(id, character, kind)
    static std::function<void(int32_t id, Char&, int32_t kind)> createEffectOn;
    // The skill of a completed hold takes effect.
    static std::function<void(Char&)> holdSkillTakesEffect;
    static std::function<void(Char&)> updateSkillAnimation;            // Char.updateSkillAnimation
    static std::function<void(Char&)> updateHitCursors;                // Char.updateHitCursors
    // Char.getSkillFrames: the frame list of the skill animation, chosen by skillAnimAlt; none
    // without one.
    static std::function<const std::vector<std::shared_ptr<IntRecord13>>*(Char&)> getSkillFrames;
    static std::function<void(Char&)> updateAutoFocus;                 // Char.updateAutoFocus
    static std::function<void(Char&)> skill38Step;                     // the hero's skill-38 step
};
