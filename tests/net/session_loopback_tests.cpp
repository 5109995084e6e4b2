// The real sessions against the scripted stand-in server on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Socket.h"
#include "engine/Threads.h"
#include "handler/GameMessageHandler.h"
#include "net/AuxSession.h"
#include "net/FrameWriter.h"
#include "net/MessageListener.h"
#include "net/NetMessage.h"
#include "net/SessionHooks.h"
#include "net/Session_ME.h"
#include "net/StreamKey.h"
#include "support/FakeGameServer.h"

namespace {

using tsupport::FakeGameServer;
using Bytes = std::vector<int8_t>;
using Wire = std::vector<uint8_t>;

// Counts connection events per session and keeps the messages. The counters are atomic because
// tests poll them while the connection's own threads may be reporting. The messages come through
// update() on the test's thread and need no lock.
class RecordingListener : public MessageListener {
public:
    struct Received {
        int8_t command;
        Bytes payload;
    };

    // Reads until nothing is left, so a comparison also catches bytes beyond the expected ones.
    void onMessage(const std::shared_ptr<NetMessage>& message) override {
        Received r{message->command, {}};
        while (message->reader().available() > 0) r.payload.push_back(message->reader().readByte());
        received.push_back(r);
    }
    void onConnectFail(bool isMain) override { (isMain ? failMain : failAux) += 1; }
    void onDisconnected(bool isMain) override { (isMain ? lostMain : lostAux) += 1; }
    void onConnectOK(bool isMain) override { (isMain ? okMain : okAux) += 1; }

    // Messages are not counted. Comparing this sum with a number shows that no other kind of event
    // came, on either session.
    int events() const { return okMain + failMain + lostMain + okAux + failAux + lostAux; }

    std::atomic<int> okMain{0}, failMain{0}, lostMain{0}, okAux{0}, failAux{0}, lostAux{0};
    std::vector<Received> received;   // main thread only
};

class SessionLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        // Time stands still unless a test moves it, so limits such as the 500 ms after opening do
        // not depend on how fast the machine runs.
        engine::Clock::useManual(1'000'000);
        listener = std::make_shared<RecordingListener>();
        Session_ME::getInstance()->setHandler(listener);
        AuxSession::getInstance()->setHandler(listener);
        AuxSession::isMain = false;
    }
    void TearDown() override {
        // The sessions are shared instances. Closing them while the manual clock still runs keeps
        // their threads from seeing the jump to real time, and keeps late callbacks out of the
        // next test.
        Session_ME::getInstance()->close();
        AuxSession::getInstance()->close();
        engine::Clock::useReal();
    }

    // Drains the main session on this (the test's main) thread until pred holds.
    bool pumpUntil(const std::function<bool()>& pred, int timeoutMs = 5000) {
        // Messages reach the listener only through update(), so a plain wait on received would run
        // into its time-out. Both sessions are updated before pred is asked, so pred sees what
        // this round delivered.
        return FakeGameServer::waitUntil(
            [&] {
                Session_ME::getInstance()->update();
                AuxSession::getInstance()->update();
                return pred();
            },
            timeoutMs);
    }

    static std::shared_ptr<NetMessage> message(int8_t command, const Bytes& payload) {
        auto m = std::make_shared<NetMessage>(command);
        m->writer().write(payload, 0, static_cast<int32_t>(payload.size()));
        return m;
    }

    // The server runs its script beside the test and only collects what went wrong; this turns
    // each entry into a failure of the calling test.
    static void expectNoFailures(const FakeGameServer& server) {
        for (const auto& f : server.failures()) ADD_FAILURE() << f;
    }

    std::shared_ptr<RecordingListener> listener;
};

