/*
 * Exercises the check that compares the template versions held by the client with the server's,
 * and the answers that bring new templates. A test sets held versions and stored records, hands a
 * payload to notMap, then looks at the requests sent, the records and the global tables.
 * Subcommand 4 announces the server's versions; 6, 7 and 8 carry map, skill and item templates,
 * the same numbers the client uses to ask for them. An accepted answer is stored byte for byte, so
 * one builder makes both network payloads and records. Most of this state is static, so what a
 * test relies on has to be set first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "login_road_fixture.h"
#include "template_records.h"
#include "ui/TextField.h"
#include "world/TileMap.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/monsters/Monster.h"

namespace loginroad {
namespace {

using Sent = std::vector<std::pair<int, int>>;
// Goes out when the held versions match the server's; an expected list without it means at least
// one kind still differs.
const std::pair<int, int> kReady{-28, 13};

// Starts with version 3 held for the four kinds, so versions(3, 3, 3, 3) means up to date and 4
// means new. Held numbers and stored records are separate: without storeAll a test has only the
// numbers.
class TemplateVersionsTest : public LoginRoadTest {
protected:
    void SetUp() override {
        LoginRoadTest::SetUp();
        holdVersions(3);
        WorldScreen::isShown = false;
        // Templates left in this static table by another test would let the lookups by id succeed
        // without any record being read.
        ItemTemplateTable::templates.clear();
    }

    static void holdVersions(int8_t v) {
        WorldScreen::dataVersion = WorldScreen::mapVersion = WorldScreen::skillVersion = WorldScreen::itemVersion = v;
    }
    // An item record's key ends in the kind byte that stands second in its payload: 0 options, 1
    // the full list, 2 a range, 100 animated parts. The range 5 to 6 leaves out its end, so it
    // holds id 5 alone.
    static void storeAll(int8_t v) {
        RecordStore::saveData("LMmap", mapTemplates(v));
        RecordStore::saveData("LMskill", skillTemplates(v));
        RecordStore::saveData("LMitem0", itemOptions(v));
        RecordStore::saveData("LMitem1", itemAll(v));
        RecordStore::saveData("LMitem2", itemRange(v, 5, 6));
        RecordStore::saveData("LMitem100", animatedParts(v));
    }
    // Server versions data, map, skill, item, the spare byte and a power table of two levels.
    static Bytes versions(int8_t d, int8_t m, int8_t s, int8_t i) {
        // The second power value needs more than 32 bits, so a narrower read would show in the
        // table.
        return int8(d) + int8(m) + int8(s) + int8(i) + int8(0) + int8(2) + int64(10) + int64(2'000'000'000'000LL);
    }
};

TEST_F(TemplateVersionsTest, AllEqualReadsTheRecordsAndSendsOnlyTheReadyRequest) {
    storeAll(3);
    notMap(4, versions(3, 3, 3, 3));
    EXPECT_EQ(sent(), (Sent{kReady}));
    EXPECT_EQ(worldDataReads, 1);
    EXPECT_EQ(TileMap::mapNames, (std::vector<std::string>{"Home", "Cave"}));
    ASSERT_EQ(WorldScreen::charClasses.size(), 1u);
    // The full list carries no ids: position gives them, so Shirt is 0 and Pants is 1. The range
    // counts from its first id, which makes its one template number 5.
    ASSERT_NE(ItemTemplateTable::get(1), nullptr);
    EXPECT_EQ(ItemTemplateTable::get(1)->name, "Pants");
    ASSERT_NE(ItemTemplateTable::get(5), nullptr);
    EXPECT_EQ(Char::specialHeads, (std::vector<std::vector<int32_t>>{{7, 8, 9}}));
    EXPECT_EQ(WorldScreen::powerTable, (std::vector<int64_t>{10, 2'000'000'000'000LL}));
    EXPECT_TRUE(LoginScreen::waitingForData);
    EXPECT_FALSE(LoginScreen::pendingPartA || LoginScreen::pendingPartB || LoginScreen::pendingPartC ||
                 LoginScreen::pendingPartD);
}

struct VersionCase {
    const char* name;
    // Runs after storeAll, so it only has to change the records its case is about.
    std::function<void()> arrange;
    Bytes payload;
    Sent requests;
    // The held versions after the check; -1 means that no usable record backs the kind any more.
    int8_t mapVersion, itemVersion;
    bool pendingMap, pendingItem;
};

TEST_F(TemplateVersionsTest, VersionCheckEdgeCases) {
    const VersionCase cases[] = {
        {"map record missing: map asked again, the other kinds still handled",
         [] { RecordStore::deleteRecord("LMmap"); }, versions(3, 3, 3, 3), {{-28, 6}}, -1, 3, true, false},
        {"item record missing: no item request, the item flag falls",
         [] { RecordStore::deleteRecord("LMitem1"); }, versions(3, 3, 3, 3), {kReady}, 3, 3, false, false},
        {"a stored item record's version byte wins",
         [] { RecordStore::saveData("LMitem1", itemAll(5)); RecordStore::saveData("LMitem2", itemRange(5, 0, 0));
              // The held item version becomes 5 and so differs from the server's 3, which is why
              // this case expects no ready request.
              RecordStore::saveData("LMitem100", animatedParts(5)); },
         versions(3, 3, 3, 3), {}, 3, 5, false, false},
        {"every kind new", [] {}, versions(4, 4, 4, 4), {{-87, 0}, {-28, 6}, {-28, 7}, {-28, 8}}, 3, 3, true, true},
        {"a damaged map record", [] { RecordStore::saveData("LMmap", {3, 1}); }, versions(3, 3, 3, 3),
         {{-28, 6}}, -1, 3, true, false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        main->sent.clear();
        holdVersions(3);
        // Writes back what the previous case deleted or replaced.
        storeAll(3);
        c.arrange();
        notMap(4, c.payload);
        EXPECT_EQ(sent(), c.requests);
        // The damaged record {3, 1} gives version 3 and one map but ends before that map's name.
        // Reading it fails, and the version drops to -1 just as for a missing record.
        EXPECT_EQ(WorldScreen::mapVersion, c.mapVersion);
        EXPECT_EQ(WorldScreen::itemVersion, c.itemVersion);
        EXPECT_EQ(LoginScreen::pendingPartB, c.pendingMap);
        // The loop never resets the flags. The damaged map case follows the one that raises them,
        // so it also proves that a check with equal item versions lowers this one.
        EXPECT_EQ(LoginScreen::pendingPartD, c.pendingItem);
    }
}

TEST_F(TemplateVersionsTest, ItemTemplatesStayWhenTheirRecordIsMissing) {
    storeAll(3);
    RecordStore::deleteRecord("LMitem1");
    // Id 0 is also the first id of the missing full list; clearing the table before finding the
    // record would lose this entry.
    ItemTemplateTable::add(std::make_shared<ItemTemplate>(0, 0, 0, "Kept", "", 0, 0, 0, 0, false));
    notMap(4, versions(3, 3, 3, 3));
    ASSERT_NE(ItemTemplateTable::get(0), nullptr);
    EXPECT_EQ(ItemTemplateTable::get(0)->name, "Kept");
}

TEST_F(TemplateVersionsTest, AccountRecordsForgottenByLoginKind) {
    // The selected server's number is the end of the key "userAo2".
    ServerListScreen::selectedServer = 2;
    RecordStore::saveString("userAo2", "guest");
    RecordStore::saveString("acc", "me");
    // The accepted login stores the form's account before the handler forgets by kind.
    GameCanvas::loginScreen->accountField->setText("me");
    GameCanvas::loginScreen->isGuest = false;
    notMap(4, versions(4, 4, 4, 4));
    EXPECT_EQ(RecordStore::loadString("userAo2"), "");
    EXPECT_EQ(RecordStore::loadString("acc"), "me");
    GameCanvas::loginScreen->isGuest = true;
    // The same message again with only the login kind changed: now the account's own records go.
    notMap(4, versions(4, 4, 4, 4));
    EXPECT_EQ(RecordStore::loadString("acc"), "");
    EXPECT_EQ(RecordStore::loadString("pass"), "");
}

TEST_F(TemplateVersionsTest, NegativePowerCountFailsAfterTheKindsWereHandled) {
    WorldScreen::powerTable = {1};
    // The count of -1 comes after the four versions and the spare byte, so the four requests are
    // already out when it fails. The old power table must survive.
    notMap(4, int8(4) + int8(4) + int8(4) + int8(4) + int8(0) + int8(-1));
    EXPECT_EQ(sent().size(), 4u);
    EXPECT_EQ(WorldScreen::powerTable, (std::vector<int64_t>{1}));
}

TEST_F(TemplateVersionsTest, MapAnswerReadBackGivesEqualTables) {
    WorldScreen::serverMapVersion = 9;
    notMap(6, mapTemplates(9));
    EXPECT_EQ(record("LMmap"), mapTemplates(9));
    EXPECT_EQ(RecordStore::loadByte("LMmapVersion"), 9);
    EXPECT_FALSE(LoginScreen::pendingPartB);
    const auto names = TileMap::mapNames;
    // Copies of the objects, not of the pointers, so they outlive the clearing of the tables
    // below.
    const auto npc = *Npc::templates.at(0);
    const auto monster = *Monster::templates.at(0);

    TileMap::mapNames.clear();
    Npc::templates.clear();
    Monster::templates.clear();
    WorldScreen::mapVersion = 9;
    WorldScreen::isShown = false;
    // Only the map has to match here: 9 equals the held version, so the tables can be refilled
    // from the record alone.
    notMap(4, versions(3, 9, 4, 3));
    EXPECT_EQ(TileMap::mapNames, names);
    ASSERT_EQ(Npc::templates.size(), 1u);
    EXPECT_EQ(Npc::templates[0]->name, npc.name);
    EXPECT_EQ(Npc::templates[0]->menu, npc.menu);
    // Third of the three numbers 10, 11, 12 after the NPC's name; a skipped or swapped field would
    // show here.
    EXPECT_EQ(Npc::templates[0]->legPart, 12);
    ASSERT_EQ(Monster::templates.size(), 1u);
    EXPECT_EQ(Monster::templates[0]->name, monster.name);
    EXPECT_EQ(Monster::templates[0]->hp, 300);
    EXPECT_EQ(Monster::templates[0]->dartKind, 3);
}

TEST_F(TemplateVersionsTest, SkillAnswerFillsClassesAndTheSkillTable) {
    notMap(7, skillTemplates(6));
    EXPECT_EQ(WorldScreen::skillVersion, 6);
    EXPECT_EQ(record("LMskill"), skillTemplates(6));
    ASSERT_EQ(WorldScreen::charClasses.size(), 1u);
    const auto& skill = WorldScreen::charClasses[0]->skillTemplates.at(0);
    EXPECT_EQ(skill->maxPoint, 7);
    // Levels are found by their own id, 700, apart from the class that holds the skill, and must
    // point back to that same skill object.
    const auto level = StaticTableHolder::getSkillTemplate(700);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->template_, skill);
    EXPECT_EQ(level->powerRequired, 5'000'000'000LL);
    EXPECT_EQ(level->moreInfo, "more");
}

TEST_F(TemplateVersionsTest, FailedMapAnswerStoresNothingAndKeepsTheFlag) {
    LoginScreen::pendingPartB = true;
    Bytes cut = mapTemplates(9);
    // Takes the last two bytes of the monster, so the failure comes after both map names were
    // read.
    cut.resize(cut.size() - 2);
    notMap(6, cut);
    EXPECT_FALSE(record("LMmap"));
    EXPECT_TRUE(LoginScreen::pendingPartB);
    EXPECT_EQ(TileMap::mapNames.size(), 2u);   // what was read before the failure stays
}

TEST_F(TemplateVersionsTest, ItemRangeWithNoTemplatesStillCompletesTheKind) {
    LoginScreen::pendingPartD = true;
    // With the server's versions equal to the held ones, the item answer is the last thing
    // awaited, so completing it leads on to the ready request and the world data.
    WorldScreen::serverDataVersion = WorldScreen::serverMapVersion = WorldScreen::serverSkillVersion =
        WorldScreen::serverItemVersion = 3;
    notMap(8, itemRange(3, 10, 10));
    EXPECT_EQ(record("LMitem2"), itemRange(3, 10, 10));
    EXPECT_EQ(RecordStore::loadByte("LMitemVersion"), 3);
    EXPECT_FALSE(LoginScreen::pendingPartD);
    EXPECT_EQ(sent(), (Sent{kReady}));
    EXPECT_EQ(worldDataReads, 1);
}

TEST_F(TemplateVersionsTest, CutAnimatedPartsFallBackButTheRecordIsKept) {
    // Two parts are announced: the first is whole (1, 2), the second promises three numbers and
    // has one. Not even the whole part is kept; the fallback pair replaces the list.
    const Bytes cut = int8(3) + int8(100) + int16(2) + int8(2) + int16(1) + int16(2) + int8(3) + int16(4);
    notMap(8, cut);
    EXPECT_EQ(Char::specialHeads, (std::vector<std::vector<int32_t>>{{542, 543}}));
    EXPECT_EQ(record("LMitem100"), cut);
}

TEST_F(TemplateVersionsTest, ItemOptionsAndNegativeCounts) {
    notMap(8, itemOptions(3));
    ASSERT_EQ(WorldScreen::itemOptionTemplates.size(), 2u);
    EXPECT_EQ(WorldScreen::itemOptionTemplates[1]->name, "KI+#");
    EXPECT_EQ(WorldScreen::itemOptionTemplates[1]->type, 1);

    // The full list with a count of -5 is refused before it is stored.
    notMap(8, int8(3) + int8(1) + int16(-5));
    EXPECT_FALSE(record("LMitem1"));
}

}  // namespace
}  // namespace loginroad
