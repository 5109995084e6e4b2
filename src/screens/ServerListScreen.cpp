#include "screens/ServerListScreen.h"

#include "handler/HandlerSeam.h"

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
std::string ServerListScreen::serverText;

void ServerListScreen::parseServerText(const std::string& text) {
    HandlerSeam::note("ServerListScreen.parseServerText", {text});
}
bool ServerListScreen::holdResourceMessages = false;
std::string ServerListScreen::downloadText;
int32_t ServerListScreen::downloadTotal = 0;
int32_t ServerListScreen::downloadReceived = 0;
int32_t ServerListScreen::downloadPercent = 0;
