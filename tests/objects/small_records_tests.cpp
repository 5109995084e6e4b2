// Constructor defaults of the records, the checked ids of server data, and the small lookups:
// role titles, skill table, flag list, notification read marks, placeholder characters.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "engine/Threads.h"
#include "support/Harness.h"
#include "ui/UiText.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/chars/Char.h"
#include "world/objects/CharEffectState.h"
#include "world/objects/IconRecord.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/TaskEntry.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/effects/TimedEffectRecord.h"
#include "world/objects/items/ItemInstance.h"

namespace {

using Values = std::vector<int64_t>;

// These tests build small records directly and compare their fields, or call static lookups at the
// edges of their valid ranges. Most cases sit in tables whose last field is the expected result,
// with -1 standing for an exception in the id tables. The timed-effect templates and the skill
// table are static, so TearDown empties both; the test of out-of-range ids relies on finding the
// template table empty at its start. The read-mark test at the end stands outside the fixture and
// works on a data folder of its own.
class SmallRecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        TimedEffectRecord::templates.clear();
        StaticTableHolder::skills.clear();
    }
};

TEST_F(SmallRecordsTest, ConstructorDefaults) {
    // The timed-effect rows below construct records with template id 0, which throws while the
    // table is empty, so one entry has to exist before the loop runs.
    TimedEffectRecord::templates = {std::make_shared<TimedTextRecord>()};
    const struct {
        const char* what;
        // Each row holds a function rather than a value, so its record is built only when the loop
        // calls it. Flags, sizes and numbers are all widened to int64_t, which lets one vector
        // comparison cover the whole record.
        std::function<Values()> actual;
        Values expected;
    } cases[] = {
        {"item: other price icon, buy type, four parts, prices, status",
         [] {
             ItemInstance i;
             return Values{i.otherPriceIcon, i.buyType,   i.headPart,   i.bodyPart,  i.legPart,
                           i.bagPart,        i.quantity,  i.goldPrice,  i.longPrice, i.statusCode,
                           i.options.has_value(), i.info.has_value(), i.detailOptions.has_value(),
                           static_cast<int64_t>(i.reason.size())};
         },
         {-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"token: visible, targets -999, not picked or revealed",
         [] {
             CharEffectState t;
             return Values{t.visible, t.targetX, t.targetY, t.picked, t.revealed, t.vx, t.iconId, t.char_ != nullptr};
         },
         {1, -999, -999, 0, 0, 0, 0, 0}},
        {"move point (5, 6)",
         [] {
             ScreenRect r(5, 6);
             return Values{r.x, r.y, r.kind, r.dir};
         },
         {5, 6, 0, 0}},
        {"move step (5, 6, 3, -1): upward, heading left",
         [] {
             ScreenRect r(5, 6, ScreenRect::kUp, -1);
             return Values{r.x, r.y, r.kind, r.dir};
         },
         {5, 6, 3, -1}},
        {"body part list: 17 empty slots",
         [] {
             // The list has its 17 slots from the start but no frames in them: the loop counts the
             // non-null pointers and expects 0.
             PartFrameList p(PartFrameList::kBody);
             int64_t filled = 0;
             for (const auto& f : p.frames) filled += f != nullptr;
             return Values{p.type, static_cast<int64_t>(p.frames.size()), filled};
         },
         {1, 17, 0}},
        {"part list of type 4: no frames",
         [] {
             PartFrameList p(4);
             return Values{p.type, static_cast<int64_t>(p.frames.size())};
         },
         {4, 0}},
        {"timed effect of 1999 ms",
         [] {
             // Milliseconds become whole seconds by integer division, so 1999 gives 1. The last
             // value checks that id 0 picked the very template object stored at index 0.
             TimedEffectRecord t(0, 7, 1999, -3);
             return Values{t.seconds, t.value, t.param, t.template_ == TimedEffectRecord::templates[0]};
         },
         {1, 7, -3, 1}},
        {"timed effect of -1999 ms: cut towards zero",
         [] { return Values{TimedEffectRecord(0, 0, -1999, 0).seconds}; },
         {-1}},
        {"clan: 50 members at most, empty texts",
         [] {
             InfoRecord c;
             return Values{c.maxMembers, c.memberCount, static_cast<int64_t>(c.name.size() + c.slogan.size())};
         },
         {50, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST_F(SmallRecordsTest, ServerIdsOutsideTheirTablesThrow) {
    // Nothing fills the timed-effect templates: no record can be made from an empty table.
    EXPECT_THROW(TimedEffectRecord(0, 1, 1000, 0), std::out_of_range);
    // With two templates the valid ids are 0 and 1, so 2 is the first one past the end and -1 the
    // first one before the start.
    TimedEffectRecord::templates = {std::make_shared<TimedTextRecord>(), std::make_shared<TimedTextRecord>()};
    for (int32_t bad : {-1, 2, 127}) EXPECT_THROW(TimedEffectRecord(bad, 1, 1000, 0), std::out_of_range) << bad;
    EXPECT_NO_THROW(TimedEffectRecord(1, 1, 1000, 0));

    // Ordinary ids are their own index and must lie in 0 to count - 1. The id 1111 is a special
    // case that maps to the last entry: index 2 of 3. With a count of 0 there is no last entry, so
    // even 1111 throws.
    const struct {
        int32_t id, count, index;   // index -1: throws
    } skillRecords[] = {{0, 3, 0}, {2, 3, 2}, {1111, 3, 2}, {3, 3, -1}, {-1, 3, -1}, {1111, 0, -1}};
    for (const auto& c : skillRecords) {
        if (c.index < 0)
            EXPECT_THROW(WorldRecordA::indexForId(c.id, c.count), std::out_of_range) << c.id << " of " << c.count;
        else
            EXPECT_EQ(WorldRecordA::indexForId(c.id, c.count), c.index) << c.id;
    }
    // Effect ids count from 1, so the index is id - 1: with four entries, 1 gives 0 and 4 gives 3.
    // Id 0 would become -1 and 5 would become 4, and both throw.
    const struct {
        int32_t id, count, index;
    } effectDefs[] = {{1, 4, 0}, {4, 4, 3}, {0, 4, -1}, {5, 4, -1}, {-2, 4, -1}};
    for (const auto& c : effectDefs) {
        if (c.index < 0)
            EXPECT_THROW(EffectDef::indexForId(c.id, c.count), std::out_of_range) << c.id;
        else
            EXPECT_EQ(EffectDef::indexForId(c.id, c.count), c.index) << c.id;
    }
}

// Values of 1 and up pass through unchanged, while zero and negative data both fall back to 80.
TEST_F(SmallRecordsTest, SkillPaintingHitEffectDefaultsBelowOne) {
    const struct {
        int32_t data, hitEffect;
    } cases[] = {{0, 80}, {-5, 80}, {1, 1}, {34, 34}};
    for (const auto& c : cases) EXPECT_EQ(WorldRecordA::hitEffectFromData(c.data), c.hitEffect) << c.data;
}

TEST_F(SmallRecordsTest, RoleTitles) {
    // The labels are set here because the lookup returns these static texts. A role outside 0 to 2
    // gives an empty label instead of throwing, unlike the id checks above.
    UiText::clanLeader = "Clan Leader";
    UiText::clanColeader = "Clan coleader";
    UiText::member = "Member";
    const struct {
        int32_t role;
        std::string label;
    } cases[] = {{0, "Clan Leader"}, {1, "Clan coleader"}, {2, "Member"}, {3, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(LabelLookup::getLabel(c.role), c.label) << c.role;
}

TEST_F(SmallRecordsTest, SkillTableByIdReplacesAndMisses) {
    auto first = std::make_shared<IconRecord>(), second = std::make_shared<IconRecord>();
    // Both records share id 42, so the second add must take the place of the first. The lookup
    // below compares pointers, which tells the two apart.
    first->skillId = second->skillId = 42;
    StaticTableHolder::add(first);
    StaticTableHolder::add(second);
    EXPECT_EQ(StaticTableHolder::getSkillTemplate(42), second);
    EXPECT_EQ(StaticTableHolder::getSkillTemplate(43), nullptr);
}

TEST_F(SmallRecordsTest, FlagListAllowsListedFlagsOrAllWhenEmpty) {
    Vector<std::shared_ptr<ByteIntPair>> flags;
    // An empty list means no restriction, so even 9 is allowed. The same 9 is refused once the
    // list has entries and it is not among them.
    EXPECT_TRUE(ByteIntPair::allows(flags, 9)) << "empty list";
    flags.addElement(std::make_shared<ByteIntPair>(int8_t{1}, 100));
    // Flag ids are signed bytes, and a negative one has to match like a positive one.
    flags.addElement(std::make_shared<ByteIntPair>(int8_t{-2}, 101));
    EXPECT_TRUE(ByteIntPair::allows(flags, 1));
    EXPECT_TRUE(ByteIntPair::allows(flags, -2));
    EXPECT_FALSE(ByteIntPair::allows(flags, 9));
}

TEST_F(SmallRecordsTest, AchievementCompleteWhenProgressReachesGoal) {
    // Reaching the goal exactly is enough: 3 of 3 is complete, 2 of 3 is not.
    EXPECT_TRUE(TaskEntry(1, 3, 3, "a", "b", 0, 0).isComplete());
    EXPECT_FALSE(TaskEntry(1, 2, 3, "a", "b", 0, 0).isComplete());
}

TEST_F(SmallRecordsTest, PlaceholderCharactersNeverMatchServerIds) {
    // A single character would show just one id, so 200 are made to sample the range. Every id has
    // to fall between -999 and -801, both ends included.
    for (int i = 0; i < 200; ++i) {
        CharEffectState t;
        t.createChar();
        ASSERT_TRUE(t.char_);
        EXPECT_GE(t.char_->charId, -999);
        EXPECT_LE(t.char_->charId, -801);
        EXPECT_TRUE(t.char_->name.empty());
    }
}

TEST_F(SmallRecordsTest, PlaceholderCharacterHasNoPartsAndTwentyHitPoints) {
    CharEffectState t;
    t.createChar();
    // The assertion stops the test on a missing character, since the next line dereferences the
    // pointer.
    ASSERT_TRUE(t.char_);
    const Char& c = *t.char_;
    // The four part ids are gathered into arrays of one type so that a single comparison covers
    // them; -1 is the value of a part that is not set.
    EXPECT_EQ((std::array<int32_t, 4>{c.head, c.body, c.leg, c.bag}), (std::array<int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(c.hp, 20);
    EXPECT_EQ(c.maxHp, 20);
}

TEST(TextPairRecordTest, ReadMarkSurvivesARestart) {
    engine::setCurrentThreadName("Main");
    tsupport::TempDir dir("tessera-notices");
    // The store writes under the data folder, so it is pointed into the temporary directory before
    // anything is saved.
    engine::files::setDataFolder(dir.file("data"));
    // The key is the notification's id as decimal text. The constructor looks its own id up in the
    // store: 12 finds the saved 1 and is read, while 13 finds no entry and stays unread.
    RecordStore::saveByte("12", 1);
    EXPECT_TRUE(TextPairRecord(12, "Title", "Text").isRead);
    EXPECT_FALSE(TextPairRecord(13, "Title", "Text").isRead);
    const TextPairRecord n(-4, "T", "X");
    EXPECT_EQ(n.title, "T");
    EXPECT_EQ(n.text, "X");
    EXPECT_EQ(n.id, -4);
    // The folder is a global setting and would go on pointing into this test's directory after dir
    // has left scope. Failed expectations do not return early, so this line is still reached.
    engine::files::setDataFolder("");
}

}  // namespace
