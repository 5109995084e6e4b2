#include "device/Settings.h"

// No operator site is known to the client; the local host matches the default game server.
std::string Settings::homePage = "http://127.0.0.1/";
std::string Settings::webLinkVietnamese = "http://127.0.0.1/vi/";
std::string Settings::webLinkInternational = "http://127.0.0.1/en/";
std::string Settings::webLinkIndonesian = "http://127.0.0.1/id/";
std::string Settings::passwordRecoveryPage = "http://127.0.0.1/recover";
std::string Settings::quickPlayPassword = "a";
