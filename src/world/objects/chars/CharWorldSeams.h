#pragma once
// What the hero's skills, focus and special form reach of the world screen and the panel parts
// not built yet: the monster target test, the hit markers, the bag-full test and the panel's
// close. When those land, these go and the character calls them. Unset: see each hook.
#include <cstdint>
#include <functional>
#include <memory>

class Monster;

struct GamePanelSeam {
    static std::function<void()> onClose;   // GamePanel.onClose; unset: nothing
};

struct WorldScreenTargetSeam {
    // WorldScreen.canTarget; unset: every monster is a target.
    static std::function<bool(const std::shared_ptr<Monster>&)> canTarget;
    // WorldScreen.addMarker at a map point, facing dir; unset: nothing.
    static std::function<void(int32_t x, int32_t y, int32_t dir)> addMarker;
    // WorldScreen.isAllSlotsFilled (the bag); unset: slots are free.
    static std::function<bool()> isAllSlotsFilled;
};
