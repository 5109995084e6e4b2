// A character's whole tick on a small flag grid: what stops it, deaths of others, the stand
// aura, the hero's walk to a tapped point, map exits, the server's queued moves, the mount and
// the face animation of head 934.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "char_status_fixture.h"
#include "engine/Clock.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "world/objects/IconRecord.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/TimedTextRecord.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/TimedEffectRecord.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapWaypoint.h"

namespace charstatustest {
namespace {

// Tiles are 24 px, so row 9 has its top edge at y 216. A character whose y is exactly kGroundY
// stands on that row.
constexpr int32_t kGroundRow = 9;
constexpr int32_t kGroundY = kGroundRow * 24;

// Resets the static world state these tests touch, because the effect table, the NPC list and the
// canvas flags outlive any single test.
class CharUpdateTest : public CharStatusFixture {
protected:
    // The base fixture runs first, then this class overwrites the statics that the tick reads.
    // Both pulses start off, so a test that needs a periodic step must raise the pulse itself.
    void SetUp() override {
        CharStatusFixture::SetUp();
        EffectTable::effects.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::freezeOthers = false;
        GameCanvas::lowGraphics = false;
        GameCanvas::pulse780 = GameCanvas::pulse7800 = false;
        GameCanvas::panel = nullptr;
    }
    // Clears in the reverse order of SetUp: this class's lists go before the base fixture tears
    // down.
    void TearDown() override {
        EffectTable::effects.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        CharStatusFixture::TearDown();
    }

    // One world tick of c: the canvas tick advances first.
    static void tick(Char& c) {
        // Keeps the canvas tick within 0..9999. Tests that call update() directly leave this tick
        // where it is, so use tick() when the checked behaviour depends on it.
        GameCanvas::gameTick = (GameCanvas::gameTick + 1) % 10000;
        c.update();
    }

    // Reads the ids in EffectTable::effects, in list order. This is a different list from the one
    // effectsOn() returns, and the aura test checks both.
    static std::vector<int32_t> tableIds() {
        std::vector<int32_t> ids;
        for (const std::shared_ptr<EffectTemplate>& e : EffectTable::effects) ids.push_back(e->id);
        return ids;
    }

