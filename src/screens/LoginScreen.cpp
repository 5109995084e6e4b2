#include "screens/LoginScreen.h"

bool LoginScreen::isWaiting = false;
int32_t LoginScreen::waitSeconds = 0;
std::shared_ptr<Image> LoginScreen::logoImage;
bool LoginScreen::isGuest = false;
bool LoginScreen::isLoggingIn = false;
std::string LoginScreen::serverName;
