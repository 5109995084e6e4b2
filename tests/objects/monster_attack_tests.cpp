// Attacks, flinches and the dying fall of a monster.
#include <gtest/gtest.h>

#include "monster_fixture.h"

namespace montest {
namespace {

// The tests share one pattern: a fighter gets its target through setAttackTargetChar or
// setAttackTargetMonster, is stepped with run(), and the outcome is read from the hero's points,
// the dart list or the monster's own state. run() raises gameTick only after each update, so the
// first update sees tick 0.
class MonsterAttackTest : public MonsterTest {
protected:
    // A walker of template id at (100, 100), 10 x 20, ready to fight the hero.
    std::shared_ptr<Monster> fighter(int32_t id = 0, int8_t range = 40, int8_t moveType = 1) {
        addTemplate(id, moveType, 2, range, 10, 20);
        auto m = spawn(id, 100, 100, Monster::STATUS_STAND);
        // Cleared here so that a raised flag after setAttackTargetChar can only come from that
        // call.
        m->hitPending = false;
        // Against the hero's 100 hit points and 100 mana, one landed blow leaves exactly 70 and
        // 95, so a second blow would show.
        m->damage = 30;
        m->mpDamage = 5;
        return m;
    }
};

TEST_F(MonsterAttackTest, MeleeOrRangedByDistance) {
    struct Case {
        int32_t dx, dy;
        bool melee;
        int32_t x;
    };
    // The cases sit on both sides of the limits: 19 across is still melee and 20 is not, 39 down
    // is still melee and 40 is not. A melee attacker jumps to 10 pixels from the target on its own
    // side, so a hero at 119 puts it at 109 and one at 81 puts it at 91. A ranged attacker stays
    // at 100.
    const Case cases[] = {
        {19, 0, true, 119 - 10}, {-19, 39, true, 81 + 10}, {20, 0, false, 100}, {19, 40, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        auto m = fighter();
        hero->x = 100 + c.dx;
        hero->y = 100 + c.dy;
        m->setAttackTargetChar(hero);
        EXPECT_EQ(m->status, Monster::STATUS_ATTACK);
        EXPECT_EQ(m->p3, c.melee ? 0 : 1);
        EXPECT_EQ(m->x, c.x);
        EXPECT_EQ(m->dir, c.dx > 0 ? 1 : -1);
        EXPECT_TRUE(m->hitPending);
    }
}

TEST_F(MonsterAttackTest, MeleeBlowLandsAfterTheStrikeTicksThenGlidesHome) {
    auto m = fighter();
    hero->x = 140;
    hero->y = 100;
    m->x = 125;   // beside the hero, still inside its patrol area
    m->setAttackTargetChar(hero);
    ASSERT_EQ(m->p3, 0);
    EXPECT_EQ(m->x, 130);
    run(*m, 2);
    EXPECT_EQ(hero->hp, 100);
    run(*m, 1);   // attackFrames has 3 entries
    EXPECT_EQ(hero->hp, 70);
    EXPECT_EQ(hero->mp, 95);
    EXPECT_FALSE(m->hitPending);
    // the attack sound on even ticks 0 and 2, the monster inside the camera span
    EXPECT_EQ(sound()->playCount, 2);
    // Twenty more updates cover the way back. The position is checked with a tolerance of 4
    // pixels, and the hit points are read again to show that the return does not strike a second
    // time.
    run(*m, 20);
    EXPECT_EQ(m->status, Monster::STATUS_STAND);
    EXPECT_LE(std::abs(m->x - 100), 4);
    EXPECT_EQ(hero->hp, 70);   // once
}

TEST_F(MonsterAttackTest, NoAttackSoundOutsideTheCameraSpan) {
    auto m = fighter();
    hero->x = 110;
    hero->y = 100;
    // The view now starts at x 200 while the monster attacks at x 100. The same three updates give
    // two sounds when it is inside the span.
    WorldScreen::camX = 200;
    m->setAttackTargetChar(hero);
    run(*m, 3);
    EXPECT_EQ(sound()->playCount, 0);
}

TEST_F(MonsterAttackTest, RangedAttackThrowsTheTemplatesDart) {
    auto m = fighter();
    // This has to follow fighter(), which puts a fresh record in templates[0] and would discard a
    // dart kind set earlier.
    Monster::templates[0]->dartKind = 3;
    auto kind = addDart(3);
    hero->x = 180;
    hero->y = 100;
    m->setAttackTargetChar(hero);
    // A hero 80 pixels away makes the attack ranged. The dart leaves on the third update, the same
    // moment at which a melee blow lands.
    run(*m, 2);
    EXPECT_TRUE(darts().empty());
    run(*m, 1);
    const auto d = darts();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]->x, 100 + 10);
    EXPECT_EQ(d[0]->target, hero);
    EXPECT_EQ(d[0]->damage, 30);
    EXPECT_EQ(d[0]->template_, kind);
    EXPECT_EQ(hero->hp, 100);   // the dart carries the hit
}

// A character that left the world in mid-attack is neither kept nor struck.
TEST_F(MonsterAttackTest, AnAttackOnACharacterThatLeftStrikesNobody) {
    for (const int32_t targetX : {110, 180}) {   // melee, ranged
        SCOPED_TRACE(targetX);
        auto m = fighter();
        Monster::templates[0]->dartKind = 3;
        addDart(3);
        auto target = std::make_shared<Char>();
        target->x = targetX;
        target->y = 100;
        m->setAttackTargetChar(target);
        const std::weak_ptr<Char> left = target;
        // This drops the last strong reference. If the monster held its target strongly, the weak
        // pointer would not expire.
        target = nullptr;
        EXPECT_TRUE(left.expired());
        // Three updates reach the moment of the strike. The pending flag must still go down,
        // though there is nobody left to hit.
        run(*m, 3);
        EXPECT_TRUE(darts().empty());
        EXPECT_FALSE(m->hitPending);
    }
}

TEST_F(MonsterAttackTest, RangedAttackOfClassSNeverEnds) {
    auto m = fighter(58);
    hero->x = 180;
    hero->y = 100;
    m->setAttackTargetChar(hero);
    // Sixty updates go far beyond the four entries of the ranged row, where a template 0 attack
    // would long have struck.
    run(*m, 60);
    EXPECT_EQ(m->status, Monster::STATUS_ATTACK);
    EXPECT_EQ(m->x, 100);
    EXPECT_LE(m->frameIndex, 4);   // the four ranged frames, never the eight of the strike
}

TEST_F(MonsterAttackTest, OutsideThePatrolAreaTheBlowLandsAtOnce) {
    auto m = fighter(0, 10);
    hero->x = 140;
    hero->y = 100;
    m->x = 125;   // 25 from home, range 10
    m->setAttackTargetChar(hero);
    // One update is enough here, where the same blow inside the patrol area needs three.
    run(*m, 1);
    EXPECT_EQ(hero->hp, 70);
    EXPECT_EQ(m->p1, 1);
}

TEST_F(MonsterAttackTest, CutShortAttackStillLandsItsHitOnce) {
    auto m = fighter();
    hero->x = 110;
    hero->y = 100;
    m->setAttackTargetChar(hero);
    // One update is too early for the blow, so the hit is still owed when the status changes. The
    // next update pays it, and the five after that must not pay it again.
    m->update();
    m->status = Monster::STATUS_MOVE;   // the server moved it on
    m->update();
    EXPECT_EQ(hero->hp, 70);
    run(*m, 5);
    EXPECT_EQ(hero->hp, 70);
}

TEST_F(MonsterAttackTest, AttackWithoutATargetStrikesNobodyAndGoesHome) {
    auto m = fighter();
    m->x = 120;
    // The status is set directly, so the monster attacks with no target ever stored.
    m->status = Monster::STATUS_ATTACK;
    m->frameIndex = 0;
    // Single steps stop the loop at the first change of status, so the position is read as the
    // attack ends. The cap of 40 keeps a monster stuck in its attack from hanging the test.
    for (int32_t i = 0; i < 40 && m->status == Monster::STATUS_ATTACK; ++i) run(*m, 1);
    EXPECT_EQ(m->status, Monster::STATUS_STAND);
    EXPECT_LE(std::abs(m->x - 100), 4);
    EXPECT_EQ(hero->hp, 100);
}

TEST_F(MonsterAttackTest, MeleeOnAMonsterMakesItFlinch) {
    auto m = fighter();
    // The victim starts in STATUS_MOVE because an attacking monster does not flinch. It is never
    // updated itself, so its status is read just as the blow left it.
    auto victim = spawn(0, 112, 100, Monster::STATUS_MOVE);
    m->setAttackTargetMonster(victim);
    run(*m, 3);
    EXPECT_EQ(victim->status, Monster::STATUS_INJURE);
}

TEST_F(MonsterAttackTest, InjureFlinchesAndKnocksBack) {
    struct Case {
        int32_t status, hp, fromHome;
        bool flinches;
        int32_t x;
    };
    // The knock is 10 pixels against the facing, not away from home: with dir 1, 129 becomes 119
    // and 71 becomes 61. From 30 pixels off home the monster flinches without moving. An attacking
    // monster or one with no hit points ignores the call.
    const Case cases[] = {
        {Monster::STATUS_MOVE, 10, 29, true, 129 - 10},
        {Monster::STATUS_MOVE, 10, 30, true, 130},
        {Monster::STATUS_MOVE, 10, -29, true, 71 - 10},
        {Monster::STATUS_ATTACK, 10, 0, false, 100},
        {Monster::STATUS_MOVE, 0, 0, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.hp << " " << c.fromHome);
        auto m = fighter();
        m->status = c.status;
        m->hp = c.hp;
        m->x = 100 + c.fromHome;
        m->injure();
        EXPECT_EQ(m->status == Monster::STATUS_INJURE, c.flinches);
        EXPECT_EQ(m->x, c.x);
    }
}

TEST_F(MonsterAttackTest, InjureEndsByTemplateClass) {
    struct Case {
        int32_t templateId;
        bool ends;
    };
    const Case cases[] = {{0, true},   {57, true},  {58, true},  {68, true},  {73, true},  {76, true},
                          {66, false}, {69, false}, {70, false}, {71, false}, {72, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        auto m = fighter(c.templateId);
        // The hitter outlives the loop below, so an empty injurer at the end means that the
        // monster cleared it, not that the character expired.
        auto hitter = std::make_shared<Char>();
        hitter->x = 300;
        hitter->dir = 1;
        m->status = Monster::STATUS_MOVE;
        m->injure();
        m->injurer = hitter;
        // For the classes that never recover, the cap is the proof: they are still flinching after
        // 40 updates.
        for (int32_t i = 0; i < 40 && m->status == Monster::STATUS_INJURE; ++i) run(*m, 1);
        EXPECT_EQ(m->status, c.ends ? Monster::STATUS_MOVE : Monster::STATUS_INJURE);
        if (c.ends) {
            EXPECT_EQ(m->dir, -1);   // away from the injurer
            EXPECT_FALSE(m->injurer.lock());
        }
    }
}

TEST_F(MonsterAttackTest, InjureEndNearTheInjurerStandsAndAKillFallsBackwards) {
    auto m = fighter();
    auto hitter = std::make_shared<Char>();
    hitter->x = 120;
    hitter->dir = 1;
    m->status = Monster::STATUS_MOVE;
    m->injure();
    m->injurer = hitter;
    run(*m, 5);   // knocked to 90, pushed to 98: 22 from the injurer
    EXPECT_EQ(m->x, 98);
    EXPECT_EQ(m->status, Monster::STATUS_STAND);

    // hp 0 with no known injurer: thrown backwards from its own facing
    auto k = fighter();
    k->status = Monster::STATUS_MOVE;
    k->dir = 1;
    k->injure();
    // The hit points go to 0 only after injure(), which does nothing on a monster that has none.
    k->hp = 0;
    run(*k, 8);
    EXPECT_EQ(k->status, Monster::STATUS_DYING);
}

TEST_F(MonsterAttackTest, DyingFallBouncesBlinksAndEnds) {
    floorAt(5);   // y 120..143
    for (const bool summoned : {false, true}) {
        SCOPED_TRACE(summoned);
        // Emptied so that the size at the end counts this round's monster alone: a summoned one
        // leaves the list, while another stays in it.
        WorldScreen::monsterList.removeAllElements();
        auto m = fighter();
        m->isSummoned = summoned;
        m->startLive();
        EXPECT_EQ(m->hp, 0);
        EXPECT_EQ(m->p2, -1);
        int32_t lowestSpeed = 0;
        int32_t ticks = 0;
        // The steps are written out instead of using run() because p1 must be read after every
        // update to catch the strongest upward speed of a bounce, which may not pass -4.
        while (m->status == Monster::STATUS_DYING && ticks < 200) {
            m->update();
            lowestSpeed = std::min(lowestSpeed, m->p1);
            GameCanvas::gameTick += 1;
            ++ticks;
        }
        EXPECT_EQ(m->status, Monster::STATUS_GONE);
        EXPECT_GE(lowestSpeed, -4);
        EXPECT_EQ(m->x, 0);
        EXPECT_EQ(m->y, 0);
        // The template's hit points are back although the monster is gone.
        EXPECT_EQ(m->hp, 77);
        EXPECT_EQ(WorldScreen::monsterList.size(), summoned ? 0 : 1);
    }
}

TEST_F(MonsterAttackTest, KilledWalkerWithoutInjurerIsThrownBackwards) {
    auto m = fighter();
    m->status = Monster::STATUS_MOVE;
    m->isKilled = true;
    m->dir = 1;
    m->update();
    EXPECT_EQ(m->status, Monster::STATUS_DYING);
    // The throw goes against the facing: dir 1 gives a negative p2.
    EXPECT_EQ(m->p2, -8);
}

}  // namespace
}  // namespace montest
