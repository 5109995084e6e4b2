// The summon event (-83) and teleports (-65): the stored event, the world's reactions, the
// hero's message hold and the departure crafts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "handler/map_fixture.h"
#include "ui/Command.h"
#include "ui/TopNotice.h"

namespace {

// Effect 107 entries the world effect table gained (a character freezing or coming back).
inline int effect107Count() {
    // An empty slot counts as zero because the null check comes before the id. The sum covers the
    // whole table, so it equals what one teleport added only when the table was emptied just
    // before, as the callers do.
    int n = 0;
    for (const auto& e : EffectTable::effects) n += e && e->id == 107 ? 1 : 0;
    return n;
}

using maptest::Payload;

// Puts the hero (id 1000, race 2) at 40,50 and a second character (id 77, race 1) at 90,60 in map
// 5, zone 3. The cases tell own from foreign events by these ids, and tell whose craft was made by
// x.
class TeleportTest : public maptest::MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        hero->charId = 1000;
        hero->x = 40;
        hero->y = 50;
        hero->race = 2;
        TileMap::mapId = 5;
        TileMap::zoneId = 3;
        world->summonActive = false;
        world->summonVariant = false;
        other = std::make_shared<Char>();
        other->charId = 77;
        other->x = 90;
        other->y = 60;
        other->race = 1;
        WorldScreen::charList.addElement(other);
    }
    // The leading 0 byte selects the start form of the event. The fixed values are chosen to be
    // recognised after the dispatch: 9 ends in summonValue, 120 in summonX, 130 in capCameraY, and
    // a look of 1 makes summonVariant true.
    static void summonStart(int mapId, int zoneId, int charId, int look = 1) {
        dispatch(-83, Payload()
                          .byte(0)
                          .shortv(mapId)
                          .shortv(9)
                          .byte(zoneId)
                          .intv(charId)
                          .utf("unused")
                          .shortv(120)
                          .shortv(130)
                          .byte(look)
                          .bytes());
    }
    static void teleport(int charId, int kind) { dispatch(-65, Payload().intv(charId).byte(kind).bytes()); }

    std::shared_ptr<Char> other;
};

TEST_F(TeleportTest, SummonEventStart) {
    struct Case {
        const char* what;
        int mapId, zoneId, charId, zoom;
        // No call is recorded here; the name is matched against the flags the reaction leaves on
        // the world.
        const char* reaction;   // the one world reaction expected, or none
        bool active;
    };
    // The hero's own summon loads although map 9, zone 9 is elsewhere, while somebody else's loads
    // when its place is the hero's 5/3. In the remaining rows summonActive goes up at zoom 2 and
    // stays down at zoom 1.
    const Case cases[] = {
        {"the hero", 9, 9, 1000, 1, "WorldScreen.setLoadingState", false},
        {"this map and zone", 5, 3, 77, 2, "WorldScreen.setLoadingState", false},
        {"another map at zoom 1", 6, 3, 77, 1, nullptr, false},
        {"another zone at zoom 2", 5, 4, 77, 2, "WorldScreen.startEffectTimer", true},
    };
    for (const Case& c : cases) {
        // One world serves all rows, so flags raised by the first row would otherwise satisfy the
        // checks of the next.
        world->summonActive = false;
        world->summonFlashOn = world->summonAfterFlash = world->capCamera = world->dimWorld = false;
        GraphicsContext::zoomLevel = c.zoom;
        ASSERT_TRUE(GameCanvas::panel);
        GameCanvas::panel->isShown = true;
        GameCanvas::panel->closeGuardTicks = 0;
        summonStart(c.mapId, c.zoneId, c.charId);
        EXPECT_EQ(world->summonMapId, c.mapId) << c.what;
        EXPECT_EQ(world->summonZoneId, c.zoneId) << c.what;
        EXPECT_EQ(world->summonValue, 9) << c.what;
        EXPECT_EQ(world->summonX, 120) << c.what;
        EXPECT_EQ(world->capCameraY, 130) << c.what;
        EXPECT_TRUE(world->summonVariant) << c.what;
        EXPECT_EQ(world->summonActive, c.active) << c.what;
        EXPECT_EQ(GameCanvas::panel->isShown, c.charId != 1000) << c.what;   // the hero's own closes it
        const std::string reaction = c.reaction ? c.reaction : "";
        // Loading shows as three flags raised together; the timer reaction is recognised by
        // dimWorld instead.
        const bool loading = world->summonFlashOn && world->summonAfterFlash && world->capCamera;
        EXPECT_EQ(loading, reaction == "WorldScreen.setLoadingState") << c.what;
        EXPECT_EQ(world->dimWorld, reaction == "WorldScreen.startEffectTimer") << c.what;
    }
}

// A first byte of 1 ends the summon. With the summon in zone 4 and the hero in zone 3 it is
// dropped at once, though the stored map id stays. In the hero's own zone it remains active while
// a flash is started.
TEST_F(TeleportTest, SummonEventEnd) {
    summonStart(5, 4, 77, 1);
    // Set by hand because a start does not raise this flag in every place, and the end needs a
    // running summon to act on.
    world->summonActive = true;
    dispatch(-83, {1});
    EXPECT_FALSE(world->summonActive);
    EXPECT_FALSE(world->summonVariant);
    EXPECT_EQ(world->summonMapId, 5);

    summonStart(5, 3, 77, 1);
    world->summonActive = true;
    // Lowered so that a flash left by the start cannot pass for the one the end event must raise.
    world->summonFlashOn = false;
    dispatch(-83, {1});
    EXPECT_TRUE(world->summonActive);
    // the flash that takes the summon away
    EXPECT_TRUE(world->summonFlashOn);
    EXPECT_FALSE(world->summonAfterFlash);
    EXPECT_FALSE(world->capCamera);
}

