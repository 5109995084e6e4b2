// The server's orders to the bosses, the monsters with server frame tables and the effect
// characters: who moves, attacks, dies or hides, and how far each message is read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_handler_fixture.h"
#include "world/objects/chars/EffectCharacter.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace herotest {
namespace {

constexpr int32_t kCut = -1;   // the command runs past the message end: its reads are not counted

// What a command may change on a boss.
struct BossState {
    int32_t status, x, y, xFirst, yFirst, targetX, targetY, attackType, dir;
    std::vector<int32_t> targetIds;   // -1 for an empty entry
    std::vector<int32_t> damages;
    // Comparing whole snapshots means a case fails on any field it did not announce, not only on a
    // wrong value in the fields it names.
    bool operator==(const BossState&) const = default;
};

template <class B>
BossState stateOf(const B& b) {
    // The values are matched to the members by position, and the first nine share one type, so a
    // swapped pair would still compile. The empty braces leave the target ids for the loop below.
    BossState s{b.status, b.x, b.y, b.xFirst, b.yFirst, b.targetX, b.targetY, b.attackType, b.dir, {}, b.damages};
    // A target that was not found stays in the list as a null entry. It appears here as -1, which
    // keeps each id level with the damage of the same index.
    for (const auto& t : b.targets) s.targetIds.push_back(t ? t->charId : -1);
    return s;
}

template <class B>
std::shared_ptr<B> placed(int32_t x, int32_t y) {
    // The first position is set 10 away from the current one, so moving the boss and moving its
    // anchor give different snapshots. The attack type starts at -1 because 0 is a real attack and
    // has to show up as a change.
    auto b = std::make_shared<B>();
    b->x = x;
    b->y = y;
    b->xFirst = x + 10;
    b->yFirst = y + 10;
    b->targetX = x;
    b->targetY = y;
    b->status = Monster::STATUS_MOVE;
    b->attackType = -1;
    return b;
}

class BossMessagesTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        // The table is static. Emptying it before and after each test lets a case count the
        // effects its own message added.
        EffectTable::effects.removeAllElements();
        WorldScreen::hudMaskMode = 0;
        // Plenty of health keeps the damages visible as plain differences: a hit of 30 leaves 970.
        hero->hp = hero->maxHp = 1000;
        player = addPlayer(7);
        player->hp = player->maxHp = 1000;
    }
    void TearDown() override {
        EffectTable::effects.removeAllElements();
        WorldScreen::hudMaskMode = 0;
        MapHandlerTest::TearDown();
    }

    // Dispatches and tells how many payload bytes the command read.
    static int32_t readBytes(int8_t command, const Bytes& payload) {
        auto m = std::make_shared<NetMessage>(command, payload);
        // The handler is called directly and the message is kept, so its reader still stands where
        // the command stopped. That position tells ignored bytes from bytes that were read and
        // thrown away.
        GameMessageHandler::getInstance()->onMessage(m);
        return m->reader().position();
    }

    // Count, then (char id, damage) entries.
    static Payload& targets(Payload& p, const std::vector<std::pair<int32_t, int32_t>>& entries) {
        // An entry takes 8 bytes, so three of them after a kind byte make 1 + 1 + 24 = 26. The
        // result refers to the payload passed in, often a temporary, so its bytes must be taken
        // within the same expression.
        p.byte(static_cast<int32_t>(entries.size()));
        for (const auto& [id, damage] : entries) p.intv(id).intv(damage);
        return p;
    }

    std::shared_ptr<Char> player;
};

class EffectBossTest : public BossMessagesTest {
protected:
    void SetUp() override {
        BossMessagesTest::SetUp();
        reset();
        // One snapshot is enough for all cases, since reset puts each new boss at the same place
        // with the same values.
        before = stateOf(*boss);
    }
    // A plain monster, then a fresh boss.
    void reset() {
        // The list is rebuilt with a plain monster in front. Command 101 carries no index, so the
        // handler has to find the boss by its type and leave the first entry alone.
        WorldScreen::monsterList.removeAllElements();
        addMonster();
        boss = placed<EffectMonster>(300, 200);
        WorldScreen::monsterList.addElement(boss);
    }
    std::shared_ptr<EffectMonster> boss;
    BossState before;
};

