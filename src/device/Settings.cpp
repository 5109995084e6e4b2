#include "device/Settings.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include <toml++/toml.h>

#include "engine/Files.h"
#include "engine/Log.h"

// No operator site is known to the client; the local host matches the default game server.
std::string Settings::serverInfoText = "Local:127.0.0.1:14445:0,0,0";
std::string Settings::homePage = "http://127.0.0.1/";
std::string Settings::webLinkVietnamese = "http://127.0.0.1/vi/";
std::string Settings::webLinkInternational = "http://127.0.0.1/en/";
std::string Settings::webLinkIndonesian = "http://127.0.0.1/id/";
std::string Settings::passwordRecoveryPage = "http://127.0.0.1/recover";
std::string Settings::operatorSite = "http://127.0.0.1/";
std::string Settings::quickPlayPassword = "a";

const std::vector<Settings::Key>& Settings::keys() {
    static const std::vector<Key> table = {
        {"server_info", &serverInfoText, "Local:127.0.0.1:14445:0,0,0",
         "built-in server list: name:host:port:language entries, UI language, default server"},
        {"home_page", &homePage, "http://127.0.0.1/", "home-page link"},
        {"site_link_vi", &webLinkVietnamese, "http://127.0.0.1/vi/", "server list's site link, Vietnamese"},
        {"site_link_en", &webLinkInternational, "http://127.0.0.1/en/", "server list's site link, English"},
        {"site_link_id", &webLinkIndonesian, "http://127.0.0.1/id/", "server list's site link, Indonesian"},
        {"password_recovery_page", &passwordRecoveryPage, "http://127.0.0.1/recover", "named in the recovery hint"},
        {"operator_site", &operatorSite, "http://127.0.0.1/", "the login menu's web site"},
        {"guest_password", &quickPlayPassword, "a", "text the server expects for a guest account"},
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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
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
        if (node == nullptr) continue;
        const auto* text = node->as_string();
        if (text == nullptr)
            throw FileError(path + ":" + std::to_string(node->source().begin.line) + ": key " + k.name +
                            " must be a string");
        *k.value = text->get();
    }
    for (const auto& [key, node] : doc) {
        const std::string name(key.str());
        if (known.count(name) != 0) continue;
        engine::log::writeOnce("settings-key " + path + " " + name,
                               "SETTINGS: unknown key " + name + " in " + path + ":" +
                                   std::to_string(node.source().begin.line));
    }
}
