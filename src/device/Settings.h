#pragma once
// The client's settings place: addresses and values that are configuration rather than code,
// read from settings.toml in the config folder (or the file --settings names).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class Settings {
public:
    // The game server used until the player's chosen server replaces it. Constants, so other
    // class-wide values may start from them.
    static constexpr const char* defaultGameHost = "127.0.0.1";
    static constexpr int32_t defaultGamePort = 14445;
    static constexpr const char* kFileName = "settings.toml";

    // The server-info text used until the game server sends one.
    static std::string serverInfoText;

    // Opened by the home-page link in the system browser (http or https only).
    static std::string homePage;

    // The server list's site link, switched with the language: the Vietnamese site, the
    // international site and the Indonesian edition's site.
    static std::string webLinkVietnamese;
    static std::string webLinkInternational;
    static std::string webLinkIndonesian;
    // Named in the password-recovery hint of every language.
    static std::string passwordRecoveryPage;
    // The operator's web site, opened from the login screen's menu.
    static std::string operatorSite;

    // The operator's payment page, opened from the panel's recharge row with the account name
    // as its "username" value. Empty: the row opens nothing.
    static std::string paymentPage;

    // The one-letter text that the server expects in place of a quick-play account's
    // password; the stored quick-play password itself is never sent.
    static std::string quickPlayPassword;

    // A settings file that does not parse, or a key of the wrong type; what() is one line
    // naming the file, line and key.
    class FileError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Key {
        const char* name;
        std::string* value;
        const char* fallback;
        const char* meaning;
    };
    // Every key the file may hold, with its default.
    static const std::vector<Key>& keys();

    // Puts every value back to its default.
    static void resetDefaults();
    // settings.toml beside the password key file.
    static std::string defaultPath();
    // Reads the file over the defaults; a missing file leaves the defaults. Unknown keys go to
    // the error log once each. Throws FileError.
    static void load(const std::string& path);
};
