// The monster's tick: standing, walking, flying, landing, falling, the effects that hold it and
// the ground point of its shadow.
#include <gtest/gtest.h>

#include "gfx/GraphicsContext.h"
#include "monster_fixture.h"

namespace montest {
namespace {

using MonsterUpdateTest = MonsterTest;

// The wait before patrolling depends on move type and mobId: type 0 with mobId 3 leaves on update
// 14, type 5 with mobId 7 on update 2, and type 6 not within the 40 tried. The last two cases pin
// the reach of a target: 80 px away holds the monster in place, 81 px away lets it go on update
// 14.
TEST_F(MonsterUpdateTest, StandWaitsByMoveTypeAndStaysBesideItsTarget) {
    struct Case {
        int8_t moveType;
        int32_t mobId;
        int32_t targetDx;    // -1: no target
        int32_t movesAfter;  // updates until it patrols; 0: never within 40
    };
    const Case cases[] = {
        {0, 3, -1, 14}, {3, 12, -1, 13}, {4, 5, -1, 3}, {5, 7, -1, 2},
        {6, 0, -1, 0},  {1, 3, 80, 0},   {1, 3, 81, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.moveType) << " " << c.mobId << " " << c.targetDx);
        addTemplate(0, c.moveType);
        auto m = spawn(0, 100, 100, Monster::STATUS_STAND, c.mobId);
        auto target = std::make_shared<Char>();
        target->x = 100 + c.targetDx;
        // A targetDx of -1 would put the target at x 99, so it must stay unattached for the
        // monster to count as having no target.
        if (c.targetDx >= 0) m->charTarget = target;
        int32_t moved = 0;
        // A non-zero moved ends the loop, so the first update that shows the patrol status is the
        // one recorded. After 40 updates without it, moved keeps 0, the table's value for a
        // monster that stays put.
        for (int32_t i = 1; i <= 40 && !moved; ++i) {
            m->update();
            if (m->status == Monster::STATUS_MOVE) moved = i;
        }
        EXPECT_EQ(moved, c.movesAfter);
    }
}

// The target at 60 is left of the monster at 100, so a turn shows as dir -1. Turning depends on
// the game tick meeting a period taken from p1, so both are set to fit each other.
TEST_F(MonsterUpdateTest, StandingMonsterTurnsToItsTarget) {
    addTemplate(0, 1);
    auto m = spawn(0, 100, 100, Monster::STATUS_STAND);
    auto target = std::make_shared<Char>();
    target->x = 60;
    m->charTarget = target;
    // p1 becomes 1 on the first update: the period is 11
    GameCanvas::gameTick = 11;
    m->update();
    EXPECT_EQ(m->dir, -1);
    // a period of 0 would be a division by zero: it never turns then
    m->dir = 1;
    // The period is the incremented p1 plus 10: 0 + 1 gave 11 above, and -11 + 1 gives 0 here.
    m->p1 = -11;
    // Tick 0 is a multiple of any non-zero period, so a turn would be due now; it is the zero
    // period alone that keeps dir at 1 although the target is still on the left.
    GameCanvas::gameTick = 0;
    m->update();
    EXPECT_EQ(m->dir, 1);
}

// Parity matters for the slow speeds: speed 1 covers 1 px on an even tick and 0 on an odd one,
// speed 2 covers 2 and then 1, while speed 3 with mobId 1 covers 4 on both. A tick that gives no
// step leaves the animation where it was too.
TEST_F(MonsterUpdateTest, WalkerSpeedsOnEvenAndOddTicks) {
    struct Case {
        int8_t speed;
        int32_t mobId, tick, dx;
        bool frameChanges;
    };
    const Case cases[] = {
        {1, 0, 0, 1, true}, {1, 0, 1, 0, false}, {2, 0, 0, 2, true},
        {2, 0, 1, 1, true}, {3, 1, 0, 4, true},  {3, 1, 1, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.speed) << " tick " << c.tick);
        // The range of 40 keeps the patrol edges out of reach, as the longest step tested is 4 px.
        addTemplate(0, 1, c.speed, 40);
        auto m = spawn(0, 100, 100, Monster::STATUS_MOVE, c.mobId);
        m->frameIndex = 4;   // the walk table changes frame there
        GameCanvas::gameTick = c.tick;
        m->update();
        EXPECT_EQ(m->x - 100, c.dx);
        EXPECT_EQ(m->frameIndex != 4, c.frameChanges);
    }
}

