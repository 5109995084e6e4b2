#include "screens/ServerListScreen.h"

std::string ServerListScreen::webLink;
bool ServerListScreen::isLoading = false;
bool ServerListScreen::isBusy = false;
std::vector<std::string> ServerListScreen::serverNames;
std::vector<std::string> ServerListScreen::serverHosts;
std::vector<int16_t> ServerListScreen::serverPorts;
int32_t ServerListScreen::selectedServer = 0;
std::optional<std::array<bool, 2>> ServerListScreen::fallbackTried;
int32_t ServerListScreen::connectionState = -1;
bool ServerListScreen::retryOnFail = false;
bool ServerListScreen::dataReady = false;
bool ServerListScreen::downloadDone = false;
bool ServerListScreen::holdResourceMessages = false;
std::string ServerListScreen::downloadText;
int32_t ServerListScreen::downloadTotal = 0;
int32_t ServerListScreen::downloadReceived = 0;
int32_t ServerListScreen::downloadPercent = 0;
