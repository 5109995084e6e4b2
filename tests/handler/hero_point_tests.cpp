/*
 * Drives the messages that change the hero's points, gold, box order, level captions and reward
 * list. The small changes go through sub-commands of -30, while full points, captions and rewards
 * have commands of their own. Each test sets a known state, dispatches one message and reads back
 * the hero, along with the texts, effects, notice or panel that the message may touch. Tables of
 * rows reuse one hero, so each row first restores the fields it depends on. Shortened messages
 * show which values are stored at once and which steps wait for a complete read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/TextEntryRecord.h"
#include "gfx/BitmapFont.h"
#include "hero_fixture.h"
#include "ui/TopNotice.h"
#include "gfx/FrameTable.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace herotest {
namespace {

class HeroPointTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        // An age of -1 marks a free text slot. The slots are static, so texts left by an earlier
        // test would otherwise be counted here.
        WorldScreen::flyTextAge.fill(-1);
        hero->x = 200;
        hero->y = 300;
        hero->height = 40;
    }

    // The rising texts now shown, in slot order.
    static std::vector<std::string> flyTexts() {
        std::vector<std::string> out;
        // Text, age, position, speed and colour lie in parallel arrays under one index. The string
        // of a free slot may be stale, so the age alone decides whether it is shown.
        for (size_t i = 0; i < WorldScreen::flyTexts.size(); ++i)
            if (WorldScreen::flyTextAge[i] != -1) out.push_back(WorldScreen::flyTexts[i]);
        return out;
    }
};

TEST_F(HeroPointTest, HitPointsShowTheirChangeAboveTheHero) {
    struct Case {
        int32_t before, after;
        int8_t pkType;
        std::string text;   // empty: none shown
    };
    // Fight mode 4 hides the text of a gain but not that of a loss, and an unchanged value shows
    // none. The new HP is stored in all five rows.
    const Case cases[] = {
        {100, 130, 0, "+30 HP"},
        {130, 100, 0, "-30 HP"},
        {100, 100, 0, ""},
        {100, 130, 4, ""},
        {130, 100, 4, "-30 HP"},
    };
    for (const Case& c : cases) {
        // Freeing the slots for each row makes the new text land in slot 0, which the position and
        // colour checks below rely on.
        WorldScreen::flyTextAge.fill(-1);
        hero->hp = c.before;
        hero->pkType = c.pkType;
        // -7 is a value no row sends, so a match afterwards shows that the displayed HP was
        // updated too.
        world->shownHp = -7;
        subCommand(5, Payload().intv(c.after).bytes());
        EXPECT_EQ(hero->hp, c.after);
        EXPECT_EQ(world->shownHp, c.after);
        if (c.text.empty()) {
            EXPECT_TRUE(flyTexts().empty()) << c.before << "->" << c.after << " pk " << int(c.pkType);
            continue;
        }
        ASSERT_EQ(flyTexts(), std::vector<std::string>{c.text});
        EXPECT_EQ(WorldScreen::flyTextX[0], 200);
        // The text starts 20 above the hero's head: 300 - 40 - 20 = 240. The negative vertical
        // speed checked next moves it upwards.
        EXPECT_EQ(WorldScreen::flyTextY[0], 300 - 40 - 20);
        EXPECT_LT(WorldScreen::flyTextDy[0], 0);
        EXPECT_EQ(WorldScreen::flyTextColor[0], BitmapFont::hpColour);
    }
}

TEST_F(HeroPointTest, KiShowsItsChangeUnlessTheHeroIsDeadOrDying) {
    struct Case {
        int32_t status, before, after;
        std::string text;
        int32_t mpAfter;
    };
    // For a dying or dead hero the whole message is ignored: KI stays at 50 and the shown value at
    // -7. The HP message has no such row.
    const Case cases[] = {
        {Char::STATUS_STAND, 50, 80, "+30 KI", 80},
        {Char::STATUS_STAND, 80, 50, "-30 KI", 50},
        {Char::STATUS_DYING, 50, 80, "", 50},
        {Char::STATUS_DEAD, 50, 80, "", 50},
    };
    for (const Case& c : cases) {
        WorldScreen::flyTextAge.fill(-1);
        hero->status = c.status;
        hero->mp = c.before;
        hero->pkType = 4;   // no test of the fight mode for KI
        world->shownMp = -7;
        subCommand(6, Payload().intv(c.after).bytes());
        EXPECT_EQ(hero->mp, c.mpAfter) << c.status;
        EXPECT_EQ(world->shownMp, c.text.empty() ? -7 : c.mpAfter) << c.status;
        if (c.text.empty()) {
            EXPECT_TRUE(flyTexts().empty());
            continue;
        }
        ASSERT_EQ(flyTexts(), std::vector<std::string>{c.text});
        // KI starts at 237, three higher than the HP text.
        EXPECT_EQ(WorldScreen::flyTextY[0], 300 - 40 - 23);
        EXPECT_EQ(WorldScreen::flyTextColor[0], BitmapFont::kiColour);
    }
}

TEST_F(HeroPointTest, ARiseShowsEffect29AtTheFollowerThatItsItemBrings) {
    struct Case {
        int8_t sub;
        int16_t itemId;
        int32_t dir;
        int32_t before, after;
        int32_t effectX;   // -1: no effect
    };
    // A rise in HP needs follower item 5003 and a rise in KI needs 5001; the wrong item or a fall
    // gives no effect. The effect appears 10 ahead of the follower in its direction: 50 + 10 = 60
    // facing 1, and 50 - 10 = 40 facing -1.
    const Case cases[] = {
        {5, 5003, 1, 10, 20, 60}, {5, 5003, -1, 10, 20, 40}, {5, 5001, 1, 10, 20, -1},
        {5, 5003, 1, 20, 10, -1}, {6, 5001, 1, 10, 20, 60},  {6, 5003, 1, 10, 20, -1},
    };
    auto dart = std::make_shared<FrameTable>();
    // The table needs 30 entries for index 29 to exist; the others stay null, since this test uses
    // only the one.
    WorldScreen::dartTemplates.assign(30, nullptr);
    WorldScreen::dartTemplates[29] = dart;
    for (const Case& c : cases) {
        EffectObject::effects.removeAllElements();
        hero->follower = std::make_shared<CharFollower>();
        hero->follower->iconId = c.itemId;
        hero->follower->dir = c.dir;
        hero->follower->x = 50;
        hero->follower->y = 70;
        // KI changes are dropped for a dead or dying hero, so the status must allow them before an
        // effect can be expected.
        hero->status = Char::STATUS_STAND;
        // Both points get the same start value, so one table serves both sub-commands.
        hero->hp = hero->mp = c.before;
        subCommand(c.sub, Payload().intv(c.after).bytes());
        if (c.effectX < 0) {
            EXPECT_EQ(EffectObject::effects.size(), 0) << int(c.sub) << " " << c.itemId;
            continue;
        }
        ASSERT_EQ(EffectObject::effects.size(), 1) << int(c.sub) << " " << c.itemId;
        const auto d = std::dynamic_pointer_cast<CharEffect>(EffectObject::effects.elementAt(0));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->x, c.effectX);
        // Ten below the follower's y of 70, whichever way it faces.
        EXPECT_EQ(d->y, 80);
        EXPECT_TRUE(d->isBoss);
        EXPECT_EQ(d->damage, -1);
        EXPECT_EQ(d->mpDamage, -1);
        EXPECT_EQ(d->target, hero);
        EXPECT_EQ(d->template_, dart);
    }
    // Both tables are static and the fixture's set-up does not reset them, so they are emptied
    // here for the tests that follow.
    EffectObject::effects.removeAllElements();
    WorldScreen::dartTemplates.clear();
}

TEST_F(HeroPointTest, GoldMovesBetweenTheHeroAndTheBox) {
    struct Case {
        int8_t sub;
        int32_t v, gold, box;
    };
    // Sub-command 20 moves the amount from hero to box and 21 from box to hero; a negative amount
    // reverses the direction. The sum stays 1200, and neither side is held at zero: 200 - 500
    // leaves -300 in the box.
    for (const Case c : {Case{20, 500, 500, 700}, Case{20, -500, 1500, -300}, Case{21, 500, 1500, -300},
                         Case{21, -500, 500, 700}}) {
        hero->gold = 1000;
        hero->boxInfo = 200;
        subCommand(c.sub, Payload().intv(c.v).bytes());
        EXPECT_EQ(hero->gold, c.gold) << int(c.sub) << " " << c.v;
        EXPECT_EQ(hero->boxInfo, c.box) << int(c.sub) << " " << c.v;
    }
}

TEST_F(HeroPointTest, LoadInfoCutShortKeepsTheValuesBefore) {
    const Payload full = Payload().intv(11).intv(22).intv(33).intv(44).intv(55);
    // Ten bytes hold two whole numbers and half of the third, so gold and gems are stored and HP
    // is not.
    subCommand(4, full.cut(10));
    EXPECT_EQ(hero->gold, 11);
    EXPECT_EQ(hero->gems, 22);
    EXPECT_EQ(hero->hp, 0);
    subCommand(4, full.bytes());
    EXPECT_EQ(hero->hp, 33);
    EXPECT_EQ(hero->mp, 44);
    // Locked gems come last here, whereas the full load sends them between gold and gems.
    EXPECT_EQ(hero->lockedGems, 55);
    // Unlike sub-commands 5 and 6, this one sets HP and KI without a rising text.
    EXPECT_TRUE(flyTexts().empty());
}

TEST_F(HeroPointTest, BoxSortSortsTheHerosBox) {
    auto stackable = std::make_shared<ItemTemplate>(3, 9, 3, "Bean", "", 0, 0, 0, -1, true);
    auto stack = [&](int32_t slot, int32_t quantity) {
        auto item = std::make_shared<ItemInstance>();
        item->template_ = stackable;
        item->slotIndex = slot;
        item->quantity = quantity;
        return item;
    };
    // The gaps and the two part stacks test both effects of the sort: 2 + 5 merge into one stack
    // of 7, which moves to slot 0 and gets that slot index, while the remaining slots become null.
    hero->boxItems = {nullptr, stack(1, 2), nullptr, stack(3, 5)};
    subCommand(19, {});
    ASSERT_TRUE(hero->boxItems[0]);
    EXPECT_EQ(hero->boxItems[0]->quantity, 7);
    EXPECT_EQ(hero->boxItems[0]->slotIndex, 0);
    EXPECT_FALSE(hero->boxItems[1] || hero->boxItems[2] || hero->boxItems[3]);
}

// ---- the own character's points, level captions and reward list ----

TEST_F(HeroPointTest, PointsAreStoredInOrderWithSignedSingleBytes) {
    // Shown beforehand, because a complete points message has to hide the notice.
    TopNotice::isShown = true;
    dispatch(-42, Payload()
                      .intv(100).intv(200).intv(300).intv(1000).intv(2000).intv(900).intv(1900)
                      .byte(0xFF).byte(0xFF).byte(0xFE).byte(5)
                      .intv(77).intv(88).byte(0xFF)
                      .longv(5000000000LL).shortv(3).shortv(-2).byte(0x80)
                      .bytes());
    EXPECT_EQ(hero->baseHp, 100);
    EXPECT_EQ(hero->baseMp, 200);
    EXPECT_EQ(hero->baseDamage, 300);
    EXPECT_EQ(hero->maxHp, 1000);
    EXPECT_EQ(hero->maxMp, 2000);
    EXPECT_EQ(hero->hp, 900);
    EXPECT_EQ(hero->mp, 1900);
    // The single bytes are signed: 0xFF gives -1, 0xFE gives -2 and, further down, 0x80 gives
    // -128.
    EXPECT_EQ(hero->speed, -1);
    EXPECT_EQ(hero->hpStep, -1);
    EXPECT_EQ(hero->mpStep, -2);
    EXPECT_EQ(hero->damageStep, 5);
    EXPECT_EQ(hero->damage, 77);
    EXPECT_EQ(hero->defense, 88);
    EXPECT_EQ(hero->critPercent, -1);
    // More than 32 bits can hold, so this fails if only half of the eight-byte value is used.
    EXPECT_EQ(hero->potentialPoints, 5000000000LL);
    EXPECT_EQ(hero->upgradeCostFactor, 3);
    EXPECT_EQ(hero->baseDefense, -2);
    EXPECT_EQ(hero->baseCrit, -128);
    EXPECT_FALSE(TopNotice::isShown);
}

TEST_F(HeroPointTest, PointsCutShortKeepTheValuesBeforeAndLeaveTheNotice) {
    TopNotice::isShown = true;
    // The third number has only two of its four bytes. It must not be stored in part, and the
    // notice, hidden only after the last value, stays up.
    dispatch(-42, Payload().intv(100).intv(200).shortv(1).bytes());
    EXPECT_EQ(hero->baseHp, 100);
    EXPECT_EQ(hero->baseMp, 200);
    EXPECT_EQ(hero->baseDamage, 0);
    EXPECT_TRUE(TopNotice::isShown);
}

TEST_F(HeroPointTest, LevelCaptionsAreReplaced) {
    struct Case {
        Bytes payload;
        std::vector<std::string> captions;
    };
    const std::vector<std::string> old{"old"};
    // Count 0 empties the captions, whereas a reward list with count 0 leaves the old list alone.
    const Case cases[] = {
        {Payload().byte(2).utf("Novice").utf("Master").bytes(), {"Novice", "Master"}},
        {Payload().byte(0).bytes(), {}},
        {Payload().byte(3).utf("A").bytes(), {"A", "", ""}},   // cut short: the array is in place
        {Payload().byte(-1).utf("A").bytes(), old},             // a negative count changes nothing
    };
    for (const Case& c : cases) {
        hero->levelNames = old;
        dispatch(-41, c.payload);
        EXPECT_EQ(hero->levelNames, c.captions);
    }
}

TEST_F(HeroPointTest, ARewardListIsNumberedFromOneAndOpened) {
    // Sub-type 0 brings a list: the count, then title, description, reward, done and claimed for
    // each entry. The number in front of the title is added by the handler from the entry's
    // position.
    dispatch(-76, Payload()
                      .byte(0).byte(2)
                      .utf("Reach level 5").utf("grow").shortv(10).byte(1).byte(0)
                      .utf("Join a clan").utf("friends").shortv(-1).byte(0).byte(1)
                      .bytes());
    ASSERT_EQ(hero->rewardList.size(), 2u);
    EXPECT_EQ(hero->rewardList[0]->title, "1. Reach level 5");
    EXPECT_EQ(hero->rewardList[0]->description, "grow");
    EXPECT_EQ(hero->rewardList[0]->reward, 10);
    EXPECT_TRUE(hero->rewardList[0]->done);
    EXPECT_FALSE(hero->rewardList[0]->claimed);
    EXPECT_EQ(hero->rewardList[1]->title, "2. Join a clan");
    EXPECT_EQ(hero->rewardList[1]->reward, -1);
    EXPECT_TRUE(hero->rewardList[1]->claimed);
    // The list opens as panel type 9 with one row for each entry, and the panel is shown once.
    EXPECT_EQ(panel->type, 9);
    EXPECT_EQ(panel->rowCount, 2);
    EXPECT_EQ(panel->shows, 1);
}

TEST_F(HeroPointTest, RewardListEdgeCases) {
    struct Case {
        const char* name;
        Bytes payload;
        size_t size;        // of the list afterwards
        bool firstClaimed;  // of the old first entry
        bool opened;
    };
    // Sub-type 1 marks the entry at the given index as claimed. Index 200 lies outside the three
    // entries whether its byte is read as 200 or as -56.
    const Case cases[] = {
        {"count 0 keeps the old list", Payload().byte(0).byte(0).bytes(), 3, false, false},
        {"negative count keeps it", Payload().byte(0).byte(-3).bytes(), 3, false, false},
        {"cut short: new list in place, not opened", Payload().byte(0).byte(4).utf("a").utf("b").shortv(1).byte(0).byte(0).utf("c").bytes(), 4, false, false},
        {"index 0 is taken", Payload().byte(1).byte(0).bytes(), 3, true, false},
        {"empty slot", Payload().byte(1).byte(1).bytes(), 3, false, false},
        {"index outside", Payload().byte(1).byte(200).bytes(), 3, false, false},
        {"other sub-type", Payload().byte(2).byte(0).bytes(), 3, false, false},
    };
    for (const Case& c : cases) {
        // Kept in its own pointer, so its claimed flag can still be checked when a message has
        // replaced the list that held it.
        auto first = std::make_shared<TextEntryRecord>();
        // The null in the middle serves the row for an empty slot: index 1 is within range but has
        // no entry to mark.
        hero->rewardList = {first, nullptr, std::make_shared<TextEntryRecord>()};
        panel->shows = 0;
        panel->type = 0;
        dispatch(-76, c.payload);
        EXPECT_EQ(hero->rewardList.size(), c.size) << c.name;
        EXPECT_EQ(first->claimed, c.firstClaimed) << c.name;
        EXPECT_EQ(panel->shows, c.opened ? 1 : 0) << c.name;
        EXPECT_EQ(panel->type, c.opened ? 9 : 0) << c.name;
    }
    // The cut-short list keeps its one full entry.
    dispatch(-76, Payload().byte(0).byte(4).utf("a").utf("b").shortv(1).byte(0).byte(0).utf("c").bytes());
    ASSERT_EQ(hero->rewardList.size(), 4u);
    ASSERT_NE(hero->rewardList[0], nullptr);
    EXPECT_EQ(hero->rewardList[0]->title, "1. a");
    // The second entry broke off after its title. An entry goes into the list only when all its
    // fields are read, so its slot is null and readers of the list must allow for that.
    EXPECT_EQ(hero->rewardList[1], nullptr);
}

}  // namespace
}  // namespace herotest
