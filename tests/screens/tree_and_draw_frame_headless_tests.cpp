// The pea tree on a low-graphics world and the lucky draw's result box, painted by the real
// host into the offscreen renderer at zoom 2 with flat-colour pictures drawn in code: the peas
// hang on their spots from the picture's top-left, a tree without a picture is not drawn, and
// the result box shows the prizes from the screen's middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "screens/ButtonPanelScreen.h"
#include "support/HostFixture.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectState.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"

namespace {

constexpr int32_t kTree = 0x20B040, kPea = 0xF0E020, kPrize = 0xE02060;
constexpr int32_t kTreeIcon = 1, kPrizeIcon = 2, kTreeW = 40, kTreeH = 56;

engine::Rgba8 rgba(int32_t rgb, uint8_t a = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), a};
}

class TreeAndDrawFrameTest : public tsupport::FrameHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FrameHostTest::SetUp());
        ASSERT_EQ(z, 2);
        showEmptyLowWorld();
        PopupBox::boxes.removeAllElements();
        // Sheet 0: the tree's picture, then a prize's icon.
        flat("img/Big0", kTreeW + 20, kTreeH, [](int x, int y) {
            if (x < kTreeW) return rgba(kTree);
            return y < 20 ? rgba(kPrize) : rgba(0, 0);
        });
        flat("mainImage/myTexture2dhatdau", 4, 4, [](int, int) { return rgba(kPea); });
        SeedPlantNpc::imgPea = nullptr;
        SmallImageCache::bigImages.reset();
        SmallImageCache::loadBigImages();
        savedRegions = SmallImageCache::regions;
        SmallImageCache::regions = std::vector<SmallImageCache::Region>{
            {0, 0, 0, 0, 0}, {0, 0, 0, kTreeW, kTreeH}, {0, kTreeW, 0, 20, 20}};
        Npc::templates.clear();
        for (int32_t id = 0; id <= 4; ++id) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            Npc::templates.push_back(t);
        }
        ButtonPanelScreen::instance = nullptr;
    }
    void TearDown() override {
        WorldScreen::npcList.removeAllElements();
        WorldScreen::getInstance()->seedPlant = nullptr;
        WorldScreen::getInstance()->dimWorld = false;
        WorldScreen::subScreenActive = false;
        PopupBox::boxes.removeAllElements();
        SmallImageCache::regions = savedRegions;
        SmallImageCache::bigImages.reset();
        SeedPlantNpc::imgPea = nullptr;
        ButtonPanelScreen::instance = nullptr;
        Npc::templates.clear();
    }
    template <typename F>
    void flat(const std::string& name, int w, int hgt, F colour) {
        tsupport::writePng(h.resourceRoot(), "res/x2/" + name, w * z, hgt * z,
                           tsupport::makePixels(w * z, hgt * z, [&](int x, int y) { return colour(x / z, y / z); }));
    }
    static void dispatch(int8_t command, const ByteWriter& w) {
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, w.getData()));
    }
    // The top-left logical pixel of a colour, scanning rows; (-1, -1) when it is nowhere.
    std::pair<int32_t, int32_t> firstOf(const engine::FrameImage& f, int32_t rgb) const {
        for (int32_t y = 0; y < GameCanvas::height; ++y)
            for (int32_t x = 0; x < GameCanvas::width; ++x)
                if (near(at(f, x, y), rgb)) return {x, y};
        return {-1, -1};
    }
    int32_t countOf(const engine::FrameImage& f, int32_t rgb) const {
        int32_t n = 0;
        for (int32_t y = 0; y < GameCanvas::height; ++y)
            for (int32_t x = 0; x < GameCanvas::width; ++x) n += near(at(f, x, y), rgb);
        return n;
    }
    std::shared_ptr<SeedPlantNpc> plantTree(int16_t icon) {
        auto tree = SeedPlantNpc::create(0, 0, 200, 300, 4, 0);
        WorldScreen::getInstance()->seedPlant = tree;
        WorldScreen::npcList.addElement(tree);
        ByteWriter w;
        w.writeByte(0);
        w.writeShort(icon);
        w.writeUTF("");
        w.writeShort(0);
        w.writeShort(0);
        w.writeByte(1);
        w.writeShort(3);   // 3 of 5 peas on 5 spots
        w.writeShort(5);
        w.writeUTF("");
        w.writeInt(60);
        w.writeByte(5);
        for (int8_t k = 0; k < 5; ++k) {
            w.writeByte(static_cast<int8_t>(4 + 8 * k));
            w.writeByte(static_cast<int8_t>(6 + 4 * k));
        }
        w.writeByte(0);   // not upgrading
        dispatch(-34, w);
        tree->infoBox->visible = false;
        SeedPlantNpc::boxShown = false;   // the frame shows the tree alone
        return tree;
    }

    std::optional<std::vector<SmallImageCache::Region>> savedRegions;
};

