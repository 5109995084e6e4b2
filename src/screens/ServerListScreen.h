#pragma once
// The main menu: play, account and server rows, the server table behind them, and the
// game-data download prompt shown until the data of this client is current.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"
#include "ui/WeakListener.h"

class Command;
class GraphicsContext;

class ServerListScreen : public GameScreen, public ActionListener {
public:
    static constexpr int32_t kActionCancelDownload = 1;
    static constexpr int32_t kActionDownload = 2;
    static constexpr int32_t kActionPlay = 3;
    static constexpr int32_t kActionCancel = 4;
    static constexpr int32_t kActionServerMenu = 5;
    static constexpr int32_t kActionServerEntry = 6;
    static constexpr int32_t kActionChangeAccount = 7;
    static constexpr int32_t kActionOptions = 8;
    static constexpr int32_t kActionLowGraphics = 9;
    static constexpr int32_t kActionHighGraphics = 10;
    static constexpr int32_t kActionGuest = 11;
    static constexpr int32_t kActionLeave = 12;
    static constexpr int32_t kActionHotline = 13;
    static constexpr int32_t kActionClearData = 14;
    static constexpr int32_t kActionClearYes = 15;
    static constexpr int32_t kActionClearNo = 16;
    static constexpr int32_t kActionServerGrid = 17;
    static constexpr int32_t kActionConnect = 1000;
    static constexpr int32_t kActionNewGuest = 10100;
    static constexpr int32_t kCaptionLimit = 24;   // UTF-16 units; longer play captions are cut
    static constexpr int32_t kButtonWidth = 160;
    static constexpr int32_t kButtonGap = 30;

    // --- per instance --------------------------------------------------------------------------
    std::vector<std::shared_ptr<Command>> menuButtons;   // top to bottom
    int32_t hasAccount = 0;                              // 1 adds the play-account row
    std::shared_ptr<Command> hotlineCommand;             // a tap target, not painted

    // --- class-wide ------------------------------------------------------------------------------
    static int32_t selectedButton;                    // highlighted in key mode
    static std::shared_ptr<Command> clearDataCommand;   // made once by checkPending
    static std::shared_ptr<Command> downloadCommand;    // Download, or Cancel while downloading
    static bool downloading;
    static int32_t dialogCloseCountdown;                // ticks until the current dialog closes

    static constexpr const char* kListRecord = "LMlink2";
    static constexpr const char* kSelectRecord = "svselect";
    static bool isLoading;   // with isBusy: the canvas paints its loading cover
    static bool isBusy;
    // Makes clearDataCommand once.
    static void checkPending();
    // Performs clearDataCommand when a tap was released on it.
    static void checkClearDataCommand();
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
    // Where the table in force came from: the settings' server_info, the stored record or a
    // text the game server sent.
    enum class ListSource { settings, record, server };
    static ListSource listSource;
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
    // Throws std::invalid_argument on a malformed text, or a name or host too long for the record.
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

    ServerListScreen();
    ~ServerListScreen() override;
    ServerListScreen(const ServerListScreen&) = delete;
    ServerListScreen& operator=(const ServerListScreen&) = delete;

    // The rows by account state; the play caption is cut at kCaptionLimit units.
    void buildButtons();
    // Rows: one fewer on a desktop above zoom 1 (no options row).
    static int32_t rowCount(int32_t hasAccount);
    int32_t firstButtonY() const;
    void setCentreCommand();
    // Connects, then shows the menu.
    void switchToMe() override;
    // The menu without connecting.
    virtual void doLogin();
    // Shows the screen with the download state cleared (the download prompt).
    virtual void resetLogin();
    void showDownloadPrompt();

    void update() override;
    void updateKey() override;
    void paint(GraphicsContext& g) override;
    void perform(int32_t actionId, const std::any& param) override;

    // --- sys ---
    // Set by a server-ordered switch: the screen counts its ticks, connects to the selected
    // server at kReconnectTick and logs in with the stored account at kReloginTick.
    static bool autoReconnect;
    static int32_t reconnectTicks;
    static constexpr int32_t kReconnectTick = 50;
    static constexpr int32_t kReloginTick = 100;
    void reconnectStep();
    // Whether host and port are those of one entry of the server table (the port as the
    // table's 16-bit value).
    static bool isTableEntry(const std::string& host, int32_t port);

private:
    std::shared_ptr<ScreenRelay<ServerListScreen>> relay_;

    void showMenu(bool connect, int32_t backdropType);
    void refreshCaptions();
    void askNewGuest();
    void guestStep();
    void paintMenu(GraphicsContext& g);
    void paintDownload(GraphicsContext& g);
    static std::string selectedServerName();
};
