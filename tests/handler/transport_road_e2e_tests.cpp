// The craft over the real main session against the stand-in server: another character brought
// in by craft, and the hero's own departure holding the messages after it until its craft has
// left the map, with no move request going out until the next map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "handler/hero_load_fixture.h"
#include "handler/map_fixture.h"
#include "handler/map_handler_fixture.h"
#include "handler/server_session_fixture.h"
#include "support/FakeGameServer.h"

namespace {

using maptest::MapInfo;
using maptest::Payload;
using tsupport::FakeGameServer;

constexpr int kGroundRow = 10;   // the top of the ground at y 240
constexpr int32_t kHeroId = 4242, kOtherId = 42;

class TransportRoadTest : public herotest::WithServerSession<maptest::MapHandlerTest> {
protected:
    void SetUp() override {
        WithServerSession::SetUp();
        // map 5: open sky over ground from row 10 down
        namespace fs = std::filesystem;
        const fs::path file = fs::path(resourceRoot()) / "res" / "mymap" / "5";
        std::vector<char> bytes{50, 20};
        for (int row = 0; row < 20; ++row)
            for (int col = 0; col < 50; ++col) bytes.push_back(row >= kGroundRow ? 1 : 0);
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        TileMap::tileTypeFlags.clear();
        TileMap::tileTypeTiles.clear();
        WorldScreen::charList.removeAllElements();
    }
    void TearDown() override {
        WorldScreen::charList.removeAllElements();
        WithServerSession::TearDown();
    }
    static herotest::Bytes loadAll() {
        herotest::Bytes out{0};
        const herotest::Bytes hero_ = herotest::LoadAll().bytes();
        out.insert(out.end(), hero_.begin(), hero_.end());
        return out;
    }
    static herotest::Bytes tileTypes() { return Payload().byte(1).byte(1).intv(TileMap::T_TOP).byte(1).byte(1).bytes(); }
    static MapInfo map() {
        MapInfo info;
        info.heroX = 240;
        info.heroY = 240;   // on the ground: no fall, no move of its own
        info.monsters = {{3}};
        return info;
    }
    // Ticks the world until done holds, at most limit ticks; the session's arrived messages are
    // handed on after every tick.
    int tickUntil(const std::function<bool()>& done, int limit = 1000) {
        int n = 0;
        while (!done() && n < limit) {
            ++GameCanvas::gameTick;
            world->update();
            session->update();
            ++n;
        }
        return n;
    }

    FakeGameServer server{true, 20000};
};

TEST_F(TransportRoadTest, ACharacterFlownInLandsStepsOutAndItsCraftLeaves) {
    herotest::RecordFields rider;
    rider.x = 300;
    rider.y = 5;
    Payload add;
    add.intv(kOtherId).intv(7);
    herotest::writeRecord(add, rider);
    add.byte(1).byte(0).shortv(-1).byte(0).byte(0);   // fly-in mode 1 (the rider's own craft)
    const std::vector<std::pair<int8_t, herotest::Bytes>> messages{
        {-30, loadAll()}, {-82, tileTypes()}, {-24, map().bytes()}, {-5, add.bytes()}};
    server.accept().expectKeyRequest().sendKey({0x21, 0x43, 0x65});
    for (const auto& [command, payload] : messages) server.send(command, payload);
    server.waitFor("end");
    server.start();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session->incomingSize() == messages.size(); }));
    session->update();

    ASSERT_EQ(TransportAnimation::list.size(), 1);
    const std::shared_ptr<TransportAnimation> craft = TransportAnimation::list.elementAt(0);
    const std::shared_ptr<Char> other = WorldScreen::findCharacter(kOtherId);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->inTransport);
    EXPECT_EQ(craft->groundY, kGroundRow * 24);

    tickUntil([&] { return craft->landed; });
    ASSERT_TRUE(craft->landed);
    EXPECT_FALSE(other->inTransport);
    EXPECT_EQ(other->x, 300);
    const int left = tickUntil([&] { return TransportAnimation::list.size() == 0; });
    EXPECT_LT(left, 1000);
    EXPECT_LT(craft->y, -79);
    EXPECT_TRUE(WorldScreen::charList.contains(other));   // it stays, the empty craft goes

    server.release("end");
    expectClean(server);
}

TEST_F(TransportRoadTest, TheHerosOwnDepartureHoldsTheRestUntilItsCraftHasLeft) {
    const std::vector<std::pair<int8_t, herotest::Bytes>> messages{
        {-30, loadAll()},
        {-82, tileTypes()},
        {-24, map().bytes()},
        {-65, Payload().intv(kHeroId).byte(1).bytes()},
        {-84, Payload().byte(0).intv(900).bytes()},
    };
    server.accept().expectKeyRequest().sendKey({0x21, 0x43, 0x65});
    for (const auto& [command, payload] : messages) server.send(command, payload);
    server.waitFor("second map");
    server.send(-24, map().bytes());
    server.drainUntilClose(20000);
    server.start();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session->incomingSize() == messages.size(); }));
    session->update();
    ASSERT_EQ(hero->charId, kHeroId);
    ASSERT_EQ(TransportAnimation::list.size(), 1);
    EXPECT_TRUE(GameMessageHandler::holdMessages);
    EXPECT_EQ(session->incomingSize(), 1u);

    const std::shared_ptr<TransportAnimation> craft = TransportAnimation::list.elementAt(0);
    int held = 0;
    tickUntil([&] {
        if (TransportAnimation::list.size() == 0) return true;
        if (session->incomingSize() == 1u) ++held;
        return false;
    });
    ASSERT_EQ(TransportAnimation::list.size(), 0);
    EXPECT_GT(held, 40);   // the whole ride, not a fixed hold
    EXPECT_LT(craft->y, -79);
    EXPECT_FALSE(GameMessageHandler::holdMessages);
    EXPECT_EQ(session->incomingSize(), 0u);
    EXPECT_EQ(WorldScreen::monsterList.elementAt(0)->maxHp, 900);
    EXPECT_TRUE(Char::exitRequested);

    // carried out: a move asks for nothing until the next map (which puts the hero back at 240)
    hero->x += 50;
    RequestSender::getInstance()->charMove();
    server.release("second map");
    ASSERT_TRUE(pumpUntil([&] { return !Char::exitRequested; }));
    hero->x += 30;
    ASSERT_FALSE(Char::inputLocked || GameMessageHandler::holdMessages) << Char::inputLocked;
    RequestSender::getInstance()->charMove();
    auto moves = [&] {
        int n = 0;
        for (const auto& f : requests(server)) n += f.command == -7 ? 1 : 0;
        return n;
    };
    // the move to the final x has arrived: any earlier one would have come before it
    const int32_t finalX = hero->x;
    EXPECT_TRUE(FakeGameServer::waitUntil([&] {
        for (const auto& f : requests(server)) {
            if (f.command != -7 || f.payload.size() < 3) continue;
            const int32_t x = static_cast<int16_t>((static_cast<uint8_t>(f.payload[1]) << 8) | static_cast<uint8_t>(f.payload[2]));
            if (x == finalX) return true;
        }
        return false;
    }));
    session->close();
    expectClean(server);
    std::string xs;
    for (const auto& f : requests(server))
        if (f.command == -7)
            for (auto v : f.payload) xs += std::to_string(v) + " ";
    EXPECT_EQ(moves(), 1) << xs;   // the one after the new map

}

}  // namespace
