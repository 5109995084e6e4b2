/*
 * Checks how learnt skills get into the two five-slot rows, key slots and screen slots, and how
 * the current skill is chosen. Each test fills the hero's skill list, drives the static
 * WorldScreen functions or the menu commands, then compares the rows as template ids and the
 * messages the session recorded. The rows, the menu and the hero's skills are shared state, so the
 * fixture empties them before each test. A missing list and an empty list are different inputs
 * throughout: the first asks for defaults, the second clears the row.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/UiText.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using Bytes = std::vector<int8_t>;
using Sent = std::vector<std::pair<int, Bytes>>;
using Ids = std::optional<std::vector<int8_t>>;

class WorldHotkeysTest : public WorldTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        UiText::setLanguage(UiText::langEnglish);
        // The menu is created just once and then reused, so its commands and showing flag are
        // cleared explicitly.
        if (!GameCanvas::menu) GameCanvas::menu = std::make_shared<CommandMenu>();
        GameCanvas::menu->commands.removeAllElements();
        GameCanvas::menu->showing = false;
        WorldScreen::keySkills = {};
        WorldScreen::screenSkills = {};
        hero->skills.removeAllElements();
        hero->mySkill = nullptr;
    }

    // Appends to the hero's list, so the order of calls is the order in which defaults are taken.
    // The returned record is the same object the list holds, so tests can place it in a slot.
    std::shared_ptr<IconRecord> learn(int8_t templateId) {
        auto t = std::make_shared<IconTemplate>();
        t->id = templateId;
        auto r = std::make_shared<IconRecord>();
        r->template_ = t;
        hero->skills.addElement(r);
        return r;
    }
    // Turns a row into comparable ids, with -1 for an empty slot, the same form the -113 message
    // carries.
    static Bytes row(const std::array<std::shared_ptr<IconRecord>, WorldScreen::kSkillSlots>& slots) {
        Bytes out;
        for (const auto& s : slots) out.push_back(s ? s->template_->id : -1);
        return out;
    }
};

TEST_F(WorldHotkeysTest, NoListLoadsTheFirstLearntSkillsAndSendsThem) {
    learn(2);
    learn(5);
    learn(9);
    WorldScreen::setKeySkills(std::nullopt);
    EXPECT_EQ(row(WorldScreen::keySkills), (Bytes{2, 5, 9, -1, -1}));
    WorldScreen::setOnScreenSkills(std::nullopt);
    EXPECT_EQ(row(WorldScreen::screenSkills), (Bytes{2, 5, 9, -1, -1}));
    // Each row is sent in full, empty slots included, as soon as its defaults are filled in.
    EXPECT_EQ(session->sent, (Sent{{-113, {2, 5, 9, -1, -1}}, {-113, {2, 5, 9, -1, -1}}}));
}

TEST_F(WorldHotkeysTest, AListFillsItsRowFromTheLearntSkillsAndSendsNothing) {
    // Seven skills are more than a row holds, so a default fill or an overrun would be visible in
    // the results.
    for (int8_t id : {1, 2, 3, 4, 5, 6, 7}) learn(id);
    struct Case {
        const char* what;
        std::vector<int8_t> ids;
        Bytes slots;
    };
    const Case cases[] = {
        {"unlearnt id leaves its slot empty", {3, 99, 1}, {3, -1, 1, -1, -1}},
        {"a sixth id is ignored", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
        {"-1 is an empty slot", {-1, 7}, {-1, 7, -1, -1, -1}},
        {"an empty list empties the row", {}, {-1, -1, -1, -1, -1}},
    };
    for (const Case& k : cases) {
        WorldScreen::keySkills = {};
        // Index 6 holds skill 7. This leftover in slot 0 must be overwritten or emptied, which
        // shows that a list replaces the row and is not merged into it.
        WorldScreen::screenSkills[0] = hero->skills.elementAt(6);
        WorldScreen::setKeySkills(k.ids);
        WorldScreen::setOnScreenSkills(k.ids);
        EXPECT_EQ(row(WorldScreen::keySkills), k.slots) << k.what;
        EXPECT_EQ(row(WorldScreen::screenSkills), k.slots) << k.what;
    }
    // Checked once after the loop; nothing clears the record in between, so a message from any
    // case would still be there.
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(WorldHotkeysTest, TheCurrentSkillIsChosenAndTold) {
    struct Case {
        const char* what;
        bool learnt;
        Ids ids;
        int8_t before;   // -1: none
        int8_t after;    // -1: none
        Sent sent;
    };
    // When a skill ends up chosen, message 34 carries a 0 and its id, even if it is the previous
    // one kept; with none chosen nothing is sent.
    const Case cases[] = {
        {"a learnt id", true, std::vector<int8_t>{7}, 3, 7, {{34, {0, 7}}}},
        {"an unlearnt id keeps the previous", true, std::vector<int8_t>{99}, 3, 3, {{34, {0, 3}}}},
        {"no list takes the first", true, std::nullopt, -1, 3, {{34, {0, 3}}}},
        {"no list, no skills", false, std::nullopt, -1, -1, {}},
        {"unlearnt, nothing before", true, std::vector<int8_t>{99}, -1, -1, {}},
    };
    for (const Case& k : cases) {
        hero->skills.removeAllElements();
        session->sent.clear();
        hero->mySkill = nullptr;
        if (k.learnt) {
            // Skill 3 is learnt before 7, so it is the one a missing list falls back to.
            const auto s3 = learn(3);
            learn(7);
            if (k.before == 3) hero->mySkill = s3;
        }
        WorldScreen::setCurrentSkill(k.ids);
        EXPECT_EQ(hero->mySkill ? hero->mySkill->template_->id : -1, k.after) << k.what;
        EXPECT_EQ(session->sent, k.sent) << k.what;
    }
}

TEST_F(WorldHotkeysTest, SortOrdersBySignedTemplateId) {
    // Compared as unsigned bytes, -3 would count as 253 and sort last. The id given twice must
    // also survive, since sorting may not drop equal entries.
    for (int8_t id : {5, -3, 127, 2, -3}) learn(id);
    WorldScreen::sortSkills();
    Bytes ids;
    for (const auto& s : hero->skills) ids.push_back(s->template_->id);
    EXPECT_EQ(ids, (Bytes{-3, -3, 2, 5, 127}));
}

TEST_F(WorldHotkeysTest, TheSlotMenusOfferFiveSlotsAndAChoiceMovesTheSkill) {
    const auto a = learn(4);
    const auto b = learn(8);
    struct Case {
        const char* what;
        bool keyRow;
        std::string firstCaption;
        int32_t action;
    };
    const Case cases[] = {
        {"key slots", true, UiText::addKey1List.at(0), 11121},
        {"screen slots", false, UiText::intoPlace + "1", 11120},
    };
    for (const Case& k : cases) {
        session->sent.clear();
        GameCanvas::menu->showing = false;
        // A reference to the live row, so the change made by perform below is seen through it.
        auto& slots = k.keyRow ? WorldScreen::keySkills : WorldScreen::screenSkills;
        slots = {};
        // Skill 4 starts in slot 3 and 8 in slot 1. Choosing slot 0 must move 4 there and empty
        // slot 3, giving {4, 8, -1, -1, -1}, not leave it in both.
        slots[3] = a;
        slots[1] = b;
        if (k.keyRow) {
            WorldScreen::doSetKeySkill(*a->template_);
        } else {
            WorldScreen::doSetOnScreenSkill(*a->template_);
        }
        const auto& commands = GameCanvas::menu->commands;
        ASSERT_EQ(commands.size(), 5) << k.what;
        EXPECT_EQ(commands.elementAt(0)->caption, k.firstCaption) << k.what;
        EXPECT_EQ(commands.elementAt(4)->actionId, k.action) << k.what;
        const auto chosen = commands.elementAt(0);
        // The command carries the skill and its slot in param, so running it stands for the player
        // picking the first menu entry.
        world->perform(chosen->actionId, chosen->param);
        EXPECT_EQ(row(slots), (Bytes{4, 8, -1, -1, -1})) << k.what;
        EXPECT_EQ(session->sent, (Sent{{-113, {4, 8, -1, -1, -1}}})) << k.what;
    }
}

TEST_F(WorldHotkeysTest, ASlotGivenAsTextOutsideTheRowChangesNothing) {
    const auto a = learn(4);
    // The indices run from 0 to 4, so 5 and -1 lie just outside. The others are not whole numbers,
    // or too large for 32 bits; none may throw or be cut down to a valid slot such as 2.
    for (const std::string slot : {"5", "-1", "x", "", "2x", "99999999999"}) {
        for (int32_t action : {11120, 11121}) {
            session->sent.clear();
            WorldScreen::keySkills = {};
            WorldScreen::screenSkills = {};
            // Skill 4 already sits in slot 1, so even a handler that just took it out of its old
            // slot would be noticed.
            WorldScreen::keySkills[1] = a;
            WorldScreen::screenSkills[1] = a;
            world->perform(action, std::vector<std::any>{a, slot});
            EXPECT_EQ(row(WorldScreen::keySkills), (Bytes{-1, 4, -1, -1, -1})) << slot;
            EXPECT_EQ(row(WorldScreen::screenSkills), (Bytes{-1, 4, -1, -1, -1})) << slot;
            EXPECT_TRUE(session->sent.empty()) << slot;
        }
    }
    world->perform(11121, std::vector<std::any>{a});   // no slot at all
    world->perform(11121, std::string("4"));           // not a pair
    EXPECT_TRUE(session->sent.empty());
}

}  // namespace
}  // namespace worldtest
