#pragma once
// The server list screen.
#include <string>

#include "ui/GameScreen.h"

class ServerListScreen : public GameScreen {
public:
    static bool isLoading;   // with isBusy: the canvas paints its loading cover
    static bool isBusy;
    // Called by the canvas init; nothing until the server list is built.
    static void checkPending() {}
    static std::string webLink;   // the operator's site in the current language
};
