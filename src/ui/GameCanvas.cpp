/*
 * Builds the one canvas at start-up and drives the game from it, one tick at a time. Construction
 * runs in a fixed order: the object becomes shared, the stored version markers are checked, and
 * only then does init read the other records and load images. The public update wraps the private
 * tick in a catch, and tick moves the timers, lets one overlay act, then the screen, then the
 * connection events. Nearly all state is static and can be replaced by the very calls made during
 * a tick, so pointers are copied locally before use and read again afterwards. Image lookups give
 * null instead of throwing.
 */
#include "ui/GameCanvas.h"

#include <algorithm>
#include <exception>

#include "device/GameMath.h"
#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/RandomGen.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gfx/BitmapFont.h"
#include "gfx/CanvasHooks.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/GameMessageHandler.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/ServerListSubScreen.h"
#include "screens/TimedDialog.h"
#include "sound/AudioPlayer.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/Dialog.h"
#include "ui/GameApp.h"
#include "ui/GameScreen.h"
#include "ui/HintArrow.h"
#include "ui/InputDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenSetup.h"
#include "ui/SoftKeyBar.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"

std::shared_ptr<GameCanvas> GameCanvas::instance;
int32_t GameCanvas::width = 0;
int32_t GameCanvas::height = 0;
int32_t GameCanvas::halfWidth = 0;
int32_t GameCanvas::halfHeight = 0;
bool GameCanvas::isTouch = false;
bool GameCanvas::isWide240 = false;
bool GameCanvas::isNarrow320 = false;
bool GameCanvas::isWide320 = false;

// Null until GameApp::init puts the logo screen here, after create has returned; tick therefore
// tests it before use.
std::shared_ptr<GameScreen> GameCanvas::currentScreen;
std::shared_ptr<Dialog> GameCanvas::currentDialog;
std::shared_ptr<MessageDialog> GameCanvas::messageDialog;
std::shared_ptr<InputDialog> GameCanvas::inputDialog;
// Made during static initialisation, unlike the dialogs, the panel and the soft-key bar, which
// stay null until init has run.
std::shared_ptr<CommandMenu> GameCanvas::menu = std::make_shared<CommandMenu>();
std::shared_ptr<GamePanel> GameCanvas::panel;
std::shared_ptr<GamePanel> GameCanvas::panel2;
bool GameCanvas::panel2Active = false;
std::shared_ptr<SoftKeyBar> GameCanvas::softKeyBar;
std::shared_ptr<LoginScreen> GameCanvas::loginScreen;
std::shared_ptr<AccountInfoScreen> GameCanvas::accountScreen;
std::shared_ptr<ServerListScreen> GameCanvas::serverListScreen;
std::shared_ptr<ServerListSubScreen> GameCanvas::serverListSubScreen;

int32_t GameCanvas::gameTick = 0;
int64_t GameCanvas::coarseTime = 0;
bool GameCanvas::pulse780 = false;
bool GameCanvas::pulse7800 = false;
int64_t GameCanvas::pulse780Time = 0;
int64_t GameCanvas::pulse7800Time = 0;
int64_t GameCanvas::lastKeyTime = 0;

bool GameCanvas::lowGraphics = false;
bool GameCanvas::isMapLoading = false;
bool GameCanvas::showAgeBadge = false;
bool GameCanvas::isSoundOn = true;
int32_t GameCanvas::versionMark = 0;

std::shared_ptr<Image> GameCanvas::waitIcon;
std::shared_ptr<Image> GameCanvas::ageBadge;
std::shared_ptr<Image> GameCanvas::textFieldImage;
std::array<std::shared_ptr<Image>, 3> GameCanvas::frameImages;
std::array<std::shared_ptr<Image>, 7> GameCanvas::blueEffectImages;
std::array<std::shared_ptr<Image>, 7> GameCanvas::violetEffectImages;
std::array<std::array<std::shared_ptr<Image>, 5>, 2> GameCanvas::dustFrames;

