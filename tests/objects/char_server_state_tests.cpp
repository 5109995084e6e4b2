// The states the server puts on a character: holds, skill flags, the special form, parts,
// attached effects and the small lookups.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "char_skill_fixture.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"

namespace charskilltest {
namespace {

// Gives each test an open place for static state: the part value tables start empty and a panel
// exists, because going invisible touches it. All of this is shared by the whole program, so it is
// undone afterwards.
class CharServerStateTest : public CharSkillFixture {
protected:
    void SetUp() override {
        CharSkillFixture::SetUp();
        Char::partValueKeys.clear();
        Char::partValues.clear();
        GameCanvas::panel = std::make_shared<GamePanel>();
    }
    void TearDown() override {
        GameCanvas::panel = nullptr;
        Char::partValueKeys.clear();
        Char::partValues.clear();
        // The shared character is made on demand and then kept, so it is dropped here to let the
        // next test start without it.
        Char::staticChar = nullptr;
        // The base is torn down last, in the reverse of the set-up order.
        CharSkillFixture::TearDown();
    }
    std::shared_ptr<EffectTemplate> attached(int32_t id) {
        // Bound to the character under test. Each call makes a new object, so two effects with the
        // same id can be told apart by pointer.
        return std::make_shared<EffectTemplate>(id, other, 1, -1, 1, 1);
    }
    std::vector<int32_t> effectIds() const {
        std::vector<int32_t> ids;
        for (const auto& e : other->effects) ids.push_back(e->id);
        return ids;
    }
};

TEST_F(CharServerStateTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(Char&)> act;
        std::function<void(const Char&)> check;
    };
    const Case cases[] = {
        {"setParts with -1 everywhere changes nothing", [](Char& c) { c.setParts(-1, -1, -1, -1); },
         [](const Char& c) {
             EXPECT_EQ(c.head, 1);
             EXPECT_EQ(c.body, 2);
             EXPECT_EQ(c.leg, 3);
             EXPECT_EQ(c.bag, 4);
         }},
        {"setParts replaces what it names", [](Char& c) { c.setParts(10, -1, 30, -1); },
         [](const Char& c) {
             EXPECT_EQ(c.head, 10);
             EXPECT_EQ(c.body, 2);
             EXPECT_EQ(c.leg, 30);
         }},
        {"restoring twice restores once",
         [](Char& c) {
             c.saveParts();
             c.setParts(10, 20, 30, 40);
             c.restoreSavedParts();
             c.setParts(11, 21, 31, 41);
             // The first restore uses up the saved parts and sets them to -1, the value that means
             // "leave as is". The second therefore finds nothing to put back, and 11 to 41 stay.
             c.restoreSavedParts();
         },
         [](const Char& c) {
             EXPECT_EQ(c.head, 11);
             EXPECT_EQ(c.bag, 41);
             EXPECT_EQ(c.savedHead, -1);
             EXPECT_EQ(c.savedBag, -1);
         }},
        {"cancelAction on a holder keeps the held one's state",
         [](Char& c) {
             c.holding = true;
             c.heldBySkill = 32;
             c.cancelAction();
         },
         [](const Char& c) {
             EXPECT_FALSE(c.holding);
             // Holding is handled first and ends the call. The character's own held state of 32
             // survives, and it would take a second cancel to clear it.
             EXPECT_EQ(c.heldBySkill, 32);
             EXPECT_EQ(c.heldChar, nullptr);
         }},
        {"cancelAction on the held one frees it",
         [](Char& c) {
             c.heldBySkill = 32;
             c.cancelAction();
         },
         [](const Char& c) { EXPECT_EQ(c.heldBySkill, 0); }},
        {"clearSkillStates",
         [](Char& c) {
             c.heldBySkill = 32;
             // burstOnce is set along with the others as a control: it must come through the
             // clearing unchanged.
             c.holding = c.hasAura33 = c.skillState40 = c.skillState41 = c.burstOnce = true;
             c.clearSkillStates();
         },
         [](const Char& c) {
             EXPECT_EQ(c.heldBySkill, 0);
             EXPECT_FALSE(c.holding || c.hasAura33 || c.skillState40 || c.skillState41);
             EXPECT_TRUE(c.burstOnce) << "not one of the skill states it ends";
         }},
        {"race 0 defaults", [](Char& c) { c.race = 0; c.applyRaceDefaults(); },
         [](const Char& c) {
             // Race 0 sets all three values. Race 1 below sets only leg and body and leaves
             // headDefault at -1.
             EXPECT_EQ(c.headDefault, 0);
             EXPECT_EQ(c.leg, 58);
             EXPECT_EQ(c.body, 57);
         }},
        {"race 1 defaults keep the head", [](Char& c) { c.race = 1; c.applyRaceDefaults(); },
         [](const Char& c) {
             EXPECT_EQ(c.headDefault, -1);
             EXPECT_EQ(c.leg, 60);
             EXPECT_EQ(c.body, 59);
         }},
        {"an unknown race changes nothing",
         [](Char& c) {
             // Each of the four calls must match its race explicitly. A fallback branch in one of
             // them would change the leg, body or head default checked below.
             c.race = 7;
             c.applyRaceDefaults();
             c.applyRaceDefault1();
             c.applyRaceDefault2();
             c.clearForRace0();
         },
         [](const Char& c) {
             EXPECT_EQ(c.leg, 3);
             EXPECT_EQ(c.body, 2);
             EXPECT_EQ(c.headDefault, -1);
         }},
        {"single race defaults", [](Char& c) { c.race = 2; c.applyRaceDefault1(); },
         [](const Char& c) {
             // The single default touches only the leg, so the body keeps the 2 it was given
             // below.
             EXPECT_EQ(c.leg, 58);
             EXPECT_EQ(c.body, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh character with four different part numbers for each row, so no row sees what
        // another did and a swapped part shows up.
        Char ch;
        ch.head = 1;
        ch.body = 2;
        ch.leg = 3;
        ch.bag = 4;
        c.act(ch);
        c.check(ch);
    }
}

TEST_F(CharServerStateTest, GrabsFaceTheHeld) {
    other->x = 50;
    const auto held = std::make_shared<Char>();
    held->x = 80;
    other->grabChar(held);
    EXPECT_TRUE(other->holding);
    // The facing comes from comparing positions: 80 lies right of 50, so dir is 1. The monster at
    // 20 turns it to -1, even though the first hold was not released.
    EXPECT_EQ(other->dir, 1);
    EXPECT_EQ(other->heldChar, held);
    const auto m = monsterAt(20, 0);
    other->grabMonster(m);
    EXPECT_EQ(other->dir, -1);
    EXPECT_EQ(other->heldMob, m);
}

TEST_F(CharServerStateTest, AttachedEffects) {
    other->addEffect(attached(5));
    other->addEffect(attached(6));
    const auto again = attached(5);
    other->addEffect(again);
    // Adding an id that is already attached replaces the old entry and puts the new one at the
    // end, so 5 moves behind 6. The id stays unique in the list.
    EXPECT_EQ(effectIds(), (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(other->findEffect(5), again);
    EXPECT_EQ(other->findEffect(9), nullptr);
    // Removing an id that is not attached leaves the list alone.
    other->removeEffect(0, 9);
    EXPECT_EQ(effectIds().size(), 2u);
    other->removeEffect(0, 6);
    EXPECT_EQ(effectIds(), (std::vector<int32_t>{5}));
    other->addEffect(attached(7));
    // A first argument of -1 clears the whole list and ignores the id, which is why 123 matches
    // nothing on purpose.
    other->removeEffect(-1, 123);
    EXPECT_TRUE(effectIds().empty());
}

TEST_F(CharServerStateTest, InvisibleKinds) {
    struct Case {
        int8_t kind;
        bool mine;
        std::vector<Bytes> fusion;   // 125
        int32_t effectId;            // 0: none
        bool aura;
    };
    // Kind 1 is the only one here without the aura. Kinds 4 and 5 on the hero send message 125
    // with the kind as its one byte and show effect 34, kind 6 shows 38 for anybody and sends
    // nothing, and kind 2 has the aura alone.
    const Case cases[] = {
        {1, true, {}, 0, false},      {4, true, {{4}}, 34, true}, {5, true, {{5}}, 34, true},
        {6, true, {}, 38, true},     {6, false, {}, 38, true},    {2, true, {}, 0, true},
    };
    for (const Case& c : cases) {
        main->sent.clear();
        EffectTable::effects.removeAllElements();
        Char::inputLocked = false;
        // Opened before each case, so that closing it can be seen. The same goes for the tick
        // count of 9 below, which has to return to 0.
        GameCanvas::panel->isShown = true;
        Char& ch = c.mine ? *hero : *other;
        ch.x = 40;
        ch.y = 60;
        ch.invisibleTicks = 9;
        ch.startInvisible(c.kind);
        EXPECT_EQ(sent(125), c.fusion) << int(c.kind);
        EXPECT_EQ(EffectTable::effects.size(), c.effectId ? 1 : 0) << int(c.kind);
        if (c.effectId) {
            const auto e = EffectTable::effects.elementAt(0);
            EXPECT_EQ(e->id, c.effectId);
            // The effect is placed 12 below the character: 60 + 12.
            EXPECT_EQ(e->y, 72);
            EXPECT_EQ(e->layer, 2);
            EXPECT_EQ(e->period, -1);
        }
        EXPECT_EQ(GameCanvas::panel->isShown, !c.mine);   // the hero's own closes the panel
        // Only the hero's own invisibility locks the input, and ending it must release the lock,
        // or the player could no longer act.
        EXPECT_EQ(Char::inputLocked, c.mine);
        EXPECT_TRUE(ch.invisible);
        EXPECT_EQ(ch.hasAura114, c.aura);
        EXPECT_EQ(ch.invisibleTicks, 0);
        ch.endInvisible();
        EXPECT_FALSE(ch.invisible);
        EXPECT_FALSE(Char::inputLocked);
    }
}

TEST_F(CharServerStateTest, FreezeAndComeBack) {
    other->x = 10;
    other->y = 20;
    other->freezeWithEffect();
    EXPECT_TRUE(other->frozen);
    other->showEffect107();
    EXPECT_FALSE(other->frozen);
    // Fatal, because the entries are read by index below. They stand in the order they were made:
    // 15 loops for the first and 10 for the second, which sits 25 below the character (20 + 25).
    ASSERT_EQ(EffectTable::effects.size(), 2);
    EXPECT_EQ(EffectTable::effects.elementAt(0)->loops, 15);
    EXPECT_EQ(EffectTable::effects.elementAt(1)->loops, 10);
    EXPECT_EQ(EffectTable::effects.elementAt(1)->y, 45);
}

TEST_F(CharServerStateTest, LookupsAndSmallOperations) {
    Char::partValueKeys = {5, 6, 7};
    Char::partValues = {50, 60};   // one short: the lookup stays inside both
    EXPECT_EQ(Char::lookupPartValue(6), 60);
    // Key 7 is found at index 2, but the value list ends at index 1, so the answer is the same -1
    // as for an unknown key.
    EXPECT_EQ(Char::lookupPartValue(7), -1);
    EXPECT_EQ(Char::lookupPartValue(8), -1);

    other->setTimedText("go", 3, 4, 30);
    EXPECT_EQ(other->timedText, "go");
    EXPECT_EQ(other->timedTextA, 3);
    EXPECT_EQ(other->timedTextB, 4);
    EXPECT_EQ(other->countdown, 30);

    other->gems = 7;
    other->lockedGems = 8;
    // Gold is set only to show that it is left out: the sum is 7 + 8.
    other->gold = 100;
    EXPECT_EQ(other->getCombinedValue(), 15);

    auto t = std::make_shared<IconTemplate>();
    t->id = 3;
    auto r = std::make_shared<IconRecord>();
    r->template_ = t;
    other->skills.addElement(r);
    // A separate object with the same id, so the record has to be found by comparing ids and not
    // addresses.
    IconTemplate asked;
    asked.id = 3;
    EXPECT_EQ(other->findIconRecord(asked), r);
    asked.id = 4;
    EXPECT_EQ(other->findIconRecord(asked), nullptr);

    const auto shared = Char::getStaticChar();
    EXPECT_FALSE(shared->isMe);
    EXPECT_EQ(Char::getStaticChar(), shared);
    // Keeping the old pointer also keeps the old character alive, so a new one cannot get the same
    // address and make the comparison below fail by chance.
    const auto before = Char::getMyChar();
    Char::clearMyChar();
    EXPECT_NE(Char::getMyChar(), before);
}

}  // namespace
}  // namespace charskilltest
