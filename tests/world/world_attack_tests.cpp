/*
 * Drives the world screen's target picking, fire action, skill keys, auto-hit, auto play and item
 * pick-up, and checks them by the commands that land in session->sent and by the hero's and
 * world's fields afterwards. Much of the state is static (monster and NPC lists, tile map, clock,
 * effect list), so the fixture resets it before each test, and tests that loop over cases reset it
 * again between cases. A typical case places the hero and a target, sets a focus slot, calls one
 * world method, then compares command numbers and payload bytes. Time is driven by hand, which
 * lets delays be tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/Clock.h"
#include "host/Main.h"
#include "panel/GamePanel.h"
#include "support/TableEffects.h"
#include "ui/BubbleManager.h"
#include "ui/Command.h"
#include "ui/TopNotice.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;
using Sent = std::pair<int, std::vector<int8_t>>;

// Objects made by the monster and npc helpers join the shared lists and stay there, so a test that
// needs a single candidate clears the list before it adds the next one.
class WorldAttackTest : public WorldTest {
protected:
    // The base setup must come first, since the lines below already use the hero. A fatal failure
    // in it makes the macro return here, before any of them runs.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        // A start well above zero leaves room to set times in the past, such as now - 10000 in the
        // bean test, and puts a next-hit time of 0 long behind the clock.
        engine::Clock::useManual(1'000'000);
        WorldScreen::keySkills = {};
        WorldScreen::autoPlayOn = WorldScreen::autoPlayBlocked = false;
        WorldScreen::autoHitInterval = 500;
        WorldScreen::nextAutoHitTime = 0;
        WorldScreen::infoBubbles = nullptr;
        TopNotice::isWaiting = false;
        Char::inputLocked = Char::isBusy = false;
        TileMap::mapId = 1;
        TileMap::tileSize = 24;
        // The map is 100 columns by 50 rows, stored row by row, so a tile's index is row * 100 +
        // column. The hero at (500, 480) stands in column 500 / 24 = 20 and row 480 / 24 = 20,
        // which is index 2020.
        TileMap::tileTypes.assign(100 * 50, 0);
        TileMap::tiles.assign(100 * 50, 0);
        tsupport::fillEffectDefs();
        EffectObject::effects.removeAllElements();
        hero->x = 500;
        hero->y = 480;
        // With the sent position equal to the real one, a test starts with no movement to report.
        // Cases that move the hero by hand set both again, so a -7 command comes from the call
        // under test.
        hero->sentX = hero->x;
        hero->sentY = hero->y;
        hero->status = 0;
        hero->maxMp = hero->mp = 1000;
        hero->maxHp = hero->hp = 1000;
        hero->task = std::make_shared<TaskInfo>();
        // Skill keys do nothing before task 2, so the default lies past that gate. Tests about
        // early tasks lower the id or put in a new TaskInfo.
        hero->task->taskId = 5;
    }
    // Undoes in reverse what SetUp added on top of the base: the effects and the clock go back
    // before the base teardown runs.
    void TearDown() override {
        EffectObject::effects.removeAllElements();
        WorldScreen::effectDefs.clear();
        engine::Clock::useReal();
        WorldTest::TearDown();
    }
    // Builds a skill that is ready to use: kind goes to the template's type, where 2 is a support
    // skill, and point is 1 because a skill that has a maxPoint but no points counts as not
    // upgraded.
    static std::shared_ptr<IconRecord> skill(int8_t id, int32_t kind = 1, int32_t rangeX = 60, int32_t rangeY = 60) {
        auto t = std::make_shared<IconTemplate>();
        t->id = id;
        t->type = kind;
        auto k = std::make_shared<IconRecord>();
        k->template_ = t;
        k->rangeX = rangeX;
        k->rangeY = rangeY;
        k->point = 1;
        return k;
    }
    // The type parameter lets a test put a subclass such as EffectMonster into the same list and
    // still get a pointer of its own type back.
    template <class M = Monster>
    std::shared_ptr<M> monster(int32_t x, int32_t y, int32_t w = 20, int32_t h = 20) {
        auto m = std::make_shared<M>();
        m->x = x;
        m->y = y;
        m->w = w;
        m->h = h;
        // Status 1 is what the target search and auto play pass over, so a usable monster needs
        // another value. Tests that want a gone one overwrite this afterwards.
        m->status = 2;
        m->hp = 100;
        m->templateId = 1;
        WorldScreen::monsterList.addElement(m);
        return m;
    }
    std::shared_ptr<Npc> npc(int32_t x, int32_t y) {
        auto n = std::make_shared<Npc>(-1, 0, x, y, 0, 0);
        // The position is written to the fields as well, so the tests don't depend on what the
        // constructor does with its coordinates.
        n->x = x;
        n->y = y;
        WorldScreen::npcList.addElement(n);
        return n;
    }
    // Fills all 100 columns of one row and overwrites the flags that were there. The division
    // drops the remainder: 480 and 483 both give row 20, entries 2000 to 2099.
    void floorAt(int32_t py) {   // the row under the pixel y has a top surface
        for (int32_t c = 0; c < 100; ++c) TileMap::tileTypes[static_cast<size_t>((py / 24) * 100 + c)] = 0x2;
    }
    // Drops the payloads but keeps the sending order, so comparing with a whole list also proves
    // that nothing else went out.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& s : session->sent) out.push_back(s.first);
        return out;
    }
    // The table effects made at a point: number, x, y and plays, in list order.
    static std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> effects() {
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> out;
        // Effects bound to a character or a monster are left out, as they belong to an owner
        // rather than a point. A test about those has to read the support list directly.
        for (const tsupport::TableEffect& e : tsupport::tableEffects())
            if (!e.followsChar && !e.onMonster) out.emplace_back(e.number, e.x, e.y, e.plays);
        return out;
    }
};

TEST_F(WorldAttackTest, FindTargetAtPicksByListOrderAndDistance) {
    // a monster and an NPC at the same distance: the monster
    auto m = monster(100, 100);
    auto n = npc(120, 100);
    EXPECT_EQ(world->findTargetAt(110, 100), m);
    // two NPCs without a monster: the first, even when the second is nearer
    WorldScreen::monsterList.removeAllElements();
    // From x 111 this NPC is 1 pixel away and the first one 9, yet the first is expected: among
    // NPCs in reach the list order decides, not the distance.
    auto n2 = npc(112, 100);
    EXPECT_EQ(world->findTargetAt(111, 100), n);
    (void)n2;
    // a gone monster is skipped
    WorldScreen::npcList.removeAllElements();
    auto dead = monster(100, 100);
    // The NPC list is empty by now and the tap is exactly on the monster, so a null answer can
    // only come from its status.
    dead->status = 1;
    EXPECT_EQ(world->findTargetAt(100, 100), nullptr);
}

TEST_F(WorldAttackTest, FindTargetAtGrownBoxEdges) {
    auto m = monster(100, 100, 21, 20);   // 21 / 2 rounds to 10
    struct Case { int32_t px, py; bool hit; };
    // The box grows by 30 on each side and its edges count as inside. Across, it runs from 100 -
    // 10 - 30 = 60 to 60 + 21 + 60 = 141, so 141 hits and 142 misses. The monster's y is its
    // bottom edge, so down it runs from 100 - 20 - 30 = 50 to 100 + 30 = 130.
    const Case cases[] = {
        {100 - 10 - 30, 100, true},  {100 - 10 - 31, 100, false}, {100 - 10 - 30 + 21 + 60, 100, true},
        {100 - 10 - 30 + 21 + 61, 100, false}, {100, 130, true}, {100, 131, false},
        {100, 100 - 20 - 30, true}, {100, 100 - 20 - 31, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world->findTargetAt(c.px, c.py) == m, c.hit) << c.px << "," << c.py;
    }
}

TEST_F(WorldAttackTest, WallBetweenOnlyAboveTheHero) {
    // a ceiling two rows above the hero
    TileMap::tileTypes[static_cast<size_t>((480 / 24 - 2) * 100 + 500 / 24)] = 0x2000;
    struct Case { int32_t targetY; bool wall; };
    // The blocking tile is in row 18, pixels 432 to 455. A target at 470 is above the hero but
    // still under the tile, so no wall is found; 430 lies beyond it. Targets level with the hero
    // or below him are never blocked here.
    const Case cases[] = {{480, false}, {600, false}, {470, false}, {430, true}, {100, true}};
    for (const Case& c : cases) {
        auto m = std::make_shared<Monster>();
        m->x = 500;
        m->y = c.targetY;
        // Both fields are filled again for each case because finding a wall also has a side
        // effect: it ends the attack repeat and drops the walk, while a clear path must leave both
        // alone.
        world->attackRepeat = 7;
        hero->moveTarget = std::make_shared<ScreenRect>(1, 1);
        EXPECT_EQ(world->isWallBetween(m), c.wall) << c.targetY;
        EXPECT_EQ(world->attackRepeat == 0, c.wall);
        EXPECT_EQ(hero->moveTarget == nullptr, c.wall);
    }
    EXPECT_FALSE(world->isWallBetween(nullptr));
}

TEST_F(WorldAttackTest, TargetMarkOncePerDelayWithRepeatsByDistance) {
    struct Case { int32_t dx; int32_t n; };
    // The repeat count steps up just past 80, 200 and 400 pixels, and each limit itself still
    // belongs to the lower step: 200 gives 2 plays, 201 gives 3.
    const Case cases[] = {{80, 1}, {81, 2}, {200, 2}, {201, 3}, {400, 3}, {401, 4}};
    for (const Case& c : cases) {
        tsupport::clearTableEffects();
        // The previous case left the delay running, and without this reset its mark would be the
        // last one shown.
        world->targetMarkDelay = 0;
        auto m = std::make_shared<Monster>();
        m->x = hero->x + c.dx;
        hero->mobFocus = m;
        world->showTargetMark(m);
        world->showTargetMark(m);   // same tick: the delay holds it
        ASSERT_EQ(effects().size(), 1u);
        EXPECT_EQ(effects()[0], std::make_tuple(135, m->x, m->y, c.n));
    }
    // an NPC in focus gets the other mark; an object in no focus slot none
    auto n = npc(hero->x, hero->y);
    hero->npcFocus = n;
    tsupport::clearTableEffects();
    world->targetMarkDelay = 0;
    world->showTargetMark(n);
    // Cleared again so that the delay can't be the reason for the missing mark. The new monster
    // gets none because mobFocus still holds the one from the last case.
    world->targetMarkDelay = 0;
    world->showTargetMark(std::make_shared<Monster>());
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(std::get<0>(effects()[0]), 136);
}

TEST_F(WorldAttackTest, CanTargetRules) {
    auto m = monster(0, 0);
    EXPECT_FALSE(world->canTarget(nullptr));
    EXPECT_TRUE(world->canTarget(m));
    hero->pkType = 3;
    EXPECT_FALSE(world->canTarget(m));   // a PK match attacks only characters' monsters
    // The pet is set while mode 5 is on, which shows that this mode is decided before the pet
    // rule. The same pet is refused as soon as the mode is back to 0.
    hero->pkType = 5;
    hero->pet = m;
    EXPECT_TRUE(world->canTarget(m));    // mode 5 attacks everything
    hero->pkType = 0;
    EXPECT_FALSE(world->canTarget(m));   // never the own pet
    // Without this, the refusal further down could come from the pet rule instead of the owner
    // rule.
    hero->pet = nullptr;
    auto owner = std::make_shared<Char>();
    owner->charId = 77;
    WorldScreen::charList.addElement(owner);
    m->isSummoned = true;
    // A summoned monster is tied to its owner by number: its mobId equals the owner's charId. The
    // owner must be in charList to be found, and his own pkType then decides whether the monster
    // may be hit.
    m->mobId = 77;
    hero->mySkill = skill(0);
    EXPECT_FALSE(world->canTarget(m));   // an owner the hero may not attack protects it
    owner->pkType = 5;
    EXPECT_TRUE(world->canTarget(m));
}

// The monster branch of the fire action: walking, standing off and attacking from here.
TEST_F(WorldAttackTest, MonsterStandOff) {
    floorAt(hero->y);
    floorAt(hero->y + 3);
    struct Case { int32_t dx; int32_t rangeX; bool effectMonster; bool answer; int32_t heroX; bool moveSent; };
    // The hero stays on the side he came from. With the monster at 485 he is to its right, so the
    // jump ends at 485 + 20 = 505; with it at 525 he is to its left and ends at 525 - 60 = 465.
    // The answer is true when the attack may go on now and false when he has to walk first.
    const Case cases[] = {
        {-15, 60, false, true, 485 + 20, true},        // too close: jump to 20 beside it
        {-15, 60, true, true, 485 + 50, true},         // an effect monster: 20 + 30
        {-25, 60, false, true, 500, false},            // g < dx: attack from here
        {40, 60, false, true, 500, false},
        {25, 100, false, true, 500, false},            // range 100: stand-off 20
        {25, 101, false, true, 525 - 60, true},        // range 101: stand-off 60, jump back
        {40, 101, false, false, 500, false},           // 30 <= dx <= 60: back off walking
        {200, 60, false, false, 500, false},           // out of range: walk
    };
    for (const Case& c : cases) {
        WorldScreen::monsterList.removeAllElements();
        session->sent.clear();
        hero->x = hero->sentX = 500;
        // Cleared for each case, so the checks after the loop see only the walk of the last one.
        // That row must therefore stay last in the table.
        hero->moveTarget = nullptr;
        hero->mySkill = skill(0, 1, c.rangeX, 60);
        std::shared_ptr<Monster> m = c.effectMonster ? std::static_pointer_cast<Monster>(monster<EffectMonster>(500 + c.dx, hero->y))
                                                     : monster(500 + c.dx, hero->y);
        hero->mobFocus = m;
        EXPECT_EQ(world->checkAttack(), c.answer) << c.dx << " " << c.rangeX;
        EXPECT_EQ(hero->x, c.heroX) << c.dx << " " << c.rangeX;
        // The whole list is compared: a jump sends one move command and nothing more.
        EXPECT_EQ(commands() == std::vector<int>{-7}, c.moveSent) << c.dx << " " << c.rangeX;
        EXPECT_TRUE(WorldScreen::fighting);
    }
    // the walk of the last case goes to x range - 20 on the hero's side, firing again on arrival
    ASSERT_TRUE(hero->moveTarget);
    // The monster stands at 700 and the range is 60, so the walk ends 60 - 20 = 40 pixels short of
    // it, at 660.
    EXPECT_EQ(hero->moveTarget->x, 700 - 40);
    ASSERT_TRUE(hero->pendingCommand);
    EXPECT_EQ(hero->pendingCommand->actionId, 8002);
}

// Between 30 pixels and the stand-off the hero walks g pixels away from the monster.
TEST_F(WorldAttackTest, MonsterBackOffWalksAway) {
    floorAt(hero->y);
    floorAt(hero->y + 3);
    struct Case { int32_t monsterX; int32_t targetX; };
    // Range 101 gives a stand-off of 60, and both monsters are 40 pixels away, inside the 30 to 60
    // band. The hero walks 60 from where he stands: to 500 - 60 = 440 when the monster is on his
    // right, to 560 when it is on his left.
    for (const Case& c : {Case{540, 440}, Case{460, 560}}) {
        WorldScreen::monsterList.removeAllElements();
        hero->x = hero->sentX = 500;
        hero->moveTarget = nullptr;
        hero->mySkill = skill(0, 1, 101, 60);
        hero->mobFocus = monster(c.monsterX, hero->y);
        EXPECT_FALSE(world->checkAttack()) << c.monsterX;
        ASSERT_TRUE(hero->moveTarget) << c.monsterX;
        EXPECT_EQ(hero->moveTarget->x, c.targetX) << c.monsterX;
        EXPECT_EQ(hero->moveTarget->y, hero->y);
        ASSERT_TRUE(hero->pendingCommand);
        EXPECT_EQ(hero->pendingCommand->actionId, 8002);
    }
}

// A tap on another monster while the swing plays keeps the focus: the swing hits the focused one.
TEST_F(WorldAttackTest, TapDuringASwingKeepsTheFocus) {
    Main::isPC = false;
    // With the camera at the origin, pointer and world coordinates are the same, so the monster's
    // position can be used as the tap point.
    WorldScreen::camX = WorldScreen::camY = 0;
    auto focused = monster(520, hero->y);
    focused->mobId = 3;
    auto tapped = monster(700, hero->y);
    tapped->mobId = 4;
    hero->mobFocus = focused;
    hero->mySkill = skill(0);
    auto anim = std::make_shared<WorldRecordA>();
    anim->framesA.assign(3, std::make_shared<IntRecord13>());
    hero->setSkillAnimation(anim, 0);
    GameCanvas::pointerX = tapped->x;
    GameCanvas::pointerY = tapped->y;
    // The answer is false both during and after the swing, so only mobFocus shows whether the tap
    // was taken.
    EXPECT_FALSE(world->tapTarget());
    EXPECT_EQ(hero->mobFocus, focused);

    session->sent.clear();
    hero->doAttack();
    ASSERT_EQ(commands(), std::vector<int>{54});
    // The payload is the mobId of the target: 3 for the focused monster, where the tapped one
    // would give 4.
    EXPECT_EQ(session->sent[0].second, (std::vector<int8_t>{3}));

    // once the swing is over, the tap focuses
    hero->skillFrame = 3;
    EXPECT_FALSE(world->tapTarget());
    EXPECT_EQ(hero->mobFocus, tapped);
}

// Skills that only ask the server act even when the paint table has no animation for them.
TEST_F(WorldAttackTest, RequestSkillsFireWithoutPaints) {
    floorAt(hero->y);
    WorldScreen::skillPaints.clear();
    struct Case { int8_t templateId; int8_t request; };
    for (const Case& c : {Case{13, 6}, Case{19, 9}, Case{21, 10}}) {
        WorldScreen::monsterList.removeAllElements();
        session->sent.clear();
        // Template 13 leaves this set, and the two cases after it expect it to be false.
        hero->meditating = false;
        hero->mySkill = skill(c.templateId);
        hero->mobFocus = monster(540, hero->y);
        world->doFire(false, true);
        std::vector<Sent> requests;
        // Only the requests are compared, because firing may send other commands as well. Each
        // template must give exactly one -45 with its own sub-number.
        for (const Sent& s : session->sent)
            if (s.first == -45) requests.push_back(s);
        EXPECT_EQ(requests, (std::vector<Sent>{{-45, {c.request}}})) << int(c.templateId);
        EXPECT_EQ(hero->meditating, c.templateId == 13);
    }
}

TEST_F(WorldAttackTest, NpcTalkOncePer50TicksAndByTask) {
    auto n = npc(hero->x + 30, hero->y);
    hero->npcFocus = n;
    world->npcTalkDelay = 0;
    EXPECT_FALSE(world->checkAttack());
    EXPECT_FALSE(world->checkAttack());
    // Still the full 50 after two calls: the talk starts the delay, and the blocked second call
    // neither restarts nor shortens it.
    EXPECT_EQ(world->npcTalkDelay, 50);
    ASSERT_FALSE(session->sent.empty());
    EXPECT_EQ(session->sent.back(), (Sent{33, {-1, -1}}));   // the chat-popup NPC has no template: -1
    int talks = 0;
    for (const auto& s : session->sent) talks += s.first == 33;
    EXPECT_EQ(talks, 1);

    // task 0: template 4 waits for step 4, template 3 for step 3
    struct Case { int32_t step; int32_t templateId; bool talks; };
    const Case cases[] = {{3, 4, false}, {4, 4, true}, {2, 3, false}, {3, 3, true}, {0, 5, true}};
    Npc::templates.clear();
    // Six entries, so that each template's id is also its index and ids 3, 4 and 5 of the cases
    // can be looked up.
    for (int i = 0; i < 6; ++i) {
        auto t = std::make_shared<NpcTemplate>();
        t->id = i;
        Npc::templates.push_back(t);
    }
    for (const Case& c : cases) {
        WorldScreen::npcList.removeAllElements();
        auto tn = std::make_shared<Npc>(0, 0, hero->x + 30, hero->y, c.templateId, 0);
        hero->npcFocus = tn;
        // Replaces the fixture's task 5 with a new one whose id is left at its default; only the
        // step varies between cases.
        hero->task = std::make_shared<TaskInfo>();
        hero->task->stepIndex = c.step;
        session->sent.clear();
        world->npcTalkDelay = 0;
        TopNotice::isWaiting = false;   // the last talk's notice would hold the fire
        world->checkAttack();
        // Only the last command is compared, so others may come before it. The payload is the
        // NPC's first constructor argument, 0, followed by its template id.
        EXPECT_EQ(!session->sent.empty() && session->sent.back() == Sent({33, {0, static_cast<int8_t>(c.templateId)}}),
                  c.talks)
            << c.step << " " << c.templateId;
    }
}

TEST_F(WorldAttackTest, SkillKeyFirstPressSelectsSecondUses) {
    auto a = skill(3), b = skill(4);
    world->lastSkill = a;
    hero->mySkill = a;
    world->selectKeySkill(b, true);
    // The skill id travels as two bytes, high byte first, so 4 becomes {0, 4}.
    EXPECT_EQ(session->sent, (std::vector<Sent>{{34, {0, 4}}}));
    EXPECT_EQ(world->lastSkill, b);
    EXPECT_EQ(hero->mySkill, b);
    EXPECT_EQ(world->attackRepeat, 0);
    EXPECT_FALSE(world->skillFired);
    // the second press uses it on the focused monster, sending no selection
    hero->mobFocus = monster(hero->x + 10, hero->y);
    session->sent.clear();
    world->selectKeySkill(b, true);
    for (const auto& s : session->sent) EXPECT_NE(s.first, 34);
    EXPECT_TRUE(world->skillFired);
    // before task 2 the keys do nothing
    hero->task->taskId = 1;
    session->sent.clear();
    world->selectKeySkill(a, true);
    EXPECT_EQ(hero->mySkill, b);
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(WorldAttackTest, ManaAndPoints) {
    WorldScreen::infoBubbles = std::make_shared<BubbleManager>();
    struct Case { int32_t useType; int32_t manaUse; int32_t mp; int32_t maxMp; int32_t maxPoint; int32_t point; bool ok; };
    // Type 0 takes manaUse as it is, and having exactly that much is enough. Type 1 takes a
    // percentage of the maximum: 10 % of 1000 needs 100, so 99 fails. In the huge case 100 *
    // 2,100,000,000 is far beyond 32 bits; wrapped, it could look affordable, while the true cost
    // of 2,100,000,000 is more than the mp held.
    const Case cases[] = {
        {0, 50, 50, 1000, 0, 0, true},    {0, 51, 50, 1000, 0, 0, false},
        {1, 10, 100, 1000, 0, 0, true},   {1, 10, 99, 1000, 0, 0, false},
        // the percentage of a huge maximum does not wrap
        {1, 100, 2'000'000'000, 2'100'000'000, 0, 0, false},
        {0, 0, 0, 0, 5, 0, false},   // not upgraded
        {0, 0, 0, 0, 5, 1, true},
    };
    for (const Case& c : cases) {
        auto k = skill(0);
        k->template_->manaUseType = c.useType;
        k->template_->maxPoint = c.maxPoint;
        k->manaUse = c.manaUse;
        k->point = c.point;
        hero->mySkill = k;
        hero->mp = c.mp;
        hero->maxMp = c.maxMp;
        world->attackRepeat = 10;
        EXPECT_EQ(world->hasManaForSkill(), c.ok) << c.useType << " " << c.manaUse << " " << c.mp;
    }
    hero->mySkill = nullptr;
    EXPECT_FALSE(world->hasManaForSkill());
}

TEST_F(WorldAttackTest, AutoHitSendsTheCharacterFirst) {
    auto m = monster(10, 10);
    m->mobId = 9;
    auto c = std::make_shared<Char>();
    c->charId = 300;
    struct Case { bool withChar, withMob; int command; };
    // -60 is the hit on a character and 54 the one on a monster. With both in focus only the
    // character's goes out, one command per step.
    const Case cases[] = {{true, true, -60}, {false, true, 54}, {true, false, -60}, {false, false, 0}};
    for (const Case& k : cases) {
        session->sent.clear();
        hero->charFocus = k.withChar ? c : nullptr;
        hero->mobFocus = k.withMob ? m : nullptr;
        // The clock stands still during the loop, so without this the interval started by one case
        // would silence the next.
        WorldScreen::nextAutoHitTime = 0;
        world->autoHitStep();
        if (k.command == 0) {
            EXPECT_TRUE(session->sent.empty());
        } else {
            ASSERT_EQ(session->sent.size(), 1u);
            EXPECT_EQ(session->sent[0].first, k.command);
        }
    }
    // within the interval nothing goes out
    session->sent.clear();
    // The last case had no target at all, yet this step is held back: a step starts the interval
    // even when it sends nothing.
    hero->mobFocus = m;
    world->autoHitStep();
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(WorldAttackTest, BeanAtMostOncePerTenSeconds) {
    WorldScreen::infoBubbles = std::make_shared<BubbleManager>();
    auto bean = std::make_shared<ItemInstance>();
    bean->template_ = std::make_shared<ItemTemplate>(int16_t{595}, int8_t{6}, int8_t{0}, "bean", "", int8_t{0}, 0, int16_t{0},
                                                     int16_t{0}, false);
    // Exactly 10 seconds ago, so a bean is due at once and only the empty bag holds it back.
    // Because the time is kept, a bean that turns up later can be eaten without another wait.
    world->lastBeanTime = engine::Clock::millis() - 10000;
    world->autoUseBean();
    EXPECT_TRUE(session->sent.empty());   // no bean: nothing sent, the time kept
    EXPECT_EQ(world->lastBeanTime, engine::Clock::millis() - 10000);
    EXPECT_TRUE(tsupport::tableEffects().empty());
    hero->bagItems = {bean};
    world->autoUseBean();
    ASSERT_EQ(session->sent.size(), 1u);
    // The last two bytes are the item's template id, high byte first: 595 = 2 * 256 + 83, which is
    // 0x02, 0x53.
    EXPECT_EQ(session->sent[0], (Sent{-43, {0, 1, -1, 0x02, 0x53}}));
    // eaten: effects 11 and 104 on the hero
    std::vector<std::tuple<int32_t, const Char*, int32_t>> onHero;
    for (const tsupport::TableEffect& e : tsupport::tableEffects()) onHero.emplace_back(e.number, e.onChar, e.plays);
    EXPECT_EQ(onHero, (std::vector<std::tuple<int32_t, const Char*, int32_t>>{{11, hero.get(), 5}, {104, hero.get(), 4}}));
    // One millisecond short of the limit nothing is sent; the next step of 1 makes it 10000, which
    // is enough.
    engine::Clock::advance(9999);
    world->autoUseBean();
    EXPECT_EQ(session->sent.size(), 1u);
    engine::Clock::advance(1);
    world->autoUseBean();
    EXPECT_EQ(session->sent.size(), 2u);
}

TEST_F(WorldAttackTest, AutoPlayEatsAtTwentyPercentAndPicksTheFirstEqualSlot) {
    WorldScreen::autoPlayOn = true;
    WorldScreen::screenSkills = {nullptr, skill(2), skill(3), nullptr, nullptr};
    // Equal cooldowns leave only the slot order to decide, so skill 2 in the earlier slot must win
    // over skill 3.
    WorldScreen::screenSkills[1]->coolDown = WorldScreen::screenSkills[2]->coolDown = 500;
    auto bean = std::make_shared<ItemInstance>();
    bean->template_ = std::make_shared<ItemTemplate>(int16_t{13}, int8_t{6}, int8_t{0}, "bean", "", int8_t{0}, 0, int16_t{0},
                                                     int16_t{0}, false);
    hero->bagItems = {bean};
    hero->hp = 200;   // exactly 20 % of 1000
    // Differs from both slot skills, so choosing one has to send a selection that the test can
    // see.
    world->lastSkill = skill(9);
    auto m = monster(hero->x + 300, hero->y);
    world->autoPlayStep();
    EXPECT_EQ(hero->mobFocus, m);
    EXPECT_EQ(hero->x, m->x - 20);   // moved onto it, then stood off for the attack
    // In order: eat the bean, move to the monster, select skill 2, then step back 20 pixels to the
    // stand-off.
    const std::vector<int> expected{-43, -7, 34, -7};
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(session->sent[2], (Sent{34, {0, 2}}));
    // only dying monsters: nothing is asked
    session->sent.clear();
    // The clock hasn't moved since the bean was eaten, so low hp sends nothing either, and the
    // empty list speaks for the monster's status alone.
    m->status = 1;
    world->autoPlayStep();
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(WorldAttackTest, SlotRequests) {
    // Each slot gives one byte in slot order, and an empty slot gives -1 rather than being left
    // out, so the request always holds five.
    WorldScreen::keySkills = {skill(1), nullptr, skill(7), nullptr, skill(20)};
    WorldScreen::sendKeySkills();
    WorldScreen::screenSkills = {};
    WorldScreen::sendScreenSkills();
    EXPECT_EQ(session->sent, (std::vector<Sent>{{-113, {1, -1, 7, -1, 20}}, {-113, {-1, -1, -1, -1, -1}}}));
}

TEST_F(WorldAttackTest, PickUpWithinReachOrWalk) {
    struct Case { int32_t dx, dy; bool picks; };
    // The two limits differ: 40 pixels across is still in reach, while 40 up or down is not and 39
    // is. Out of reach the hero gets a walk target and no pick-up is sent.
    const Case cases[] = {{40, 39, true}, {41, 0, false}, {0, 40, false}, {-40, -39, true}};
    for (const Case& c : cases) {
        session->sent.clear();
        hero->moveTarget = nullptr;
        auto i = std::make_shared<MapItem>(int16_t{12}, int16_t{-1}, hero->x + c.dx, hero->y + c.dy,
                                           hero->x + c.dx, hero->y + c.dy);
        i->x = hero->x + c.dx;
        i->y = hero->y + c.dy;
        hero->itemFocus = i;
        world->pickUpFocusedItem();
        EXPECT_EQ(session->sent == std::vector<Sent>({{-20, {0, 12}}}), c.picks) << c.dx << "," << c.dy;
        EXPECT_EQ(hero->moveTarget != nullptr, !c.picks);
    }
}

TEST_F(WorldAttackTest, CharacterNearOpensThePanelOnKeysOnly) {
    std::shared_ptr<Char> opened;
    GameCanvas::panel = std::make_shared<GamePanel>();
    auto c = std::make_shared<Char>();
    c->charId = 300;
    c->x = hero->x + 50;
    c->y = hero->y;
    hero->charFocus = c;
    hero->mySkill = skill(0);
    struct Case { bool touch; int32_t map; int32_t id; bool opens; };
    // One row opens the panel; each of the others changes a single thing that stops it: touch
    // input, map 51, map 52 or a negative character id.
    const Case cases[] = {{false, 1, 300, true}, {true, 1, 300, false}, {false, 51, 300, false},
                          {false, 52, 300, false}, {false, 1, -3, false}};
    for (const Case& k : cases) {
        GameCanvas::isTouch = k.touch;
        TileMap::mapId = k.map;
        c->charId = k.id;
        GameCanvas::panel->otherChar = nullptr;
        session->sent.clear();
        EXPECT_FALSE(world->checkAttack());
        opened = GameCanvas::panel->otherChar;
        EXPECT_EQ(opened == c, k.opens);
        EXPECT_EQ(commands() == std::vector<int>({-79, -30}), k.opens) << k.touch << " " << k.map << " " << k.id;
    }
    // farther away the hero walks beside it
    c->x = hero->x + 100;
    hero->moveTarget = nullptr;
    EXPECT_FALSE(world->checkAttack());
    ASSERT_TRUE(hero->moveTarget);
    // The stop is checked as a range, 20 to 39 pixels to the left of the character, since the hero
    // comes from that side.
    EXPECT_GE(hero->moveTarget->x, c->x - 39);
    EXPECT_LE(hero->moveTarget->x, c->x - 20);
}

TEST_F(WorldAttackTest, TappedTargetSetsTheMarkAndRepeat) {
    auto m = monster(hero->x + 10, hero->y);
    m->status = Monster::STATUS_MOVE;
    hero->mobFocus = m;
    hero->mySkill = skill(0);
    // Starts above zero so that the reset by the tap can be seen.
    hero->keyMoveTicks = 4;
    world->attackTapped(m);
    EXPECT_EQ(m->status, Monster::STATUS_STAND);   // a moving monster stops
    EXPECT_EQ(hero->keyMoveTicks, 0);
    EXPECT_EQ(world->attackRepeat, 10);
    EXPECT_EQ(std::make_tuple(world->tapX, world->tapY, world->tapOnTarget, world->tapMarkPending, world->tapOnGround,
                              world->tapMarkTop, world->tapMarkTicks),
              std::make_tuple(m->x, m->y, true, true, false, 30, 20));
    // a held monster lets only the focused NPC be tapped
    world->heldMonster = m;
    // Put back to 0 because the first tap left 10; a tap that got through would set it again.
    world->attackRepeat = 0;
    world->attackTapped(m);
    EXPECT_EQ(world->attackRepeat, 0);
}

TEST_F(WorldAttackTest, SkillUseBlockedOnDuelMapsWithoutFightMode) {
    struct Case { int32_t map; int32_t pk; bool sends; };
    const Case cases[] = {{112, 0, false}, {113, 0, false}, {112, 1, true}, {1, 0, true}};
    for (const Case& c : cases) {
        TileMap::mapId = c.map;
        hero->pkType = static_cast<int8_t>(c.pk);
        // The skill in hand differs from the one used, so a use that gets through starts with the
        // selection of skill 5.
        hero->mySkill = skill(1);
        session->sent.clear();
        world->useSkill(skill(5), false);
        EXPECT_EQ(!session->sent.empty() && session->sent[0] == Sent({34, {0, 5}}), c.sends) << c.map << " " << c.pk;
    }
}

TEST_F(WorldAttackTest, FireStopsOnDeadHeroAndOnMap51WithAnNpc) {
    auto m = monster(hero->x + 10, hero->y);
    m->templateId = 5;   // a focused monster with a template skips the waypoint test
    hero->mobFocus = m;
    struct Case { int32_t status; int32_t map; bool npc; int32_t kind; int32_t repeatAfter; };
    const Case cases[] = {
        {14, 1, false, 2, 10},   // dead: nothing, not even the support skill's reset
        {0, 51, true, 2, 10},    // map 51 with an NPC in focus: nothing
        {0, 1, false, 2, 0},     // a support skill stops the repeat
        {0, 51, false, 2, 0},
    };
    for (const Case& c : cases) {
        hero->status = c.status;
        TileMap::mapId = c.map;
        hero->npcFocus = c.npc ? npc(hero->x, hero->y) : nullptr;
        hero->mySkill = skill(0, c.kind);
        // This and the repeat start above zero, so an early stop shows as both unchanged, and
        // reaching the support skill's branch shows as both 0.
        hero->keyMoveTicks = 3;
        world->attackRepeat = 10;
        const int32_t fires = WorldScreen::fireCount;
        world->doFire(true, false);
        // The counter goes up in all four cases, even for a dead hero, so it counts calls and not
        // attacks that went through.
        EXPECT_EQ(WorldScreen::fireCount, fires + 1);
        EXPECT_EQ(world->attackRepeat, c.repeatAfter) << c.status << " " << c.map;
        EXPECT_EQ(hero->keyMoveTicks, c.repeatAfter == 10 ? 3 : 0);
    }
}

}  // namespace
