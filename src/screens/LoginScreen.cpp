#include "screens/LoginScreen.h"

bool LoginScreen::isWaiting = false;
int32_t LoginScreen::waitSeconds = 0;
std::shared_ptr<Image> LoginScreen::logoImage;
bool LoginScreen::isGuest = false;
bool LoginScreen::isLoggingIn = false;
bool LoginScreen::waitingForData = false;
bool LoginScreen::pendingPartA = false;
bool LoginScreen::pendingPartB = false;
bool LoginScreen::pendingPartC = false;
bool LoginScreen::pendingPartD = false;
std::string LoginScreen::serverName;
