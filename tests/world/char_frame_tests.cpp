// One world frame drawn headless through the SDL renderer: the hero's head, leg and body, given
// as small-image PNGs of distinct colours, land where the placement rule puts them; another
// player's violet aura shows when the server marks its clan.
#include <string>
#include <tuple>

#include "gfx/GraphicsContext.h"
#include "support/Harness.h"
#include "support/WireBytes.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/PartFrameList.h"
#include "world_fixture.h"

namespace worldtest {
namespace {
using tsupport::operator+;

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

// PLAYER_ADD (-5) of a standing player at (x, y) wearing the hero's parts.
tsupport::Bytes playerAdd(int32_t charId, int32_t clanId, int16_t x, int16_t y) {
    using namespace tsupport;
    Bytes b = int32(charId) + int32(clanId);
    b = b + Bytes{7, 0, 1, 1, 0} + int16(1) + utf("Ann") + int32(500) + int32(900) + int16(3) + int16(2);
    b = b + Bytes{-1, 9} + int16(x) + int16(y) + int16(3) + int16(4) + Bytes{0};
    return b + Bytes{0, 0} + int16(-1) + Bytes{-1, 0};   // walks in, no transform, no mount, no flag, no aura
}

// The server's clan id -2 gives a player the violet aura; it is the world's frame that shows it,
// below the feet where nothing else is drawn. PLAYER_CLAN (-61) gives it to one already there.
TEST_F(CharFrameTest, AClanMarkedPlayerStandsInTheVioletAura) {
    const engine::Rgba8 violet{160, 0, 255, 255};
    for (int32_t i = 0; i < 7; ++i) {
        const std::string name = "/effectdata/violet/" + std::to_string(i) + ".png";
        tsupport::writePng(h.resourceRoot(), "res/x2/effectdata/violet/" + std::to_string(i), 32, 32,
                           tsupport::makePixels(32, 32, [violet](int, int) { return violet; }));
        GameCanvas::violetEffectImages[static_cast<size_t>(i)] = GameCanvas::loadImage(name);
        ASSERT_TRUE(GameCanvas::violetEffectImages[static_cast<size_t>(i)]) << name;
    }
    WorldScreen::charClasses = {std::make_shared<ServerRecordA>(), std::make_shared<ServerRecordA>()};
    const struct {
        const char* name;
        int32_t arrivalClan, laterClan;   // laterClan 0: no PLAYER_CLAN
        bool aura;
    } cases[] = {
        {"arrives in clan -2", -2, 0, true},
        {"arrives in clan 7", 7, 0, false},
        {"moved to clan -2 after arriving", 7, -2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::charList.removeAllElements();
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(-5, playerAdd(42, c.arrivalClan, 60, 192)));
        if (c.laterClan != 0)
            GameMessageHandler::getInstance()->onMessage(
                std::make_shared<NetMessage>(-61, tsupport::int32(42) + tsupport::int32(c.laterClan)));
        ASSERT_EQ(WorldScreen::charList.size(), 1);
        const std::shared_ptr<Char> other = WorldScreen::charList.elementAt(0);
        other->status = Char::STATUS_STAND;
        other->auraStartTime = 0;
        WorldScreen::camX = 0;
        WorldScreen::camY = 0;
        h.step();
        h.step();
        const engine::FrameImage f = h.readFrame();
        ASSERT_EQ(std::make_tuple(other->x, other->y), std::make_tuple(60, 192));
        EXPECT_EQ(same(at(f, 60 + 6, 192 + 6), violet), c.aura);
        EXPECT_EQ(same(at(f, 60 - 6, 192 + 6), violet), c.aura);
        EXPECT_FALSE(same(at(f, 120 + 6, 192 + 6), violet));   // the hero has none
    }
    GameCanvas::violetEffectImages = {};
    WorldScreen::charClasses.clear();
}

}  // namespace
}  // namespace worldtest
