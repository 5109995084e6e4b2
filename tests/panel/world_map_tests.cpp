// The world map: opening it, the region picture loaded once per region, the view, its limits,
// the cursor and the hero's marker for a listed and an unlisted map; and its paint on the
// recording painter: the task's flare and edge arrows, the labels' alignment near the edges,
// nothing labelled while dragging, and the flare missing one frame in four.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel_fixture.h"
#include "ui/HintArrow.h"
#include "world/TileMap.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace paneltest {
namespace {

using engine::PaintRecord;

// The tests enter in two ways. Those on loading and on the view call openWorldMap and read the
// fields it computed; those on painting set the fields by hand and inspect what paintOnce
// recorded. Much of the state is static, so SetUp fixes it and TearDown restores what later tests
// could notice.
class WorldMapTest : public PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        // TearDown reads this vector by index, so the order here must match the one there.
        saved = {GamePanel::worldMapImage, GamePanel::imgPointerHand, MapItem::imgFlare, Monster::hpBarImage};
        savedNames = TileMap::mapNames;
        savedTable = WorldScreen::taskValueTable;
        GamePanel::mapAvailable = true;
        GamePanel::worldMapImage = nullptr;
        TileMap::planetId = 0;
        // -1 stands for no region loaded. Together with the null picture it makes the first
        // opening load one.
        TileMap::panelPlanetId = -1;
        TileMap::mapId = 0;   // region 0's marker 1 at (42, 60)
        TileMap::mapName = "here";
        TileMap::mapNames.clear();
        // Each name spells its map id, so a painted "m42" tells which map was labelled. The hero's
        // own label is "here" and cannot be mistaken for one of them.
        for (int32_t i = 0; i < 50; ++i) TileMap::mapNames.push_back("m" + std::to_string(i));
        panel->tabLabelsByType.assign(GamePanel::kTypeCount, {});
        panel->tabLabelsByType[4] = {{"map"}};
        hero->task = nullptr;
    }
    void TearDown() override {
        GamePanel::worldMapImage = saved[0];
        GamePanel::imgPointerHand = saved[1];
        MapItem::imgFlare = saved[2];
        Monster::hpBarImage = saved[3];
        TileMap::mapNames = savedNames;
        WorldScreen::taskValueTable = savedTable;
        // Reset with the picture, so that a region noted by this test does not make a later one
        // believe its picture is already loaded.
        TileMap::panelPlanetId = -1;
        PanelTest::TearDown();
    }
    // The path has no extension; the tests that delete the file add ".png" themselves.
    std::string picturePath(int32_t region) const {
        return "res/x" + std::to_string(GraphicsContext::zoomLevel) + "/img/map" + std::to_string(region);
    }
    void writePicture(int32_t region) const {
        tsupport::writePng(h.resourceRoot(), picturePath(region), 4, 4,
                           tsupport::makePixels(4, 4, [](int, int) { return engine::Rgba8{9, 9, 9, 255}; }));
    }
    // The hero on a task whose step leads to map t.
    void taskTo(int32_t t) {
        WorldScreen::taskValueTable = {t};
        hero->task = std::make_shared<TaskInfo>(int16_t{3}, 0, "t", "d", std::vector<std::string>{"s"},
                                                std::vector<int16_t>{0}, int16_t{0}, std::vector<std::string>{});
    }
    // Some sizes return in the expectations: half of the 6 pixel flare is the 3 taken off its
    // position, and the arrows are 9 by 6 pieces cut from the 9 by 60 strip.
    void paintImages() {
        GamePanel::worldMapImage = image(250, 220);
        GamePanel::imgPointerHand = image(8, 8);
        MapItem::getFlareImage();   // its own load first, then the stand-in
        MapItem::imgFlare = image(6, 6);
        Monster::hpBarImage = image(9, 60);
    }
    std::vector<PaintRecord> paintOnce() {
        painter.clearRecords();
        // The graphics context is shared and may still be shifted from an earlier paint. Undoing
        // the shift makes the recorded positions count from the screen's corner.
        Main::g->translate(-Main::g->getTranslateX(), -Main::g->getTranslateY());
        panel->paintWorldMap(*Main::g);
        // The records are returned as a copy, so a result stays valid after the next paint clears
        // the painter.
        return painter.records;
    }
    // Pictures are told apart by texture id. One drawn twice gives two entries, and a null image
    // gives none.
    static std::vector<PaintRecord> of(const std::vector<PaintRecord>& rs, const std::shared_ptr<Image>& img) {
        std::vector<PaintRecord> out;
        for (const PaintRecord& r : rs)
            if (r.kind == PaintRecord::Kind::Texture && img && r.textureId == img->texture->id()) out.push_back(r);
        return out;
    }
    // The last label of that text (the first ones are its shadow).
    static const PaintRecord* label(const std::vector<PaintRecord>& rs, const std::string& text) {
        // The result points into rs, so the caller must keep that vector alive while using it.
        // Null means that no label has the text.
        const PaintRecord* found = nullptr;
        for (const PaintRecord& r : rs)
            if (r.kind == PaintRecord::Kind::Label && r.text == text) found = &r;
        return found;
    }

    std::vector<std::shared_ptr<Image>> saved;
    std::vector<std::string> savedNames;
    std::vector<int32_t> savedTable;
};

