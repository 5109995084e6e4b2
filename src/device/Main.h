#pragma once
// The host object the engine creates and calls. Its header sits low, with the device layer, since
// every layer reads its platform flags and resource root; its bodies are in host/Main.cpp.
#include <memory>
#include <string>

#include "engine/Host.h"

class GraphicsContext;
class GameApp;

class Main : public engine::Host, public std::enable_shared_from_this<Main> {
public:
    static std::shared_ptr<Main> main;
    static std::shared_ptr<GraphicsContext> g;
    static std::shared_ptr<GameApp> midlet;
    static std::string res;
    static std::string mainThreadName;
    static bool started;
    static bool isPC2;
    static bool isPC;
    static bool isIPhone;
    static bool isWindowsPhone;
    static bool IphoneVersionApp;
    static bool isIpod;
    static bool isIphone4;
    static bool isCompactDevice;
    static bool isMiniApp;
    static std::string IMEI;
    static int32_t typeClient;
    static int32_t f;
    static bool isResume;
    static bool isQuitApp;

    static constexpr int8_t PC_VERSION = 4;
    static constexpr int8_t IP_APPSTORE = 5;
    static constexpr int8_t WINDOWSPHONE = 6;
    static constexpr int8_t IP_JB = 3;

    // Window sizes of the desktop edition.
    static constexpr int kSmallWindowWidth = 240, kSmallWindowHeight = 320;
    static constexpr int kLargeWindowWidth = 1024, kLargeWindowHeight = 600;
    static constexpr int kDesktopTimeScale = 2;
    static constexpr int kTargetFrameRate = 35;
    static constexpr int kSetUpStep = 10;   // the fixed step that runs the once-only set-up

    int32_t stepCount = 0;     // fixed steps seen since start
    int32_t ticksRun = 0;      // game ticks run (fixed steps from the tenth on)
    int32_t paintsMade = 0;    // frames painted
    bool setUpDone = false;    // the once-only set-up has run
    int32_t levelScreen = 0;   // "levelScreenKN" as read at start on desktops

    // Engine callbacks.
    void onStart() override;
    void onFixedStep() override;
    void onGuiEvent(const engine::GuiEvent& event) override;
    void onPause(bool paused) override;
    void onQuit() override;

    // The once-only set-up; later calls return at once.
    void setsizeChange();

    // Ends the application: closes both sessions and quits.
    static void exit();
    // Desktops: clears every record when the zoom level differs from "lastZoomlevel".
    static void doClearRMS();
    static bool detectCompactDevice();
    // The first non-empty network hardware address, or "".
    static std::string GetMacAddress();
    static void closeKeyBoard();
    static void setBackupIcloud(const std::string& path);

private:
    static void quitHandling();
};
