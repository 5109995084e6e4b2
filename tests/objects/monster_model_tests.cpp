// The monster's defaults and frame tables, loading a template's data locally or from the server,
// dropping the data of many templates, checked template ids, the finders and the map-object answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/Image.h"
#include "objects_fixture.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace {

using objtest::ObjectsTest;
using Frames = std::vector<int32_t>;

TEST_F(ObjectsTest, DefaultConstructorDefaults) {
    const Monster m;
    // Flags and numbers are widened to one type so that a single loop can compare them all and
    // name the field that differs.
    struct Row {
        const char* field;
        int64_t actual, expected;
    };
    // Note that hitPending starts raised: code that watches for a new blow must lower it first.
    const std::vector<Row> rows = {
        {"dir", m.dir, 1},          {"dirY", m.dirY, 1},         {"hitPending", m.hitPending, 1},
        {"status", m.status, 0},    {"w", m.w, 0},               {"h", m.h, 0},
        {"hasMark", m.hasMark, 0},  {"holdEffectId", m.holdEffectId, 0},
        {"isBoss", m.isBoss, 0},    {"isSummoned", m.isSummoned, 0},
        {"deathDone", m.deathDone, 0}, {"standTimer", m.standTimer, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(r.actual, r.expected) << r.field;
    EXPECT_EQ(m.standFrames, (Frames{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(m.attackFrames, (Frames{4, 5, 6}));
    EXPECT_FALSE(m.charTarget.lock());
    EXPECT_FALSE(m.monsterTarget.lock());
    EXPECT_FALSE(m.injurer.lock());
}

TEST_F(ObjectsTest, FullConstructorStoresTheRecordAndItsHomePoint) {
    // Template 3 must exist before the constructor runs, since an id outside the table throws.
    loadTemplates(10);
    // The values differ from one another so that swapped arguments show up. Of the five flags only
    // the fourth is false, and it is the one read back as frozen.
    const Monster m(17, true, true, true, false, true, 3, 1, 40, 9, 80, 123, -45, Monster::STATUS_LANDED, 2);
    EXPECT_EQ(m.mobId, 17);
    EXPECT_TRUE(m.rooted);
    EXPECT_FALSE(m.frozen);
    EXPECT_TRUE(m.bound);
    EXPECT_EQ(m.templateId, 3);
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.hp, 40);
    EXPECT_EQ(m.maxHp, 80);
    EXPECT_EQ(m.status, Monster::STATUS_LANDED);
    EXPECT_EQ(m.levelBoss, 2);
    // The one position passed in fills the current place, the home point and the shadow alike.
    for (const int32_t v : {m.x, m.xFirst, m.xShadow}) EXPECT_EQ(v, 123);
    for (const int32_t v : {m.y, m.yFirst, m.yShadow}) EXPECT_EQ(v, -45);
    EXPECT_EQ(m.dir, 1);
    EXPECT_FALSE(m.deathDone);
}

TEST_F(ObjectsTest, FrameRowsByTemplateId) {
    // The table needs 81 entries because the highest id built below is 80.
    loadTemplates(81);
    const Frames stand = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    const Frames stand76 = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
    const Frames attack76 = {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
    struct Row {
        int32_t templateId;
        Frames stand, move, moveSmall, attack, attackFar;
    };
    // The length of a row matters as well as its pictures: a template 0 monster inside its patrol
    // area strikes after as many updates as attackFrames has entries, here three.
    const Row low{0, stand, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2}, {1, 1, 2, 2, 3, 3, 2}, {4, 5, 6}, {7, 8, 9}};
    const Row s{58, stand, {2, 2, 3, 3, 2, 2, 4, 4, 2, 2, 3, 3, 2, 2, 4, 4}, {2, 2, 3, 3, 2, 2, 4, 4},
                {5, 6, 7, 8, 9, 10, 11, 12}, {5, 12, 13, 14}};
    const Row high{73, stand, {1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3}, {1, 1, 2, 2, 1, 1, 3, 3},
                   {4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6}, {7, 7, 7, 8, 8, 8, 9, 9, 9, 9, 9}};
    // The row is taken by value, so giving the copy another id leaves the shared row as it was.
    auto as = [](Row r, int32_t id) {
        r.templateId = id;
        return r;
    };
    // The ids stand at the borders of the groups. 66 falls back to the low rows although 58 and 68
    // use the other set, and 76 has rows of its own between 73 and 80, with near and far attacks
    // alike.
    const std::vector<Row> rows = {
        low,                                                 // below 73, not listed
        s,                                                   // 58 to 65
        as(low, 66),                                         // the gap inside class S
        as(s, 68),
        high,
        {76, stand76, stand76, stand76, attack76, attack76},
        as(high, 80),
    };
    for (const Row& r : rows) {
        const std::shared_ptr<Monster> m = build(r.templateId);
        EXPECT_EQ(m->standFrames, r.stand) << r.templateId;
        EXPECT_EQ(m->moveFrames, r.move) << r.templateId;
        EXPECT_EQ(m->moveFramesSmall, r.moveSmall) << r.templateId;
        EXPECT_EQ(m->attackFrames, r.attack) << r.templateId;
        EXPECT_EQ(m->attackFramesFar, r.attackFar) << r.templateId;
    }
}

TEST_F(ObjectsTest, PackagedDataLoadsLocallyAndTheFirstMonsterKeepsItsSize) {
    loadTemplates(10);
    packageMob(3);
    const std::shared_ptr<Monster> first = build(3);
    EXPECT_TRUE(requests(11).empty());
    ASSERT_TRUE(templateData(3));
    // The size is taken from a set that is already loaded when the monster is built. The first
    // monster is the one that triggers the load, so it keeps 0 by 0, even after the set gets its
    // size.
    EXPECT_EQ(first->w, 0);
    EXPECT_EQ(first->h, 0);
    EXPECT_EQ(Monster::loadedTemplateIds.size(), 1);
    EXPECT_EQ(Monster::loadedTemplateIds.elementAt(0), "3");

    // the loaded set has its frame-0 size: later monsters of the template take it
    templateData(3)->width = 30;
    templateData(3)->height = 40;
    const std::shared_ptr<Monster> second = build(3);
    EXPECT_EQ(second->w, 30);
    EXPECT_EQ(second->h, 40);
    EXPECT_EQ(first->w, 0);
    EXPECT_TRUE(requests(11).empty());
    EXPECT_EQ(Monster::mapTemplateIds.size(), 1) << "one entry per template";
}

TEST_F(ObjectsTest, PackagedDataIsReadOncePerTemplateAndRoot) {
    loadTemplates(10);
    packageMob(3);
    build(3);
    ASSERT_TRUE(templateData(3));

    // the trim drops the parsed set; the next map builds it again from the bytes read before
    std::filesystem::remove_all(resources.file("res/Mob/3"));
    // With the file already deleted, a set that appears again can only come from the bytes kept in
    // memory.
    templateData(3) = nullptr;
    build(3);
    EXPECT_TRUE(templateData(3));
    EXPECT_TRUE(requests(11).empty()) << "the file is not read again";

    // another resource root has its own packages
    tsupport::TempDir other{"tessera-objects-other"};
    engine::Resources::setRoot(other.path());
    // The set is dropped once more because one still held would be reused without looking
    // anywhere. The new root has no package for template 3, so the bytes kept for the first root
    // must not serve it, and the server is asked.
    templateData(3) = nullptr;
    build(3);
    EXPECT_EQ(requests(11), (std::vector<tsupport::Bytes>{{3}}));
    // The root is shared state, so it is put back for whatever runs next.
    engine::Resources::setRoot(resources.path());
}

TEST_F(ObjectsTest, MissingDataIsAskedOfTheServerOnce) {
    loadTemplates(10);
    const std::shared_ptr<Monster> first = build(4);
    EXPECT_EQ(requests(11), (std::vector<tsupport::Bytes>{{4}}));
    // The placeholder is a set without an image. Being non-null is what stops the second monster
    // from sending the request again.
    ASSERT_TRUE(templateData(4)) << "an empty set waits for the answer";
    EXPECT_FALSE(templateData(4)->image);
    build(4);
    EXPECT_EQ(requests(11).size(), 1u);
    EXPECT_EQ(Monster::loadedTemplateIds.size(), 1);
}

TEST_F(ObjectsTest, DataLoadedAgainAfterBeingDroppedIsListedOnce) {
    loadTemplates(10);
    build(4);
    // Dropping the placeholder also forgets that a request was made, so the next monster asks
    // again. The list of loaded ids must still hold the template once.
    templateData(4) = nullptr;
    build(4);
    EXPECT_EQ(requests(11).size(), 2u);
    EXPECT_EQ(Monster::loadedTemplateIds.size(), 1);
}

TEST_F(ObjectsTest, TenTemplatesHoldingDataAreAllDroppedByTheNextMonster) {
    loadTemplates(12);
    // Ids 0 to 8 make nine holders, one short of the limit. Template 11 becomes the tenth, and the
    // monster built after that triggers the drop.
    for (int32_t id = 0; id < 9; ++id) templateData(id) = std::make_shared<EffectDataReader>();
    build(11);   // nine holding: nothing dropped, template 11 loads too
    for (int32_t id = 0; id < 9; ++id) EXPECT_TRUE(templateData(id)) << id;
    ASSERT_TRUE(templateData(11));
    templateData(11)->image = Image::createBlank(1, 1);   // its answer came: it counts now

    // The drop must come before the new monster loads its own data. In the other order it would
    // throw away the set it had just asked for.
    const std::shared_ptr<Monster> onMap = build(0);   // ten holding now, its own template among them
    for (int32_t id = 0; id < 12; ++id) {
        if (id != 0) {
            EXPECT_FALSE(templateData(id)) << id;
        }
    }
    // its own template loads again right after the drop
    EXPECT_TRUE(templateData(0));
    // The last request is for template 0, so its set is a new one and not the old one spared by
    // the drop.
    EXPECT_EQ(requests(11).back(), (tsupport::Bytes{0}));
}

TEST_F(ObjectsTest, TemplateIdOutsideTheTableThrows) {
    loadTemplates(5);
    // With five entries the valid ids are 0 to 4, so 5 is the first one past the end. The
    // constructor and templateAt refuse the same ids.
    for (const int32_t id : {-1, 5, 127, 100000}) {
        EXPECT_THROW(build(id), std::out_of_range) << id;
        EXPECT_THROW(Monster::templateAt(id), std::out_of_range) << id;
    }
    EXPECT_NO_THROW(Monster::templateAt(4));
    // The id is checked before any loading, so a refused one sends nothing.
    EXPECT_TRUE(requests(11).empty());
}

TEST_F(ObjectsTest, EmptyTemplateEntryThrowsAndLeavesTheOthersUsable) {
    loadTemplates(5);
    // An id inside the table can still have no record. It is refused with the same exception as
    // one outside, before a request is sent or the id is listed.
    Monster::templates[2] = nullptr;
    EXPECT_THROW(build(2), std::out_of_range);
    EXPECT_TRUE(requests(11).empty());
    EXPECT_EQ(Monster::loadedTemplateIds.size(), 0);
    // a hole in the table does not stop the others from loading or being trimmed
    EXPECT_NO_THROW(build(3));
    // Building template 3 passes the hole at 2 while checking which templates hold data, so that
    // check has to allow for empty entries.
    EXPECT_TRUE(templateData(3));
}

TEST_F(ObjectsTest, TemplateSeventyLoadsNothingButIsListedForTheMap) {
    // no table at all: its data belongs to the boss class
    const std::shared_ptr<Monster> m = build(70);
    EXPECT_TRUE(requests(11).empty());
    EXPECT_EQ(Monster::loadedTemplateIds.size(), 0);
    EXPECT_TRUE(Monster::indexOfName("70"));
    // The name has to match as a whole: 7 is not found although 70 begins with it.
    EXPECT_FALSE(Monster::indexOfName("7"));
    EXPECT_EQ(m->standFrames, (Frames{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
}

TEST_F(ObjectsTest, MapObjectAnswersByStatus) {
    struct Case {
        int32_t status;
        bool dead;
        bool stops;
    };
    // Only a gone or dying monster counts as dead, and only a moving one reacts to stopMoving().
    const std::vector<Case> cases = {
        {Monster::STATUS_GONE, true, false},   {Monster::STATUS_DYING, true, false},
        {Monster::STATUS_STAND, false, false}, {Monster::STATUS_ATTACK, false, false},
        {Monster::STATUS_LANDED, false, false}, {Monster::STATUS_MOVE, false, true},
        {Monster::STATUS_FALL, false, false},  {Monster::STATUS_INJURE, false, false},
    };
    for (const Case& c : cases) {
        Monster m;
        m.status = c.status;
        m.x = 7;
        m.y = 9;
        m.w = 31;
        m.h = 28;
        // Three counters of 3 add up to 9. After stopMoving() the sum is 0 if they were cleared
        // and still 9 if the call left the monster alone.
        m.p1 = m.p2 = m.p3 = 3;
        // The calls go through the base reference, as they do for code that knows only map
        // objects.
        MapObject& o = m;
        EXPECT_EQ(o.isDead(), c.dead) << c.status;
        EXPECT_EQ(o.getX(), 7);
        EXPECT_EQ(o.getY(), 9);
        EXPECT_EQ(o.getWidth(), 31);
        EXPECT_EQ(o.getHeight(), 28);
        o.stopMoving();
        EXPECT_EQ(m.status, c.stops ? Monster::STATUS_STAND : c.status) << c.status;
        EXPECT_EQ(m.p1 + m.p2 + m.p3, c.stops ? 0 : 9) << c.status;
        // A monster that was stopped also gets a stand time of 50, while the others keep the 0
        // they were built with.
        EXPECT_EQ(m.standTimer, c.stops ? 50 : 0) << c.status;
    }
}

TEST_F(ObjectsTest, FindersPickTheSubclassesFromTheWorldList) {
    // The finders are first asked while the list is empty and must return nothing.
    EXPECT_FALSE(Monster::findBigMonster());
    EXPECT_FALSE(Monster::findVariantB(0));
    const auto plain = std::make_shared<Monster>();
    const auto variantB = std::make_shared<MonsterVariantB>();
    const auto big = std::make_shared<BigMonster>();
    const auto variantC = std::make_shared<MonsterVariantC>();
    const auto effect = std::make_shared<EffectMonster>();
    // The empty entry comes before the big monster, variant C and the effect monster, so the
    // searches for those three have to step over it.
    for (const std::shared_ptr<Monster>& m : std::vector<std::shared_ptr<Monster>>{plain, variantB, nullptr, big,
                                                                                  variantC, effect}) {
        WorldScreen::monsterList.addElement(m);
    }
    struct Case {
        int32_t index;
        std::shared_ptr<Monster> found;
    };
    // The argument is a position in the world list, not a count of variant B monsters. 1 finds it,
    // 0 holds a plain monster and 2 the empty entry, while -1 and 6 lie outside the six entries.
    // All but the first give null.
    for (const Case& c : std::vector<Case>{{0, nullptr}, {1, variantB}, {2, nullptr}, {-1, nullptr}, {6, nullptr}}) {
        EXPECT_EQ(Monster::findVariantB(c.index), c.found) << c.index;
    }
    EXPECT_EQ(Monster::findBigMonster(), big);
    EXPECT_EQ(Monster::findVariantC(), variantC);
    EXPECT_EQ(Monster::findEffectMonster(), effect);

    EXPECT_FALSE(Monster::isSpecialKind(plain));
    // A null pointer is a valid question here and counts as not special.
    EXPECT_FALSE(Monster::isSpecialKind(nullptr));
    for (const std::shared_ptr<Monster>& m : {std::shared_ptr<Monster>(variantB), std::shared_ptr<Monster>(big),
                                              std::shared_ptr<Monster>(variantC), std::shared_ptr<Monster>(effect)}) {
        EXPECT_TRUE(Monster::isSpecialKind(m));
    }
}

}  // namespace