std::shared_ptr<RandomGen> GameCanvas::random = std::make_shared<RandomGen>();

namespace {

const char kLanguageVersionRecord[] = "languageVersion";
// Changing this number makes checkRecords clear the stored records at the next start wherever a
// different marker, other than -1, is found.
constexpr int32_t kLanguageVersion = 2;

// The short upper-case line a failed tick or frame leaves in the error log.
void logFailure(const char* where, const std::exception* e) {
    // A null e stands for something thrown that is not a std::exception; the line then holds the
    // place alone.
    engine::log::write(std::string(where) + (e ? std::string(": ") + e->what() : std::string()));
}

// What the services below read of the canvas, handed down before main runs.
[[maybe_unused]] const bool servicesHooked = [] {
    // The hooks are lambdas that read the statics at each call, so the services see the size set
    // later by init, not the zeros present when the hooks are installed.
    CanvasHooks::width = [] { return GameCanvas::width; };
    CanvasHooks::height = [] { return GameCanvas::height; };
    CanvasHooks::coarseTime = [] { return GameCanvas::coarseTime; };
    CanvasHooks::lowGraphics = [] { return GameCanvas::lowGraphics; };
    AudioPlayer::soundOn = [] { return GameCanvas::isSoundOn; };
    return true;
}();

}  // namespace

// --- construction --------------------------------------------------------------------------------

std::shared_ptr<GameCanvas> GameCanvas::create() {
    // init calls shared_from_this, which throws unless a shared_ptr already owns the object, so
    // this work cannot move into the constructor. checkRecords must precede init, because init
    // reads records that a clear would remove.
    auto canvas = std::make_shared<GameCanvas>();
    canvas->graphics = std::make_shared<GraphicsContext>();
    canvas->checkRecords();
    canvas->init();
    return canvas;
}

void GameCanvas::checkRecords() {
    // A marker that cannot be written leaves the stored data as it is; the game still starts.
    try {
        const int32_t languageVersion = RecordStore::loadByte(kLanguageVersionRecord);
        if (languageVersion != kLanguageVersion) {
            // With a current version of 2, a stored 1 clears the records and then writes 2, a
            // stored 2 changes nothing, and -1 writes the marker without clearing.
            if (languageVersion != -1) MainPlatform::doClearRMS();
            RecordStore::saveByte(kLanguageVersionRecord, kLanguageVersion);
        }
    } catch (const std::exception& e) {
        logFailure("LOI GHI languageVersion", &e);
    }
    // A separate try, so a failure over the language marker does not skip the version check.
    try {
        // versionMark keeps the value found here for the whole run; writing 1 below does not
        // update it. Unlike the language check, -1 clears the records here too.
        versionMark = RecordStore::loadByte(GameApp::version);
        if (versionMark != 1) {
            MainPlatform::doClearRMS();
            RecordStore::saveByte(GameApp::version, 1);
            // A clear here also took the language marker written just before.
            if (RecordStore::loadByte(kLanguageVersionRecord) != kLanguageVersion)
                RecordStore::saveByte(kLanguageVersionRecord, kLanguageVersion);
        }
    } catch (const std::exception& e) {
        logFailure("LOI GHI VERSION", &e);
    }
}

