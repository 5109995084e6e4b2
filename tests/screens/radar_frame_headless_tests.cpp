// The collection book over a low-graphics world, painted by the real host into the offscreen
// renderer at zoom 2 with its pictures drawn in code as flat colours: the selected card stands
// 10 pixels above its slot, the others on theirs, and a slot without a card shows its frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "device/ByteWriter.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "screens/RadarScreen.h"
#include "support/HostFixture.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

constexpr int32_t kPanel = 0x505050, kCard = 0xD02080, kEmpty = 0x20A0F0;

engine::Rgba8 rgba(int32_t rgb, uint8_t a = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), a};
}

class RadarFrameHeadlessTest : public tsupport::FrameHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FrameHostTest::SetUp());
        ASSERT_EQ(z, 2);
        showEmptyLowWorld();
        flat("0", 200, 219, [](int, int) { return rgba(kPanel); });
        // frames 0..6 by rarity, 7 and 8 (selection, equipped) left clear
        flat("17", 28, 28 * 9, [](int, int y) { return y < 28 * 7 ? rgba(kCard) : rgba(0, 0); });
        flat("3", 30, 60, [](int, int) { return rgba(kEmpty); });
        RadarScreen::instance = nullptr;
    }
    void TearDown() override {
        RadarScreen::instance = nullptr;
        RadarScreen::allEntries.removeAllElements();
        RadarScreen::equippedEntries.removeAllElements();
        WorldScreen::subScreenActive = false;
    }
    template <typename F>
    void flat(const std::string& name, int w, int hgt, F colour) {
        tsupport::writePng(h.resourceRoot(), "res/x2/radar/" + name, w * z, hgt * z,
                           tsupport::makePixels(w * z, hgt * z, [&](int x, int y) { return colour(x / z, y / z); }));
    }
};

TEST_F(RadarFrameHeadlessTest, TheSelectedCardStandsTenHigherOverTheWorld) {
    ByteWriter w;
    w.writeByte(0);
    w.writeShort(3);
    for (int16_t id = 1; id <= 3; ++id) {
        w.writeShort(id);
        w.writeShort(-1);   // no icon
        w.writeByte(1);
        w.writeByte(0);
        w.writeByte(4);
        w.writeByte(0);
        w.writeShort(-1);
        w.writeUTF("Card");
        w.writeUTF("text");
        w.writeByte(1);
        w.writeByte(0);
        w.writeByte(0);
    }
    GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(127, w.getData()));
    const std::shared_ptr<RadarScreen> s = RadarScreen::instance;
    ASSERT_TRUE(s);
    ASSERT_EQ(GameCanvas::currentScreen, s);
    s->bob = 0;
    h.frame();
    const engine::FrameImage f = h.readFrame();
    const auto slot = [](int k) { return RadarScreen::slotPos[static_cast<size_t>(k)]; };

    // the panel
    EXPECT_TRUE(near(at(f, RadarScreen::panelX + 100, RadarScreen::panelY + 5), kPanel));
    // slot 2 selected: its card from 10 above the slot, the slot's lower part shows the panel
    EXPECT_TRUE(near(at(f, slot(2)[0] + 14, slot(2)[1] - 9), kCard)) << std::hex << at(f, slot(2)[0] + 14, slot(2)[1] - 9);
    EXPECT_TRUE(near(at(f, slot(2)[0] + 14, slot(2)[1] + 24), kPanel));
    EXPECT_FALSE(near(at(f, slot(2)[0] + 14, slot(2)[1] - 12), kCard));
    // slot 0 on its place
    EXPECT_TRUE(near(at(f, slot(0)[0] + 14, slot(0)[1] + 1), kCard));
    EXPECT_TRUE(near(at(f, slot(0)[0] + 14, slot(0)[1] + 26), kCard));
    EXPECT_FALSE(near(at(f, slot(0)[0] + 14, slot(0)[1] - 3), kCard));
    // slots 3 and 4 are empty
    for (int k : {3, 4}) EXPECT_TRUE(near(at(f, slot(k)[0] + 14, slot(k)[1] + 14), kEmpty)) << k;
}

}  // namespace