// Two messages wait before there is a connection and a third is added right after connect(). All
// three must follow the key request and go out in the order they were handed over.
TEST_F(SessionLoopback, KeyRequestThenQueuedFramesInOrderAfterTheKey) {
    const Bytes rawKey{0x1F, 0x2E, 0x3D};
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey(rawKey)
        .expect(1, [](ByteReader& r) { return r.readInt() == 42; }, "int 42")
        .expect(2, [](ByteReader& r) { return r.readUTF() == "hello"; }, "text")
        .expect(3)
        .send(9, {4, 5, 6});
    server.start();

    auto session = Session_ME::getInstance();
    auto m1 = std::make_shared<NetMessage>(1);
    m1->writer().writeInt(42);
    auto m2 = std::make_shared<NetMessage>(2);
    m2->writer().writeUTF("hello");
    session->sendMessage(m1);
    session->sendMessage(m2);
    session->connect("127.0.0.1", server.port());
    session->connect("127.0.0.1", server.port());   // ignored while connecting or connected
    EXPECT_TRUE(session->isConnected());
    session->sendMessage(std::make_shared<NetMessage>(3));

    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
    ASSERT_TRUE(pumpUntil([&] { return listener->received.size() == 1; }));
    EXPECT_EQ(listener->received[0].command, 9);
    EXPECT_EQ(listener->received[0].payload, (Bytes{4, 5, 6}));
    EXPECT_EQ(listener->okMain, 1);
    EXPECT_EQ(listener->events(), 1);
    // The second connect() call opened nothing, or the server would have counted two.
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(Session_ME::keyReceived);

    // byte-exact: the frames after the key continue one send position
    const auto frames = server.frames();
    // Frame 0 is the key request; the three messages follow it.
    ASSERT_EQ(frames.size(), 4u);
    // One key object serves all three comparisons, because encode() moves its position on; in
    // another order they would not match. The chained key is 1F, then 1F ^ 2E = 31, then 31 ^ 3D =
    // 0C. m1 takes 3 + 4 = 7 bytes, so m2 starts at key byte 7 mod 3 = 1.
    StreamKey key;
    key.setKey(StreamKey::chain(rawKey));
    EXPECT_EQ(frames[1].wire, FrameWriter::encode(key, *m1));
    EXPECT_EQ(frames[2].wire, FrameWriter::encode(key, *m2));
    EXPECT_EQ(frames[3].wire, FrameWriter::encode(key, NetMessage(3)));
}

// One timing: how long after opening the server closes, and whether that must be reported as lost
// or as failed.
struct CloseCase {
    int64_t closeAfterMs;
    bool lost;
    int64_t wallClockChangeMs = 0;   // the wall clock is set this far while the connection is open
};

// GoogleTest finds this function by its name and uses it to print the parameter of a failing case.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.closeAfterMs << " ms, wall clock moved " << c.wallClockChangeMs << " ms, " << (c.lost ? "lost" : "failed");
}

class SessionCloseTiming : public SessionLoopback, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SessionCloseTiming, ServerCloseIsFailedUpTo500MsThenLost) {
    FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({7}).waitFor("close").close();
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitSteps(3));   // the socket is open and keyed
    // That the server has sent the key is not enough; the client must have read it before the
    // clock is moved.
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return Session_ME::keyReceived.load(); }));
    // The time since opening must count, not the time of day. A close after 200 ms is still a
    // failure with the wall clock an hour ahead, and one after 2000 ms is still a loss with it an
    // hour back.
    engine::Clock::set(engine::Clock::millis() + GetParam().wallClockChangeMs);
    engine::Clock::advance(GetParam().closeAfterMs);
    server.release("close");
    // Waits for either report, so a wrong one shows in the checks below and not as a time-out.
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return listener->failMain + listener->lostMain > 0; }));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return !Session_ME::connected.load(); }));
    EXPECT_EQ(listener->lostMain, GetParam().lost ? 1 : 0);
    EXPECT_EQ(listener->failMain, GetParam().lost ? 0 : 1);
    // The connect was reported earlier; an early close adds a failure to it and does not replace
    // it.
    EXPECT_EQ(listener->okMain, 1);
    expectNoFailures(server);
}

// 500 and 501 pin the edge: at 500 ms the close is still a failure, one millisecond later it is a
// loss.
INSTANTIATE_TEST_SUITE_P(Timing, SessionCloseTiming,
                         ::testing::Values(CloseCase{200, false}, CloseCase{500, false}, CloseCase{501, true},
                                           CloseCase{2000, true}, CloseCase{200, false, 3'600'000},
                                           CloseCase{2000, true, -3'600'000}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             // GoogleTest needs unique names made of letters and digits. The
                             // suffix keeps cases with equal times apart, such as After200ms and
                             // After200msWallClockForward.
                             const int64_t change = info.param.wallClockChangeMs;
                             return "After" + std::to_string(info.param.closeAfterMs) + "ms" +
                                    (change > 0 ? "WallClockForward" : change < 0 ? "WallClockBack" : "");
                         });