void GameCanvas::init() {
    // The size comes from ScreenSetup, which must exist before create is called; without it width
    // and height stay 0 and everything derived from them below follows.
    if (ScreenSetup::instance) {
        ScreenSetup::instance->canvas = this;
        width = ScreenSetup::instance->getWidth();
        height = ScreenSetup::instance->getHeight();
    }
    isTouch = true;
    halfWidth = width / 2;
    halfHeight = height / 2;
    // The limits are inclusive at the named width: 240 sets isWide240, and 320 sets isWide320 but
    // not isNarrow320, so exactly one of the last two is true.
    isWide240 = width > 239;
    isNarrow320 = width < 320;
    isWide320 = width > 319;

    messageDialog = std::make_shared<MessageDialog>();
    inputDialog = std::make_shared<InputDialog>();
    // On canvases up to 160 pixels high the heights shrink before the soft-key bar is constructed.
    if (height <= 160) {
        SoftKeyBar::barHeight = 15;
        GameScreen::commandHeight = 17;
    }
    // A 240 by 320 canvas gives 340: the longer side plus a margin of 20.
    WorldScreen::viewRange = std::max(width, height) + 20;
    instance = shared_from_this();

    BitmapFont::init();
    // Needs the font loaded by the line above; without that font the row height keeps its earlier
    // value.
    if (BitmapFont::boldLarge) GameScreen::rowHeight = BitmapFont::boldLarge->getHeight() + 8;
    softKeyBar = std::make_shared<SoftKeyBar>();
    // The wave images of the same loader are drawn by nothing, so they are not loaded.
    loadDustFrames();
    panel = std::make_shared<GamePanel>();
    waitIcon = loadImage("/mainImage/myTexture2df.png");

    // The record and the running value are reconciled before the distributor is tested below. A
    // stored 0 to 7 replaces the distributor, 8 or more is overwritten with the current one, and a
    // negative value leaves both alone.
    const int32_t clientType = RecordStore::loadByte("clienttype");
    if (clientType >= 0 && clientType < 8) {
        SysUtil::distributor = clientType;
    } else if (clientType >= 8) {
        RecordStore::saveByte("clienttype", SysUtil::distributor);
    }
    if (SysUtil::distributor == 7) {
        const std::optional<std::string> fake = RecordStore::loadString("fake");
        if (!fake || fake->empty()) waitIcon = loadImage("/mainImage/wait.png");
    }

    textFieldImage = loadImage("/mainImage/myTexture2der.png");
    ageBadge = loadImage("/mainImage/12+.png");
    for (int32_t i = 0; i < 3; ++i) frameImages[i] = loadImage("/mainImage/myTexture2dbd" + std::to_string(i) + ".png");

    // Only a stored 1 turns low graphics on, while the panel receives the raw value, whatever it
    // is. Likewise server chat is on unless exactly 1 is stored, so a missing setting does not
    // switch it off.
    const int32_t lowGraphic = RecordStore::loadByte("lowGraphic");
    GamePanel::graphicsLevel = lowGraphic;
    lowGraphics = lowGraphic == 1;
    WorldScreen::serverChatOn = RecordStore::loadByte("serverchat") != 1;

    GameMath::init();
    SmallImageCache::makePlaceholder();
    // Caps the panel at 176 pixels without letting it exceed the canvas: 160 gives 160, 240 gives
    // 176.
    GamePanel::panelWidth = width <= 175 ? width : 176;
    BubbleManager::getInstance()->initSlots();

    Command::frameLeft = loadImage("/mainImage/btn0left.png");
    Command::frameMid = loadImage("/mainImage/btn0mid.png");
    Command::frameRight = loadImage("/mainImage/btn0right.png");
    Command::frameLeftFocused = loadImage("/mainImage/btn1left.png");
    Command::frameMidFocused = loadImage("/mainImage/btn1mid.png");
    Command::frameRightFocused = loadImage("/mainImage/btn1right.png");

    serverListScreen = std::make_shared<ServerListScreen>();
    for (int32_t i = 0; i < 7; ++i) {
        blueEffectImages[i] = loadImage("/effectdata/blue/" + std::to_string(i) + ".png");
        violetEffectImages[i] = loadImage("/effectdata/violet/" + std::to_string(i) + ".png");
    }
    ServerListScreen::checkPending();
    serverListSubScreen = std::make_shared<ServerListSubScreen>();
}

// --- tick ----------------------------------------------------------------------------------------

void GameCanvas::update() {
    // Tested before tick advances the counter, so the very first call already sets the time.
    // Readers may see a value several ticks old.
    if (gameTick % 5 == 0) coarseTime = SysUtil::currentTimeMillis();
    GraphicsContext::yOffset = 0;
    try {
        tick();
    } catch (const std::exception& e) {
        logFailure("LOI UPDATE GAMECANVAS", &e);
    } catch (...) {
        logFailure("LOI UPDATE GAMECANVAS", nullptr);
    }
}

