// The character's defaults and tables, the own hero, special heads, what a character answers as a
// map object, and the NPC's template by index.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "objects_fixture.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"

namespace {

using objtest::ObjectsTest;

// Flags and numbers are all widened to 64 bits, so one table can hold them, and the field's name
// is printed when a row fails.
TEST(CharModelTest, ConstructorDefaults) {
    Char c;
    struct Row {
        const char* field;
        int64_t actual, expected;
    };
    // The values -1 and -9999 stand for nothing saved and no partner, since 0 could be taken for a
    // real id.
    const std::vector<Row> rows = {
        {"status", c.status, Char::STATUS_WAIT},
        {"dir", c.dir, 1},
        {"x", c.x, 24},
        {"y", c.y, 24},
        {"speed", c.speed, 4},
        {"width", c.width, 22},
        {"height", c.height, 32},
        {"halfWidth", c.halfWidth, 11},
        {"halfHeight", c.halfHeight, 16},
        {"savedHead", c.savedHead, -1},
        {"savedBody", c.savedBody, -1},
        {"savedLeg", c.savedLeg, -1},
        {"savedBag", c.savedBag, -1},
        {"savedExtra", c.savedExtra, -1},
        {"fightPartnerId", c.fightPartnerId, -9999},
        {"fightPartnerId2", c.fightPartnerId2, -9999},
        {"hpBarWidth", c.hpBarWidth, 100},
        {"overlayEffectAFrame", c.overlayEffectAFrame, -1},
        {"overlayEffectBFrame", c.overlayEffectBFrame, -1},
        {"canMove", c.canMove, 1},
        {"trackShadow", c.trackShadow, 1},
        {"showName", c.showName, 1},
        {"soundOn", c.soundOn, 1},
        {"isMe", c.isMe, 0},
        {"cameraFollows", c.cameraFollows, 0},
        {"hp", c.hp, 0},
        {"mountIdBase", Char::mountIdBase, 30000},
    };
    for (const Row& r : rows) EXPECT_EQ(r.actual, r.expected) << r.field;
    EXPECT_EQ(c.mountImagePrefix, "mount_");
    EXPECT_TRUE(c.name.empty());
    EXPECT_EQ(c.moveQueue.size(), 0);
    EXPECT_FALSE(c.moveTarget);
    EXPECT_FALSE(c.task);
}

TEST(CharModelTest, WingMountAndFaceTables) {
    Char c;
    EXPECT_EQ(c.wingCycle, (std::array<int8_t, 8>{0, 0, 1, 1, 2, 2, 1, 1}));
    EXPECT_EQ(c.mountFrameTable, (std::array<int32_t, 15>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2}));
    const std::vector<int32_t> blinks = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0};
    // Two of the tables share the same 26 middle entries and differ only in how many -1 entries
    // enclose them. An edge of 4 gives 26 + 8 = 34 entries and an edge of 2 gives 26 + 4 = 30.
    auto framed = [&](int edge) {
        std::vector<int32_t> s(static_cast<size_t>(edge), -1);
        s.insert(s.end(), blinks.begin(), blinks.end());
        s.insert(s.end(), static_cast<size_t>(edge), -1);
        return s;
    };
    EXPECT_EQ(c.bobTableA, framed(4));
    EXPECT_EQ(c.bobTableA.size(), 34u);
    EXPECT_EQ(c.bobTable, framed(2));
    EXPECT_EQ(c.bobTable.size(), 30u);
    // This table is spelled out because its pattern differs: two zeros are followed by three ones,
    // not two, so framed() cannot build it.
    EXPECT_EQ(c.bobTableB, (std::vector<int32_t>{-1, -1, -1, -1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1,
                                                 -1, -1, -1, -1}));
}

