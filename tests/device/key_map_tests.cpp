// The key map from engine key codes to game key codes, and the desktop key slots.
#include <gtest/gtest.h>

#include "device/KeyConfig.h"
#include "device/KeyMap.h"
#include "engine/Keys.h"
#include "host/Main.h"

namespace {

namespace k = engine::keys;

TEST(KeyMap, MapsTheTableAndNothingElse) {
    // The rows sample the table at its edges: 96 and 123 sit just outside the lower-case letters,
    // 47 and 58 just outside the digits. Upper-case 'A' has no entry, and 0 is the answer for an
    // unmapped code.
    const struct {
        int32_t engineCode;
        int32_t gameCode;
    } rows[] = {
        {k::A, 97},          {k::Z, 122},        {'m', 'm'},          {k::Num0, 48},   {k::Num9, 57},
        {k::Space, 32},      {k::Minus, 45},     {k::Equals, -25},    {k::F1, -21},    {k::F2, -22},
        {k::F3, -23},        {k::Up, -1},        {k::Down, -2},       {k::Left, -3},   {k::Right, -4},
        {k::Backspace, -8},  {k::Return, -5},
        // Not in the table: no key.
        {'A', 0},            {k::Tab, 0},        {k::Escape, 0},      {k::Delete, 0},  {k::LeftShift, 0},
        {k::RightShift, 0},  {0, 0},             {-1, 0},             {96, 0},         {123, 0},
        {47, 0},             {58, 0},            {273, 0},            {282, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(KeyMap::lookup(r.engineCode), r.gameCode) << r.engineCode;
}

TEST(KeyMap, HoldsFortyEightEntries) {
    int mapped = 0;
    // The second loop adds the named keys that lie above 255; one inside the first range would be
    // counted twice. A lost or an extra entry changes the sum.
    for (int32_t c = -1; c < 256; ++c) mapped += KeyMap::lookup(c) != 0;
    for (int32_t c : {k::F1, k::F2, k::F3, k::Up, k::Down, k::Left, k::Right}) mapped += KeyMap::lookup(c) != 0;
    EXPECT_EQ(mapped, 48);
}

TEST(KeyConfig, DesktopMovesSlotsTwelveToFifteen) {
    // init reads this flag, so it must be set first.
    Main::isPC = true;
    KeyConfig::init();
    for (int i = 0; i < KeyConfig::kSlots; ++i) {
        // Slot 12 holds 15 and slot 15 holds 18, while 11 and 16 keep their own index.
        const int expected = i >= 12 && i <= 15 ? i + 3 : i;
        EXPECT_EQ(KeyConfig::slot[i], expected) << i;
    }
}

TEST(KeyConfig, PhoneKeepsTheIdentity) {
    // The flag and the slots are static and outlive a test, so init must also overwrite the
    // shifted values that a desktop run left behind.
    Main::isPC = false;
    KeyConfig::init();
    for (int i = 0; i < KeyConfig::kSlots; ++i) EXPECT_EQ(KeyConfig::slot[i], i) << i;
}

}  // namespace