TEST_F(TreeAndDrawFrameTest, ThePeasHangOnTheirSpotsAndATreeWithoutAPictureIsNotDrawn) {
    // the camera follows the hero, who stands off to the tree's right
    Char::getMyChar()->x = 400;
    Char::getMyChar()->y = 300;
    plantTree(kTreeIcon);
    h.frame();
    engine::FrameImage f = h.readFrame();
    const auto [left, top] = firstOf(f, kTree);
    ASSERT_GE(left, 0) << "no tree drawn; the camera at " << WorldScreen::camX << ", " << WorldScreen::camY;
    // 3 peas of 4 x 4, at their spots from the picture's top-left; the last two spots are bare
    EXPECT_EQ(countOf(f, kPea), 3 * 16);
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t px = left + 4 + 8 * k, py = top + 6 + 4 * k;
        EXPECT_EQ(near(at(f, px + 1, py + 1), kPea), k < 3) << "spot " << k;
        EXPECT_TRUE(near(at(f, px - 1, py + 1), kTree)) << "spot " << k;
    }
    // the picture stands on the tree's place, bottom-centred
    EXPECT_TRUE(near(at(f, left + kTreeW - 1, top + kTreeH - 1), kTree));
    EXPECT_FALSE(near(at(f, left + kTreeW, top + kTreeH - 1), kTree));

    SeedPlantNpc::boxShown = true;
    WorldScreen::npcList.removeAllElements();
    plantTree(0);
    h.frame();
    f = h.readFrame();
    EXPECT_EQ(firstOf(f, kTree).first, -1);
    EXPECT_EQ(countOf(f, kPea), 0);
    SeedPlantNpc::boxShown = true;
}

TEST_F(TreeAndDrawFrameTest, TheResultBoxShowsThePrizesFromTheMiddle) {
    ByteWriter draw;
    draw.writeByte(0);
    draw.writeByte(3);
    for (int k = 0; k < 3; ++k) draw.writeShort(0);   // tokens without a picture
    draw.writeByte(0);
    draw.writeInt(0);   // free picks
    draw.writeShort(-1);
    dispatch(-127, draw);
    const std::shared_ptr<ButtonPanelScreen> s = ButtonPanelScreen::instance;
    ASSERT_TRUE(s);
    h.advanceClock(2000);
    s->update();
    s->pickItem(0);
    for (int i = 0; i < 200 && s->landedCount() == 0; ++i) s->update();
    s->pressButton(0);
    s->pressButton(0);
    ASSERT_EQ(s->state, 2);
    ByteWriter prizes;
    prizes.writeByte(1);
    prizes.writeByte(2);
    prizes.writeShort(kPrizeIcon);
    prizes.writeShort(kPrizeIcon);
    dispatch(-127, prizes);
    const int32_t rest = GameCanvas::halfHeight / 3;
    for (int i = 0; i < 100 && s->boxY != rest; ++i) s->update();
    ASSERT_EQ(s->boxY, rest);
    h.frame();
    const engine::FrameImage f = h.readFrame();

    // the box: a dark edge round a light fill, 230 x 40 from hw - 115
    const int32_t bx = GameCanvas::halfWidth - 115;
    EXPECT_TRUE(near(at(f, bx, rest + 20), 0x664400)) << std::hex << at(f, bx, rest + 20);
    EXPECT_TRUE(near(at(f, bx + 3, rest + 3), 0xDAC9B4)) << std::hex << at(f, bx + 3, rest + 3);
    EXPECT_TRUE(near(at(f, bx + 229, rest + 39), 0x664400));
    // two prizes from hw - 2 x 30 / 2 + 5, 30 apart, 10 below the box's top
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t px = GameCanvas::halfWidth - 30 + 5 + 30 * k;
        EXPECT_TRUE(near(at(f, px + 1, rest + 11), kPrize)) << k;
        EXPECT_TRUE(near(at(f, px + 18, rest + 28), kPrize)) << k;
        EXPECT_FALSE(near(at(f, px - 1, rest + 11), kPrize)) << k;
    }
    EXPECT_FALSE(near(at(f, GameCanvas::halfWidth - 30 + 5 + 60 + 1, rest + 11), kPrize));
}

}  // namespace
