// Background items on the recording painter: parallax offsets, culling, the water rows of image
// 11 with the clip given back, the mirrored copy, and the tinted variants (a stored record, a
// new blend, the placeholder and the items that never get one).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "engine/Threads.h"
#include "gfx/Image.h"
#include "objects_fixture.h"
#include "world/ImageExport.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectData.h"

namespace {

using engine::PaintRecord;

// The state that item painting reads is static and outlives a test, so the fixture sets it up
// front and the cases change just what they are about. The inherited painter records the draws,
// and the tests compare those records instead of pixels.
class BackgroundItemTest : public objtest::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        engine::setCurrentThreadName("Main");
        engine::files::setDataFolder(data.path());
        EffectData::images.clear();
        TileMap::mapId = 1;
        TileMap::tileSetId = 1;
        TileMap::pixelWidth = 1000;
        TileMap::plainBackground = false;
        Char::worldHidden = false;
        WorldScreen::camX = WorldScreen::camY = 0;
        WorldScreen::viewWidth = 240;
        WorldScreen::viewHeight = 280;
        GameCanvas::width = 240;
        GameCanvas::height = 320;
        GameCanvas::gameTick = 0;
    }
    // Undoes the shared state before the base class tears down. The data folder setting is given
    // back here while the member `data` still exists, since members are destroyed after TearDown.
    void TearDown() override {
        EffectData::images.clear();
        TileMap::imgSurface = nullptr;
        TileMap::mapId = 0;
        WorldScreen::instance = nullptr;
        engine::files::setDataFolder("");
        ObjectsTest::TearDown();
    }
    // Width and height are texture pixels, not drawn units: at zoom level 2 a 16 x 16 texture is
    // an image 8 wide. The cast comes before the multiplication, so the pixel count is computed as
    // size_t.
    static std::shared_ptr<Image> coloured(int w, int h) {
        auto img = Image::createBlank(w, h);
        img->texture->setPixels(std::vector<engine::Rgba8>(static_cast<size_t>(w) * h, {200, 100, 50, 255}));
        img->texture->apply();
        return img;
    }
    // Sets the placement and leaves the offsets for paint to work out. No image is requested, so a
    // test that expects a draw must first put one in the map under the item's key.
    static EffectData item(int16_t imageId, int8_t layer, int32_t x, int32_t y) {
        EffectData e;
        e.imageId = imageId;
        e.layer = layer;
        e.x = x;
        e.y = y;
        return e;
    }
    // (texture width, left, top, mirrored) of each texture drawn.
    std::vector<std::tuple<int, float, float, bool>> paint(EffectData& e) {
        // Earlier records are dropped first, so one test can paint the same item several times and
        // see just the latest draws.
        painter.clearRecords();
        e.paint(g);
        std::vector<std::tuple<int, float, float, bool>> out;
        // A mirrored draw may carry a negative width, with x at its right edge. Taking the smaller
        // of x and x + w gives the left edge for both directions.
        for (const PaintRecord& r : painter.of(PaintRecord::Kind::Texture))
            out.emplace_back(r.textureWidth, std::min(r.screen.x, r.screen.x + r.screen.w), r.screen.y, r.flipX());
        return out;
    }
    tsupport::TempDir data{"tessera-bgitems"};
    GraphicsContext g;
};

using Draws = std::vector<std::tuple<int, float, float, bool>>;

