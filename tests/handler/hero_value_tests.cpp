/*
 * Dispatches single game messages at the hero and checks the numbers, focus and flags they change,
 * along with the texts and effects shown. Table-driven tests set the hero's fields anew in each
 * round, because the same hero and the static text slots serve all rounds. Payload fields must be
 * written in the order and width the handler reads them. The hunt tests also follow a second
 * player, since a hunt may be recorded on either side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map_handler_fixture.h"
#include "world/objects/TaskEntry.h"
#include "world/objects/chars/CharFollower.h"

namespace herotest {
namespace {

class HeroValueTest : public MapHandlerTest {};

TEST_F(HeroValueTest, MoneyTexts) {
    struct Case {
        int8_t code;
        int32_t amount;
        int32_t gold, reserve;
        std::string text;
    };
    // Code -1 moves money between the two: gold 100 + 7 = 107 and reserve 20 - 7 = 13. Code -2
    // changes only the reserve and code 95 only the gold. Code -1 puts a plus before any amount,
    // hence "+-5", whereas 95 shows "-4" and -2 shows a bare "0".
    const Case cases[] = {
        {-1, -5, 95, 25, "+-5"}, {-1, 7, 107, 13, "+7"},  {-2, 0, 100, 20, "0"},
        {-2, 3, 100, 23, "+3"},  {95, -4, 96, 20, "-4"},  {95, 1, 101, 20, "+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.amount));
        // The slots are static, and the whole list of texts is compared, so texts of earlier rows
        // have to go.
        WorldScreen::flyTextAge.fill(-1);
        hero->gold = 100;
        hero->reserve = 20;
        dispatch(c.code, Payload().intv(c.amount).bytes());
        EXPECT_EQ(hero->gold, c.gold);
        EXPECT_EQ(hero->reserve, c.reserve);
        EXPECT_EQ(flyTexts(), (std::vector<FlyText>{{c.text, 200, 250, 1}}));
    }
}

TEST_F(HeroValueTest, PowerGains) {
    struct Case {
        const char* name;
        int8_t kind;
        int32_t amount;
        int8_t pkType;
        int16_t followerItem;
        int64_t power, potential;
        std::vector<FlyText> texts;
        size_t effects;
    };
    // Kind 0 raises power, 1 potential, 2 both, and 3 neither, though its text still appears. With
    // kind 2, power goes 10 + 5 = 15 and potential 20 + 5 = 25. The follower's two effects come
    // with a gain but not with a loss. Pk type 3 hides text and effects, yet the power is still
    // added.
    const Case cases[] = {
        {"power", 0, 5, 0, 0, 15, 20, {{"+5", 200, 260, 2}}, 0},
        {"potential", 1, 5, 0, 0, 10, 25, {{"+5", 200, 260, 2}}, 0},
        {"both with follower", 2, 5, 0, 5002, 15, 25, {{"+5", 200, 260, 2}}, 2},
        {"kind 3 adds nothing", 3, 5, 0, 0, 10, 20, {{"+5", 200, 260, 2}}, 0},
        {"loss without plus", 0, -5, 0, 5002, 5, 20, {{"-5", 200, 260, 2}}, 0},
        {"pk type 3 is silent", 0, 5, 3, 5002, 15, 20, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::flyTextAge.fill(-1);
        tsupport::clearTableEffects();
        hero->exp = 10;
        hero->potentialPoints = 20;
        WorldScreen::powerTable = {0};   // one level: the progress is the power times 10000
        hero->pkType = c.pkType;
        hero->follower = nullptr;
        // A zero in the table means no follower, so the pointer stays null for that row.
        if (c.followerItem) {
            hero->follower = std::make_shared<CharFollower>();
            hero->follower->iconId = c.followerItem;
        }
        dispatch(-3, Payload().byte(c.kind).intv(c.amount).bytes());
        EXPECT_EQ(hero->exp, c.power);
        EXPECT_EQ(hero->potentialPoints, c.potential);
        EXPECT_EQ(hero->levelPercent, c.power * 10000);
        EXPECT_EQ(flyTexts(), c.texts);
        EXPECT_EQ(effects().size(), c.effects);
    }
}

TEST_F(HeroValueTest, DeathAndRevival) {
    hero->counterA = 9;
    // The payload holds the pk flag, the place to fall to and the new power. The power exceeds 32
    // bits, so a narrower read would fail here.
    dispatch(-17, Payload().byte(3).shortv(400).shortv(410).longv(5000000000LL).bytes());
    EXPECT_TRUE(hero->deathFlag);
    EXPECT_EQ(hero->pkFlag, 3);
    EXPECT_EQ(hero->status, Char::STATUS_DYING);
    EXPECT_EQ(hero->destX, 400);
    EXPECT_EQ(hero->destY, 410);
    EXPECT_EQ(hero->exp, 5000000000LL);
    EXPECT_EQ(hero->counterA, 0);

    struct Case {
        int16_t dieX, dieY;
        int32_t x, y;
    };
    // Revival moves the hero if either coordinate is non-zero, and then takes both: 40, 0 puts y
    // at 0 instead of keeping 300. Only 0, 0 leaves the hero at 200, 300.
    for (const Case& c : {Case{0, 0, 200, 300}, Case{40, 0, 40, 0}, Case{0, 50, 0, 50}}) {
        SCOPED_TRACE(c.dieX);
        hero->x = 200;
        hero->y = 300;
        hero->dieToX = c.dieX;
        hero->dieToY = c.dieY;
        // Each revival clears these fields, so they are set again for every case.
        hero->lockMove = true;
        hero->deathFlag = true;
        hero->status = Char::STATUS_DEAD;
        // The message is empty: the place comes from the stored death coordinates, which are reset
        // to zero afterwards.
        dispatch(-16, {});
        EXPECT_EQ(hero->x, c.x);
        EXPECT_EQ(hero->y, c.y);
        EXPECT_EQ(hero->dieToX, 0);
        EXPECT_EQ(hero->dieToY, 0);
        EXPECT_EQ(hero->status, Char::STATUS_STAND);
        EXPECT_FALSE(hero->lockMove);
        EXPECT_FALSE(hero->deathFlag);
    }
}

TEST_F(HeroValueTest, CountersAndVitality) {
    // The counters are read as unsigned, so -1 arrives as 65535, while the vitality below is
    // signed and keeps -3.
    dispatch(19, Payload().shortv(-1).shortv(7).bytes());
    EXPECT_EQ(hero->counterA, 65535);
    EXPECT_EQ(hero->counterB, 7);
    dispatch(-68, Payload().shortv(-3).bytes());
    dispatch(-69, Payload().shortv(300).bytes());
    dispatch(-97, Payload().intv(-8).bytes());
    EXPECT_EQ(hero->vitality, -3);
    EXPECT_EQ(hero->maxVitality, 300);
    EXPECT_EQ(hero->valueE0, -8);
}

TEST_F(HeroValueTest, Hunting) {
    auto hunter = addPlayer(42);
    hunter->name = "Bob";
    // Set only so that its clearing can be seen, as the focus passes to the hunter.
    hero->npcFocus = std::make_shared<Npc>(-1, 0, 0, 0, 0, 0);
    dispatch(62, Payload().intv(42).bytes());
    EXPECT_EQ(hunter->fightPartnerId2, 1);
    EXPECT_EQ(hero->npcFocus, nullptr);
    EXPECT_EQ(hero->charFocus, hunter);
    EXPECT_TRUE(Char::keepFocusOnScreen);
    EXPECT_EQ(bubbles->chats, (std::vector<std::pair<std::string, int32_t>>{{"Bob attacks you", 0}}));

    // Lowered again to show that message 63 raises it by itself.
    Char::keepFocusOnScreen = false;
    // This time the id is stored on the hero, even though no such player was added. With nobody to
    // focus on, the character focus becomes null.
    dispatch(63, Payload().intv(77).bytes());
    EXPECT_EQ(hero->fightPartnerId2, 77);
    EXPECT_EQ(hero->charFocus, nullptr);
    EXPECT_TRUE(Char::keepFocusOnScreen);

    dispatch(64, Payload().intv(42).bytes());
    // This value means no partner; the next test uses it to undo a hunt.
    EXPECT_EQ(hunter->fightPartnerId2, -9999);
    // An id the test never added; the dispatch only has to return normally.
    dispatch(64, Payload().intv(5).bytes());
}

// What a hunt opens: the hero can hit its hunter (62) or its prey (63) on a map where
// neither fight mode would allow it, until the hunt ends (64).
TEST_F(HeroValueTest, AHuntOpensTheFightBetweenHunterAndPrey) {
    hero->mySkill = std::make_shared<IconRecord>();
    hero->mySkill->template_ = std::make_shared<IconTemplate>();
    hero->pkType = 0;
    TileMap::mapId = 5;   // not a safe map
    auto other = addPlayer(42);
    other->pkType = 0;
    other->status = Char::STATUS_STAND;
    for (int8_t code : {62, 63}) {
        SCOPED_TRACE(code);
        // Message 62 marks the other player and 63 the hero. Without this reset, the mark left by
        // 62 would already allow the attack before 63 is sent.
        hero->fightPartnerId = hero->fightPartnerId2 = other->fightPartnerId2 = -9999;
        // Proves that the fight is closed beforehand, so the later true is owed to the message
        // alone.
        ASSERT_FALSE(hero->canUseOn(other));
        dispatch(code, Payload().intv(42).bytes());
        EXPECT_TRUE(hero->canUseOn(other));
    }
    hero->fightPartnerId2 = other->fightPartnerId2 = -9999;
    dispatch(62, Payload().intv(42).bytes());
    dispatch(64, Payload().intv(42).bytes());
    EXPECT_FALSE(hero->canUseOn(other));
    // The map id is static and would otherwise reach later tests.
    TileMap::mapId = 0;
}

TEST_F(HeroValueTest, Tasks) {
    // Id, progress, goal, name, description and two reward bytes, in reading order.
    dispatch(96, Payload().byte(3).shortv(1).shortv(10).utf("Hunt").utf("Ten wolves").byte(1).byte(2).bytes());
    ASSERT_EQ(hero->taskList.size(), 1);
    auto task = hero->taskList.elementAt(0);
    EXPECT_EQ(task->entryId, 3);
    EXPECT_EQ(task->progress, 1);
    EXPECT_EQ(task->goal, 10);
    EXPECT_EQ(task->name, "Hunt");
    EXPECT_EQ(task->description, "Ten wolves");
    EXPECT_EQ(task->rewardA, 1);
    EXPECT_EQ(task->rewardB, 2);
    dispatch(97, Payload().byte(3).shortv(6).bytes());
    // Checked through the pointer fetched before the message, so the update must change the listed
    // entry in place and not swap in a new one.
    EXPECT_EQ(task->progress, 6);
    // an id not in the list reads nothing more
    dispatch(97, Payload().byte(4).bytes());
    EXPECT_EQ(task->progress, 6);
}

}  // namespace
}  // namespace herotest
