#include "host/Main.h"

std::shared_ptr<Main> Main::main;
std::shared_ptr<GraphicsContext> Main::g;
std::shared_ptr<GameApp> Main::midlet;
std::string Main::res = "res";
std::string Main::mainThreadName;
bool Main::started = false;
bool Main::isPC2 = true;   // this build is the desktop edition
bool Main::isPC = false;
bool Main::isIPhone = false;
bool Main::isWindowsPhone = false;
bool Main::IphoneVersionApp = false;
bool Main::isIpod = false;
bool Main::isIphone4 = false;
bool Main::isCompactDevice = true;
bool Main::isMiniApp = true;
std::string Main::IMEI;
int32_t Main::typeClient = 2;
int32_t Main::f = 0;
bool Main::isResume = false;
bool Main::isQuitApp = false;
