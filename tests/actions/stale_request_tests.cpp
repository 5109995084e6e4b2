// The real main session against the stand-in server, driven by the canvas tick: what was
// queued before a lost or failed connection never reaches the next one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/ByteReader.h"
#include "handler/GameMessageHandler.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/HostFixture.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "world/RequestSender.h"

namespace {

using tsupport::FakeGameServer;

class StaleRequestTest : public tsupport::HostTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        // Away from the logo screen, whose failed connect walks the default servers; any
        // connect the canvas starts comes here.
        GameCanvas::currentScreen = std::make_shared<GameScreen>();
        ServerListScreen::selectedServer = -1;
        GameApp::serverHost = "127.0.0.1";
        GameApp::serverPort = server.port();
    }
    void TearDown() override {
        Session_ME::getInstance()->close();
        AuxSession::getInstance()->close();
    }

    // One GUI event and one canvas tick, as the host runs them.
    static void tick() {
        Session_ME::getInstance()->update();
        AuxSession::getInstance()->update();
        GameCanvas::instance->update();
    }

    FakeGameServer server;
};

TEST_P(StaleRequestTest, RequestQueuedBeforeALossIsNotSentOnTheNextConnection) {
    const bool lost = GetParam();
    auto isClientInfo = [](ByteReader& r) { return r.readByte() == 2; };
    server.accept()
        .expectKeyRequest()
        .waitFor("drop")   // no key: what the client queues stays queued
        .close()
        .accept()
        .expectKeyRequest()
        .sendKey({0x21, 0x43})
        .expect(-29, isClientInfo, "client information")
        .expectClientClose();   // and nothing after it
    server.start();

    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitSteps(2));
    RequestSender::getInstance()->requestCommandNeg38();
    if (lost) h.advanceClock(1000);   // past the 500 ms after which a drop counts as lost
    server.release("drop");
    auto& pending = lost ? GameMessageHandler::disconnectedPending : GameMessageHandler::connectFailPending;
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return pending.isPending(true); }));
    // The connect and the drop in one tick: the connect queued the client information, the
    // drop cleared the queue; the next tick goes back to the login flow.
    tick();
    EXPECT_EQ(session->sendQueueSize(), 0u);
    tick();

    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(FakeGameServer::waitUntil([&] {
        tick();
        return server.stepsDone() >= 8 || !server.failures().empty();
    }));
    session->close();
    ASSERT_TRUE(server.waitDone());
    for (const std::string& f : server.failures()) ADD_FAILURE() << f;

    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].connection, 2);
    EXPECT_EQ(frames[1].command, -27);   // the key request
    EXPECT_EQ(frames[2].command, -29);   // then the client information, first
}

INSTANTIATE_TEST_SUITE_P(Drops, StaleRequestTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Lost" : "Failed"; });

}  // namespace
