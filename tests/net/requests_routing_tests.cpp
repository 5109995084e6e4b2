/*
 * Drives RequestSender with two sessions that only record, and checks which of them a request
 * leaves on. ProbeSender derives from the sender to reach its request and build steps with chosen
 * commands, a failing writer and a maker that gives null. The choice hangs on two class-wide flags
 * of AuxSession, and a fall-back to the main session may set a class-wide mark, so the Routing
 * fixture resets all three around its tests. The last test stands apart and looks at the first
 * payload byte of three message families.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/AuxSession.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "requests_fixture.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"

namespace {

// Keeps the command alone and reads it through the pointer, so a null message handed over would
// not pass quietly as one that was never sent.
class RecordingSession : public ISession {
public:
    bool isConnected() override { return false; }
    void setHandler(std::shared_ptr<MessageListener>) override {}
    void connect(const std::string&, int32_t) override {}
    void sendMessage(std::shared_ptr<NetMessage> message) override { sent.push_back(message->command); }
    void close() override {}
    std::vector<int> sent;
};

// Reaches the common request shape that the resource requests use.
class ProbeSender : public RequestSender {
public:
    void resource(int command) { request(Route::resource, command, [](ByteWriter& w) { w.writeInt(1); }); }
    void ordinary(int command) { request(Route::main, command, [](ByteWriter&) {}); }
    // The writer throws while the payload is being written, so request() has no finished message
    // to hand to a session.
    void failing(int command) {
        request(Route::resource, command, [](ByteWriter&) { throw std::out_of_range("no such entry"); });
    }
    // A request whose kind makes no message.
    void unmade() {
        build(Route::resource, [] { return std::shared_ptr<NetMessage>(); }, [](ByteWriter& w) { w.writeInt(1); });
    }
};

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        sender_.useSessions(main_, aux_);
        RequestSender::resourceOverMain = false;
        setSecond(false, false);
    }
    // The second session's flags are class-wide: leave them as a fresh process has them.
    void TearDown() override {
        setSecond(false, false);
        RequestSender::resourceOverMain = false;
        // Drops the ports also when an ASSERT has ended the icon test before its own last line.
        GameCanvas::useSessions(nullptr, nullptr);
    }
    static void setSecond(bool connected, bool connecting) {
        AuxSession::connected = connected;
        AuxSession::connecting = connecting;
    }
    bool onMainBetweenRequests() const { return sender_.session == std::static_pointer_cast<ISession>(main_); }

    std::shared_ptr<RecordingSession> main_ = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux_ = std::make_shared<RecordingSession>();
    ProbeSender sender_;
};

TEST_F(Routing, ResourceRequestsTakeTheSecondSessionOnlyWhileConnectedAndNotConnecting) {
    struct Case {
        bool connected, connecting, toSecond;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    // With {true, true, false} the second session is connected yet still connecting, so main_ gets
    // -67 and then -38, and aux_ nothing. With {true, false, true} -67 goes to aux_ and main_ gets
    // -38 alone.
    for (const Case& c : cases) {
        main_->sent.clear();
        aux_->sent.clear();
        setSecond(c.connected, c.connecting);
        sender_.resource(-67);
        sender_.ordinary(-38);   // the next ordinary request always goes to the main session
        const std::vector<int> expectMain = c.toSecond ? std::vector<int>{-38} : std::vector<int>{-67, -38};
        const std::vector<int> expectAux = c.toSecond ? std::vector<int>{-67} : std::vector<int>{};
        EXPECT_EQ(main_->sent, expectMain) << c.connected << c.connecting;
        EXPECT_EQ(aux_->sent, expectAux) << c.connected << c.connecting;
        EXPECT_TRUE(onMainBetweenRequests());
    }
}

TEST_F(Routing, OnlyTheResourceListsMarkAFallBackToTheMainSession) {
    setSecond(true, false);
    sender_.resource(-74);
    sender_.resource(-111);
    EXPECT_FALSE(RequestSender::resourceOverMain);   // the second session took them

    setSecond(true, true);
    // These take the same route and fall back too, but their commands do not set the mark.
    for (int command : {-67, -87, -32, 126}) sender_.resource(command);
    EXPECT_FALSE(RequestSender::resourceOverMain);

    for (int command : {-74, -111}) {
        // The mark is cleared for each command; otherwise -111 would pass on what -74 left behind.
        // The flags differ as well: -74 falls back while the second session is connecting, -111
        // while it is idle.
        RequestSender::resourceOverMain = false;
        sender_.resource(command);
        EXPECT_TRUE(RequestSender::resourceOverMain) << command;
        setSecond(true, false);
        sender_.resource(command);   // stays set once set
        EXPECT_TRUE(RequestSender::resourceOverMain) << command;
        setSecond(false, false);
    }
}

TEST_F(Routing, AFailingBuildSendsNothingAndLeavesTheMainSessionInPlace) {
    setSecond(true, false);
    // -74 is a command that sets the mark on a fall-back; with another one the check of the mark
    // below would prove nothing.
    EXPECT_NO_THROW(sender_.failing(-74));
    setSecond(false, false);
    EXPECT_NO_THROW(sender_.failing(-74));
    EXPECT_TRUE(main_->sent.empty());
    EXPECT_TRUE(aux_->sent.empty());
    EXPECT_FALSE(RequestSender::resourceOverMain);   // never got as far as choosing a session
    EXPECT_TRUE(onMainBetweenRequests());

    // A kind that makes no message: dropped, never dereferenced.
    for (const bool secondUp : {false, true}) {
        setSecond(secondUp, false);
        EXPECT_NO_THROW(sender_.unmade());
    }
    EXPECT_TRUE(main_->sent.empty());
    EXPECT_TRUE(aux_->sent.empty());
    EXPECT_TRUE(onMainBetweenRequests());

    // No session at all: dropped, not a crash.
    sender_.useSessions(nullptr, nullptr);
    EXPECT_NO_THROW(sender_.ordinary(-38));
    EXPECT_NO_THROW(sender_.resource(-67));
}

using requeststest::CanvasPort;

TEST_F(Routing, IconRequestStartsTheMainConnectFirstAndIsRoutedWithoutWaiting) {
    auto mainPort = std::make_shared<CanvasPort>();
    auto auxPort = std::make_shared<CanvasPort>();
    GameCanvas::useSessions(mainPort, auxPort);
    GameApp::serverHost = "10.1.2.3";
    GameApp::serverPort = 14447;
    // The number of connects follows mainUp alone, and the session that carries the icon follows
    // secondUsable alone. For {false, true, 1} the main port is asked to connect once while -67
    // leaves on aux_.
    struct Case {
        bool mainUp, secondUsable;
        size_t connects;
    } cases[] = {{false, false, 1}, {false, true, 1}, {true, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        mainPort->up = c.mainUp;
        mainPort->connects.clear();
        main_->sent.clear();
        aux_->sent.clear();
        setSecond(c.secondUsable, false);
        sender_.requestIcon(300);
        // Fatal, because the first connect is read next and must exist.
        ASSERT_EQ(mainPort->connects.size(), c.connects) << c.mainUp << c.secondUsable;
        if (c.connects > 0) {
            EXPECT_EQ(mainPort->connects[0], (std::pair<std::string, int32_t>{"10.1.2.3", 14447}));
        }
        EXPECT_TRUE(auxPort->connects.empty());
        // The icon is recorded within the same call even when mainPort is down, so sending does
        // not wait for the connect.
        EXPECT_EQ(main_->sent, c.secondUsable ? std::vector<int>{} : std::vector<int>{-67});
        EXPECT_EQ(aux_->sent, c.secondUsable ? std::vector<int>{-67} : std::vector<int>{});
    }
    GameCanvas::useSessions(nullptr, nullptr);
}

TEST(RequestFamilies, SubCommandIsTheFirstPayloadByte) {
    EXPECT_EQ(RequestSender::newMessageNeg30(63)->command, -30);
    EXPECT_EQ(RequestSender::newMessageNeg30(63)->getData(), std::vector<int8_t>{63});
    EXPECT_EQ(RequestSender::newMessageNeg28(-2)->command, -28);
    // The sub-command is kept as a signed byte: -2 comes back as -2, not as 254.
    EXPECT_EQ(RequestSender::newMessageNeg28(-2)->getData(), std::vector<int8_t>{-2});
    EXPECT_EQ(RequestSender::newMessageNeg29(2)->command, -29);
    EXPECT_EQ(RequestSender::newMessageNeg29(2)->getData(), std::vector<int8_t>{2});
}

}  // namespace
