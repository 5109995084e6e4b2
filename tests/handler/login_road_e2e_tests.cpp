#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "login_road_fixture.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"
#include "template_records.h"
#include "world/objects/items/ItemTemplateTable.h"

namespace loginroad {
namespace {

using tsupport::FakeGameServer;
using Sent = std::vector<std::pair<int, int>>;

// A command no handler or request uses: sent last, it shows that nothing else went out before.
constexpr int8_t kMarker = 55;

bool isSub(ByteReader& r, int8_t sub) { return r.available() == 1 && r.readByte() == sub; }

Bytes updateData(int8_t version) {
    Bytes out = int8(version);
    for (int8_t k = 0; k < 6; ++k) out = out + int32(1) + Bytes{k};
    return out;
}

// The template exchange over the real main session against the stand-in server.
class LoginRoadEndToEndTest : public LoginRoadTest {
protected:
    void SetUp() override {
        LoginRoadTest::SetUp();
        WorldScreen::dataVersion = WorldScreen::mapVersion = WorldScreen::skillVersion = WorldScreen::itemVersion = 3;
        WorldScreen::isShown = false;
        ItemTemplateTable::templates.clear();
        session->setHandler(GameMessageHandler::getInstance());
        RequestSender::getInstance()->useSessions(session, aux);
    }
    void TearDown() override {
        session->close();
        RequestSender::getInstance()->useSessions(main, aux);
        LoginRoadTest::TearDown();
    }

    bool pumpUntil(const std::function<bool()>& pred) {
        return FakeGameServer::waitUntil([&] {
            session->update();
            return pred();
        });
    }

    std::shared_ptr<Session_ME> session = Session_ME::getInstance();
};

TEST_F(LoginRoadEndToEndTest, FourNewVersionsAreFetchedStoredAndReportedReadyOnce) {
    const Bytes versions = int8(4) + int8(4) + int8(4) + int8(4) + int8(0) + int8(1) + int64(10);
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x21, 0x43, 0x65})
        .send(-28, int8(4) + versions)
        .expect(-87, [](ByteReader& r) { return r.available() == 0; }, "no payload")
        .expect(-28, [](ByteReader& r) { return isSub(r, 6); }, "map request")
        .expect(-28, [](ByteReader& r) { return isSub(r, 7); }, "skill request")
        .expect(-28, [](ByteReader& r) { return isSub(r, 8); }, "item request")
        .send(-87, updateData(4))
        .send(-28, int8(6) + mapTemplates(4))
        .send(-28, int8(7) + skillTemplates(4))
        .send(-28, int8(8) + itemOptions(4))
        .send(-28, int8(8) + itemAll(4))
        .send(-28, int8(8) + itemRange(4, 2, 2))
        .expect(-28, [](ByteReader& r) { return isSub(r, 13); }, "ready")
        .expect(kMarker);
    server.start();
    session->connect("127.0.0.1", server.port());

    // The world data is read just before the ready request goes out.
    ASSERT_TRUE(pumpUntil([this] { return worldDataReads > 0; }));
    EXPECT_FALSE(LoginScreen::pendingPartA || LoginScreen::pendingPartB || LoginScreen::pendingPartC ||
                 LoginScreen::pendingPartD);
    session->sendMessage(std::make_shared<NetMessage>(kMarker));
    ASSERT_TRUE(server.waitDone());
    for (const auto& failure : server.failures()) ADD_FAILURE() << failure;

    Sent sentFrames;
    for (const auto& frame : server.frames())
        if (frame.command != -27) sentFrames.emplace_back(frame.command, frame.command == -28 ? frame.payload.at(0) : 0);
    EXPECT_EQ(sentFrames, (Sent{{-87, 0}, {-28, 6}, {-28, 7}, {-28, 8}, {-28, 13}, {kMarker, 0}}));
    EXPECT_EQ(worldDataReads, 1);
    EXPECT_EQ(WorldScreen::powerTable, (std::vector<int64_t>{10}));

    EXPECT_EQ(record("LMmap"), mapTemplates(4));
    EXPECT_EQ(record("LMskill"), skillTemplates(4));
    EXPECT_EQ(record("LMitem0"), itemOptions(4));
    EXPECT_EQ(record("LMitem1"), itemAll(4));
    EXPECT_EQ(record("LMitem2"), itemRange(4, 2, 2));
    for (const char* name : {"LMdataVersion", "LMmapVersion", "LMskillVersion", "LMitemVersion"})
        EXPECT_EQ(RecordStore::loadByte(name), 4) << name;
    EXPECT_NE(ItemTemplateTable::get(1), nullptr);
}

}  // namespace
}  // namespace loginroad