TEST_F(EffectBossTest, Kinds) {
    struct Case {
        const char* name;
        Bytes payload;
        std::function<void(BossState&)> change;
        int32_t read;
        // These two flags are not part of the snapshot and default to false; only the appearing
        // and the flying case expect one of them to be set.
        bool secondForm = false;
        bool flying = false;
    };
    const std::vector<Case> cases = {
        {"attack with an unknown target",
         targets(Payload().byte(1), {{1, 30}, {99, 40}, {7, 50}}).bytes(),
         [](BossState& s) {
             // Id 99 is on no character, yet its entry is kept as null, so the damage 40 stays at
             // index 1 and 50 still belongs to character 7.
             s.status = 3;
             s.attackType = 1;
             s.targetIds = {1, -1, 7};
             s.damages = {30, 40, 50};
         },
         26},
        {"count 0 still attacks", targets(Payload().byte(2), {}).bytes(),
         [](BossState& s) {
             // An empty target list is a valid attack: the status and the type change while both
             // lists stay empty.
             s.status = 3;
             s.attackType = 2;
         },
         2},
        {"kind 4 keeps its state", targets(Payload().byte(4), {{1, 30}}).bytes(),
         [](BossState& s) {
             // Unlike the other kinds with a target list, this one leaves the status as it was;
             // the damage is dealt when the message arrives.
             s.attackType = 4;
             s.targetIds = {1};
             s.damages = {30};
         },
         10},
        {"kind 3 anchors and flies off", Payload().byte(3).shortv(40).shortv(50).bytes(),
         [](BossState& s) {
             // Anchor and target both take the point, but the current position is left alone, as
             // the boss still has to travel.
             s.xFirst = s.targetX = 40;
             s.yFirst = s.targetY = 50;
             s.status = 4;
         },
         5, false, true},
        {"kind 5 appears", Payload().byte(5).byte(9).bytes(), [](BossState& s) { s.status = 2; }, 1, true},
        {"kind 6 reloads and moves", Payload().byte(6).shortv(-5).shortv(60).bytes(),
         [](BossState& s) {
             // Only the position is replaced. The anchor stays at 310, 210 and the target at 300,
             // 200.
             s.status = 2;
             s.x = -5;
             s.y = 60;
         },
         5},
        {"kind 7 roars at nobody", Payload().byte(7).byte(9).bytes(),
         [](BossState& s) {
             // The attack type is the kind itself, and nothing is read after it: the byte 9 that
             // follows stays in the message, which gives a count of 1.
             s.status = 3;
             s.attackType = 7;
         },
         1},
        {"kind 8 anchors and stands", Payload().byte(8).shortv(40).shortv(50).bytes(),
         [](BossState& s) {
             s.xFirst = s.targetX = 40;
             s.yFirst = s.targetY = 50;
             s.status = 2;
         },
         5},
        {"kind 9 hides", Payload().byte(9).byte(9).bytes(),
         [](BossState& s) { s.x = s.y = s.xFirst = s.yFirst = s.targetX = s.targetY = -1000; }, 1},
        {"kind 10 is ignored", Payload().byte(10).byte(9).bytes(), [](BossState&) {}, 1},
        {"kind 255 is ignored", Payload().byte(-1).byte(9).bytes(), [](BossState&) {}, 1},
        {"negative count", Payload().byte(0).byte(-1).intv(1).intv(30).bytes(), [](BossState&) {}, 2},
        {"count past the message", Payload().byte(0).byte(2).intv(1).intv(30).bytes(), [](BossState&) {}, 2},
        {"one field short", Payload().byte(3).shortv(40).bytes(), [](BossState&) {}, kCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh boss per case also clears the second form and the flight that an earlier case
        // may have set.
        reset();
        hero->hp = 1000;
        BossState expected = before;
        // The expectation is the untouched snapshot plus the changes the case names. An empty
        // change therefore demands that nothing moved, as for a count of 2 with 8 bytes left where
        // 16 are needed: reading stops after kind and count.
        c.change(expected);
        const int32_t read = readBytes(101, c.payload);
        // When the message ends in the middle of a field only the state is compared. For kind 3
        // with one coordinate it must be unchanged, so both are read before either is stored.
        if (c.read != kCut) {
            EXPECT_EQ(read, c.read);
        }
        EXPECT_EQ(stateOf(*boss), expected);
        EXPECT_EQ(boss->secondForm, c.secondForm);
        EXPECT_EQ(boss->flyingUp, c.flying);
    }
}

TEST_F(EffectBossTest, KindFourHitsTheNamedCharactersAtOnce) {
    // No update runs between the message and the checks. The hero loses 30 and player 7 loses 50,
    // while the unknown id 99 is passed over without disturbing the entry behind it.
    readBytes(101, targets(Payload().byte(4), {{1, 30}, {99, 40}, {7, 50}}).bytes());
    EXPECT_EQ(hero->hp, 970);
    EXPECT_EQ(player->hp, 950);
}

TEST_F(BossMessagesTest, WithoutTheBossNothingIsRead) {
    addMonster();
    // The kinds chosen are the ones that hide a boss. If a plain monster were mistaken for one,
    // its x would become -1000 instead of staying at 50.
    const std::vector<std::pair<int8_t, Bytes>> messages = {
        {101, Payload().byte(9).bytes()},
        {102, Payload().byte(6).bytes()},
        {102, Payload().byte(7).bytes()},
    };
    for (const auto& [code, payload] : messages) {
        SCOPED_TRACE(static_cast<int>(payload[0]));
        // Command 101 looks for its boss before reading anything, so it stops at 0 bytes; 102 has
        // to read the kind first to know which boss is meant, and stops at 1.
        EXPECT_EQ(readBytes(code, payload), code == 101 ? 0 : 1);
    }
    EXPECT_EQ(WorldScreen::getNpc(0)->x, 50);
}

class BossActionTest : public BossMessagesTest {
protected:
    void SetUp() override {
        BossMessagesTest::SetUp();
        reset();
    }
    // A plain monster at index 0, then fresh bosses.
    void reset() {
        // The order of the list is part of the contract here: orders to variant B name it by its
        // index, 1, while those to the other two bosses carry no index.
        WorldScreen::monsterList.removeAllElements();
        addMonster();
        variantB = placed<MonsterVariantB>(100, 100);
        variantC = placed<MonsterVariantC>(400, 100);
        big = placed<BigMonster>(600, 100);
        // The three pointers differ in type, so they are gathered under the common base before
        // being added in the same order.
        for (const std::shared_ptr<Monster>& m : std::vector<std::shared_ptr<Monster>>{variantB, variantC, big})
            WorldScreen::monsterList.addElement(m);
    }
    // The order must match the enumerators B, C, Big, which the cases use as indexes into this
    // vector.
    std::vector<BossState> states() const { return {stateOf(*variantB), stateOf(*variantC), stateOf(*big)}; }

    std::shared_ptr<MonsterVariantB> variantB;   // index 1
    std::shared_ptr<MonsterVariantC> variantC;
    std::shared_ptr<BigMonster> big;
};

TEST_F(BossActionTest, Kinds) {
    enum Which { B, C, Big };
    struct Case {
        const char* name;
        Bytes payload;
        std::function<void(std::vector<BossState>&)> change;
        int32_t read;
    };
    // One command serves three bosses and the kind picks the receiver. In these cases 0, 1 and 6
    // go to variant C, 3, 4, 5 and 7 to the big one, and 10 and above to variant B, where an index
    // byte follows the kind.
    const std::vector<Case> cases = {
        {"C attacks", targets(Payload().byte(1), {{7, 20}}).bytes(),
         [](auto& s) {
             s[C].status = 3;
             s[C].attackType = 1;
             s[C].targetIds = {7};
             s[C].damages = {20};
         },
         10},
        {"C with count 0", targets(Payload().byte(0), {}).bytes(),
         [](auto& s) {
             // Type 0 is told apart from no attack only because placed starts the field at -1.
             s[C].status = 3;
             s[C].attackType = 0;
         },
         2},
        {"C hides", Payload().byte(6).bytes(),
         [](auto& s) { s[C].x = s[C].y = s[C].xFirst = s[C].yFirst = s[C].targetX = s[C].targetY = -1000; }, 1},
        {"big attacks", targets(Payload().byte(4), {{1, 20}, {98, 5}}).bytes(),
         [](auto& s) {
             // Two entries give 1 + 1 + 16 = 18 bytes; the unknown id 98 keeps its place as -1
             // beside the damage 5.
             s[Big].status = 3;
             s[Big].attackType = 4;
             s[Big].targetIds = {1, -1};
             s[Big].damages = {20, 5};
         },
         18},
        {"big walks", Payload().byte(5).shortv(-30).bytes(),
         [](auto& s) {
             // Only x is sent, so the target height stays at 100 and the message is 3 bytes long.
             s[Big].status = 5;
             s[Big].targetX = -30;
         },
         3},
        {"big hides", Payload().byte(7).bytes(),
         [](auto& s) {
             s[Big].x = s[Big].y = s[Big].xFirst = s[Big].yFirst = s[Big].targetX = s[Big].targetY = -1000;
         },
         1},
        {"kind 8 is ignored", Payload().byte(8).byte(1).bytes(), [](auto&) {}, 1},
        {"kind 9 is ignored", Payload().byte(9).byte(1).bytes(), [](auto&) {}, 1},
        {"kind 30 is ignored", Payload().byte(30).byte(1).bytes(), [](auto&) {}, 1},
        {"B moves to a near target", Payload().byte(10).byte(1).shortv(150).shortv(120).bytes(),
         [](auto& s) {
             s[B].targetX = 150;
             s[B].targetY = 120;
             s[B].status = 5;
         },
         6},
        {"B walks along its line", Payload().byte(10).byte(1).shortv(150).shortv(-1).bytes(),
         [](auto& s) {
             // A y of -1 is read but not stored: the target height stays at 100 and only x
             // changes.
             s[B].targetX = 150;
             s[B].status = 5;
         },
         6},
        {"B attacks with its direction", targets(Payload().byte(13).byte(1), {{1, 9}}).byte(-1).bytes(),
         [](auto& s) {
             // The type is the kind less 10, so 13 becomes 3. The direction comes after the
             // entries, giving 1 + 1 + 1 + 8 + 1 = 12 bytes; if it is cut off, no part of the
             // attack is applied.
             s[B].status = 3;
             s[B].attackType = 3;
             s[B].dir = -1;
             s[B].targetIds = {1};
             s[B].damages = {9};
         },
         12},
        {"B dies at a point", Payload().byte(21).byte(1).shortv(70).shortv(80).bytes(),
         [](auto& s) {
             // The point goes into the target, not into the position. Here x is stored before y is
             // read, so the same message without its y still leaves 70 as the target x.
             s[B].targetX = 70;
             s[B].targetY = 80;
             s[B].status = 4;
         },
         6},
        {"B idles", Payload().byte(23).byte(1).bytes(), [](auto& s) { s[B].status = 0; }, 2},
        {"kind 22 reads only the index", Payload().byte(22).byte(1).byte(5).bytes(), [](auto&) {}, 2},
        {"kind 29 reads only the index", Payload().byte(29).byte(1).byte(5).bytes(), [](auto&) {}, 2},
        {"index of a plain monster", Payload().byte(23).byte(0).bytes(), [](auto&) {}, 2},
        {"index past the list", Payload().byte(10).byte(9).shortv(1).shortv(1).bytes(), [](auto&) {}, 2},
        {"negative index", Payload().byte(23).byte(-1).bytes(), [](auto&) {}, 2},
        {"negative count for C", Payload().byte(0).byte(-3).bytes(), [](auto&) {}, 2},
        {"negative count for big", Payload().byte(3).byte(-1).intv(1).intv(1).bytes(), [](auto&) {}, 2},
        {"negative count for B", Payload().byte(11).byte(1).byte(-2).byte(1).bytes(), [](auto&) {}, 3},
        {"count past the message for B", Payload().byte(11).byte(1).byte(1).intv(1).bytes(), [](auto&) {}, 3},
        {"B without its direction byte", targets(Payload().byte(11).byte(1), {{1, 9}}).bytes(), [](auto&) {}, kCut},
        {"one field short", Payload().byte(21).byte(1).shortv(70).bytes(),
         [](auto& s) { s[B].targetX = 70; }, kCut},
    };
    // Taken once from the bosses that SetUp made; reset places later ones identically, so it holds
    // for all cases.
    const std::vector<BossState> before = states();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        std::vector<BossState> expected = before;
        c.change(expected);
        const int32_t read = readBytes(102, c.payload);
        // Index 0, a plain monster, and the indexes 9 and -1, which name no entry, all end the
        // reading at 2 bytes, before any coordinates.
        if (c.read != kCut) {
            EXPECT_EQ(read, c.read);
        }
        // All three bosses are compared each time, so an order that reached the wrong one fails
        // even if the right one also obeyed.
        EXPECT_EQ(states(), expected);
    }
}

