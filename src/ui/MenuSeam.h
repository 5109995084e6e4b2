#pragma once
// Stand-ins for what the command menu reaches of classes not built yet: the world screen's
// loading flag (WorldScreen::getStateValue) and Char::talkingPopup. When those classes carry
// them, these go and the menu calls the classes. Empty hooks: the world is not loading.
#include <functional>

struct MenuSeam {
    static std::function<bool()> worldLoading;
    // Char::talkingPopup becomes none.
    static std::function<void()> dropTalkingPopup;

    static bool isWorldLoading() { return worldLoading && worldLoading(); }
};