// A server that takes the connection and says nothing fails it once the bound has passed, as
// an unreachable one does; one frame of any kind keeps it.
TEST_F(SessionLoopback, ASilentServerFailsTheConnectionAtTheBound) {
    // heard tells when the client has taken in what the script sent. Moving the clock before that
    // could let the bound pass while the frame is still on its way.
    struct Row {
        const char* what;
        std::function<void(FakeGameServer&)> script;
        std::function<bool(RecordingListener&)> heard;
        bool fails;
    };
    const Row rows[] = {
        {"silent", [](FakeGameServer&) {}, [](RecordingListener&) { return true; }, true},
        {"key", [](FakeGameServer& s) { s.sendKey({7}); }, [](RecordingListener&) { return Session_ME::keyReceived.load(); },
         false},
        {"a message before the key", [](FakeGameServer& s) { s.send(9, {1}); },
         [](RecordingListener& l) { return l.received.size() == 1; }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // New counters for each row. The fixture's field is replaced too, so the checks read the
        // same listener that the session reports to.
        listener = std::make_shared<RecordingListener>();
        Session_ME::getInstance()->setHandler(listener);
        std::vector<std::string> told;
        // The hook refers to told, which lives for one row, so it is taken out again at the end of
        // the row.
        SessionHooks::onUnreachable = [&](const std::string& host, int32_t port, const std::string& cause) {
            told.push_back(host + ":" + std::to_string(port) + ": " + cause);
        };
        FakeGameServer server;
        server.accept().expectKeyRequest();
        row.script(server);
        // Added after the row's own steps. It keeps the server reading, so the connection is not
        // ended from that side while the clock is being moved.
        server.drainUntilClose(10000);
        server.start();
        auto session = Session_ME::getInstance();
        session->connect("127.0.0.1", server.port());
        // The two steps are the accept and the key request, so the server has really taken the
        // connection and been asked for a key.
        ASSERT_TRUE(pumpUntil([&] { return listener->okMain == 1 && server.stepsDone() >= 2 && row.heard(*listener); }));

        // One millisecond short of the bound the connection must stand, and the next millisecond
        // reaches it. update() is called by hand because the bound takes effect there.
        engine::Clock::advance(Session_ME::kFirstFrameWaitMs - 1);
        session->update();
        EXPECT_TRUE(session->isConnected());
        engine::Clock::advance(1);
        session->update();
        EXPECT_EQ(session->isConnected(), !row.fails);
        EXPECT_EQ(listener->failMain, row.fails ? 1 : 0);
        const std::string where = "127.0.0.1:" + std::to_string(server.port());
        EXPECT_EQ(told, row.fails ? std::vector<std::string>{where + ": it took the connection but sent nothing in 15 s"}
                                  : std::vector<std::string>{});
        // Ends the connection in the rows that kept it, which lets the server's drain step finish.
        // In the silent row the session is closed already.
        session->close();
        ASSERT_TRUE(server.waitDone());
        expectNoFailures(server);
        // the reader woke on the closed socket and told nothing more
        EXPECT_EQ(listener->events(), 1 + (row.fails ? 1 : 0));
        SessionHooks::onUnreachable = nullptr;
    }
}

TEST_F(SessionLoopback, RefusedConnectReportsFailedOnce) {
    int port = 0;
    {
        FakeGameServer gone;   // a port that nothing listens on once it is gone
        port = gone.port();
    }
    Session_ME::getInstance()->connect("127.0.0.1", port);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return listener->failMain > 0; }));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return !Session_ME::connected.load(); }));
    // One event in all: the failure, with no connect reported before it and no loss after it.
    EXPECT_EQ(listener->events(), 1);
}

