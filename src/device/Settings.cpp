/*
 * Holds the client's configurable texts as class-wide strings and lets a TOML file replace them.
 * One table, keys(), ties each file key to its string and its default, and both resetDefaults and
 * load walk it, so a new setting needs an entry there to be read or reset. load changes only the
 * keys it finds; calling it again after a key was removed keeps the earlier value unless
 * resetDefaults runs first.
 */
#include "device/Settings.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include <toml++/toml.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// Each default stands once: the class-wide value starts from it and resetDefaults returns to it.
// No operator site is known to the client; the local host matches the default game server.
constexpr const char* kServerInfo = "Local:127.0.0.1:14445:0,0,0";
constexpr const char* kHomePage = "http://127.0.0.1/";
constexpr const char* kSiteVietnamese = "http://127.0.0.1/vi/";
constexpr const char* kSiteInternational = "http://127.0.0.1/en/";
constexpr const char* kSiteIndonesian = "http://127.0.0.1/id/";
constexpr const char* kRecoveryPage = "http://127.0.0.1/recover";
constexpr const char* kOperatorSite = "http://127.0.0.1/";
constexpr const char* kGuestPassword = "a";
constexpr const char* kPaymentPage = "";

}  // namespace

std::string Settings::serverInfoText = kServerInfo;
std::string Settings::homePage = kHomePage;
std::string Settings::webLinkVietnamese = kSiteVietnamese;
std::string Settings::webLinkInternational = kSiteInternational;
std::string Settings::webLinkIndonesian = kSiteIndonesian;
std::string Settings::passwordRecoveryPage = kRecoveryPage;
std::string Settings::operatorSite = kOperatorSite;
std::string Settings::quickPlayPassword = kGuestPassword;
std::string Settings::paymentPage = kPaymentPage;

const std::vector<Settings::Key>& Settings::keys() {
    // Built on the first call and kept. The entries point at the class-wide strings themselves, so
    // writing through value changes what the rest of the client reads.
    static const std::vector<Key> table = {
        {"server_info", &serverInfoText, kServerInfo,
         "built-in server list: name:host:port:language entries, UI language, default server"},
        {"home_page", &homePage, kHomePage, "home-page link"},
        {"site_link_vi", &webLinkVietnamese, kSiteVietnamese, "server list's site link, Vietnamese"},
        {"site_link_en", &webLinkInternational, kSiteInternational, "server list's site link, English"},
        {"site_link_id", &webLinkIndonesian, kSiteIndonesian, "server list's site link, Indonesian"},
        {"password_recovery_page", &passwordRecoveryPage, kRecoveryPage, "named in the recovery hint"},
        {"operator_site", &operatorSite, kOperatorSite, "the login menu's web site"},
        {"guest_password", &quickPlayPassword, kGuestPassword, "text the server expects for a guest account"},
        {"payment_page", &paymentPage, kPaymentPage, "the recharge row's payment page; empty: none"},
    };
    return table;
}

void Settings::resetDefaults() {
    for (const Key& k : keys()) *k.value = k.fallback;
}

namespace {

// The key a broken line starts with, when it has one.
std::string keyOnLine(const std::string& path, uint32_t line) {
    std::ifstream in(path);
    std::string text;
    for (uint32_t n = 0; n < line && std::getline(in, text); ++n) {
    }
    // For a broken line such as home_page = "x the part before '=' is trimmed to home_page. A line
    // without '=' gives an empty string, and the message then leaves the key out.
    const size_t eq = text.find('=');
    if (eq == std::string::npos) return "";
    size_t a = 0, b = eq;
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    return text.substr(a, b - a);
}

}  // namespace

std::string Settings::defaultPath() { return engine::files::configFolder() + "/" + kFileName; }

void Settings::load(const std::string& path) {
    // With an error code, status reports a missing file through its result instead of throwing, so
    // the defaults stay in force.
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(st)) return;
    // a FIFO would hang the start and a folder read as empty would hide the mistake
    if (!std::filesystem::is_regular_file(st)) throw FileError(path + ": not a regular file");
    toml::table doc;
    try {
        doc = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        const uint32_t line = e.source().begin.line;
        const std::string key = keyOnLine(path, line);
        throw FileError(path + ":" + std::to_string(line) + ": " + (key.empty() ? "" : "key " + key + ": ") +
                        std::string(e.description()));
    }
    std::set<std::string> known;
    for (const Key& k : keys()) {
        known.insert(k.name);
        const toml::node* node = doc.get(k.name);
        // An absent key keeps its current value; a key present with an empty string replaces it.
        if (node == nullptr) continue;
        const auto* text = node->as_string();
        // as_string gives null for any other TOML type, and nothing is converted: guest_password =
        // 5 is refused, while guest_password = "5" is accepted.
        if (text == nullptr)
            throw FileError(path + ":" + std::to_string(node->source().begin.line) + ": key " + k.name +
                            " must be a string");
        *k.value = text->get();
    }
    // A second pass over the file itself finds keys the table does not name, such as misspelt
    // ones. They are logged and do not stop the start, and the path and name in the log key make
    // each one appear once per file.
    for (const auto& [key, node] : doc) {
        const std::string name(key.str());
        if (known.count(name) != 0) continue;
        engine::log::writeOnce("settings-key " + path + " " + name,
                               "SETTINGS: unknown key " + name + " in " + path + ":" +
                                   std::to_string(node.source().begin.line));
    }
}
