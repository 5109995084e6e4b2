/*
 * Runs the game headless for one test at a time and puts process-wide state back afterwards.
 * EngineHarness makes temporary folders, switches to a manual clock, points the game at a closed
 * local port and builds the engine; tests then queue input, step it and read frames. Its
 * destructor calls forgetHost, which resets the game's static state, before it drops the engine
 * and restores the folders and clock. As all of this is shared by the process, harnesses must not
 * overlap: ending one resets what the other is using. The remaining helpers write and compare
 * pixels, make file writes fail and set the server address.
 */
#include "support/Harness.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "device/KeyConfig.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "screens/ServerListScreen.h"
#include "sound/AudioPlayer.h"
#include "support/LowPorts.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace fs = std::filesystem;

namespace tsupport {

TempDir::TempDir(const std::string& prefix) {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp overwrites the six X characters in
    // place, so pattern must be writable and afterwards holds the real folder name.
    std::string pattern = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error_code, a folder that cannot be removed is left behind instead of throwing out
    // of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

EngineHarness::EngineHarness(const HarnessOptions& options)
    : resources_("tessera-res"), data_("tessera-data"), config_("tessera-config") {
    // Set before the engine is built, so that clock reads during its construction already start
    // from clockStartMs.
    engine::Clock::useManual(options.clockStartMs);
    engine::files::setDataFolder(data_.path());
    engine::files::setConfigFolder(config_.path());
    useClosedServerTable();
    if (options.fonts) {
        const fs::path fonts = fs::path(TESSERA_FONT_ROOT) / "FontSys";
        std::error_code ec;
        // The test gets its own copy, so whatever it changes under the resource root leaves the
        // installed fonts alone.
        fs::copy(fonts, fs::path(resources_.path()) / "FontSys", fs::copy_options::recursive, ec);
        if (ec) throw std::runtime_error("cannot copy the fonts from " + fonts.string() + ": " + ec.message());
    }
    engine::EngineConfig config;
    config.headless = true;
    config.resourceRoot = resources_.path();
    config.dataDir = data_.path();
    config.width = options.width;
    config.height = options.height;
    config.audio = options.audio;
    engine_ = std::make_unique<engine::Engine>(config);
}

EngineHarness::~EngineHarness() {
    // Runs while the engine still exists, because the sounds it unloads belong to that engine. The
    // TempDir members are destroyed after this body, when the file layer no longer points at them.
    forgetHost();
    engine_.reset();
    engine::files::setDataFolder("");
    engine::files::setConfigFolder("");
    engine::Clock::useReal();
}

void forgetHost() {
    // The game makes one host, canvas and audio set-up a process and a test program one a test:
    // what the last one left goes, so the next test starts as the program's first did.

    // A connect still under way would report to the next test, and requests queued on a session
    // that never connected would go out on the next test's connection.
    Session_ME::getInstance()->close();
    AuxSession::getInstance()->close();
    Session_ME::getInstance()->clearSendQueue();
    AuxSession::getInstance()->clearSendQueue();
    // Cleared after both sessions are closed, so that anything reported up to then is dropped too.
    GameMessageHandler::connectedPending.clear();
    GameMessageHandler::connectFailPending.clear();
    GameMessageHandler::disconnectedPending.clear();
    // Fakes a test handed the canvas or the request sender: back to the real sessions.
    GameCanvas::useSessions(nullptr, nullptr);
    RequestSender::getInstance()->useSessions(Session_ME::getInstance(), AuxSession::getInstance());

    // Screens, overlays and input; test doubles among them often hold a dead test's log.
    GameCanvas::currentDialog = nullptr;
    GameCanvas::currentScreen = nullptr;
    // Replaced with a fresh object rather than null, unlike the dialog, screen and panels around
    // it.
    GameCanvas::menu = std::make_shared<CommandMenu>();
    GameCanvas::panel = nullptr;
    GameCanvas::panel2 = nullptr;
    GameCanvas::panel2Active = false;
    GameCanvas::isMapLoading = false;
    GameCanvas::isSoundOn = true;
    GameCanvas::isTouch = false;
    GameCanvas::gameTick = 0;
    ChatPopup::notice = nullptr;
    ChatPopup::current = nullptr;
    ChatInput::instance = nullptr;
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::keysReleased.fill(false);
    GameCanvas::clearPointerState();
    WorldScreen::clearWorldLists();
    WorldScreen::clearPendingObject();
    Char::loadingMap = false;

    // The application and the server it dials.
    GameCanvas::instance = nullptr;
    GameApp::canvas = nullptr;
    GameApp::instance = nullptr;
    GameApp::serverHost = Settings::defaultGameHost;
    GameApp::serverPort = Settings::defaultGamePort;
    GameApp::auxHost.clear();
    GameApp::auxPort = 0;
    GameApp::connectAux = false;
    ServerListScreen::selectedServer = 0;
    ServerListScreen::fallbackTried.reset();
    ServerListScreen::connectionState = -1;

    // The host: its start and set-up run again, with the platform they found at first.
    Main::main = nullptr;
    Main::g = nullptr;
    Main::midlet = nullptr;
    Main::mainThreadName.clear();
    Main::started = false;
    Main::isPC = false;
    Main::isIPhone = false;
    Main::isWindowsPhone = false;
    Main::isIpod = false;
    Main::isIphone4 = false;
    Main::isCompactDevice = true;
    Main::IMEI.clear();
    Main::typeClient = 2;
    Main::f = 0;
    Main::isResume = false;
    Main::isQuitApp = false;
    SysUtil::distributor = 4;
    // Maps each slot to itself, undoing any key remapping a test made.
    for (int32_t i = 0; i < KeyConfig::kSlots; ++i) KeyConfig::slot[static_cast<size_t>(i)] = i;
    GraphicsContext::zoomLevel = 1;
    GuiScale::screenWidth = 0;
    GuiScale::screenHeight = 0;
    GuiScale::scaled = false;
    // A test that ended between a push and its pop would otherwise leave entries for the next one.
    GuiScale::matrixStack.clear();

    // Sound: the clips and sources sit on the engine that made them.
    SoundManager::forgetInstance();
    AudioPlayer::unloadAll();
    engine::SceneObject::clearScene();
}

void EngineHarness::start(engine::Host& host) { engine_->start(host); }

void EngineHarness::fixedStep(int n) {
    for (int i = 0; i < n; ++i) engine_->fixedStep();
}

void EngineHarness::frame() { engine_->frame(); }

// Pairs each fixed step with one frame, whereas fixedStep(n) runs n steps and draws none. Zero or
// a negative n does nothing.
void EngineHarness::step(int n) {
    for (int i = 0; i < n; ++i) {
        engine_->fixedStep();
        engine_->frame();
    }
}

void EngineHarness::advanceClock(int64_t ms) { engine::Clock::advance(ms); }

void EngineHarness::press(int x, int y) {
    // Callers count y from the top, the engine from the bottom: at height 320, y 0 is queued as
    // 319 and y 319 as 0. release flips the same way, so both land on the same point.
    engine_->queuePointer(static_cast<float>(x), static_cast<float>(engine_->screenHeight() - 1 - y), true);
}

void EngineHarness::release(int x, int y) {
    engine_->queuePointer(static_cast<float>(x), static_cast<float>(engine_->screenHeight() - 1 - y), false);
}

void EngineHarness::key(int32_t engineKeyCode, bool down, bool shift) {
    engine_->queueKey(engineKeyCode, down, shift);
}

engine::FrameImage EngineHarness::readFrame() { return engine_->readFrame(); }

void writePng(const std::string& root, const std::string& relPath, int w, int h,
              const std::vector<engine::Rgba8>& pixels) {
    // Checked before anything is created, so a bad call leaves no file. The cast makes the product
    // size_t, which keeps large sizes from overflowing int.
    if (w < 1 || h < 1 || pixels.size() != static_cast<size_t>(w) * h)
        throw std::invalid_argument("writePng: " + std::to_string(pixels.size()) + " pixels for " +
                                    std::to_string(w) + " x " + std::to_string(h));
    engine::Texture tex(w, h);
    // Textures take blocks bottom row first.
    std::vector<engine::Rgba8> bottomUp;
    bottomUp.reserve(pixels.size());
    // Copies whole rows from last to first: rows A, B, C go in as C, B, A, with the order inside
    // each row kept.
    for (int y = h - 1; y >= 0; --y)
        bottomUp.insert(bottomUp.end(), pixels.begin() + static_cast<size_t>(y) * w,
                        pixels.begin() + static_cast<size_t>(y + 1) * w);
    tex.setPixels(bottomUp);
    const std::vector<uint8_t> png = tex.encodePng();
    if (png.empty()) throw std::runtime_error("writePng: encoding failed");
    // relPath comes without its extension and without a leading slash, which would make operator/
    // discard root.
    const fs::path file = fs::path(root) / (relPath + ".png");
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("writePng: cannot write " + file.string());
}

// Calls f row by row from the top, x running fastest, which is the order writePng expects. A size
// below 1 gives an empty list, which writePng rejects.
std::vector<engine::Rgba8> makePixels(int w, int h, const std::function<engine::Rgba8(int, int)>& f) {
    std::vector<engine::Rgba8> px;
    if (w < 1 || h < 1) return px;
    px.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(f(x, y));
    return px;
}

engine::Rgba8 rgb(uint32_t c) {
    // Each cast keeps the low eight bits, so anything above the 24 colour bits is ignored and
    // alpha is always 255.
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255};
}

// Allows a difference of 2 in each channel and ignores alpha: against 0x808080, channel values 126
// to 130 pass and 131 fails.
bool nearRgb(engine::Rgba8 p, uint32_t c) {
    const auto close = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
    return close(p.r, static_cast<int>(c >> 16 & 0xFF)) && close(p.g, static_cast<int>(c >> 8 & 0xFF)) &&
           close(p.b, static_cast<int>(c & 0xFF));
}

FullDisk::FullDisk() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("getrlimit failed");
    savedLimit_ = limit.rlim_cur;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. It must be ignored
    // before the limit drops, so that writes fail with an error instead.
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the untouched hard limit is what lets the destructor raise
    // it again without privileges. It applies to the whole process, so other threads' file writes
    // fail too.
    limit.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

FullDisk::~FullDisk() {
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(savedLimit_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Restored after the limit, so no write can meet the default signal action while the limit is
    // still 0. Nested objects must end in reverse order, since the inner one saved a limit of 0.
    std::signal(SIGXFSZ, savedSignal_);
}

void useClosedServerTable(const std::string& name) {
    Settings::resetDefaults();
    // The stream is a temporary, flushed and closed at the end of this statement, so the load
    // below reads a complete file. name goes in unescaped and should hold no quote or colon.
    std::ofstream(Settings::defaultPath()) << "server_info = \"" << name << ":127.0.0.1:" << closedLowPort()
                                           << ":0,0,0\"\n";
    Settings::load(Settings::defaultPath());
}

// Changes only the address to dial and leaves the server table as it is; forgetHost puts the
// defaults back.
void useClosedServerAddress() {
    GameApp::serverHost = "127.0.0.1";
    GameApp::serverPort = closedLowPort();
}

}  // namespace tsupport
