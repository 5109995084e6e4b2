#pragma once
// What the attack reaches of the panel's openers, not built yet. Unset: nothing happens.
#include <functional>
#include <memory>

class Char;

struct GamePanelOpenSeam {
    static std::function<void(const std::shared_ptr<Char>&)> openType10;   // GamePanel.openType10 on a character
    static std::function<void()> show;                                     // GamePanel.show: the close button
};
