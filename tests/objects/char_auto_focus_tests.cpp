// The hero's automatic focus: the wait after a skill, the kinds' boxes and their order on equal
// distances, a kept focus, fighting modes and a pending death point.
#include <gtest/gtest.h>

#include "char_skill_fixture.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemInstance.h"

namespace charskilltest {
namespace {

// Drives updateAutoFocus on the hero and reads which focus field it fills: monster, character, NPC
// or item. Tests place candidates at offsets from the hero, and the add helpers also enter them in
// the static world lists. The defaults of SetUp let the choice run at once: an odd tick, no kept
// focus, a free bag slot and no auto-play. Repeated calls within a test share one tick, so what
// changes between them is the hero's own state or what the test moved.
class CharAutoFocusTest : public CharSkillFixture {
protected:
    void SetUp() override {
        CharSkillFixture::SetUp();
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        WorldScreen::autoPlayOn = false;
        Char::keepFocusOnScreen = false;
        hero->bagItems = {nullptr};   // one free slot
        GameCanvas::gameTick = 1;   // odd: the choice runs
        hero->charClass = std::make_shared<ServerRecordA>();   // class kind 0
    }
    void TearDown() override {
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        CharSkillFixture::TearDown();
    }
    // World y grows downwards, so a negative dy puts the monster above the hero.
    std::shared_ptr<Monster> addMonster(int32_t dx, int32_t dy) {
        auto m = monsterAt(hero->x + dx, hero->y + dy);
        WorldScreen::monsterList.addElement(m);
        return m;
    }
    std::shared_ptr<MapItem> addItem(int32_t dx, int32_t dy, int8_t type = 0) {
        auto i = itemAt(hero->x + dx, hero->y + dy, type);
        WorldScreen::itemList.addElement(i);
        return i;
    }
    std::shared_ptr<Npc> addNpc(int32_t dx, int32_t dy) {
        auto n = std::make_shared<Npc>(-1, Char::STATUS_STAND, hero->x + dx, hero->y + dy, 0, 0);
        WorldScreen::npcList.addElement(n);
        return n;
    }
};

TEST_F(CharAutoFocusTest, WaitsTwoHundredTicksAfterASkill) {
    const auto m = addMonster(5, 0);
    hero->skillInUse = std::make_shared<WorldRecordA>();
    hero->updateAutoFocus();
    EXPECT_EQ(hero->autoFocusDelay, 200);
    hero->skillInUse = nullptr;
    // The call made with a skill in use only sets the counter. The next 200 calls use it up
    // without choosing, and the one after them is the first to pick.
    for (int t = 0; t < 200; ++t) {
        hero->updateAutoFocus();
        ASSERT_EQ(hero->mobFocus, nullptr) << t;
    }
    hero->updateAutoFocus();
    EXPECT_EQ(hero->mobFocus, m);
}

TEST_F(CharAutoFocusTest, EvenTicksChooseNothing) {
    addMonster(5, 0);
    GameCanvas::gameTick = 2;
    hero->updateAutoFocus();
    EXPECT_EQ(hero->mobFocus, nullptr);
}

TEST_F(CharAutoFocusTest, EqualDistancesGoByKindOrder) {
    const auto m = addMonster(0, 0);
    // Without a skill the monster box reaches only 10 sideways, so a monster 30 to the side would
    // not count. Straight up it does, and both candidates are 30 away.
    m->x = hero->x;   // 30 up: inside the box of class kind 0
    m->y = hero->y - 30;
    const auto i = addItem(30, 0);
    hero->updateAutoFocus();
    EXPECT_EQ(hero->mobFocus, m);
    EXPECT_EQ(hero->itemFocus, nullptr);

    // a nearer item wins
    hero->mobFocus = nullptr;
    // One pixel decides, 29 against 30: the order of the kinds matters only on a tie.
    i->x = hero->x + 29;
    hero->updateAutoFocus();
    EXPECT_EQ(hero->itemFocus, i);
    EXPECT_EQ(hero->mobFocus, nullptr);
}

TEST_F(CharAutoFocusTest, AKeptNpcBeatsACloserMonster) {
    // The NPC is 70 away and the monster 2, so a fresh choice by distance would take the monster.
    // The focus already held is what saves the NPC.
    const auto n = addNpc(70, 0);
    addMonster(2, 0);
    hero->npcFocus = n;
    hero->updateAutoFocus();
    EXPECT_EQ(hero->npcFocus, n);
    EXPECT_EQ(hero->mobFocus, nullptr);
    // out of its box it goes, and the monster comes
    n->x = hero->x + 81;
    // A single call both drops the lost focus and makes the new choice.
    hero->updateAutoFocus();
    EXPECT_EQ(hero->npcFocus, nullptr);
    EXPECT_NE(hero->mobFocus, nullptr);
}

TEST_F(CharAutoFocusTest, TheMonsterBoxWithoutASkill) {
    struct Case {
        int32_t classKind, dx, dy;
        bool inside;
    };
    // For kind 0 the box spans 10 to either side, 60 up and 20 down; kind 2 reaches only 20 up.
    // Rows stand in pairs around an edge, such as -60 inside and -61 outside.
    const Case cases[] = {
        {0, 10, 0, true},    {0, 11, 0, false},  {0, -10, 0, true}, {0, 0, -60, true},
        {0, 0, -61, false},  {0, 0, 20, true},   {0, 0, 21, false}, {5, 0, -60, true},
        {2, 0, -20, true},   {2, 0, -21, false}, {4, 0, -21, false},
    };
    for (const Case& c : cases) {
        WorldScreen::monsterList.removeAllElements();
        // Cleared for each row, so that a focus found afterwards is this row's monster and not one
        // left from the row before.
        hero->mobFocus = nullptr;
        hero->charClass->id = c.classKind;
        addMonster(c.dx, c.dy);
        hero->updateAutoFocus();
        EXPECT_EQ(hero->mobFocus != nullptr, c.inside) << c.classKind << " " << c.dx << "," << c.dy;
    }
    // a skill widens it by its ranges; below the feet it stops at 30
    hero->mySkill = std::make_shared<IconRecord>();
    // Sideways 10 + 50 = 60 and upwards 60 + 40 = 100. Downwards 20 + 40 would be 60, but the cap
    // holds it at 30.
    hero->mySkill->rangeX = 50;
    hero->mySkill->rangeY = 40;
    hero->charClass->id = 0;
    for (const auto& [dx, dy, inside] : std::vector<std::tuple<int32_t, int32_t, bool>>{
             {60, 0, true}, {61, 0, false}, {0, -100, true}, {0, -101, false}, {0, 30, true}, {0, 31, false}}) {
        WorldScreen::monsterList.removeAllElements();
        hero->mobFocus = nullptr;
        addMonster(dx, dy);
        hero->updateAutoFocus();
        EXPECT_EQ(hero->mobFocus != nullptr, inside) << dx << "," << dy;
    }
}

TEST_F(CharAutoFocusTest, FightModeThreeTakesNoNpcsOrItems) {
    addNpc(3, 0);
    addItem(4, 0);
    // All three stand within 6 pixels, so it is the mode and not the distance that rules them out.
    const auto m = addMonster(6, 0);
    hero->pkType = 3;
    hero->updateAutoFocus();
    EXPECT_EQ(hero->npcFocus, nullptr);
    EXPECT_EQ(hero->itemFocus, nullptr);
    EXPECT_EQ(hero->mobFocus, nullptr) << "a wild monster is no target in a fight";
    m->isSummoned = true;
    WorldScreen::npcList.removeAllElements();
    WorldScreen::itemList.removeAllElements();
    hero->updateAutoFocus();
    EXPECT_EQ(hero->mobFocus, m);
}

TEST_F(CharAutoFocusTest, APendingDeathPointTakesNoCharacter) {
    const auto c = charAt(hero->x + 5, hero->y);
    WorldScreen::charList.addElement(c);
    // Both calls to setDieTarget pass x 0, so y makes the difference: 300 holds characters back
    // and 0 lets them in again.
    hero->setDieTarget(0, 300);
    hero->updateAutoFocus();
    EXPECT_EQ(hero->charFocus, nullptr);
    hero->setDieTarget(0, 0);
    hero->updateAutoFocus();
    EXPECT_EQ(hero->charFocus, c);
}

TEST_F(CharAutoFocusTest, AFullBagWhileAutoPlayingTakesOnlyTypeNine) {
    addItem(5, 0);
    WorldScreen::autoPlayOn = true;
    hero->bagItems = {std::make_shared<ItemInstance>()};   // no free slot
    hero->updateAutoFocus();
    EXPECT_EQ(hero->itemFocus, nullptr);
    // The bean lies farther off than the first item, 10 against 5, and is still taken, since the
    // nearer one is passed over by its type.
    const auto bean = addItem(10, 0, 9);
    hero->updateAutoFocus();
    EXPECT_EQ(hero->itemFocus, bean);
}

TEST_F(CharAutoFocusTest, AFocusStaysWhileOnScreen) {
    WorldScreen::camX = 0;
    WorldScreen::camY = 0;
    WorldScreen::viewWidth = 240;
    WorldScreen::viewHeight = 200;
    WorldScreen::hudBandHeight = 39;
    // This monster is not in the world's list, so only the held focus can keep it. The listed one
    // 3 pixels away would win a fresh choice.
    const auto far = monsterAt(200, 150);
    hero->mobFocus = far;
    addMonster(3, 0);
    Char::keepFocusOnScreen = true;
    hero->updateAutoFocus();
    EXPECT_EQ(hero->mobFocus, far);
    // The lower limit is 200 - 39 + 10 = 171, so 172 is one pixel past it.
    far->y = 172;   // below the view less the HUD band, + 10
    hero->updateAutoFocus();
    EXPECT_FALSE(Char::keepFocusOnScreen);
    EXPECT_NE(hero->mobFocus, far);
}

}  // namespace
}  // namespace charskilltest
