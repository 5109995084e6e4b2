#pragma once
// The server list screen.
#include <string>

class ServerListScreen {
public:
    static std::string webLink;   // the operator's site in the current language
};