TEST_F(SessionLoopback, ExplicitCloseReportsNothing) {
    FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({1, 2}).expectClientClose();
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return Session_ME::keyReceived.load(); }));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return listener->okMain == 1; }));
    // Well past 500 ms, so if close() were reported like a close by the server, it would count as
    // a loss and show in events().
    engine::Clock::advance(5000);
    session->close();
    EXPECT_FALSE(session->isConnected());
    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
    // close() joined the connection's threads: nothing can come any more
    EXPECT_EQ(listener->events(), 1);
}

TEST_F(SessionLoopback, QuickConnectCloseCyclesReportNothing) {
    FakeGameServer server;   // listens, never answers
    auto session = Session_ME::getInstance();
    for (int i = 0; i < 20; ++i) {
        session->connect("127.0.0.1", server.port());
        session->close();
    }
    EXPECT_FALSE(session->isConnected());
    // close() can strike before or after the connect is reported, so the number of connects
    // depends on timing and is left unchecked. Failures and losses must be zero either way.
    EXPECT_EQ(listener->failMain + listener->lostMain, 0);
}

TEST_F(SessionLoopback, ReconnectStartsKeylessWithFreshPositions) {
    const Bytes key1{0x10, 0x20, 0x30}, key2{0x44, 0x55};
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey(key1)
        .expect(1)
        .waitFor("reconnect")
        .accept()
        .expectKeyRequest()
        .sendKey(key2)
        .expect(2, [](ByteReader& r) { return r.readByte() == 77; })
        .send(8, {1});
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    session->sendMessage(std::make_shared<NetMessage>(1));
    // Message 1 must have reached the server before close(); otherwise it might still be queued,
    // and the frame count below would not hold.
    ASSERT_TRUE(server.waitSteps(4));
    session->close();
    session->sendMessage(message(2, {77}));   // queued while closed: goes out after the new key
    session->connect("127.0.0.1", server.port());
    server.release("reconnect");
    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
    ASSERT_TRUE(pumpUntil([&] { return listener->received.size() == 1; }));
    EXPECT_EQ(listener->received[0].command, 8);
    EXPECT_EQ(listener->okMain, 2);
    // Two connects and nothing else: the close() between them is not reported.
    EXPECT_EQ(listener->events(), 2);

    const auto frames = server.frames();
    // Two for each connection: the key request and one message.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[2].connection, 2);
    // 0xE5 is -27 as an unsigned byte, followed by a length of 0. It arrives unscrambled, so the
    // first connection's key is no longer in use.
    EXPECT_EQ(frames[2].wire, (Wire{0xE5, 0x00, 0x00}));
    // A new key object starts at position 0. The frame matches only if the session's send position
    // started again as well.
    StreamKey fresh;
    fresh.setKey(StreamKey::chain(key2));
    EXPECT_EQ(frames[3].wire, FrameWriter::encode(fresh, *message(2, {77})));
}

// Unlike a reconnect, a new key on a live connection changes the key bytes but leaves the
// positions where they were.
TEST_F(SessionLoopback, LaterKeyMessageReplacesKeyAndPositionsGoOn) {
    const Bytes key1{0x01, 0x02};                          // chained 01 03
    const Bytes key2{0x10, 0x01, 0x02, 0x04, 0x08, 0x10};  // chained 10 11 13 17 1F 0F
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey(key1)
        .expect(1)                 // 3 bytes sent: send position 1
        .send(5, {9})              // received 4 bytes after the key
        .sendKey(key2)             // scrambled with key1; key2 from the next byte
        .send(6, {1, 2})
        .expect(2, [](ByteReader& r) { return r.readByte() == 3; });
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    session->sendMessage(std::make_shared<NetMessage>(1));
    // Message 6 was sent after the second key, so its delivery shows that the new key is in use
    // before message 2 is sent.
    ASSERT_TRUE(pumpUntil([&] { return listener->received.size() == 2; }));
    EXPECT_EQ(listener->received[0].command, 5);
    EXPECT_EQ(listener->received[1].command, 6);
    EXPECT_EQ(listener->received[1].payload, (Bytes{1, 2}));
    session->sendMessage(message(2, {3}));
    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
    const auto frames = server.frames();
    // The frames are the key request, message 1 and message 2. The last is 02 00 01 03 in plain
    // form and 13 13 16 1C on the wire; had the position gone back to 0, its first byte would be
    // 02 ^ 10 = 12.
    ASSERT_EQ(frames.size(), 3u);
    // 4 bytes from position 1 of the new chained key: 11 13 17 1F
    EXPECT_EQ(frames[2].wire, (Wire{0x02 ^ 0x11, 0x00 ^ 0x13, 0x01 ^ 0x17, 0x03 ^ 0x1F}));
}

