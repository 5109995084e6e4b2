#pragma once
// What the character reaches of classes not built yet: the panel's effect objects on a character
// and the skill-38 step after a delayed reposition. When those land, these go and the character
// calls them. Empty hooks: nothing happens.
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
    static std::function<void(Char&)> skill38Step;                     // the hero's skill-38 step
};