TEST_F(WorldMapTest, OpeningIsRefusedAbove62OrWithoutTheMapAndShowsTheTaskHint) {
    // The unary plus turns both lambdas into plain function pointers, giving the list one element
    // type. Each round first resets both conditions, so every refusal is tested on its own.
    for (const auto& refuse : {+[] { TileMap::mapId = 63; }, +[] { GamePanel::mapAvailable = false; }}) {
        TileMap::mapId = 0;
        GamePanel::mapAvailable = true;
        refuse();
        shapeList(*panel, 5, 0);
        panel->openWorldMap();
        EXPECT_EQ(panel->type, 0);
    }
    // 62 is the highest map that still opens; 63 was refused above.
    TileMap::mapId = 62;
    GamePanel::mapAvailable = true;
    HintArrow::goToMap = false;
    hero->task = std::make_shared<TaskInfo>(int16_t{2}, 0, "t", "d", std::vector<std::string>{"s"},
                                            std::vector<int16_t>{0}, int16_t{0}, std::vector<std::string>{});
    shapeList(*panel, 5, 0);
    // With a start at 40 the check for 0 below can only pass if opening itself resets the slide.
    panel->slideX = panel->slideTargetX = 40;
    panel->openWorldMap();
    EXPECT_EQ(panel->type, 4);
    EXPECT_EQ(panel->tabLabels, panel->tabLabelsByType[4]);
    EXPECT_EQ(panel->slideX, 0);
    // 86 is half the content width of 172, and 39 / 2 rounds down to 19, so the tab starts at 2 +
    // 86 - 19 = 69.
    EXPECT_EQ(panel->tabStartX, 2 + 86 - 39 / 2);
    EXPECT_TRUE(HintArrow::goToMap);
    EXPECT_EQ(panel->contentWidth, 172);   // the panel keeps its geometry
}

TEST_F(WorldMapTest, TheRegionPictureLoadsOncePerRegionAndBackDropsIt) {
    writePicture(0);
    writePicture(1);
    shapeList(*panel, 5, 0);
    panel->openWorldMap();
    const std::shared_ptr<Image> first = GamePanel::worldMapImage;
    ASSERT_TRUE(first);
    // The region of the loaded picture is noted here; comparing it with the current region is what
    // tells a repeated opening from a new region.
    EXPECT_EQ(TileMap::panelPlanetId, 0);
    // Gone from the resources, the loaded picture stays: no second load.
    std::remove((h.resourceRoot() + "/" + picturePath(0) + ".png").c_str());
    shapeList(*panel, 5, 0);
    panel->openWorldMap();
    EXPECT_EQ(GamePanel::worldMapImage, first);
    // Back to the main panel drops it, and so does going back: the next opening loads anew.
    writePicture(0);
    panel->closeMapToMain();
    EXPECT_FALSE(GamePanel::worldMapImage);
    EXPECT_EQ(TileMap::panelPlanetId, -1);
    shapeList(*panel, 5, 0);
    panel->openWorldMap();
    ASSERT_TRUE(GamePanel::worldMapImage);
    // first still holds the old image, so its address cannot have been reused and a different
    // pointer proves a new load.
    EXPECT_NE(GamePanel::worldMapImage, first);
    panel->goBack();
    EXPECT_FALSE(GamePanel::worldMapImage);
    EXPECT_EQ(TileMap::panelPlanetId, -1);
    // Region 0 is left without a file for the last part of the test.
    std::remove((h.resourceRoot() + "/" + picturePath(0) + ".png").c_str());
    // Another region loads its own.
    TileMap::planetId = 1;
    TileMap::mapId = 7;
    shapeList(*panel, 5, 0);
    panel->openWorldMap();
    EXPECT_TRUE(GamePanel::worldMapImage);
    EXPECT_EQ(TileMap::panelPlanetId, 1);
    // A region whose picture cannot load leaves none, and the painter draws without it.
    TileMap::planetId = 0;
    shapeList(*panel, 5, 0);
    panel->openWorldMap();
    // Region 1's picture is still held when this opening starts, so the null also shows that a
    // failed load does not keep the picture of the former region.
    EXPECT_FALSE(GamePanel::worldMapImage);
    EXPECT_NO_THROW(paintOnce());
}

