#include "screens/ServerListScreen.h"

std::string ServerListScreen::webLink;
bool ServerListScreen::isLoading = false;
bool ServerListScreen::isBusy = false;
