#pragma once
// The server list screen.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/GameScreen.h"

class ServerListScreen : public GameScreen {
public:
    static bool isLoading;   // with isBusy: the canvas paints its loading cover
    static bool isBusy;
    // Called by the canvas init; nothing until the server list is built.
    static void checkPending() {}
    static std::string webLink;   // the operator's site in the current language

    // The server table, one entry per server (filled by the server list's loaders).
    static std::vector<std::string> serverNames, serverHosts;
    static std::vector<int16_t> serverPorts;
    static int32_t selectedServer;   // index of the current server
    // Start-up fallbacks tried (servers 0 and 2); none until a server text was parsed.
    static std::optional<std::array<bool, 2>> fallbackTried;
    // The main session: -1 not known or connecting, 2 connected, 0 lost or closed. Main
    // thread only: the sessions post their changes.
    static int32_t connectionState;
    static bool retryOnFail;    // a failed second session shows the menu again
    static bool dataReady;      // the game data of this client is current
    static bool downloadDone;
    static std::string serverText;   // the server list in its text form

    // Rebuilds the server list from its text form; until the list screen lands it only
    // reports its call (HandlerSeam).
    static void parseServerText(const std::string& text);

    // While set, the message handler ignores the server's resource messages.
    static bool holdResourceMessages;
    static std::string downloadText;   // the caption of the running download
    static int32_t downloadTotal;      // data parts announced by the server
    static int32_t downloadReceived;   // parts received
    static int32_t downloadPercent;    // parts received x 100 / total

    // The menu without connecting; comes with the main menu.
    virtual void doLogin() {}
    // Shows the screen with the download state cleared (the download prompt); comes with the
    // main menu.
    virtual void resetLogin() {}
};