TEST_F(WorldMapTest, TheViewCursorAndHeroMarkerForAListedAndAnUnlistedMap) {
    struct Case {
        const char* name;
        int32_t mapId, contentWidth, contentHeight;
        // The origin puts the marker in the view's middle: 42 - 172 / 2 = -44 across. The limit is
        // what 250 by 220 leaves beyond the view, never below 0: 250 - 172 = 78, but 220 - 224
        // gives 0. The hero stands at content start plus marker, (44, 140), and the cursor 5
        // lower.
        int32_t originX, originY, limitX, limitY, cursorX, cursorY, heroX, heroY;
    };
    // Map 0 is region 0's marker 1 at (42, 60); the content starts at (2, 80).
    const Case cases[] = {
        {"listed", 0, 172, 224, 42 - 86, 60 - 112, 78, 0, 44, 145, 44, 140},
        {"listed, a smaller view", 0, 100, 120, 42 - 50, 60 - 60, 150, 100, 44, 145, 44, 140},
        {"as wide as the picture", 0, 250, 220, 42 - 125, 60 - 110, 0, 0, 44, 145, 44, 140},
        {"past the picture", 0, 251, 221, 42 - 125, 60 - 110, 0, 0, 44, 145, 44, 140},
        {"unlisted: the marker is -1 and the cursor stays", 7, 172, 224, -1 - 86, -1 - 112, 78, 0, 7, 8, 1, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap::mapId = c.mapId;
        shapeList(*panel, 5, 0);
        // Opening computes the origin and the limits from these sizes, so they have to be set
        // before it and after shapeList, which shapes the panel.
        panel->contentWidth = c.contentWidth;
        panel->contentHeight = c.contentHeight;
        // 7 and 8 match no computed position, so the unlisted case can show that the cursor was
        // left alone.
        panel->mapCursorX = 7;
        panel->mapCursorY = 8;
        panel->openWorldMap();
        EXPECT_EQ(panel->heroMarkerX(), c.mapId == 0 ? 42 : -1);
        EXPECT_EQ(panel->heroMarkerY(), c.mapId == 0 ? 60 : -1);
        EXPECT_EQ(panel->mapOriginX, c.originX);
        EXPECT_EQ(panel->mapOriginY, c.originY);
        EXPECT_EQ(panel->mapDragOriginX, c.originX);
        EXPECT_EQ(panel->mapLimitX, c.limitX);
        EXPECT_EQ(panel->mapLimitY, c.limitY);
        EXPECT_EQ(panel->mapCursorX, c.cursorX);
        EXPECT_EQ(panel->mapCursorY, c.cursorY);
        EXPECT_EQ(panel->heroMapX, c.heroX);
        EXPECT_EQ(panel->heroMapY, c.heroY);
    }
    // A region the tables do not have lists no map.
    TileMap::planetId = 5;
    TileMap::mapId = 0;
    // The region indexes the marker tables, so one beyond them has to end in -1 before any table
    // is read.
    EXPECT_EQ(panel->heroMarkerX(), -1);
    shapeList(*panel, 5, 0);
    EXPECT_NO_THROW(panel->openWorldMap());
}

TEST_F(WorldMapTest, WithoutATaskNeitherFlareNorArrowsAndTheFlareMissesOneFrameInFour) {
    paintImages();
    shapeList(*panel, 5, 4);
    panel->mapOriginX = 78;
    panel->mapOriginY = 0;
    GameCanvas::gameTick = 1;
    auto rs = paintOnce();
    EXPECT_TRUE(of(rs, MapItem::imgFlare).empty());
    EXPECT_TRUE(of(rs, Monster::hpBarImage).empty());
    // One drawn map picture shows that the paint did run, so the two empty results above mean
    // something.
    EXPECT_EQ(of(rs, GamePanel::worldMapImage).size(), 1u);

    taskTo(2);   // region 0's marker 3 at (93, 96)
    // Eight ticks cover the rhythm twice: the flare is missing on 0 and 4 and drawn once on the
    // others.
    for (int32_t tick = 0; tick < 8; ++tick) {
        GameCanvas::gameTick = tick;
        EXPECT_EQ(of(paintOnce(), MapItem::imgFlare).size(), tick % 4 == 0 ? 0u : 1u) << tick;
    }
}

TEST_F(WorldMapTest, ATaskMapOfAnotherRegionFlaresOnMarker4WithItsArrowsByTransform) {
    paintImages();
    taskTo(25);   // region 1's map: marker 4 of region 0 is (61, 88)
    // The flare is skipped on every fourth tick, counted from 0, so a tick of 1 keeps it visible
    // for the case inside the view.
    GameCanvas::gameTick = 1;
    struct Case {
        const char* name;
        // The marker at (61, 88) leaves the view on one side at a time: 61 - 78 = -17 is left of
        // it, 61 is beyond a width of 50, 88 - 100 = -12 is above it, and 88 is beyond a height of
        // 50.
        int32_t contentWidth, contentHeight, originX, originY;
        std::vector<int32_t> transforms;
    };
    const Case cases[] = {
        {"left of the view", 172, 224, 78, 0, {5}},
        {"right of it", 50, 224, 0, 0, {6}},
        {"above it", 172, 50, 0, 100, {1}},
        {"below it", 172, 50, 0, 0, {0}},
        {"inside", 172, 224, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shapeList(*panel, 5, 4);
        panel->contentWidth = c.contentWidth;
        panel->contentHeight = c.contentHeight;
        panel->mapOriginX = c.originX;
        panel->mapOriginY = c.originY;
        const auto rs = paintOnce();
        if (c.transforms.empty()) {
            // In view: centred on the marker, in the translated picture.
            const auto flares = of(rs, MapItem::imgFlare);
            ASSERT_EQ(flares.size(), 1u);
            // With origin 0 the flare's corner is at 2 + 61 - 3 = 60 and 80 + 88 - 3 = 165, then
            // scaled by the zoom because records are in screen pixels.
            const float z = static_cast<float>(GraphicsContext::zoomLevel);
            EXPECT_EQ(flares[0].screen.x, (2 + 61 - c.originX - 3) * z);
            EXPECT_EQ(flares[0].screen.y, (80 + 88 - c.originY - 3) * z);
        }

        // The arrows against the same region drawn by hand with the expected transform.
        std::vector<PaintRecord> expected;
        const int32_t midX = 2 + c.contentWidth / 2, midY = 80 + c.contentHeight / 2 - 4;
        for (const int32_t t : c.transforms) {
            painter.clearRecords();
            GraphicsContext& g = *Main::g;
            g.translate(-g.getTranslateX(), -g.getTranslateY());
            // Each arrow keeps 5 pixels from its edge of the content: 2 + 5 = 7 on the left, 80 +
            // 5 = 85 at the top, and 5 before the far edge on the right and at the bottom.
            switch (t) {
                case 5: g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, 5, 7, midY, 0); break;
                case 6: g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, 6, 2 + c.contentWidth - 5, midY, 24); break;
                case 1: g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, 1, midX, 85, 17); break;
                default: g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, 0, midX, 80 + c.contentHeight - 5, 33); break;
            }
            // The records were cleared just before, so the last one is the arrow drawn by this
            // switch.
            expected.push_back(painter.records.back());
        }
        const auto arrows = of(rs, Monster::hpBarImage);
        // Equal counts make the indexing below valid. In the case inside the view this also checks
        // that no arrow is drawn.
        ASSERT_EQ(arrows.size(), expected.size());
        for (size_t i = 0; i < arrows.size(); ++i) {
            EXPECT_EQ(arrows[i].screen, expected[i].screen);
            EXPECT_EQ(arrows[i].uv, expected[i].uv);
            EXPECT_EQ(arrows[i].angle, expected[i].angle);
        }
    }
}