TEST_F(SessionLoopback, KeyMessageWithoutKeyEndsTheReader) {
    FakeGameServer server;
    // With no key to take from the message the reader stops and the client closes the connection
    // itself, which is what the last step of the script waits for.
    server.accept().expectKeyRequest().sendKeyPayload({0}).expectClientClose();
    server.start();
    Session_ME::getInstance()->connect("127.0.0.1", server.port());
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return listener->failMain + listener->lostMain > 0; }));
    EXPECT_EQ(listener->failMain, 1);   // within 500 ms of opening on the manual clock
    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
    EXPECT_FALSE(Session_ME::connected);
}

TEST_F(SessionLoopback, OversizedPayloadIsDroppedAndTheNextOneGoesOut) {
    FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({3}).expect(2);
    server.start();
    auto session = Session_ME::getInstance();
    // 65536 is one more than two length bytes can express (65535), so this message cannot be
    // framed.
    session->sendMessage(message(1, Bytes(65536, 1)));
    session->sendMessage(message(2, {}));
    session->connect("127.0.0.1", server.port());
    // Had message 1 gone out after all, the script would have met it where it expects 2.
    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
    // The dropped message leaves the queue too, so it does not hold up the one behind it.
    EXPECT_EQ(session->sendQueueSize(), 0u);
    EXPECT_EQ(listener->failMain + listener->lostMain, 0);
}

TEST_F(SessionLoopback, HeldMessagesWaitAndArriveInOrder) {
    FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({9, 8}).send(1).send(2).send(3);
    server.start();
    auto session = Session_ME::getInstance();
    // While this is set, update() leaves the queue alone. It is set before connecting, and the
    // test watches incomingSize(), because the listener is told nothing yet.
    GameMessageHandler::holdMessages = true;
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session->incomingSize() == 3; }));
    session->update();
    EXPECT_TRUE(listener->received.empty());
    GameMessageHandler::holdMessages = false;
    // A single call hands over all three held messages.
    session->update();
    ASSERT_EQ(listener->received.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(listener->received[static_cast<size_t>(i)].command, i + 1);
    EXPECT_EQ(session->incomingSize(), 0u);
}

// No connection is open, so nothing but the clear can take the two messages off the queue.
TEST_F(SessionLoopback, ClearSendQueueDropsWhatWaits) {
    auto session = Session_ME::getInstance();
    session->sendMessage(message(1, {}));
    session->sendMessage(message(2, {}));
    session->clearSendQueue();
    EXPECT_EQ(session->sendQueueSize(), 0u);
}

TEST_F(SessionLoopback, KeyMessageOpensTheSecondSessionWhichReadsItsOwnLengths) {
    // This server plays the second session's side. It is started first, because the main server's
    // key message sends the client straight to its port.
    FakeGameServer aux(false);
    aux.accept().expectKeyRequest().sendKey({0x66}).send(66, {1, 2, 3}).send(-32, {4});
    aux.start();
    FakeGameServer main;
    main.accept().expectKeyRequest().sendKey({5}, "127.0.0.1", aux.port(), 1);
    main.start();

    Session_ME::getInstance()->connect("127.0.0.1", main.port());
    ASSERT_TRUE(main.waitDone());
    // the address is handed over on the main thread, by update()
    ASSERT_TRUE(pumpUntil([&] { return listener->received.size() == 2; }));
    ASSERT_TRUE(aux.waitDone());
    expectNoFailures(main);
    expectNoFailures(aux);
    EXPECT_EQ(listener->received[0].command, 66);   // a 2-byte length on the second session
    EXPECT_EQ(listener->received[0].payload, (Bytes{1, 2, 3}));
    EXPECT_EQ(listener->received[1].command, -32);
    EXPECT_EQ(listener->okMain, 1);
    EXPECT_EQ(listener->okAux, 1);
    EXPECT_TRUE(AuxSession::connected);
    EXPECT_TRUE(AuxSession::getInstance()->isConnected());
}

