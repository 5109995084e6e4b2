#pragma once
// The main panel open on its bag tab, for the frames that paint it.
#include <memory>

class GamePanel;

namespace tsupport {

// A new main panel made the canvas's only one, shown still on its bag tab with row 3 selected.
std::shared_ptr<GamePanel> showBagTab();

}  // namespace tsupport
