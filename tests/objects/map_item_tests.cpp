// Items on the map: the thrown and the lying item, their motion tick by tick, the aura circle
// of type 22 with its effects, the painters and what the item answers as a map object.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "device/GameMath.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "record_fixture.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "support/TableEffects.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace {

using records::itemTemplate;

constexpr int16_t kPlain = 9;
constexpr int16_t kAura = 11;   // a template of type 22

// The item code works on static tables and lists, so the fixture fills and empties them around
// each test; an entry left behind would show up in the next test's counts.
class MapItemTest : public ::testing::Test {
protected:
    // Both templates have to be in the table before a test builds an item, because the constructor
    // looks its template up by id and reads the type from it.
    void SetUp() override {
        GameMath::init();
        ItemTemplateTable::add(itemTemplate(kPlain, 3));
        ItemTemplateTable::add(itemTemplate(kAura, MapItem::kAuraType));
    }
    // Also puts back the low-graphics flag and the hero, which single tests change and do not
    // restore themselves.
    void TearDown() override {
        ItemTemplateTable::templates.clear();
        GameCanvas::lowGraphics = false;
        WorldScreen::itemList.removeAllElements();
        EffectObject::effects.removeAllElements();
        WorldScreen::effectDefs.clear();
        Char::myChar = nullptr;
    }
    // Builds a resting item through the second constructor: owner -2, item id 4, at (300, 200).
    // The radius matters only when the template is of type 22.
    static MapItem lying(int16_t templateId, int16_t radius) {
        return MapItem(-2, int16_t{4}, templateId, 300, 200, radius);
    }
};