TEST_F(SessionLoopback, SecondAddressHookReceivesTheAddressOnTheMainThread) {
    // The starting values differ from the expected ones, so a variable that the hook left alone
    // cannot pass for a delivered one.
    std::string host;
    int32_t port = 0;
    int8_t flag = -1;
    bool fromMain = false;
    SessionHooks::onSecondAddress = [&](const std::string& h, int32_t p, int8_t f, bool m) {
        host = h;
        port = p;
        flag = f;
        fromMain = m;
    };
    FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({5}, "aux.example", 7777, 0);
    server.start();
    Session_ME::getInstance()->connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitDone());
    // The hook writes these locals without a lock. That works because it runs inside update(), on
    // this thread.
    ASSERT_TRUE(pumpUntil([&] { return port != 0; }));
    // Taken out before the locals it refers to go out of scope.
    SessionHooks::onSecondAddress = nullptr;
    EXPECT_EQ(host, "aux.example");
    EXPECT_EQ(port, 7777);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(fromMain);
    EXPECT_FALSE(AuxSession::connected);
}

TEST_F(SessionLoopback, ReceivedQueueOverItsBoundClosesAsLostAndIsFreed) {
    // Four frames of the largest size fit under the bound (4 x 16,777,215 bytes); a fifth does not.
    const Bytes largest(0xFFFFFF, 7);
    FakeGameServer server;
    // The fifth frame is held back until the test has seen four in the queue and the connection
    // still up. Sent in one go, the state just under the bound could be missed.
    server.accept().expectKeyRequest().sendMany(-32, largest, 4).waitFor("fifth").send(-32, largest).expectClientClose();
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());   // nothing drains the queue: update() is never called
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session->incomingSize() == 4; }, 20000));
    // 4 x 16,777,215 = 67,108,860: the payload bytes alone, without commands and lengths.
    EXPECT_EQ(session->incomingBytes(), 4 * largest.size());
    EXPECT_TRUE(session->isConnected());

    server.release("fifth");
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return listener->lostMain + listener->failMain > 0; }, 20000));
    EXPECT_EQ(listener->lostMain, 1);   // lost, though within 500 ms of opening on the manual clock
    // The close throws the queue away, so none of the four large frames is delivered later or kept
    // in memory.
    EXPECT_EQ(session->incomingSize(), 0u);
    EXPECT_EQ(session->incomingBytes(), 0u);
    ASSERT_TRUE(server.waitDone(20000));
    expectNoFailures(server);
    EXPECT_FALSE(Session_ME::connected);
}

// A listener whose connected callback throws something that is no std::exception.
class ThrowingConnectListener : public RecordingListener {
public:
    // A handler for std::exception does not catch an int. The count is raised first, so a test can
    // see that the callback ran.
    void onConnectOK(bool isMain) override {
        RecordingListener::onConnectOK(isMain);
        throw 7;
    }
};

TEST_F(SessionLoopback, ThrowingConnectedCallbackLeavesTheConnectionGoingAndCloseReturns) {
    auto throwing = std::make_shared<ThrowingConnectListener>();
    listener = throwing;
    Session_ME::getInstance()->setHandler(throwing);
    FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({4}).send(5, {1}).expect(6).expectClientClose();
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    // Both directions are tried after the throw: one message comes in here, and another goes out
    // below.
    ASSERT_TRUE(pumpUntil([&] { return listener->received.size() == 1; }));
    session->sendMessage(std::make_shared<NetMessage>(6));
    ASSERT_TRUE(server.waitSteps(5));
    session->close();
    EXPECT_FALSE(session->isConnected());
    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
    EXPECT_EQ(listener->okMain, 1);
    // The throw is turned into neither a failure nor a loss, and the connect is not reported
    // again.
    EXPECT_EQ(listener->events(), 1);
}

// A listener that throws something that is no std::exception for command 1.
class ThrowingMessageListener : public RecordingListener {
public:
    void onMessage(const std::shared_ptr<NetMessage>& message) override {
        RecordingListener::onMessage(message);
        // Thrown after the recording, so a message handed over twice would appear twice in
        // received.
        if (message->command == 1) throw 42;
    }
};

