/*
 * Sends the hero's skill sub-commands and checks the state they leave behind. Each test first
 * defines skills with skill(), which makes them findable by id in StaticTableHolder, then passes a
 * hand-built payload to subCommand. The messages name skills by that id or by template id, so the
 * tests give the two different numbers. Results are read from the hero's two lists and current
 * skill, the static rows of WorldScreen, the chat bubbles and the messages recorded by the main
 * session. Static WorldScreen fields and the lists keep their values between loop rounds, so
 * rounds that count entries reset them first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "ui/Command.h"
#include "ui/UiText.h"

namespace herotest {
namespace {

class HeroSkillTest : public HeroHandlerTest {
protected:
    // Keeps the list's order, so comparing the result with a vector checks order, content and
    // length at once. It yields template ids, not the ids the messages carry.
    std::vector<int8_t> templateIds(const Vector<std::shared_ptr<IconRecord>>& list) const {
        std::vector<int8_t> out;
        for (int32_t i = 0; i < list.size(); ++i) out.push_back(list.elementAt(i)->template_->id);
        return out;
    }
};

struct UsableCase {
    int32_t type, maxPoint, point;
    bool usable;
};

// The message carries only id 40, so type and points have to come from the skill's definition.
// Type 2 with maxPoint 5 is refused at point 0 and accepted at point 1, while type 1 with both at
// 0 is accepted. A refused skill still enters the full list.
TEST_F(HeroSkillTest, ALearntSkillIsUsableByItsTypeAndLevel) {
    const UsableCase cases[] = {
        {0, 0, 1, false}, {1, 0, 0, true},  {4, 0, 1, true},  {5, 0, 1, false},
        {2, 5, 0, false}, {2, 5, 1, true},  {3, -1, 1, false},
    };
    for (const UsableCase& c : cases) {
        // Both sizes are compared with exact counts, so entries from the previous row must not
        // carry over.
        hero->skills.removeAllElements();
        hero->usableSkills.removeAllElements();
        skill(40, 7, c.type, c.maxPoint, c.point);
        subCommand(23, Payload().shortv(40).bytes());
        EXPECT_EQ(hero->skills.size(), 1) << c.type << "/" << c.maxPoint << "/" << c.point;
        EXPECT_EQ(hero->usableSkills.size(), c.usable ? 1 : 0) << c.type << "/" << c.maxPoint << "/" << c.point;
    }
}

TEST_F(HeroSkillTest, LoadSkillReplacesBothListsSortsAndRefillsUnlessDead) {
    skill(1, 10, 0);
    skill(2, 11, 1);
    skill(3, 12, 4);
    struct Case {
        int32_t status;
        bool refilled;
    };
    for (const Case c : {Case{Char::STATUS_STAND, true}, Case{Char::STATUS_DEAD, false}, Case{Char::STATUS_DYING, false}}) {
        // A leftover entry shows that the load replaces the list: if it appended, the result would
        // be 10, 10, 11, 12.
        hero->skills.addElement(StaticTableHolder::getSkillTemplate(1));
        hero->status = c.status;
        hero->maxHp = 500;
        hero->maxMp = 300;
        // Values below the maxima make the refill visible: a standing hero goes from 1 and 2 to
        // 500 and 300, a dead or dying one keeps 1 and 2.
        hero->hp = 1;
        hero->mp = 2;
        subCommand(2, Payload().byte(3).shortv(1).shortv(2).shortv(3).bytes());
        EXPECT_EQ(templateIds(hero->skills), (std::vector<int8_t>{10, 11, 12})) << c.status;
        // Skill 10 has type 0, so it is missing here although the full list holds it.
        EXPECT_EQ(templateIds(hero->usableSkills), (std::vector<int8_t>{11, 12})) << c.status;
        EXPECT_EQ(hero->hp, c.refilled ? 500 : 1) << c.status;
        EXPECT_EQ(hero->mp, c.refilled ? 300 : 2) << c.status;
    }
}

TEST_F(HeroSkillTest, AnUnknownSkillEndsTheLoadKeepingTheSkillsBefore) {
    skill(1, 10, 1);
    // Id 99 is not defined. The valid id after it tells ending from skipping: a load that merely
    // skipped 99 would give 10 twice.
    subCommand(2, Payload().byte(3).shortv(1).shortv(99).shortv(1).bytes());
    EXPECT_EQ(templateIds(hero->skills), (std::vector<int8_t>{10}));
}

TEST_F(HeroSkillTest, LoadSkillInResetModeClearsTheSelectionAndSoftKeys) {
    WorldScreen::skillResetMode = true;
    WorldScreen::selectedIndex = 4;
    world->left = std::make_shared<Command>("a", 1);
    world->center = std::make_shared<Command>("b", 2);
    // A load of zero skills is enough to trigger the clearing.
    subCommand(2, Payload().byte(0).bytes());
    EXPECT_EQ(WorldScreen::selectedIndex, -1);
    EXPECT_EQ(world->left, nullptr);
    EXPECT_EQ(world->center, nullptr);
    // The flag is static and would change the loads of later tests if it stayed on.
    WorldScreen::skillResetMode = false;
}

TEST_F(HeroSkillTest, TheFirstSkillBecomesCurrentAndTheLastReportedOneIsSelectedAgain) {
    skill(1, 10, 1);
    skill(2, 11, 1);
    skill(3, 12, 0);
    // This is a template id: 11 belongs to the skill with id 2, and the message sent back carries
    // 11 as well.
    hero->lastSkillId = 11;
    subCommand(2, Payload().byte(3).shortv(1).shortv(2).shortv(3).bytes());
    EXPECT_EQ(hero->mySkill, StaticTableHolder::getSkillTemplate(1));
    ASSERT_EQ(main->sent.size(), 1u);
    EXPECT_EQ(main->sent[0].command, 34);
    // The template id travels as a big-endian short, so 11 becomes the bytes 0 and 11.
    EXPECT_EQ(main->sent[0].payload, (Bytes{0, 11}));
}

TEST_F(HeroSkillTest, LearningShowsTheTextExceptForThreeIds) {
    struct Case {
        int16_t id;
        bool shown;
    };
    // The silent ids are 0, 14 and 28; 15 and -1 guard against matching a range or all
    // non-positive ids.
    for (const Case c : {Case{0, false}, Case{14, false}, Case{28, false}, Case{15, true}, Case{-1, true}}) {
        bubbles->chats.clear();
        skill(c.id, 3, 1, 0, 1, "Dragon Fist");
        subCommand(23, Payload().shortv(c.id).bytes());
        // The hero's list is not emptied between rounds, so only its last entry is compared.
        EXPECT_EQ(hero->skills.lastElement(), StaticTableHolder::getSkillTemplate(c.id)) << c.id;
        if (c.shown) {
            ASSERT_EQ(bubbles->chats.size(), 1u) << c.id;
            EXPECT_EQ(bubbles->chats[0].first, "You have learnt  Dragon Fist");
            EXPECT_EQ(bubbles->chats[0].second, 0);
        } else {
            EXPECT_TRUE(bubbles->chats.empty()) << c.id;
        }
    }
}

TEST_F(HeroSkillTest, UpdateReplacesTheSkillWhereverTheHeroKeepsIt) {
    auto old = skill(5, 20, 1, 9, 1, "Kame");
    auto other = skill(6, 21, 1);
    hero->skills.addElement(other);
    hero->skills.addElement(old);
    hero->usableSkills.addElement(old);
    hero->mySkill = old;
    WorldScreen::screenSkills = {nullptr, old, old, nullptr, nullptr};
    WorldScreen::keySkills = {old, nullptr, nullptr, nullptr, nullptr};
    // Shares template id 20 with the old skill but has its own id 7, so the old one can only be
    // found through the template. Its point, 3, is the number in the text.
    auto upgraded = skill(7, 20, 1, 9, 3, "Kame");

    subCommand(62, Payload().shortv(7).bytes());
    EXPECT_EQ(hero->skills.elementAt(0), other);
    EXPECT_EQ(hero->skills.elementAt(1), upgraded);
    EXPECT_EQ(hero->usableSkills.elementAt(0), upgraded);
    EXPECT_EQ(WorldScreen::screenSkills[1], upgraded);
    EXPECT_EQ(WorldScreen::screenSkills[2], old);   // only the first matching slot
    EXPECT_EQ(WorldScreen::keySkills[0], upgraded);
    EXPECT_EQ(hero->mySkill, upgraded);
    ASSERT_EQ(bubbles->chats.size(), 1u);
    EXPECT_EQ(bubbles->chats[0].first, "You have just upgrade Kame to 3");
}

// An upgrade never adds: the list keeps its single unrelated skill and the current skill stays
// null.
TEST_F(HeroSkillTest, UpdatingASkillTheHeroLacksOnlyShowsTheText) {
    auto kept = skill(6, 21, 1);
    hero->skills.addElement(kept);
    skill(7, 20, 1, 9, 2, "Kame");
    subCommand(62, Payload().shortv(7).bytes());
    EXPECT_EQ(hero->skills.size(), 1);
    EXPECT_EQ(hero->skills.elementAt(0), kept);
    EXPECT_EQ(hero->mySkill, nullptr);
    ASSERT_EQ(bubbles->chats.size(), 1u);
    EXPECT_EQ(bubbles->chats[0].first, "You have just upgrade Kame to 2");
}

TEST_F(HeroSkillTest, ALayoutGoesToItsRowByKey) {
    const std::shared_ptr<IconRecord> s3 = skill(1, 3, 1);
    const std::shared_ptr<IconRecord> s4 = skill(2, 4, 1);
    hero->skills.addElement(s3);
    hero->skills.addElement(s4);
    // Writes the key, a 32-bit count, then one byte for each template id.
    auto layout = [&](const std::string& key, const Bytes& ids) {
        Payload p;
        p.utf(key).intv(static_cast<int32_t>(ids.size()));
        for (int8_t b : ids) p.byte(b);
        subCommand(61, p.bytes());
    };
    // An empty layout fills the key row from the hero's skills in list order.
    layout("KSkill", {});
    EXPECT_EQ(WorldScreen::keySkills[0], s3);
    EXPECT_EQ(WorldScreen::keySkills[1], s4);
    // The -1 leaves its slot empty without shifting the 3 behind it. Ids 8, 9 and 10 match no
    // skill of the hero.
    layout("OSkill", {4, -1, 3, 8, 9, 10});
    EXPECT_EQ(WorldScreen::screenSkills[0], s4);
    EXPECT_EQ(WorldScreen::screenSkills[1], nullptr);
    EXPECT_EQ(WorldScreen::screenSkills[2], s3);
    layout("CSkill", {4});
    EXPECT_EQ(hero->mySkill, s4);
    hero->mySkill = nullptr;
    // Keys are case-sensitive. The current skill was set to null so that a wrong match with the
    // single-skill key would show.
    layout("kskill", {3});
    EXPECT_EQ(hero->mySkill, nullptr);
    EXPECT_EQ(WorldScreen::keySkills[0], s3);
}

TEST_F(HeroSkillTest, ALayoutLengthBeyondThePayloadOrNegativeSetsNothing) {
    // Two bytes follow the length, so 3 is one too many, and the others are negative and the
    // largest 32-bit value.
    for (int32_t n : {3, -1, 0x7FFFFFFF}) {
        subCommand(61, Payload().utf("KSkill").intv(n).byte(1).byte(2).bytes());
        EXPECT_TRUE(main->sent.empty()) << n;
    }
}

TEST_F(HeroSkillTest, LoadClassTakesTheClassAndPotentialAndClearsTheSkills) {
    hero->skills.addElement(skill(1, 10, 1));
    hero->usableSkills.addElement(skill(1, 10, 1));
    hero->mySkill = hero->skills.elementAt(0);
    // The potential is larger than 32 bits can hold, so it must be read and kept as 64 bits.
    subCommand(1, Payload().byte(1).longv(123456789012LL).bytes());
    EXPECT_EQ(hero->charClass, WorldScreen::charClasses[1]);
    EXPECT_EQ(hero->potentialPoints, 123456789012LL);
    EXPECT_EQ(hero->skills.size(), 0);
    EXPECT_EQ(hero->usableSkills.size(), 0);
    EXPECT_EQ(hero->mySkill, nullptr);
}

TEST_F(HeroSkillTest, AClassIndexOutsideTheTableEndsTheMessage) {
    // Index 2 is the first one past the end, since 1 is valid in the test above. The potential
    // staying 5 shows that the 9 behind a bad index is not applied.
    for (int8_t index : {2, -1, 127}) {
        hero->charClass = nullptr;
        hero->potentialPoints = 5;
        hero->skills.addElement(skill(1, 10, 1));
        subCommand(1, Payload().byte(index).longv(9).bytes());
        EXPECT_EQ(hero->charClass, nullptr) << int(index);
        EXPECT_EQ(hero->potentialPoints, 5) << int(index);
        // The list grows by one each round because nothing clears it, so the check asks for more
        // than zero, not for one.
        EXPECT_GT(hero->skills.size(), 0) << int(index);
    }
}

}  // namespace
}  // namespace herotest