void GameCanvas::tick() {
    const int64_t now = SysUtil::currentTimeMillis();
    // Each pulse is up for one tick and never on two ticks in a row.
    if (now - pulse780Time >= kPulse780Ms && !pulse780) {
        // The next interval counts from the tick that raised the pulse, not from the ideal moment,
        // so a late tick shifts the later pulses. The stored time starts at 0, which raises both
        // pulses on the first tick.
        pulse780Time = now;
        pulse780 = true;
    } else {
        pulse780 = false;
    }
    if (now - pulse7800Time >= kPulse7800Ms && !pulse7800) {
        pulse7800Time = now;
        pulse7800 = true;
    } else {
        pulse7800 = false;
    }

    gameTick += 1;
    if (gameTick > kTickWrap) {
        // Reached only when the counter passes 10000, so idleness is examined once every 10001
        // ticks rather than as soon as 20 seconds are over. loginScreen is tested first because
        // two null pointers would compare equal.
        if (now - lastKeyTime > kIdleExitMs && loginScreen && currentScreen == loginScreen) GameApp::exitApp();
        gameTick = 0;
    }

    if (currentScreen) {
        // At most one overlay takes the tick.
        if (const std::shared_ptr<ChatPopup> notice = ChatPopup::notice) {
            // The order of this chain is the priority: notice, speech, dialog, menu, panel. Each
            // branch works on a local copy or a checked pointer, so an overlay that clears its
            // static slot while updating is not destroyed under its own call.
            notice->update();
            notice->updateKey();
        } else if (const std::shared_ptr<ChatPopup> speech = ChatPopup::current) {
            speech->update();
            speech->updateKey();
        } else if (const std::shared_ptr<Dialog> dialog = currentDialog) {
            dialog->update();
        } else if (menu && menu->showing) {
            const std::shared_ptr<CommandMenu> m = menu;
            m->update();
            m->updateKey();
        } else if (panel && panel->isShown) {
            updatePanels();
        }
        if (!isMapLoading) {
            // The screen is read again because the overlay above may have switched it. While a map
            // loads only this call is held back; the key handling below still runs.
            if (const std::shared_ptr<GameScreen> screen = currentScreen) screen->update();
        }
        if (!(panel && panel->isShown) && !ChatPopup::notice) {
            // The panel and notice are tested afresh, so one closed earlier in this tick lets the
            // screen see the keys at once. The screen's own update may also have changed the
            // current screen.
            if (const std::shared_ptr<GameScreen> screen = currentScreen) screen->updateKey();
        }
        HintArrow::update();
        SoundManager::getInstance()->update();
    }

    TimedDialog::update();
    TopNotice::update();
    if (backToLoginPending) {
        // Cleared before the reset, so a reset that throws is not repeated on every tick.
        backToLoginPending = false;
        resetToLoginScreen(serverListScreen);
    }
    // An exception earlier in the tick skips this call; events not yet taken are then looked at on
    // a later tick.
    handleConnectionEvents();

    if (MainPlatform::isResume) {
        MainPlatform::isResume = false;
        // An open dialog answers itself once the application is back.
        if (const std::shared_ptr<Dialog> dialog = currentDialog) {
            // Both the dialog and its command are held locally, since performing the command may
            // close the dialog or put up another.
            if (const std::shared_ptr<Command> leftCommand = dialog->left; leftCommand && leftCommand->listener)
                leftCommand->perform();
        }
    }
}