TEST(CharModelTest, TheOwnHeroIsMadeOnceAndFollowedByTheCamera) {
    // The hero is held in a static pointer. Clearing it makes the next getMyChar call create a new
    // one, whatever earlier tests left behind.
    Char::myChar = nullptr;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->isMe);
    EXPECT_TRUE(hero->cameraFollows);
    hero->cameraFollows = false;   // a later call keeps the object as it is
    EXPECT_EQ(Char::getMyChar(), hero);
    EXPECT_FALSE(Char::getMyChar()->cameraFollows);
}

// A head is special only if it opens a row. In {934, 1, 2} the entries 1 and 2 do not count, and
// the empty row has to be skipped without reading its first entry.
TEST(CharModelTest, SpecialHeadsMatchOnlyTheFirstEntryOfARow) {
    Char::specialHeads = {{934, 1, 2}, {}, {120}};
    const std::vector<std::pair<int32_t, bool>> cases = {{934, true}, {120, true}, {1, false}, {2, false},
                                                         {0, false}, {-1, false}};
    for (const auto& [head, special] : cases) EXPECT_EQ(Char::isSpecialHead(head), special) << head;
    // Emptying the static table checks that no match outlives its row, and leaves no rows behind
    // for later tests.
    Char::specialHeads.clear();
    EXPECT_FALSE(Char::isSpecialHead(934));
}

// As a map object the character answers with its own position but a fixed size of 24 x 32,
// whatever its width and height fields hold. They are set to 50 x 70 here so that returning them
// would fail.
TEST(CharModelTest, MapObjectAnswersOfACharacterAtZeroHitPoints) {
    Char c;
    c.x = 300;
    c.y = 144;
    c.hp = 0;
    c.status = Char::STATUS_DEAD;
    c.width = 50;
    c.height = 70;
    MapObject& o = c;
    EXPECT_EQ(o.getX(), 300);
    EXPECT_EQ(o.getY(), 144);
    EXPECT_EQ(o.getWidth(), 24);
    EXPECT_EQ(o.getHeight(), 32);
    EXPECT_FALSE(o.isDead()) << "a dead character stays tappable";
    // stopMoving must change neither the status nor the position, so a dead character is not put
    // back on its feet by it.
    o.stopMoving();
    EXPECT_EQ(c.status, Char::STATUS_DEAD);
    EXPECT_EQ(c.x, 300);
}

TEST_F(ObjectsTest, ChatSpeakerHasNoTemplateAndMapNpcsTakeTheirs) {
    // The table has 52 empty entries, so ids 0 to 51 are valid. As the entries are null, the
    // differences checked below can only come from the id itself.
    Npc::templates.assign(52, nullptr);
    // a chat-popup speaker: no table read at all, even for an id the table lacks
    const Npc speaker(-1, 0, -100, -100, 500, 7);
    EXPECT_FALSE(speaker.template_);
    EXPECT_EQ(speaker.avatarIcon, 7);
    EXPECT_EQ(speaker.x, -100);
    EXPECT_EQ(speaker.shadowY, -100);
    EXPECT_EQ(speaker.status, 0);

    struct Case {
        int32_t templateId;
        int32_t height;
        bool trackShadow;
        int32_t iconIndex;
    };
    // Ids 23 and 42 are taller, at 45 instead of 32, and 51 neither tracks its shadow nor keeps
    // icon index 0. Id 3 stands for an ordinary NPC, and 51 is also the last valid index.
    for (const Case& c : std::vector<Case>{{3, 32, true, 0}, {23, 45, true, 0}, {42, 45, true, 0}, {51, 32, false, 4}}) {
        const Npc npc(0, 4, 10, 20, c.templateId, 0);
        EXPECT_EQ(npc.height, c.height) << c.templateId;
        EXPECT_EQ(npc.trackShadow, c.trackShadow) << c.templateId;
        EXPECT_EQ(npc.iconIndex, c.iconIndex) << c.templateId;
    }
    // Ids just outside either end of the table, and one far outside, must throw from the
    // constructor instead of reading past the entries.
    for (const int32_t bad : {-1, 52, 1000}) {
        EXPECT_THROW(Npc(0, 1, 0, 0, bad, 0), std::out_of_range) << bad;
    }
}

}  // namespace