TEST_F(SessionLoopback, AnythingTheListenerThrowsTakesTheMessageOffOnce) {
    listener = std::make_shared<ThrowingMessageListener>();
    Session_ME::getInstance()->setHandler(listener);
    FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({2}).send(1).send(2);
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    // Both messages must be queued first, so that the two calls below have everything to deliver.
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session->incomingSize() == 2; }));
    // Message 2 may come with the first call or with the second; the test leaves that open. After
    // two calls each message must have been handed over exactly once.
    EXPECT_NO_THROW(session->update());
    EXPECT_NO_THROW(session->update());
    ASSERT_EQ(listener->received.size(), 2u);
    EXPECT_EQ(listener->received[0].command, 1);
    EXPECT_EQ(listener->received[1].command, 2);
    EXPECT_EQ(session->incomingSize(), 0u);
}

TEST_F(SessionLoopback, ReaderPausesOnlyWhenNoFrameIsWaiting) {
    constexpr int kBurst = 200;
    FakeGameServer server;
    // The first wait keeps the link quiet until the sleep counter is in place; the second keeps
    // the connection open while the pauses are counted.
    server.accept().expectKeyRequest().sendKey({3, 1}).waitFor("burst").sendMany(5, {1, 2}, kBurst).waitFor("end");
    server.start();
    auto session = Session_ME::getInstance();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return Session_ME::keyReceived.load(); }));

    std::atomic<int> pauses{0};
    // The name check leaves out the sleeps of other threads, which would spoil the count.
    engine::setSleepObserver([&](int) {
        if (engine::currentThreadName() == Session_ME::kReaderName) pauses += 1;
    });
    server.release("burst");   // the whole burst in one write
    // update() is not called in this test, so the queue grows to the full burst and its size tells
    // when the reader is done.
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return session->incomingSize() == kBurst; }));
    // Once the burst is read the link is quiet again, and the reader pauses as before.
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return pauses.load() > 0; }));
    // The observer refers to pauses, so it is removed before that variable goes.
    engine::setSleepObserver(nullptr);
    // A few pauses are allowed, since the burst may arrive in pieces and the reader pauses again
    // once it has caught up.
    EXPECT_LE(pauses.load(), 5);   // a pause per message would be 200
    server.release("end");
    ASSERT_TRUE(server.waitDone());
    expectNoFailures(server);
}

TEST_F(SessionLoopback, EndingASessionDoesNotWaitForASlowNameLookup) {
    // The name lookup blocks until the test lets it go (bounded); the address is one of ours.
    FakeGameServer server;
    std::mutex mutex;
    std::condition_variable cv;
    // Shared between this thread and the one doing the lookup, and touched only under the mutex.
    // entered says that the lookup has begun, letGo that it may go on, and left that it is over.
    bool entered = false, letGo = false, endedByTimeOut = false, left = false;
    engine::TcpSocket::setLookupObserver([&](const std::string&) {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        cv.notify_all();
        // wait_for gives false if letGo is still unset after ten seconds. An ending that did wait
        // for the lookup would then show as a time-out instead of hanging the test.
        endedByTimeOut = !cv.wait_for(lock, std::chrono::seconds(10), [&] { return letGo; });
        left = true;
        cv.notify_all();
    });
    {
        // A session of its own, ended as the process ends its sessions at quit.
        auto session = std::make_shared<Session_ME>();
        session->setHandler(listener);
        session->connect("127.0.0.1", server.port());
        {
            // Closing before the lookup has begun would prove nothing, so the test waits until the
            // lookup is really blocked.
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return entered; }));
        }
        // The lookup is still blocked here, and the test's own reference goes at the end of the
        // block. If either the close or the release waited for the lookup, left would already be
        // true at the check that follows.
        session->close();
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_FALSE(left);   // the session's end did not wait for the lookup
        letGo = true;
        cv.notify_all();
        // The observer uses locals of this test, so the test waits until the observer is past its
        // own wait before it goes on.
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return left; }));
        EXPECT_FALSE(endedByTimeOut);
    }
    engine::TcpSocket::setLookupObserver(nullptr);
    // The connector then finds its socket closed and ends without a word.
    EXPECT_EQ(listener->events(), 0);
}

}  // namespace
