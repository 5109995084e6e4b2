#pragma once
// The single canvas: the current screen and every overlay on it, the logical screen size,
// the tick counter and timers, key and pointer state, and the tick and paint drivers the
// host calls. Nearly all of it is class-wide; the object keeps its own graphics context.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "world/objects/SpotRecord.h"

class AccountInfoScreen;
class Command;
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
    static std::shared_ptr<AccountInfoScreen> accountScreen;   // made by the first 42, then kept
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
    // Checked reads of keysPressed: codes past the table (desktop 32, 37, 38) read as not set.
    static bool isKeyPressed(int32_t index) {
        return index >= 0 && index < kKeyCount && keysPressed[static_cast<size_t>(index)];
    }
    static void consumeKey(int32_t index) {
        if (index >= 0 && index < kKeyCount) keysPressed[static_cast<size_t>(index)] = false;
    }
    static int32_t pointerX, pointerY, pressX, pressY, dragAnchorX, dragAnchorY;
    static bool pointerDown, pointerClick, pointerUp, pointerDragging, pointerTouched;
    static std::array<std::optional<SpotRecord>, 4> dragTrail;   // empty until a drag fills the slot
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

    // --- map backdrop (sky, parallax layers, sun), painted first by every screen with a scene ---
    static int32_t currentBackdropType;   // -1 at start
    static int32_t backdropLayerCount;
    static std::vector<std::shared_ptr<Image>> backdropLayerImages;   // index k-1 for layer k
    static std::vector<int32_t> backdropLayerWidths, backdropLayerHeights;
    static std::vector<int32_t> backdropColors, backdropBottomColors;
    static std::array<int32_t, 5> backdropLayerY, backdropScrollShift, backdropDrift, backdropDriftStep;
    static std::shared_ptr<Image> sunImage, backdropExtraImage, treeImage, lowBandImage;
    static int32_t sunX, sunY;
    static int32_t skyColor;
    static int32_t objectOffsetY;   // the current map's vertical offset of world objects
    static std::vector<int32_t> backdropSpotX, backdropSpotY;
    static std::vector<std::shared_ptr<Image>> backdropSpotImages;
    static bool lightningOn, flashActive;
    static int32_t flashFrame;
    static bool backdropLoaded, backdropReady;
    static int32_t loginBackdropType;
    static std::array<int32_t, 3> rainChanceTypes;   // types that may start rain on load

    // Type -1 keeps the current backdrop; a failed load clears backdropLoaded.
    static void loadBackdrop(int32_t type);
    static void paintBackdrop(GraphicsContext& g);
    static void layoutBackdropLayers(int32_t type);
    static void rollBackdropRain(int32_t type);
    // Layer k counted from 1 (nearest); -1 as a colour means no band.
    static void paintBackdropLayer(GraphicsContext& g, int32_t layer, int32_t vshift, int32_t topColor,
                                   int32_t bottomColor);
    static void fillBackdropBand(GraphicsContext& g, int32_t color, int32_t x, int32_t y, int32_t w, int32_t h,
                                 int32_t vshift);
    static void paintSun(GraphicsContext& g);
    // The backdrop until a layered one is ready (always with low graphics).
    static void paintSimpleBackdrop(GraphicsContext& g);

    // --- images by name ------------------------------------------------------------------------
    // MainPlatform::res + "/x" + zoom + name with every ".png" removed; none on any failure.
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
    // Action ids of the canvas's own vocabulary that other code names.
    static constexpr int32_t kActionCloseMessage = 8882;   // OK or Cancel of a plain message
    static constexpr int32_t kActionExit = 8885;           // leave the application
    static constexpr int32_t kActionOpenUrl = 8881;
    static constexpr int32_t kActionLostConnection = 888395;
    static constexpr int32_t kActionPrivateCode = 88836;         // asks for the protection code
    static constexpr int32_t kActionPrivateCodeAccept = 888361;  // sends it
    static constexpr int32_t kActionPrivateCodeCancel = 88839;   // asks whether to cancel protection
    static constexpr int32_t kActionPrivateCodeCancelYes = 888391;
    static constexpr int32_t kPrivateCodeLength = 6;
    static constexpr int32_t kInputMaxLength = 500;

    // The shared message dialog with OK (8882), current at once.
    static void showMessageDialog(const std::string& text);
    // The same with n unused: the waiting form with Cancel.
    static void showMessageDialog(const std::string& text, int32_t n);
    // The shared dialog with Cancel (8882) and the spinner.
    static void showWaitingDialog(const std::string& text);
    // No dialog: the full-screen loading cover.
    static void showWaitingDialog();
    // The shared dialog whose OK performs (id, param) on the canvas.
    static void showDialog(const std::string& text, int32_t id, const std::any& param);
    static void showYesNoDialog(const std::string& text, const std::shared_ptr<Command>& leftCommand,
                                const std::shared_ptr<Command>& rightCommand);
    // Yes (and fire) perform (yesId, yesParam), No performs (noId, noParam); all on the canvas.
    static void showYesNoDialogIds(const std::string& text, int32_t yesId, const std::any& yesParam, int32_t noId,
                                   const std::any& noParam);
    static void endDialog();
    // GraphicsContext::yOffset back to 0 and the platform keyboard closed.
    static void dropKeyboard();

    // What the canvas needs of a session: the session singletons unless a test stands in its own.
    class SessionPort {
    public:
        virtual ~SessionPort() = default;
        virtual bool isConnected() = 0;   // connecting or connected
        virtual void connect(const std::string& host, int32_t port) = 0;
        virtual void close() = 0;
        virtual void processMessages() = 0;   // drops received messages not yet handed over
        virtual void clearSendQueue() = 0;    // drops requests not yet written
    };
    static void useSessions(std::shared_ptr<SessionPort> mainSession, std::shared_ptr<SessionPort> auxSession);
    static SessionPort& session(bool isMain);

    // The main session to GameApp's server address, unless it is connecting or connected.
    static void connectToServer();
    // The second session to GameApp's second address, unless it is connecting or connected.
    // Main thread (the sessions post the key message's address here).
    static void connectSecondSession();

    void perform(int32_t actionId, const std::any& param) override;
    // Drops the game state, closes both sessions and makes the screen current. A failure ends
    // the reset where it happened.
    static void resetToLoginScreen(const std::shared_ptr<GameScreen>& screen);
    // One connection event taken from the listener; fromMain tells which session raised it.
    void handleConnected(bool fromMain);
    void handleDisconnected(bool fromMain);
    void handleConnectFail(bool fromMain);
    void onDisconnected(bool fromMain);
    void onConnectFailed(bool fromMain);

private:
    void checkRecords();
    void init();
    void tick();
    void updatePanels();
    void handleConnectionEvents();
    void paintLayers(GraphicsContext& g);
    void paintAgeBadge(GraphicsContext& g);
    // The start-up connect failed on the logo screen: the next default server, or give up.
    void tryNextDefaultServer();
    static std::shared_ptr<Command> canvasCommand(const std::string& caption, int32_t id, const std::any& param);
};
