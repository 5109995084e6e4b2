#pragma once
// The character's own effect list is not built yet: this hook stands for Char::removeEffect
// (kind 0 removes the effect of that id, -1 all of them). Unset, the call does nothing.
#include <cstdint>
#include <functional>

class Char;

struct CharEffectsSeam {
    static std::function<void(Char&, int32_t kind, int32_t id)> removeEffect;
};