// The edge is 10 px either side of the spawn point. From 109 a step of 2 ends at 111, past 110,
// and the walker turns but is not pulled back inside; from 91 it ends at 89, past 90, and turns
// again. The status is left to the flyer's test, where the edge also stops the monster.
TEST_F(MonsterUpdateTest, WalkerTurnsAtThePatrolEdges) {
    addTemplate(0, 1, 2, 10);
    auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
    m->x = 109;
    m->update();
    EXPECT_EQ(m->x, 111);
    EXPECT_EQ(m->dir, -1);
    m->x = 91;
    // The tick has to be even: at speed 2 an odd tick moves 1 px, which would end at 90 instead of
    // 89.
    GameCanvas::gameTick = 2;
    m->update();
    EXPECT_EQ(m->x, 89);
    EXPECT_EQ(m->dir, 1);
}

// Distances are counted from 102, after the step. A hero 39 px away stops the walker and one 40 px
// away does not. At 19 px it also backs off by 10, to 92 from a hero on the right and to 112 from
// one on the left, and it ends up facing the hero.
TEST_F(MonsterUpdateTest, WalkerMeetsTheHero) {
    struct Case {
        int32_t heroDx;
        int32_t status, x, dir;
    };
    // the monster steps to 102 first
    const Case cases[] = {
        {141 - 102, Monster::STATUS_STAND, 102, 1},
        {142 - 102, Monster::STATUS_MOVE, 102, 1},
        {121 - 102, Monster::STATUS_STAND, 92, 1},
        {102 - 121, Monster::STATUS_STAND, 112, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroDx);
        addTemplate(0, 2, 2, 40);
        auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
        hero->x = 102 + c.heroDx;
        m->update();
        EXPECT_EQ(m->status, c.status);
        EXPECT_EQ(m->x, c.x);
        EXPECT_EQ(m->dir, c.dir);
        // Stopping for the hero starts a pause of 20; a walker that goes on has no pause pending.
        EXPECT_EQ(m->standTimer, c.status == Monster::STATUS_STAND ? 20 : 0);
    }
}

// Unlike the walker, a flyer that passes its edge (108 + 3 = 111, beyond 110) both turns and
// stops, with a pause that ends 20 ticks after the current one.
TEST_F(MonsterUpdateTest, FlyerStopsAtThePatrolEdgeAndKeepsItsHeight) {
    addTemplate(0, 4, 3, 10);
    auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
    m->x = 108;
    GameCanvas::gameTick = 13;   // 13 mod 10 > 2: vertical step too
    m->update();
    EXPECT_EQ(m->x, 111);
    EXPECT_EQ(m->y, 103);
    EXPECT_EQ(m->status, Monster::STATUS_STAND);
    EXPECT_EQ(m->dir, -1);
    EXPECT_EQ(m->standTimer, 13 + 20);
    // below its band it turns up
    m->status = Monster::STATUS_MOVE;
    // Back at the centre, the horizontal step of 3 stays inside the range of 10, so the edge
    // cannot interfere with the vertical check.
    m->x = 100;
    m->y = 125;
    // 1 mod 10 is not above 2, so this tick has no vertical step: y stays 125 and only dirY shows
    // that the band was left.
    GameCanvas::gameTick = 1;
    m->update();
    EXPECT_EQ(m->y, 125);
    EXPECT_EQ(m->dirY, -1);
}

