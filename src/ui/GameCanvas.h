#pragma once
// The single canvas: the current screen and every overlay on it, the logical screen size,
// the tick counter and timers, key and pointer state, and the tick and paint drivers the
// host calls. Nearly all of it is class-wide; the object keeps its own graphics context.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"
#include "world/objects/SpotRecord.h"

class CommandMenu;
class Dialog;
class GamePanel;
class GameScreen;
class GraphicsContext;
class Image;
class InputDialog;
class LoginScreen;
class MessageDialog;
class RandomGen;
class ServerListScreen;
class ServerListSubScreen;
class SoftKeyBar;

class GameCanvas : public ActionListener, public std::enable_shared_from_this<GameCanvas> {
public:
    static constexpr int32_t kKeyCount = 30;
    static constexpr int32_t kTapSlop = 9;   // a move beyond this many pixels is a drag
    static constexpr int32_t kTickWrap = 10000;
    static constexpr int64_t kIdleExitMs = 20000;
    static constexpr int64_t kPulse780Ms = 780;
    static constexpr int64_t kPulse7800Ms = 7800;

    // --- instance -----------------------------------------------------------------------------
    std::shared_ptr<GraphicsContext> graphics;   // every canvas paint goes through it
    bool backToLoginPending = false;             // the next tick resets and shows the server list
    std::array<int32_t, 2> puffX{}, puffY{}, puffFrame{-1, -1};   // two dust puffs; frame -1 = free

    // Builds the canvas: its graphics context, the record checks, then init. Sets instance.
    static std::shared_ptr<GameCanvas> create();
    GameCanvas() = default;

    // --- singleton and metrics ------------------------------------------------------------------
    static std::shared_ptr<GameCanvas> instance;
    static int32_t width, height, halfWidth, halfHeight;
    static bool isTouch, isWide240, isNarrow320, isWide320;

    // --- screens and overlays ------------------------------------------------------------------
    static std::shared_ptr<GameScreen> currentScreen;
    static std::shared_ptr<Dialog> currentDialog;
    static std::shared_ptr<MessageDialog> messageDialog;
    static std::shared_ptr<InputDialog> inputDialog;
    static std::shared_ptr<CommandMenu> menu;
    static std::shared_ptr<GamePanel> panel;
    static std::shared_ptr<GamePanel> panel2;
    static bool panel2Active;   // pointer events go to the second panel first
    static std::shared_ptr<SoftKeyBar> softKeyBar;
    static std::shared_ptr<LoginScreen> loginScreen;
    static std::shared_ptr<GameScreen> accountScreen;
    static std::shared_ptr<ServerListScreen> serverListScreen;
    static std::shared_ptr<ServerListSubScreen> serverListSubScreen;

    // --- timing --------------------------------------------------------------------------------
    static int32_t gameTick;        // 0..10000, one step per tick
    static int64_t coarseTime;      // ms, refreshed every 5 ticks
    static bool pulse780, pulse7800;
    static int64_t pulse780Time, pulse7800Time;
    static int64_t lastKeyTime;     // ms of the last key or pointer press

    // --- flags ---------------------------------------------------------------------------------
    static bool lowGraphics;
    static bool isMapLoading;       // a map template was asked for: the screen's update waits
    static bool showAgeBadge;
    static bool isSoundOn;
    static int32_t versionMark;

    // --- images --------------------------------------------------------------------------------
    static std::shared_ptr<Image> waitIcon, ageBadge, textFieldImage;
    static std::array<std::shared_ptr<Image>, 3> frameImages;
    static std::array<std::shared_ptr<Image>, 7> blueEffectImages, violetEffectImages;
    static std::array<std::array<std::shared_ptr<Image>, 5>, 2> dustFrames;

    static std::shared_ptr<RandomGen> random;

    // --- input state ---------------------------------------------------------------------------
    static std::array<bool, kKeyCount> keysPressed, keysReleased, keysHeld;
    static int32_t pointerX, pointerY, pressX, pressY, dragAnchorX, dragAnchorY;
    static bool pointerDown, pointerClick, pointerUp, pointerDragging, pointerTouched;
    static std::array<SpotRecord, 4> dragTrail;
    static int32_t dragTrailIndex;
    static int32_t mouseX, mouseY;
    static int32_t lastChar;

    // --- drivers ---------------------------------------------------------------------------------
    // One game tick. An exception costs the rest of the tick; the next one starts afresh.
    void update();
    // One frame through graphics; g is the host's context and is not drawn into.
    void paint(const std::shared_ptr<GraphicsContext>& g);
    // True when a pause must end the application (a notice, the loading cover or a login wait).
    static bool onPause();

    // --- images by name ------------------------------------------------------------------------
    // Main::res + "/x" + zoom + name with every ".png" removed; none on any failure.
    static std::shared_ptr<Image> loadImage(const std::string& name);
    // As loadImage, else the byte record "x" + zoom + file name; none when neither works.
    static std::shared_ptr<Image> loadImageWithFallback(const std::string& name);
    static std::string imagePath(const std::string& name);
    static std::string fallbackRecordName(const std::string& name);

    static void resetClip(GraphicsContext& g);
    static void paintWaitIcon(int32_t x, int32_t y, GraphicsContext& g);
    static void paintLoading(GraphicsContext& g);
    static std::string getPlatformText() { return "Pc platform xxx"; }
    static bool alwaysTrue() { return true; }
    static void debugLog(const std::string& /*text*/, int32_t /*value*/) {}
    static void emptyStaticCanvasHook() {}
    static void emptyStaticCanvasHook2() {}
    static void startHook() {}

    // --- input entry points (logical pixels) --------------------------------------------------
    static void keyPressed(int32_t code);
    static void keyReleased(int32_t code);
    static void pointerPressed(int32_t x, int32_t y);
    static void pointerDragged(int32_t x, int32_t y);
    static void pointerReleased(int32_t x, int32_t y);
    static void mouseMoved(int32_t x, int32_t y);
    static void scrollWheel(int32_t amount);

    // --- pointer tests ---------------------------------------------------------------------------
    static bool isPointerIn(int32_t x, int32_t y, int32_t w, int32_t h);
    static bool isPointerHoldIn(int32_t x, int32_t y, int32_t w, int32_t h);
    static bool isPointerInRect(int32_t x, int32_t y, int32_t w, int32_t h);
    static bool isInWorldView(int32_t x, int32_t y);

    static void clearKeyPressed();
    static void clearKeyHold();
    static void clearPointerState();

    // --- dust puffs ----------------------------------------------------------------------------
    bool checkTouchZone(int32_t direction, int32_t x, int32_t y);
    void updateTwoLayers();
    void loadDustFrames();

    // --- dialogs, actions and connection events --------------------------------------------------
    // The canvas's own commands. Filled in with the dialog and connection handling.
    void perform(int32_t actionId, const std::any& param) override;
    void resetToLoginScreen(const std::shared_ptr<GameScreen>& screen);
    // One connection event taken from the listener; fromMain tells which session raised it.
    void handleConnected(bool fromMain);
    void handleDisconnected(bool fromMain);
    void handleConnectFail(bool fromMain);

private:
    void checkRecords();
    void init();
    void tick();
    void updatePanels();
    void handleConnectionEvents();
    void paintLayers(GraphicsContext& g);
    void paintAgeBadge(GraphicsContext& g);
};
