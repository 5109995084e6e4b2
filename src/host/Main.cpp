/*
 * Drives the game from the host's callbacks. onStart applies the stored window and speed settings,
 * onFixedStep advances the canvas, and onGuiEvent handles input, both network sessions and
 * painting. Until step kSetUpStep only the record store is pumped; then setsizeChange builds the
 * graphics context and the app and loads the images. The counters ticksRun and paintsMade are
 * shared by the step and paint paths to keep painting in pace with updates.
 */
#include "host/Main.h"

#include "device/DeviceInfo.h"
#include "device/KeyConfig.h"
#include "device/RecordStore.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "host/InputPump.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/KeyboardInput.h"
#include "ui/PopupBox.h"
#include "ui/SoftKeyBar.h"
#include "ui/SoundManager.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/monsters/Monster.h"

std::shared_ptr<Main> Main::main;
std::shared_ptr<GraphicsContext> Main::g;
std::shared_ptr<GameApp> Main::midlet;
namespace {

// Only the side effects of the initializer matter: the comma expression installs both hooks during
// static initialization, and the bool exists to carry it.
[[maybe_unused]] const bool platformHooksSet =
    (MainPlatform::exitHook = &Main::exit, MainPlatform::clearRecordsHook = &Main::doClearRMS, true);

}  // namespace

void Main::onStart() {
    if (started) return;
    if (engine::currentThreadName() != "Main") engine::setCurrentThreadName("Main");
    engine::Engine& e = engine::Engine::get();
    e.setLogEnabled(false);
    mainThreadName = engine::currentThreadName();
    isPC = isPC2;
    started = true;
    isIPhone = !isPC2;
    if (isPC) {
        e.setTimeScale(kDesktopTimeScale);
        levelScreen = RecordStore::loadByte("levelScreenKN");
        if (levelScreen == 1) {
            e.setWindowSize(kSmallWindowWidth, kSmallWindowHeight, false);
        } else {
            e.setWindowSize(kLargeWindowWidth, kLargeWindowHeight, false);
        }
    }
    // Read after the desktop scale is set, so a stored speed above zero overrides it; zero or less
    // leaves the scale alone.
    const int32_t speed = RecordStore::loadByte("speed");
    if (speed > 0) e.setTimeScale(static_cast<float>(speed));
}

void Main::onFixedStep() {
    RecordStore::pump();
    stepCount += 1;
    if (stepCount < kSetUpStep) return;
    setsizeChange();
    ticksRun += 1;
    KeyboardInput::update();
    if (GameCanvas::instance) GameCanvas::instance->update();
    f += 1;
    // Cycles through nine values, 0 to 8.
    if (f > 8) f = 0;
}

void Main::setsizeChange() {
    if (setUpDone) return;
    engine::Engine& e = engine::Engine::get();
    e.setRunInBackground(true);
    e.setTargetFrameRate(kTargetFrameRate);
    isCompactDevice = detectCompactDevice();
    if (!main) {
        main = weak_from_this().lock();
        // A host that no shared_ptr owns (one on the stack) is referred to without owning it.
        if (!main) main = std::shared_ptr<Main>(std::shared_ptr<Main>(), this);
    }
    // Set before the loading starts, so the set-up is entered once even though every later step
    // calls this method.
    setUpDone = true;
    GuiScale::init();
    IMEI = isPC ? engine::deviceIdentifier() : GetMacAddress();
    isPC = isPC2;
    if (isPC) e.setWindowSize(e.screenWidth(), e.screenHeight(), false);
    // Later matches win: a PC build with IphoneVersionApp set ends up as IP_APPSTORE.
    if (isWindowsPhone) typeClient = WINDOWSPHONE;
    if (isPC) typeClient = PC_VERSION;
    if (IphoneVersionApp) typeClient = IP_APPSTORE;
    if (DeviceInfo::generation == 9) isIpod = true;
    if (DeviceInfo::generation == 8) isIphone4 = true;
    g = std::make_shared<GraphicsContext>();
    midlet = std::make_shared<GameApp>();
    TileMap::loadImages();
    SoftKeyBar::loadCornerImages();
    PopupBox::loadImages();
    WorldScreen::loadImages();
    Monster::loadImages();
    BubbleManager::getInstance()->initSlots();
    GamePanel::loadImages();
    CommandMenu::loadImages();
    KeyConfig::init();
    SoundManager::getInstance()->loadSounds(TileMap::mapId);
}

void Main::onGuiEvent(const engine::GuiEvent& event) {
    if (stepCount < kSetUpStep) return;
    InputPump::run(event);
    Session_ME::getInstance()->update();
    AuxSession::getInstance()->update();
    // Lets painting run at most one ahead of the steps. With ticksRun at 5, a paintsMade of 5
    // paints and becomes 6, and further repaints are skipped until the next step.
    if (event.type == engine::GuiEvent::Type::Repaint && paintsMade <= ticksRun) {
        if (GameCanvas::instance) GameCanvas::instance->paint(g);
        paintsMade += 1;
        if (g) g->endFrame();
    }
}

void Main::onPause(bool paused) {
    isResume = false;
    if (!paused) {
        isResume = true;
    } else if (GameCanvas::onPause()) {
        isQuitApp = true;
    }
    if (isQuitApp) engine::Engine::get().quit();
}

void Main::onQuit() { quitHandling(); }

void Main::exit() { quitHandling(); }

void Main::quitHandling() {
    // Quitting can be asked for when no engine exists. The sessions are closed either way, and
    // before the engine is told to quit.
    if (engine::Engine::exists()) engine::Engine::get().log("APP QUIT");
    Session_ME::getInstance()->close();
    AuxSession::getInstance()->close();
    if (engine::Engine::exists()) engine::Engine::get().quit();
}

void Main::doClearRMS() {
    if (!isPC) return;
    const int32_t zoom = GraphicsContext::zoomLevel;
    // Stored records are kept as long as the zoom level is the one they were saved under.
    if (RecordStore::loadByte("lastZoomlevel") == zoom) return;
    RecordStore::clearAll();
    RecordStore::saveByte("lastZoomlevel", zoom);
    // Written again because clearAll has just removed it. The fallback of -1 makes onStart choose
    // the large window, as does any value other than 1.
    RecordStore::saveByte("levelScreenKN", main ? main->levelScreen : -1);
}
