#pragma once
// Stand-in for what the canvas's return to the login flow reaches of classes not built yet.
// When those carry it, this goes and the canvas calls them. Empty hook: nothing reset.
#include <functional>

struct CanvasSeam {
    // The reset's step not built yet: emptying the panel's item list.
    static std::function<void()> resetWorld;
};