TEST_F(WorldMapTest, LabelsAlignNearTheEdgesAndNothingIsLabelledWhileDragging) {
    ASSERT_GT(GraphicsContext::zoomLevel, 1) << "the labels carry their alignment";
    paintImages();
    using engine::TextAnchor;
    // Region 0's marker 13 (map 42) stands at x 10, marker 12 (map 30) at x 233: contentX moves
    // them to the edge values.
    struct Case {
        const char* name;
        bool touch;
        int32_t marker, contentX;
        TextAnchor alignment;
    };
    // The tested x is contentX plus the marker's x: 10 + 10 = 20 and 233 - 13 = 220. The left
    // limit depends on the input, 20 for the cursor and 30 for a tap, while 220 aligns right for
    // both.
    const Case cases[] = {
        {"cursor at 20", false, 13, 10, TextAnchor::UpperLeft},
        {"cursor at 21", false, 13, 11, TextAnchor::UpperCenter},
        {"cursor at 219", false, 12, -14, TextAnchor::UpperCenter},
        {"cursor at 220", false, 12, -13, TextAnchor::UpperRight},
        {"tap at 30", true, 13, 20, TextAnchor::UpperLeft},
        {"tap at 31", true, 13, 21, TextAnchor::UpperCenter},
        {"tap at 220", true, 12, -13, TextAnchor::UpperRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shapeList(*panel, 5, 4);
        GameCanvas::isTouch = c.touch;
        panel->contentX = c.contentX;
        // With the origin at 0 a marker's screen position is just the content's start plus its
        // table entry.
        panel->mapOriginX = panel->mapOriginY = 0;
        const int32_t mx = c.contentX + GamePanel::mapXByRegion[0][c.marker];
        const int32_t my = 80 + GamePanel::mapYByRegion[0][c.marker];
        // The cursor and the tap position get the same point, so one setup serves both the key and
        // the touch cases.
        panel->mapCursorX = panel->mapViewX = mx + 15;   // the box's edge still counts
        panel->mapCursorY = panel->mapViewY = my - 15;
        panel->mapDragging = false;
        const std::string name = "m" + std::to_string(GamePanel::mapIdsByRegion[0][c.marker]);
        const auto rs = paintOnce();
        const PaintRecord* l = label(rs, name);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->style.alignment, c.alignment);
        if (c.touch) {
            // Everything but the drag flag is as in the paint before, so the missing name and hand
            // are due to it alone.
            panel->mapDragging = true;
            const auto dragged = paintOnce();
            EXPECT_FALSE(label(dragged, name));
            EXPECT_TRUE(of(dragged, GamePanel::imgPointerHand).empty());
        }
    }
    // One pixel outside the box: no name.
    shapeList(*panel, 5, 4);
    GameCanvas::isTouch = false;
    // Marker 13 stands at 2 + 10 = 12, so this x is 16 away, while the cases above still found the
    // name at 15.
    panel->mapCursorX = 2 + 10 + 16;
    panel->mapCursorY = 80 + 110;
    const auto outside = paintOnce();
    EXPECT_FALSE(label(outside, "m42"));
}

TEST_F(WorldMapTest, TheHerosNameAlignsLeftBelow41AndRightAbove219) {
    ASSERT_GT(GraphicsContext::zoomLevel, 1) << "the labels carry their alignment";
    paintImages();
    using engine::TextAnchor;
    // The left limit differs from those of the map names: the hero's name is still left aligned at
    // 40 and centred from 41. On the right it turns at 220 as they do.
    const std::pair<int32_t, TextAnchor> cases[] = {{40, TextAnchor::UpperLeft}, {41, TextAnchor::UpperCenter},
                                                    {219, TextAnchor::UpperCenter}, {220, TextAnchor::UpperRight}};
    for (const auto& [x, alignment] : cases) {
        shapeList(*panel, 5, 4);
        // The position is set directly, because openWorldMap would compute it from the marker
        // table and could not give these edge values.
        panel->heroMapX = x;
        panel->heroMapY = 100;
        const auto rs = paintOnce();
        const PaintRecord* l = label(rs, "here");
        ASSERT_TRUE(l) << x;
        EXPECT_EQ(l->style.alignment, alignment) << x;
    }
}

}  // namespace
}  // namespace paneltest
