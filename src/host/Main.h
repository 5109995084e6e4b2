#pragma once
// The host object the engine creates and calls. Its platform flags and resource root, which every
// layer reads, are those of its base MainPlatform (device/MainPlatform.h).
#include <memory>
#include <string>

#include "device/MainPlatform.h"
#include "engine/Host.h"

class GraphicsContext;
class GameApp;

class Main : public engine::Host, public MainPlatform, public std::enable_shared_from_this<Main> {
public:
    static std::shared_ptr<Main> main;
    static std::shared_ptr<GraphicsContext> g;
    static std::shared_ptr<GameApp> midlet;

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

    // Ends the application: closes both sessions and quits. The game below reaches it, and
    // doClearRMS, through MainPlatform's hooks, which this file's static set-up points here.
    static void exit();
    // Desktops: clears every record when the zoom level differs from "lastZoomlevel".
    static void doClearRMS();

private:
    static void quitHandling();
};
