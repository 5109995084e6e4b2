/*
 * Exercises the messages outside combat, such as input forms, stored records, server switch,
 * relogin and world events, together with the screens and stores they change. SystemMessagesTest
 * gives the canvas a session port that only notes connects and closes, and reads the requests of
 * handlers run by dispatch() from a sent list. SystemMessagesServerTest puts the real sessions
 * back and lets a scripted server check the bytes on the wire. Timed flows are moved by hand,
 * through the manual clock or counted update() calls. The server table, login flags and current
 * screens are static, so SetUp has to set them again before each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "gfx/ImageSource.h"
#include "hero_fixture.h"
#include "server_session_fixture.h"
#include "net/Session_ME.h"
#include "screens/AccountInfoScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/TitleListScreen.h"
#include "screens/TravelScreen.h"
#include "support/FakeGameServer.h"
#include "ui/ChatInput.h"
#include "ui/Dialog.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Npc.h"

namespace herotest {
namespace {

using tsupport::FakeGameServer;

// The canvas's view of the main session: the connects and closes it is asked for.
class NotingPort : public GameCanvas::SessionPort {
public:
    // Reports no connection at any time, so code that asks first goes on to connect and the
    // attempt lands in connects.
    bool isConnected() override { return false; }
    void connect(const std::string& host, int32_t port) override { connects.emplace_back(host, port); }
    void close() override { ++closes; }
    void processMessages() override {}
    void clearSendQueue() override {}
    std::vector<std::pair<std::string, int32_t>> connects;
    int closes = 0;
};

// Counts the load of the saved account in place of doing it, so the countdown test can see the
// wait end without a login following from it.
class NotingLoginScreen : public LoginScreen {
public:
    void loadSavedAccount() override { ++loads; }
    int loads = 0;
};

// A record "ImageSource" as the client writes it, with extra bytes after the entries.
Bytes imageSourceRecord(const std::vector<std::pair<std::string, int8_t>>& entries, const Bytes& tail = {}) {
    Payload p;
    // The layout is a short count, then a name and a version byte per entry. The tail is not
    // included in the count, so it works as a mark that disappears when the record is written anew
    // from the list.
    p.shortv(static_cast<int32_t>(entries.size()));
    for (const auto& [name, version] : entries) p.utf(name).byte(version);
    Bytes b = p.bytes();
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

// EdgeCases calls SetUp and TearDown again around each of its cases, so both must work when run
// twice in a row.
class SystemMessagesTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        // Tests compare sent by size and index, so anything the base set-up may have sent has to
        // go first.
        main->sent.clear();
        // A new port and login screen per call let the counts of connects, closes and loads start
        // from zero in each edge case. serverList is not replaced and stays the same object for
        // the whole test.
        port = std::make_shared<NotingPort>();
        login = std::make_shared<NotingLoginScreen>();
        GameCanvas::useSessions(port, std::make_shared<NotingPort>());
        GameCanvas::loginScreen = login;
        GameCanvas::serverListScreen = serverList;
        GameCanvas::currentScreen = nullptr;
        GameCanvas::accountScreen = nullptr;
        TitleListScreen::instance = nullptr;
        GameCanvas::currentDialog = nullptr;
        LoginScreen::isLoggingIn = false;
        LoginScreen::waitSeconds = 0;
        ServerListScreen::autoReconnect = false;
        ServerListScreen::reconnectTicks = 0;
        ServerListScreen::selectedServer = 0;
        SysUtil::adEnabled = 0;
        // Differs from the 9 that the advert test sends, so a kept interval can be told from an
        // overwritten one.
        SysUtil::adInterval = 5;
        SysUtil::adPublicId.clear();
        SysUtil::adExtra.clear();
        Npc::harvestEvent = false;
        WorldScreen::autoFightAllowed = false;
        // Shown at first, so that the input form cases can see it being hidden.
        ChatInput::getInstance()->isShown = true;
        // Two entries make 0 and 1 the valid indexes. The switch cases count on 2 being the first
        // one outside.
        useTable({{"127.0.0.1", 14001}, {"127.0.0.1", 14002}});
    }
    void TearDown() override {
        // Null for both hands the canvas back to its own sessions, so the noting ports do not
        // outlive the test.
        GameCanvas::useSessions(nullptr, nullptr);
        GameCanvas::loginScreen = nullptr;
        GameCanvas::serverListScreen = nullptr;
        GameCanvas::currentScreen = nullptr;
        useTable({});
        engine::Clock::useReal();
        HeroHandlerTest::TearDown();
    }

    // A server table in the UI language, so choosing a server loads no other texts.
    static void useTable(const std::vector<std::pair<std::string, int32_t>>& servers) {
        // The four lists are parallel, with one server at the same index in each, so they are
        // cleared and filled together.
        ServerListScreen::serverNames.clear();
        ServerListScreen::serverHosts.clear();
        ServerListScreen::serverPorts.clear();
        ServerListScreen::serverLanguages.clear();
        for (const auto& [host, p] : servers) {
            ServerListScreen::serverNames.push_back("S" + std::to_string(ServerListScreen::serverNames.size()));
            ServerListScreen::serverHosts.push_back(host);
            // The cast keeps 16 bits, so a port above 32767 turns negative here: 50000 is handed
            // over as -15536.
            ServerListScreen::serverPorts.push_back(static_cast<int16_t>(p));
            ServerListScreen::serverLanguages.push_back(UiText::language);
        }
    }

    std::shared_ptr<NotingPort> port = std::make_shared<NotingPort>();
    std::shared_ptr<NotingLoginScreen> login = std::make_shared<NotingLoginScreen>();
    std::shared_ptr<ServerListScreen> serverList = std::make_shared<ServerListScreen>();
};

// What a message leaves behind, for the table of edge cases.
struct EdgeCase {
    std::string name;
    int8_t command;
    // Built together with the whole table, before SetUp has run for the case. State that a case
    // needs therefore belongs in before.
    Bytes payload;
    // May be left empty, so the loop tests it before calling.
    std::function<void()> before;
    std::function<void()> check;
};

TEST_F(SystemMessagesTest, EdgeCases) {
    const std::vector<EdgeCase> cases{
        {"input form with no fields opens the screen empty", -125, Payload().utf("Code").byte(0).bytes(), {},
         [] {
             // Ends the check on null, because the lines below dereference the instance.
             ASSERT_TRUE(TitleListScreen::instance);
             EXPECT_EQ(GameCanvas::currentScreen, TitleListScreen::instance);
             EXPECT_TRUE(TitleListScreen::instance->fields.empty());
             EXPECT_FALSE(ChatInput::getInstance()->isShown);
         }},
        {"input form fields keep their labels and modes", -125,
         Payload().utf("Form").byte(4).utf("n").byte(0).utf("t").byte(1).utf("p").byte(2).utf("x").byte(9).bytes(), {},
         [] {
             std::vector<int32_t> modes;
             std::vector<std::string> hints;
             for (const auto& field : TitleListScreen::getInstance()->fields) {
                 modes.push_back(field->inputMode);
                 hints.push_back(field->hint);
             }
             // An unknown kind leaves the field's own text mode.
             EXPECT_EQ(modes, (std::vector<int32_t>{TextField::INPUT_NUMERIC, TextField::INPUT_ANY,
                                                    TextField::INPUT_PASSWORD, TextField::INPUT_ANY}));
             EXPECT_EQ(hints, (std::vector<std::string>{"n", "t", "p", "x"}));
         }},
        {"input form with a negative count ends before the screen", -125, Payload().utf("Form").byte(-1).utf("n").byte(0).bytes(),
         {}, [] {
             EXPECT_FALSE(TitleListScreen::instance);
             EXPECT_EQ(GameCanvas::currentScreen, nullptr);
             // Hidden although no screen opens: this step comes before the count is checked.
             EXPECT_FALSE(ChatInput::getInstance()->isShown);
         }},
        {"image sources with a negative count leave list and record", -111, Payload().shortv(-1).utf("a").byte(1).bytes(),
         [] {
             // List and record both start with entry a at version 1, so a change to either of them
             // would show.
             RecordStore::saveData("ImageSource", imageSourceRecord({{"a", 1}}));
             ImageSource::serverList = Vector<std::shared_ptr<ImageSource>>();
             ImageSource::serverList.addElement(std::make_shared<ImageSource>("a", 1));
         },
         [this] {
             EXPECT_EQ(ImageSource::serverList.size(), 1);
             EXPECT_EQ(RecordStore::loadData("ImageSource"), std::optional<Bytes>(imageSourceRecord({{"a", 1}})));
             // A refused list also sends no answer on either session.
             EXPECT_TRUE(aux->sent.empty() && main->sent.empty());
         }},
        {"image sources counting more entries than the message holds leave list and record", -111,
         Payload().shortv(5).utf("b").byte(2).bytes(),
         [] {
             RecordStore::saveData("ImageSource", imageSourceRecord({{"a", 1}}));
             ImageSource::serverList = Vector<std::shared_ptr<ImageSource>>();
             ImageSource::serverList.addElement(std::make_shared<ImageSource>("a", 1));
         },
         [] {
             // Five entries are announced and one is present. Entry b must not reach the list
             // before the shortage is noticed.
             ASSERT_EQ(ImageSource::serverList.size(), 1);
             EXPECT_EQ(ImageSource::serverList.elementAt(0)->name, "a");
             EXPECT_EQ(RecordStore::loadData("ImageSource"), std::optional<Bytes>(imageSourceRecord({{"a", 1}})));
         }},
        {"spin text of kind 2 changes nothing", -126, Payload().byte(2).utf("x").bytes(), {},
         [this] {
             // The next test sets these texts with kinds 0 and 1. Kind 2 must touch neither.
             EXPECT_EQ(world->letterText, "");
             EXPECT_EQ(world->letterResult, "");
         }},
        {"server data of length 0 stores an empty record", -110, Payload().byte(0).intv(12).shortv(0).bytes(), {},
         [] { EXPECT_EQ(RecordStore::loadData("12"), std::optional<Bytes>(Bytes{})); }},
        {"server data under a negative id keeps the id's text as its name", -110,
         Payload().byte(0).intv(-7).shortv(2).byte(5).byte(6).bytes(), {},
         [] {
             EXPECT_EQ(RecordStore::loadData("-7"), std::optional<Bytes>(Bytes{5, 6}));
             // The record's name is the id in decimal with its sign, and it must also lead to a
             // file that exists on disk.
             EXPECT_TRUE(std::filesystem::exists(RecordStore::folder() + "/" + RecordStore::fileName("-7")));
         }},
        {"server data of a negative length stores nothing", -110, Payload().byte(0).intv(13).shortv(-1).byte(1).bytes(), {},
         [] { EXPECT_EQ(RecordStore::loadData("13"), std::nullopt); }},
        {"server data longer than the bytes left stores nothing", -110,
         Payload().byte(0).intv(14).shortv(3).byte(1).byte(2).bytes(), {},
         [] { EXPECT_EQ(RecordStore::loadData("14"), std::nullopt); }},
        {"server data of another kind is ignored", -110, Payload().byte(2).intv(15).bytes(), {},
         [this] { EXPECT_TRUE(main->sent.empty()); }},
        {"a switch to a server outside the table changes nothing", 48, Payload().byte(2).bytes(),
         [] { ServerListScreen::selectedServer = 1; },
         [this] {
             // Set to 1 beforehand, so a fall back to entry 0 would be noticed. Index 2 is one
             // past the end of the table.
             EXPECT_EQ(ServerListScreen::selectedServer, 1);
             EXPECT_FALSE(ServerListScreen::autoReconnect);
             // No close was asked for, so a refused switch keeps the present connection.
             EXPECT_EQ(port->closes, 0);
         }},
        {"a switch to a negative index changes nothing", 48, Payload().byte(-1).bytes(), {},
         [this] {
             EXPECT_EQ(ServerListScreen::selectedServer, 0);
             EXPECT_FALSE(ServerListScreen::autoReconnect);
             EXPECT_EQ(port->closes, 0);
         }},
        {"relogin with a value other than 1 does nothing", -102, Payload().byte(2).bytes(), {},
         [this] {
             // Only the value 1 orders a login; with 2 neither a request nor the logging-in flag
             // may result.
             EXPECT_TRUE(main->sent.empty());
             EXPECT_FALSE(LoginScreen::isLoggingIn);
         }},
        {"world event 100 starts the screen effect", -117, Payload().byte(100).bytes(),
         [] { WorldScreen::getInstance()->eventTicks = 40; },
         [] {
             EXPECT_TRUE(WorldScreen::getInstance()->eventOn);
             // Starts at 40, so the 0 shows that a new event restarts the count.
             EXPECT_EQ(WorldScreen::getInstance()->eventTicks, 0);
             EXPECT_EQ(WorldScreen::getInstance()->eventKind, 100);
             EXPECT_FALSE(Npc::harvestEvent);
         }},
        {"world event 101 starts the harvest", -117, Payload().byte(101).bytes(), {},
         [] {
             // The two events are kept apart: 101 raises the harvest flag and leaves eventOn
             // alone, while 100 does the reverse.
             EXPECT_TRUE(Npc::harvestEvent);
             EXPECT_FALSE(WorldScreen::getInstance()->eventOn);
         }},
        {"another world event only keeps its kind", -117, Payload().byte(-3).bytes(),
         [] { WorldScreen::getInstance()->eventTicks = 40; },
         [] {
             EXPECT_EQ(WorldScreen::getInstance()->eventKind, -3);
             EXPECT_EQ(WorldScreen::getInstance()->eventTicks, 0);
             // For a number with no effect of its own, the kind is stored and the ticks restart,
             // but neither flag goes on.
             EXPECT_FALSE(WorldScreen::getInstance()->eventOn || Npc::harvestEvent);
         }},
        {"auto-fight is allowed only by 1", -116, Payload().byte(2).bytes(), [] { WorldScreen::autoFightAllowed = true; },
         [] { EXPECT_FALSE(WorldScreen::autoFightAllowed); }},
        {"the corner badge shows only for 1", -89, Payload().byte(1).bytes(), [] { GameCanvas::showAgeBadge = false; },
         [] { EXPECT_TRUE(GameCanvas::showAgeBadge); }},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown once more at the end. The
        // extra pair keeps the static state of one case out of the next. The checks reach port
        // through this, so they see the one made here.
        SetUp();
        if (c.before) c.before();
        // An exception would otherwise end the whole test; this way it fails one case and the loop
        // goes on.
        EXPECT_NO_THROW(dispatch(c.command, c.payload));
        c.check();
        TearDown();
    }
}

// The cases share one scene with no reset between them, so each check looks at fields of its own.
TEST_F(SystemMessagesTest, EachCommandReadsItsFieldsInOrder) {
    struct Case {
        std::string name;
        int8_t command;
        Bytes payload;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"running text", 93, Payload().utf("!Sale").bytes(),
         [] { EXPECT_EQ(WorldScreen::runningTexts.lastElement(), "Sale"); }},
        {"spinning letters", -126, Payload().byte(1).byte(9).utf("ABCD").utf("Won").bytes(),
         [] {
             // Result and letters come from separate strings: the second one is kept as text,
             // while the first is expected as one character code per letter.
             EXPECT_EQ(WorldScreen::getInstance()->letterResult, "Won");
             EXPECT_EQ(WorldScreen::getInstance()->letterTarget, (std::vector<int32_t>{'A', 'B', 'C', 'D'}));
         }},
        {"info text", -126, Payload().byte(0).utf("Gate opens").bytes(),
         [] { EXPECT_EQ(WorldScreen::getInstance()->letterText, "Gate opens"); }},
        {"advert ids", 121, Payload().utf("pub").utf("extra").bytes(),
         [] {
             EXPECT_EQ(SysUtil::adPublicId, "pub");
             EXPECT_EQ(SysUtil::adExtra, "extra");
         }},
        {"relogin wait", 122, Payload().shortv(30).bytes(), [] { EXPECT_EQ(LoginScreen::waitSeconds, 30); }},
        {"travel", -105, Payload().shortv(21).byte(3).bytes(),
         [] {
             ASSERT_TRUE(TravelScreen::instance);
             EXPECT_EQ(GameCanvas::currentScreen, TravelScreen::instance);
             EXPECT_EQ(TravelScreen::instance->durationSeconds, 21);
             EXPECT_EQ(TravelScreen::instance->vehicle, 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dispatch(c.command, c.payload);
        c.check();
    }
}

// The fields are a text, the enabled flag and the interval. The flag is applied although the first
// message ends right after it, and the interval stays at the 5 from SetUp. The second message
// carries 9 and replaces it.
TEST_F(SystemMessagesTest, AdvertSettingsEndingAfterEnabledKeepTheStoredInterval) {
    dispatch(114, Payload().utf("ignored").byte(1).bytes());
    EXPECT_EQ(SysUtil::adEnabled, 1);
    EXPECT_EQ(SysUtil::adInterval, 5);
    dispatch(114, Payload().utf("ignored").byte(0).byte(9).bytes());
    EXPECT_EQ(SysUtil::adEnabled, 0);
    EXPECT_EQ(SysUtil::adInterval, 9);
}

TEST_F(SystemMessagesTest, APayloadOneFieldShortKeepsWhatWasRead) {
    dispatch(121, Payload().utf("pub-1").bytes());
    EXPECT_EQ(SysUtil::adPublicId, "pub-1");
    // SetUp cleared this field, so the check shows that the missing second string wrote nothing.
    EXPECT_EQ(SysUtil::adExtra, "");

    // The second field of the form lacks its mode: the first field is set up, the second not.
    dispatch(-125, Payload().utf("Form").byte(2).utf("a").byte(0).utf("b").bytes());
    const auto& fields = TitleListScreen::getInstance()->fields;
    // Two fields exist although only one was complete, so they are made from the count before
    // their contents are read. The size must also hold before the indexes below are used.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(GameCanvas::currentScreen, TitleListScreen::instance);
    EXPECT_EQ(fields[0]->hint, "a");
    EXPECT_EQ(fields[0]->inputMode, TextField::INPUT_NUMERIC);
    EXPECT_EQ(fields[1]->inputMode, TextField::INPUT_ANY);
}

TEST_F(SystemMessagesTest, AccountFormClearsTheLoadingFlagsAndOpensTheForm) {
    // Both flags are raised first, so the test can see the message lower them.
    LoginScreen::isLoggingIn = true;
    Char::loadingMap = true;
    dispatch(42, Payload().byte(1).bytes());
    EXPECT_FALSE(LoginScreen::isLoggingIn);
    EXPECT_FALSE(Char::loadingMap);
    ASSERT_TRUE(GameCanvas::accountScreen);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::accountScreen);
    EXPECT_EQ(GameCanvas::accountScreen->fullNameField->text, "Nguyễn Văn A");
}

TEST_F(SystemMessagesTest, ANewAccountIsStoredForTheServerAndLoggedInWithoutPassword) {
    // The selected index ends up in the record's name, userAo1 below, which keeps new accounts
    // apart by server.
    ServerListScreen::selectedServer = 1;
    login->isGuest = false;
    dispatch(-101, Payload().utf("fresh01").bytes());
    EXPECT_TRUE(login->isGuest);
    // The noting port reports no connection, so the login has to open one, and just once.
    EXPECT_EQ(port->connects.size(), 1u);
    EXPECT_EQ(RecordStore::loadString("userAo1"), std::optional<std::string>("fresh01"));
    ASSERT_EQ(main->sent.size(), 2u);
    // A new account logs in with an empty password and a closing 1. The logins with a stored
    // account in the tests below close with 0.
    const Bytes expected = Payload().byte(0).utf("fresh01").utf("").utf(GameApp::version).byte(1).bytes();
    EXPECT_EQ(main->sent[1].command, -29);
    EXPECT_EQ(main->sent[1].payload, expected);
}

TEST_F(SystemMessagesTest, ReloginCountsDownOncePerSecondThenReconnectsWithTheStoredAccount) {
    engine::Clock::useManual(1'000'000);
    GameCanvas::currentDialog = std::make_shared<Dialog>();
    dispatch(122, Payload().shortv(3).bytes());
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    // The countdown is measured from this stamp, which is why the clock is set by hand before the
    // message arrives.
    EXPECT_EQ(LoginScreen::reloginStart, 1'000'000);

    std::vector<int32_t> shown{LoginScreen::waitSeconds};
    for (int second = 0; second < 3; ++second) {
        // 999 ms fall just short of a second and the 1 ms below completes it. Three rounds
        // therefore show 3, 2, 1, 0, and a count that came early would fail inside its round.
        engine::Clock::advance(999);
        login->update();
        EXPECT_EQ(LoginScreen::waitSeconds, shown.back()) << "no count within a second";
        EXPECT_EQ(login->loads, 0);
        engine::Clock::advance(1);
        login->update();
        shown.push_back(LoginScreen::waitSeconds);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 2, 1, 0}));
    // Reaching 0 closes the old connection once and loads the account once. update() goes on being
    // called afterwards, so the five seconds below must not start either again.
    EXPECT_EQ(port->closes, 1);
    EXPECT_EQ(login->loads, 1);
    engine::Clock::advance(5000);
    login->update();
    EXPECT_EQ(login->loads, 1);
}

TEST_F(SystemMessagesTest, ASwitchConnectsToTheChosenEntryOnTheFiftiethTickAndLogsInOnTheHundredth) {
    RecordStore::saveString("acc", "player1");
    RecordStore::saveString("pass", "secret");
    ServerListScreen::autoReconnect = false;
    dispatch(48, Payload().byte(1).bytes());
    EXPECT_EQ(ServerListScreen::selectedServer, 1);
    EXPECT_TRUE(ServerListScreen::autoReconnect);
    // The baseline for the connects that follow, so that one made while handling the switch itself
    // would not disturb the count.
    const size_t connectsAfterSwitch = port->connects.size();
    // Leaves the list to the login at the end, which is then compared by index.
    main->sent.clear();

    // Stops one tick short of the connect. The single update below is number 50 and must use port
    // 14002, the entry at index 1.
    for (int tick = 1; tick <= 49; ++tick) serverList->update();
    EXPECT_EQ(port->connects.size(), connectsAfterSwitch);
    serverList->update();   // 50
    ASSERT_EQ(port->connects.size(), connectsAfterSwitch + 1);
    EXPECT_EQ(port->connects.back(), (std::pair<std::string, int32_t>{"127.0.0.1", 14002}));
    for (int tick = 51; tick <= 99; ++tick) serverList->update();
    // No login may go out between the connect and tick 100, and the reconnect flag has to stay up,
    // since the login still depends on it.
    EXPECT_TRUE(main->sent.empty());
    EXPECT_TRUE(ServerListScreen::autoReconnect);

    serverList->update();   // 100
    // With the flag down the cycle is over, so the extra update at the end of the test must leave
    // the two messages as they are.
    EXPECT_FALSE(ServerListScreen::autoReconnect);
    ASSERT_EQ(main->sent.size(), 2u);
    EXPECT_EQ(main->sent[0].command, -29);
    EXPECT_EQ(main->sent[0].payload,
              Payload().byte(0).utf("player1").utf("secret").utf(GameApp::version).byte(0).bytes());
    EXPECT_EQ(main->sent[1].command, -38);
    serverList->update();
    EXPECT_EQ(main->sent.size(), 2u);
}

// --- requests on the stand-in server -------------------------------------------------------

// A command no handler or request uses: sent last, it shows that nothing else went out before.
constexpr int8_t kMarker = 55;

class SystemMessagesServerTest : public WithServerSession<SystemMessagesTest> {
protected:
    void SetUp() override {
        // Must come first: the base set-up installs the noting ports, and run later it would
        // replace the real sessions again.
        WithServerSession::SetUp();
        // The canvas's view of the sessions: the real ones.
        GameCanvas::useSessions(nullptr, nullptr);
    }
};

// The server sends both messages before it waits for anything, then expects each to be answered
// under its own number, without content and in the same order.
TEST_F(SystemMessagesServerTest, EchoesAreAnsweredAtOnce) {
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22})
        .send(-121)
        .send(-120)
        .expect(-121, [](ByteReader& r) { return r.available() == 0; }, "empty")
        .expect(-120, [](ByteReader& r) { return r.available() == 0; }, "empty");
    server.start();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return server.stepsDone() >= 6; }));
    expectClean(server);
}

// Kind 1 asks for a stored record. A record that exists comes back as kind, id, short length and
// bytes: 1, 77, 3, then 1 2 3. For a missing one the id field holds -1 and the message ends there,
// so 78 does not appear in the answer.
TEST_F(SystemMessagesServerTest, ServerDataIsFetchedWithAndWithoutARecord) {
    RecordStore::saveData("77", {1, 2, 3});
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22})
        .send(-110, Payload().byte(1).intv(77).bytes())
        .send(-110, Payload().byte(1).intv(78).bytes())
        .expect(-110)
        .expect(-110);
    server.start();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return server.stepsDone() >= 6; }));
    expectClean(server);
    const auto sent = requests(server);
    // Has to hold before the two answers are read by index.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].payload, Payload().byte(1).intv(77).shortv(3).byte(1).byte(2).byte(3).bytes());
    EXPECT_EQ(sent[1].payload, Payload().byte(1).intv(-1).bytes());
}

TEST_F(SystemMessagesServerTest, AnUnchangedImageListAsksForNothingAndRewritesTheRecord) {
    // Names and versions match the announcement below exactly, so no image is out of date and the
    // answer is a count of 0.
    const std::vector<std::pair<std::string, int8_t>> list{{"hair", 2}, {"cape", 7}};
    // Bytes after the entries go with the rewrite: the record was written again.
    RecordStore::saveData("ImageSource", imageSourceRecord(list, {9, 9}));
    Payload announcement;
    announcement.shortv(2).utf("hair").byte(2).utf("cape").byte(7);
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22})
        .send(-111, announcement.bytes())
        .expect(-111, [](ByteReader& r) { return r.available() == 2 && r.readShort() == 0; }, "an empty list");
    server.start();
    session->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return server.stepsDone() >= 5; }));
    expectClean(server);
    EXPECT_EQ(RecordStore::loadData("ImageSource"), std::optional<Bytes>(imageSourceRecord(list)));
}

TEST_F(SystemMessagesServerTest, ReloginOrderedFromOutsideTheServerTableSendsNothing) {
    // An account is stored, so the absence of a login cannot come from having nothing to log in
    // with.
    RecordStore::saveString("acc", "player1");
    RecordStore::saveString("pass", "secret");
    FakeGameServer server;
    // The table names this host on another port only.
    useTable({{"127.0.0.1", server.port() + 1}});
    // The permit after the order shows that the order was handled.
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22})
        .send(-102, Payload().byte(1).bytes())
        .send(-116, Payload().byte(1).bytes())
        .expect(kMarker);
    server.start();
    session->connect("127.0.0.1", server.port());
    // SetUp lowered this flag and the permit raises it. The marker goes out only after that, so a
    // login caused by the order would stand ahead of it.
    ASSERT_TRUE(pumpUntil([] { return WorldScreen::autoFightAllowed; }));
    session->sendMessage(std::make_shared<NetMessage>(kMarker));
    expectClean(server);
    EXPECT_TRUE(requests(server).size() == 1 && requests(server)[0].command == kMarker);
    EXPECT_FALSE(LoginScreen::isLoggingIn);
}

TEST_F(SystemMessagesServerTest, AfterASwitchToAnotherTableEntryReloginThereLogsIn) {
    RecordStore::saveString("acc", "player1");
    RecordStore::saveString("pass", "secret");
    tsupport::TempDir logs{"tessera-system-log"};
    // Logging covers the whole exchange, so the search at the end includes what is written while
    // the password is being sent.
    engine::log::setTarget(logs.file("error.log"));
    engine::log::setEnabled(true);
    FakeGameServer first, second;
    useTable({{"127.0.0.1", first.port()}, {"127.0.0.1", second.port()}});
    // The session starts at the first server, so the switch to index 1 is a real change of server.
    GameApp::serverHost = "127.0.0.1";
    GameApp::serverPort = first.port();
    // The script ends with the client's close, so it can only finish if the switch drops the old
    // connection.
    first.accept().expectKeyRequest().sendKey({0x11, 0x22}).send(48, Payload().byte(1).bytes()).expectClientClose();
    second.accept()
        .expectKeyRequest()
        .sendKey({0x33, 0x44})
        .send(-102, Payload().byte(1).bytes())
        .expect(-29, [](ByteReader& r) {
            return r.readByte() == 0 && r.readUTF() == "player1" && r.readUTF() == "secret" &&
                   r.readUTF() == GameApp::version && r.readByte() == 0;
        }, "the stored account")
        .expect(kMarker);
    first.start();
    second.start();
    GameCanvas::connectToServer();
    // The flag shows that the switch was handled. The connect to the second server waits for the
    // ticks below.
    ASSERT_TRUE(pumpUntil([] { return ServerListScreen::autoReconnect; }));
    expectClean(first);

    // The loop ends on the tick that connects. The login that follows is therefore the answer to
    // the -102 order, not the one the server list sends by itself at a later tick.
    for (int tick = 1; tick <= ServerListScreen::kReconnectTick; ++tick) serverList->update();
    EXPECT_EQ(session->port(), second.port());
    // Waiting for this flag puts the marker behind the login, in the order the second script
    // expects.
    ASSERT_TRUE(pumpUntil([] { return LoginScreen::isLoggingIn; }));
    session->sendMessage(std::make_shared<NetMessage>(kMarker));
    expectClean(second);

    // Closed before the log is read, so entries written on closing are searched as well.
    session->close();
    engine::log::setTarget("");
    std::ifstream in(logs.file("error.log"), std::ios::binary);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The password has just gone out in the -29 login, and its text must not turn up in the log.
    EXPECT_EQ(logged.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace herotest
