// Skill use of a character: cool-down and KI, the per-template requests, the remappings and
// variants, the animation step with its thrown effects, the attack and the hit cursors, and the
// cast skills whose hold ends in their use.
#include <gtest/gtest.h>

#include <map>

#include "char_skill_fixture.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace charskilltest {
namespace {

class CharSkillTest : public CharSkillFixture {};

// Each row uses a new skill once and compares the KI left, the blocked flag and whether the
// animation started. The second row fixes the boundary: with exactly 1000 ms gone of a 1000 ms
// cool-down, the skill is usable again.
TEST_F(CharSkillTest, CoolDownAndKiCost) {
    struct Case {
        const char* name;
        int32_t manaUseType, manaUse, maxMp, mp;
        int64_t usedAgoMs;   // -1: never used
        int32_t coolDown;
        int32_t mpAfter;
        bool blocked, plays;
    };
    // Type 0 subtracts manaUse, type 1 takes it as a percentage of maxMp, and type 2 leaves 1
    // whatever the cost. For the percentage row, 99 * 15 / 100 is 14 in whole numbers, so 50
    // becomes 36. In the last row the product is 4 * 10^18, which overflows 32 bits but fits in
    // 64, and the result is then held at 0.
    const Case cases[] = {
        {"inside the cool-down only blocks", 0, 10, 100, 50, 500, 1000, 50, true, false},
        {"the cool-down just over", 0, 10, 100, 50, 1000, 1000, 40, false, true},
        {"type 2 leaves one", 2, 90, 100, 50, -1, 0, 1, false, true},
        {"a percentage rounds down", 1, 15, 99, 50, -1, 0, 36, false, true},   // 14.85
        {"never below zero", 0, 80, 100, 30, -1, 0, 0, false, true},
        {"a huge percentage in 64 bits", 1, 2000000000, 2000000000, 50, -1, 0, 0, false, true},
    };
    const auto a = anim(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->skillInUse = hero->skillAnim = nullptr;
        const auto r = skill(1, 1, c.manaUseType, c.manaUse, c.coolDown);
        if (c.usedAgoMs >= 0) r->lastUseTime = kStartMs - c.usedAgoMs;
        hero->maxMp = c.maxMp;
        hero->mp = c.mp;
        // Zeroed so that the -1 expected below can only come from this use of the skill.
        hero->skillCounter = 0;
        hero->mobFocus = monsterAt(130, 100);
        hero->useSkill(a, 0);
        EXPECT_EQ(hero->mp, c.mpAfter);
        EXPECT_EQ(r->blocked, c.blocked);
        EXPECT_EQ(hero->skillInUse != nullptr, c.plays);
        EXPECT_EQ(hero->skillCounter, c.plays ? -1 : 0);
        if (c.plays) {
            EXPECT_EQ(r->lastUseTime, kStartMs);
        }
    }
}

TEST_F(CharSkillTest, TemplateNineNeedsMoreThanATenthOfTheHitPoints) {
    const auto a = anim(40);
    // SetUp gives 1000 maximum hit points, so a tenth is 100. Exactly 100 is still refused and 101
    // is the first value that plays.
    for (const auto& [hp, plays] : std::vector<std::pair<int32_t, bool>>{{100, false}, {99, false}, {101, true}}) {
        skill(9);
        hero->skillInUse = nullptr;
        hero->hp = hp;
        hero->useSkill(a, 0);
        EXPECT_EQ(hero->skillInUse != nullptr, plays) << hp;
    }
}

// Sending a request and playing the animation are independent: 13, 19 and 21 send without playing,
// 7 plays without sending, and 12, 6 and 14 do both.
TEST_F(CharSkillTest, TemplateRequestsAndWhichPlay) {
    struct Case {
        int8_t templateId;
        int8_t transform;
        std::vector<Bytes> requests;   // -45
        bool plays;
    };
    const Case cases[] = {
        {13, 0, {{6}}, false},
        {13, 1, {}, false},   // transformed: only the auto-attack stops
        {19, 0, {{9}}, false},
        {21, 0, {{10}}, false},
        {12, 0, {{8}}, true},
        {6, 0, {{0}}, true},
        {7, 0, {}, true},
        {14, 0, {{7}}, true},
    };
    const auto a = anim(40);
    for (const Case& c : cases) {
        main->sent.clear();
        // The hero is shared by all rows, so whatever an earlier template switched on has to be
        // switched off here, or it would decide the outcome of the next row.
        hero->skillInUse = nullptr;
        hero->meditating = false;
        hero->castHold = false;
        hero->transform = c.transform;
        skill(c.templateId);
        hero->useSkill(a, 0);
        EXPECT_EQ(sent(-45), c.requests) << int(c.templateId);
        EXPECT_EQ(hero->skillInUse != nullptr, c.plays) << int(c.templateId);
        EXPECT_EQ(hero->meditating, c.templateId == 13 && c.transform == 0);
        EXPECT_EQ(hero->castHold, c.templateId == 14) << "14 holds its cast";
    }
}

// A null animation must not cut useSkill short before these templates have sent their request, and
// 13 must still enter its meditating state.
TEST_F(CharSkillTest, TemplatesWithoutAnimationSendTheirRequestsAnyway) {
    struct Case {
        int8_t templateId;
        Bytes request;   // -45
    };
    for (const Case& c : {Case{13, {6}}, Case{19, {9}}, Case{21, {10}}}) {
        main->sent.clear();
        hero->meditating = false;
        skill(c.templateId);
        hero->useSkill(nullptr, 0);
        EXPECT_EQ(sent(-45), std::vector<Bytes>{c.request}) << int(c.templateId);
        EXPECT_EQ(hero->meditating, c.templateId == 13);
        EXPECT_EQ(hero->skillInUse, nullptr);
    }
}

TEST_F(CharSkillTest, TemplateEightTogglesTheRecovery) {
    const auto a = anim(40);
    skill(8);
    hero->useSkill(a, 0);
    EXPECT_TRUE(hero->recovering);
    EXPECT_EQ(hero->stateStartMs, kStartMs);
    // The same call now finds the hero recovering and takes the other branch, sending 3 where the
    // first use sent 1.
    hero->useSkill(a, 0);
    EXPECT_FALSE(hero->recovering);
    EXPECT_EQ(sent(-45), (std::vector<Bytes>{{1}, {3}}));
}

TEST_F(CharSkillTest, UnusableStatesAndMissingAnimationStartNothing) {
    const auto a = anim(40);
    skill(1);
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"actions locked", [&] { hero->actionsLocked = true; }},
        {"skill state 40", [&] { hero->skillState40 = true; }},
        {"a dart in flight", [&] { hero->flyingEffect = std::make_shared<FlyingEffect>(hero, 0, a, 0, 0); }},
        {"type 2 without a character", [&] { skill(1, 2); }},
        {"template 23 on a held target", [&] {
             // Replaces the plain skill that the loop has just made. The focus set here outlasts
             // the row, so it is cleared after the loop.
             skill(23);
             hero->charFocus = other;
             other->heldBySkill = 32;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->actionsLocked = hero->skillState40 = false;
        hero->flyingEffect = nullptr;
        skill(1);
        // Runs after skill(1) because two of the rows install a skill of their own, which the
        // reverse order would overwrite.
        c.set();
        hero->useSkill(a, 0);
        EXPECT_EQ(hero->skillInUse, nullptr);
        EXPECT_EQ(hero->mp, 100);
    }
    hero->actionsLocked = hero->skillState40 = false;
    hero->flyingEffect = nullptr;
    hero->charFocus = nullptr;
    skill(1);
    hero->useSkill(nullptr, 0);
    EXPECT_EQ(hero->skillInUse, nullptr);
    hero->applyItemAction();   // skill id 0 has no animation here: nothing
    EXPECT_EQ(hero->skillInUse, nullptr);
}

TEST_F(CharSkillTest, Remappings) {
    // The results of the remappings have to be in the table themselves, since a remapped id is
    // looked up there.
    for (int32_t id : {63, 64, 65, 66, 67, 68, 69, 70, 105, 110}) anim(id);
    skill(1);
    // a transformed form's 35 is 110, which in turn is one of the 107.. family: 70
    hero->transform = 1;
    // Two steps in a row: 35 becomes 110 because of the transformation, and 110 then becomes 70.
    // Stopping after the first step would leave 110 in use.
    hero->useSkill(anim(35), 0);
    ASSERT_NE(hero->skillInUse, nullptr);
    EXPECT_EQ(hero->skillInUse->id, 70);
    hero->transform = 0;

    // 130 jumps onto the focus (the monster last) and plays 69
    EffectTable::effects.removeAllElements();
    effectDef(60, 1);
    // Both focuses are set at different points to show which one wins: the hero ends at the
    // monster's 150, 90 and not at the character's 40, 60.
    hero->charFocus = other;
    other->x = 40;
    other->y = 60;
    hero->mobFocus = monsterAt(150, 90);
    // A walk still pending would pull the hero away from the point he jumped to, so the jump has
    // to drop it.
    hero->moveTarget = std::make_shared<ScreenRect>(0, 0);
    hero->useSkill(anim(130), 0);
    ASSERT_NE(hero->skillInUse, nullptr);
    EXPECT_EQ(hero->skillInUse->id, 69);
    EXPECT_EQ(hero->x, 150);
    EXPECT_EQ(hero->y, 90);
    EXPECT_EQ(hero->moveTarget, nullptr);
    EXPECT_TRUE(hero->dashedToTarget);
    ASSERT_EQ(created().size(), 1u);
    EXPECT_EQ(created()[0].id, 60);
    EXPECT_EQ(created()[0].x, 150);
    EXPECT_EQ(created()[0].type, 1);

    // 108 plays 68 with effect 23 at the point it was used
    hero->charFocus = nullptr;
    hero->x = 50;
    hero->y = 100;
    // Fixes the expected height of the effect: y 100 plus 16, half of this height, gives 116.
    hero->height = 32;
    hero->useSkill(anim(108), 0);
    EXPECT_EQ(hero->skillInUse->id, 68);
    ASSERT_EQ(effectsWithId(23), 1);
    const auto e = EffectTable::effects.elementAt(0);
    EXPECT_EQ(e->x, 50);
    EXPECT_EQ(e->y, 116);
    EXPECT_EQ(e->layer, 3);
    EXPECT_EQ(e->loops, 2);
}

TEST_F(CharSkillTest, VariantsByChance) {
    // The variants of an animation are separate table entries, so the candidates are registered
    // along with the ids asked for.
    for (int32_t id = 0; id <= 6; ++id) anim(id);
    for (int32_t id = 28; id <= 34; ++id) anim(id);
    anim(105);
    std::map<int32_t, int> played;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        other->setSkillAnimation(WorldScreen::skillPaints[0], 0);
        // Counts the animation shown, not the one asked for. Exactly three keys afterwards means
        // that no id other than 0, 1 and 2 was picked.
        ++played[other->skillAnim->id];
    }
    ASSERT_EQ(played.size(), 3u);
    // Of 4000 runs, about 2000 should stay at 0 and about 1000 go to each variant. The tolerance
    // of 200 is more than six standard deviations, since one is about 32 here.
    EXPECT_NEAR(played[0], runs / 2, runs / 20);
    EXPECT_NEAR(played[1], runs / 4, runs / 20);
    EXPECT_NEAR(played[2], runs / 4, runs / 20);

