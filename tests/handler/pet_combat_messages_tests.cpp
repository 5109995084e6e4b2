// Pets coming, targeting, dying and leaving, and the hits between monsters, pets and characters
// that the server settles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map_handler_fixture.h"
#include "ui/SoundManager.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/IntRecord13.h"

namespace herotest {
namespace {

// Distinct from the hero's id 1, the player's 7 and the ids 8, 31 and 44 that stand for things not
// on the map. It also fits the single byte that carries the monster id in type 1.
constexpr int32_t kMonsterId = 30;
constexpr int32_t kCut = -1;   // the command runs past the message end: its reads are not counted

// Each test sends payloads of command -95, whose first byte is the type, and checks the monster
// list, effects, floating texts and characters afterwards. The tables are static and outlive a
// test, so SetUp fills them and TearDown empties them again. The hero has id 1, player has id 7
// and stands at 100, 100, and mob is the first entry of the monster list.
class PetCombatTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        EffectTable::effects.removeAllElements();
        // templates 0 and 1 with their data, 2 a hole in the table
        Monster::templates.clear();
        for (int i = 0; i < 2; ++i) {
            auto t = std::make_shared<EffectDataRecord>();
            t->effectData = std::make_shared<EffectDataReader>();
            Monster::templates.push_back(t);
        }
        // Index 2 lies inside the table's size but holds null, so a range check alone would let it
        // through.
        Monster::templates.push_back(nullptr);
        WorldScreen::skillPaints.clear();
        hero->hp = hero->maxHp = 1000;
        player = addPlayer(7, 100, 100);
        player->hp = player->maxHp = 1000;
        mob = addMonster(50, 80);
        mob->mobId = kMonsterId;
        // The first position differs from the current 50, 80, so a test can tell when the monster
        // is put back there, as a miss does.
        mob->xFirst = 10;
        mob->yFirst = 20;
        // The count is not reset between tests, so soundsPlayed() measures from this baseline.
        sounds = SoundManager::getInstance()->playCount;
    }
    void TearDown() override {
        EffectTable::effects.removeAllElements();
        Monster::templates.clear();
        WorldScreen::skillPaints.clear();
        TileMap::tileTypes.clear();
        MapHandlerTest::TearDown();
    }

    // Hands the message straight to the handler and returns how many bytes were read. The position
    // shows whether a message that changes nothing was still read to its end.
    static int32_t readBytes(const Bytes& payload) {
        auto m = std::make_shared<NetMessage>(-95, payload);
        GameMessageHandler::getInstance()->onMessage(m);
        return m->reader().position();
    }

    // A summoned monster of the owner's id, in the list and as the owner's pet.
    static std::shared_ptr<Monster> givePet(Char& owner) {
        // The pet's mobId equals its owner's charId, and type 7 removes by that shared id. A
        // second call for the same owner leaves both monsters in the list, with owner.pet on the
        // later one.
        auto pet = std::make_shared<Monster>();
        pet->mobId = owner.charId;
        pet->isSummoned = true;
        pet->status = Monster::STATUS_STAND;
        owner.pet = pet;
        WorldScreen::monsterList.addElement(pet);
        return pet;
    }

    int32_t soundsPlayed() const { return SoundManager::getInstance()->playCount - sounds; }

    std::shared_ptr<Char> player;
    std::shared_ptr<Monster> mob;
    int32_t sounds = 0;
};

