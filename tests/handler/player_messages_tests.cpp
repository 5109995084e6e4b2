/*
 * Sends the server's messages about players and NPCs through dispatch and checks what they leave
 * on the map: arrival and removal, moves, death and revival, teleports, transformation, clan, bag
 * and visibility. An arrival is built by playerAdd from two ids, the character record and the
 * AddTail fields, in the order the handler reads them. The character, monster, NPC and effect
 * lists are static, so loops over several rows empty the ones they check before each message. Flag
 * requests are read back from the messages the client sent.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "engine/Log.h"
#include "map_handler_fixture.h"
#include "support/Harness.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/NpcTemplate.h"
#include "world/TransportAnimation.h"
#include "world/objects/chars/EffectCharacter.h"

namespace herotest {
namespace {

// Effect 107 entries the world effect table gained (a character freezing or coming back).
inline int effect107Count() {
    int n = 0;
    // An entry may be null, so it is tested before its id is read.
    for (const auto& e : EffectTable::effects) n += e && e->id == 107 ? 1 : 0;
    return n;
}

// The fields that follow the character record in command -5, with defaults for a plain arrival: on
// foot, not transformed and without a mount. Tests fill it by position, as in {0, 2, -1, 3, 1}, so
// the order of the fields matters.
struct AddTail {
    int8_t flyIn = 0;
    int8_t monkeyKind = 0;
    int16_t mountId = -1;
    int8_t cflag = 3;
    int8_t aura = 1;
};

class PlayerMessagesTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        // With no flag table loaded, an arriving character's flag has to be requested from the
        // server, which askedFlag() relies on.
        WorldScreen::flagTable.removeAllElements();
    }
    // After the two ids and the record, the tail adds 1 + 1 + 2 + 1 + 1 = 6 bytes. Changing the
    // order here would shift every later field the handler reads.
    static Bytes playerAdd(int32_t charId, int32_t clanId, const RecordFields& f = {}, const AddTail& t = {}) {
        Payload p;
        p.intv(charId).intv(clanId);
        writeRecord(p, f);
        p.byte(t.flyIn).byte(t.monkeyKind).shortv(t.mountId).byte(t.cflag).byte(t.aura);
        return p.bytes();
    }
    // The flag of the last flag-table request (-103 [2, flag]); -999 without one.
    int32_t askedFlag() const {
        // Searches from the newest message back, so an earlier request does not hide the latest. A
        // flag is a single byte, so -999 can't be mistaken for one.
        for (auto it = main->sent.rbegin(); it != main->sent.rend(); ++it)
            if (it->command == -103 && it->payload.size() == 2 && it->payload[0] == 2) return it->payload[1];
        return -999;
    }
};

// The monkeyKind 2 ends up as the transform, and mount -1 means no mount.
TEST_F(PlayerMessagesTest, PlayerAddPutsANewCharacterOnTheMap) {
    dispatch(-5, playerAdd(42, 7, {}, {0, 2, -1, 3, 1}));
    ASSERT_EQ(WorldScreen::charList.size(), 1);
    auto c = WorldScreen::charList.elementAt(0);
    EXPECT_EQ(c->charId, 42);
    EXPECT_EQ(c->clanId, 7);
    EXPECT_FALSE(c->specialAura);
    EXPECT_EQ(c->name, "Ann");
    EXPECT_EQ(c->transform, 2);
    EXPECT_FALSE(c->hasMount);
    EXPECT_EQ(c->cflag, 3);
    EXPECT_TRUE(c->hasAura114);
    // no flag table yet: the flag is asked for
    EXPECT_EQ(askedFlag(), 3);
}

// A server that sends broken player records without end fills the log with a few lines and a
// count, not a line each.
TEST_F(PlayerMessagesTest, TenThousandBrokenRecordsGiveAFewLogLinesAndTheCount) {
    tsupport::TempDir dir("player-log");
    const std::string file = dir.file("err.log");
    ASSERT_TRUE(engine::log::setTarget(file));
    // The payload stops one byte into the record, so each of the ten thousand messages fails in
    // the same way.
    const Bytes broken = Payload().intv(42).intv(7).byte(1).bytes();
    for (int i = 0; i < 10'000; ++i) dispatch(-5, broken);
    // The log leaves the file before the file is read back.
    engine::log::setTarget("");
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_LE(lines.size(), 30u);
    ASSERT_FALSE(lines.empty());
    // Of 10,000 failures 9,990 are only counted, so ten were written in full; the count must be
    // the last line of the file.
    EXPECT_NE(lines.back().find("9990 more lines like \"PLAYER RECORD FAILED\""), std::string::npos) << lines.back();
}

// The clan id and the fly-in value choose how a character arrives. Clan -100 creates an
// EffectCharacter and -2 only marks an ordinary one. Fly-in 1 brings a craft only at y 10 or above
// on the screen, 3 brings vehicle 3, and 2 plays effect 107 at any height.
TEST_F(PlayerMessagesTest, PlayerAddEdgeCases) {
    struct Case {
        const char* name;
        int32_t clanId;
        int16_t y;
        int8_t flyIn;
        bool effectCharacter, marker, effect107, transport;
        int32_t vehicle;
    };
    const Case cases[] = {
        {"effect character", -100, 100, 0, true, false, false, false, 0},
        {"clan marker", -2, 100, 0, false, true, false, false, 0},
        {"fly in at y 10 rides the race", 5, 10, 1, false, false, false, true, 1},
        {"fly in 3 rides vehicle 3", 5, 0, 3, false, false, false, true, 3},
        {"fly in at y 11 walks", 5, 11, 1, false, false, false, false, 0},
        {"fly in 2 at any height", 5, 500, 2, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::charList.removeAllElements();
        EffectTable::effects.removeAllElements();
        TransportAnimation::list.removeAllElements();
        // The lock is static, so it is cleared here to make the check below speak for this message
        // alone.
        Char::inputLocked = false;
        RecordFields f;
        // For fly-in 1 the vehicle is the character's race, which is why that row expects 1, while
        // fly-in 3 gives vehicle 3 whatever the race.
        f.race = 1;
        f.y = c.y;
        AddTail t;
        t.flyIn = c.flyIn;
        dispatch(-5, playerAdd(42, c.clanId, f, t));
        ASSERT_EQ(WorldScreen::charList.size(), 1);
        auto added = WorldScreen::charList.elementAt(0);
        // The list holds plain character pointers, so only the cast tells which class was created.
        EXPECT_EQ(dynamic_cast<EffectCharacter*>(added.get()) != nullptr, c.effectCharacter);
        EXPECT_EQ(added->specialAura, c.marker);
        EXPECT_EQ(effect107Count(), c.effect107 ? 1 : 0);
        // Stops the test on a wrong count, because the craft at index 0 is read further down.
        ASSERT_EQ(TransportAnimation::list.size(), c.transport ? 1 : 0);
        // Another player's arrival holds that character, never the hero's input.
        EXPECT_EQ(added->inTransport, c.transport);
        EXPECT_FALSE(Char::inputLocked);
        if (c.transport) {
            const TransportAnimation& craft = *TransportAnimation::list.elementAt(0);
            EXPECT_EQ(craft.kind, c.vehicle);
            EXPECT_EQ(craft.charId, 42);
            EXPECT_EQ(craft.arriving, 1);
            EXPECT_FALSE(craft.isOwn);
            EXPECT_EQ(craft.x, added->x);
            EXPECT_EQ(craft.headPart, added->head);
        }
    }
}

// The whole message is read, but its name, transform and mount are dropped for a character already
// listed. Even the flag is only requested: cflag stays 0 while 9 goes out to the server.
TEST_F(PlayerMessagesTest, PlayerAddForAnIdOnTheMapOnlyPassesTheFlag) {
    auto existing = addPlayer(42);
    existing->name = "Old";
    dispatch(-5, playerAdd(42, 7, {}, {0, 2, 347, 9, 0}));
    ASSERT_EQ(WorldScreen::charList.size(), 1);
    EXPECT_EQ(WorldScreen::charList.elementAt(0), existing);
    EXPECT_EQ(existing->name, "Old");
    EXPECT_EQ(existing->cflag, 0);
    EXPECT_EQ(askedFlag(), 9);
}

// After a failed record the handler goes straight to cflag and aura and skips the fly-in,
// transform and mount fields. If it read those first, the 6 would be taken for the fly-in and flag
// 6 would not be requested.
TEST_F(PlayerMessagesTest, PlayerAddWithABrokenRecordAddsNoneAndReadsTheTail) {
    RecordFields f;
    f.effectCount = 1;
    f.effects = {{5, 0, 0, 0}};   // outside the table: the record fails after its last entry
    Payload p;
    p.intv(42).intv(7);
    writeRecord(p, f).byte(6).byte(1);   // cflag and aura follow the failed record at once
    dispatch(-5, p.bytes());
    EXPECT_EQ(WorldScreen::charList.size(), 0);
    EXPECT_EQ(askedFlag(), 6);
}

// The search must skip a null entry and a pet with another owner's id, then stop at the first
// match. That pet is moved to the new character, 40 above the record's position 120, 140, so to
// 120, 100; the second match stays at x 50.
TEST_F(PlayerMessagesTest, PlayerAddTakesTheFirstPetOfTheCharacter) {
    WorldScreen::monsterList.addElement(nullptr);
    auto other = addMonster();
    other->isSummoned = true;
    other->mobId = 9;
    auto pet = addMonster();
    pet->isSummoned = true;
    pet->mobId = 42;
    auto second = addMonster();
    second->isSummoned = true;
    second->mobId = 42;
    dispatch(-5, playerAdd(42, 7));
    auto c = WorldScreen::findCharacter(42);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pet, pet);
    EXPECT_EQ(pet->x, 120);
    EXPECT_EQ(pet->y, 100);
    EXPECT_EQ(second->x, 50);
}

TEST_F(PlayerMessagesTest, MountIds) {
    struct Case {
        int16_t mountId;
        bool hasMount, kindA, kindB, kindC;
        int16_t partId;
    };
    // -1 is no mount. 350, 396 and 532 each set one kind, and 347 is a mount of no special kind.
    // From 30000 the id itself is kept as the part id, while 29999 still gives 0.
    const Case cases[] = {
        {-1, false, false, false, false, 0},  {347, true, false, false, false, 0},
        {350, true, true, false, false, 0},   {396, true, false, true, false, 0},
        {532, true, false, false, true, 0},   {30000, true, false, false, false, 30000},
        {29999, true, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mountId);
        WorldScreen::charList.removeAllElements();
        AddTail t;
        t.mountId = c.mountId;
        dispatch(-5, playerAdd(42, 7, {}, t));
        auto added = WorldScreen::findCharacter(42);
        ASSERT_TRUE(added);
        EXPECT_EQ(added->hasMount, c.hasMount);
        EXPECT_EQ(added->mountKindA, c.kindA);
        EXPECT_EQ(added->mountKindB, c.kindB);
        EXPECT_EQ(added->mountKindC, c.kindC);
        EXPECT_EQ(added->mountPartId, c.partId);
    }
}

// Removal drops the first character with the id, so the twin with the same id stays in every row.
// An invisible character goes without the effect, so that its place is not given away, and one
// leaving by transport stays listed for now.
TEST_F(PlayerMessagesTest, PlayerRemove) {
    struct Case {
        const char* name;
        bool invisible, leaving;
        bool removed, effect;
    };
    const Case cases[] = {
        {"plain", false, false, true, true},
        {"invisible", true, false, true, false},
        {"leaving by transport", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::charList.removeAllElements();
        tsupport::clearTableEffects();
        auto ch = addPlayer(42, 70, 80);
        auto twin = addPlayer(42);
        ch->hasSpecialEffect = c.invisible;
        ch->leavingByTransport = c.leaving;
        dispatch(-6, Payload().intv(42).bytes());
        EXPECT_EQ(WorldScreen::charList.contains(ch), !c.removed);
        EXPECT_TRUE(WorldScreen::charList.contains(twin));
        // Effect 60 appears where the character stood, at 70, 80.
        EXPECT_EQ(effects(), (c.effect ? std::vector<Effect>{{60, 70, 80}} : std::vector<Effect>{}));
    }
}

TEST_F(PlayerMessagesTest, MovesAndPositions) {
    auto c = addPlayer(42);
    dispatch(-7, Payload().intv(42).shortv(400).shortv(100).bytes());
    EXPECT_EQ(c->x, 400);   // farther than a step: placed at once
    EXPECT_EQ(c->y, 100);
    EXPECT_GT(c->lastMoveTime, 0);
    // an id not on the map reads nothing more: a short payload is fine
    dispatch(-7, Payload().intv(9).bytes());
    EXPECT_EQ(c->x, 400);

    hero->x = 5;
    // The first of the two entries is the hero's. His position is left alone, but his 12 bytes
    // must still be read, or the second entry would start in the wrong place and 42 would not be
    // found.
    dispatch(18, Payload().byte(2).intv(1).shortv(9).shortv(9).intv(9).intv(42).shortv(10).shortv(20).intv(30).bytes());
    EXPECT_EQ(hero->x, 5);
    EXPECT_EQ(c->x, 10);
    EXPECT_EQ(c->y, 20);
    EXPECT_EQ(c->hp, 30);
    // The hit points go to both hp and hpCopy, so that the two do not drift apart.
    EXPECT_EQ(c->hpCopy, 30);
}

// Command -8 gives the pk flag and the place to fall to. Command 84 revives at a new position; it
// carries no hit points, so hp and mp are refilled from the maximums 50 and 60.
TEST_F(PlayerMessagesTest, DeathAndRevival) {
    auto c = addPlayer(42);
    c->maxHp = 50;
    c->maxMp = 60;
    dispatch(-8, Payload().intv(42).byte(4).shortv(300).shortv(310).bytes());
    EXPECT_EQ(c->pkFlag, 4);
    EXPECT_EQ(c->dieToX, 300);
    EXPECT_EQ(c->dieToY, 310);
    // Both are set dead by hand so that the return to STAND can only come from command 84.
    c->status = Char::STATUS_DEAD;
    hero->status = Char::STATUS_DEAD;
    dispatch(84, Payload().intv(42).shortv(11).shortv(12).bytes());
    EXPECT_EQ(c->hp, 50);
    EXPECT_EQ(c->mp, 60);
    EXPECT_EQ(c->x, 11);
    EXPECT_EQ(c->y, 12);
    EXPECT_EQ(c->status, Char::STATUS_STAND);
    dispatch(84, Payload().intv(1).shortv(13).shortv(14).bytes());
    EXPECT_EQ(hero->x, 13);
    EXPECT_EQ(hero->status, Char::STATUS_STAND);
}

TEST_F(PlayerMessagesTest, Teleports) {
    auto c = addPlayer(42);
    auto m = addMonster(77, 88);
    // The byte is an index into the monster list, not a monster id: index 0 is the monster at 77,
    // 88. The path starts with 0, followed by the target's x and y.
    dispatch(20, Payload().byte(0).intv(42).bytes());
    EXPECT_EQ(c->pullPath, (std::vector<int16_t>{0, 77, 88}));
    // no monster at the index: nothing set
    dispatch(20, Payload().byte(1).intv(1).bytes());
    EXPECT_TRUE(hero->pullPath.empty());

    // Command 58 names two characters: the first gets a path to the point, and the second is
    // placed there at once.
    dispatch(58, Payload().intv(1).shortv(5).shortv(6).intv(42).bytes());
    EXPECT_EQ(hero->pullPath, (std::vector<int16_t>{0, 5, 6}));
    EXPECT_EQ(c->x, 5);
    EXPECT_EQ(c->y, 6);
    // the second character missing: the first one's teleport stays
    dispatch(58, Payload().intv(42).shortv(7).shortv(8).intv(99).bytes());
    EXPECT_EQ(c->pullPath, (std::vector<int16_t>{0, 7, 8}));
    // The new path does not move the character by itself, so x is still 5 and not 7.
    EXPECT_EQ(c->x, 5);
}

// Type 0 transforms and type -1 undoes it. A part of -1 keeps the character's present one, so only
// the body changes here, from 2 to 12; the last byte becomes the transform.
TEST_F(PlayerMessagesTest, Transform) {
    auto c = addPlayer(42);
    c->head = 1;
    c->body = 2;
    c->leg = 3;
    dispatch(-90, Payload().byte(0).intv(42).shortv(-1).shortv(12).shortv(-1).byte(5).bytes());
    EXPECT_EQ(c->head, 1);
    EXPECT_EQ(c->body, 12);
    EXPECT_EQ(c->leg, 3);
    EXPECT_TRUE(c->isTransformed);
    EXPECT_EQ(c->transform, 5);
    // Undoing needs only the id, with no part fields after it.
    dispatch(-90, Payload().byte(-1).intv(42).bytes());
    EXPECT_FALSE(c->isTransformed);
    EXPECT_EQ(c->transform, 0);

    // For the hero a transformation must also end meditation and the movement lock, or he would
    // stay stuck in place in his new form.
    hero->meditating = hero->lockMove = true;
    dispatch(-90, Payload().byte(0).intv(1).shortv(7).shortv(-1).shortv(-1).byte(2).bytes());
    EXPECT_TRUE(hero->isTransformed);
    EXPECT_FALSE(hero->meditating);
    EXPECT_FALSE(hero->lockMove);
    EXPECT_EQ(hero->head, 7);
}

TEST_F(PlayerMessagesTest, ClanBagAndNpcVisibility) {
    auto c = addPlayer(42);
    dispatch(-61, Payload().intv(42).intv(-2).bytes());
    EXPECT_EQ(c->clanId, -2);
    EXPECT_TRUE(c->specialAura);
    dispatch(-61, Payload().intv(42).intv(5).bytes());
    // Clan -2 turned the aura on, and a later ordinary clan id does not turn it off.
    EXPECT_TRUE(c->specialAura);
    // The hero's clan id is kept in his clan record, so the record has to exist before the message
    // arrives.
    hero->clan = std::make_shared<InfoRecord>();
    dispatch(-61, Payload().intv(1).intv(77).bytes());
    EXPECT_EQ(hero->clan->clanId, 77);

    // The bag is read as an unsigned byte: 250 stays 250 instead of turning into -6.
    dispatch(-64, Payload().intv(42).byte(250).bytes());
    EXPECT_EQ(c->bag, 250);

    auto t = std::make_shared<NpcTemplate>();
    t->id = 4;
    // Templates are found by index, so four null entries put template 4 in its place.
    Npc::templates = {nullptr, nullptr, nullptr, nullptr, t};
    auto npc = std::make_shared<Npc>(0, 0, 0, 0, 4, 0);
    WorldScreen::npcList.addElement(npc);
    dispatch(-73, Payload().byte(4).byte(0).bytes());
    EXPECT_EQ(npc->status, Char::STATUS_HIDDEN);
    dispatch(-73, Payload().byte(4).byte(1).bytes());
    // The NPC was created with status 0, so showing it brings back its earlier status and not a
    // fixed one.
    EXPECT_EQ(npc->status, 0);
    Npc::templates.clear();
}

// A hidden NPC is gone for the player: not tapped, not in the focus list, not auto-focused;
// shown again it is back in the status it had.
TEST_F(PlayerMessagesTest, AHiddenNpcCannotBeTappedOrFocused) {
    auto t = std::make_shared<NpcTemplate>();
    t->id = 4;
    Npc::templates = {nullptr, nullptr, nullptr, nullptr, t};
    auto npc = std::make_shared<Npc>(0, Char::STATUS_STAND, hero->x + 20, hero->y, 4, 0);
    WorldScreen::npcList.addElement(npc);
    std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    // Proves that the tap finds the NPC while it is shown; without this the null result after
    // hiding would mean little.
    ASSERT_EQ(world->findTargetAt(npc->x, npc->y), npc);

    dispatch(-73, Payload().byte(4).byte(0).bytes());
    EXPECT_EQ(world->findTargetAt(npc->x, npc->y), nullptr);
    // Clears the focus so that updateFocus has to choose anew from what stands near the hero, and
    // the NPC is only 20 away.
    hero->npcFocus = nullptr;
    hero->updateFocus();
    EXPECT_EQ(hero->npcFocus, nullptr);
    EXPECT_EQ(hero->focusList.size(), 0);

    dispatch(-73, Payload().byte(4).byte(1).bytes());
    EXPECT_EQ(npc->status, Char::STATUS_STAND);
    EXPECT_EQ(world->findTargetAt(npc->x, npc->y), npc);
    // The templates are static and would otherwise remain for the tests that follow.
    Npc::templates.clear();
}

}  // namespace
}  // namespace herotest
