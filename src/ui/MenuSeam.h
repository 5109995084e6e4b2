#pragma once
// Stand-ins for what the command menu reaches of classes not built yet: the world screen's
// loading flag (WorldScreen::getStateValue) and the information popup each panel holds. When
// those classes carry them, these go and the menu calls the classes.
// Empty hooks: the world is not loading, there is no panel popup to drop.
#include <functional>

class GamePanel;

struct MenuSeam {
    static std::function<bool()> worldLoading;
    // This panel's information popup becomes none.
    static std::function<void(GamePanel& panel)> dropPanelPopup;

    static bool isWorldLoading() { return worldLoading && worldLoading(); }
};