// Expects panel to be non-null and shown, which tick checks before calling.
void GameCanvas::updatePanels() {
    const std::shared_ptr<GamePanel> main = panel;
    main->update();
    if (const std::shared_ptr<GamePanel> second = panel2) {
        if (panel2Active) {
            second->pointerEvent();
        } else {
            main->pointerEvent();
        }
        if (second->isShown) {
            second->update();
            if (isPointerIn(second->x, second->y, second->width, second->height)) second->pointerEvent();
        }
    } else {
        main->pointerEvent();
    }
    // Read again because the calls above may have dropped or replaced the second panel. At most
    // one chat input gets the keys, the main panel's first.
    const std::shared_ptr<GamePanel> second = panel2;
    if (main->chatInput && main->chatInput->isShown) {
        main->updateChatInputKeys();
    } else if (second && second->chatInput && second->chatInput->isShown) {
        second->updateChatInputKeys();
    }
    // A release in the strip right of the panel goes back.
    if (isPointerIn(main->x + main->width, main->y, width - 2 * main->width, main->height) && pointerUp &&
        main->inputEnabled) {
        // With a panel 176 wide at x 0 on a 528-pixel canvas, the strip spans 176 to 351; as much
        // again at the right edge stays outside it.
        main->goBack();
    }
}

// A session that connected and dropped between two ticks has its connection handled before its
// loss. If a handler throws, the events behind it remain pending.
void GameCanvas::handleConnectionEvents() {
    // Kind by kind (connected, lost, failed), the main session first within a kind; taking an
    // event clears it, so one that fails to be handled is not handled again.
    for (const bool fromMain : {true, false}) {
        if (GameMessageHandler::connectedPending.take(fromMain)) handleConnected(fromMain);
    }
    for (const bool fromMain : {true, false}) {
        if (GameMessageHandler::disconnectedPending.take(fromMain)) handleDisconnected(fromMain);
    }
    for (const bool fromMain : {true, false}) {
        if (GameMessageHandler::connectFailPending.take(fromMain)) handleConnectFail(fromMain);
    }
}

bool GameCanvas::onPause() { return TopNotice::isShown || Char::loadingMap || LoginScreen::isLoggingIn; }

// --- images by name --------------------------------------------------------------------------------

std::string GameCanvas::imagePath(const std::string& name) {
    // At zoom 2 the name /mainImage/wait.png becomes the resource root followed by
    // /x2/mainImage/wait.
    std::string path = MainPlatform::res + "/x" + std::to_string(GraphicsContext::zoomLevel) + name;
    // The search resumes at the erased position because the remaining text has moved there;
    // a.png.png ends as a.
    for (size_t at = path.find(".png"); at != std::string::npos; at = path.find(".png", at)) path.erase(at, 4);
    return path;
}

std::string GameCanvas::fallbackRecordName(const std::string& name) {
    const std::string path = imagePath(name);
    const size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last path part counts: at zoom 2, /mainImage/wait.png gives x2wait. Images of the
    // same file name in different folders therefore share one record.
    return "x" + std::to_string(GraphicsContext::zoomLevel) + file;
}

std::shared_ptr<Image> GameCanvas::loadImage(const std::string& name) {
    try {
        return Image::createImage(imagePath(name));
    } catch (...) {
        // A missing or unreadable image does not stop start-up, but whoever uses the result must
        // expect null.
        return nullptr;
    }
}

std::shared_ptr<Image> GameCanvas::loadImageWithFallback(const std::string& name) {
    // Kept outside the try so the second failure can report the first; it stays blank if what was
    // thrown is no std::exception.
    std::string firstError;
    try {
        return Image::createImage(imagePath(name));
    } catch (const std::exception& e) {
        firstError = e.what();
    } catch (...) {
    }
    try {
        const std::optional<RecordStore::Bytes> bytes = RecordStore::loadData(fallbackRecordName(name));
        // A missing record gives null without a log line; only an exception from reading or
        // decoding the record is logged.
        if (!bytes) return nullptr;
        return Image::createImage(*bytes, 0, static_cast<int32_t>(bytes->size()));
    } catch (...) {
        NoOpHooks::logDebug("Loi ham khong tim thay a: " + firstError);
        return nullptr;
    }
}