// The slow rows fit offsetX = 50 - (camX >> 4) and offsetY = (camY >> 5) - 15. Camera (320, 96)
// gives 30 and -12, so the item at (300, 100) lands at 300 + 30 - 320 = 10 and 100 - 12 - 96 = -8.
// With camX -17 the shift yields -2, hence 52; a truncating division would give 51.
TEST_F(BackgroundItemTest, ParallaxRulesApplyInOrderAndCullTheView) {
    EffectData::images.put("85", coloured(20, 20));
    EffectData::images.put("67", coloured(10, 10));
    EffectData::images.put("40", coloured(30, 10));
    // The culling rows sit on the edge. With camX 100, a 30 wide image at x 69 ends at 99 and is
    // dropped, while at x 70 it ends at exactly 100 and is still painted. On the right the view
    // ends at 100 + 240 = 340, so x 341 is out.
    const struct {
        const char* name;
        int16_t imageId;
        int8_t layer;
        int32_t x, y, camX, camY;
        int32_t offsetX, offsetY;
        Draws draws;
    } rows[] = {
        {"slow parallax", 85, 1, 300, 100, 320, 96, 30, -12, {{20, 10, -8, false}}},
        {"slow parallax, the shift floors", 85, 1, 0, 100, -17, 0, 52, -15, {{20, 69, 85, false}}},
        {"the slow parallax stops at layer 3", 85, 4, 0, 0, 40, 0, 80, 0, {{20, 40, 0, false}}},
        {"front layer", 40, 4, 0, 0, 40, 0, 80, 0, {{30, 40, 0, false}}},
        {"slow far images", 67, 3, 0, 0, 100, 0, 167, 0, {{10, 67, 0, false}}},
        {"67 only in layer 3", 67, 1, 10, 0, 0, 0, 0, 0, {{10, 10, 0, false}}},
        {"culled left", 40, 1, 69, 0, 100, 0, 0, 0, {}},
        {"touching the left edge", 40, 1, 70, 0, 100, 0, 0, 0, {{30, -30, 0, false}}},
        {"culled right", 40, 1, 341, 0, 100, 0, 0, 0, {}},
        {"culled below", 40, 1, 0, 321, 0, 0, 0, 0, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        WorldScreen::camX = r.camX;
        WorldScreen::camY = r.camY;
        EffectData e = item(r.imageId, r.layer, r.x, r.y);
        // The world frame has translated by the camera; here the painter sees map pixels.
        g.translate(-r.camX, -r.camY);
        EXPECT_EQ(paint(e), r.draws);
        // The context is shared by the rows, so the translation must be taken back or it would add
        // up from row to row.
        g.translate(r.camX, r.camY);
        // Compared after painting, because paint is what fills the offsets in.
        EXPECT_EQ(std::make_pair(e.offsetX, e.offsetY), std::make_pair(r.offsetX, r.offsetY));
    }
}

TEST_F(BackgroundItemTest, HiddenOrMissingImagesDrawNothing) {
    EffectData::images.put("96", coloured(4, 4));
    EffectData::images.put("279", coloured(4, 4));
    // Images 96 and 279 both have a texture, so the empty result for 96 comes from its id; 12 has
    // no entry in the map at all.
    EffectData e96 = item(96, 1, 0, 0), e279 = item(279, 1, 0, 0), missing = item(12, 1, 0, 0);
    EXPECT_TRUE(paint(e96).empty());
    EXPECT_TRUE(paint(missing).empty());
    EXPECT_EQ(paint(e279).size(), 1u);
    // The limit for image 279 is tested from both sides: 110 hides it and 109 shows it again.
    WorldScreen::getInstance()->eventTicks = 110;
    EXPECT_TRUE(paint(e279).empty());
    WorldScreen::getInstance()->eventTicks = 109;
    EXPECT_EQ(paint(e279).size(), 1u);
    Char::worldHidden = true;
    EXPECT_TRUE(paint(e279).empty());
    // The flag is static and TearDown leaves it alone, so it is put back here.
    Char::worldHidden = false;
}

TEST_F(BackgroundItemTest, ImageElevenRunsTheWaterInItsClipAndGivesTheViewBack) {
    EffectData::images.put("11", coloured(48, 40));
    // Two rows of 24 lines stacked in one texture. Two 24 wide tiles side by side span the 48
    // pixels of image 11, starting at x 20 and 44.
    TileMap::imgSurface = coloured(24, 48);
    WorldScreen::camX = 10;
    WorldScreen::camY = 5;
    // Map 122 gets no water, leaving the item and the marker as the two draws; map 1 adds two
    // tiles between them.
    for (const int32_t map : {1, 122}) {
        for (const int32_t tick : {3, 4}) {
            SCOPED_TRACE(std::to_string(map) + " at tick " + std::to_string(tick));
            TileMap::mapId = map;
            GameCanvas::gameTick = tick;
            EffectData e = item(11, 1, 20, 30);
            painter.clearRecords();
            e.paint(g);
            // The marker spans x 5 to 15 and the view starts at camX 10, so 5 pixels remain. Had
            // the water's clip stayed in force, starting at (20, 54), the marker would be cut away
            // entirely.
            g.drawImage(coloured(10, 2), 5, 50, 0);   // across the view's edge: the clip the item left
            // The clip crops what is drawn: the marker only shows right of the view's left edge.
            const auto draws = painter.of(PaintRecord::Kind::Texture);
            // Must be an ASSERT, since the draws are indexed below.
            ASSERT_EQ(draws.size(), map == 122 ? 2u : 4u);
            EXPECT_EQ(std::make_pair(draws.back().screen.x, draws.back().screen.w), std::make_pair(10.f, 5.f));
            if (map == 122) continue;
            for (int k : {1, 2}) {
                const PaintRecord& w = draws[static_cast<size_t>(k)];
                EXPECT_EQ(w.textureWidth, 24);
                // 14 of the row's 24 lines inside the clip at (px, py + 24).
                EXPECT_EQ(std::make_tuple(w.screen.x, w.screen.y, w.screen.w, w.screen.h),
                          std::make_tuple(k == 1 ? 20.f : 44.f, 54.f, 24.f, 14.f));
                // Rows alternate every 4 ticks (texture coordinates count from the bottom).
                EXPECT_FLOAT_EQ(w.uv.h, 14.f / 48);
                EXPECT_FLOAT_EQ(w.uv.y, tick == 3 ? 1 - 14.f / 48 : 1 - 38.f / 48);
            }
        }
    }
}

// The copy is reflected about the map's pixel width: 1000 - 100 - 30 = 870 for a 30 wide image at
// x 100.
TEST_F(BackgroundItemTest, MirrorMapsRepeatLaterImagesOnTheFarSide) {
    GameCanvas::width = 1024;
    const struct {
        const char* name;
        int32_t map;
        int16_t imageId;
        Draws draws;
    } rows[] = {
        {"mirror map, image 200", 51, 200, {{30, 100, 0, false}, {30, 870, 0, true}}},
        {"mirror map, image 250 is left alone", 51, 250, {{30, 100, 0, false}}},
        {"mirror map, image 130 is too low", 51, 130, {{30, 100, 0, false}}},
        {"an ordinary map", 1, 200, {{30, 100, 0, false}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TileMap::mapId = r.map;
        EffectData::images.clear();
        EffectData::images.put(std::to_string(r.imageId), coloured(30, 10));
        EffectData e = item(r.imageId, 2, 100, 0);
        EXPECT_EQ(paint(e), r.draws);
    }
}

TEST_F(BackgroundItemTest, TintedVariantsComeFromTheRecordOrAreBlendedOnce) {
    GraphicsContext::zoomLevel = 2;
    EffectData::images.put("57", coloured(16, 16));   // 8 x 8 at zoom level 2
    // A 1 x 1 image stands for one that has not arrived, and no tinted variant may be made from
    // it.
    EffectData::images.put("58", Image::createFromRgb({0}, 1, 1, false));   // the placeholder
    EffectData::images.put("79", coloured(16, 16));

    EffectData fresh = item(57, 1, 0, 0);
    fresh.requestImages();
    ASSERT_TRUE(EffectData::images.get(std::string("57blend1")));
    EXPECT_EQ(EffectData::images.get(std::string("57blend1"))->getWidth(), 8);
    // The blend is also saved as a record, whose name holds the zoom level, image id and layer.
    EXPECT_TRUE(RecordStore::loadData("x2blend57layer1"));
    EXPECT_EQ(fresh.imageKey(), "57blend1");

    // A stored record is decoded rather than blended anew.
    const auto png = ImageExport::encodePng(coloured(12, 6));
    ASSERT_TRUE(png);
    // The record is deliberately 12 pixels wide: decoding it gives width 6 at zoom level 2,
    // whereas blending the 16 pixel source would give 8.
    RecordStore::saveData("x2blend57layer3", *png);
    EffectData stored = item(57, 3, 0, 0);
    stored.requestImages();
    ASSERT_TRUE(EffectData::images.get(std::string("57blend3")));
    EXPECT_EQ(EffectData::images.get(std::string("57blend3"))->getWidth(), 6);

    // The rows for image 57 use layers not requested above, since the map still holds its blends
    // for layers 1 and 3. The placeholder's key is not the plain id even though no blend exists.
    const struct {
        const char* name;
        int16_t imageId;
        int8_t layer;
        int32_t zoom;
        bool plainKey;   // paint looks the image up under its plain id
    } none[] = {
        {"the placeholder", 58, 1, 2, false}, {"layer 2", 57, 2, 2, true}, {"layer 4", 57, 4, 2, true},
        {"a plain image", 79, 1, 2, true},    {"zoom level 1", 57, 0, 1, true},
    };
    for (const auto& r : none) {
        SCOPED_TRACE(r.name);
        GraphicsContext::zoomLevel = r.zoom;
        EffectData e = item(r.imageId, r.layer, 0, 0);
        e.requestImages();
        EXPECT_FALSE(EffectData::images.containsKey(ImageExport::blendKey(r.imageId, r.layer)));
        EXPECT_EQ(e.imageKey() == std::to_string(r.imageId), r.plainKey);
    }
    // Zoom level is static and this fixture's SetUp does not set it, so later tests would
    // otherwise see halved image sizes.
    GraphicsContext::zoomLevel = 1;
}

}  // namespace
