#include "screens/LoginScreen.h"

bool LoginScreen::isWaiting = false;
std::shared_ptr<Image> LoginScreen::logoImage;
