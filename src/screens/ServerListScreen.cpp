#include "screens/ServerListScreen.h"

std::string ServerListScreen::webLink;
