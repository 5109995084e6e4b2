/*
 * Feeds hand-built payloads of the combat commands 54, -4, -60, 56, -45 and -94 through dispatch()
 * and checks what they leave on players, monsters, static flags and fly texts. The fixture lays
 * out a fixed scene under a manual clock, so directions, time stamps and text positions come out
 * as exact numbers. Table tests call restart() before each case and then set the fields that case
 * depends on. Damage is followed in two stages, from the message that stores it as pending to the
 * missile that takes it off the hp. One test repeats the auto-fight check over a socket session,
 * where the order of messages on the wire is the evidence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "gfx/FrameTable.h"
#include "ui/FlyingEffect.h"
#include "map_handler_fixture.h"
#include "server_session_fixture.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

namespace herotest {
namespace {

// Far above the cooldowns used here, so a computed stamp such as 5,000,000 - 7,500 cannot be
// mistaken for the small stamps 1 and 77 that the cooldown tests start from.
constexpr int64_t kNow = 5'000'000;

// The WorldScreen and EffectTable state set here is static and outlives a test object. SetUp
// therefore clears it before use, and TearDown clears it again for the tests that follow.
class SkillUseTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        engine::Clock::useManual(kNow);
        // The loop below appends to a static list. With entries left over, slot 50 could exist and
        // the tests for skill numbers past the end would no longer test that.
        WorldScreen::skillPaints.clear();
        for (int32_t i = 0; i < 50; ++i) {
            // A separate object per slot lets tests compare skillInUse by pointer. The ids run
            // from 300 to 349, so an id cannot pass for an index from 0 to 49.
            auto s = std::make_shared<WorldRecordA>();
            s->id = 300 + i;
            WorldScreen::skillPaints.push_back(s);
        }
        WorldScreen::autoPlayOn = false;
        WorldScreen::autoFightAllowed = false;
        WorldScreen::autoFightPaused = false;
        WorldScreen::skillStun = false;
        EffectTable::effects.removeAllElements();
        // The x values fix the expected directions: targets at 40 and 60 lie left of the attacker
        // at 100 and give dir -1, while the one at 160 gives 1. Messages name monsters by their
        // place in the order added, so left is 0 and right is 1.
        attacker = addPlayer(7, 100, 100);
        other = addPlayer(8, 60, 100);
        left = addMonster(40, 80);
        right = addMonster(160, 80);
    }

    void TearDown() override {
        WorldScreen::skillPaints.clear();
        WorldScreen::autoPlayOn = false;
        WorldScreen::autoFightAllowed = false;
        WorldScreen::autoFightPaused = false;
        WorldScreen::skillStun = false;
        EffectTable::effects.removeAllElements();
        // The manual clock is shared by the whole process. If it stayed on, later tests would see
        // time standing still at kNow.
        engine::Clock::useReal();
        MapHandlerTest::TearDown();
    }

    // Looks up by skill number, not by the record's id: paint(3) is the record with id 303. Here n
    // must be below 50, since operator[] does not check it.
    static const std::shared_ptr<WorldRecordA>& paint(size_t n) { return WorldScreen::skillPaints[n]; }

    std::shared_ptr<Char> attacker, other;
    std::shared_ptr<Monster> left, right;
};

// The edge cases of the combat commands, each with what it must leave behind.
TEST_F(SkillUseTest, EdgeCases) {
    struct Case {
        const char* name;
        int8_t command;
        // A function and not ready bytes, because some cases also prepare state in it, such as a
        // moveTarget or a skill for the hero. It must therefore run after restart() and before the
        // dispatch.
        std::function<Bytes()> payload;
        // Reads the fixture's members when it is called, so it sees the objects of the current
        // case. A failed ASSERT inside returns from this function only, and the loop goes on to
        // the next case.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"54 reads no eleventh monster", 54,
         [this] {
             Payload p;
             p.intv(7).byte(3);
             // Ten entries alternate between 0 and 1, and the byte 5 after them is an eleventh
             // that must not enter the list.
             for (int i = 0; i < 10; ++i) p.byte(i % 2);
             return p.byte(5).bytes();
         },
         [this] {
             ASSERT_EQ(attacker->attackedMonsters.size(), 10u);
             EXPECT_EQ(attacker->attackedMonsters.front(), left);
             EXPECT_EQ(attacker->mobFocus, left);
             EXPECT_EQ(attacker->dir, -1);
             EXPECT_EQ(attacker->skillInUse, paint(3));
         }},
        {"54 without monsters starts the animation only", 54, [this] { return Payload().intv(7).byte(3).bytes(); },
         [this] {
             EXPECT_EQ(attacker->skillInUse, paint(3));
             EXPECT_TRUE(attacker->attackedMonsters.empty());
             // The loop below sets this focus before the dispatch, so the check shows that an
             // attack without targets does not clear the old one.
             EXPECT_EQ(attacker->charFocus, other);
         }},
        {"54 whose first entry names nothing stores no targets", 54,
         [this] { return Payload().intv(7).byte(3).byte(9).byte(0).bytes(); },
         [this] {
             // Index 9 names no monster. As the first entry it ends the list, so the valid index 0
             // behind it is not taken either.
             EXPECT_TRUE(attacker->attackedMonsters.empty());
             EXPECT_EQ(attacker->charFocus, other);
         }},
        {"-60 from the hero with more 0 changes nothing", -60,
         [this] { return Payload().intv(1).byte(2).byte(3).intv(8).byte(0).bytes(); },
         [this] {
             // In the hero's own form, the two bytes 2 and 3 are followed directly by the target
             // id 8. The 0 after the id means that no damage block follows.
             EXPECT_EQ(other->hp, 500);
             EXPECT_EQ(other->pendingDamage, 0);
             EXPECT_TRUE(flyTexts().empty());
         }},
        {"-60 from the hero with damage on its target", -60,
         [this] { return Payload().intv(1).byte(2).byte(3).intv(8).byte(1).byte(0).intv(30).byte(0).byte(1).bytes(); },
         [this] {
             // The block after the 1 is type 0, damage 30, not dead, critical. Type 0 takes the
             // damage at once, 500 - 30 = 470, and the critical flag shows as the 3 at the end of
             // the text entry, where a plain hit has 0.
             EXPECT_EQ(other->hp, 470);
             EXPECT_EQ(flyTexts(), (std::vector<FlyText>{{"-30", 60, 68, 3}}));
         }},
        {"-60 with skill type 1 keeps the damage pending", -60,
         [this] { return Payload().intv(7).byte(4).byte(1).intv(8).byte(1).byte(1).intv(30).byte(1).byte(0).bytes(); },
         [this] {
             // This block is type 1, damage 30, dead, not critical. The three values wait in the
             // pending fields, and neither hp nor text may change until the hit lands.
             EXPECT_EQ(other->hp, 500);
             EXPECT_EQ(other->pendingDamage, 30);
             EXPECT_TRUE(other->pendingDeath);
             EXPECT_FALSE(other->pendingCrit);
             EXPECT_EQ(attacker->attackedChars, (std::vector<std::shared_ptr<Char>>{other}));
             EXPECT_EQ(attacker->charFocus, other);
             EXPECT_EQ(attacker->mobFocus, nullptr);
             EXPECT_EQ(attacker->dir, -1);
             EXPECT_TRUE(flyTexts().empty());
         }},
        {"-60 whose first target is not on the map ends", -60,
         [this] { return Payload().intv(7).byte(4).byte(1).intv(99).byte(1).byte(0).intv(30).byte(0).byte(0).bytes(); },
         [this] {
             // The animation starts before the targets are looked up, so it stays although id 99
             // is unknown. The focus is still the one the loop set.
             EXPECT_EQ(attacker->skillInUse, paint(4));
             EXPECT_TRUE(attacker->attackedChars.empty());
             EXPECT_EQ(attacker->charFocus, other);
         }},
        {"-60 jumps a walking attacker to its target point first", -60,
         [this] {
             // Must be in place before the dispatch, so it is set while the payload is built. The
             // attacker stands at 100,100 and has to end on this point, even though the message
             // has a target count of 0.
             attacker->moveTarget = std::make_shared<ScreenRect>(130, 90);
             return Payload().intv(7).byte(4).byte(0).byte(0).bytes();
         },
         [this] {
             EXPECT_EQ(attacker->x, 130);
             EXPECT_EQ(attacker->y, 90);
             EXPECT_EQ(attacker->skillInUse, paint(4));
         }},
        {"56 with damage 0 shows a miss and no hurt", 56,
         [this] { return Payload().intv(8).intv(420).intv(0).byte(0).byte(-1).bytes(); },
         [this] {
             // The hp is taken from the message as it stands, with no subtraction. The miss text
             // ends in 4, and the effect id -1 adds nothing to the effect table.
             EXPECT_EQ(other->hp, 420);
             EXPECT_EQ(other->hurtTicks, 0);
             EXPECT_EQ(flyTexts(), (std::vector<FlyText>{{"Miss", 60, 68, 4}}));
             EXPECT_EQ(EffectTable::effects.size(), 0);
         }},
        {"56 on the hero: hurt, hit effect and a critical text", 56,
         [this] { return Payload().intv(1).intv(420).intv(25).byte(1).byte(6).bytes(); },
         [this] {
             // Again the 420 that was sent, not 500 - 25 = 475. The 25 goes into the text.
             EXPECT_EQ(hero->hp, 420);
             // This 6 is the length of the hurt state and not the effect id 6 from the message:
             // the next case gets the same length with effect id -1.
             EXPECT_EQ(hero->hurtTicks, 6);
             EXPECT_EQ(flyTexts(), (std::vector<FlyText>{{"-25", 200, 260, 3}}));
             ASSERT_EQ(EffectTable::effects.size(), 1);
             const auto e = EffectTable::effects.elementAt(0);
             // The effect sits at the hero's own position, 200,300, while the text starts 40
             // higher, at 260.
             EXPECT_EQ((std::vector<int32_t>{e->id, e->x, e->y, e->layer, e->loops, e->period}),
                       (std::vector<int32_t>{6, 200, 300, 3, 1, -1}));
         }},
        {"56 in fight mode 4 shows no text", 56,
         [this] {
             // Suppresses the text alone. The hurt state must still start, which is why the check
             // looks at both.
             other->pkType = 4;
             return Payload().intv(8).intv(420).intv(25).byte(0).byte(-1).bytes();
         },
         [this] {
             EXPECT_EQ(other->hurtTicks, 6);
             EXPECT_TRUE(flyTexts().empty());
         }},
        {"-45 begin with skill 41 reads both lists, applies neither", -45,
         [this] { return Payload().byte(0).intv(7).shortv(41).byte(1).byte(0).byte(5).byte(1).intv(1).byte(5).bytes(); },
         [this] {
             // After the skill number come a monster count with pairs of index and seconds, then a
             // player count with pairs of id and seconds. Skill 41 starts its animation, yet
             // nobody is stunned, unlike with skill 44 in StunningSkillBegins.
             EXPECT_EQ(attacker->skillInUse, paint(41));
             EXPECT_FALSE(left->skillStun);
             EXPECT_FALSE(hero->skillStun);
             EXPECT_FALSE(WorldScreen::skillStun);
         }},
        {"-45 begin with skill 49 applies neither", -45,
         [this] { return Payload().byte(0).intv(1).shortv(49).byte(1).byte(0).byte(5).byte(1).intv(8).byte(5).bytes(); },
         [this] {
             EXPECT_FALSE(left->skillStun);
             EXPECT_FALSE(other->skillStun);
         }},
        {"-94 with remaining 0 makes the skill ready at once", -94,
         [this] {
             auto s = std::make_shared<IconRecord>();
             s->skillId = -2;
             s->coolDown = 4000;
             // Puts the skill on full cooldown before the message. The stamp then moves back by
             // cooldown minus remaining, 4000 - 0, which makes the wait over at kNow.
             s->lastUseTime = kNow;
             hero->skills.addElement(s);
             return Payload().shortv(-2).intv(0).bytes();
         },
         [this] { EXPECT_EQ(hero->skills.elementAt(0)->lastUseTime, kNow - 4000); }},
        {"-94 empty changes nothing", -94,
         [this] {
             auto s = std::make_shared<IconRecord>();
             s->skillId = 3;
             s->coolDown = 4000;
             // Unlike any stamp computed from kNow, so an unwanted write would show.
             s->lastUseTime = 77;
             hero->skills.addElement(s);
             return Bytes{};
         },
         [this] { EXPECT_EQ(hero->skills.elementAt(0)->lastUseTime, 77); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the assignments below, which give each case its known start: a focus that
        // some cases expect to be kept, and the 500 hp from which 470 is reckoned.
        restart();
        attacker->charFocus = other;
        other->hp = 500;
        other->maxHp = 900;
        hero->hp = 500;
        const Bytes payload = c.payload();
        dispatch(c.command, payload);
        c.check();
    }
}

// One message carries both kinds of target. After skill 5 come the monster count 2 with indexes 1
// and 0, then the player ids 9 and 1 with no count byte of their own. Both lists keep the order of
// the message, so right stands before left.
TEST_F(SkillUseTest, MonstersAndPlayersOfOneAttack) {
    const std::shared_ptr<Char> third = addPlayer(9, 150, 100);
    dispatch(-4, Payload().intv(7).byte(5).byte(2).byte(1).byte(0).intv(9).intv(1).bytes());
    EXPECT_EQ(attacker->skillInUse, paint(5));
    EXPECT_EQ(attacker->attackedMonsters, (std::vector<std::shared_ptr<Monster>>{right, left}));
    EXPECT_EQ(attacker->attackedChars, (std::vector<std::shared_ptr<Char>>{third, hero}));
    // With both kinds present, the first player takes the focus and the monster focus ends empty.
    EXPECT_EQ(attacker->charFocus, third);
    EXPECT_EQ(attacker->mobFocus, nullptr);
    // The first monster at 160 and the first player at 150 both lie to the right of the attacker
    // at 100.
    EXPECT_EQ(attacker->dir, 1);
}

// The id 8 behind a monster count of 0 is not made a target. The focus is null here, not kept,
// because this test sets none beforehand.
TEST_F(SkillUseTest, MonsterCountZeroLeavesThePlayerListUnapplied) {
    dispatch(-4, Payload().intv(7).byte(5).byte(0).intv(8).bytes());
    EXPECT_EQ(attacker->skillInUse, paint(5));
    EXPECT_TRUE(attacker->attackedChars.empty());
    EXPECT_EQ(attacker->charFocus, nullptr);
}

// Counts that size the target lists: a negative one, or one the message cannot hold, ends the
// command with the animation started and no list made.
TEST_F(SkillUseTest, BadTargetCountsEndTheCommand) {
    struct Case {
        const char* name;
        int8_t command;
        // Ready bytes are enough here: no case prepares state, so they can be built once, before
        // the first restart().
        Bytes payload;
    };
    // A count is measured against the bytes left. In the second case 100 monsters face a single
    // byte, and in the last one 2 ids need 8 bytes where only the 4 of id 8 remain.
    const Case cases[] = {
        {"-4 negative", -4, Payload().intv(7).byte(5).byte(-1).byte(0).intv(8).bytes()},
        {"-4 beyond the message", -4, Payload().intv(7).byte(5).byte(100).byte(0).bytes()},
        {"-60 negative", -60, Payload().intv(7).byte(5).byte(-3).intv(8).byte(1).byte(0).intv(9).byte(0).byte(0).bytes()},
        {"-60 beyond the message", -60, Payload().intv(7).byte(5).byte(2).intv(8).bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        other->hp = 500;
        dispatch(c.command, c.payload);
        EXPECT_EQ(attacker->skillInUse, paint(5));
        EXPECT_TRUE(attacker->attackedMonsters.empty());
        EXPECT_TRUE(attacker->attackedChars.empty());
        EXPECT_EQ(attacker->charFocus, nullptr);
        EXPECT_EQ(other->hp, 500);
    }
}

// A skill number outside the skill table ends the command before anything changes.
TEST_F(SkillUseTest, SkillNumbersOutsideTheTable) {
    struct Case {
        const char* name;
        int8_t command;
        Bytes payload;
    };
    // The table has slots 0 to 49, so 50 is the first number past it. As bytes, 200 and 255 fall
    // outside whether they are read unsigned or as -56 and -1.
    const Case cases[] = {
        {"54", 54, Payload().intv(7).byte(200).byte(0).bytes()},
        {"-4", -4, Payload().intv(7).byte(255).byte(1).byte(0).intv(8).bytes()},
        {"-60", -60, Payload().intv(7).byte(50).byte(1).intv(8).byte(1).byte(0).intv(9).byte(0).byte(0).bytes()},
        {"-45 begin", -45, Payload().byte(0).intv(7).shortv(-3).byte(1).byte(0).byte(5).byte(0).bytes()},
        {"-45 auto skill", -45, Payload().byte(6).intv(7).shortv(-1).bytes()},
        {"-45 auto skill past the end", -45, Payload().byte(8).intv(7).shortv(50).bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        other->hp = 500;
        dispatch(c.command, c.payload);
        EXPECT_EQ(attacker->skillInUse, nullptr);
        EXPECT_TRUE(attacker->attackedMonsters.empty());
        EXPECT_TRUE(attacker->attackedChars.empty());
        EXPECT_EQ(attacker->mobFocus, nullptr);
        EXPECT_FALSE(left->skillStun);
        EXPECT_EQ(other->hp, 500);
    }
}

// The pause request goes out when auto-fight is running, is allowed and is not yet paused. Sending
// it raises autoFightPaused, and that flag keeps later hits quiet: the hero is hit four times
// here, twice in each message, for at most one request.
TEST_F(SkillUseTest, AnAttackOnTheHeroPausesAutoFightOnce) {
    struct Case {
        const char* name;
        bool running, allowed, paused;
        size_t requests;
    };
    const Case cases[] = {
        {"running and allowed", true, true, false, 1},
        {"already paused", true, true, true, 0},
        {"not allowed", true, false, false, 0},
        {"not running", false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        WorldScreen::autoPlayOn = c.running;
        WorldScreen::autoFightAllowed = c.allowed;
        WorldScreen::autoFightPaused = c.paused;
        // The hero twice in one list, then a second attack.
        const Bytes attack = Payload().intv(7).byte(2).byte(2).intv(1).intv(1).byte(0).bytes();
        dispatch(-60, attack);
        dispatch(-60, attack);
        const std::vector<Bytes> sent = sentOf(21);
        // Has to stop on a mismatch, since sent.front() below is undefined on an empty list.
        ASSERT_EQ(sent.size(), c.requests);
        if (c.requests) {
            EXPECT_EQ(sent.front(), Bytes{-1});
            EXPECT_TRUE(WorldScreen::autoFightPaused);
        }
        // Holds in all four cases: the focus on the hero does not depend on the state of
        // auto-fight.
        EXPECT_EQ(attacker->charFocus, hero);
    }
}

// Runs the same scene with the messages arriving from a scripted server through a session, not
// through dispatch().
class SkillUseServerTest : public WithServerSession<SkillUseTest> {};

// Two attacks on the hero under a running auto-fight put one pause request on the wire.
TEST_F(SkillUseServerTest, AttacksOnTheHeroUnderAutoFightSendThePauseOnce) {
    constexpr int8_t kMarker = 55;
    constexpr int8_t kEvent = 9;
    WorldScreen::autoPlayOn = true;
    WorldScreen::autoFightAllowed = true;
    const Bytes attack = Payload().intv(7).byte(2).byte(2).intv(1).intv(1).byte(0).bytes();
    FakeGameServer server;
    // The world event after the attacks shows that both were handled.
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22})
        .send(-60, attack)
        .send(-60, attack)
        .send(-117, Payload().byte(kEvent).bytes())
        .expect(21, [](ByteReader& r) { return r.available() == 1 && r.readByte() == -1; }, "no target")
        .expect(kMarker);
    server.start();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([this] { return world->eventKind == kEvent; }));
    // Sent only once the world event has been handled. A second pause request would by then be
    // ahead of it and reach the server where the script expects the marker.
    session->sendMessage(std::make_shared<NetMessage>(kMarker));
    expectClean(server);
    EXPECT_TRUE(WorldScreen::autoFightPaused);
    EXPECT_EQ(attacker->charFocus, hero);
}

// A thrown attack on another player: the damage waits for the missile, then shows and is taken.
TEST_F(SkillUseTest, APendingHitOnAnotherPlayerLandsWithTheMissile) {
    auto missile = std::make_shared<FrameTable>();
    missile->stepsPerTick = 1;
    missile->speed = 1024;
    // Slot 1 holds the missile that the FlyingEffect below is created with, and slot 0 stays null.
    // With this step count and speed, a single update() reaches the aim point.
    WorldScreen::dartTemplates = {nullptr, missile};
    other->hp = other->maxHp = 500;
    dispatch(-60, Payload().intv(7).byte(4).byte(1).intv(8).byte(1).byte(1).intv(30).byte(0).byte(0).bytes());
    EXPECT_EQ(other->hp, 500);
    // The missile is given an attacker and an aim point but no target, so the focus that the
    // message set is confirmed before it is made.
    ASSERT_EQ(attacker->charFocus, other);
    // the aim point: 10 px on the attacker's side of the target, half its height up
    FlyingEffect e(attacker, 1, nullptr, other->x + 10, other->y - other->getHeight() / 2);
    e.update();
    EXPECT_FALSE(e.isActive);
    // The pending 30 is taken on landing, 500 - 30 = 470. The hit was not critical, so its text
    // entry ends in 0.
    EXPECT_EQ(other->hp, 470);
    EXPECT_EQ(flyTexts(), (std::vector<FlyText>{{"-30", 60, 68, 0}}));
    // Static like skillPaints, but neither SetUp nor TearDown of SkillUseTest resets it.
    WorldScreen::dartTemplates.clear();
}

// A hit of type 3 that is marked deadly raises the death flag and locks the input at once, while
// its 40 damage is still pending.
TEST_F(SkillUseTest, DeathBlowOnTheHeroHoldsItsInputUntilTheHitLands) {
    hero->hp = 500;
    dispatch(-60, Payload().intv(7).byte(2).byte(1).intv(1).byte(1).byte(3).intv(40).byte(1).byte(0).bytes());
    EXPECT_TRUE(hero->pendingDeath);
    EXPECT_TRUE(Char::inputLocked);
    EXPECT_EQ(hero->pendingDamage, 40);
    EXPECT_EQ(hero->hp, 500);   // the attacker's animation lands it later
}

// The two commands differ in when they apply what they read. Command 56 writes hp and the hurt
// state before it needs the critical flag, so only the text is lost when the flag is missing.
// Command -60 sets the focus first but reads its damage block whole, so one missing flag leaves
// neither pending damage nor pending death.
TEST_F(SkillUseTest, PayloadOneFieldShortKeepsWhatWasRead) {
    other->hp = 500;
    dispatch(56, Payload().intv(8).intv(420).intv(25).bytes());
    EXPECT_EQ(other->hp, 420);
    EXPECT_EQ(other->hurtTicks, 6);
    EXPECT_TRUE(flyTexts().empty());

    dispatch(-60, Payload().intv(7).byte(4).byte(1).intv(8).byte(1).byte(1).intv(30).byte(1).bytes());
    EXPECT_EQ(attacker->charFocus, other);
    EXPECT_EQ(other->pendingDamage, 0);
    EXPECT_FALSE(other->pendingDeath);
}

TEST_F(SkillUseTest, StunningSkillBegins) {
    // Lowered first, so that the true expected below must come from the message.
    hero->lockMove = false;
    const std::shared_ptr<Char> casting = addPlayer(9, 10, 10);
    // A player already holding a cast is passed over by the stun, although the message lists it
    // with 8 seconds.
    casting->castHold = true;
    // Type 0, user 7, skill 44. Two monsters follow as index and seconds, (1, 4) and (9, 4), then
    // three players as id and seconds, (1, 6), (8, 7) and (9, 8). No monster has index 9; it is
    // skipped, and the player list behind it is still read.
    dispatch(-45, Payload()
                      .byte(0).intv(7).shortv(44)
                      .byte(2).byte(1).byte(4).byte(9).byte(4)
                      .byte(3).intv(1).byte(6).intv(8).byte(7).intv(9).byte(8)
                      .bytes());
    EXPECT_EQ(attacker->skillInUse, paint(44));
    EXPECT_EQ(attacker->hoverTicks, 20);   // no ground under it
    EXPECT_TRUE(right->skillStun);
    EXPECT_EQ(right->secondsLeft, 4);
    EXPECT_EQ(right->startTime, kNow);
    EXPECT_EQ(right->lastTime, kNow);
    EXPECT_FALSE(left->skillStun);
    EXPECT_TRUE(hero->skillStun);
    EXPECT_EQ(hero->skillStunSeconds, 6);
    // Stunning the hero goes further than stunning another player: it also raises this static flag
    // and locks the hero's movement.
    EXPECT_TRUE(WorldScreen::skillStun);
    EXPECT_TRUE(hero->lockMove);
    EXPECT_TRUE(other->skillStun);
    EXPECT_EQ(other->skillStunSeconds, 7);
    EXPECT_EQ(other->holdMs, 7);
    EXPECT_EQ(other->stateStartMs, kNow);
    EXPECT_FALSE(casting->skillStun);
}

TEST_F(SkillUseTest, SkillPhases) {
    using Step = std::function<void()>;
    struct Case {
        const char* name;
        int8_t type;
        int32_t userId;
        int16_t value;
        // prepare runs between restart() and the dispatch, for cases that need a certain race or a
        // charge already under way.
        Step prepare, check;
    };
    // Calling an empty std::function throws, so cases without preparation carry this no-op.
    const Step nothing = [] {};
    const Case cases[] = {
        {"charge", 1, 7, 0, nothing, [this] { EXPECT_TRUE(attacker->charging); }},
        {"the hero's charge is not replayed", 1, 1, 0, nothing,
         [this] { EXPECT_FALSE(hero->charging); }},
        {"charge ends", 3, 7, 0, [this] { attacker->charging = true; },
         [this] { EXPECT_FALSE(attacker->charging); }},
        {"the hero's charge ends", 3, 1, 0, [this] { hero->charging = true; },
         [this] { EXPECT_FALSE(hero->charging); }},
        {"hero's phase time", 4, 1, 3000, nothing,
         [this] {
             // The hero's phase is 1000 shorter than the value sent, 3000 - 1000 = 2000, while
             // another player below gets the full 3000. Under type 7 the hero's value stays as
             // sent, 1500.
             EXPECT_EQ(hero->holdMs, 2000);
             EXPECT_EQ(hero->stateStartMs, kNow);
             EXPECT_FALSE(hero->castHold);
         }},
        {"another race-1 player holds", 4, 7, 3000, [this] { attacker->race = 1; },
         [this] {
             // In type 4 the race picks the pose: 1 holds, 0 rises and 2 does neither, though its
             // time is stored all the same.
             EXPECT_TRUE(attacker->castHold);
             EXPECT_FALSE(attacker->castRise);
             EXPECT_EQ(attacker->holdMs, 3000);
             EXPECT_EQ(attacker->stateStartMs, kNow);
             EXPECT_EQ(attacker->lastSkillId, 12);
             EXPECT_TRUE(attacker->skillPhaseFlag);
         }},
        {"another race-0 player rises", 4, 7, 3000, [this] { attacker->race = 0; },
         [this] {
             EXPECT_TRUE(attacker->castRise);
             EXPECT_FALSE(attacker->castHold);
         }},
        {"a race-2 player only takes the phase", 4, 7, 3000, [this] { attacker->race = 2; },
         [this] {
             EXPECT_FALSE(attacker->castRise);
             EXPECT_FALSE(attacker->castHold);
             EXPECT_EQ(attacker->holdMs, 3000);
         }},
        {"hero's second phase", 7, 1, 1500, nothing, [this] { EXPECT_EQ(hero->holdMs, 1500); }},
        {"another player's second phase holds", 7, 8, 1500, nothing,
         [this] {
             EXPECT_TRUE(other->castHold);
             EXPECT_EQ(other->holdMs, 1500);
             EXPECT_EQ(other->stateStartMs, kNow);
         }},
        {"clear", 5, 7, 0, [this] { attacker->castRise = true; },
         [this] { EXPECT_FALSE(attacker->castRise); }},
        {"auto skill", 6, 7, 0, nothing, [this] { EXPECT_EQ(attacker->skillInUse, paint(12)); }},
        {"auto skill of the hero", 6, 1, 0, nothing, [this] { EXPECT_EQ(hero->skillInUse, paint(12)); }},
        {"auto skill, second form", 8, 7, 0, nothing,
         [this] { EXPECT_EQ(attacker->skillInUse, paint(12)); }},
        {"second form not for the hero", 8, 1, 0, nothing,
         [this] { EXPECT_EQ(hero->skillInUse, nullptr); }},
        {"type 2 does nothing", 2, 7, 0, [this] { attacker->charging = true; },
         [this] {
             // The charge raised in prepare shows that type 2 does not end it, as type 3 would.
             EXPECT_TRUE(attacker->charging);
             EXPECT_EQ(attacker->skillInUse, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.prepare();
        dispatch(-45, Payload().byte(c.type).intv(c.userId).shortv(12).shortv(c.value).bytes());
        c.check();
    }
}

// A new stamp is kNow - (coolDown - remaining); for the first skill that is kNow - (10000 - 2500).
// Two skills share id 4 and are judged one by one against the same 2500. The id 6 at the end has
// no time behind it and must not undo what was applied before.
TEST_F(SkillUseTest, CooldownsOfTheHerosSkills) {
    auto make = [this](int16_t id, int32_t coolDown) {
        auto s = std::make_shared<IconRecord>();
        s->skillId = id;
        s->coolDown = coolDown;
        s->lastUseTime = 1;
        hero->skills.addElement(s);
        return s;
    };
    const auto a = make(4, 10000), b = make(4, 2000), c = make(5, 3000);
    dispatch(-94, Payload().shortv(4).intv(2500).shortv(5).intv(3000).shortv(6).bytes());
    EXPECT_EQ(a->lastUseTime, kNow - 7500);
    EXPECT_EQ(b->lastUseTime, 1);   // longer than its cooldown
    // A remaining time equal to the cooldown, 3000 of 3000, leaves the old stamp too. It has to be
    // shorter to count.
    EXPECT_EQ(c->lastUseTime, 1);
}

}  // namespace
}  // namespace herotest
