/*
 * Sends the server's monster messages through dispatch and checks their effect on one monster at
 * index 0, on the hero or another player, and on the item, fly text and effect lists. Most
 * payloads begin with the monster's index, and several tests cut a payload short where the handler
 * is expected to stop reading. The monster's home differs from its current place, so a test can
 * tell which of the two a message used. The fly text and effect lists are shared, so the hit point
 * test empties them before each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map_handler_fixture.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/items/MapItem.h"

namespace herotest {
namespace {

class MonsterMessagesTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        mob = addMonster(50, 80);
        mob->xFirst = 10;
        mob->yFirst = 20;
    }
    std::shared_ptr<Monster> mob;
};

TEST_F(MonsterMessagesTest, HitPoints) {
    struct Case {
        const char* name;
        int32_t damage;
        bool critical;
        int8_t effectId;
        std::vector<FlyText> texts;
        int32_t x, y;
        bool effect;
    };
    // Texts appear 30 above the monster: 80 - 30 = 50. A plain miss first moves it home to 10, 20,
    // so its text is at 20 - 30 = -10. Damage 0 with the critical flag is not a miss: it shows -0
    // and the monster stays. An effectId of -1 means no effect.
    const Case cases[] = {
        {"damage 1 only sets hp", 1, false, 5, {}, 50, 80, false},
        {"normal hit", 30, false, -1, {{"-30", 50, 50, 5}}, 50, 80, false},
        {"critical hit with effect", 30, true, 7, {{"-30", 50, 50, 3}}, 50, 80, true},
        {"miss goes home", 0, false, -1, {{"Miss", 10, -10, 4}}, 10, 20, false},
        {"critical zero stays", 0, true, -1, {{"-0", 50, 50, 3}}, 50, 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::flyTextAge.fill(-1);
        EffectTable::effects.removeAllElements();
        mob->x = 50;
        mob->y = 80;
        Payload p;
        p.byte(0).intv(123).intv(c.damage);
        // With damage 1 the payload ends here, so the handler must not read a flag or an effect
        // id; the 5 in that case is never sent.
        if (c.damage != 1) p.byte(c.critical ? 1 : 0).byte(c.effectId);
        dispatch(-9, p.bytes());
        EXPECT_EQ(mob->hp, 123);
        EXPECT_EQ(flyTexts(), c.texts);
        EXPECT_EQ(mob->x, c.x);
        EXPECT_EQ(mob->y, c.y);
        ASSERT_EQ(EffectTable::effects.size(), c.effect ? 1 : 0);
        if (c.effect) {
            const auto e = EffectTable::effects.elementAt(0);
            EXPECT_EQ((std::vector<int32_t>{e->id, e->x, e->y, e->layer, e->loops, e->period}),
                      (std::vector<int32_t>{c.effectId, 50, 80, 3, 1, -1}));
        }
    }
}

TEST_F(MonsterMessagesTest, IndexesWithoutAMonsterDoNothing) {
    // Makes index 1 a null entry. Index 2 is then the first past the end, and 200 is out of range
    // whether the byte is read as signed (-56) or unsigned. For -112 the index is the second byte,
    // tried with -1 and 5.
    WorldScreen::monsterList.addElement(nullptr);
    const std::vector<std::pair<int8_t, Bytes>> messages = {
        {-9, Payload().byte(1).intv(5).intv(9).byte(0).byte(-1).bytes()},
        {-9, Payload().byte(200).intv(5).intv(9).byte(0).byte(-1).bytes()},
        {45, Payload().byte(2).intv(5).bytes()},
        {-12, Payload().byte(1).intv(5).byte(0).byte(0).bytes()},
        {-11, Payload().byte(2).intv(5).intv(5).bytes()},
        {-75, Payload().byte(2).byte(1).bytes()},
        {86, Payload().byte(1).byte(0).bytes()},
        {-112, Payload().byte(1).byte(-1).shortv(4).bytes()},
        {-112, Payload().byte(1).byte(5).shortv(4).bytes()},
        {-13, Payload().byte(2).byte(1).byte(1).intv(9).bytes()},
    };
    for (const auto& [code, payload] : messages) {
        SCOPED_TRACE(code);
        dispatch(code, payload);
    }
    // The monster at index 0 must be untouched, so a bad index may not fall back to it.
    EXPECT_EQ(mob->hp, 0);
    EXPECT_FALSE(mob->hasMark);
    EXPECT_TRUE(flyTexts().empty());
    EXPECT_TRUE(effects().empty());
}

TEST_F(MonsterMessagesTest, MissShowsMiss) {
    // Unlike the plain miss of -9, the text appears above the monster's current place and not
    // above its home.
    dispatch(45, Payload().byte(0).intv(77).bytes());
    EXPECT_EQ(mob->hp, 77);
    EXPECT_EQ(flyTexts(), (std::vector<FlyText>{{"Miss", 50, 50, 4}}));
}

TEST_F(MonsterMessagesTest, DeathDropsItems) {
    hero->charFocus = std::make_shared<Char>();
    Payload p;
    // Monster 0, damage 40, the critical flag, then the number of drops that follow. The flag is
    // why the fly text below has kind 3.
    p.byte(0).intv(40).byte(1).byte(2);
    // Each drop gives item id, template, target x and y, and owner. The start is not sent: the
    // item begins at the monster's x of 50 and heads for 400.
    p.shortv(11).shortv(500).shortv(400).shortv(80).intv(3);   // far from the hero
    p.shortv(12).shortv(500).shortv(223).shortv(80).intv(4);   // 23 px from the hero
    hero->y = 103;                                              // the monster's y + 23
    dispatch(-12, p.bytes());
    EXPECT_EQ(mob->status, Monster::STATUS_DYING);
    EXPECT_TRUE(mob->isKilled);
    EXPECT_EQ(mob->hp, 0);
    EXPECT_EQ(mob->p1, -3);   // the dying fall has started
    EXPECT_EQ(flyTexts(), (std::vector<FlyText>{{"-40", 50, 50, 3}}));
    ASSERT_EQ(WorldScreen::itemList.size(), 2);
    auto& first = (*WorldScreen::itemList.elementAt(0));
    EXPECT_EQ(first.itemId, 11);
    EXPECT_EQ(first.ownerId, 3);
    EXPECT_EQ(first.x, 50);
    EXPECT_EQ(first.targetX, 400);
    EXPECT_EQ((*WorldScreen::itemList.elementAt(1)).ownerId, 4);
    // The drop close to the hero is what clears the character focus; RemoveDropKeepsFocusFarAway
    // shows the opposite case.
    EXPECT_EQ(hero->charFocus, nullptr);
}

TEST_F(MonsterMessagesTest, DropsAndDeathOfAGoneMonsterReadNothing) {
    mob->status = Monster::STATUS_GONE;
    // Only the index is sent. For a monster already gone the handler has to stop there, because
    // neither damage nor drops follow.
    dispatch(-12, Payload().byte(0).bytes());
    dispatch(74, Payload().byte(0).bytes());
    EXPECT_EQ(WorldScreen::itemList.size(), 0);
    EXPECT_EQ(mob->status, Monster::STATUS_GONE);
    EXPECT_TRUE(effects().empty());
}

TEST_F(MonsterMessagesTest, RemoveDropKeepsFocusFarAway) {
    auto focus = std::make_shared<Char>();
    hero->charFocus = focus;
    // The target x of 224 is 24 from the hero's 200, one more than in DeathDropsItems, and the
    // hero's y is left as the fixture set it, so the focus stays. This message carries one drop
    // without an owner or a count, and the monster goes straight to STATUS_GONE without the dying
    // fall.
    dispatch(74, Payload().byte(0).shortv(11).shortv(500).shortv(224).shortv(80).bytes());
    EXPECT_EQ(mob->status, Monster::STATUS_GONE);
    EXPECT_EQ(effects(), (std::vector<Effect>{{60, 50, 80}}));
    EXPECT_EQ(WorldScreen::itemList.size(), 1);
    EXPECT_EQ(hero->charFocus, focus);
}

TEST_F(MonsterMessagesTest, Respawn) {
    mob->isKilled = true;
    dispatch(-13, Payload().byte(0).byte(2).byte(1).intv(900).bytes());
    EXPECT_EQ(mob->kind, 2);
    EXPECT_EQ(mob->levelBoss, 1);
    // The payload does not give the aura, so only its range can be checked.
    EXPECT_GE(mob->auraType, 0);
    EXPECT_LE(mob->auraType, 2);
    EXPECT_FALSE(mob->isKilled);
    EXPECT_EQ(mob->status, Monster::STATUS_MOVE);
    EXPECT_EQ(mob->x, 10);
    EXPECT_EQ(mob->hp, 900);
    EXPECT_EQ(mob->maxHp, 900);
    // The effect is at home, 10, 20, so the monster has to be moved before the effect is placed.
    EXPECT_EQ(effects(), (std::vector<Effect>{{60, 10, 20}}));
    // index equal to the size: nothing read
    dispatch(-13, Payload().byte(1).bytes());
    EXPECT_EQ(effects().size(), 1u);
}

TEST_F(MonsterMessagesTest, Attacks) {
    struct Case {
        bool pending;
        int32_t hpAfter, target;
    };
    // With a hit pending, the 30 comes off at once, 100 - 30 = 70, and no attack on the hero
    // begins. Without one, hp stays at 100 and the monster starts its attack, carrying damage 30
    // and mpDamage 4 with it.
    for (const Case& c : {Case{true, 70, 0}, Case{false, 100, 1}}) {
        SCOPED_TRACE(c.pending);
        // Status and target are put back so that an attack seen afterwards comes from this case's
        // message.
        mob->status = Monster::STATUS_STAND;
        mob->charTarget.reset();
        mob->hitPending = c.pending;
        // Set beforehand, together with inputLocked, to show that the message clears both whether
        // or not a hit is pending.
        hero->pendingDeath = true;
        hero->hp = 100;
        Char::inputLocked = true;
        dispatch(-11, Payload().byte(0).intv(30).intv(4).bytes());
        EXPECT_FALSE(hero->pendingDeath);
        EXPECT_FALSE(Char::inputLocked);
        EXPECT_EQ(hero->hp, c.hpAfter);   // the hit applies at once only when pending
        EXPECT_NE(hero->status, Char::STATUS_DYING);
        EXPECT_EQ(mob->status == Monster::STATUS_ATTACK && mob->charTarget.lock() == hero, c.target == 1);
        if (!c.pending) {
            EXPECT_EQ(mob->damage, 30);
            EXPECT_EQ(mob->mpDamage, 4);
        }
    }
    auto other = addPlayer(42);
    other->hp = 100;
    mob->hitPending = false;
    // For another player the message gives the hp left after the hit, not the damage: 100 down to
    // 70 is a hit of 30. The 70 is kept in hpAfterHit, and mp becomes 8.
    dispatch(-10, Payload().byte(0).intv(42).intv(70).intv(8).bytes());
    EXPECT_EQ(mob->damage, 30);
    EXPECT_EQ(other->hpAfterHit, 70);
    EXPECT_EQ(other->mp, 8);
    EXPECT_EQ(mob->charTarget.lock(), other);
    // Player 99 is not on the map, so reading ends after the id and the earlier target stays.
    dispatch(-10, Payload().byte(0).intv(99).bytes());
    EXPECT_EQ(mob->charTarget.lock(), other);
}

TEST_F(MonsterMessagesTest, FlagsAuraAndMarks) {
    struct Case {
        int8_t code;
        // A pointer to a member, so that one loop can check a different bool for each code.
        bool Monster::*flag;
    };
    for (const Case& c : {Case{81, &Monster::stateFlag1}, Case{82, &Monster::rooted}, Case{85, &Monster::stateFlag3},
                          Case{86, &Monster::frozen}, Case{87, &Monster::bound}}) {
        SCOPED_TRACE(c.code);
        dispatch(c.code, Payload().byte(0).byte(1).bytes());
        EXPECT_TRUE((*mob).*c.flag);
    }
    // Switching the flags on adds no effect. Switching frozen off does: effect 77 at y 71, nine
    // above the monster.
    EXPECT_TRUE(effects().empty());
    dispatch(86, Payload().byte(0).byte(0).bytes());
    EXPECT_FALSE(mob->frozen);
    EXPECT_EQ(effects(), (std::vector<Effect>{{77, 50, 71}}));

    dispatch(-75, Payload().byte(0).byte(0).bytes());
    EXPECT_EQ(mob->levelBoss, 0);

    // The first byte picks the action: 1 sets the mark and is followed by index and image id, 0
    // clears it and is followed by the index alone, and 2 changes nothing here.
    dispatch(-112, Payload().byte(1).byte(0).shortv(12).bytes());
    EXPECT_TRUE(mob->hasMark);
    EXPECT_EQ(mob->markImageId, 12);
    dispatch(-112, Payload().byte(0).byte(0).bytes());
    EXPECT_FALSE(mob->hasMark);
    dispatch(-112, Payload().byte(2).bytes());
    EXPECT_FALSE(mob->hasMark);
}

TEST_F(MonsterMessagesTest, PetAttacksTheMonster) {
    auto owner = addPlayer(42);
    // The owner has no pet yet, so this message must pass without using one.
    dispatch(83, Payload().intv(42).byte(0).bytes());
    owner->pet = addMonster();
    // There is no monster 9, so the pet stays at STATUS_STAND; index 0 afterwards makes it attack.
    dispatch(83, Payload().intv(42).byte(9).bytes());
    EXPECT_EQ(owner->pet->status, Monster::STATUS_STAND);
    dispatch(83, Payload().intv(42).byte(0).bytes());
    EXPECT_EQ(owner->pet->status, Monster::STATUS_ATTACK);
    EXPECT_EQ(owner->pet->monsterTarget.lock(), mob);
}

}  // namespace
}  // namespace herotest
