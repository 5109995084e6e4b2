#pragma once
// What the world screen's tick reaches of classes not built yet: the panel's repeated use.
// When those classes land, these go and the world screen calls them. Empty hooks: nothing happens.
#include <cstdint>
#include <functional>

struct WorldScreenSeam {
    static std::function<bool()> panelTimerRunning;     // GamePanel.useManyActive
    static std::function<void()> updatePanelTimer;      // GamePanel.updateTimer
};
