/*
 * Feeds sub-commands about characters on the map to the handler and checks the addressed
 * character, the hero's foci, the table effects and the panel's action list. In the payloads id 8
 * is the character c made in SetUp, 1 is the hero and 99 belongs to nobody. The table-driven tests
 * call reset before a row, set the row's start values, send its bytes through subCommand and
 * compare the result. The last test runs the action list over a real connection, so the reply is
 * checked as the server receives it.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_handler_fixture.h"
#include "server_session_fixture.h"
#include "ui/Command.h"
#include "world/TileMap.h"

namespace herotest {
namespace {

// The defaulted comparison lets whole lists be compared, so the order of the effects counts as
// well as their numbers.
struct Shown {
    int32_t number, plays;
    bool operator==(const Shown&) const = default;
};

class OtherCharTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        TileMap::mapId = 1;
        c = addPlayer(8, 60, 100);
        // These start values match the defaults of Expect in PointsAndParts; change both together.
        c->hp = 10;
        c->maxHp = 20;
        c->race = 0;
    }

    void TearDown() override {
        TileMap::mapId = 0;
        MapHandlerTest::TearDown();
    }

    // Rebuilds the scene and empties the panel's command list as well, so entries from an earlier
    // row are not counted.
    void reset() {
        restart();
        panel->charMenuCommands.removeAllElements();
    }

    // The table effects made, as their effect numbers and passes.
    static std::vector<Shown> shown() {
        std::vector<Shown> out;
        for (const tsupport::TableEffect& e : tsupport::tableEffects()) out.push_back({e.number, e.plays});
        return out;
    }

    std::shared_ptr<Char> c;
};

// Points and parts: sub-command, payload after the id, and the character afterwards.
TEST_F(OtherCharTest, PointsAndParts) {
    // The defaults are the untouched state, so a row names only what it changes. Rows without
    // field names fill in this order: {50, 90, 3, 4, -1, 59} sets body to 59.
    struct Expect {
        int32_t hp = 10, maxHp = 20, hpRegen = 0, mpRegen = 0, headDefault = -1, body = 0, leg = 0, speed = 4;
    };
    struct Case {
        const char* name;
        int8_t sub;
        int32_t race;
        Bytes rest;
        Expect after;
        std::vector<Shown> effects;
    };
    // The shared tail of sub-commands 10, 11 and 12. A part of -1 asks for the default of the
    // character's race: 0 for a race 0 face, 59 for a race 1 body, 58 for a race 2 leg. The rows
    // with races lacking such a default expect -1 to stay.
    auto regen = [](int32_t part) { return Payload().intv(50).intv(90).shortv(3).shortv(4).shortv(part); };
    const Case cases[] = {
        {"speed", 8, 0, Payload().byte(6).bytes(), {.speed = 6}, {}},
        {"hit points", 9, 0, Payload().intv(50).intv(90).bytes(), {.hp = 50, .maxHp = 90}, {}},
        {"face part", 10, 0, regen(77).bytes(), {50, 90, 3, 4, 77}, {}},
        {"race-0 face default", 10, 0, regen(-1).bytes(), {50, 90, 3, 4, 0}, {}},
        {"race-2 face stays -1", 10, 2, regen(-1).bytes(), {50, 90, 3, 4, -1}, {}},
        {"body", 11, 1, regen(70).bytes(), {50, 90, 3, 4, -1, 70}, {}},
        {"race-1 body default", 11, 1, regen(-1).bytes(), {50, 90, 3, 4, -1, 59}, {}},
        {"race-5 body stays -1", 11, 5, regen(-1).bytes(), {50, 90, 3, 4, -1, -1}, {}},
        {"race-2 leg default", 12, 2, regen(-1).bytes(), {50, 90, 3, 4, -1, 0, 58}, {}},
        {"regeneration", 13, 0, Payload().intv(50).intv(90).shortv(3).shortv(4).bytes(), {50, 90, 3, 4}, {}},
        {"load hp", 14, 0, Payload().intv(50).byte(0).intv(90).bytes(), {.hp = 50, .maxHp = 90}, {}},
        {"load hp with effects", 14, 0, Payload().intv(50).byte(1).intv(90).bytes(), {.hp = 50, .maxHp = 90},
         {{11, 5}, {104, 4}}},
        {"load hp without its maximum", 14, 0, Payload().intv(50).byte(1).bytes(), {.hp = 50}, {{11, 5}, {104, 4}}},
        {"a face part one field short", 10, 0, Payload().intv(50).intv(90).shortv(3).bytes(),
         {.hp = 50, .maxHp = 90, .hpRegen = 3}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        reset();
        // Set after reset, because the part defaults depend on the race.
        c->race = k.race;
        Payload p;
        p.intv(8);
        Bytes b = p.bytes();
        b.insert(b.end(), k.rest.begin(), k.rest.end());
        subCommand(k.sub, b);
        EXPECT_EQ(c->hp, k.after.hp);
        // Fields are stored as they are read. In the row without its maximum, hp becomes 50, maxHp
        // stays 20 and both effects are still shown, so the effects don't wait for the last field.
        EXPECT_EQ(c->maxHp, k.after.maxHp);
        EXPECT_EQ(c->hpRegen, k.after.hpRegen);
        EXPECT_EQ(c->mpRegen, k.after.mpRegen);
        EXPECT_EQ(c->headDefault, k.after.headDefault);
        EXPECT_EQ(c->body, k.after.body);
        EXPECT_EQ(c->leg, k.after.leg);
        EXPECT_EQ(c->speed, k.after.speed);
        EXPECT_EQ(shown(), k.effects);
    }
}

TEST_F(OtherCharTest, AnUnknownCharacterStopsEverySubCommand) {
    for (int8_t sub : {7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(sub);
        reset();
        // The fields after the id are valid for sub-commands 8 to 13, so there only the unknown id
        // 99 can stop them.
        subCommand(sub, Payload().intv(99).intv(50).intv(90).shortv(3).shortv(4).shortv(5).bytes());
        EXPECT_EQ(c->hp, 10);
        EXPECT_EQ(c->maxHp, 20);
        EXPECT_EQ(c->speed, 4);
        EXPECT_TRUE(shown().empty());
    }
}

TEST_F(OtherCharTest, FreshRecordWithClan) {
    Payload p;
    // Clan id -2 sets the special aura along with the id; the record follows it.
    p.intv(8).intv(-2);
    RecordFields f;
    f.race = 1;
    f.name = "Bo";
    writeRecord(p, f);
    subCommand(7, p.bytes());
    EXPECT_EQ(c->clanId, -2);
    EXPECT_TRUE(c->specialAura);
    EXPECT_EQ(c->name, "Bo");
    EXPECT_EQ(c->race, 1);
    // The test doesn't set hp, so 500 is the default that RecordFields writes.
    EXPECT_EQ(c->hp, 500);

    // Another clan id leaves the marker as it was.
    subCommand(7, writeRecord(Payload().intv(8).intv(12), f).bytes());
    EXPECT_EQ(c->clanId, 12);
    EXPECT_TRUE(c->specialAura);
}

TEST_F(OtherCharTest, Reappearance) {
    // Starts dead, so the standing status below can only come from the message.
    c->status = Char::STATUS_DEAD;
    subCommand(15, Payload().intv(8).intv(70).intv(80).shortv(300).shortv(320).bytes());
    EXPECT_EQ(c->hp, 70);
    EXPECT_EQ(c->maxHp, 80);
    EXPECT_EQ(c->x, 300);
    EXPECT_EQ(c->y, 320);
    EXPECT_EQ(c->status, Char::STATUS_STAND);
    EXPECT_EQ(c->statusTick, 3);
    EXPECT_EQ(shown(), (std::vector<Shown>{{109, 2}}));
}

TEST_F(OtherCharTest, FightModes) {
    using Step = std::function<void()>;
    struct Case {
        const char* name;
        Step prepare;
        Bytes payload;
        Step check;
    };
    const Case cases[] = {
        {"the hero takes the mode another character has: its foci drop",
         [this] { c->pkType = 2; }, Payload().intv(1).byte(2).bytes(),
         [this] {
             // The hero's new mode 2 equals the mode of c, and that match is what clears the NPC,
             // item and monster foci.
             EXPECT_EQ(hero->pkType, 2);
             EXPECT_EQ(hero->npcFocus, nullptr);
             EXPECT_EQ(hero->itemFocus, nullptr);
             EXPECT_EQ(hero->mobFocus, nullptr);
         }},
        {"a summoned monster stays focused",
         [this] {
             c->pkType = 2;
             hero->mobFocus->isSummoned = true;
             hero->mobFocus->mobId = 4242;
         },
         Payload().intv(1).byte(2).bytes(),
         [this] {
             // The same match as above, but the monster is marked as summoned, so only the other
             // foci go.
             EXPECT_NE(hero->mobFocus, nullptr);
             EXPECT_EQ(hero->npcFocus, nullptr);
         }},
        {"the hero in fight mode 3 stops targeting plain monsters", [] {},
         Payload().intv(1).byte(3).bytes(),
         [this] {
             // Mode 3 needs no match: c is still in mode 0 and the plain monster is dropped all
             // the same.
             EXPECT_EQ(hero->mobFocus, nullptr);
             EXPECT_EQ(hero->npcFocus, nullptr);
             EXPECT_EQ(hero->itemFocus, nullptr);
         }},
        {"the hero in a mode nobody shares keeps its monster", [] {},
         Payload().intv(1).byte(1).bytes(),
         [this] {
             // No one else is in mode 1, so the monster stays in focus, while the NPC is let go
             // even without a match.
             EXPECT_NE(hero->mobFocus, nullptr);
             EXPECT_EQ(hero->npcFocus, nullptr);
         }},
        {"another character in mode 3 is focused", [] {}, Payload().intv(8).byte(3).bytes(),
         [this] {
             EXPECT_EQ(c->pkType, 3);
             // Here the mode belongs to c and not to the hero, so c becomes the focus and the
             // hero's NPC focus is left alone.
             EXPECT_EQ(hero->charFocus, c);
             EXPECT_NE(hero->npcFocus, nullptr);
         }},
        {"another character matching the hero's mode drops its foci", [this] { hero->pkType = 2; },
         Payload().intv(8).byte(2).bytes(),
         [this] {
             EXPECT_EQ(hero->charFocus, nullptr);
             EXPECT_EQ(hero->npcFocus, nullptr);
             EXPECT_EQ(hero->mobFocus, nullptr);
         }},
        {"an unknown character reads nothing more", [] {}, Payload().intv(99).byte(3).bytes(),
         [this] {
             EXPECT_EQ(c->pkType, 0);
             EXPECT_NE(hero->npcFocus, nullptr);
         }},
        {"map 130 starts the countdown", [this] { TileMap::mapId = 130; },
         Payload().intv(99).bytes(),
         [this] { EXPECT_EQ(world->countdownSeconds, WorldScreen::kCountdownSeconds); }},
        {"a duel map starts it when the hero fights", [this] { TileMap::mapId = 51; },
         Payload().intv(1).byte(1).bytes(),
         [this] { EXPECT_EQ(world->countdownSeconds, WorldScreen::kCountdownSeconds); }},
        {"elsewhere no countdown", [] {}, Payload().intv(1).byte(1).bytes(),
         [this] { EXPECT_EQ(world->countdownSeconds, 0); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The checks count on a clean start: one row leaves c in mode 3, and a later one expects c
        // in mode 0.
        reset();
        hero->pkType = 0;
        // All three foci are filled in, so a dropped one can be told from one that was never set.
        hero->npcFocus = std::make_shared<Npc>(-1, 0, 10, 10, 0, 0);
        hero->itemFocus = std::make_shared<MapItem>(int16_t{1}, int16_t{2}, 0, 0, 0, 0);
        hero->mobFocus = addMonster();
        // Zero makes a started countdown visible. On map 130 it must start even for the unknown id
        // 99 with no mode byte; on map 51 the row sends a mode for the hero.
        world->countdownSeconds = 0;
        // Runs after the common values, so a row can override them or change the monster just
        // added.
        k.prepare();
        subCommand(35, k.payload);
        k.check();
    }
}

TEST_F(OtherCharTest, ActionList) {
    // The count n is passed apart from the entries, so a row can announce fewer than it writes, or
    // a negative number.
    const auto menu = [](std::vector<std::pair<std::string, int16_t>> entries, int8_t n) {
        Payload p;
        p.byte(n);
        for (const auto& [label, value] : entries) p.utf(label).utf(label + " hint").shortv(value);
        return p.bytes();
    };
    struct Case {
        const char* name;
        bool focused;
        Bytes payload;
        std::vector<std::string> labels;
        int32_t actionValue;
    };
    const Case cases[] = {
        {"two entries", true, menu({{"Duel", 7}, {"Gift", 9}}, 2), {"Duel", "Gift"}, 9},
        {"no entries", true, menu({{"Duel", 7}}, 0), {}, 0},
        {"a negative count", true, menu({{"Duel", 7}}, -2), {}, 0},
        {"nobody focused", false, menu({{"Duel", 7}}, 1), {}, 0},
        {"one entry short keeps the first", true, Payload().byte(2).utf("Duel").utf("h").shortv(7).utf("Gift").bytes(),
         {"Duel"}, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        reset();
        hero->charFocus = k.focused ? c : nullptr;
        // An entry already in the list shows that the message appends and doesn't clear.
        panel->charMenuCommands.addElement(std::make_shared<Command>("kept", 1));
        // The marker -1 shows whether the message recomputed the row count.
        panel->rowCount = -1;
        subCommand(63, k.payload);
        std::vector<std::string> labels;
        for (int32_t i = 1; i < panel->charMenuCommands.size(); ++i) {
            const auto cmd = panel->charMenuCommands.elementAt(i);
            labels.push_back(cmd->caption);
            EXPECT_EQ(cmd->actionId, 11115);
        }
        EXPECT_EQ(panel->charMenuCommands.elementAt(0)->caption, "kept");
        EXPECT_EQ(labels, k.labels);
        // The character keeps the value of the last entry read: 9 after two entries, 7 when the
        // second is cut short, 0 when none was taken.
        EXPECT_EQ(c->actionValue, k.actionValue);
        // Only the complete two-entry list updates the row count, to 3 with the kept command. In
        // the other rows, including the one cut after its first entry, the marker stays.
        EXPECT_EQ(panel->rowCount, k.labels.size() == 2 ? panel->charMenuCommands.size() : -1);
    }
}

// Each command of one list asks for its own entry's value, not the list's last.
TEST_F(OtherCharTest, PickingAnActionSendsItsOwnValue) {
    Payload p;
    p.byte(2).utf("Duel").utf("Ask for a duel").shortv(7).utf("Gift").utf("Give a gift").shortv(9);
    hero->charFocus = c;
    subCommand(63, p.bytes());
    ASSERT_EQ(panel->charMenuCommands.size(), 2);
    EXPECT_EQ(panel->charMenuCommands.elementAt(0)->detail, "Ask for a duel");
    EXPECT_EQ(c->actionValue, 9);

    main->sent.clear();
    // c->actionValue is 9 at this point, so a 7 in the first request proves that the command
    // carries its own value.
    panel->charMenuCommands.elementAt(0)->perform();
    panel->charMenuCommands.elementAt(1)->perform();
    ASSERT_EQ(main->sent.size(), 2u);
    EXPECT_EQ(main->sent[0].command, -30);
    // Sub-command 64, the character id 8 as a four-byte int, then the value 7 as a short, both
    // high byte first.
    EXPECT_EQ(main->sent[0].payload, (Bytes{64, 0, 0, 0, 8, 0, 7}));
    EXPECT_EQ(main->sent[1].payload, (Bytes{64, 0, 0, 0, 8, 0, 9}));

    // Without a focused character the pick sends nothing.
    main->sent.clear();
    hero->charFocus = nullptr;
    panel->charMenuCommands.elementAt(0)->perform();
    EXPECT_TRUE(main->sent.empty());
}

class OtherCharServerTest : public WithServerSession<OtherCharTest> {};

// A list of two actions from the server; picking the first sends the first one's value.
TEST_F(OtherCharServerTest, PickingTheFirstOfTwoActionsSendsItsValue) {
    // Sent after the pick and expected right behind it, so an additional request in between would
    // not fit the script.
    constexpr int8_t kMarker = 55;
    hero->charFocus = c;
    // Over the connection the sub-command number 63 is the first byte of message -30, ahead of the
    // entries.
    Bytes menu{63};
    const Bytes entries =
        Payload().byte(2).utf("Duel").utf("Ask for a duel").shortv(7).utf("Gift").utf("Give a gift").shortv(9).bytes();
    menu.insert(menu.end(), entries.begin(), entries.end());
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22})
        .send(-30, menu)
        .expect(-30, [](ByteReader& r) {
            // The reads run from left to right and stop at the first mismatch; the last test makes
            // sure that nothing follows the value.
            return r.readByte() == 64 && r.readInt() == 8 && r.readShort() == 7 && r.available() == 0;
        }, "the first action's value for the focused character")
        .expect(kMarker);
    server.start();
    session->connect("127.0.0.1", server.port());
    // Both commands must have arrived before the first is performed, since the second entry is the
    // one that leaves 9 in actionValue.
    ASSERT_TRUE(pumpUntil([this] { return panel->charMenuCommands.size() == 2; }));
    panel->charMenuCommands.elementAt(0)->perform();
    session->sendMessage(std::make_shared<NetMessage>(kMarker));
    expectClean(server);
    EXPECT_EQ(c->actionValue, 9);
}

}  // namespace
}  // namespace herotest