// Type 0 carries the owner id, the template id and the hit points. A usable template is enough for
// the sound, but the pet joins the list only if no monster with the owner's id has to be kept for
// an owner who is not on the map.
TEST_F(PetCombatTest, PetComes) {
    enum Owner { Hero, Player, Nobody };
    // x and y are compared only when added is true, so the zeros in the other rows mean nothing.
    struct Case {
        const char* name;
        int32_t ownerId;
        int32_t heroDir;
        int16_t templateId;
        bool alreadyListed;
        bool added;
        int32_t x, y;
        Owner owner;
    };
    // The hero's pet appears 40 to the side he faces, 240 or 160 around x 200. Another player's
    // pet starts on its owner, and a pet whose owner is not on the map waits at -100, -100.
    const Case cases[] = {
        {"hero facing right", 1, 1, 1, false, true, 240, 300, Hero},
        {"hero facing left", 1, -1, 1, false, true, 160, 300, Hero},
        {"known player", 7, 1, 0, false, true, 100, 100, Player},
        {"owner not on the map", 44, 1, 1, false, true, -100, -100, Nobody},
        {"owner not on the map, pet listed", 44, 1, 1, true, false, 0, 0, Nobody},
        {"template past the table", 1, 1, 3, false, false, 0, 0, Hero},
        {"negative template", 1, 1, -1, false, false, 0, 0, Hero},
        {"template not read", 1, 1, 2, false, false, 0, 0, Hero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::monsterList.removeAllElements();
        EffectTable::effects.removeAllElements();
        // Pets, delay, lists and sound baseline are all reset, because a pet left from the row
        // before would make the next row's null checks fail.
        hero->pet = player->pet = nullptr;
        hero->petDelay = 0;
        hero->dir = c.heroDir;
        sounds = SoundManager::getInstance()->playCount;
        if (c.alreadyListed) {
            auto listed = std::make_shared<Monster>();
            listed->mobId = c.ownerId;
            WorldScreen::monsterList.addElement(listed);
        }
        // The size before the message is also the index at which a new pet lands, since it is
        // appended.
        const int32_t listed = WorldScreen::monsterList.size();
        // Type 1 byte, owner 4, template 2 and hit points 4 make 11. The rejected rows expect 11
        // too, so the fields must be read before the template is judged.
        EXPECT_EQ(readBytes(Payload().byte(0).intv(c.ownerId).shortv(c.templateId).intv(640).bytes()), 11);
        // Templates 0 and 1 have data; index 2 is the null entry and 3 is past the end. In the row
        // with the pet already listed this is true, so a sound is expected although nothing is
        // added.
        const bool valid = c.templateId >= 0 && c.templateId < 2;
        EXPECT_EQ(soundsPlayed(), valid ? 1 : 0);
        ASSERT_EQ(WorldScreen::monsterList.size(), listed + (c.added ? 1 : 0));
        const std::shared_ptr<Monster> ownPet = c.owner == Hero ? hero->pet : c.owner == Player ? player->pet : nullptr;
        if (!c.added) {
            EXPECT_EQ(ownPet, nullptr);
            EXPECT_EQ(EffectTable::effects.size(), 0);
            continue;
        }
        const std::shared_ptr<Monster> pet = WorldScreen::monsterList.elementAt(listed);
        if (c.owner != Nobody) {
            EXPECT_EQ(ownPet, pet);
        }
        EXPECT_TRUE(pet->isSummoned);
        // The single hit point value of the message fills both hp and maxHp.
        EXPECT_EQ((std::vector<int32_t>{pet->mobId, pet->templateId, pet->hp, pet->maxHp, pet->status, pet->x, pet->y}),
                  (std::vector<int32_t>{c.ownerId, c.templateId, 640, 640, 4, c.x, c.y}));
        // Only the hero's own pet sets the delay and brings the arrival effect; other players'
        // pets just appear.
        EXPECT_EQ(hero->petDelay, c.owner == Hero ? 30 : 0);
        ASSERT_EQ(EffectTable::effects.size(), c.owner == Hero ? 1 : 0);
        if (c.owner == Hero) {
            const auto e = EffectTable::effects.elementAt(0);
            EXPECT_EQ((std::vector<int32_t>{e->id, e->x, e->y, e->layer, e->loops, e->period}),
                      (std::vector<int32_t>{18, c.x, c.y, 2, 10, -1}));
        }
    }
}

// Type 2 carries attacker, target, damage and the target's new hit points. An attacker that
// already owes a hit settles it at once; otherwise it starts an attack and the hit points drop
// later. Attacker id 1 means the hero's pet, and other ids are looked up among the monsters.
TEST_F(PetCombatTest, HitOnACharacter) {
    enum Who { None, HeroPet, Mob };
    enum Hit { NoHit, AtOnce, Pending };
    struct Case {
        const char* name;
        bool heroHasPet;
        int32_t attackerId, targetId;
        bool attackerOwesHit;
        Who attacker;
        Hit hit;
    };
    const Case cases[] = {
        {"hero's pet owing its hit", true, 1, 7, true, HeroPet, AtOnce},
        {"hero's pet starts an attack", true, 1, 7, false, HeroPet, Pending},
        {"hero without a pet", false, 1, 7, true, None, NoHit},
        {"hero's pet on the hero's id", true, 1, 1, true, None, NoHit},
        {"monster on the hero", false, kMonsterId, 1, true, Mob, AtOnce},
        {"monster starts an attack on a player", false, kMonsterId, 7, false, Mob, Pending},
        {"monster not on the map", false, 31, 7, true, None, NoHit},
        {"target not on the map", false, kMonsterId, 8, true, None, NoHit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->pet = nullptr;
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::monsterList.addElement(mob);
        if (c.heroHasPet) givePet(*hero);
        // Rows without an attacker watch mob instead, so the status check at the end still proves
        // that it did not start an attack.
        const std::shared_ptr<Monster> attacker = c.attacker == HeroPet ? hero->pet : mob;
        // This flag alone separates AtOnce from Pending, as the first two rows show with otherwise
        // equal input.
        attacker->hitPending = c.attackerOwesHit;
        attacker->status = Monster::STATUS_STAND;
        attacker->damage = 0;
        for (Char* ch : {hero.get(), player.get()}) {
            ch->hp = 1000;
            // -1 can't come from the message, so it proves that hpAfterHit was never written.
            ch->hpAfterHit = -1;
        }
        // One type byte and four ints make 17, read in full even when the attacker or target is
        // not found.
        EXPECT_EQ(readBytes(Payload().byte(2).intv(c.attackerId).intv(c.targetId).intv(25).intv(975).bytes()), 17);
        // For target 8, which is on no character, the player is checked and must be untouched.
        Char& target = c.targetId == 1 ? *hero : *player;
        EXPECT_EQ(target.hpAfterHit, c.hit == NoHit ? -1 : 975);
        EXPECT_EQ(target.hp, c.hit == AtOnce ? 975 : 1000);
        // While pending, hpAfterHit is already 975 but hp still shows 1000; the attacker keeps the
        // damage and the target until its attack lands.
        if (c.hit == Pending) {
            EXPECT_EQ(attacker->damage, 25);
            EXPECT_EQ(attacker->status, Monster::STATUS_ATTACK);
            EXPECT_EQ(attacker->charTarget.lock().get(), &target);
        } else {
            EXPECT_EQ(attacker->status, Monster::STATUS_STAND);
        }
    }
}

// Type 3 carries owner, monster, the monster's new hit points and the damage, in that order. The
// owner and the monster must both be on the map, but the owner's pet may be missing: the hit then
// still counts and just no pet attacks.
TEST_F(PetCombatTest, PetHitsAMonster) {
    struct Case {
        const char* name;
        int32_t ownerId, monsterId, damage;
        bool ownerHasPet;
        bool applied;
        std::vector<FlyText> texts;
        int32_t x, y;
    };
    // Damage 0 is a miss: it shows "Miss" and puts the monster back at its first position 10, 20.
    const Case cases[] = {
        {"hero's pet hits", 1, kMonsterId, 25, true, true, {{"-25", 50, 50, 5}}, 50, 80},
        {"player's pet misses", 7, kMonsterId, 0, true, true, {{"Miss", 10, -10, 4}}, 10, 20},
        {"owner without a pet", 7, kMonsterId, 25, false, true, {{"-25", 50, 50, 5}}, 50, 80},
        {"owner not on the map", 8, kMonsterId, 25, false, false, {}, 50, 80},
        {"monster not on the map", 1, 31, 25, true, false, {}, 50, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the floating texts of the row before, so flyTexts() returns only what this
        // message added.
        WorldScreen::flyTextAge.fill(-1);
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::monsterList.addElement(mob);
        hero->pet = player->pet = nullptr;
        // Owner 8 falls back to the player here, but that row gives no pet, so the player gains
        // nothing from it.
        Char& owner = c.ownerId == 1 ? *hero : *player;
        std::shared_ptr<Monster> pet = c.ownerHasPet ? givePet(owner) : nullptr;
        // The miss row moves the monster, so its position has to be set again for each row.
        mob->x = 50;
        mob->y = 80;
        mob->hp = 500;
        // 470 is not 500 - 25 = 475 on purpose: the result shows that the hit points come from the
        // message and are not worked out from the damage.
        EXPECT_EQ(readBytes(Payload().byte(3).intv(c.ownerId).intv(c.monsterId).intv(470).intv(c.damage).bytes()), 17);
        EXPECT_EQ(mob->hp, c.applied ? 470 : 500);
        // The text stands 30 above the monster, 80 - 30 = 50 after a hit and 20 - 30 = -10 after a
        // miss, so a miss moves the monster before the text is placed.
        EXPECT_EQ(flyTexts(), c.texts);
        EXPECT_EQ(std::vector<int32_t>({mob->x, mob->y}), std::vector<int32_t>({c.x, c.y}));
        if (pet) {
            EXPECT_EQ(pet->status, c.applied ? Monster::STATUS_ATTACK : Monster::STATUS_STAND);
            EXPECT_EQ(pet->monsterTarget.lock(), c.applied ? mob : nullptr);
        }
    }
}

// Type 5 carries the character, the skill number, the monster, the damage and then the new hit
// points, the last two in the opposite order to type 3. A bad skill number stops everything, while
// a missing monster only stops the focus, the turn and the hit.
TEST_F(PetCombatTest, PlayerSkillHitsAMonster) {
    auto anim = std::make_shared<WorldRecordA>();
    anim->id = 50;
    anim->framesA = {std::make_shared<IntRecord13>()};
    // The skill number is an index into this table, not the animation's id: number 1 finds the
    // entry with id 50, and 2 is just past the end.
    WorldScreen::skillPaints = {nullptr, anim};
    TileMap::tileSize = 24;
    TileMap::tilesWide = TileMap::tilesHigh = 10;
    struct Case {
        const char* name;
        int32_t charId;
        int8_t skillNumber;
        int32_t monsterId;
        bool ground;
        bool started, focused;
        int32_t dir;
    };
    const Case cases[] = {
        {"in the air, monster to the left", 7, 1, kMonsterId, false, true, true, -1},
        {"on the ground", 7, 1, kMonsterId, true, true, true, -1},
        {"skill number past the table", 7, 2, kMonsterId, false, false, false, 1},
        {"negative skill number", 7, -1, kMonsterId, false, false, false, 1},
        {"monster not on the map", 7, 1, 31, false, true, false, 1},
        {"character not on the map", 8, 1, kMonsterId, false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::flyTextAge.fill(-1);
        TileMap::tileTypes.assign(100, 0);
        // Puts ground under the player at 100, 100: with 24 pixel tiles that is column 4, row 4,
        // so index 4 * 10 + 4 = 44 of the 100 tiles.
        if (c.ground) TileMap::tileTypes[static_cast<size_t>(player->y / 24 * 10 + player->x / 24)] = TileMap::T_TOP;
        player->skillInUse = nullptr;
        player->skillAnimAlt = -1;
        player->mobFocus = nullptr;
        player->dir = 1;
        mob->hp = 500;
        // 1 + 4 + 1 + 4 + 4 + 4 = 18 bytes, read in full even for a character who is not there.
        EXPECT_EQ(readBytes(Payload().byte(5).intv(c.charId).byte(c.skillNumber).intv(c.monsterId).intv(25).intv(470).bytes()),
                  18);
        EXPECT_EQ(player->skillInUse, c.started ? anim : nullptr);
        if (c.started) {
            // 0 is the animation for standing on ground and 1 the one for the air; the -1 set
            // above would show that neither was chosen.
            EXPECT_EQ(player->skillAnimAlt, c.ground ? 0 : 1);
        }
        EXPECT_EQ(player->mobFocus, c.focused ? mob : nullptr);
        // The monster at x 50 is left of the player at 100, so focusing it turns him from 1 to -1.
        EXPECT_EQ(player->dir, c.dir);
        EXPECT_EQ(mob->hp, c.focused ? 470 : 500);
        const std::vector<FlyText> texts = c.focused ? std::vector<FlyText>{{"-25", 50, 50, 5}} : std::vector<FlyText>{};
        EXPECT_EQ(flyTexts(), texts);
    }
}

// Type 1 carries the owner as an int and the monster as one byte. The messages with an unknown
// monster or owner go first, while the pet still stands, so that a wrong attack would show.
TEST_F(PetCombatTest, PetTargetsAMonsterById) {
    const std::shared_ptr<Monster> pet = givePet(*hero);
    readBytes(Payload().byte(1).intv(1).byte(31).bytes());
    EXPECT_EQ(pet->status, Monster::STATUS_STAND);
    readBytes(Payload().byte(1).intv(8).byte(kMonsterId).bytes());
    EXPECT_EQ(pet->status, Monster::STATUS_STAND);
    readBytes(Payload().byte(1).intv(1).byte(kMonsterId).bytes());
    EXPECT_EQ(pet->status, Monster::STATUS_ATTACK);
    EXPECT_EQ(pet->monsterTarget.lock(), mob);
    // an owner without a pet
    readBytes(Payload().byte(1).intv(7).byte(kMonsterId).bytes());
    EXPECT_EQ(player->pet, nullptr);
}

TEST_F(PetCombatTest, PetDies) {
    const std::shared_ptr<Monster> pet = givePet(*player);
    readBytes(Payload().byte(6).intv(1).bytes());   // the hero has none
    readBytes(Payload().byte(6).intv(8).bytes());
    EXPECT_EQ(pet->status, Monster::STATUS_STAND);
    readBytes(Payload().byte(6).intv(7).bytes());
    EXPECT_EQ(pet->status, Monster::STATUS_DYING);
    EXPECT_TRUE(pet->isKilled);
}

// Type 7 removes by mobId and not through the owner's pet pointer. hero->pet holds only the second
// of his two pets, so removing just that one would leave three entries instead of two.
TEST_F(PetCombatTest, PetRemovedTakesEveryMonsterOfTheOwnersId) {
    givePet(*hero);
    givePet(*hero);
    givePet(*player);
    readBytes(Payload().byte(7).intv(1).bytes());
    EXPECT_EQ(hero->pet, nullptr);
    ASSERT_EQ(WorldScreen::monsterList.size(), 2);
    EXPECT_EQ(WorldScreen::monsterList.elementAt(0), mob);
    EXPECT_EQ(WorldScreen::monsterList.elementAt(1), player->pet);
    // an owner not on the map still loses what is listed under its id
    auto stray = std::make_shared<Monster>();
    stray->mobId = 44;
    WorldScreen::monsterList.addElement(stray);
    readBytes(Payload().byte(7).intv(44).bytes());
    EXPECT_EQ(WorldScreen::monsterList.size(), 2);
}

// An unknown type stops after its type byte, and a known type cut short by its last field must
// change nothing, not even play the sound of type 0.
TEST_F(PetCombatTest, OtherTypesAndShortPayloads) {
    const std::shared_ptr<Monster> pet = givePet(*hero);
    struct Case {
        const char* name;
        Bytes payload;
        int32_t read;
    };
    const Case cases[] = {
        {"type 4", Payload().byte(4).intv(1).intv(kMonsterId).bytes(), 1},
        {"type 8", Payload().byte(8).intv(1).bytes(), 1},
        {"type -1", Payload().byte(-1).intv(1).bytes(), 1},
        {"type 3 one field short", Payload().byte(3).intv(1).intv(kMonsterId).intv(470).bytes(), kCut},
        {"type 2 one field short", Payload().byte(2).intv(kMonsterId).intv(7).intv(25).bytes(), kCut},
        {"type 0 one field short", Payload().byte(0).intv(1).shortv(1).bytes(), kCut},
        {"empty", Bytes{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t read = readBytes(c.payload);
        if (c.read != kCut) {
            EXPECT_EQ(read, c.read);
        }
        // SetUp gives mob no hit points, so 0 means untouched; a type 3 applied from its partial
        // fields would leave 470 here.
        EXPECT_EQ(mob->hp, 0);
        EXPECT_EQ(player->hp, 1000);
        // The two entries are mob and the hero's pet.
        EXPECT_EQ(WorldScreen::monsterList.size(), 2);
        EXPECT_EQ(pet->status, Monster::STATUS_STAND);
        EXPECT_EQ(hero->pet, pet);
        EXPECT_EQ(soundsPlayed(), 0);
    }
}

}  // namespace
}  // namespace herotest