    other->transform = 1;
    other->setSkillAnimation(WorldScreen::skillPaints[30], 1);
    // The two pointers part here: skillInUse keeps the skill asked for, while skillAnim holds the
    // transformed form's animation whose frames are played.
    EXPECT_EQ(other->skillInUse->id, 30);
    EXPECT_EQ(other->skillAnim->id, 105);
    EXPECT_EQ(other->skillAnimAlt, 1);

    // a variant missing from the table plays the animation asked for
    WorldScreen::skillPaints[1] = WorldScreen::skillPaints[2] = nullptr;
    other->transform = 0;
    // Half of the picks would go to a variant, so 50 runs are practically certain to reach the
    // fallback for a null entry.
    for (int i = 0; i < 50; ++i) {
        other->setSkillAnimation(WorldScreen::skillPaints[0], 0);
        EXPECT_EQ(other->skillAnim->id, 0);
    }
}

// Frame k of the played array of c.
IntRecord13& frameOf(Char& c, size_t k) { return *c.skillAnim->framesA.at(k); }

TEST_F(CharSkillTest, ThrownDartOnTheLastFrameSendsTheAttackOnce) {
    // Two frames, and hit effect 3, whose definition is registered next and gives the hit cursor
    // something to play.
    const auto a = anim(40, 2, 3);
    effectDef(3, 2);
    skill(1);
    const auto m = monsterAt(200, 100);
    hero->mobFocus = m;
    hero->useSkill(a, 0);
    // Set only after useSkill, because frameOf reaches the frame through skillAnim, which is null
    // until an animation has started.
    frameOf(*hero, 1).thrownEffect = 100;
    hero->updateSkillAnimation();
    // Frame 0 throws nothing and is not the last frame, so this step must not send the attack yet.
    EXPECT_TRUE(sent(54).empty());
    hero->skillFrame = 1;   // the painter's step
    hero->updateSkillAnimation();
    ASSERT_NE(hero->flyingEffect, nullptr);
    EXPECT_EQ(sent(54), (std::vector<Bytes>{{7}}));
    ASSERT_EQ(hero->targetCursors.size(), 1u);
    EXPECT_EQ(hero->targetCursors[0]->monster, m);
    // the dart's arrival attacks again, without a second request
    hero->flyingEffect->onHit();
    // The request belongs to the throw. The arrival goes through the attack again, but neither a
    // second request nor a second cursor may come of it.
    EXPECT_EQ(sent(54).size(), 1u);
    EXPECT_EQ(hero->flyingEffect, nullptr);
    EXPECT_EQ(hero->targetCursors.size(), 1u);
}

