// The map road over the real main session against the stand-in server: the hero's full load,
// tile types, then a map info that enters the map, then the hero's own teleport holding what follows until the world
// screen's hold runs out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "handler/hero_load_fixture.h"
#include "handler/map_fixture.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"

namespace {

using maptest::MapInfo;
using maptest::Payload;
using tsupport::FakeGameServer;

class MapRoadEndToEndTest : public maptest::MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        // Starting without tile types means that the T_TOP checked later can only come from the
        // -82 message.
        TileMap::tileTypeFlags.clear();
        TileMap::tileTypeTiles.clear();
        session_->setHandler(GameMessageHandler::getInstance());
    }
    void TearDown() override {
        // The session is a singleton and holdMessages is static, so both outlive the test. A hold
        // left on would keep the next test's messages waiting in the queue.
        session_->close();
        GameMessageHandler::holdMessages = false;
        MapHandlerTest::TearDown();
    }

    FakeGameServer server_;
    std::shared_ptr<Session_ME> session_ = Session_ME::getInstance();
};

TEST_F(MapRoadEndToEndTest, TheHeroEntersTheSentMapAndItsTeleportHoldsTheRest) {
    MapInfo info;
    info.heroX = 240;
    info.heroY = 96;
    info.monsters = {{3}, {5}};
    info.npcs = {{3}};
    info.items = {{1, 5}};
    // Emptied so that the two monsters counted later are those of the map info.
    WorldScreen::monsterList.removeAllElements();
    // The leading 0 is the sub-command of -30 that selects the full hero load; LoadAll builds only
    // what follows it.
    herotest::Bytes loadAll{0};
    const herotest::Bytes hero_ = herotest::LoadAll().bytes();
    loadAll.insert(loadAll.end(), hero_.begin(), hero_.end());
    // The order matters: the teleport names hero 4242, so the hero must be loaded first, and the
    // last message is there to be held back. It sets the maxHp of monster 0 to 900, which shows
    // when it is finally handled.
    const std::vector<std::pair<int8_t, herotest::Bytes>> messages{
        {-30, loadAll},
        {-82, Payload().byte(1).byte(1).intv(TileMap::T_TOP).byte(1).byte(1).bytes()},
        {-24, info.bytes()},
        {-65, Payload().intv(4242).byte(2).bytes()},   // the loaded hero's own id
        {-84, Payload().byte(0).intv(900).bytes()},
    };
    server_.accept().expectKeyRequest().sendKey({0x21, 0x43, 0x65});
    for (const auto& [command, payload] : messages) server_.send(command, payload);
    // Keeps the server's script from finishing until the test calls release("end").
    server_.waitFor("end");
    server_.start();
    session_->connect("127.0.0.1", server_.port());
    // All five messages must be queued first, because the single update below is expected to
    // handle four of them and leave exactly one.
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session_->incomingSize() == messages.size(); }));

    session_->update();
    EXPECT_EQ(hero->charId, 4242);
    EXPECT_EQ(hero->name, "Goku");
    EXPECT_EQ(GameCanvas::currentScreen, world);
    EXPECT_EQ(hero->x, 240);
    EXPECT_EQ(hero->y, 96);
    EXPECT_EQ(hero->status, 4);
    EXPECT_EQ(WorldScreen::monsterList.size(), 2);
    EXPECT_EQ(WorldScreen::npcList.size(), 1);
    EXPECT_EQ(WorldScreen::itemList.size(), 1);
    EXPECT_FALSE(GameCanvas::isMapLoading);
    EXPECT_FALSE(Char::loadingMap);
    EXPECT_EQ(TileMap::tileTypeAt(0, 0), TileMap::T_TOP);
    // The teleport holds the last message.
    EXPECT_TRUE(GameMessageHandler::holdMessages);
    EXPECT_EQ(session_->incomingSize(), 1u);

    // The hold lasts 50 world updates. After 49 the session still keeps the message; the 50th ends
    // the hold, and the session update after it empties the queue.
    for (int i = 0; i < 49; ++i) world->update();
    session_->update();
    EXPECT_EQ(session_->incomingSize(), 1u);
    world->update();
    session_->update();
    EXPECT_EQ(session_->incomingSize(), 0u);
    EXPECT_EQ(WorldScreen::monsterList.elementAt(0)->maxHp, 900);

    server_.release("end");
    EXPECT_TRUE(server_.waitDone());
    EXPECT_TRUE(server_.failures().empty());
}

}  // namespace
