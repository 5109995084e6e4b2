#include "screens/LoginScreen.h"

bool LoginScreen::isWaiting = false;
int32_t LoginScreen::waitSeconds = 0;
std::shared_ptr<Image> LoginScreen::logoImage;
bool LoginScreen::isGuestAccount = false;
std::string LoginScreen::serverName;