TEST_F(CharSkillTest, AttackTargetsAndRequests) {
    struct Case {
        const char* name;
        int32_t type;
        bool monster, character;
        int command;   // 0: none
        size_t cursors;
        bool cursorHasMonster;
    };
    const Case cases[] = {
        {"monster", 1, true, false, 54, 1, true},
        {"type 3: a cursor without target, no request", 3, true, false, 0, 1, false},
        {"character of a type-2 skill", 2, false, true, -60, 1, false},
        {"nothing focused", 1, false, false, 0, 0, false},
    };
    // With a single frame, the first frame is also the last, so one update is enough to reach the
    // attack.
    const auto a = anim(40, 1, 3);
    effectDef(3, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->sent.clear();
        hero->targetCursors.clear();
        skill(1, c.type);
        hero->mobFocus = c.monster ? monsterAt(130, 100) : nullptr;
        hero->charFocus = c.character ? other : nullptr;
        other->charId = 5;
        hero->castRise = true;
        hero->setSkillAnimation(a, 0);
        // Cleared for each row so that a request already sent in one does not hold back the
        // request of the next.
        hero->attackSent = false;
        hero->updateSkillAnimation();
        ASSERT_EQ(hero->targetCursors.size(), c.cursors);
        if (c.cursors) {
            EXPECT_EQ(hero->targetCursors[0]->monster != nullptr, c.cursorHasMonster);
        }
        // Looks at both attack commands, so a row that expects none fails whichever of the two
        // goes out.
        const bool sentAny = !sent(54).empty() || !sent(-60).empty();
        EXPECT_EQ(sentAny, c.command != 0);
        if (c.command) {
            EXPECT_EQ(sent(c.command).size(), 1u);
        }
    }
    // an attack without any target ends the cast
    hero->mobFocus = nullptr;
    hero->charFocus = nullptr;
    hero->castRise = true;
    hero->doAttack();
    EXPECT_FALSE(hero->castRise);
    EXPECT_TRUE(hero->targetCursors.empty());
}