// With mobId 7 the vertical step is 1 + 1 = 2, plus (3 + 7) mod 2 = 0, so 118 becomes 120, the top
// of the floor row. The tick then decides the outcome: 3 mod 10 is below 6 and bounces it, 7 mod
// 10 is not and lands it.
TEST_F(MonsterUpdateTest, LandingFlyerBouncesLandsAndLiftsOff) {
    addTemplate(0, 5, 1, 100);
    floorAt(5);   // rows of y 120..143
    auto m = spawn(0, 100, 118, Monster::STATUS_MOVE, 7);
    m->frame = 6;
    GameCanvas::gameTick = 3;   // vertical step, bounce (3 mod 10 < 6)
    m->update();
    EXPECT_EQ(m->y, 120);   // step 1 + mobId mod 2, and (tick + mobId) mod 2 more
    EXPECT_EQ(m->dirY, -1);
    EXPECT_EQ(m->status, Monster::STATUS_MOVE);
    m->y = 121;
    m->dirY = 1;
    GameCanvas::gameTick = 7;   // lands
    m->update();
    EXPECT_EQ(m->status, Monster::STATUS_LANDED);
    EXPECT_EQ(m->y, 120);
    EXPECT_EQ(m->frame, 6);
    // lift-off after mobId mod 5 + 41 ticks
    for (int32_t i = 1; i <= 7 % 5 + 41; ++i) {
        // Checked before each update, so the status must hold through 42 updates and change on the
        // 43rd. The game tick stays at 7 meanwhile, which means the wait is counted in updates.
        EXPECT_EQ(m->status, Monster::STATUS_LANDED) << i;
        m->update();
    }
    EXPECT_EQ(m->status, Monster::STATUS_MOVE);
    // Lift-off takes one step of 2 px up from the floor at 120.
    EXPECT_EQ(m->y, 118);
    EXPECT_EQ(m->frame, 6);
}

TEST_F(MonsterUpdateTest, FallDropsBackToItsHeight) {
    addTemplate(0, 4);
    auto m = spawn(0, 100, 100, Monster::STATUS_FALL);
    // Only y is raised; the spawn height of 100 remains the level the fall has to end on.
    m->y = 90;
    std::vector<int32_t> ys;
    for (int32_t i = 0; i < 4; ++i) {
        m->update();
        ys.push_back(m->y);
    }
    // Each step is 1 px longer than the last: 1 + 2 + 3 + 4 = 10, exactly the drop from 90 to 100.
    EXPECT_EQ(ys, (std::vector<int32_t>{91, 93, 96, 100}));
    EXPECT_EQ(m->status, Monster::STATUS_MOVE);
}

TEST_F(MonsterUpdateTest, SkillEffectsFreezeAndReleaseTheMonster) {
    struct Case {
        int32_t holdEffectId;
        bool e40, e41;
    };
    for (const Case& c : {Case{32, false, false}, Case{0, true, false}, Case{0, false, true}}) {
        SCOPED_TRACE(c.holdEffectId);
        // The effects go to two separate stores, and both must be empty or the counts of one case
        // would include those of the case before.
        tsupport::clearTableEffects();
        EffectTable::effects.removeAllElements();
        GameCanvas::gameTick = 0;
        addTemplate(0, 1, 2, 40);
        auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
        m->holdEffectId = c.holdEffectId;
        m->effect40 = c.e40;
        m->effect41 = c.e41;
        m->frame = 9;
        run(*m, 10);
        // Position and frame are both held, so a hold stops the animation as well as the walk.
        EXPECT_EQ(m->x, 100);
        EXPECT_EQ(m->frame, 9);
        if (c.holdEffectId) {
            ASSERT_EQ(EffectTable::effects.size(), 2);   // ticks 0 and 5
            auto e = EffectTable::effects.elementAt(0);
            EXPECT_EQ((std::vector<int32_t>{e->id, e->x, e->y, e->layer, e->loops, e->period}),
                      (std::vector<int32_t>{32, 100, 124, 3, 5, 1}));
        }
        if (c.e40) {
            EXPECT_EQ(pointEffects(), (std::vector<Started>{{113, 100, 100}, {113, 100, 100}}));
        }
        if (c.e41) {
            ASSERT_EQ(EffectTable::effects.size(), 1);   // tick 0
            auto e = EffectTable::effects.elementAt(0);
            EXPECT_EQ((std::vector<int32_t>{e->id, e->layer, e->loops, e->period}),
                      (std::vector<int32_t>{41, 3, 1, 1}));
        }
        // All three flags are cleared whichever case is running; any one left set would keep the
        // monster at x 100 on the next update.
        m->clearFlagA();
        m->clearFlagC();
        m->clearFlagD();
        m->update();
        EXPECT_NE(m->x, 100);
    }
}

