// Entering a map: the arrival kinds, the rise from the bottom, the hero's and the world's resets,
// the summon creature and the map notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "handler/map_fixture.h"
#include "ui/HintArrow.h"
#include "ui/TopNotice.h"
#include "world/objects/TimedTextRecord.h"
#include "world/objects/effects/TimedEffectRecord.h"

namespace {

// Effect 107 entries the world effect table gained (a character freezing or coming back).
inline int effect107Count() {
    int n = 0;
    for (const auto& e : EffectTable::effects) n += e && e->id == 107 ? 1 : 0;
    return n;
}

using maptest::MapInfo;

class MapEntryTest : public maptest::MapHandlerTest {
protected:
    // Enters map 5 (50 x 20 tiles, 480 pixels high) with the hero at (x, y) and arrival kind t.
    void enter(int t, int x = 300, int y = 120) {
        MapInfo info;
        info.arrival = t;
        info.heroX = x;
        info.heroY = y;
        mapInfo(info);
    }
    int sentCount(int command) const {
        const std::vector<int> c = sentCommands();
        return static_cast<int>(std::count(c.begin(), c.end(), command));
    }
};

TEST_F(MapEntryTest, ArrivalKinds) {
    struct Case {
        int t, y;
        bool craft;
        int craftKind;
        bool effect107;
    };
    hero->race = 2;
    for (const Case c : {Case{0, 0, false, 0, false}, Case{1, 10, true, 2, false}, Case{1, 11, false, 0, false},
                         Case{3, 0, true, 3, false}, Case{2, 0, false, 0, true}, Case{7, 5, true, 7, false}}) {
        TransportAnimation::list.removeAllElements();
        Char::inputLocked = false;
        EffectTable::effects.removeAllElements();
        enter(c.t, 300, c.y);
        ASSERT_EQ(TransportAnimation::list.size(), c.craft ? 1 : 0) << "t " << c.t << " y " << c.y;
        EXPECT_EQ(Char::inputLocked, c.craft) << "t " << c.t;
        EXPECT_EQ(effect107Count(), c.effect107 ? 1 : 0) << "t " << c.t;
        if (!c.craft) continue;
        const auto craft = TransportAnimation::list.elementAt(0);
        EXPECT_EQ(craft->kind, c.craftKind);
        EXPECT_EQ(craft->arriving, 1);
        EXPECT_TRUE(craft->isOwn);
        EXPECT_EQ(craft->x, 300);
    }
}

TEST_F(MapEntryTest, TheHeroRisesFromTheBottomWithOneMoveRequest) {
    // 480 - 100: the lowest point that does not rise is one pixel higher.
    enter(0, 300, 379);
    EXPECT_FALSE(hero->risingFromBottom);
    EXPECT_EQ(hero->x, 300);
    EXPECT_EQ(sentCount(-7), 0);

    enter(0, 300, 380);
    EXPECT_TRUE(hero->risingFromBottom);
    EXPECT_GT(hero->x, 300);
    EXPECT_LT(hero->x, 380);
    EXPECT_EQ(sentCount(-7), 1);
}

TEST_F(MapEntryTest, ResetsTheHeroAndTheWorld) {
    hero->vx = 5;
    hero->mobFocus = std::make_shared<Monster>();
    hero->paused = true;
    hero->hp = 70;
    hero->mp = 40;
    world->moveCounter = 9;
    WorldScreen::handlerHoldTicks = 300;
    Char::exitRequested = true;
    panel->isShown = true;
    enter(0);
    EXPECT_EQ(hero->vx, 0);
    EXPECT_EQ(hero->status, 4);
    EXPECT_FALSE(hero->mobFocus);
    EXPECT_FALSE(hero->paused);
    EXPECT_EQ(world->moveCounter, 0);
    EXPECT_EQ(WorldScreen::handlerHoldTicks, 0);
    EXPECT_FALSE(Char::exitRequested);
    EXPECT_FALSE(panel->isShown);
    EXPECT_EQ(world->shownHp, 70);
    EXPECT_EQ(world->shownMp, 40);
    EXPECT_EQ(TileMap::pixelHeight, 480);
    EXPECT_EQ(TileMap::tileTypeAt(0, 0), TileMap::T_TOP);
    EXPECT_EQ(GameCanvas::currentBackdropType, TileMap::backdropType);   // the backdrop load ran
}

TEST_F(MapEntryTest, AStunEffectHoldsTheHero) {
    struct Case {
        int kind;
        bool stunned;
    };
    for (const Case c : {Case{10, true}, Case{3, false}}) {
        auto tmpl = std::make_shared<TimedTextRecord>();
        tmpl->kind = static_cast<int8_t>(c.kind);
        TimedEffectRecord::templates = {tmpl};
        hero->timedEffects.removeAllElements();
        hero->timedEffects.addElement(std::make_shared<TimedEffectRecord>(0, 0, 1000, 0));
        Char::inputLocked = !c.stunned;
        enter(0);
        EXPECT_EQ(Char::inputLocked, c.stunned) << c.kind;
    }
    TimedEffectRecord::templates.clear();
}

TEST_F(MapEntryTest, TheSummonCreatureShowsOnItsMap) {
    struct Case {
        int mapId, zone, zoom;
        bool shown, timer;
    };
    for (const Case c : {Case{5, 3, 1, true, false}, Case{5, 4, 2, false, true}, Case{6, 3, 1, false, false}}) {
        EffectTable::effects.removeAllElements();
        world->dimWorld = false;
        world->summonActive = true;
        world->summonMapId = c.mapId;
        world->summonZoneId = c.zone;
        world->summonX = 11;
        world->capCameraY = 22;
        GraphicsContext::zoomLevel = c.zoom;
        enter(0);
        // the summon shows as effect 17; both dim the world
        EXPECT_EQ(EffectTable::findEffect(17) != nullptr, c.shown) << c.mapId << "/" << c.zone;
        EXPECT_EQ(world->dimWorld, c.shown || c.timer) << c.mapId << "/" << c.zone;
    }
}

TEST_F(MapEntryTest, TheHintArrowMarksTheFirstLivingMonster) {
    MapInfo info;
    info.monsters = {{}, {}, {}};
    HintArrow::kind = 0;
    mapInfo(info);
    ASSERT_EQ(WorldScreen::monsterList.size(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        WorldScreen::monsterList.elementAt(i)->status = i == 0 ? 0 : 2;
        WorldScreen::monsterList.elementAt(i)->isHintTarget = false;
    }
    GameMessageHandler::loadGameScreen(0);
    EXPECT_EQ(HintArrow::kind, 1);
    for (int32_t i = 0; i < 3; ++i) {
        const auto& m = WorldScreen::monsterList.elementAt(i);
        EXPECT_EQ(m->isHintTarget, i == 1) << i;
    }
}

TEST_F(MapEntryTest, TheMapNoticeNamesTheZone) {
    enter(0);
    EXPECT_EQ(TopNotice::text, "Harbour");
    EXPECT_EQ(TopNotice::subText, std::optional<std::string>("Zone 3"));
}

}  // namespace
