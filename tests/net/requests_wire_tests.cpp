/*
 * Checks the client information and login requests as they arrive at a scripted server over real
 * sockets, using the shared sessions and the real message handler. The fixture pins the global
 * values that go into the client information, so the bytes are known in advance, and closes both
 * sessions after each test. A test scripts the server, connects, waits for the handler's pending
 * connect event, sends, and then compares the payloads of command -29 that the server took down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "device/SysUtil.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"
#include "support/WireBytes.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"

namespace {

using tsupport::Bytes;
using tsupport::FakeGameServer;
using tsupport::operator+;
using tsupport::utf;

// The part that both client information messages share. The width 320 from SetUp appears as 0, 0,
// 0x01, 0x40 and the height 240 as 0, 0, 0, 0xF0, four bytes each with the high byte first. 0xF0
// needs the cast: 240 does not fit int8_t, and a braced list refuses to narrow it.
const Bytes kClientInfoTail =
    Bytes{1, 0, 0, 0, 0x01, 0x40, 0, 0, 0, static_cast<int8_t>(0xF0), 1, 1} + utf("Pc platform xxx|1.0.2");

class RequestsOnTheWire : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        GraphicsContext::zoomLevel = 1;
        GameCanvas::width = 320;
        GameCanvas::height = 240;
        GameCanvas::isTouch = true;
        // This value and the distributor differ, so the byte after the leading 2 tells which one a
        // message carried: 4 on the main session, 5 over the second.
        Main::typeClient = 4;
        SysUtil::distributor = 5;
        AuxSession::isMain = false;
        Session_ME::getInstance()->setHandler(GameMessageHandler::getInstance());
        AuxSession::getInstance()->setHandler(GameMessageHandler::getInstance());
    }
    void TearDown() override {
        Session_ME::getInstance()->close();
        AuxSession::getInstance()->close();
    }

    // The payloads of the frames the client sent with that command, in order.
    static std::vector<Bytes> payloadsOf(const FakeGameServer& server, int8_t command) {
        std::vector<Bytes> out;
        for (const auto& frame : server.frames()) {
            if (frame.command != command) continue;
            out.push_back(frame.payload);
            // A client frame has one command byte and two length bytes ahead of its payload.
            EXPECT_EQ(frame.wire.size(), frame.payload.size() + 3);
        }
        return out;
    }
};

TEST_F(RequestsOnTheWire, ClientInformationAnswersTheMainConnectAndLoginFollowsInOrder) {
    FakeGameServer server;
    // Holding the key back keeps both requests queued on a connection that has no key yet. Six
    // steps lead up to the second -29.
    server.accept().expectKeyRequest().waitFor("key").sendKey({0x11, 0x22, 0x33, 0x44})
        .expect(-29).expect(-29).waitFor("end");
    server.start();
    Session_ME::getInstance()->connect("127.0.0.1", server.port());

    // The canvas's tick: the main session's connect sends the client information.
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return GameMessageHandler::connectedPending.isPending(true); }));
    const auto event = GameMessageHandler::takeConnectionEvent();
    ASSERT_TRUE(event.has_value());
    EXPECT_TRUE(event->isMain);
    RequestSender::getInstance()->sendClientInfo();
    RequestSender::getInstance()->login("user", "pw", "1.0.2", 0);

    // Both were queued before the key: they go out after it, in order.
    server.release("key");
    ASSERT_TRUE(server.waitSteps(6));
    EXPECT_TRUE(server.failures().empty());
    // Both messages use command -29 and differ in the first payload byte: 2 for the client
    // information, 0 for the login.
    EXPECT_EQ(payloadsOf(server, -29),
              (std::vector<Bytes>{Bytes{2, 4} + kClientInfoTail,
                                  Bytes{0} + utf("user") + utf("pw") + utf("1.0.2") + Bytes{0}}));
    server.release("end");
    EXPECT_TRUE(server.waitDone());
}

TEST_F(RequestsOnTheWire, ClientTypeGoesOverTheSecondSession) {
    FakeGameServer second(false);
    second.accept().expectKeyRequest().sendKey({0x7F}).expect(-29).waitFor("end");
    second.start();
    AuxSession::getInstance()->connect("127.0.0.1", second.port());
    // false asks for the second session's connect event, true for the main one's.
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return GameMessageHandler::connectedPending.isPending(false); }));
    RequestSender::getInstance()->setClientType();
    ASSERT_TRUE(second.waitSteps(4));
    EXPECT_TRUE(second.failures().empty());
    EXPECT_EQ(payloadsOf(second, -29), (std::vector<Bytes>{Bytes{2, 5} + kClientInfoTail}));
    second.release("end");
    EXPECT_TRUE(second.waitDone());
}

}  // namespace