TEST_F(MonsterUpdateTest, WithoutDataOnlySkillEffectsAndChannelDarts) {
    addDart(25);
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low);
        EffectObject::effects.removeAllElements();
        GameCanvas::lowGraphics = low;
        addTemplate(0, 1);
        Monster::templates[0]->effectData = nullptr;
        auto m = spawn(0, 100, 100, Monster::STATUS_MOVE, 1);
        Monster::templates[0]->effectData = nullptr;   // the constructor asked the server
        auto caster = std::make_shared<Char>();
        caster->castRise = true;
        caster->frame = 32;
        caster->x = 150;
        caster->y = 100;
        WorldScreen::charList.removeAllElements();
        WorldScreen::charList.addElement(caster);
        // A hit of 5 is owed to the hero. Had the update delivered it, hp would read 95 instead of
        // 100.
        m->hitPending = true;
        m->charTarget = hero;
        m->damage = 5;
        // With mobId 1 the divisor is 1 x 2 + 15 = 17, and 51 is a multiple of it, so a dart is
        // due on this very tick.
        GameCanvas::gameTick = 17 * 3;   // divisible by mobId x 2 + 15
        m->update();
        EXPECT_EQ(m->x, 100);
        EXPECT_EQ(hero->hp, 100);   // the owed hit waits for the data
        const auto d = darts();
        // Low graphics suppresses the dart altogether, so the target checks below apply to the
        // normal mode only.
        ASSERT_EQ(d.size(), low ? 0u : 1u);
        if (!low) {
            EXPECT_EQ(d[0]->target->x, 150);
            EXPECT_EQ(d[0]->target->y, 100 - caster->height);
            EXPECT_EQ(d[0]->mpDamage, -100);
        }
    }
}

TEST_F(MonsterUpdateTest, BossAuraFollowsItsMonster) {
    const struct {
        int8_t auraType;
        int32_t effect, period;
    } cases[] = {{0, 114, 25}, {1, 132, 4}, {2, 131, 7}};
    addTemplate(0, 0);
    GraphicsContext g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        tsupport::clearTableEffects();
        auto m = spawn(0, 100, 100, Monster::STATUS_STAND);
        m->levelBoss = 1;
        m->auraType = c.auraType;
        // Starting at 1 skips tick 0, which is a multiple of every period and would start a second
        // aura. For period 4 the ticks run 1 to 4 and only 4 matches.
        GameCanvas::gameTick = 1;
        run(*m, c.period);   // the last tick is the first of the period
        const auto started = tsupport::tableEffectObjects();
        ASSERT_EQ(started.size(), 1u);
        const tsupport::TableEffect e = tsupport::readBack(*started[0]);
        EXPECT_EQ(e.number, c.effect);
        EXPECT_EQ(e.onMonster, m.get());
        EXPECT_EQ(e.plays, 1);
        m->x = 140;
        m->y = 90;
        WorldScreen::effectPaintCount = 0;
        // The aura takes its position from the monster while painting, so moving the monster
        // without another update is enough to shift it to (140, 90).
        started[0]->paint(g);
        EXPECT_EQ(std::make_pair(started[0]->x, started[0]->y), std::make_pair(140, 90));
        WorldScreen::monsterList.removeAllElements();
    }
}

TEST_F(MonsterUpdateTest, ShadowFindsTheGroundAndStopsAtTheBottomRow) {
    addTemplate(0, 4);
    floorAt(6);   // y 144..167
    auto m = spawn(0, 100, 30, Monster::STATUS_STAND);
    m->update();
    EXPECT_EQ(m->yShadow, 144);
    // nothing below: the search goes no further than the map's bottom row
    TileMap::tileTypes.assign(kCols * kRows, 0);
    // Tiles are 24 px high, so the search restarts in row 1. The two bounds below leave kRows - 1
    // as the only row it may end in.
    m->yShadow = 30;
    run(*m, 5);
    EXPECT_LT(m->yShadow / 24, kRows);
    EXPECT_GE(m->yShadow / 24, kRows - 1);
}

}  // namespace
}  // namespace montest
