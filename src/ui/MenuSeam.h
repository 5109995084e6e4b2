#pragma once
// Stand-in for what the command menu reaches of the world screen not built yet: its loading
// flag (WorldScreen::getStateValue). When the world screen carries it, this goes and the menu
// calls the class. Empty hook: the world is not loading.
#include <functional>

struct MenuSeam {
    static std::function<bool()> worldLoading;

    static bool isWorldLoading() { return worldLoading && worldLoading(); }
};
