/*
 * Checks what the engine reports about the host against the host itself: the device identifier
 * against /etc/machine-id and the hardware addresses against the system's interface list. URL
 * filtering is tested from a table, and refused URLs are also passed to openUrl(), which must
 * decline them.
 */
#include <net/if.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "engine/Device.h"

namespace {

std::string rawMachineId() {
    std::ifstream in("/etc/machine-id");
    // Stays empty when the file is missing, and the caller then skips the comparison.
    std::string id;
    in >> id;
    return id;
}

TEST(Device, IdentifierIsStableHexAndHidesTheMachineId) {
    std::string id = engine::deviceIdentifier();
    EXPECT_EQ(engine::deviceIdentifier(), id);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    std::string raw = rawMachineId();
    if (!raw.empty()) {
        EXPECT_NE(id, raw);
        // Looking for the first eight characters anywhere also catches an identifier that embeds
        // part of the raw id.
        EXPECT_EQ(id.find(raw.substr(0, 8)), std::string::npos);
    }
}

TEST(Device, HardwareAddressesOnePerInterfaceAsColonHexOrEmpty) {
    auto addresses = engine::hardwareAddresses();
    size_t interfaces = 0;
    bool hasLoopback = false;
    if (struct if_nameindex* names = if_nameindex()) {
        // The array ends with an entry whose index is 0 and has to be handed back with
        // if_freenameindex().
        for (auto* p = names; p->if_index != 0; ++p) {
            ++interfaces;
            hasLoopback = hasLoopback || std::string(p->if_name) == "lo";
        }
        if_freenameindex(names);
    }
    EXPECT_EQ(addresses.size(), interfaces);
    const std::regex mac("([0-9A-F]{2}:)+[0-9A-F]{2}");
    bool anyEmpty = false;
    for (const auto& a : addresses) {
        anyEmpty = anyEmpty || a.empty();
        EXPECT_TRUE(a.empty() || std::regex_match(a, mac)) << a;
    }
    if (hasLoopback) {
        EXPECT_TRUE(anyEmpty);   // the loopback has no hardware address
    }
}

TEST(Device, OnlyHttpAndHttpsUrlsAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://example.org/", true},
        {"https://example.org/a?b=c#d", true},
        {"HTTP://X", true},
        {"HtTpS://x", true},
        {"http://", false},
        {"", false},
        {" http://x", false},
        {"http://x y", false},
        {"http://x\n", false},
        {"http://x\t", false},
        {"http://x\x7f", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"httpx://example.org", false},
        {"http:example.org", false},
        {"mailto:a@b", false},
        {"-http://x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::isAllowedUrl(c.url), c.allowed) << "'" << c.url << "'";
        // openUrl() is called for refused URLs alone, so the test run does not launch anything for
        // an accepted one.
        if (!c.allowed) {
            EXPECT_FALSE(engine::openUrl(c.url)) << c.url;
        }
    }
    // The explicit length of 10 keeps the NUL and the y in the string; without it the text would
    // end after the eighth character and be an acceptable URL.
    EXPECT_FALSE(engine::isAllowedUrl(std::string("http://x\0y", 10)));
}

TEST(Device, DesktopHasNoTouchKeyboard) {
    EXPECT_FALSE(engine::TouchKeyboard::isSupported());
    EXPECT_EQ(engine::TouchKeyboard::open("text", engine::TouchKeyboard::Type::NumberPad, false, false, true,
                                          false, "title"),
              nullptr);
}

}  // namespace
