#include "engine/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sodium.h>
#include <sys/socket.h>

#include <cctype>
#include <cstdio>
#include <mutex>

#include "engine/Files.h"

namespace engine {

namespace {

// Keyed so the identifier is ours alone: other programs hashing the machine id get other values.
constexpr char kDeviceIdKey[] = "tessera-device-id:v1";
constexpr char kFallbackIdFile[] = "device-id";

std::string toHex(const unsigned char* p, size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        s.push_back(digits[p[i] >> 4]);
        s.push_back(digits[p[i] & 15]);
    }
    return s;
}

std::string trimmed(const std::vector<uint8_t>& bytes) {
    std::string s(bytes.begin(), bytes.end());
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string machineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (auto bytes = files::readFile(path)) {
            std::string id = trimmed(*bytes);
            if (!id.empty()) return id;
        }
    }
    return {};
}

// No machine id: a random one made once and kept in the config folder.
std::string fallbackId() {
    std::string path = files::configFolder() + "/" + kFallbackIdFile;
    if (auto bytes = files::readFile(path)) {
        std::string id = trimmed(*bytes);
        if (id.size() >= 32) return id;
    }
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    std::string id = toHex(raw, sizeof raw);
    files::writeFile(path, std::vector<uint8_t>(id.begin(), id.end()), 0600);
    return id;
}

std::string hashId(const std::string& id) {
    unsigned char out[16];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(id.data()), id.size(),
                       reinterpret_cast<const unsigned char*>(kDeviceIdKey), sizeof kDeviceIdKey - 1);
    return toHex(out, sizeof out);
}

}  // namespace

std::string deviceIdentifier() {
    static std::once_flag once;
    static std::string identifier;
    std::call_once(once, [] {
        if (sodium_init() < 0) return;
        std::string id = machineId();
        if (id.empty()) id = fallbackId();
        identifier = hashId(id);
    });
    return identifier;
}

std::vector<std::string> hardwareAddresses() {
    std::vector<std::string> names;
    std::vector<std::string> addresses;
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (struct ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_name) continue;
        size_t index = 0;
        while (index < names.size() && names[index] != it->ifa_name) ++index;
        if (index == names.size()) {
            names.emplace_back(it->ifa_name);
            addresses.emplace_back();
        }
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* ll = reinterpret_cast<const struct sockaddr_ll*>(it->ifa_addr);
        size_t len = ll->sll_halen;
        if (len > sizeof ll->sll_addr) len = sizeof ll->sll_addr;
        bool allZero = true;
        for (size_t i = 0; i < len; ++i) allZero = allZero && ll->sll_addr[i] == 0;
        if (len == 0 || allZero) continue;   // loopback and the like have none
        std::string text;
        char part[4];
        for (size_t i = 0; i < len; ++i) {
            std::snprintf(part, sizeof part, i ? ":%02X" : "%02X", ll->sll_addr[i]);
            text += part;
        }
        addresses[index] = text;
    }
    freeifaddrs(list);
    return addresses;
}

bool isAllowedUrl(const std::string& url) {
    auto startsWithNoCase = [&url](const char* prefix) {
        size_t n = std::char_traits<char>::length(prefix);
        if (url.size() < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    size_t schemeLength;
    if (startsWithNoCase("http://"))
        schemeLength = 7;
    else if (startsWithNoCase("https://"))
        schemeLength = 8;
    else
        return false;
    if (url.size() == schemeLength) return false;   // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool openUrl(const std::string& url) {
    if (!isAllowedUrl(url)) return false;
    // SDL hands the address to the desktop's opener as one argument, no shell involved.
    return SDL_OpenURL(url.c_str()) == 0;
}

bool TouchKeyboard::isSupported() {
    return false;
}

std::shared_ptr<TouchKeyboard> TouchKeyboard::open(const std::string&, Type, bool, bool, bool, bool,
                                                   const std::string&) {
    return nullptr;
}

}  // namespace engine
