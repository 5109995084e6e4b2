#pragma once
// What the hero's special form reaches of the panel, not built yet: the panel's close. When it
// lands, this goes and the character calls it. Unset: nothing.
#include <cstdint>
#include <functional>
#include <memory>

class Monster;

struct GamePanelSeam {
    static std::function<void()> onClose;   // GamePanel.onClose; unset: nothing
};