TEST_F(MapItemTest, AThrownItemPopsUpFromItsStartTowardsTheLandingPoint) {
    // The arguments are item id, template id, start point and landing point. The item begins at
    // the start point with state 0 and keeps the landing point as its target.
    const MapItem item(int16_t{5}, kPlain, 100, 200, 120, 230);
    EXPECT_EQ(item.itemId, 5);
    EXPECT_EQ(item.template_, ItemTemplateTable::get(kPlain));
    EXPECT_EQ(item.state, 0);
    EXPECT_EQ(std::make_pair(item.x, item.y), std::make_pair(100, 200));
    EXPECT_EQ(std::make_pair(item.targetX, item.targetY), std::make_pair(120, 230));
    // The vertical step is not a quarter of the way like the horizontal one: the drop here is 30,
    // and a floored quarter would be 7.
    EXPECT_EQ(item.stepY, 5);
    EXPECT_EQ(item.ownerId, 0);   // the drop message sets it afterwards

    // A quarter of the horizontal distance, floored.
    const struct {
        // Floored, not truncated: landing at 90 is 10 to the left, and -10 / 4 = -2.5 becomes -3
        // where integer division would give -2. Likewise 97 gives -1, while 1 pixel to the right
        // gives 0.
        int32_t landingX, stepX;
    } steps[] = {{120, 5}, {90, -3}, {101, 0}, {97, -1}, {100, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(MapItem(int16_t{5}, kPlain, 100, 200, s.landingX, 0).stepX, s.stepX) << s.landingX;
    }
}

TEST_F(MapItemTest, ALyingItemRestsWhereItIsPlaced) {
    // A radius of 30 is passed on purpose, so that the zero radius asserted further down shows it
    // was dropped for a plain template and not merely missing.
    const MapItem item = lying(kPlain, 30);
    EXPECT_EQ(item.state, 1);
    EXPECT_EQ(item.ownerId, -2);
    EXPECT_EQ(item.itemId, 4);
    EXPECT_EQ(std::make_pair(item.x, item.y), std::make_pair(300, 200));
    EXPECT_EQ(std::make_pair(item.targetX, item.targetY), std::make_pair(300, 200));
    EXPECT_EQ(std::make_pair(item.stepX, item.stepY), std::make_pair(0, 0));
    // Only type 22 keeps the radius and builds a circle.
    EXPECT_EQ(item.auraRadius, 0);
    // With a count of 0 and empty point lists there is no circle to walk, which is the state a
    // painter or a tick has to cope with for plain items.
    EXPECT_EQ(item.auraPointCount, 0);
    EXPECT_TRUE(item.auraXs.empty());
}

TEST_F(MapItemTest, AnUnknownTemplateStillMovesRestsAndFliesButHasNoAura) {
    // Id 77 is in no table: the lookup yields null and the item is still built, so code that reads
    // the template has to check it first.
    EXPECT_EQ(MapItem(int16_t{5}, int16_t{77}, 0, 0, 0, 0).template_, nullptr);
    auto item = std::make_shared<MapItem>(-2, int16_t{4}, int16_t{77}, 300, 200, int16_t{40});
    EXPECT_EQ(item->template_, nullptr);
    EXPECT_FALSE(item->hasAura());
    EXPECT_EQ(item->auraRadius, 0);
    // The item takes itself out of this list when its flight is over, so it must be listed for the
    // loop to see it go.
    WorldScreen::itemList.addElement(item);
    item->setTarget(320, 190);
    // The floored steps towards (320, 190) are 5 and -3, so the flight lasts only a few ticks. The
    // bound of 10 keeps an item that never arrives from hanging the test.
    for (int tick = 0; tick < 10 && WorldScreen::itemList.size() > 0; ++tick) item->update();
    EXPECT_EQ(WorldScreen::itemList.size(), 0);
}

TEST_F(MapItemTest, TheAuraCircleGoesRoundTheItemInThreeDegreeSteps) {
    const MapItem item = lying(kAura, 64);
    EXPECT_EQ(item.auraRadius, 64);
    EXPECT_EQ(item.auraPointCount, 120);
    EXPECT_EQ(item.auraAngleStep, 3);
    // The angle is left where the building of the circle stopped: 120 points x 3 degrees = 360. In
    // low graphics, where nothing is built, it stays 0.
    EXPECT_EQ(item.auraAngle, 360);
    EXPECT_EQ(std::make_pair(item.auraCenterX, item.auraCenterY), std::make_pair(300, 200));
    // These are fatal checks because the loop below indexes the lists up to 100.
    ASSERT_EQ(item.auraXs.size(), 120u);
    ASSERT_EQ(item.auraYs.size(), 120u);
    // 64 x sin 30 / 1024 = 32 and 64 x cos 30 / 1024 = 55; y grows downwards.
    const struct {
        size_t index;   // angle / 3
        // The stored cosine and sine are magnitudes without sign. Index 40 is 120 degrees: x = 300
        // - 32 = 268, yet the cosine entry is 32; y = 200 - 55 = 145 with a sine entry of 55.
        int32_t x, y, cos, sin;
    } points[] = {
        {0, 364, 200, 64, 0},  {10, 355, 168, 55, 32}, {30, 300, 136, 0, 64},  {40, 268, 145, 32, 55},
        {60, 236, 200, 64, 0}, {70, 245, 232, 55, 32}, {90, 300, 264, 0, 64},  {100, 332, 255, 32, 55},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.index);
        EXPECT_EQ(std::make_pair(item.auraXs[p.index], item.auraYs[p.index]), std::make_pair(p.x, p.y));
        EXPECT_EQ(item.auraCos[p.index], p.cos);
        EXPECT_EQ(item.auraSin[p.index], p.sin);
    }
    EXPECT_EQ(item.auraIndex, 0);
    EXPECT_EQ(item.auraFrame, 0);
}

TEST_F(MapItemTest, LowGraphicsBuildsNoCircle) {
    // The flag has to be set before the item is built, since the constructor decides whether to
    // fill the circle.
    GameCanvas::lowGraphics = true;
    const MapItem item = lying(kAura, 64);
    EXPECT_EQ(item.auraRadius, 64);
    // The radius and the count are kept although the lists are empty. The running index still
    // wraps at this count in low graphics, so the count must not be taken as the size of the
    // lists.
    EXPECT_EQ(item.auraPointCount, 120);
    EXPECT_EQ(item.auraAngleStep, 0);
    EXPECT_EQ(item.auraAngle, 0);
    EXPECT_TRUE(item.auraXs.empty() && item.auraYs.empty() && item.auraCos.empty() && item.auraSin.empty());
}

