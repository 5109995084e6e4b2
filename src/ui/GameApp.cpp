#include "ui/GameApp.h"

#include <memory>

#include "gfx/ScreenSetup.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"

GameApp* GameApp::instance = nullptr;

GameApp::GameApp() { init(); }

void GameApp::init() {
    instance = this;
    ScreenSetup::instance = std::make_shared<ScreenSetup>();   // chooses the zoom level
    Session_ME::getInstance();
    AuxSession::getInstance();
    AuxSession::isMain = false;   // so connection events of the two sessions can be told apart
    instance = this;
}