    // Sets the width in tiles and in pixels together so the two agree, for example 20 tiles and
    // 480 px, and keeps the height. The assign wipes every tile, so call this before groundRow()
    // or setTile(), or the ground is lost.
    static void wideMap(int32_t tilesWide) {
        TileMap::tilesWide = tilesWide;
        TileMap::pixelWidth = tilesWide * 24;
        TileMap::tileTypes.assign(static_cast<size_t>(tilesWide * TileMap::tilesHigh), TileMap::T_EMPTY);
    }

};

TEST_F(CharUpdateTest, FrozenOrPausedDoesNothingAtAll) {
    // The first pass sets only frozen and the second only paused, so each flag has to stop the
    // tick by itself.
    for (const bool frozen : {true, false}) {
        SCOPED_TRACE(frozen);
        Char c;
        c.frozen = frozen;
        c.paused = !frozen;
        // Each value set from here on would change if the tick ran: zero hp would kill, the shown
        // bar would slide down from 50, and the queued move would be taken.
        c.hp = 0;
        c.shownHp = 50;
        c.burstOnce = true;
        c.follower = std::make_shared<CharFollower>();
        c.follower->x = 70;
        c.moveQueue.addElement(std::make_shared<ScreenRect>(200, 30, ScreenRect::kHorizontal, 1));
        for (int32_t t = 0; t < 6; ++t) tick(c);
        EXPECT_EQ(c.status, Char::STATUS_WAIT);
        EXPECT_EQ(c.shownHp, 50);
        EXPECT_EQ(c.tick100, 0);
        EXPECT_EQ(c.follower->x, 70);
        EXPECT_EQ(c.moveQueue.size(), 1);
        EXPECT_TRUE(c.burstOnce);
        EXPECT_TRUE(tableIds().empty());
    }
}

TEST_F(CharUpdateTest, AnotherPlayerAtZeroHpDiesInPlaceUnlessClanMinus100) {
    struct Case {
        int32_t clanId;
        int32_t hp;
        bool dies;
    };
    // The -1 row shows that only clan -100 is exempt, not every negative clan. The last row is the
    // boundary: 1 hp is still alive.
    for (const Case c : {Case{0, 0, true}, Case{-1, -5, true}, Case{-100, 0, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(c.clanId * 1000 + c.hp);
        Char o;
        o.x = 60;
        o.y = 100;
        o.clanId = c.clanId;
        o.hp = c.hp;
        o.status = Char::STATUS_STAND;
        o.update();
        // Either status counts as dying, so the check does not depend on how far a single update
        // carries the death.
        const bool dying = o.status == Char::STATUS_DYING || o.status == Char::STATUS_DEAD;
        EXPECT_EQ(dying, c.dies);
        if (c.dies) {
            EXPECT_EQ(o.destX, 60);   // in place
            EXPECT_EQ(o.destY, 100);
        }
    }
    Npc npc(-1, Char::STATUS_STAND, 60, 100, 0, 0);   // NPCs have no hit points
    npc.update();
    EXPECT_NE(npc.status, Char::STATUS_DYING);
    // The hero is the other exception: its own tick does not start dying at 0 hp. The sent
    // position equals the real one, so no movement is pending that could blur the result.
    hero->hp = 0;
    hero->status = Char::STATUS_STAND;
    hero->x = hero->sentX = 60;
    hero->y = hero->sentY = kGroundY;
    groundRow(kGroundRow);
    hero->update();
    EXPECT_NE(hero->status, Char::STATUS_DYING);
}

TEST_F(CharUpdateTest, StandingStillGivesTwoPuffsThenTheRaceAuraUpToLevel13) {
    groundRow(kGroundRow);
    struct Case {
        int32_t level, race;
        std::set<int32_t> panelEffects;
        bool puffs;
    };
    // Levels 8 and 14 lie just outside the range on either side and must give nothing. Race 0 has
    // one effect at level 9 and a second at level 13, so the set depends on both level and race.
    const std::vector<Case> cases{
        {9, 0, {114}, true}, {13, 0, {114, 132}, true}, {9, 1, {132}, true},
        {13, 2, {131, 114}, true}, {8, 0, {}, false},  {14, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.race);
        // Dropping the singleton makes getMyChar() build a new hero, so stillTicks and the aura
        // state of the previous case do not carry over.
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        tsupport::clearTableEffects();
        EffectTable::effects.removeAllElements();
        hero->level = c.level;
        hero->race = c.race;
        hero->hp = hero->maxHp = 100;
        hero->x = hero->sentX = 100;
        hero->y = hero->sentY = kGroundY;
        hero->status = Char::STATUS_STAND;
        std::vector<int32_t> puffAt;
        std::vector<int32_t> firstAura;
        // 120 ticks run well past the two puffs and the earliest aura tick, 51, so a repeated puff
        // would show up as an extra entry in puffAt.
        for (int32_t t = 0; t < 120; ++t) {
            // Both sizes are taken before the tick so that only entries appended by this tick are
            // examined. The stillTicks values recorded below are those after the tick.
            const size_t before = EffectTable::effects.size();
            const size_t auraBefore = effectsOn().size();
            tick(*hero);
            for (size_t i = before; i < static_cast<size_t>(EffectTable::effects.size()); ++i) {
                if (EffectTable::effects.elementAt(static_cast<int32_t>(i))->id == 19) puffAt.push_back(hero->stillTicks);
            }
            if (firstAura.empty() && effectsOn().size() > auraBefore) firstAura.push_back(hero->stillTicks);
        }
        EXPECT_EQ(puffAt, c.puffs ? (std::vector<int32_t>{40, 50}) : std::vector<int32_t>{});
        std::set<int32_t> ids;
        for (const EffectOn& e : effectsOn()) {
            ids.insert(e.id);
            // The aura is tied to the hero object itself through a raw pointer, so it has to be
            // the current hero and not the one from an earlier case.
            EXPECT_EQ(e.target, hero.get());
        }
        EXPECT_EQ(ids, c.panelEffects);
        if (!c.panelEffects.empty()) {
            ASSERT_EQ(firstAura.size(), 1u);
            // The second puff comes at 50 still ticks, so the aura may begin at 51 at the
            // earliest. The exact tick is left open.
            EXPECT_GE(firstAura[0], 51);
        }
    }
}

// The puffs at 40 and 50 still ticks come out on both sides of the feet, whichever way it faces.
TEST_F(CharUpdateTest, StandAuraPuffsOnBothSides) {
    // The puffs are written to the canvas instance, so this test needs a real one. It is set back
    // to null at the end because the pointer is static.
    GameCanvas::instance = std::make_shared<GameCanvas>();
    GameCanvas& canvas = *GameCanvas::instance;
    for (const int32_t dir : {1, -1}) {
        SCOPED_TRACE(dir);
        Char c;
        c.level = 9;
        c.x = 100;
        c.y = kGroundY;
        c.dir = dir;
        // -1 in both slots means no puff has started. After 39 calls they are untouched, and the
        // 40th starts both at frame 0, 8 px to each side of x 100, in the same left and right
        // order for both directions.
        canvas.puffFrame = {-1, -1};
        for (int32_t t = 0; t < 39; ++t) c.updateAura();
        EXPECT_EQ(canvas.puffFrame, (std::array<int32_t, 2>{-1, -1}));
        c.updateAura();
        EXPECT_EQ(canvas.puffFrame, (std::array<int32_t, 2>{0, 0}));
        EXPECT_EQ(canvas.puffX, (std::array<int32_t, 2>{92, 108}));
        EXPECT_EQ(canvas.puffY, (std::array<int32_t, 2>{kGroundY, kGroundY}));
    }
    GameCanvas::instance = nullptr;
}

TEST_F(CharUpdateTest, TheAuraStopsWhileAMarkOrStateHoldsIt) {
    groundRow(kGroundRow);
    // Each pass turns on exactly one of the four conditions, so each is shown to hold the aura
    // without help from the others.
    for (const int32_t which : {0, 1, 2, 3}) {
        SCOPED_TRACE(which);
        Char c;
        c.level = 10;
        c.charId = -1;
        // 60 is already past both puffs and the aura's start, so the aura would be due if nothing
        // held it.
        c.stillTicks = 60;
        c.specialAura = which == 0;
        c.invisible = which == 1;
        c.nameMarkHash = which == 2;
        c.transform = which == 3 ? 1 : 0;
        for (int32_t t = 0; t < 30; ++t) c.updateAura();
        // The counter is neither advanced nor reset while held, so the aura can go on from the
        // same count afterwards.
        EXPECT_EQ(c.stillTicks, 60);
    }
    EXPECT_TRUE(effectsOn().empty());
}

TEST_F(CharUpdateTest, TheHeroRunsToAPoint200PxAwaySnapsHalfwayAndReportsTheArrivalOnce) {
    wideMap(20);
    groundRow(kGroundRow);
    hero->x = hero->sentX = 40;
    hero->y = hero->sentY = kGroundY;
    hero->hp = hero->maxHp = 10;
    hero->status = Char::STATUS_STAND;
    hero->moveTarget = std::make_shared<ScreenRect>(240, kGroundY);
    WorldScreen::pointerMoveOn = true;
    std::vector<int32_t> steps;
    // Overwritten before each tick, so after the loop it holds the count before the arriving tick.
    // Position reports sent along the way therefore do not count as the arrival report.
    size_t movesBeforeLast = 0;
    for (int32_t t = 0; t < 100 && hero->moveTarget; ++t) {
        const int32_t before = hero->x;
        movesBeforeLast = moves().size();
        tick(*hero);
        steps.push_back(hero->x - before);
    }
    ASSERT_FALSE(hero->moveTarget);
    ASSERT_GE(steps.size(), 2u);
    // The last step is left out because it is the snap. From 40 the hero takes 46 steps of 4 px to
    // reach 224.
    for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], 4) << i;
    // With 16 px left at x 224, the final tick moves to the midpoint, 232, and ends the walk
    // there. The hero stops 8 px short of the tapped point.
    EXPECT_EQ(hero->x, (224 + 240) / 2);
    EXPECT_EQ(hero->y, kGroundY);
    EXPECT_EQ(hero->status, Char::STATUS_STAND);
    EXPECT_EQ(hero->vx, 0);
    EXPECT_EQ(moves().size() - movesBeforeLast, 1u);
    EXPECT_EQ(hero->sentX, hero->x);
}

TEST_F(CharUpdateTest, AWallInTheWayMakesTheWalkingHeroFlyOverIt) {
    wideMap(20);
    groundRow(kGroundRow);
    // A two-tile block at x 144..191 whose left face is a wall and whose top is ground at y 168.
    setTile(6, 7, TileMap::T_TOP | TileMap::T_LEFT);
    setTile(7, 7, TileMap::T_TOP);
    // Continues the wall down through row 8, y 192..215, so a hero walking on the ground at y 216
    // meets it instead of passing under the block.
    setTile(6, 8, TileMap::T_LEFT);
    hero->x = hero->sentX = 80;
    hero->y = hero->sentY = kGroundY;
    hero->status = Char::STATUS_STAND;
    // The point lies on top of the block, in its second column, so the hero must both rise 48 px
    // and pass the wall's face at x 144.
    hero->moveTarget = std::make_shared<ScreenRect>(170, 168);
    bool flew = false;
    for (int32_t t = 0; t < 80 && hero->moveTarget; ++t) {
        tick(*hero);
        // Remembers any flying tick, because by the time the target is cleared the hero is
        // standing again.
        flew = flew || hero->status == Char::STATUS_FLY;
    }
    EXPECT_TRUE(flew);
    EXPECT_FALSE(hero->moveTarget);
    EXPECT_GT(hero->x, 144);
    EXPECT_EQ(hero->y, 168);
    EXPECT_EQ(hero->status, Char::STATUS_STAND);
}

TEST_F(CharUpdateTest, AHeroAboveALowerTargetGivesUpAtAWall) {
    wideMap(20);
    // The wall tile covers x 144..167 and y 72..95, so the hero at (133, 90) is 11 px to its left
    // and level with it.
    setTile(6, 3, TileMap::T_LEFT);
    hero->x = hero->sentX = 133;
    hero->y = hero->sentY = 90;
    hero->status = Char::STATUS_FALL;
    hero->moveTarget = std::make_shared<ScreenRect>(300, 200);
    // Called directly so that gravity and the rest of the tick cannot change the status. The
    // target is below the hero here, so instead of flying over the wall it drops the target and
    // keeps falling.
    hero->walkToTarget();
    EXPECT_FALSE(hero->moveTarget);
    EXPECT_EQ(hero->status, Char::STATUS_FALL);
    EXPECT_EQ(hero->vx, 0);
}

TEST_F(CharUpdateTest, AMapExitAsksOnceWithTheMapsCommandAndLocksInput) {
    struct Case {
        int32_t map;
        int32_t command;
    };
    // Maps 39 and 41 use -33. Map 42 is next to them and map 1 is far off, and both use -23, so
    // the choice goes by exact map and not by a range.
    for (const Case c : {Case{1, -23}, Case{39, -33}, Case{41, -33}, Case{42, -23}}) {
        SCOPED_TRACE(c.map);
        main->sent.clear();
        TileMap::waypoints.removeAllElements();
        // Both flags are static and stay set after an exit. Without this reset the second case
        // would look as if its exit had already been requested.
        Char::exitRequested = Char::inputLocked = false;
        TileMap::mapId = c.map;
        MapWaypoint::create(40, 100, 80, 220, false, false, "x");
        hero->x = hero->sentX = 60;
        hero->y = 200;
        // The last reported y is 30 px off the real one, so the server's position is stale when
        // the exit is taken. Command -7 has to go out before the exit command.
        hero->sentY = 230;
        hero->status = Char::STATUS_STAND;
        // The hero stays inside the exit for all three ticks, yet exactly two messages are
        // expected, which shows that the request is not repeated.
        for (int32_t t = 0; t < 3; ++t) tick(*hero);
        EXPECT_TRUE(Char::exitRequested);
        EXPECT_TRUE(Char::inputLocked);
        ASSERT_EQ(main->sent.size(), 2u);
        EXPECT_EQ(main->sent[0].command, -7);
        EXPECT_EQ(main->sent[1].command, c.command);
    }
}

TEST_F(CharUpdateTest, QueuedMovesStartTheirStatusByKind) {
    groundRow(kGroundRow);
    struct Case {
        const char* name;
        int32_t kind;
        int32_t startY;   // kGroundY stands on ground, 100 is in the air
        int32_t targetX;
        int32_t status, dir, vx, vy;
        bool keepsTarget;
    };
    // The target y is 226. The airborne speeds equal a tenth of the distance in whole numbers: 50
    // px gives vx 5, -60 gives -6, and 226 - 100 = 126 gives vy 12. A run uses a fixed 4 px
    // instead.
    const std::vector<Case> cases{
        {"run", ScreenRect::kHorizontal, kGroundY, 150, Char::STATUS_RUN, 1, 4, 0, true},
        {"run left", ScreenRect::kHorizontal, kGroundY, 40, Char::STATUS_RUN, -1, -4, 0, true},
        {"run from the air flies", ScreenRect::kHorizontal, 100, 150, Char::STATUS_FLY, 1, 5, 12, true},
        {"jump", ScreenRect::kUp, kGroundY, 150, Char::STATUS_JUMP, 1, 5, -10, true},
        {"jump from the air flies", ScreenRect::kUp, 100, 40, Char::STATUS_FLY, -1, -6, 12, true},
        {"fall", ScreenRect::kDown, kGroundY, 150, Char::STATUS_FALL, 1, 5, 0, true},
        {"other kind jumps there", ScreenRect::kStay, kGroundY, 150, Char::STATUS_STAND, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Char o;
        o.x = 100;
        o.y = c.startY;
        o.status = Char::STATUS_STAND;
        o.moveQueue.addElement(std::make_shared<ScreenRect>(c.targetX, kGroundY + 10, c.kind, 1));
        o.takeQueuedMove();
        EXPECT_EQ(o.moveQueue.size(), 0);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.dir, c.dir);
        EXPECT_EQ(o.vx, c.vx);
        EXPECT_EQ(o.vy, c.vy);
        EXPECT_EQ(static_cast<bool>(o.moveTarget), c.keepsTarget);
        // A kind that is none of the three movements places the character on the target x at once,
        // so no target is left to walk to.
        if (!c.keepsTarget) {
            EXPECT_EQ(o.x, c.targetX);
        }
    }
}

TEST_F(CharUpdateTest, AnotherCharacterWalksItsQueueAndStandsOnTheLastPoint) {
    groundRow(kGroundRow);
    other->x = 60;
    other->y = kGroundY;
    // Must be above zero: another player with no hp would die on the first tick instead of
    // walking.
    other->hp = 1;
    other->status = Char::STATUS_STAND;
    other->moveQueue.addElement(std::make_shared<ScreenRect>(120, kGroundY, ScreenRect::kHorizontal, 1));
    // Taking a move shifts it from the queue into moveTarget, so the walk is over only when both
    // are empty. The cap of 60 turns a stuck character into a failure instead of a hang.
    for (int32_t t = 0; t < 60 && (other->moveTarget || other->moveQueue.size() > 0); ++t) tick(*other);
    EXPECT_FALSE(other->moveTarget);
    EXPECT_EQ(other->x, 120);
    EXPECT_EQ(other->status, Char::STATUS_STAND);
}

TEST_F(CharUpdateTest, TheMountArrivesFromEitherSideLandsAndFliesOff) {
    WorldScreen::camX = 0;
    WorldScreen::camY = 0;
    WorldScreen::viewWidth = 240;
    struct Case {
        int32_t dir;
        int32_t startX;
        int32_t arrivalTicks;
        int32_t leaveTicks;   // after landing, to pass its side's edge
    };
    // Facing right, the mount starts at -100 and has 220 px to cover. Facing left, it starts at
    // 290, 50 px past the right edge of the 240 px view, and has only 170 px, hence fewer ticks to
    // arrive.
    for (const Case c : {Case{1, -100, 8, 9}, Case{-1, 290, 6, 12}}) {
        SCOPED_TRACE(c.dir);
        Char h;
        h.x = 120;
        h.y = 100;
        // Set by hand because only updateMount() runs here. At y 100 the rider is 116 px above the
        // shadow, too high for the mount to land.
        h.shadowY = kGroundY;
        h.dir = c.dir;
        h.startMount(7, c.dir, 1);
        EXPECT_EQ(h.mountX, c.startX);
        EXPECT_TRUE(h.mountArriving);
        int32_t ticks = 0;
        while (!h.mounted && ticks < 50) {
            h.updateMount();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.arrivalTicks);
        EXPECT_EQ(h.mountX, 120);
        // Further updates at the same height must keep the rider mounted; only coming close to the
        // ground ends the ride.
        for (int32_t t = 0; t < 5; ++t) h.updateMount();
        EXPECT_TRUE(h.mounted);
        EXPECT_EQ(h.mountBodyOffsetY, -17);
        h.y = kGroundY - 10;   // within 23 px above the shadow
        h.updateMount();
        EXPECT_TRUE(h.mountLanded);
        EXPECT_FALSE(h.mounted);
        int32_t leave = 0;
        while (h.mountLanded && leave < 50) {
            h.updateMount();
            ++leave;
        }
        EXPECT_EQ(leave, c.leaveTicks);
        // The three flags follow one another: arriving, mounted, landed. None may remain set once
        // the mount has left.
        EXPECT_FALSE(h.mountArriving || h.mounted || h.mountLanded);
        h.updateMount();
        EXPECT_EQ(h.mountX, -100);   // waits off screen
        EXPECT_EQ(h.mountY, -100);
    }
}

TEST_F(CharUpdateTest, AJumpFarFromTheTakeoffPointCallsTheMount) {
    // Takeoff and current x are 90 px apart, and the hero is 116 px above the shadow, so distance
    // and height both allow the call.
    hero->takeoffX = 20;
    hero->x = 110;
    hero->y = 100;
    hero->shadowY = kGroundY;
    TileMap::mapId = 1;
    hero->checkMountCall();
    EXPECT_FALSE(hero->mountArriving);   // no mount item in the bag
    auto tmpl = std::make_shared<ItemTemplate>(5, 23, 0, "m", "", 1, 0, 0, 396, false);
    auto item = std::make_shared<ItemInstance>();
    item->template_ = tmpl;
    // The empty first slot checks that the search skips null entries and still finds the mount
    // behind them.
    hero->bagItems = {nullptr, item};
    // Map 1 has to come last: once mountArriving is set it stays set, and the refusing maps 51 and
    // 103 would then wrongly read as true.
    for (const int32_t map : {51, 103, 1}) {
        TileMap::mapId = map;
        hero->checkMountCall();
        EXPECT_EQ(hero->mountArriving, map == 1) << map;
    }
    // The part id is the template's 396 plus 30000.
    EXPECT_EQ(hero->mountPartId, 30396);
}

TEST_F(CharUpdateTest, Head934BlinksInSequencesTwoToThreeAndAHalfSecondsApart) {
    // Head 935 is the control: it gets the same clock and calls but must never start a sequence.
    for (const int32_t head : {934, 935}) {
        SCOPED_TRACE(head);
        Char c;
        c.head = head;
        c.nextBlinkMs = engine::Clock::millis();
        std::vector<int64_t> starts, ends;
        bool playing = false;
        // 1000 steps of 50 ms cover 50 seconds, enough for at least five sequences even with the
        // longest waits.
        for (int32_t t = 0; t < 1000; ++t) {
            engine::Clock::advance(50);
            // Saved before the call because a new nextBlinkMs is what marks the end of a sequence.
            // The start is the first step with bobIndex above 0.
            const int64_t wait = c.nextBlinkMs;
            c.updateBlink();
            if (!playing && c.bobIndex > 0) {
                starts.push_back(engine::Clock::millis());
                playing = true;
            }
            if (playing && c.nextBlinkMs != wait) {
                ends.push_back(engine::Clock::millis());
                EXPECT_GE(c.nextBlinkMs - engine::Clock::millis(), 2000);
                EXPECT_LT(c.nextBlinkMs - engine::Clock::millis(), 3500);
                playing = false;
            }
        }
        if (head != 934) {
            EXPECT_TRUE(starts.empty());
            continue;
        }
        ASSERT_GE(starts.size(), 5u);
        for (size_t i = 1; i < starts.size(); ++i) {
            const int64_t gap = starts[i] - ends[i - 1];
            EXPECT_GE(gap, 2000);
            // The wait itself is below 3500 ms, but starts are only seen on the 50 ms grid, so one
            // extra step is allowed.
            EXPECT_LE(gap, 3550);
        }
    }
}

TEST_F(CharUpdateTest, ADelayedRepositionPlaysEffect60TwiceAndSendsTheHerosMove) {
    groundRow(kGroundRow);
    // The last two entries are the destination, x 150 on the ground. The path empties itself when
    // the move is done, which ends the loop below.
    hero->pullPath = {0, 150, kGroundY};
    for (int32_t t = 0; t < 12 && !hero->pullPath.empty(); ++t) hero->updateAfterHandler();
    EXPECT_TRUE(hero->pullPath.empty());
    EXPECT_EQ(hero->x, 150);
    ASSERT_EQ(effectsOn().size(), 2u);
    EXPECT_EQ(effectsOn()[0].id, 60);
    EXPECT_EQ(moves().size(), 1u);

    other->pullPath = {0, 1};   // a malformed path is dropped
    other->updateAfterHandler();
    EXPECT_TRUE(other->pullPath.empty());
}

TEST_F(CharUpdateTest, RegenerationSumsInSixtyFourBitsAndClampsToKnownMaxima) {
    auto tmpl = std::make_shared<TimedTextRecord>();
    tmpl->kind = 0;
    TimedEffectRecord::templates = {tmpl};
    Char c;
    // 2,000,000,000 + 500,000,000 exceeds the 32-bit limit of 2,147,483,647. The sum must be made
    // in 64 bits and then cut to maxHp, 2,100,000,000; a wrapped sum would be negative.
    c.hp = 2'000'000'000;
    c.maxHp = 2'100'000'000;
    c.mp = 10;
    c.maxMp = 50;
    c.timedEffects.addElement(std::make_shared<TimedEffectRecord>(0, 500'000'000, 1000, 0));
    // A null entry in the list must be skipped, not dereferenced.
    c.timedEffects.addElement(nullptr);
    GameCanvas::pulse780 = true;
    c.updateRegeneration();
    EXPECT_EQ(c.hp, 2'100'000'000);
    EXPECT_EQ(c.mp, 50);

    Char unknown;   // no maxima sent yet
    unknown.hp = 30;
    unknown.mp = 5;
    // Even without a pulse the values could be clamped, so this checks that unset maxima do not
    // cut 30 and 5 down.
    GameCanvas::pulse780 = false;
    unknown.updateRegeneration();
    EXPECT_EQ(unknown.hp, 30);
    EXPECT_EQ(unknown.mp, 5);
    TimedEffectRecord::templates.clear();
}

TEST_F(CharUpdateTest, TheBarSlidesDownByHalvesHoldsAfterAHitAndTheCountdownStepsEachSecond) {
    Char c;
    c.x = 60;
    c.y = 100;
    c.hp = 40;
    c.shownHp = 100;
    std::vector<int32_t> shown;
    for (int32_t t = 0; t < 7; ++t) {
        c.update();
        shown.push_back(c.shownHp);
    }
    // Each step takes half the remaining gap, rounded down but at least 1: 60 gives 30, 30 gives
    // 15, 15 gives 7, 8 gives 4, then 2, 1 and 1. Without the minimum of 1 the bar would stay at
    // 41.
    EXPECT_EQ(shown, (std::vector<int32_t>{70, 55, 48, 44, 42, 41, 40}));
    c.hp = 10;
    // The hold keeps the bar at 40 for these 20 updates and clears itself by the last one. The
    // next update slides again: the gap is 30, so 40 becomes 25.
    c.hpBarHold = true;
    for (int32_t t = 0; t < 20; ++t) c.update();
    EXPECT_EQ(c.shownHp, 40);
    EXPECT_FALSE(c.hpBarHold);
    c.update();
    EXPECT_EQ(c.shownHp, 25);

    c.countdown = 2;
    c.countdownStepMs = engine::Clock::millis();
    std::vector<int16_t> left;
    for (int32_t t = 0; t < 6; ++t) {
        engine::Clock::advance(500);
        c.update();
        left.push_back(c.countdown);
    }
    // Two half-second updates make one step, so 2 lasts until the 1000 ms mark and 1 until 2000
    // ms. After that it stays at 0 and does not go negative.
    EXPECT_EQ(left, (std::vector<int16_t>{2, 1, 1, 0, 0, 0}));
}

TEST_F(CharUpdateTest, RecoveryGivesTheSkillsPercentEachSecondAndReports) {
    groundRow(kGroundRow);
    // Resets the ages of all fly-text slots, so that the two recovery texts land in slots 0 and 1.
    WorldScreen::flyTextAge.fill(-1);
    hero->x = hero->sentX = 60;
    hero->y = hero->sentY = kGroundY;
    hero->status = Char::STATUS_STAND;
    hero->hp = 10;
    hero->maxHp = 200;
    hero->mp = 0;
    hero->maxMp = 50;
    hero->recovering = true;
    hero->stateStartMs = engine::Clock::millis();
    tick(*hero);
    EXPECT_EQ(hero->frame, 17);
    EXPECT_EQ(hero->hp, 10);   // not a second yet
    hero->mySkill = nullptr;
    engine::Clock::advance(1000);
    tick(*hero);
    EXPECT_EQ(hero->hp, 10);   // no skill: no recovery pulse
    // The clock is not advanced again, so the tick without a skill did not use up the elapsed
    // second. The pulse now gives 10 percent of each maximum: 20 of 200 hp and 5 of 50 mp.
    hero->mySkill = std::make_shared<IconRecord>();
    hero->mySkill->effectPercent = 10;
    tick(*hero);
    EXPECT_EQ(hero->hp, 30);
    EXPECT_EQ(hero->mp, 5);
    EXPECT_EQ(WorldScreen::flyTexts[0], "+20 " + UiText::hp);
    EXPECT_EQ(WorldScreen::flyTexts[1], "+5 " + UiText::ki);
    ASSERT_FALSE(main->sent.empty());
    EXPECT_EQ(main->sent.back().command, -45);
}

TEST_F(CharUpdateTest, SteppedTilesMarkTheFeetAndClearTheSidesInsideTheMapOnly) {
    setTile(2, 5, TileMap::T_DIPS);
    setTile(1, 5, TileMap::T_DIPPED);
    // The extra T_TOP bit checks that only T_DIPPED is removed from a side tile. Clearing the
    // whole tile would take away ground to stand on.
    setTile(3, 5, TileMap::T_DIPPED | TileMap::T_TOP);
    Char c;
    c.x = 60;
    c.y = 130;   // row 5
    c.markSteppedTiles();
    EXPECT_TRUE(TileMap::tileTypeAt(60, 131, TileMap::T_DIPPED));
    EXPECT_EQ(TileMap::tileTypeAt(1, 5), TileMap::T_EMPTY);
    EXPECT_EQ(TileMap::tileTypeAt(3, 5), TileMap::T_TOP);
    // At x 0 the left neighbour is column -1, and at the last pixel the right one is past the
    // map's width. Neither may be used as an index.
    for (const int32_t edgeX : {0, TileMap::pixelWidth - 1}) {
        setTile(edgeX / 24, 0, TileMap::T_DIPS);
        c.x = edgeX;
        c.y = 1;
        EXPECT_NO_THROW(c.markSteppedTiles());
    }
    GameCanvas::lowGraphics = true;
    setTile(1, 5, TileMap::T_DIPPED);
    c.x = 60;
    c.y = 130;
    c.markSteppedTiles();
    // With low graphics on, the side tile in column 1 keeps its mark, so the whole step is
    // skipped.
    EXPECT_TRUE(TileMap::tileTypeAt(24, 130, TileMap::T_DIPPED));
}

TEST_F(CharUpdateTest, TheShadowFallsToTheFirstGroundBelowWithinThirtyTiles) {
    groundRow(kGroundRow);
    Char c;
    c.x = 60;
    c.y = 50;
    c.updateShadow();
    EXPECT_EQ(c.shadowX, 60);
    EXPECT_EQ(c.shadowY, kGroundY);
    // Standing exactly on the ground, the shadow must be at the feet and not on some row further
    // down.
    c.y = kGroundY;
    c.updateShadow();
    EXPECT_EQ(c.shadowY, kGroundY);
}

// The skill sound goes by the animation a character plays, whatever skill the hero has selected.
TEST_F(CharUpdateTest, SkillSoundByTheAnimationPlayed) {
    // The character at (100, 100) has to be inside this view, so that being off screen cannot be
    // the reason for silence.
    WorldScreen::camX = WorldScreen::camY = 0;
    WorldScreen::viewWidth = 240;
    WorldScreen::viewHeight = 288;
    auto selected = [](int32_t templateId) {
        auto t = std::make_shared<IconTemplate>();
        t->id = templateId;
        auto k = std::make_shared<IconRecord>();
        k->template_ = t;
        return k;
    };
    struct Case {
        const char* name;
        bool mine;
        int32_t animId;
        int32_t selectedTemplate;   // -1: no skill selected
        bool sounds;
    };
    // The two hero rows set the selected skill against the animation: 63 sounds although template
    // 50 is selected, and 40 is silent although template 3 is.
    const Case cases[] = {
        {"another player's melee", false, 16, -1, true},
        {"another player's other animation", false, 40, -1, false},
        {"the hero's melee with a far template", true, 63, 50, true},
        {"the hero's other animation with a melee template", true, 40, 3, false},
        {"the last of each range", false, 34, -1, true},
        {"past a range", false, 21, -1, false},
    };
    const std::shared_ptr<SoundManager> sound = SoundManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Char& ch = c.mine ? *hero : *other;
        ch.x = 100;
        ch.y = 100;
        ch.mySkill = c.selectedTemplate >= 0 ? selected(c.selectedTemplate) : nullptr;
        auto anim = std::make_shared<WorldRecordA>();
        anim->id = c.animId;
        // Three entries make skillFrame 1 a valid index. They all share one frame object, which is
        // enough as the frames' content is not checked.
        anim->framesA.assign(3, std::make_shared<IntRecord13>());
        ch.skillInUse = ch.skillAnim = anim;
        ch.skillAnimAlt = 0;
        ch.skillFrame = 1;
        GameCanvas::gameTick = 5;
        // The sound manager is shared, and its counter runs on through all cases, so only the
        // difference counts.
        const int32_t before = sound->playCount;
        ch.updateSkillSound();
        EXPECT_EQ(sound->playCount - before, c.sounds ? 1 : 0);
        ch.skillInUse = ch.skillAnim = nullptr;
    }
}

TEST_F(CharUpdateTest, TheCameraTargetLooksAheadUnlessTheViewIsNarrow) {
    groundRow(kGroundRow);
    WorldScreen::halfViewWidth = 50;
    WorldScreen::twoThirdsViewHeight = 80;
    WorldScreen::sixthViewWidth = 17;
    struct Case {
        int32_t dir;
        bool narrow;
        int32_t camTargetX;
    };
    // The base is x 60 minus half the view, 50, which gives 10. Looking ahead adds or subtracts
    // 17, giving 27 or -7. The negative result shows that the target itself is not limited to the
    // map's left edge.
    for (const Case c : {Case{1, false, 27}, Case{-1, false, -7}, Case{1, true, 10}, Case{-1, true, 10}}) {
        SCOPED_TRACE(c.dir * 10 + c.narrow);
        GameCanvas::isWide240 = c.narrow;
        hero->x = hero->sentX = 60;
        hero->y = hero->sentY = kGroundY;
        hero->dir = c.dir;
        hero->status = Char::STATUS_STAND;
        hero->update();
        EXPECT_EQ(WorldScreen::camTargetX, c.camTargetX);
        EXPECT_EQ(WorldScreen::camTargetY, kGroundY - 80);
    }
    GameCanvas::isWide240 = false;
}

TEST_F(CharUpdateTest, TheHeroReportsItsPositionPast69PxUnlessFallingOrBelowTheReport) {
    wideMap(20);
    struct Case {
        const char* name;
        int32_t dx, dy;
        int32_t status;
        bool sends;
    };
    // 70 against 69 is the exact limit. In the third row neither axis reaches 70 but together they
    // do. The last two rows are far enough away and still must not send.
    const std::vector<Case> cases{
        {"70 px along", 70, 0, Char::STATUS_STAND, true},
        {"69 px along", 69, 0, Char::STATUS_STAND, false},
        {"40 along, 30 up", 40, -30, Char::STATUS_STAND, true},
        {"70 px below", 0, 70, Char::STATUS_STAND, false},
        {"falling", 80, 0, Char::STATUS_FALL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->sent.clear();
        hero->sentX = 100;
        hero->sentY = 150;
        hero->x = 100 + c.dx;
        hero->y = 150 + c.dy;
        hero->status = c.status;
        hero->updateHeroMovement();
        EXPECT_EQ(moves().size(), c.sends ? 1u : 0u);
    }
}

TEST_F(CharUpdateTest, AnotherCharacterClosesHalfTheWayToAFarTarget) {
    struct Case {
        const char* name;
        int32_t tx, ty;
        int32_t x, y, frame;
    };
    // Upwards both axes are halved: x 100 to 150 and y 100 to 60. For a lower target only x moves
    // and y stays at 100. A frame of -1 means any running frame from 2 to 6.
    const std::vector<Case> cases{
        {"above", 200, 20, 150, 60, 7},
        {"same height", 200, 100, 150, 100, -1},
        {"below", 200, 180, 150, 100, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Char o;
        o.charId = -1;
        o.x = 100;
        o.y = 100;
        o.status = Char::STATUS_WAIT;
        o.moveTarget = std::make_shared<ScreenRect>(c.tx, c.ty);
        o.updateOtherMovement();
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.y, c.y);
        if (c.frame >= 0) {
            EXPECT_EQ(o.frame, c.frame);
        } else {
            EXPECT_GE(o.frame, 2);
            EXPECT_LE(o.frame, 6);
        }
        // One call only covers half the way, so the target must remain for the next ones.
        EXPECT_TRUE(o.moveTarget);
    }
}

TEST_F(CharUpdateTest, ChargingAndMeditationHoldTheTickUntilTheyRunOut) {
    hero->x = hero->sentX = 60;
    hero->y = hero->sentY = 100;
    hero->charging = true;
    hero->chargeTicks = 1;
    hero->lockMove = true;
    // The steps are timed from this moment, and the loop advances the clock by 100 ms per tick, so
    // each step takes ten ticks.
    hero->chargeStepMs = engine::Clock::millis();
    WorldScreen::chargeFlagA = WorldScreen::chargeFlagB = true;
    int32_t ticks = 0;
    while (hero->charging && ticks < 200) {
        engine::Clock::advance(100);
        tick(*hero);
        ++ticks;
        if (hero->charging) {
            EXPECT_EQ(hero->frame, 23);
        }
    }
    EXPECT_EQ(ticks, 20);   // two steps of 1000 ms take chargeTicks below 0
    EXPECT_FALSE(hero->lockMove || WorldScreen::chargeFlagA || WorldScreen::chargeFlagB);
    EXPECT_EQ(hero->holdMs, 0);
    const std::vector<tsupport::TableEffect> atPoint = tsupport::tableEffects();
    ASSERT_EQ(atPoint.size(), 4u);   // every 5 ticks, at the feet
    tsupport::TableEffect first;
    first.number = 113;
    first.x = 60;
    first.y = 100;
    first.plays = 1;
    EXPECT_EQ(atPoint.front(), first);
    EXPECT_GT(hero->stillTicks, 0);   // hovering in the air
    // The hero has not moved from the last sent position, so charging must not send any move.
    EXPECT_TRUE(moves().empty());

    Char m;
    m.charId = -1;
    m.hp = 1;
    m.meditating = true;
    // Three ticks short of 500, so the third update ends the meditation. That last tick still
    // shows frame 17 but has already released the movement lock.
    m.stateTicks = 497;
    for (int32_t t = 0; t < 3; ++t) {
        m.update();
        EXPECT_EQ(m.frame, 17);
        EXPECT_EQ(m.lockMove, t < 2) << t;
    }
    EXPECT_FALSE(m.meditating);
}

TEST_F(CharUpdateTest, ANameHidesWhenAnotherCharacterOrNpcStandsTooClose) {
    struct Case {
        const char* name;
        int32_t dx, dy;
        bool npc;
        bool shown;
    };
    // A negative dy is higher on screen. A higher neighbour hides the name and a lower one does
    // not, so of two close characters at different heights only the lower one loses its name.
    const std::vector<Case> cases{
        {"same y within 35", 35, 0, false, false}, {"same y at 36", 36, 0, false, true},
        {"31 higher within 23", 23, -31, false, false}, {"32 higher", 10, -32, false, true},
        {"lower", 5, 10, false, true}, {"npc within 24", 24, 0, true, false}, {"npc at 25", 25, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::charList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        auto self = std::make_shared<Char>();
        self->x = 100;
        self->y = 150;
        self->showName = false;
        // The character is in the list it scans, at distance 0 from itself. It has to skip itself,
        // or no name could ever be shown.
        WorldScreen::charList.addElement(self);
        if (c.npc) {
            WorldScreen::npcList.addElement(std::make_shared<Npc>(-1, 1, 100 + c.dx, 150 + c.dy, 0, 0));
        } else {
            auto near = std::make_shared<Char>();
            near->x = 100 + c.dx;
            near->y = 150 + c.dy;
            WorldScreen::charList.addElement(near);
        }
        // 21 is not a multiple of 20, so showName must keep the false set above. The cases that
        // expect a shown name prove this, since a check at this tick would have set it to true.
        GameCanvas::gameTick = 21;
        self->updateNameOverlap();
        EXPECT_FALSE(self->showName);   // only every 20 ticks
        GameCanvas::gameTick = 40;
        self->updateNameOverlap();
        EXPECT_EQ(self->showName, c.shown);
    }
}

TEST_F(CharUpdateTest, AHoldEndsWhenTheHeldCharacterDies) {
    groundRow(kGroundRow);
    Char c;
    c.charId = -1;
    c.x = 60;
    c.y = kGroundY;
    c.holding = true;
    c.heldChar = std::make_shared<Char>();
    // First a living target, to show that the hold lasts by itself. Changing only this status to
    // dead then makes the holder's next tick release it.
    c.heldChar->status = Char::STATUS_STAND;
    c.update();
    EXPECT_TRUE(c.holding);
    EXPECT_EQ(c.frame, 16);
    c.heldChar->status = Char::STATUS_DEAD;
    c.update();
    EXPECT_FALSE(c.holding);
}

}  // namespace
}  // namespace charstatustest
