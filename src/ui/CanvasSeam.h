#pragma once
// Stand-ins for what the canvas's actions and its return to the login flow reach of classes not
// built yet: the panel and effect state the reset drops. When those classes carry them, this
// goes and the canvas calls the classes. Empty hook: nothing reset.
#include <functional>

struct CanvasSeam {
    // The reset's steps not built yet: the panel's scroll, selection, init, text entries and
    // item list; the weather effects, the effect table's effects and the effect templates.
    static std::function<void()> resetWorld;
};
