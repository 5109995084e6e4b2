#pragma once
// Stand-in for what the chat popup reaches of the world screen not built yet: its loading state
// (both flags of WorldScreen::setLoadingState). When the world screen carries it, this goes and
// the popup reads the world screen. Empty hook: not loading.
#include <functional>

struct ChatSeam {
    static std::function<bool()> worldLoading;

    static bool isWorldLoading() { return worldLoading && worldLoading(); }
};
