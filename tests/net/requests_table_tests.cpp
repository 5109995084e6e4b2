// The social, dialog and resource requests as bytes, and where the resource requests go.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/SysUtil.h"
#include "engine/Threads.h"
#include "gfx/ImageSource.h"
#include "handler/GameMessageHandler.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "requests_fixture.h"
#include "support/FakeGameServer.h"
#include "support/WireBytes.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"

namespace {

using requeststest::CanvasPort;
using requeststest::RecordingSession;
using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::operator+;
using tsupport::utf;

using Send = std::function<void(RequestSender&)>;

// Sends requests through a RequestSender on two recording sessions. The session flags, the
// fall-back mark and the device text are class-wide and outlive a test, so SetUp puts them in a
// known state: second session idle, no mark, no text.
class RequestTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        sender_.useSessions(main_, aux_);
        // The icon request's reconnect lands here instead of dialling out.
        mainPort_->up = true;
        // The second port is a throwaway that no test here looks at. mainPort_ is kept, so that a
        // test can take it down and read the connects it was asked for.
        GameCanvas::useSessions(mainPort_, std::make_shared<CanvasPort>());
        setSecond(false, false);
        RequestSender::resourceOverMain = false;
        SysUtil::deviceText.reset();
    }
    void TearDown() override {
        GameCanvas::useSessions(nullptr, nullptr);
        setSecond(false, false);
        SysUtil::deviceText.reset();
    }

    static void setSecond(bool connected, bool connecting) {
        AuxSession::connected = connected;
        AuxSession::connecting = connecting;
    }
    // Empties the records but not the flags or the mark; a test that needs those reset between
    // requests does it itself.
    void clear() {
        main_->sent.clear();
        aux_->sent.clear();
    }
    // The sender's current session must be the main one again once a request has returned, or the
    // next ordinary request would go out on the wrong session.
    bool onMainBetweenRequests() const { return sender_.session == std::static_pointer_cast<ISession>(main_); }

    std::shared_ptr<RecordingSession> main_ = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux_ = std::make_shared<RecordingSession>();
    std::shared_ptr<CanvasPort> mainPort_ = std::make_shared<CanvasPort>();
    RequestSender sender_;
};

// Builds the list from names. The 1 given to each source does not show up in the payloads expected
// below, which hold the count and the names.
Vector<std::shared_ptr<ImageSource>> sources(const std::vector<std::string>& names) {
    Vector<std::shared_ptr<ImageSource>> out;
    for (const std::string& name : names) out.addElement(std::make_shared<ImageSource>(name, 1));
    return out;
}

