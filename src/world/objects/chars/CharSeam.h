#pragma once
// What the character reaches of classes not built yet: the skill-38 step after a delayed
// reposition. When that lands, this goes and the character calls it. Empty hook: nothing happens.
#include <functional>

class Char;

struct CharSeam {
    static std::function<void(Char&)> skill38Step;   // the hero's skill-38 step
};