// Kind 5 is neither start nor end. Read as a start, the next two bytes 0, 1 would give map id 1,
// so the 8 surviving shows that they were not stored.
TEST_F(TeleportTest, OtherSummonKindsReadNothingMore) {
    world->summonMapId = 8;
    dispatch(-83, {5, 0, 1, 2, 3});
    EXPECT_EQ(world->summonMapId, 8);
}

TEST_F(TeleportTest, TheHerosOwnTeleport) {
    struct Case {
        int kind;
        bool held;
        int holdTicks;
        int crafts;
        int craftKind;
        bool vanished;
    };
    // Kind 0 clears the notice without a hold. Kinds 1 and 3 hold for 500 ticks and launch a
    // craft, kind 2 holds for 50 with the vanishing effect and a frozen hero, and kind 4 just
    // holds.
    for (const Case c : {Case{0, false, 0, 0, 0, false}, Case{1, true, 500, 1, 2, false},
                         Case{3, true, 500, 1, 3, false}, Case{2, true, 50, 0, 0, true},
                         Case{4, true, 500, 0, 0, false}}) {
        GameMessageHandler::holdMessages = false;
        WorldScreen::handlerHoldTicks = 0;
        TransportAnimation::list.removeAllElements();
        // A command has to be present beforehand, or a null centre afterwards would prove nothing.
        world->center = std::make_shared<Command>("c", 1);
        EffectTable::effects.removeAllElements();
        TopNotice::setNotice(std::string("Notice"), std::nullopt, 30);
        teleport(1000, c.kind);
        EXPECT_EQ(TopNotice::text, "") << c.kind;
        EXPECT_EQ(GameMessageHandler::holdMessages, c.held) << c.kind;
        EXPECT_EQ(WorldScreen::handlerHoldTicks, c.holdTicks) << c.kind;
        EXPECT_EQ(world->center == nullptr, c.held) << c.kind;
        EXPECT_EQ(effect107Count(), c.vanished ? 1 : 0) << c.kind;
        EXPECT_EQ(Char::getMyChar()->frozen, c.vanished) << c.kind;
        // The freeze from kind 2 would otherwise carry over into the kind 4 row, which expects an
        // unfrozen hero.
        Char::getMyChar()->frozen = false;
        ASSERT_EQ(TransportAnimation::list.size(), c.crafts) << c.kind;
        if (!c.crafts) continue;
        const auto craft = TransportAnimation::list.elementAt(0);
        EXPECT_EQ(craft->kind, c.craftKind);
        EXPECT_EQ(craft->arriving, 0);
        EXPECT_TRUE(craft->isOwn);
        EXPECT_EQ(craft->x, 40);
    }
    // The hold flag is static and the last row leaves it raised; other tests expect it down.
    GameMessageHandler::holdMessages = false;
}

TEST_F(TeleportTest, AnotherCharactersTeleport) {
    struct Case {
        int charId, kind;
        int crafts;
        int craftKind;
        int vanishes;
    };
    // Id 55 belongs to nobody in the list, so its teleports change nothing. For kind 1 the craft
    // kind equals the race set in SetUp, 1 here and 2 for the hero, whereas kind 3 gives craft 3
    // to both.
    for (const Case c : {Case{77, 1, 1, 1, 0}, Case{77, 3, 1, 3, 0}, Case{77, 2, 0, 0, 1}, Case{55, 1, 0, 0, 0},
                         Case{55, 2, 0, 0, 0}}) {
        TransportAnimation::list.removeAllElements();
        // Lowered for each row so that the kind 3 teleport has to raise it itself after kind 1
        // already did.
        other->leavingByTransport = false;
        EffectTable::effects.removeAllElements();
        teleport(c.charId, c.kind);
        EXPECT_FALSE(GameMessageHandler::holdMessages);
        EXPECT_EQ(effect107Count(), c.vanishes) << c.charId << "/" << c.kind;
        ASSERT_EQ(TransportAnimation::list.size(), c.crafts) << c.charId << "/" << c.kind;
        if (!c.crafts) continue;
        EXPECT_TRUE(other->leavingByTransport);
        const auto craft = TransportAnimation::list.elementAt(0);
        EXPECT_EQ(craft->kind, c.craftKind);
        EXPECT_EQ(craft->charId, 77);
        EXPECT_FALSE(craft->isOwn);
        EXPECT_EQ(craft->x, 90);
    }
}

// Kind 2 sets 50 ticks and an update uses up one: after 49 updates the hold still stands, and the
// 50th releases it.
TEST_F(TeleportTest, TheHoldEndsWhenTheTimerRunsOut) {
    teleport(1000, 2);
    ASSERT_TRUE(GameMessageHandler::holdMessages);
    for (int i = 0; i < 49; ++i) world->update();
    EXPECT_TRUE(GameMessageHandler::holdMessages);
    world->update();
    EXPECT_FALSE(GameMessageHandler::holdMessages);
}

}  // namespace