class EffectCharTest : public BossMessagesTest {
protected:
    void SetUp() override {
        BossMessagesTest::SetUp();
        effectChar = std::make_shared<EffectCharacter>();
        effectChar->charId = 20;
        effectChar->x = 500;
        effectChar->y = 100;
        // It starts facing away from the target used below, which lies to the right at x 600, so
        // an attack has to turn it.
        effectChar->dir = -1;
        WorldScreen::charList.addElement(effectChar);
    }
    std::shared_ptr<EffectCharacter> effectChar;
};

TEST_F(EffectCharTest, Attack) {
    struct Case {
        const char* name;
        int32_t charId;
        int8_t count;
        bool applied;
    };
    const Case cases[] = {
        {"effect character", 20, 2, true},
        {"count 0", 20, 0, true},
        {"plain character", 7, 2, false},
        {"not on the map", 55, 2, false},
        {"negative count", 20, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same character is used for all cases, so the marks of the previous attack are wiped
        // before the next message.
        effectChar->action = -1;
        effectChar->dir = -1;
        effectChar->targets.clear();
        Payload p;
        p.intv(c.charId).byte(2).shortv(600).shortv(90).byte(c.count);
        if (c.count > 0) p.intv(1).intv(11).intv(98).intv(12);
        // The fixed part is 4 + 1 + 2 + 2 + 1 = 10 bytes and two entries bring it to 26. The
        // entries are read even when the id names a plain or unknown character; a negative count
        // stops the reading at 10.
        EXPECT_EQ(readBytes(51, p.bytes()), c.count >= 0 ? 10 + 8 * c.count : 10);
        if (!c.applied) {
            EXPECT_EQ(effectChar->action, -1);
            continue;
        }
        EXPECT_EQ(effectChar->action, 2);
        // The direction becomes 1 because 600 lies right of 500, and the earlier -1 is kept in
        // savedDir.
        EXPECT_EQ(std::vector<int32_t>({effectChar->targetX, effectChar->targetY, effectChar->dir, effectChar->savedDir}),
                  std::vector<int32_t>({600, 90, 1, -1}));
        ASSERT_EQ(effectChar->targets.size(), static_cast<size_t>(c.count));
        if (c.count == 2) {
            EXPECT_EQ(effectChar->targets[0], hero);
            // Id 98 is not on the map; its null entry holds index 1 so that the damage 12 does not
            // slide to another target.
            EXPECT_EQ(effectChar->targets[1], nullptr);
            EXPECT_EQ(effectChar->damages, (std::vector<int32_t>{11, 12}));
        }
    }
}

TEST_F(EffectCharTest, Control) {
    struct Case {
        const char* name;
        Bytes payload;
        int32_t read;
        bool heroPaused, playerPaused;
        int32_t playerX, playerY;
        int32_t hudMask;
        bool beam;
    };
    // The first byte picks the action. A hold on an unknown id stops after 1 + 4 = 5 bytes and
    // leaves the coordinates unread. A hold is applied as it is read: with y cut off, the player
    // is already paused and moved to x 30 while y stays 100.
    const Case cases[] = {
        {"hold the hero", Payload().byte(1).intv(1).shortv(3).shortv(4).bytes(), 9, true, false, 100, 100, 0, false},
        {"hold a player and place it", Payload().byte(1).intv(7).shortv(30).shortv(40).bytes(), 9, false, true, 30, 40,
         0, false},
        {"hold one not on the map", Payload().byte(1).intv(55).shortv(30).shortv(40).bytes(), 5, false, false, 100,
         100, 0, false},
        {"hold, one field short", Payload().byte(1).intv(7).shortv(30).bytes(), kCut, false, true, 30, 100, 0, false},
        {"release a player", Payload().byte(0).intv(7).bytes(), 5, false, false, 100, 100, 0, false},
        {"beam of the effect character", Payload().byte(2).intv(20).intv(7).bytes(), 9, false, false, 100, 100, 0,
         true},
        {"beam of a plain character", Payload().byte(2).intv(7).intv(1).bytes(), 9, false, false, 100, 100, 0, false},
        {"display switch", Payload().byte(3).byte(2).bytes(), 2, false, false, 100, 100, 2, false},
        {"other sub", Payload().byte(4).byte(2).bytes(), 1, false, false, 100, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->paused = false;
        // A release can be seen only on a player who is held, and a hold only on one who is free,
        // so the starting value depends on the action byte.
        player->paused = c.payload[0] == 0;   // released by sub 0
        player->x = player->y = 100;
        WorldScreen::hudMaskMode = 0;
        EffectTable::effects.removeAllElements();
        // The effect character survives from case to case, so an earlier beam's grip is removed to
        // keep it from passing for a new one.
        effectChar->grabbed = nullptr;
        const int32_t read = readBytes(52, c.payload);
        if (c.read != kCut) {
            EXPECT_EQ(read, c.read);
        }
        EXPECT_EQ(hero->paused, c.heroPaused);
        EXPECT_EQ(player->paused, c.playerPaused);
        EXPECT_EQ(std::vector<int32_t>({player->x, player->y}), std::vector<int32_t>({c.playerX, c.playerY}));
        EXPECT_EQ(WorldScreen::hudMaskMode, c.hudMask);
        // The size is asserted first because the beam checks take element 0. A plain character
        // named as the source gets no effect, though both ids are read.
        ASSERT_EQ(EffectTable::effects.size(), c.beam ? 1 : 0);
        if (c.beam) {
            const auto e = EffectTable::effects.elementAt(0);
            // The effect sits at the effect character's x and 20 more than its y: 500 and 100 + 20
            // = 120.
            EXPECT_EQ((std::vector<int32_t>{e->id, e->x, e->y, e->layer, e->loops, e->period}),
                      (std::vector<int32_t>{105, 500, 120, 2, 1, -1}));
            // Table and character share one effect object, and the grabbed character is the second
            // id in the message, 7.
            EXPECT_EQ(effectChar->grabEffect, e);
            EXPECT_EQ(effectChar->grabbed, player);
        }
    }
}

}  // namespace
}  // namespace herotest
