#pragma once
// The server list screen.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/GameScreen.h"

class Command;

// What the server list needs of the main menu until the main menu is built; each hook does
// nothing while unset.
struct MainMenuSeam {
    static std::function<void(int32_t ticks)> closeDialogAfter;   // countdown, then the dialog closes
    static std::function<void()> rebuildButtons;                  // the server button shows the new name
    static std::function<bool()> hasClearDataCommand;             // "Clear data" is offered
    static std::function<void()> checkClearDataCommand;           // performs it when tapped
};

class ServerListScreen : public GameScreen {
public:
    static constexpr const char* kListRecord = "LMlink2";
    static constexpr const char* kSelectRecord = "svselect";
    static bool isLoading;   // with isBusy: the canvas paints its loading cover
    static bool isBusy;
    // Called by the canvas init; nothing until the main menu is built.
    static void checkPending() {}
    static std::string siteLinkText;   // the operator's site in the current language

    // The server table, one entry per server in the text's order.
    static std::vector<std::string> serverNames, serverHosts;
    static std::vector<int16_t> serverPorts;
    static std::vector<int8_t> serverLanguages;          // 0 Vietnamese, 1 English, 2 Indonesian
    static std::array<int32_t, 3> languageServerCounts;  // servers per language
    static int8_t defaultServer;                         // -1: a random server of the UI language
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
    static std::shared_ptr<Command> serverTextCallback;

    // A whole table with its UI language; what a text or the record parses into before it
    // replaces the live one.
    struct Table {
        std::vector<std::string> names, hosts;
        std::vector<int16_t> ports;
        std::vector<int8_t> languages;
        std::array<int32_t, 3> counts{};
        int8_t uiLanguage = 0;
        int8_t defaultServer = -1;
    };
    // Throws std::invalid_argument on a malformed text.
    static Table readServerText(const std::string& text);
    // Throws on a short or malformed record.
    static Table readListRecord(const std::vector<int8_t>& bytes);
    static std::vector<int8_t> writeListRecord();

    // A malformed text throws and leaves table, language and record as they were.
    static void parseServerText(const std::string& text);
    static void saveServerList();
    static void loadServerList();
    static void reloadServerText();
    static void onServerText(const std::optional<std::string>& text);
    static void selectServer();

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