TEST_F(CharSkillTest, AnotherPlayersAttackUsesTheServersTargets) {
    const auto a = anim(40, 1, 3);
    effectDef(3, 2);
    // A focus alone gives another player's attack no target: no cursor appears until the attacked
    // lists are filled, as below.
    other->charFocus = hero;
    other->setSkillAnimation(a, 0);
    other->updateSkillAnimation();
    EXPECT_TRUE(other->targetCursors.empty());
    EXPECT_TRUE(main->sent.empty());

    const auto m = monsterAt(130, 100);
    other->attackedMonsters = {m};
    other->attackedChars = {hero};
    other->setSkillAnimation(a, 0);
    other->updateSkillAnimation();
    // With both lists filled, this attack takes the monster and uses up that list, leaving the
    // character for a later attack. Nothing is sent, because the requests belong to the own hero's
    // attacks.
    ASSERT_EQ(other->targetCursors.size(), 1u);
    EXPECT_EQ(other->targetCursors[0]->monster, m);
    EXPECT_TRUE(other->attackedMonsters.empty());
    EXPECT_EQ(other->attackedChars.size(), 1u);   // the next attack's
    EXPECT_TRUE(main->sent.empty());
}

// Two ways for an animation to end, both clearing the skill and returning the character to
// waiting. Only the monster that is gone also costs the focus.
TEST_F(CharSkillTest, DeadTargetDropsTheFocusTheEndOfTheFramesKeepsIt) {
    const auto a = anim(40, 2);
    for (const bool dead : {true, false}) {
        const auto m = monsterAt(160, 100, dead ? Monster::STATUS_GONE : Monster::STATUS_STAND);
        other->status = Char::STATUS_RUN;
        other->mobFocus = m;
        other->setSkillAnimation(a, 0);
        // One past the last index of a two-frame animation, which is how the end of the frames
        // shows itself.
        if (!dead) other->skillFrame = 2;
        other->updateSkillAnimation();
        EXPECT_EQ(other->skillInUse, nullptr) << dead;
        EXPECT_EQ(other->skillAnim, nullptr) << dead;
        EXPECT_EQ(other->mobFocus != nullptr, !dead);
        EXPECT_EQ(other->status, Char::STATUS_WAIT) << "in the air";
        EXPECT_EQ(other->hoverTicks, 5);
    }
}

