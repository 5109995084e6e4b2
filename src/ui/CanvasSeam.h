#pragma once
// Stand-ins for what the canvas's actions and its return to the login flow reach of classes not
// built yet: the world screen's HUD metrics and the world state the reset drops. When those
// classes carry them, these go and the canvas calls the classes. Empty hooks: nothing reset.
#include <functional>

struct CanvasSeam {
    // WorldScreen::initHudMetrics.
    static std::function<void()> initHudMetrics;
    // The reset's world steps: the tile map's two backdrop keys and its list; the world screen's
    // pending object, its lists, the bubble managers (and the chat bubbles' keyboard command),
    // the hint arrow, initLayout(1, -1, -1) and view x 100, its bubble-visibility flag; the
    // panel's scroll, selection, init, text entries and item list; the weather effects, the
    // effect table's effects and the effect templates.
    static std::function<void()> resetWorld;
};
