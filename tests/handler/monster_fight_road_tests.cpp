// A monster's fight as the server tells it: the attack on the hero lands at the strike tick,
// the kill takes the monster down and out, and the respawn brings it home.
#include <gtest/gtest.h>

#include <memory>

#include "map_handler_fixture.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"

namespace herotest {
namespace {

class MonsterFightRoadTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        GameCanvas::gameTick = 0;
        TileMap::tileSize = 24;
        TileMap::tilesWide = 20;
        TileMap::tilesHigh = 20;
        TileMap::tileTypes.assign(400, 0);
        // Turns row 13 into ground, indexes 260 to 279. With tiles of 24 its top edge is at 13 *
        // 24 = 312, just below the monster's y of 300.
        for (int32_t c = 0; c < 20; ++c) TileMap::tileTypes[static_cast<size_t>(13 * 20 + c)] = TileMap::T_TOP;
        auto t = std::make_shared<EffectDataRecord>();
        t->moveType = 1;
        t->speed = 2;
        t->range = 40;
        t->hp = 500;
        t->effectData = std::make_shared<EffectDataReader>();
        Monster::templates = {t};
        mob = addMonster(180, 300);
        // Home is 30 pixels left of where the monster stands, so the two places can't be confused.
        mob->xFirst = 150;
        mob->yFirst = 300;
        mob->w = 12;
        mob->hp = mob->maxHp = 500;
        hero->hp = hero->maxHp = 100;
        mob->update();   // a new monster owes no hit
    }
    void TearDown() override {
        // Templates and tiles are static and would otherwise reach the next test.
        Monster::templates.clear();
        TileMap::tileTypes.clear();
        MapHandlerTest::TearDown();
    }
    // Stands in for the world's update: monsters first, then the game tick. The size is read again
    // on each step and null entries are skipped, so the list may change while it is walked.
    void tick(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            for (int32_t k = 0; k < WorldScreen::monsterList.size(); ++k) {
                if (auto m = WorldScreen::monsterList.elementAt(k)) m->update();
            }
            GameCanvas::gameTick += 1;
        }
    }
    std::shared_ptr<Monster> mob;
};

TEST_F(MonsterFightRoadTest, AttackOnTheHeroLandsAtTheStrikeTick) {
    dispatch(-11, Payload().byte(0).intv(25).intv(0).bytes());
    EXPECT_EQ(mob->status, Monster::STATUS_ATTACK);
    EXPECT_EQ(mob->x, 200 - 12);   // beside the hero
    // The damage of 25 waits for the strike: two updates leave the hero at 100, the third takes it
    // to 75, and thirty more don't take it again.
    tick(2);
    EXPECT_EQ(hero->hp, 100);
    tick(1);
    EXPECT_EQ(hero->hp, 75);
    tick(30);
    EXPECT_EQ(hero->hp, 75);
    EXPECT_EQ(mob->status, Monster::STATUS_STAND);
}

TEST_F(MonsterFightRoadTest, KillTakesTheMonsterDownAndRespawnBringsItHome) {
    dispatch(-12, Payload().byte(0).intv(40).byte(0).byte(0).bytes());
    EXPECT_EQ(mob->status, Monster::STATUS_DYING);
    // Enough updates for the fall to end. The monster is then parked at 0, 0 with its 500 hp back,
    // but keeps its place in the list, so the respawn can still find it as index 0.
    tick(120);
    EXPECT_EQ(mob->status, Monster::STATUS_GONE);
    EXPECT_EQ(mob->x, 0);
    EXPECT_EQ(mob->y, 0);
    EXPECT_EQ(mob->hp, 500);
    EXPECT_EQ(WorldScreen::monsterList.size(), 1);
    // The payload has no coordinates; the position comes from xFirst and yFirst. Its 600 replaces
    // the old hp of 500.
    dispatch(-13, Payload().byte(0).byte(0).byte(0).intv(600).bytes());
    EXPECT_EQ(mob->status, Monster::STATUS_MOVE);
    EXPECT_EQ(mob->x, 150);
    EXPECT_EQ(mob->y, 300);
    EXPECT_EQ(mob->hp, 600);
    tick(3);
    EXPECT_NE(mob->x, 150);   // patrolling again
}

}  // namespace
}  // namespace herotest