TEST_F(CharSkillTest, DartStartPointAndTheSteepShot) {
    struct Case {
        const char* name;
        int32_t tx, ty;
        bool secondForm;
        int32_t dy;
    };
    const Case cases[] = {
        {"flat", 200, 110, false, 0},
        {"steep below", 120, 105, false, 3},
        {"steep above", 120, 95, false, -3},
        {"the second form aims higher", 120, 105, true, -20},
    };
    const auto a = anim(40, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_shared<EffectMonster>();
        m->x = c.tx;
        m->secondForm = c.secondForm;
        // EffectMonster answers getY() with y - 60, or y - 20 in its second form. For a wanted 105
        // the stored y is therefore 165 or 125, and the assertion below checks this before the
        // dart depends on it.
        m->y = c.ty + (c.secondForm ? 20 : 60);   // this boss answers its y that much higher
        ASSERT_EQ(m->getY(), c.ty);
        m->status = Monster::STATUS_STAND;
        other->x = 100;
        other->y = 100;
        other->dir = -1;
        other->mobFocus = m;
        other->setSkillAnimation(a, 0);
        frameOf(*other, 0).thrownEffect = 100;
        frameOf(*other, 0).thrownX = 4;
        frameOf(*other, 0).thrownY = -10;
        other->updateSkillAnimation();
        ASSERT_NE(other->flyingEffect, nullptr);
        // The start offset is thrownX less 10, so 4 gives -6, and it is mirrored by the facing:
        // with dir -1 the dart starts at 106.
        EXPECT_EQ(other->flyingEffect->x, 100 - (4 - 10));
        // thrownY lifts the start from 100 to 90, and the row's correction is added to that: 93
        // for the steep shot below, 87 for the one above, 70 for the second form.
        EXPECT_EQ(other->flyingEffect->y, 100 - 10 + c.dy);
    }
}

TEST_F(CharSkillTest, ThrownEffectsOutsideTheirTablesAreSkipped) {
    const auto a = anim(40, 2);
    WorldScreen::arrowTemplates = {std::make_shared<EffectParams>()};
    struct Case {
        int32_t thrown, effect1;
        bool dart, arrow, slot;
    };
    // Values from 100 up select a dart by value - 100, and smaller ones an arrow by value - 1.
    // With one entry in each table, 100 and 1 hit while 101 and 2 fall just outside. Effect 9 lies
    // beyond the single definition made below.
    const Case cases[] = {
        {100, 0, true, false, false}, {101, 0, false, false, false}, {1, 0, false, true, false},
        {2, 0, false, false, false},  {0, 1, false, false, true},    {0, 9, false, false, false},
    };
    effectDef(1, 3);
    for (const Case& c : cases) {
        other->mobFocus = monsterAt(200, 100);
        other->flyingEffect = nullptr;
        other->directedEffect = nullptr;
        other->setSkillAnimation(a, 0);
        // All rows share the same frame object, so both fields are written each time to remove
        // what the previous row left.
        frameOf(*other, 0).thrownEffect = c.thrown;
        frameOf(*other, 0).effect1Id = c.effect1;
        EXPECT_NO_THROW(other->updateSkillAnimation());
        EXPECT_EQ(other->flyingEffect != nullptr, c.dart) << c.thrown;
        EXPECT_EQ(other->directedEffect != nullptr, c.arrow) << c.thrown;
        EXPECT_EQ(other->castEffect1 != nullptr, c.slot) << c.effect1;
        if (c.arrow) {
            EXPECT_EQ(other->directedEffect->life, 10);
        }
        EXPECT_NE(other->skillInUse, nullptr) << "the skill plays on";
    }
}

