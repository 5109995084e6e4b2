// One world frame drawn headless through the SDL renderer: the hero's head, leg and body, given
// as small-image PNGs of distinct colours, land where the placement rule puts them.
#include <string>
#include <tuple>

#include "gfx/GraphicsContext.h"
#include "gfx/SmallImageCache.h"
#include "support/Harness.h"
#include "world/objects/effects/PartFrameList.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class CharFrameTest : public WorldTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        ASSERT_EQ(GraphicsContext::zoomLevel, 2);
        // one colour per part, 6 x 6 logical pixels
        const std::pair<int32_t, engine::Rgba8> icons[] = {
            {11, {255, 0, 0, 255}}, {12, {0, 255, 0, 255}}, {13, {0, 0, 255, 255}}};
        for (const auto& [id, colour] : icons) {
            const engine::Rgba8 c = colour;
            tsupport::writePng(h.resourceRoot(), "res/x2/SmallImage/Small" + std::to_string(id), 12, 12,
                               tsupport::makePixels(12, 12, [c](int, int) { return c; }));
        }
        WorldScreen::partFrameLists.assign(4, nullptr);
        partOf(1, PartFrameList::kHead, 11);
        partOf(2, PartFrameList::kLeg, 12);
        partOf(3, PartFrameList::kBody, 13);
        SmallImageCache::bigImages.reset();
        SmallImageCache::regions.reset();
        SmallImageCache::slots.assign(100, nullptr);
        TileMap::mapId = 1;
        GameCanvas::objectOffsetY = 0;
        hero->head = 1;
        hero->leg = 2;
        hero->body = 3;
        hero->bag = -1;
        hero->status = Char::STATUS_STAND;
        hero->frame = 0;
        hero->x = 120;
        hero->y = 192;
        // solid ground under the hero's feet, so the ticks between the frames keep it standing
        TileMap::pixelWidth = TileMap::tilesWide * 24;
        TileMap::pixelHeight = TileMap::tilesHigh * 24;
        TileMap::tileTypes.assign(static_cast<size_t>(TileMap::tilesWide * TileMap::tilesHigh), 0);
        for (int32_t c = 0; c < TileMap::tilesWide; ++c)
            TileMap::tileTypes[static_cast<size_t>(8 * TileMap::tilesWide + c)] = TileMap::T_TOP;
        GameCanvas::currentScreen = world;
        WorldScreen::worldPaintOn = true;
    }
    void TearDown() override {
        WorldScreen::partFrameLists.clear();
        SmallImageCache::slots.clear();
        TileMap::tileTypes.clear();
        WorldTest::TearDown();
    }
    // Every frame of the part shows the same image.
    static void partOf(int32_t partId, int32_t type, int32_t imageId) {
        auto list = std::make_shared<PartFrameList>(type);
        for (auto& f : list->frames) {
            f = std::make_shared<PartFrame>();
            f->imageId = static_cast<int16_t>(imageId);
        }
        WorldScreen::partFrameLists[static_cast<size_t>(partId)] = list;
    }
    // The colour at the logical world point (x, y) of the last frame.
    engine::Rgba8 at(const engine::FrameImage& f, int32_t x, int32_t y) const {
        return f.at((x - WorldScreen::camX) * 2, (y - WorldScreen::camY + GameCanvas::objectOffsetY) * 2);
    }
};

bool same(engine::Rgba8 a, engine::Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(CharFrameTest, TheHerosPartsLandByThePlacementRuleFacingEitherWay) {
    const engine::Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    for (int32_t dir : {1, -1}) {
        SCOPED_TRACE(dir);
        hero->dir = dir;
        WorldScreen::camX = 0;
        WorldScreen::camY = 0;
        h.step();   // the first frame asks the cache for the images
        h.step();
        const engine::FrameImage f = h.readFrame();
        ASSERT_EQ(std::make_tuple(hero->x, hero->y, hero->frame), std::make_tuple(120, 192, 0));
        // centres of head, leg and body facing right at feet (120, 192); mirrored about x facing left
        const int32_t s = dir == 1 ? 1 : -1;
        EXPECT_TRUE(same(at(f, 120 + s * -8, 192 - 31), red));
        EXPECT_TRUE(same(at(f, 120 + s * -4, 192 - 7), green));
        EXPECT_TRUE(same(at(f, 120 + s * -7, 192 - 13), blue));
        EXPECT_FALSE(same(at(f, 120 - s * -8, 192 - 31), red));   // not the other facing's place
    }
}

}  // namespace
}  // namespace worldtest
