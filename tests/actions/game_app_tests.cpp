// The application object: what its init wires together, leaving, and opening links.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "device/Settings.h"
#include "engine/Threads.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "screens/LogoScreen.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/ScreenSetup.h"

namespace {

// Runs a real host on the harness with the real sessions in place, where the other tests of this
// group use fakes.
class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<Main>();
        h.start(*host);
        // The application object must exist once this step has run. If it does not, the fatal
        // assertion keeps the test body from running and using a null instance.
        h.fixedStep(Main::kSetUpStep);
        ASSERT_TRUE(GameApp::instance);
    }
    // One test opens real connections, and the sessions are shared objects that outlive it, so
    // both are closed after each test.
    void TearDown() override {
        Session_ME::getInstance()->close();
        AuxSession::getInstance()->close();
    }
    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
};

// The flag stays set once the screen has been left, so it can be checked at any later point.
class LeaveRecordingScreen : public GameScreen {
public:
    void onLeave() override { left = true; }
    bool left = false;
};

}  // namespace

// Checks the state that the set-up leaves behind without calling anything further.
TEST_F(GameAppTest, InitWiresScreenSetupCanvasAndLogoScreenInOrder) {
    EXPECT_EQ(GameApp::instance, Main::midlet.get());
    EXPECT_EQ(GameApp::canvas, GameCanvas::instance);
    // The screen set-up exists before the canvas, which takes its size from it.
    ASSERT_TRUE(ScreenSetup::instance);
    EXPECT_EQ(ScreenSetup::instance->canvas, GameCanvas::instance.get());
    EXPECT_EQ(GameCanvas::width, ScreenSetup::instance->getWidth());
    EXPECT_GT(GameCanvas::width, 0);
    EXPECT_TRUE(GameCanvas::serverListScreen);
    ASSERT_TRUE(LogoScreen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(LogoScreen::instance));
    // The two sessions carry opposite flags, which is how their reports can be told apart.
    EXPECT_FALSE(AuxSession::isMain);
    EXPECT_TRUE(Session_ME::isMain);
    // The version marker the canvas writes carries the version text as its name.
    EXPECT_EQ(GameApp::version, "1.0.2");
    EXPECT_EQ(RecordStore::loadByte("1.0.2"), 1);
    EXPECT_EQ(GameApp::serverHost, "127.0.0.1");
    EXPECT_EQ(GameApp::serverPort, 14445);
    EXPECT_EQ(std::string(Settings::defaultGameHost), "127.0.0.1");
}

TEST_F(GameAppTest, LogoScreenIsMadeCurrentWithoutLeavingThePreviousScreen) {
    auto previous = std::make_shared<LeaveRecordingScreen>();
    GameCanvas::currentScreen = previous;
    // Any value but 0 would do: it makes the restart of the logo screen's counter visible.
    LogoScreen::tick = 12;
    // Constructing the object is enough to run the init again: GameApp::instance moves to it and
    // the logo screen becomes current. The previous screen's onLeave is not called, unlike in a
    // normal change of screen.
    GameApp again;
    EXPECT_FALSE(previous->left);
    EXPECT_EQ(LogoScreen::tick, 0);
    EXPECT_EQ(GameApp::instance, &again);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(LogoScreen::instance));
    EXPECT_NE(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(previous));
}

// Both sessions report to the message handler, each with its own session flag.
TEST_F(GameAppTest, BothSessionsReportTheirConnectsToTheHandler) {
    // A connect still pending from before would satisfy the wait at once.
    GameMessageHandler::connectedPending.clear();
    tsupport::FakeGameServer mainServer(true), auxServer(false);
    // Each server is told what to expect before it starts: one connection that sends a key
    // request.
    mainServer.accept().expectKeyRequest();
    auxServer.accept().expectKeyRequest();
    mainServer.start();
    auxServer.start();

    Session_ME::getInstance()->connect("127.0.0.1", mainServer.port());
    // The connect is reported some time after the call returns, so the test waits for the flag
    // instead of reading it once.
    EXPECT_TRUE(tsupport::FakeGameServer::waitUntil([] { return GameMessageHandler::connectedPending.isPending(true); }));
    // This has to be checked before the second session connects; afterwards its flag is expected
    // to be set.
    EXPECT_FALSE(GameMessageHandler::connectedPending.isPending(false));
    AuxSession::getInstance()->connect("127.0.0.1", auxServer.port());
    EXPECT_TRUE(tsupport::FakeGameServer::waitUntil([] { return GameMessageHandler::connectedPending.isPending(false); }));
    // Confirms that the servers got through their expected steps, which the handler's flags alone
    // do not show.
    EXPECT_TRUE(mainServer.waitDone());
    EXPECT_TRUE(auxServer.waitDone());
}

// The case that must not quit comes first. After a successful request, quitRequested() could no
// longer show that the other client type was ignored.
TEST_F(GameAppTest, ExitLeavesExceptOnKindSix) {
    Main::typeClient = Main::WINDOWSPHONE;
    GameApp::exitApp();
    EXPECT_FALSE(h.engine().quitRequested());
    Main::typeClient = Main::PC_VERSION;
    GameApp::exitApp();
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(GameAppTest, PlatformRequestOpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Replaces the real opener, so no browser starts and the addresses that get through can be
    // compared.
    GameApp::urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    struct Row {
        const char* url;
        bool opens;
    };
    const Row rows[] = {
        {"http://example.org/", true},
        {"https://example.org/a?b=c", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"sms:123", false},
        {"http://", false},
        {"http://example.org/ --flag", false},
        {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        opened.clear();
        if (row.opens) {
            EXPECT_NO_THROW(GameApp::platformRequest(row.url));
            EXPECT_EQ(opened, (std::vector<std::string>{row.url}));
        } else {
            // A refusal throws, and the empty list shows that the opener was not called at all.
            EXPECT_THROW(GameApp::platformRequest(row.url), std::runtime_error);
            EXPECT_TRUE(opened.empty());
        }
    }
    // A browser that cannot open the page is a failure the caller sees.
    GameApp::urlOpener = [](const std::string&) { return false; };
    // This same address was accepted above, so the exception here can only come from the opener's
    // false.
    EXPECT_THROW(GameApp::platformRequest("http://example.org/"), std::runtime_error);
}