// Each row sends one request while the second session is idle, so all of them land on main_
// whatever their route, and their bytes can be compared in one place.
TEST_F(RequestTableTest, EveryRequestAsBytes) {
    struct Row {
        std::string name;
        Send send;
        int command;
        // An empty Bytes{} means something else: a message that is sent, with no payload.
        std::optional<Bytes> payload;   // none: nothing is sent
    };
    // Holds a three-byte UTF-8 character, so a text cut to one byte per character would not match.
    // The last hex escape ends at the t, because t is no hex digit.
    const std::string viet = "Vi\xE1\xBB\x87t";
    // The negative byte in the middle shows that the bytes of a record pass through unchanged.
    const Bytes three{5, -6, 7};
    // Arguments narrowed to a byte keep their low 8 bits: 300 gives 300 - 256 = 44, 257 gives 1
    // and 259 gives 3. Some rows pass an argument that the kind does not use, such as 77 for enemy
    // kind 3, to show that it stays out of the payload. A record goes back as kind, four-byte id,
    // two-byte length and data: 1, then 0 0 0 7, then 0 3, then the three bytes. With no record
    // the payload ends after the id; an empty record still writes the length 0.
    const Row rows[] = {
        // chat, clan, friends, enemies, challenges
        {"map chat", [&](RequestSender& s) { s.requestCommand44(viet); }, 44, utf(viet)},
        {"private chat: id before text", [](RequestSender& s) { s.chatPlayer("hi", 258); }, -72,
         int32(258) + utf("hi")},
        {"world chat", [](RequestSender& s) { s.requestCommandNeg71("all"); }, -71, utf("all")},
        {"clan chat kind 0: text", [](RequestSender& s) { s.requestCommandNeg51(0, "yo", 9); }, -51, Bytes{0} + utf("yo")},
        {"clan kind 1: kind only", [](RequestSender& s) { s.requestCommandNeg51(1, "yo", 9); }, -51, Bytes{1}},
        {"clan kind 2: value", [](RequestSender& s) { s.requestCommandNeg51(2, "yo", 9); }, -51, Bytes{2} + int32(9)},
        {"clan search", [](RequestSender& s) { s.requestCommandNeg47("Red"); }, -47, utf("Red")},
        {"clan join", [](RequestSender& s) { s.requestCommandNeg50(70000); }, -50, int32(70000)},
        {"clan kind 2: value and text", [](RequestSender& s) { s.requestCommandNeg46(2, -3, "a"); }, -46,
         Bytes{2, -3} + utf("a")},
        {"clan kind 4: value and text", [](RequestSender& s) { s.requestCommandNeg46(4, 1, "b"); }, -46,
         Bytes{4, 1} + utf("b")},
        {"clan kind 3: kind only", [](RequestSender& s) { s.requestCommandNeg46(3, 1, "b"); }, -46, Bytes{3}},
        {"clan member", [](RequestSender& s) { s.requestCommandNeg54(12); }, -54, int32(12)},
        {"clan -55", [](RequestSender& s) { s.requestCommandNeg55(); }, -55, Bytes{}},
        {"clan member kind", [](RequestSender& s) { s.requestCommandNeg49(12, 259); }, -49, int32(12) + Bytes{3}},
        {"friend with id", [](RequestSender& s) { s.friendAction(1, 77); }, -80, Bytes{1} + int32(77)},
        {"friend with -1: kind only", [](RequestSender& s) { s.friendAction(2, -1); }, -80, Bytes{2}},
        {"enemy kind 0: kind only", [](RequestSender& s) { s.enemyAction(0, 77); }, -99, Bytes{0}},
        {"enemy kind 1", [](RequestSender& s) { s.enemyAction(1, 77); }, -99, Bytes{1} + int32(77)},
        {"enemy kind 2", [](RequestSender& s) { s.enemyAction(2, 77); }, -99, Bytes{2} + int32(77)},
        {"enemy kind 3: kind only", [](RequestSender& s) { s.enemyAction(3, 77); }, -99, Bytes{3}},
        {"enemy kind -1: kind only", [](RequestSender& s) { s.enemyAction(-1, 77); }, -99, Bytes{-1}},
        {"challenge", [](RequestSender& s) { s.sendChallenge(-5); }, -118, int32(-5)},
        {"flag kind 0: kind only", [](RequestSender& s) { s.requestService(0, 4); }, -103, Bytes{0}},
        {"flag kind 1: flag", [](RequestSender& s) { s.requestService(1, 4); }, -103, Bytes{1, 4}},

        // dialogs, menus, NPCs, screens
        {"menu keeps low 8 bits", [](RequestSender& s) { s.requestMenu(1, 300, 2); }, 22, Bytes{1, 44, 2}},
        {"27", [](RequestSender& s) { s.requestCommand27(-2); }, 27, int16(-2)},
        {"88: short then text", [](RequestSender& s) { s.requestCommand88(7, "hello"); }, 88, int16(7) + utf("hello")},
        {"37", [](RequestSender& s) { s.requestCommand37(3); }, 37, int32(3)},
        {"50", [](RequestSender& s) { s.requestCommand50(); }, 50, Bytes{}},
        {"76", [](RequestSender& s) { s.requestCommand76(5); }, 76, int32(5)},
        {"77", [](RequestSender& s) { s.requestCommand77(-7); }, 77, int32(-7)},
        {"17", [](RequestSender& s) { s.requestCommand17("x y"); }, 17, utf("x y")},
        {"53", [](RequestSender& s) { s.requestCommand53(""); }, 53, utf("")},
        {"-28 39", [](RequestSender& s) { s.sendRequestInt(42); }, -28, Bytes{39} + int32(42)},
        {"-28 41", [](RequestSender& s) { s.sendRequestIntB(654321); }, -28, Bytes{41} + int32(654321)},
        {"-28 37", [](RequestSender& s) { s.sendRequestIntD(123456); }, -28, Bytes{37} + int32(123456)},
        {"rename: int before text", [](RequestSender& s) { s.sendRequestTextInt("Ann", 9); }, -28,
         Bytes{18} + int32(9) + utf("Ann")},
        {"map template keeps low 8 bits", [](RequestSender& s) { s.sendRequestIntC(257); }, -28, Bytes{10, 1}},
        {"map table", [](RequestSender& s) { s.requestCommandNeg28("t", 3, 4); }, -28, Bytes{2} + utf("t") + Bytes{3, 4}},
        {"-127 value 0: kind only", [](RequestSender& s) { s.requestCommandNeg127(2, 0); }, -127, Bytes{2}},
        {"-127 value", [](RequestSender& s) { s.requestCommandNeg127(2, 5); }, -127, Bytes{2, 5}},
        {"127 value -1: kind only", [](RequestSender& s) { s.requestCommand127(1, -1); }, 127, Bytes{1}},
        {"127 value", [](RequestSender& s) { s.requestCommand127(1, 300); }, 127, Bytes{1} + int16(300)},
        {"travel now", [](RequestSender& s) { s.requestTransportNow(); }, -105, Bytes{}},
        {"elapsed seconds", [](RequestSender& s) { s.requestCommandNeg78(61); }, -78, int32(61)},
        {"seed plant", [](RequestSender& s) { s.requestCommandNeg34(2); }, -34, Bytes{2}},
        {"seed plant timer", [](RequestSender& s) { s.requestCommandNeg34B(2); }, -34, Bytes{2}},

        // resources, images, data versions (the second session is idle: all on the main one)
        {"icon", [](RequestSender& s) { s.requestIcon(300); }, -67, int32(300)},
        {"image by name", [](RequestSender& s) { s.requestImageByName("hat"); }, 66, utf("hat")},
        {"background", [](RequestSender& s) { s.requestCommandNeg32(513); }, -32, int16(513)},
        {"effect data", [](RequestSender& s) { s.requestCommandNeg66(513); }, -66, int16(513)},
        {"frame template", [](RequestSender& s) { s.requestCommandNeg62(257); }, -62, Bytes{1}},
        {"bag image", [](RequestSender& s) { s.requestCommandNeg63(4); }, -63, Bytes{4}},
        {"monster image data", [](RequestSender& s) { s.requestCommand11(4); }, 11, Bytes{4}},
        {"no image sources: count only", [](RequestSender& s) { s.requestImageSources(sources({})); }, -111, int16(0)},
        {"image sources", [](RequestSender& s) { s.requestImageSources(sources({"a", "bc"})); }, -111,
         int16(2) + utf("a") + utf("bc")},
        {"resource list, no list", [](RequestSender& s) { s.requestResource(1); }, -74, Bytes{1}},
        {"resource list 2 with list", [](RequestSender& s) { s.requestResource(2, std::vector<std::string>{"12", "40"}); },
         -74, Bytes{2} + int16(2) + int16(12) + int16(40)},
        {"resource list 2, empty list", [](RequestSender& s) { s.requestResource(2, std::vector<std::string>{}); }, -74,
         Bytes{2} + int16(0)},
        {"resource list 2, shorts' edges",
         [](RequestSender& s) { s.requestResource(2, std::vector<std::string>{"-32768", "32767"}); }, -74,
         Bytes{2} + int16(2) + int16(-32768) + int16(32767)},
        {"resource list 3 ignores a list", [](RequestSender& s) { s.requestResource(3, std::vector<std::string>{"1"}); },
         -74, Bytes{3}},
        {"resource list: not a number", [](RequestSender& s) { s.requestResource(2, std::vector<std::string>{"1", "x"}); },
         -74, std::nullopt},
        {"resource list: past 16 bits", [](RequestSender& s) { s.requestResource(2, std::vector<std::string>{"70000"}); },
         -74, std::nullopt},
        {"data update", [](RequestSender& s) { s.requestUpdateData(); }, -87, Bytes{}},
        {"map update", [](RequestSender& s) { s.requestUpdateMap(); }, -28, Bytes{6}},
        {"skill update", [](RequestSender& s) { s.requestUpdateSkill(); }, -28, Bytes{7}},
        {"item update", [](RequestSender& s) { s.requestUpdateItem(); }, -28, Bytes{8}},
        {"versions current", [](RequestSender& s) { s.sendRequestEmpty(); }, -28, Bytes{13}},
        {"record sent back", [&](RequestSender& s) { s.sendServerData(1, 7, three); }, -110,
         Bytes{1, 0, 0, 0, 7, 0, 3} + three},
        {"record of another kind: kind only", [&](RequestSender& s) { s.sendServerData(0, 7, three); }, -110, Bytes{0}},
        {"no such record", [](RequestSender& s) { s.sendServerData(1, -1, std::nullopt); }, -110, Bytes{1} + int32(-1)},
        {"empty record", [](RequestSender& s) { s.sendServerData(1, 2, Bytes{}); }, -110, Bytes{1} + int32(2) + int16(0)},
        {"device text absent", [](RequestSender& s) { s.requestCommand126(); }, 126, std::nullopt},
        {"device text absent, main", [](RequestSender& s) { s.requestCommand126B(); }, 126, std::nullopt},
        {"device text", [](RequestSender& s) {
             // Set for this one call: the text is class-wide, and the row cleans up after itself
             // so that the rest of the table runs without one.
             SysUtil::deviceText = "dev";
             s.requestCommand126();
             SysUtil::deviceText.reset();
         }, 126, utf("dev")},
        {"device text, main", [](RequestSender& s) {
             // Empty is not absent. Here there is a text, so the message goes out with an empty
             // string, while the rows without a text send nothing.
             SysUtil::deviceText = "";
             s.requestCommand126B();
             SysUtil::deviceText.reset();
         }, 126, utf("")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The records pile up from row to row; without this the size check below would count
        // earlier requests too.
        clear();
        row.send(sender_);
        // Checked ahead of the payload branch, so the rows that send nothing also prove that the
        // second session got nothing and that the main one is back in place.
        EXPECT_TRUE(aux_->sent.empty());
        EXPECT_TRUE(onMainBetweenRequests());
        // A list holding "x" or "70000" ends up here. 70000 does not fit a signed 16-bit value,
        // whose top is 32767, and one bad entry drops the whole request, even when a good "1" came
        // before it.
        if (!row.payload) {
            EXPECT_TRUE(main_->sent.empty());
            continue;
        }
        // Fatal, since the first message is read next. It ends the whole table, so the rows after
        // a failing one are not run.
        ASSERT_EQ(main_->sent.size(), 1u);
        EXPECT_EQ(main_->sent[0]->command, row.command);
        EXPECT_EQ(main_->sent[0]->getData(), *row.payload);
    }
}

// Runs nine requests in three states of the second session, 27 combinations, each followed by an
// ordinary request that must stay on the main session.
TEST_F(RequestTableTest, ResourceRequestsGoToTheSecondSessionOnlyWhileItIsConnectedAndNotConnecting) {
    struct Routed {
        std::string name;
        Send send;
        int command;
        bool isList;   // marks a fall-back to the main session
    };
    // The route belongs to the request, not to its command number. The map, skill and item updates
    // share -28 and move to the second session, while sendRequestEmpty, also -28, stays on the
    // main one in a later test.
    const Routed routed[] = {
        {"icon", [](RequestSender& s) { s.requestIcon(1); }, -67, false},
        {"background", [](RequestSender& s) { s.requestCommandNeg32(1); }, -32, false},
        {"image sources", [](RequestSender& s) { s.requestImageSources(sources({"a"})); }, -111, true},
        {"resource list", [](RequestSender& s) { s.requestResource(2, std::vector<std::string>{"1"}); }, -74, true},
        {"data update", [](RequestSender& s) { s.requestUpdateData(); }, -87, false},
        {"map update", [](RequestSender& s) { s.requestUpdateMap(); }, -28, false},
        {"skill update", [](RequestSender& s) { s.requestUpdateSkill(); }, -28, false},
        {"item update", [](RequestSender& s) { s.requestUpdateItem(); }, -28, false},
        {"device text", [](RequestSender& s) { s.requestCommand126(); }, 126, false},
    };
    // A session is usable when it is connected and not connecting. The middle state has both flags
    // set, so a sender that looked at connected alone would route it wrongly.
    struct State {
        std::string name;
        bool connected, connecting, usable;
    } states[] = {
        {"idle", false, false, false},
        {"connecting", true, true, false},
        {"connected", true, false, true},
    };
    // Without a text requestCommand126 sends nothing, and the device text row would fail in each
    // state.
    SysUtil::deviceText = "dev";
    for (const State& state : states) {
        for (const Routed& r : routed) {
            SCOPED_TRACE(state.name + " " + r.name);
            clear();
            // A mark set by one list request would stay for the requests after it, so it is
            // cleared for each combination.
            RequestSender::resourceOverMain = false;
            setSecond(state.connected, state.connecting);
            r.send(sender_);
            sender_.requestCommand50();   // an ordinary request right after
            // Traced for the resource list: when connected, aux_ holds {-74}, main_ holds {50} and
            // the mark is clear; when idle or connecting, aux_ is empty, main_ holds {-74, 50} and
            // the mark is set.
            EXPECT_EQ(aux_->commands(), (state.usable ? std::vector<int>{r.command} : std::vector<int>{}));
            EXPECT_EQ(main_->commands(), (state.usable ? std::vector<int>{50} : std::vector<int>{r.command, 50}));
            // Both conditions count: an icon that falls back leaves the mark clear, and so does a
            // list that reaches the second session.
            EXPECT_EQ(RequestSender::resourceOverMain, r.isList && !state.usable);
            EXPECT_TRUE(onMainBetweenRequests());
        }
    }
}

TEST_F(RequestTableTest, AFallBackOfTheResourceListsStaysMarked) {
    setSecond(false, false);
    // The second session is idle, so this list request goes to the main session and sets the mark
    // that the rest of the test watches.
    sender_.requestResource(1);
    ASSERT_TRUE(RequestSender::resourceOverMain);
    setSecond(true, false);
    sender_.requestResource(1);
    // An empty source list is still a request: it goes out as -111 with the count 0.
    sender_.requestImageSources(sources({}));
    // aux_ holds the two requests sent after the second session became usable. Their getting
    // through does not clear the mark.
    EXPECT_EQ(aux_->commands(), (std::vector<int>{-74, -111}));
    EXPECT_TRUE(RequestSender::resourceOverMain);
}

TEST_F(RequestTableTest, OtherImageAndDataRequestsStayOnTheMainSessionWhileTheSecondIsUsable) {
    setSecond(true, false);
    // requestCommand126B needs a text to send anything; without one the 126 at the end of the
    // expected list would be missing.
    SysUtil::deviceText = "dev";
    sender_.requestImageByName("a");
    sender_.requestCommandNeg66(1);
    sender_.requestCommandNeg62(1);
    sender_.requestCommandNeg63(1);
    sender_.requestCommand11(1);
    sender_.sendRequestEmpty();
    sender_.sendServerData(1, -1, std::nullopt);
    sender_.requestCommand126B();
    EXPECT_TRUE(aux_->sent.empty());
    // The commands stand in the order of the calls above. The 126 comes from requestCommand126B;
    // requestCommand126 sends the same command but would take the second session here.
    EXPECT_EQ(main_->commands(), (std::vector<int>{66, -66, -62, -63, 11, -28, -110, 126}));
}

TEST_F(RequestTableTest, IconRequestStartsTheMainConnectBeforeItIsSent) {
    // SetUp has the port up, and then no connect is needed. Taking it down is what makes the icon
    // request start one.
    mainPort_->up = false;
    GameApp::serverHost = "10.1.2.3";
    GameApp::serverPort = 14447;
    // With the second session usable the icon itself leaves on aux_, so the main connect is
    // started even though the main session does not carry the request.
    setSecond(true, false);
    sender_.requestIcon(5);
    // Exactly one connect, with the host and port taken from GameApp.
    EXPECT_EQ(mainPort_->connects, (std::vector<std::pair<std::string, int32_t>>{{"10.1.2.3", 14447}}));
    EXPECT_EQ(aux_->commands(), std::vector<int>{-67});
}

// The real second session against the stand-in server: the routed requests arrive there.
TEST(RequestsOverTheSecondSession, DataUpdatesAndTheResourceListReachTheResourceServer) {
    engine::setCurrentThreadName("Main");
    // This test works on the shared sessions and the shared sender instead of recordings, so what
    // earlier tests left in the class-wide flags would count. They are reset before anything
    // connects.
    AuxSession::isMain = false;
    AuxSession::getInstance()->setHandler(GameMessageHandler::getInstance());
    RequestSender::resourceOverMain = false;
    tsupport::FakeGameServer second(false);
    // The script takes the key request, answers with a one-byte key and then expects the two
    // commands in this order. The wait for "end" holds the connection open while the test looks at
    // the frames.
    second.accept().expectKeyRequest().sendKey({0x3C}).expect(-28).expect(-74).waitFor("end");
    second.start();
    AuxSession::getInstance()->connect("127.0.0.1", second.port());
    // A request sent before the flags have settled would fall back to the main session, so the
    // test waits for the very state that the routing asks for.
    ASSERT_TRUE(tsupport::FakeGameServer::waitUntil([] { return AuxSession::connected && !AuxSession::connecting; }));

    RequestSender::getInstance()->requestUpdateMap();
    RequestSender::getInstance()->requestResource(2, std::vector<std::string>{"12", "40"});
    // Five steps are the accept, the key request, the key, -28 and -74. The result is kept for a
    // moment so that the server's own failures are reported first; they say more than a bare
    // time-out.
    const bool arrived = second.waitSteps(5);
    for (const auto& f : second.failures()) ADD_FAILURE() << f;
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(second.failures().empty());
    std::vector<std::pair<int, Bytes>> frames;
    for (const auto& frame : second.frames())
        if (frame.command != -27) frames.emplace_back(frame.command, frame.payload);   // past the key request
    // The payloads are compared in plain form, with the key already undone by the server. The
    // second one reads as kind 2, count 2, then 12 and 40 as 16-bit numbers made from the texts.
    EXPECT_EQ(frames, (std::vector<std::pair<int, Bytes>>{{-28, Bytes{6}},
                                                          {-74, Bytes{2} + int16(2) + int16(12) + int16(40)}}));
    // A mark here would mean that -74 had gone to the main session.
    EXPECT_FALSE(RequestSender::resourceOverMain);
    // The script still stands at its wait for "end", so waitDone() can succeed only after this
    // release.
    second.release("end");
    EXPECT_TRUE(second.waitDone());
    // The session is a shared instance; left open, it would still be connected when the next test
    // starts.
    AuxSession::getInstance()->close();
}

}  // namespace
