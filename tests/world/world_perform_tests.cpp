/*
 * Runs the world screen's actions by id and checks what each one leaves behind: the messages
 * recorded in session->sent, the context menu, the panel, the bubbles and the key arrays. Many of
 * these sit in static members that outlive a test, so the fixture empties or recreates them before
 * each one. The first test is a table from action id and parameter to exact bytes. The later ones
 * set up a focus, a task, a menu choice or a pending skill first, because the result of those
 * actions depends on it.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/UiText.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/IntPair.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/effects/EffectObject.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using Bytes = std::vector<int8_t>;
using Sent = std::vector<std::pair<int, Bytes>>;

// Overrides showChat so that a message meant for the player lands in a list, in call order and
// with its type, where a test can count and compare it.
class RecordingBubbles : public BubbleManager {
public:
    void showChat(const std::string& text, int32_t type) override { shown.emplace_back(text, type); }
    std::vector<std::pair<std::string, int32_t>> shown;
};

class WorldPerformTest : public WorldTest {
protected:
    // The base fixture runs first because it supplies world, hero and session. A fatal failure
    // inside it would otherwise return only from the base call, so the macro stops this SetUp as
    // well. Menu and panel are created only when null. An object left by an earlier test is
    // therefore reused, which is why its lists and flags are reset by hand.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        // Captions are later compared with UiText members, so the language is fixed before any
        // menu is built.
        UiText::setLanguage(UiText::langEnglish);
        if (!GameCanvas::menu) GameCanvas::menu = std::make_shared<CommandMenu>();
        GameCanvas::menu->commands.removeAllElements();
        GameCanvas::menu->selected = 0;
        GameCanvas::menu->showing = false;
        if (!GameCanvas::panel) GameCanvas::panel = std::make_shared<GamePanel>();
        GameCanvas::panel->charMenuCommands.removeAllElements();
        EffectObject::effects.removeAllElements();
        EffectObject::pendingRemovals.removeAllElements();
        WorldScreen::keySkills = {};
        bubbles = std::make_shared<RecordingBubbles>();
        WorldScreen::infoBubbles = bubbles;
        hero->charId = 1;
        // The character that the hero focuses on. Its id 7 is what shows up as the bytes 0, 0, 0,
        // 7 in the expected payloads, and clan -1 stands for no clan in the menu rules below.
        other = std::make_shared<Char>();
        other->charId = 7;
        other->clanId = -1;
        other->status = 0;
        Npc::templates.clear();
        // Pushed in rising order into an emptied list, so a template's position equals its id. The
        // NPC menu test needs this for id 5.
        for (int32_t id = 0; id <= 6; ++id) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            Npc::templates.push_back(t);
        }
    }
    void TearDown() override {
        WorldTest::TearDown();
    }

    // Builds a skill record with its own template. The name is "S" plus the id, so a menu entry
    // made from skill 20 can be recognised by the caption "S20". The defaults give a type 1 skill
    // with one point; the menu test varies both.
    static std::shared_ptr<IconRecord> skill(int8_t templateId, int32_t type = 1, int32_t point = 1) {
        auto t = std::make_shared<IconTemplate>();
        t->id = templateId;
        t->type = type;
        t->name = "S" + std::to_string(templateId);
        auto r = std::make_shared<IconRecord>();
        r->template_ = t;
        r->point = point;
        return r;
    }
    // Copies the captions in list order, so one comparison checks both which entries exist and how
    // they are ordered.
    std::vector<std::string> menuCaptions() const {
        std::vector<std::string> out;
        for (const auto& c : GameCanvas::panel->charMenuCommands) out.push_back(c->caption);
        return out;
    }

    std::shared_ptr<RecordingBubbles> bubbles;
    std::shared_ptr<Char> other;
};

// An empty std::any in param means the action gets no parameter. An empty sent list means the
// action must send nothing, which the loop checks separately.
struct PerformCase {
    const char* what;
    int32_t id;
    std::any param;
    Sent sent;   // the first messages, in order
};

// Integers go out high byte first: character id 0x01020304 becomes 1, 2, 3, 4, and a missing
// character in an accept action becomes -1, four bytes of -1. The action value 0x11234 keeps only
// 0x1234 and is sent as 0x12, 0x34. The last rows cover ids that are unknown, that send nothing by
// design, or that lack the parameter they need.
TEST_F(WorldPerformTest, EachActionSendsItsRequestByteForByte) {
    const std::shared_ptr<Char> c = std::make_shared<Char>();
    // Four different bytes, so a swapped byte order would fail the comparison.
    c->charId = 0x01020304;
    const PerformCase cases[] = {
        {"accept challenge, nobody", 2000, {}, {{-59, {1, 3, -1, -1, -1, -1}}}},
        {"accept challenge", 2000, c, {{-59, {1, 3, 1, 2, 3, 4}}}},
        {"challenge", 2003, {}, {{-59, {0, 3, 0, 0, 0, 7}}}},
        {"practice", 2004, {}, {{-59, {0, 4, 0, 0, 0, 7}}}},
        {"accept practice, nobody", 2005, {}, {{-59, {1, 4, -1, -1, -1, -1}}}},
        {"accept practice", 2005, c, {{-59, {1, 4, 1, 2, 3, 4}}}},
        {"2006", 2006, {}, {{-59, {2, 4, 0, 0, 0, 7}}}},
        {"make friend", 11112, c, {{-80, {1, 1, 2, 3, 4}}}},
        {"ask to trade", 11113, c, {{-86, {0, 1, 2, 3, 4}}}},
        {"accept trade", 11114, c, {{-86, {1, 1, 2, 3, 4}}}},
        {"char info", 11111, {}, {{-79, {0, 0, 0, 7}}, {-30, {63, 0, 0, 0, 7}}}},
        {"char value", 11115, {}, {{-30, {64, 0, 0, 0, 7, 0x12, 0x34}}}},
        {"yes", 12002, std::make_shared<IntPair>(5, 0x0100), {{-57, {1, 0, 0, 0, 5, 0, 0, 1, 0}}}},
        {"no", 12003, std::make_shared<IntPair>(5, 6), {{-57, {2, 0, 0, 0, 5, 0, 0, 0, 6}}}},
        {"return home", 110382, {}, {{-15, {}}}},
        {"revive now", 110383, {}, {{-16, {}}}},
        {"invite to clan", 110391, {}, {{-57, {0, 0, 0, 0, 7}}}},
        {"888351", 888351, {}, {{-108, {5}}}},
        {"wait (death menu)", 110381, {}, {}},
        {"unknown id", 424242, {}, {}},
        {"yes without its pair", 12002, {}, {}},
        {"trade without a character", 11113, {}, {}},
    };
    for (const PerformCase& k : cases) {
        // Messages, menu entries and focus are set afresh for each row, so no row depends on what
        // the action before it left behind.
        session->sent.clear();
        GameCanvas::panel->charMenuCommands.removeAllElements();
        hero->charFocus = other;
        other->actionValue = 0x11234;   // goes out as its low 16 bits
        world->perform(k.id, k.param);
        // This has to come before the range below is built, since an iterator past the end of sent
        // would be undefined behaviour. Being an ASSERT, it also ends the test, and the remaining
        // rows don't run.
        ASSERT_GE(session->sent.size(), k.sent.size()) << k.what;
        const Sent first(session->sent.begin(), session->sent.begin() + static_cast<long>(k.sent.size()));
        EXPECT_EQ(first, k.sent) << k.what;
        // Only the leading messages are compared, so a row may send more than it lists. With an
        // empty list that comparison would succeed whatever was sent, hence the extra check that
        // there was no message at all.
        if (k.sent.empty()) {
            EXPECT_TRUE(session->sent.empty()) << k.what;
        }
    }
}

// These ids read their target from hero->charFocus rather than from the parameter. With a null
// focus they must neither crash nor send a message with a made-up id.
TEST_F(WorldPerformTest, FocusActionsWithoutAFocusDoNothing) {
    for (int32_t id : {2003, 2004, 2006, 110391, 11111, 11115}) {
        session->sent.clear();
        hero->charFocus = nullptr;
        world->perform(id, {});
        EXPECT_TRUE(session->sent.empty()) << id;
    }
}

// Here the whole list of messages is compared, not just its start. Ids 11000 and 888351 do
// something when given to perform, but performActivePoint ignores them, so the two dispatchers
// must not be mixed up.
TEST_F(WorldPerformTest, ActivePointHandlesItsTwoIds) {
    const std::vector<std::pair<int32_t, Sent>> cases = {
        {84, {{-108, {4}}}}, {120, {{-26, {}}}}, {11000, {}}, {888351, {}}};
    for (const auto& [id, sent] : cases) {
        session->sent.clear();
        world->performActivePoint(id, {});
        EXPECT_EQ(session->sent, sent) << id;
    }
}

// Asking for the zone the hero is already in ends in a bubble and no traffic. With zone 4 selected
// while in zone 3, the request 21 goes out with the byte 4 and the bubble count stays at one.
TEST_F(WorldPerformTest, ZoneChangeForTheCurrentZoneOnlyShowsTheMessage) {
    TileMap::zoneId = 3;
    WorldScreen::selectedZone = 3;
    world->perform(11067, {});
    EXPECT_TRUE(session->sent.empty());
    ASSERT_EQ(bubbles->shown.size(), 1u);
    EXPECT_EQ(bubbles->shown[0], std::make_pair(UiText::areAlreadyInThis, 0));
    WorldScreen::selectedZone = 4;
    world->perform(11067, {});
    EXPECT_EQ(session->sent, (Sent{{21, {4}}}));
    EXPECT_EQ(bubbles->shown.size(), 1u);
}

TEST_F(WorldPerformTest, MenuAndPanelActionsOpenThroughThePanel) {
    for (int32_t id : {11000, 110001}) {
        // Type 5 and hidden are deliberately different from the expected result, so the checks can
        // pass only if the action set both values itself.
        GameCanvas::panel->type = 5;
        GameCanvas::panel->isShown = false;
        world->perform(id, {});
        EXPECT_EQ(GameCanvas::panel->type, 0) << id;
        EXPECT_TRUE(GameCanvas::panel->isShown) << id;
    }
    // Task 2 without a clan is the smallest setup that offers friend and trade and nothing else.
    // The same action also sends two requests, which the table test checks.
    hero->charFocus = other;
    hero->task = std::make_shared<TaskInfo>();
    hero->task->taskId = 2;
    hero->clanId = -1;
    world->perform(11111, {});
    EXPECT_EQ(GameCanvas::panel->type, 10);
    EXPECT_EQ(GameCanvas::panel->otherChar, other);
    EXPECT_TRUE(GameCanvas::panel->isShown);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{UiText::makeFriend, UiText::trade}));
    GameCanvas::menu->showing = true;
    world->perform(2, {});
    EXPECT_FALSE(GameCanvas::menu->showing);
}

// The carried item decides what a menu choice means. With -1 the choice is an ordinary row:
// message 32 carries the NPC's 5 as two bytes and then row 2. With 673, row 0 picks the item up
// and row 1 sends nothing. 673 is 0x02A1, so it goes out as 0x02, 0xA1.
TEST_F(WorldPerformTest, NpcMenuChoiceAsksTheNpcOrPicksUpTheCarriedItem) {
    struct Case {
        const char* what;
        int32_t carried, choice;
        Sent sent;
    };
    const Case cases[] = {
        {"npc menu row 2", -1, 2, {{32, {0, 5, 2}}}},
        {"special item, yes", 673, 0, {{-20, {0x02, static_cast<int8_t>(0xA1)}}}},
        {"special item, no", 673, 1, {}},
    };
    for (const Case& k : cases) {
        session->sent.clear();
        // One popup is put into each list beforehand, so the zero sizes below show that the action
        // emptied them. That holds for the refusal too, although it sends nothing.
        EffectObject::effects.addElement(std::make_shared<ChatPopup>());
        EffectObject::pendingRemovals.addElement(std::make_shared<ChatPopup>());
        auto n = std::make_shared<Npc>(5, 0, 0, 0, 5, 0);
        n->carriedItemTemplate = k.carried;
        GameCanvas::menu->selected = k.choice;
        world->perform(11057, n);
        EXPECT_EQ(session->sent, k.sent) << k.what;
        EXPECT_EQ(EffectObject::effects.size(), 0) << k.what;
        EXPECT_EQ(EffectObject::pendingRemovals.size(), 0) << k.what;
    }
}

TEST_F(WorldPerformTest, TheSpecialItemQuestionSendsThePickUpOnYes) {
    world->askSpecialItem();
    const auto& commands = GameCanvas::menu->commands;
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands.elementAt(0)->caption, "Có");
    EXPECT_EQ(commands.elementAt(1)->caption, "Không");
    ASSERT_EQ(EffectObject::effects.size(), 1);
    // The effects list holds base pointers, and the cast gives null for any other kind of effect.
    // The ASSERT after it keeps the next lines from using that null.
    const auto popup = std::dynamic_pointer_cast<ChatPopup>(EffectObject::effects.elementAt(0));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->iconId, 5820);
    EXPECT_EQ(popup->life, 100000);
    GameCanvas::menu->selected = 0;
    // Uses the id and parameter stored in the menu command instead of literals, so the test covers
    // the whole way from the question to the pick-up message.
    world->perform(commands.elementAt(0)->actionId, commands.elementAt(0)->param);
    EXPECT_EQ(session->sent, (Sent{{-20, {0x02, static_cast<int8_t>(0xA1)}}}));
}

// The order of the ids matters as well as their presence. In the table test 110381 sends nothing,
// 110382 sends -15 and 110383 sends -16.
TEST_F(WorldPerformTest, TheDeathMenuOffersWaitHomeAndRevive) {
    world->perform(11038, {});
    const auto& commands = GameCanvas::menu->commands;
    ASSERT_EQ(commands.size(), 3);
    std::vector<int32_t> ids;
    for (const auto& c : commands) ids.push_back(c->actionId);
    EXPECT_EQ(ids, (std::vector<int32_t>{110381, 110382, 110383}));
    EXPECT_EQ(commands.elementAt(0)->caption, UiText::exhaustedList.at(1));
}

// Each row changes the inputs of one menu rule. Friend and trade appear from the row with task 2,
// an invitation needs a hero with role 1 in a clan and a target without one, and the task 14 rows
// add the challenge. Practice also needs both to share a clan. Target status 5 removes the
// challenge but keeps practice, while status 14 removes both. The support skill is added last in
// every row.
TEST_F(WorldPerformTest, CharMenuEntriesFollowTaskClanAndStatus) {
    hero->charClass = std::make_shared<ServerRecordA>();
    // Only skill 20 may reach the menu: 21 has no points, 22 has type 1 instead of 2, and 23 is
    // known to the class but missing from the hero's skills.
    const std::shared_ptr<IconRecord> support = skill(20, 2, 1);
    const std::shared_ptr<IconRecord> supportNoPoints = skill(21, 2, 0);
    const std::shared_ptr<IconRecord> attack = skill(22, 1, 1);
    for (const auto& s : {support, supportNoPoints, attack}) {
        hero->skills.addElement(s);
        hero->charClass->skillTemplates.push_back(s->template_);
    }
    hero->charClass->skillTemplates.push_back(skill(23, 2, 1)->template_);   // not learnt
    const TextList& a = UiText::playerActionList;
    struct Case {
        const char* what;
        int32_t task, heroClan, heroRole, clan, status;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"early task", 1, -1, 5, -1, 0, {"S20"}},
        {"friend and trade", 2, -1, 5, 9, 0, {UiText::makeFriend, UiText::trade, "S20"}},
        {"leader invites", 2, 4, 1, -1, 0, {UiText::makeFriend, UiText::trade, a.at(4), "S20"}},
        {"member cannot invite", 2, 4, 2, -1, 0, {UiText::makeFriend, UiText::trade, "S20"}},
        {"challenge", 14, 4, 2, 8, 0, {UiText::makeFriend, UiText::trade, a.at(0), "S20"}},
        {"challenge and practice", 14, 8, 2, 8, 0,
         {UiText::makeFriend, UiText::trade, a.at(0), a.at(1), "S20"}},
        {"dead: practice still at 5", 14, 8, 2, 8, 5, {UiText::makeFriend, UiText::trade, a.at(1), "S20"}},
        {"dead at 14", 14, 8, 2, 8, 14, {UiText::makeFriend, UiText::trade, "S20"}},
    };
    hero->task = std::make_shared<TaskInfo>();
    hero->charFocus = other;
    for (const Case& k : cases) {
        GameCanvas::panel->charMenuCommands.removeAllElements();
        hero->task->taskId = static_cast<int16_t>(k.task);
        hero->clanId = k.heroClan;
        hero->clanRole = static_cast<int8_t>(k.heroRole);
        other->clanId = k.clan;
        other->status = k.status;
        // Set to a nonzero value so the check below can see that building the menu resets it.
        world->attackRepeat = 4;
        world->buildCharMenu(other);
        EXPECT_EQ(menuCaptions(), k.captions) << k.what;
        EXPECT_EQ(world->attackRepeat, 0) << k.what;
    }
    const auto& list = GameCanvas::panel->charMenuCommands;
    // The skill entry must carry the very record the hero owns, not a copy, since shared pointers
    // compare by address. A parameter of another type would make any_cast throw.
    EXPECT_EQ(list.elementAt(list.size() - 1)->actionId, 12004);
    EXPECT_EQ(std::any_cast<std::shared_ptr<IconRecord>>(list.elementAt(list.size() - 1)->param), support);

    // a filled list, or a negative id, is left alone
    world->buildCharMenu(other);
    // The last row left friend, trade and S20. A second build that added its entries again would
    // give six.
    EXPECT_EQ(menuCaptions().size(), 3u);
    // Emptied first, so that the empty result can only come from the negative id and not from the
    // rule about filled lists.
    GameCanvas::panel->charMenuCommands.removeAllElements();
    other->charId = -3;
    world->buildCharMenu(other);
    EXPECT_TRUE(menuCaptions().empty());
}

// The values -1, 5 and 1000 miss the row on either side, and 2 is a low index that must have no
// effect here either. In all four cases the centre command is still removed, so the player is not
// left with a button that does nothing.
TEST_F(WorldPerformTest, APendingScreenSkillOutsideTheRowDoesNothing) {
    for (int32_t pending : {-1, 5, 1000, 2}) {
        world->pendingScreenSkill = pending;
        world->center = std::make_shared<Command>("c", 11059);
        world->perform(11059, {});
        EXPECT_EQ(world->center, nullptr) << pending;
        EXPECT_TRUE(session->sent.empty()) << pending;
    }
}

// One key is set in each array, at different indexes, so clearing only one of the two arrays would
// be noticed.
TEST_F(WorldPerformTest, ThePendingWalkCommandClearsHeldAndPressedKeys) {
    GameCanvas::keysHeld[4] = true;
    GameCanvas::keysPressed[5] = true;
    world->perform(8002, {});
    EXPECT_FALSE(GameCanvas::keysHeld[4]);
    EXPECT_FALSE(GameCanvas::keysPressed[5]);
}

}  // namespace
}  // namespace worldtest
