// Objects that point at each other must still go once their owner drops them: each case ends
// with what it made unreachable and asks LeakSanitizer (see support/LeakCheck.h) as well as a
// weak pointer whether it is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "handler/GameMessageHandler.h"
#include "map_handler_fixture.h"
#include "screens/ServerListScreen.h"
#include "support/LeakCheck.h"
#include "support/LowPorts.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectDataRecord.h"

namespace herotest {
namespace {

class ReferenceCycleLeakCheck : public MapHandlerTest {
protected:
    void TearDown() override {
        GameMessageHandler::releaseSkillTemplates();
        StaticTableHolder::skills.clear();
        ServerListScreen::serverNames.clear();
        ServerListScreen::serverHosts.clear();
        ServerListScreen::serverPorts.clear();
        ServerListScreen::serverLanguages.clear();
        Monster::templates.clear();
        WorldScreen::skillPaints.clear();
        MapHandlerTest::TearDown();
    }

    // A skill level as the skill answer sends it.
    static Payload& level(Payload& p, int16_t skillId, int8_t point) {
        return p.shortv(skillId).byte(point).longv(5000).shortv(4).intv(900).shortv(30).shortv(20).byte(1).shortv(100)
            .shortv(0).utf("more");
    }
};

// A skill answer whose second level ends early: the first level is filed, the skill is in no class.
TEST_F(ReferenceCycleLeakCheck, ASkillWhoseLevelsEndEarlyGoesWithItsLevel) {
    Payload p;
    p.byte(7).byte(6).byte(1).utf("Crit").byte(1).utf("Earth").byte(1);
    p.byte(0).utf("Punch").byte(7).byte(0).byte(1).shortv(55).utf("# dmg").utf("Hits").byte(2);
    level(p, 700, 1).shortv(701);
    dispatch(-28, p.bytes());
    std::shared_ptr<IconRecord> first = StaticTableHolder::getSkillTemplate(700);
    ASSERT_TRUE(first && first->template_);
    const std::weak_ptr<IconTemplate> skill = first->template_;
    EXPECT_EQ(skill.lock()->name, "Punch");
    first = nullptr;

    StaticTableHolder::skills.clear();   // as the next table's levels replace it
    EXPECT_TRUE(skill.expired());
    EXPECT_FALSE(tsupport::heapLeaks());
}

// The switch to another server goes back to the login screen while a monster that the hero has
// in focus is attacking it.
TEST_F(ReferenceCycleLeakCheck, TheOldHeroGoesAfterTheReturnToTheLogin) {
    ServerListScreen::serverNames = {"Test"};
    ServerListScreen::serverHosts = {"127.0.0.1"};
    ServerListScreen::serverPorts = {static_cast<int16_t>(tsupport::closedLowPort())};
    ServerListScreen::serverLanguages = {0};
    std::shared_ptr<Monster> mob = addMonster();
    mob->hitPending = false;
    hero->mobFocus = mob;
    dispatch(-11, Payload().byte(0).intv(30).intv(4).bytes());
    ASSERT_EQ(mob->charTarget.lock(), hero);
    dispatch(48, Payload().byte(0).bytes());
    ASSERT_NE(Char::myChar, hero);

    const std::weak_ptr<Char> oldHero = hero;
    const std::weak_ptr<Monster> oldMob = mob;
    hero = nullptr;
    mob = nullptr;
    EXPECT_TRUE(oldHero.expired());
    EXPECT_TRUE(oldMob.expired());
    EXPECT_FALSE(tsupport::heapLeaks());
}

// A pet sent at a monster of its own id (its owner's) fights itself, and is then taken away.
TEST_F(ReferenceCycleLeakCheck, APetSentAtItselfGoesWhenItIsRemoved) {
    Monster::templates = {std::make_shared<EffectDataRecord>()};
    addPlayer(7);
    dispatch(-95, Payload().byte(0).intv(7).shortv(0).intv(100).bytes());
    ASSERT_EQ(WorldScreen::monsterList.size(), 1);
    const std::weak_ptr<Monster> pet = WorldScreen::monsterList.elementAt(0);
    dispatch(-95, Payload().byte(3).intv(7).intv(7).intv(90).intv(10).bytes());
    ASSERT_EQ(pet.lock()->monsterTarget.lock(), pet.lock());

    dispatch(-95, Payload().byte(7).intv(7).bytes());
    EXPECT_EQ(WorldScreen::monsterList.size(), 0);
    EXPECT_TRUE(pet.expired());
    EXPECT_FALSE(tsupport::heapLeaks());
}

// A player strikes a monster (it is in its focus) that attacks it back; both then leave: the
// player with -6, the monster (another player's pet) with its owner's -95 type 7.
TEST_F(ReferenceCycleLeakCheck, APlayerAndTheMonsterFightingItGoWhenBothLeave) {
    Monster::templates = {std::make_shared<EffectDataRecord>()};
    WorldScreen::skillPaints = {std::make_shared<WorldRecordA>()};
    const std::weak_ptr<Char> player = addPlayer(7);
    addPlayer(8);
    dispatch(-95, Payload().byte(0).intv(8).shortv(0).intv(100).bytes());
    ASSERT_EQ(WorldScreen::monsterList.size(), 1);
    const std::weak_ptr<Monster> mob = WorldScreen::monsterList.elementAt(0);
    mob.lock()->hitPending = false;
    dispatch(54, Payload().intv(7).byte(0).byte(0).bytes());
    ASSERT_EQ(player.lock()->mobFocus, mob.lock());
    dispatch(-10, Payload().byte(0).intv(7).intv(0).intv(0).bytes());
    ASSERT_EQ(mob.lock()->charTarget.lock(), player.lock());

    dispatch(-6, Payload().intv(7).bytes());
    dispatch(-95, Payload().byte(7).intv(8).bytes());
    EXPECT_EQ(WorldScreen::monsterList.size(), 0);
    EXPECT_TRUE(player.expired());
    EXPECT_TRUE(mob.expired());
    EXPECT_FALSE(tsupport::heapLeaks());
}

// Another player's pet is sent at its own owner; the owner leaves first, then the pet.
TEST_F(ReferenceCycleLeakCheck, APetSentAtItsOwnerGoesWithIt) {
    Monster::templates = {std::make_shared<EffectDataRecord>()};
    const std::weak_ptr<Char> owner = addPlayer(7);
    dispatch(-95, Payload().byte(0).intv(7).shortv(0).intv(100).bytes());
    ASSERT_EQ(WorldScreen::monsterList.size(), 1);
    const std::weak_ptr<Monster> pet = WorldScreen::monsterList.elementAt(0);
    pet.lock()->hitPending = false;
    dispatch(-95, Payload().byte(2).intv(7).intv(7).intv(10).intv(90).bytes());
    ASSERT_EQ(pet.lock()->charTarget.lock(), owner.lock());

    dispatch(-6, Payload().intv(7).bytes());
    dispatch(-95, Payload().byte(7).intv(7).bytes());
    EXPECT_EQ(WorldScreen::monsterList.size(), 0);
    EXPECT_TRUE(owner.expired());
    EXPECT_TRUE(pet.expired());
    EXPECT_FALSE(tsupport::heapLeaks());
}

}  // namespace
}  // namespace herotest
