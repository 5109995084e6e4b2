#include "ui/GameApp.h"

#include <memory>

#include "device/SysUtil.h"
#include "gfx/ScreenSetup.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "screens/LogoScreen.h"
#include "ui/GameCanvas.h"

GameApp* GameApp::instance = nullptr;
std::shared_ptr<GameCanvas> GameApp::canvas;
const std::string GameApp::version = "1.0.2";

GameApp::GameApp() { init(); }

void GameApp::init() {
    instance = this;
    ScreenSetup::instance = std::make_shared<ScreenSetup>();   // chooses the zoom level
    Session_ME::getInstance();
    AuxSession::getInstance();
    AuxSession::isMain = false;   // so connection events of the two sessions can be told apart
    instance = this;
    canvas = GameCanvas::create();
    GameCanvas::startHook();
    LogoScreen::loadLogo();
    LogoScreen::resetTicks();
    // Made current directly: there is no previous screen to leave.
    auto logo = std::make_shared<LogoScreen>();
    LogoScreen::instance = logo;
    GameCanvas::currentScreen = logo;
}

void GameApp::exitApp() {
    if (Main::typeClient == Main::WINDOWSPHONE) return;
    SysUtil::freeMemory();
    Main::exit();
}
