// The own hero's focus list and its cycling, the switch between kinds, the attack permission
// against other characters, the nearest-item pick and the view tests.
#include <gtest/gtest.h>

#include "char_skill_fixture.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/chars/Npc.h"

namespace charskilltest {
namespace {

// Exercises how the hero's target is listed, cycled and set, and which characters and items may be
// attacked, picked up or seen. updateFocus fills focusList from the static world lists and moves
// the focus on by one entry, while setFocus places a given object directly; both keep the four
// focus fields exclusive. The permission, item and view tests are tables of rows, each row setting
// the whole state it depends on. SetUp fixes the camera and view because outside the fight modes
// the list takes only what the window shows.
class CharFocusTest : public CharSkillFixture {
protected:
    void SetUp() override {
        CharSkillFixture::SetUp();
        WorldScreen::camX = 0;
        WorldScreen::camY = 0;
        WorldScreen::viewWidth = 240;
        WorldScreen::viewHeight = 200;
        GameCanvas::width = 240;
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        WorldScreen::flagTable.removeAllElements();
        WorldScreen::autoPlayOn = false;
        Char::keepFocusOnScreen = false;
    }
    void TearDown() override {
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        WorldScreen::flagTable.removeAllElements();
        CharSkillFixture::TearDown();
    }
};

TEST_F(CharFocusTest, NextFocusCyclesFromTheLastToTheFirst) {
    const auto a = monsterAt(50, 100), b = monsterAt(100, 100), c = monsterAt(150, 100);
    for (const auto& m : {a, b, c}) WorldScreen::monsterList.addElement(m);
    hero->updateFocus();
    EXPECT_EQ(hero->mobFocus, a);
    EXPECT_TRUE(Char::keepFocusOnScreen);
    hero->updateFocus();
    EXPECT_EQ(hero->mobFocus, b);
    hero->updateFocus();
    EXPECT_EQ(hero->mobFocus, c);
    // From the last entry the step wraps round to the first.
    hero->updateFocus();
    EXPECT_EQ(hero->mobFocus, a);
    // Four calls leave three entries, so the list is built anew each time and does not grow.
    EXPECT_EQ(hero->focusList.size(), 3);
}

TEST_F(CharFocusTest, AnEmptyViewClearsEveryFocus) {
    WorldScreen::monsterList.addElement(monsterAt(500, 100));   // outside the window
    // This one is inside the window and is left out for its status alone, as the one before is for
    // its place.
    WorldScreen::monsterList.addElement(monsterAt(100, 100, Monster::STATUS_DYING));
    // Three focuses are set at once, with none of these objects among the listed monsters, to show
    // that an empty list clears every field and not just one kind.
    hero->mobFocus = monsterAt(1, 1);
    hero->charFocus = other;
    hero->itemFocus = itemAt(3, 3);
    Char::keepFocusOnScreen = true;
    hero->updateFocus();
    EXPECT_EQ(hero->mobFocus, nullptr);
    EXPECT_EQ(hero->charFocus, nullptr);
    EXPECT_EQ(hero->itemFocus, nullptr);
    EXPECT_EQ(hero->npcFocus, nullptr);
    EXPECT_FALSE(Char::keepFocusOnScreen);
}

TEST_F(CharFocusTest, WhichCharactersJoinTheList) {
    struct Case {
        const char* name;
        int32_t charId, mapId, heroY, status;
        bool special;
        bool listed;
    };
    // The first row is the plain case, and each later row departs from it in what its name says.
    // On map 129 the hero's own height decides, not the other character's: 264 still excludes, 265
    // admits.
    const Case cases[] = {
        {"a character in view", 4, 0, 100, Char::STATUS_STAND, false, true},
        {"id -114 never", -114, 0, 100, Char::STATUS_STAND, false, false},
        {"map 129 with the hero at 264", 4, 129, 264, Char::STATUS_STAND, false, false},
        {"map 129 with the hero below 264", 4, 129, 265, Char::STATUS_STAND, false, true},
        {"hidden", 4, 0, 100, Char::STATUS_HIDDEN, false, false},
        {"with its special effect", 4, 0, 100, Char::STATUS_STAND, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::charList.removeAllElements();
        const auto ch = charAt(120, 150, c.charId);
        ch->status = c.status;
        ch->hasSpecialEffect = c.special;
        WorldScreen::charList.addElement(ch);
        TileMap::mapId = c.mapId;
        hero->y = c.heroY;
        // Without a focus the cycling starts at the head of the list, so a listed character is the
        // one picked.
        hero->charFocus = nullptr;
        hero->updateFocus();
        EXPECT_EQ(hero->charFocus == ch, c.listed);
    }
}

TEST_F(CharFocusTest, FightModesTakeTheMonstersTheWorldAccepts) {
    // In the normal mode the monster at 5000 would fall outside the 240 wide window. Here it
    // counts, and the one at 120 is refused because it is not summoned.
    const auto near = monsterAt(100, 100), far = monsterAt(5000, 100), refused = monsterAt(120, 100);
    for (const auto& m : {near, far, refused}) WorldScreen::monsterList.addElement(m);
    WorldScreen::npcList.addElement(std::make_shared<Npc>(-1, Char::STATUS_STAND, 100, 100, 0, 0));
    // in fight mode 3 the world lets the hero target summoned monsters only
    near->isSummoned = far->isSummoned = true;
    hero->pkType = 3;
    hero->updateFocus();
    EXPECT_EQ(hero->focusList.size(), 2) << "no window for monsters; no NPCs";
    EXPECT_EQ(hero->mobFocus, near);
    EXPECT_EQ(hero->npcFocus, nullptr);
}

TEST_F(CharFocusTest, SetFocusByKind) {
    const auto npc = std::make_shared<Npc>(-1, Char::STATUS_STAND, 10, 10, 0, 0);
    const auto item = itemAt(5, 5);
    const auto m = monsterAt(1, 1);
    // An Npc is built with a character status and could pass for a character, so its kind must be
    // told apart before the character focus is set.
    hero->setFocus(npc);
    EXPECT_EQ(hero->npcFocus, npc);
    EXPECT_EQ(hero->charFocus, nullptr) << "an NPC is no character focus";
    hero->setFocus(other);
    EXPECT_EQ(hero->charFocus, other);
    EXPECT_EQ(hero->npcFocus, nullptr);
    hero->setFocus(item);
    EXPECT_EQ(hero->itemFocus, item);
    EXPECT_EQ(hero->charFocus, nullptr);
    hero->setFocus(m);
    EXPECT_EQ(hero->mobFocus, m);
    EXPECT_EQ(hero->itemFocus, nullptr);
    // Lowered first, so that the true below can only come from the call with null.
    Char::keepFocusOnScreen = false;
    // Null is not a way to clear the focus: the monster stays, and the flag is raised all the
    // same.
    hero->setFocus(nullptr);
    EXPECT_EQ(hero->mobFocus, m);
    EXPECT_TRUE(Char::keepFocusOnScreen);
}

TEST_F(CharFocusTest, FightPermission) {
    struct Case {
        const char* name;
        int8_t heroFlag, targetFlag, heroPk, targetPk;
        int32_t partner, partner2, targetPartner2, mapId;
        int32_t skillType, targetStatus;
        bool allowed;
    };
    // Matches neither the hero's id 2 nor the target's id 9, so a row with it has no partner.
    const int32_t none = -9999;
    // Skill type and target status can each refuse outright; after that one ground is enough: two
    // different non-zero flags, matching modes, or a partner. The type-4 row has flags 3 and 4,
    // both modes 3 and partner 9, each enough alone, and is still refused. The second partner
    // counts only off a safe map, as the two rows with maps 0 and 1 show.
    const Case cases[] = {
        {"same flag", 3, 3, 0, 0, none, none, none, 0, 1, 1, false},
        {"different flags", 3, 4, 0, 0, none, none, none, 0, 1, 1, true},
        {"flag 8 against any flag", 8, 3, 0, 0, none, none, none, 0, 1, 1, true},
        {"any flag against 8", 2, 8, 0, 0, none, none, none, 0, 1, 1, true},
        {"8 against no flag", 8, 0, 0, 0, none, none, none, 0, 1, 1, false},
        {"both 8", 8, 8, 0, 0, none, none, none, 0, 1, 1, false},
        {"no flags", 0, 0, 0, 0, none, none, none, 0, 1, 1, false},
        {"both in mode 3", 0, 0, 3, 3, none, none, none, 0, 1, 1, true},
        {"either in mode 5", 0, 0, 0, 5, none, none, none, 0, 1, 1, true},
        {"mode 3 and 4", 0, 0, 3, 4, none, none, none, 0, 1, 1, false},
        {"the fight partner", 0, 0, 0, 0, 9, none, none, 0, 1, 1, true},
        {"the second partner off a safe map", 0, 0, 0, 0, none, 9, none, 0, 1, 1, true},
        {"the second partner on a safe map", 0, 0, 0, 0, none, 9, none, 1, 1, 1, false},
        {"named by the target", 0, 0, 0, 0, none, none, 2, 0, 1, 1, true},
        {"a type-4 skill never", 3, 4, 3, 3, 9, none, none, 0, 4, 1, false},
        {"a type-2 skill never", 3, 4, 0, 0, none, none, none, 0, 2, 1, false},
        {"the target is dead", 3, 4, 0, 0, none, none, none, 0, 1, Char::STATUS_DEAD, false},
        {"the target is dying in an open fight", 0, 0, 1, 1, none, none, none, 0, 1, Char::STATUS_DYING, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skill(1, c.skillType);
        hero->charId = 2;
        hero->cflag = c.heroFlag;
        hero->pkType = c.heroPk;
        hero->fightPartnerId = c.partner;
        hero->fightPartnerId2 = c.partner2;
        // The ids tie the rows together: partner 9 in a row names this target, and 2 as the
        // target's second partner names the hero.
        other->charId = 9;
        other->cflag = c.targetFlag;
        other->pkType = c.targetPk;
        other->fightPartnerId2 = c.targetPartner2;
        other->status = c.targetStatus;
        TileMap::mapId = c.mapId;
        EXPECT_EQ(hero->canUseOn(other), c.allowed);
        hero->charFocus = other;
        // A monster focus left in place could answer for canAttackFocus instead of the character,
        // so it is cleared. Both methods must then agree on every row.
        hero->mobFocus = nullptr;
        EXPECT_EQ(hero->canAttackFocus(), c.allowed);
    }
    hero->mySkill = nullptr;
    EXPECT_FALSE(hero->canUseOn(other));
    EXPECT_FALSE(hero->canUseOn(nullptr));
}

TEST_F(CharFocusTest, FlagsTheTableAllows) {
    EXPECT_TRUE(Char::isFlagAllowed(5)) << "an empty table allows every flag";
    // One entry turns the table from no limit into a full list of what is allowed: 3 passes, and
    // 5, allowed a moment ago, does not.
    WorldScreen::flagTable.addElement(std::make_shared<ByteIntPair>(int8_t{3}, 0));
    EXPECT_TRUE(Char::isFlagAllowed(3));
    EXPECT_FALSE(Char::isFlagAllowed(5));
}

TEST_F(CharFocusTest, NearItemPick) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> items;   // offsets from the hero
        std::vector<int8_t> types;
        bool autoPicking;
        int picked;   // index, -1 none
    };
    // Each axis is measured by itself against the limit: 48 on both axes is near, though the
    // straight line is about 68, while 49 on one axis is too far. In the last row the nearer item
    // at 10 is skipped for its type and the one at 20 is taken.
    const Case cases[] = {
        {"ties keep the earlier", {{30, 0}, {-30, 10}}, {0, 0}, false, 0},
        {"the nearer wins", {{30, 0}, {0, 20}}, {0, 0}, false, 1},
        {"49 is too far", {{49, 0}, {0, -49}}, {0, 0}, false, -1},
        {"48 is near", {{48, 48}}, {0}, false, 0},
        {"auto-picking takes only type 9", {{10, 0}, {20, 0}}, {0, 9}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::itemList.removeAllElements();
        for (size_t i = 0; i < c.items.size(); ++i) {
            // The hero stands at 100, 100. Items enter the list in row order, so the picked index
            // is valid for the list as well.
            WorldScreen::itemList.addElement(itemAt(100 + c.items[i].first, 100 + c.items[i].second, c.types[i]));
        }
        WorldScreen::autoPlayOn = c.autoPicking;
        // Auto-picking is set up by both values together, the auto-play switch and this counter.
        WorldScreen::getInstance()->attackRepeat = c.autoPicking ? 3 : 0;
        // pickNearItem leaves a focus it finds alone, so one from the row before would hide this
        // row's pick.
        hero->itemFocus = nullptr;
        hero->pickNearItem();
        EXPECT_EQ(hero->itemFocus, c.picked < 0 ? nullptr : WorldScreen::itemList.elementAt(c.picked));
    }
    // Neither in the list nor near, 100 away on both axes, yet it stays: a held item is not
    // checked again.
    const auto kept = itemAt(0, 0);
    hero->itemFocus = kept;
    hero->pickNearItem();
    EXPECT_EQ(hero->itemFocus, kept);
}

TEST_F(CharFocusTest, ViewTests) {
    WorldScreen::camX = 100;
    WorldScreen::camY = 50;
    WorldScreen::viewWidth = 200;
    WorldScreen::viewHeight = 150;
    // Wider than the view on purpose. isOnScreen measures x by the canvas, up to 100 + 220 = 320,
    // while isOffScreenX goes by the view, which ends at 100 + 200 = 300, so x 320 is both on
    // screen and off in x.
    GameCanvas::width = 220;
    struct Case {
        int32_t x, y;
        bool invisible, blink;
        bool onScreen, offX, paintable;
    };
    // On screen, y runs from 60, which is 10 below the camera's top, to 50 + 150 = 200. Painting
    // is wider: 59 and 201 are still painted, 49 is not. Invisibility stops the painting unless a
    // blink is pending, and does not change isOnScreen.
    const Case cases[] = {
        {100, 60, false, false, true, false, true},
        {99, 60, false, false, false, true, false},
        {320, 60, false, false, true, true, false},   // inside the canvas, past the view
        {150, 59, false, false, false, false, true},
        {150, 49, false, false, false, false, false},
        {150, 200, false, false, true, false, true},
        {150, 201, false, false, false, false, true},
        {400, 278, false, false, false, true, true},  // far below: always painted
        {150, 100, true, false, true, false, false},
        {150, 100, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        other->x = c.x;
        other->y = c.y;
        other->invisible = c.invisible;
        other->blinkPending = c.blink;
        EXPECT_EQ(Char::isOnScreen(*other), c.onScreen) << c.x << "," << c.y;
        EXPECT_EQ(other->isOffScreenX(), c.offX) << c.x << "," << c.y;
        EXPECT_EQ(other->isPaintable(), c.paintable) << c.x << "," << c.y;
    }
    other->x = 150;
    other->y = 100;
    // The spot is one the rows above found on screen, so the status alone turns the answer.
    other->status = Char::STATUS_HIDDEN;
    EXPECT_FALSE(Char::isOnScreen(*other));
}

}  // namespace
}  // namespace charskilltest
