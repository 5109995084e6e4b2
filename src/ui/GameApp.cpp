#include "ui/GameApp.h"

#include <memory>
#include <stdexcept>

#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "engine/Device.h"
#include "handler/GameMessageHandler.h"
#include "net/AuxSession.h"
#include "net/SessionHooks.h"
#include "net/Session_ME.h"
#include "screens/LogoScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/GameCanvas.h"
#include "ui/ScreenSetup.h"

GameApp* GameApp::instance = nullptr;
std::shared_ptr<GameCanvas> GameApp::canvas;
std::string GameApp::serverHost = Settings::defaultGameHost;
int32_t GameApp::serverPort = Settings::defaultGamePort;
std::string GameApp::auxHost;
int32_t GameApp::auxPort = 0;
bool GameApp::connectAux = false;
const std::string GameApp::version = "1.0.2";
bool GameApp::loginFlag = false;
int8_t GameApp::effectVariant = 0;
std::function<bool(const std::string&)> GameApp::urlOpener = [](const std::string& url) {
    return engine::openUrl(url);
};

GameApp::GameApp() { init(); }

void GameApp::init() {
    instance = this;
    ScreenSetup::instance = std::make_shared<ScreenSetup>();   // chooses the zoom level
    Session_ME::getInstance()->setHandler(GameMessageHandler::getInstance());
    AuxSession::getInstance()->setHandler(GameMessageHandler::getInstance());
    AuxSession::isMain = false;   // so connection events of the two sessions can be told apart
    installSessionHooks();
    instance = this;
    canvas = GameCanvas::create();
    GameCanvas::startHook();
    ServerListScreen::serverText = Settings::serverInfoText;
    LogoScreen::loadLogo();
    LogoScreen::resetTicks();
    // Made current directly: there is no previous screen to leave.
    auto logo = std::make_shared<LogoScreen>();
    LogoScreen::instance = logo;
    GameCanvas::currentScreen = logo;
}

void GameApp::installSessionHooks() {
    // The sessions read these on their reader threads and post them to the main thread, so
    // the fields below and the second connect are only ever touched there.
    SessionHooks::onSecondAddress = [](const std::string& host, int32_t port, int8_t flag, bool fromMain) {
        auxHost = host;
        auxPort = port;
        connectAux = flag != 0;
        if (fromMain && connectAux) GameCanvas::connectSecondSession();
    };
    SessionHooks::onConnectState = [](int32_t state) { ServerListScreen::connectionState = state; };
}

void GameApp::exitApp() {
    if (MainPlatform::typeClient == MainPlatform::WINDOWSPHONE) return;
    SysUtil::freeMemory();
    MainPlatform::exit();
}

void GameApp::exitToSystem() {
    MainPlatform::exit();
}

void GameApp::platformRequest(const std::string& url) {
    NoOpHooks::logRequest("PLATFORM REQUEST: " + url);
    // Links come from the server and the texts: only web addresses reach the browser.
    if (!engine::isAllowedUrl(url)) throw std::runtime_error("URL REFUSED");
    if (!urlOpener || !urlOpener(url)) throw std::runtime_error("URL NOT OPENED");
}
