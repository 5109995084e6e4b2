#pragma once
// The client's settings place: addresses and values that are configuration rather than code.
#include <cstdint>
#include <string>

class Settings {
public:
    // The game server used until the player's chosen server replaces it. Constants, so other
    // class-wide values may start from them.
    static constexpr const char* defaultGameHost = "127.0.0.1";
    static constexpr int32_t defaultGamePort = 14445;

    // Opened by the home-page link in the system browser (http or https only).
    static std::string homePage;

    // The server list's web link, switched with the language: the Vietnamese site, the
    // international site and the Indonesian edition's site.
    static std::string webLinkVietnamese;
    static std::string webLinkInternational;
    static std::string webLinkIndonesian;
    // Named in the password-recovery hint of every language.
    static std::string passwordRecoveryPage;

    // The one-letter text that the server expects in place of a quick-play account's
    // password; the stored quick-play password itself is never sent.
    static std::string quickPlayPassword;
};