TEST_F(CharSkillTest, HitCursorsLandOnceAndLeaveAfterTheirAnimation) {
    const auto def = effectDef(3, 2);
    // The sign of the id makes the difference: this character takes the hurt pose, the one with -3
    // below does not, though both get a marker.
    other->charId = 5;
    other->height = 30;
    other->x = 130;
    other->y = 100;
    const auto npcLike = std::make_shared<Char>();
    npcLike->charId = -3;
    npcLike->x = 10;
    npcLike->y = 50;
    const auto m = monsterAt(200, 120);
    hero->dir = -1;
    auto cursor = [&](std::shared_ptr<Monster> mon, std::shared_ptr<Char> c, std::shared_ptr<EffectDef> d) {
        auto k = std::make_shared<EffectCursor>();
        k->monster = std::move(mon);
        k->char_ = std::move(c);
        k->def = std::move(d);
        return k;
    };
    // The first two cursors carry a two-frame definition and the third has none, so they leave on
    // different passes. Finished entries become null in place, which keeps the indices valid for
    // the checks.
    hero->targetCursors = {cursor(nullptr, other, def), cursor(nullptr, npcLike, def), cursor(m, nullptr, nullptr)};
    hero->updateHitCursors();
    EXPECT_EQ(other->hurtTicks, 6);
    EXPECT_EQ(npcLike->hurtTicks, 0) << "no hurt pose for the client's own characters";
    EXPECT_EQ(m->injurer.lock(), hero);
    // two marker slots: the monster's marker finds both taken
    EXPECT_EQ(markers(), (std::vector<Marker>{{130, 85, -1}, {10, 34, -1}}));
    EXPECT_EQ(hero->targetCursors[2], nullptr) << "no animation: gone after its hit";
    // The second pass reaches the end of the two frames and clears the two cursors that were left.
    hero->updateHitCursors();
    EXPECT_EQ(markers().size(), 2u);
    EXPECT_EQ(hero->targetCursors[0], nullptr);
    EXPECT_EQ(hero->targetCursors[1], nullptr);
}

// The height at which a hit marker appears depends on the monster's class. With y 200 and h 40, a
// plain monster's marker is at 180, half of h up, a BigMonster's at 160, and an EffectMonster's at
// 140.
TEST_F(CharSkillTest, MonsterMarkersByKind) {
    struct Case {
        std::shared_ptr<Monster> m;
        int32_t raise;
    };
    const Case cases[] = {
        {std::make_shared<EffectMonster>(), 60},
        {std::make_shared<MonsterVariantC>(), 50},
        {std::make_shared<BigMonster>(), 40},
        {std::make_shared<MonsterVariantB>(), 20},
        {std::make_shared<Monster>(), 20},
    };
    for (const Case& c : cases) {
        // There are only two marker slots, so without this the third row would find none free.
        clearMarkers();
        c.m->x = 50;
        c.m->y = 200;
        c.m->h = 40;
        auto k = std::make_shared<EffectCursor>();
        k->monster = c.m;
        hero->targetCursors = {k};
        hero->updateHitCursors();
        ASSERT_EQ(markers().size(), 1u);
        EXPECT_EQ(markers()[0].y, 200 - c.raise);
    }
}