TEST_F(MapItemTest, AsAMapObjectTheItemIsATwentyPixelSquareThatNeverDies) {
    MapItem item = lying(kPlain, 0);
    // The calls go through the base class reference, which checks the overrides that the rest of
    // the map uses. Stopping such an object leaves its position alone, as the last line confirms.
    MapObject& object = item;
    object.stopMoving();
    EXPECT_EQ(std::make_pair(object.getX(), object.getY()), std::make_pair(300, 200));
    EXPECT_EQ(std::make_pair(object.getWidth(), object.getHeight()), std::make_pair(20, 20));
    EXPECT_FALSE(object.isDead());
    EXPECT_EQ(std::make_pair(item.x, item.y), std::make_pair(300, 200));
}

// (state, x, y) after each tick.
using Ticks = std::vector<std::tuple<int, int, int>>;

// Notes the item after each update, so the first entry is the state after one tick, not the
// starting state. An item that may leave the list during a tick must be held by the caller.
Ticks run(MapItem& item, int n) {
    Ticks out;
    for (int i = 0; i < n; ++i) {
        item.update();
        out.emplace_back(item.state, item.x, item.y);
    }
    return out;
}

TEST_F(MapItemTest, ThrownItemsPopJumpAndFallTickByTick) {
    // While popping, the state counts -4, -8, -12 and the position stands still. The fourth tick
    // sets state 1 and takes the height into y: 200 - 12 = 188. From then on y grows by 5 a tick
    // and is cut at the landing height, so 228 goes to 230 and not 233.
    const struct {
        const char* name;
        int32_t landingX, landingY;
        Ticks ticks;
    } rows[] = {
        {"down and right",
         120,
         230,
         {{-4, 100, 200}, {-8, 100, 200}, {-12, 100, 200}, {1, 100, 188}, {1, 105, 193}, {1, 110, 198},
          {1, 115, 203}, {1, 120, 208}, {1, 120, 213}, {1, 120, 218}, {1, 120, 223}, {1, 120, 228},
          {1, 120, 230}, {1, 120, 230}}},
        // A landing point above the start: the first falling step clamps.
        {"up and left", 92, 150, {{-4, 100, 200}, {-8, 100, 200}, {-12, 100, 200}, {1, 100, 188}, {1, 98, 150},
                                  {1, 96, 150}, {1, 94, 150}, {1, 92, 150}, {1, 92, 150}}},
        // A horizontal step of 0 snaps at once.
        {"straight down", 102, 190, {{-4, 100, 200}, {-8, 100, 200}, {-12, 100, 200}, {1, 100, 188},
                                     {1, 102, 190}, {1, 102, 190}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        MapItem item(int16_t{5}, kPlain, 100, 200, r.landingX, r.landingY);
        // The number of ticks comes from the table, so a row that repeats its last entry also
        // proves that the item stays where it landed.
        EXPECT_EQ(run(item, static_cast<int>(r.ticks.size())), r.ticks);
    }
}

// Setting a target puts the item in state 2 with a floored quarter of the distance as step on both
// axes. For 20 left and 30 down the steps are -5 and 7; y reaches 228 after four ticks and is cut
// to 230 on the fifth.
TEST_F(MapItemTest, APickedUpItemFliesToThePickerAndLeavesTheTickAfterArrival) {
    const struct {
        const char* name;
        int32_t toX, toY;
        Ticks ticks;
    } rows[] = {
        {"far", 340, 160, {{2, 310, 190}, {2, 320, 180}, {2, 330, 170}, {2, 340, 160}}},
        // 3 pixels right gives a step of 0 (snaps); 3 up gives -1, the floor of a quarter.
        {"3 pixels away", 303, 197, {{2, 303, 199}, {2, 303, 198}, {2, 303, 197}}},
        {"left and down", 280, 230, {{2, 295, 207}, {2, 290, 214}, {2, 285, 221}, {2, 280, 228}, {2, 280, 230}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto item = std::make_shared<MapItem>(lying(kPlain, 0));
        // This second item has the same item id 4 and stands first in the list. Removing by id
        // would take this one, so the test shows that the flying item itself is removed.
        auto other = std::make_shared<MapItem>(lying(kPlain, 0));
        WorldScreen::itemList.removeAllElements();
        WorldScreen::itemList.addElement(other);
        WorldScreen::itemList.addElement(item);
        Char::getMyChar()->itemFocus = item;
        item->setTarget(r.toX, r.toY);
        EXPECT_EQ(run(*item, static_cast<int>(r.ticks.size())), r.ticks);
        // On the tick of arrival the item is still listed and still in focus; only the next update
        // removes it and clears the hero's focus.
        EXPECT_EQ(WorldScreen::itemList.size(), 2);
        EXPECT_EQ(Char::getMyChar()->itemFocus, item);
        item->update();
        ASSERT_EQ(WorldScreen::itemList.size(), 1);
        EXPECT_EQ(WorldScreen::itemList.elementAt(0), other);
        EXPECT_EQ(Char::getMyChar()->itemFocus, nullptr);
    }
}

// The index moves by one point a tick in both graphics modes, but the effects are made in full
// graphics only.
TEST_F(MapItemTest, TheAuraRunsAndMakesEffect114EveryTenPoints) {
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low ? "low graphics" : "full graphics");
        GameCanvas::lowGraphics = low;
        tsupport::fillEffectDefs();
        EffectObject::effects.removeAllElements();
        std::vector<std::pair<int, int>> effects;   // (aura index, effect id)
        MapItem item = lying(kAura, 64);
        std::vector<int> frames;
        // One tick more than there are points, so the wrap from the last point to the first and
        // the step after it are both seen.
        for (int tick = 1; tick <= 121; ++tick) {
            // The count before the update marks off the effects made by this tick, so they can be
            // paired with the index as it stands after the update.
            const size_t before = tsupport::tableEffects().size();
            item.update();
            frames.push_back(item.auraFrame);
            const std::vector<tsupport::TableEffect> made = tsupport::tableEffects();
            for (size_t i = before; i < made.size(); ++i) {
                // The effect stands 5 left of and 30 above the item at (300, 200) and plays once.
                EXPECT_EQ(std::make_tuple(made[i].x, made[i].y, made[i].plays), std::make_tuple(295, 170, 1));
                EXPECT_FALSE(made[i].followsChar || made[i].onMonster);   // at the point, not on anything
                effects.emplace_back(item.auraIndex, made[i].number);
            }
        }
        EXPECT_EQ(item.auraIndex, 1);   // 120 points, then round again
        // The frame counter has its own cycle of 40 ticks, independent of the 120 points: entry 38
        // is tick 39 and reads 39, and tick 40 brings it back to 0.
        EXPECT_EQ(frames[38], 39);
        EXPECT_EQ(frames[39], 0);
        if (low) {
            EXPECT_TRUE(effects.empty());
        } else {
            // 120 points / 10 = 12 effects. The last belongs to index 0, because the 120th tick
            // has already wrapped the index.
            ASSERT_EQ(effects.size(), 12u);
            EXPECT_EQ(effects[0], std::make_pair(10, 114));
            EXPECT_EQ(effects[1], std::make_pair(20, 114));
            EXPECT_EQ(effects[11], std::make_pair(0, 114));
        }
    }
}

class MapItemPaintTest : public MapItemTest {
protected:
    void SetUp() override {
        MapItemTest::SetUp();
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&painter);
        // Called before the assignments below so that the small test images have the last word.
        MapItem::loadImages();
        // Told apart on the painter by their sizes.
        MapItem::imgFlare = Image::createImage(2, 2);
        // The widths tell the draws apart in the expected lists: 2 is the flare, 10 and 12 are
        // aura images, 6 the circle point, 8 the shadow and 9 the focus marker.
        MapItem::imgAura1 = Image::createImage(10, 4);
        MapItem::imgAura2 = Image::createImage(12, 4);
        MapItem::imgAura3 = Image::createImage(6, 6);
        TileMap::imgShadow = Image::createImage(8, 2);
        Monster::hpBarImage = Image::createImage(9, 60);
        GameCanvas::gameTick = 1;
        // No small icon: nothing is asked of the image cache.
        ItemTemplateTable::get(kPlain)->iconId = -1;
    }
    // The graphics context holds a bare pointer to the fixture's painter, so it must be cleared
    // before the fixture is destroyed. The base fixture is torn down last, in reverse order of the
    // setup.
    void TearDown() override {
        MapItem::imgFlare = MapItem::imgAura1 = MapItem::imgAura2 = MapItem::imgAura3 = nullptr;
        TileMap::imgShadow = Monster::hpBarImage = nullptr;
        GraphicsContext::setPainter(nullptr);
        MapItemTest::TearDown();
    }
    // (texture width, left, top) of each image drawn.
    std::vector<std::tuple<int, float, float>> paint(MapItem& item, bool special = false) {
        // Without this the result would also hold the draws of earlier calls in the same test.
        painter.clearRecords();
        if (special) item.paintSpecial(g);
        else item.paint(g);
        std::vector<std::tuple<int, float, float>> out;
        // Only image draws are kept, in the order they were painted, so the expected lists fix the
        // layering as well.
        for (const auto& r : painter.of(engine::PaintRecord::Kind::Texture))
            out.emplace_back(r.textureWidth, r.screen.x, r.screen.y);
        return out;
    }
    engine::RecordingPainter painter;
    GraphicsContext g;
};

TEST_F(MapItemPaintTest, APoppingItemRisesAndTheFlareFlickers) {
    MapItem item(int16_t{5}, kPlain, 100, 200, 120, 230);
    item.update();   // state -4: drawn at y + state + 3
    // With y 200 and state -4 the flare's bottom is at 209; it is 2 x 2, so its corner is (99,
    // 207).
    GameCanvas::gameTick = 8;
    // The template's icon is not loaded, so only the flare shows, bottom-centred at y + state + 13.
    EXPECT_EQ(paint(item), (std::vector<std::tuple<int, float, float>>{{2, 99, 207}}));
    GameCanvas::gameTick = 9;
    EXPECT_TRUE(paint(item).empty());
}

TEST_F(MapItemPaintTest, TheFocusedItemShowsItsMarkerUntilPickedUp) {
    auto item = std::make_shared<MapItem>(lying(kPlain, 0));
    Char::getMyChar()->itemFocus = item;
    EXPECT_EQ(paint(*item), (std::vector<std::tuple<int, float, float>>{{9, 296, 180}}));
    // The hero's focus still points at the item here, so it is the change to state 2 that hides
    // the marker, not a lost focus.
    item->setTarget(320, 190);
    EXPECT_TRUE(paint(*item).empty());
}

TEST_F(MapItemPaintTest, AnAuraItemDrawsItsShadowAndAuraAndItsCirclePoint) {
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low ? "low graphics" : "full graphics");
        GameCanvas::lowGraphics = low;
        MapItem item = lying(kAura, 64);
        // No focus, so that the marker stays out of the expected draws.
        Char::getMyChar()->itemFocus = nullptr;
        using Draws = std::vector<std::tuple<int, float, float>>;
        EXPECT_EQ(paint(item), (Draws{{8, 299, 199}, {10, 295, 199}}));
        // Ten ticks move the circle index to 10 and, as the next check shows, bring the aura to
        // its second image. The shadow and the aura are drawn in both graphics modes.
        for (int i = 0; i < 10; ++i) item.update();
        EXPECT_EQ(paint(item), (Draws{{8, 299, 199}, {12, 294, 199}}));
        // Point 10 of the circle: (355, 168), drawn 3 lower, bottom-centred.
        EXPECT_EQ(paint(item, true), (low ? Draws{} : Draws{{6, 352, 165}}));
    }
}

}  // namespace