TEST_F(CharSkillTest, CastSkillRisesHoldsAndItsBlastEndsTheCast) {
    const auto a = anim(40, 1, 0);
    // Laid before the cast begins, because castOnGround is decided from the ground under the hero.
    groundRow(5);   // ground at y 120
    hero->x = 60;
    hero->y = 120;
    hero->status = Char::STATUS_STAND;
    const auto r = skill(10, 1, 0, 30, 5000);
    // Links the skill to animation 40 in the table, which the release has to find without being
    // handed one.
    r->skillId = 40;
    hero->mobFocus = monsterAt(200, 120);
    hero->beginCastSkill();
    EXPECT_TRUE(hero->castRise);
    EXPECT_TRUE(hero->lockMove);
    EXPECT_TRUE(hero->castOnGround);
    EXPECT_EQ(sent(-45), (std::vector<Bytes>{{4}}));
    // Twenty updates with the clock standing still change nothing: the hold is measured in time,
    // not in calls.
    for (int t = 0; t < 20; ++t) hero->updateHoldStates();
    EXPECT_EQ(hero->skillInUse, nullptr) << "no animation while it rises";
    engine::Clock::advance(10001);
    hero->updateHoldStates();
    ASSERT_NE(hero->skillInUse, nullptr);
    EXPECT_TRUE(hero->castDone);
    EXPECT_TRUE(hero->skipPaint);
    EXPECT_EQ(hero->mp, 70) << "paid at the release";
    EXPECT_EQ(r->lastUseTime, kStartMs + 10001);
    // Further updates after the release must not use the skill again, which would pay the 30 KI a
    // second time.
    for (int t = 0; t < 5; ++t) EXPECT_FALSE(hero->updateHoldStates());
    EXPECT_EQ(hero->skillCounter, -1) << "used once";
    // a second try inside the cool-down only blocks
    hero->beginCastSkill();
    EXPECT_TRUE(r->blocked);

    // the blast: the dart thrown at the end of the cast hits
    WorldScreen::getInstance()->shockwaveOn = false;
    // Made by hand because animation 40 has no thrown effect. It must come after the release,
    // since the castDone left by it is what the hit then ends.
    hero->flyingEffect = std::make_shared<FlyingEffect>(hero, 0, a, hero->x, hero->y);
    hero->flyingEffect->onHit();
    EXPECT_FALSE(hero->castDone);
    EXPECT_FALSE(hero->skipPaint);
    EXPECT_FALSE(hero->lockMove);
    EXPECT_TRUE(WorldScreen::getInstance()->shockwaveOn);   // the blast's shock wave
}

// Unlike the cast skill above, this template plays its animation at the start of the hold, so
// running out of time must not start it again.
TEST_F(CharSkillTest, HoldOfTemplateFourteenOnlyEnds) {
    anim(40);
    const auto r = skill(14);
    r->skillId = 40;
    hero->mobFocus = monsterAt(200, 120);
    hero->useSkill(WorldScreen::skillPaints[40], 0);
    ASSERT_TRUE(hero->castHold);
    // With the old animation out of the way, anything found in skillInUse afterwards would have
    // been started by the end of the hold.
    hero->skillInUse = nullptr;   // its animation has played
    engine::Clock::advance(10001);
    hero->updateHoldStates();
    EXPECT_FALSE(hero->castHold);
    EXPECT_EQ(hero->skillInUse, nullptr);
}

TEST_F(CharSkillTest, FramesAndSkillTests) {
    const auto a = anim(40, 2);
    a->framesB = {std::make_shared<IntRecord13>()};
    EXPECT_EQ(hero->getSkillFrames(), nullptr);
    // The second argument chooses the frame list: 1 gives framesB with its single frame, 0 gives
    // framesA with two. Before any animation is set, the answer is null.
    hero->setSkillAnimation(a, 1);
    ASSERT_NE(hero->getSkillFrames(), nullptr);
    EXPECT_EQ(hero->getSkillFrames()->size(), 1u);
    hero->setSkillAnimation(a, 0);
    EXPECT_EQ(hero->getSkillFrames()->size(), 2u);
    skill(11, 3);
    EXPECT_TRUE(hero->hasType3Item());
    EXPECT_FALSE(hero->hasType2Item());
    EXPECT_TRUE(hero->hasTemplate10or11());
    // The finished cast alone turns the answer to false, although the skill is still template 11.
    hero->castDone = true;
    EXPECT_FALSE(hero->hasTemplate10or11());
}

}  // namespace
}  // namespace charskilltest
