// The connection events the canvas tick takes from the listener: connects, lost and failed
// sessions, the start-up walk over the default servers, and the sessions' hand-over hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "actions_fixture.h"
#include "device/ByteReader.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/SessionHooks.h"
#include "panel/GamePanel.h"
#include "screens/LogoScreen.h"
#include "ui/BubbleManager.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/TopNotice.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

using namespace actionstest;

namespace {

// Matches a whole entry, so it tells whether a call was logged but not when or how often.
bool contains(const Log& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// What every lost or failed connection does first: no queued request survives it.
const Log kQueuesDropped{"main.clearSendQueue", "aux.clearSendQueue"};

// Builds the expected log of a drop followed by rest, working on a copy so that the shared
// constant stays as it is. For example {"main.connect h0:14445"} gives main.clearSendQueue,
// aux.clearSendQueue, main.connect h0:14445, in that order.
Log afterDrop(const Log& rest) {
    Log out = kQueuesDropped;
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace

// raise() only marks the event, and the work happens in the tick that takes it. Its argument is
// the session flag: true for the main session, false for the second one.
TEST_F(ActionsTest, MainConnectTakesTheChosenServerSavesItAndDescribesTheClient) {
    GameMessageHandler::connectedPending.raise(true);
    tick();

    // The set-up selects index 1 of the table, hence host h1 and port 14446. The index and the
    // joined "host:port" text are saved as separate records.
    EXPECT_EQ(GameApp::serverHost, "h1");
    EXPECT_EQ(GameApp::serverPort, 14446);
    EXPECT_EQ(ServerListScreen::connectionState, 2);
    EXPECT_EQ(RecordStore::loadByte("svselect"), 1);
    EXPECT_EQ(RecordStore::loadString("LMIPlink"), std::optional<std::string>("h1:14446"));
    // The client information goes out on the main session; request 126 has no device text to send.
    ASSERT_EQ(mainSession->sent.size(), 1u);
    EXPECT_EQ(clientInfoCount(*mainSession), 1);
    // Each read moves the reader on by one byte, so the two reads below must keep the payload's
    // order: sub-command first, then client type.
    ByteReader r(mainSession->sent[0]->getData());
    EXPECT_EQ(r.readByte(), 2);
    EXPECT_EQ(r.readByte(), Main::typeClient);
    EXPECT_TRUE(auxSession->sent.empty());
    // The tick has consumed the event, so a later tick does not send the client information again.
    EXPECT_FALSE(GameMessageHandler::connectedPending.load());
}

// Runs the same connect once per session. With two messages sent, one of them the client
// information, finding 126 at index 1 also proves that the client information went first.
TEST_F(ActionsTest, ConnectsFollowTheClientInformationWithTheDeviceTextOnTheSameSession) {
    SysUtil::deviceText = "dev";
    GameMessageHandler::connectedPending.raise(true);
    tick();
    ASSERT_EQ(mainSession->sent.size(), 2u);
    EXPECT_EQ(clientInfoCount(*mainSession), 1);
    EXPECT_EQ(mainSession->wire()[1], (std::pair<int, tsupport::Bytes>{126, tsupport::utf("dev")}));

    // The fake keeps what it was handed, so the first half's messages must go before the check
    // that the second connect sends nothing here.
    mainSession->sent.clear();
    AuxSession::connected = true;   // as when its connect is reported
    AuxSession::connecting = false;
    GameMessageHandler::connectedPending.raise(false);
    tick();
    EXPECT_TRUE(mainSession->sent.empty());
    ASSERT_EQ(auxSession->sent.size(), 2u);
    EXPECT_EQ(clientInfoCount(*auxSession), 1);
    EXPECT_EQ(auxSession->wire()[1], (std::pair<int, tsupport::Bytes>{126, tsupport::utf("dev")}));
}

// The counterpart of the main connect: the saved index still reads -1, as with no record, and the
// game address stays at its default although server 1 is selected.
TEST_F(ActionsTest, SecondSessionConnectDescribesTheClientThereAndSavesNothing) {
    GameMessageHandler::connectedPending.raise(false);
    tick();

    EXPECT_EQ(clientInfoCount(*auxSession), 1);
    EXPECT_TRUE(mainSession->sent.empty());
    EXPECT_EQ(auxSession->sent.size(), 1u);
    EXPECT_EQ(RecordStore::loadByte("svselect"), -1);
    EXPECT_EQ(GameApp::serverHost, Settings::defaultGameHost);
}

// Index 7 lies outside the table of three, so no address is taken from it and no index is saved.
// The link record is still written, from the address that was already set.
TEST_F(ActionsTest, MainConnectWithASelectionOutsideTheTableKeepsTheAddressAndStillDescribesTheClient) {
    ServerListScreen::selectedServer = 7;
    GameApp::serverHost = "10.1.1.1";
    GameApp::serverPort = 15000;
    GameMessageHandler::connectedPending.raise(true);
    tick();

    EXPECT_EQ(GameApp::serverHost, "10.1.1.1");
    EXPECT_EQ(RecordStore::loadByte("svselect"), -1);
    EXPECT_EQ(RecordStore::loadString("LMIPlink"), std::optional<std::string>("10.1.1.1:15000"));
    EXPECT_EQ(clientInfoCount(*mainSession), 1);
}

// The loss is handled over two ticks. The first drops the queues, lets both sessions process their
// messages, shows the dialog and sets backToLoginPending. The second carries out the return, so
// the screen must still be the old one in between.
TEST_F(ActionsTest, LostMainSessionEndsOnTheServerListWithItsDialog) {
    Char::loadingMap = true;
    ServerListScreen::connectionState = 2;
    GameMessageHandler::disconnectedPending.raise(true);
    // Both events are pending for the same session. Were the failed connect kept, its own handling
    // would follow and put up the "Lost connection" text instead.
    GameMessageHandler::connectFailPending.raise(true);   // dropped by the lost session
    tick();

    EXPECT_EQ(log, afterDrop({"main.processMessages", "aux.processMessages"}));
    EXPECT_EQ(dialogText(), "Connect fail, please try again");
    EXPECT_EQ(GameCanvas::messageDialog->center->actionId, GameCanvas::kActionCloseMessage);
    EXPECT_FALSE(Char::loadingMap);
    EXPECT_EQ(ServerListScreen::connectionState, 0);
    EXPECT_TRUE(canvas().backToLoginPending);
    EXPECT_FALSE(GameMessageHandler::connectFailPending.load());
    EXPECT_EQ(GameCanvas::currentScreen, world);

    // Emptied so that the next comparison sees the second tick alone.
    log.clear();
    tick();
    // The next tick resets the game state: both sessions close, the server list shows, and the
    // dialog stays on top of it.
    EXPECT_EQ(log, (Log{"main.close", "aux.close", "serverList.switchToMe", "world.onLeave"}));
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(serverList));
    EXPECT_EQ(dialogText(), "Connect fail, please try again");
    EXPECT_FALSE(canvas().backToLoginPending);
}

// Here the loss comes on the server list with another client type. The dialog is left out, but the
// return to the login is still scheduled.
TEST_F(ActionsTest, LostMainSessionOnKindSixLoginFlowShowsNoDialog) {
    Main::typeClient = Main::WINDOWSPHONE;
    GameCanvas::currentScreen = serverList;
    GameMessageHandler::disconnectedPending.raise(true);
    tick();
    EXPECT_EQ(dialogText(), "");
    EXPECT_TRUE(canvas().backToLoginPending);
}

// A lost or failed second session: what follows depends on the screen, the fallback flag and,
// for a failed one, the server list's retry flag.
TEST_F(ActionsTest, SecondSessionLostOrFailedFollowsTheCurrentScreen) {
    // The trace text prints these as numbers: world is 0, serverList 1 and login 2.
    enum class Where { world, serverList, login };
    struct Row {
        bool lost;
        Where where;
        bool fallback;
        bool retry;
        bool showsServerList;
        bool backToLogin;
        std::string dialog;
    };
    const std::string lostText = "Connect fail, please try again";
    const std::string failText = "Lost connection Beta";
    // The rows give these rules. On the world screen a loss has no visible result, and with the
    // fallback flag set neither the server list nor the login reacts. Without it, a loss on the
    // server list shows the list again, while a failed connect does so only with the retry flag.
    // On the login screen both kinds show their dialog and schedule the return.
    const Row rows[] = {
        {true, Where::world, false, false, false, false, ""},
        {true, Where::serverList, false, false, true, false, ""},
        {true, Where::serverList, true, false, false, false, ""},
        {true, Where::login, false, false, false, true, lostText},
        {true, Where::login, true, false, false, false, ""},
        {false, Where::serverList, false, false, false, false, ""},
        {false, Where::serverList, false, true, true, false, ""},
        {false, Where::serverList, true, true, false, false, ""},
        {false, Where::login, false, false, false, true, failText},
        {false, Where::login, true, false, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.lost ? "lost" : "failed") + " on screen " +
                     std::to_string(static_cast<int>(row.where)) + " fallback " + std::to_string(row.fallback) +
                     " retry " + std::to_string(row.retry));
        // The screen is set afresh for each row because a row may change it, as the second one
        // does by switching to the server list.
        auto login = std::make_shared<RecordingLogin>(log);
        GameCanvas::loginScreen = login;
        GameCanvas::currentScreen = row.where == Where::world        ? std::static_pointer_cast<GameScreen>(world)
                                    : row.where == Where::serverList ? std::static_pointer_cast<GameScreen>(serverList)
                                                                     : std::static_pointer_cast<GameScreen>(login);
        // Results of one row must not reach the next. The fourth row leaves a dialog and a pending
        // return behind, which would make the fifth row, expecting neither, fail.
        GameCanvas::currentDialog = nullptr;
        canvas().backToLoginPending = false;
        RequestSender::resourceOverMain = row.fallback;
        ServerListScreen::retryOnFail = row.retry;
        // A lost main session sets this to 0, so starting from 2 makes a wrong change visible.
        ServerListScreen::connectionState = 2;
        log.clear();

        (row.lost ? GameMessageHandler::disconnectedPending : GameMessageHandler::connectFailPending).raise(false);
        tick();

        // Compares just the first two entries, since what follows depends on the row. The min
        // keeps the end iterator inside a log that is shorter than two.
        EXPECT_EQ(Log(log.begin(), log.begin() + std::min<size_t>(log.size(), 2)), kQueuesDropped);
        EXPECT_EQ(contains(log, "serverList.switchToMe"), row.showsServerList);
        EXPECT_EQ(canvas().backToLoginPending, row.backToLogin);
        EXPECT_EQ(dialogText(), row.dialog);
        // The second session never changes the main session's state.
        EXPECT_EQ(ServerListScreen::connectionState, 2);
    }
}

// The walk keeps its state between ticks, so the three failures have to be raised one after
// another. Starting from selected server 1, the first failure connects to index 0 (h0:14445), the
// second to index 2 (h2:14447), and the third finds nothing left to try.
TEST_F(ActionsTest, FailedConnectsFromTheLogoScreenWalkServersZeroAndTwoThenGiveUp) {
    GameCanvas::currentScreen = LogoScreen::instance;
    ASSERT_TRUE(LogoScreen::instance);

    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_EQ(log, afterDrop({"main.connect h0:14445"}));
    EXPECT_EQ(ServerListScreen::selectedServer, 0);
    // The new choice is saved as soon as the attempt starts, without waiting for a connect event.
    EXPECT_EQ(RecordStore::loadByte("svselect"), 0);
    EXPECT_EQ(GameApp::serverHost, "h0");

    log.clear();
    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_EQ(log, afterDrop({"main.connect h2:14447"}));
    EXPECT_EQ(ServerListScreen::selectedServer, 2);
    EXPECT_EQ(RecordStore::loadByte("svselect"), 2);
    // No dialog appears while the walk still has a server to try.
    EXPECT_EQ(dialogText(), "");

    log.clear();
    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_EQ(log, kQueuesDropped);
    EXPECT_EQ(dialogText(), "Error! please restart game.");
    // The dialog alone must not quit the application, so the request is checked both before and
    // after its command is performed.
    const std::shared_ptr<Command> quit = GameCanvas::messageDialog->center;
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->actionId, GameCanvas::kActionExit);
    EXPECT_FALSE(h.engine().quitRequested());
    quit->perform();
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(ActionsTest, LogoScreenFallbackGivesUpAtOnceWithoutAParsedTableAndSkipsMissingServers) {
    GameCanvas::currentScreen = LogoScreen::instance;
    // Empties the optional, which differs from holding two false flags: with no flags at all, not
    // even server 0 is tried.
    ServerListScreen::fallbackTried.reset();
    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_EQ(log, kQueuesDropped);
    EXPECT_EQ(dialogText(), "Error! please restart game.");

    // A table of two servers has no server 2: after server 0 the next failure gives up.
    GameCanvas::currentDialog = nullptr;
    // Fresh flags allow the walk to start again. Hosts and ports shrink to two entries while the
    // names keep three, so index 2 has a name here but no address.
    ServerListScreen::fallbackTried = std::array<bool, 2>{false, false};
    ServerListScreen::serverHosts = {"h0", "h1"};
    ServerListScreen::serverPorts = {14445, 14446};
    log.clear();
    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_EQ(log, afterDrop({"main.connect h0:14445"}));
    log.clear();
    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_EQ(log, kQueuesDropped);
    EXPECT_EQ(dialogText(), "Error! please restart game.");
}

// These flags start out set so that the checks below can see them cleared. The current screen is
// the world, so the walk over the default servers does not apply and the selection stays at 1,
// which gives the name "Beta".
TEST_F(ActionsTest, FailedMainConnectElsewhereShowsLostConnectionAndReturnsToLogin) {
    ServerListScreen::isBusy = true;
    LoginScreen::isLoggingIn = true;
    Char::loadingMap = true;
    ServerListScreen::connectionState = 2;
    // Selects the branch that makes a login screen. The first failure creates it without
    // scheduling a return, so the second failure, raised further down, meets an existing one and
    // does schedule it.
    GameCanvas::loginScreen = nullptr;
    GameMessageHandler::connectFailPending.raise(true);
    tick();

    EXPECT_EQ(log, afterDrop({"main.processMessages", "aux.processMessages"}));
    EXPECT_FALSE(ServerListScreen::isBusy);
    EXPECT_FALSE(LoginScreen::isLoggingIn);
    EXPECT_FALSE(Char::loadingMap);
    EXPECT_EQ(ServerListScreen::connectionState, 0);
    EXPECT_EQ(LoginScreen::serverName, "Beta");
    EXPECT_EQ(dialogText(), "Lost connection Beta");
    // Unlike the dialog of a lost session, whose button carries kActionCloseMessage, this one has
    // an action of its own.
    EXPECT_EQ(GameCanvas::messageDialog->center->actionId, GameCanvas::kActionLostConnection);
    // Without a login screen one is made; with one, the game state is reset next tick.
    ASSERT_TRUE(GameCanvas::loginScreen);
    EXPECT_FALSE(canvas().backToLoginPending);
    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_TRUE(canvas().backToLoginPending);

    // On the server list the dialog is closed instead.
    GameCanvas::currentScreen = serverList;
    // The text does not matter; there just has to be an open dialog for the failure to close.
    GameCanvas::showMessageDialog("x");
    GameMessageHandler::connectFailPending.raise(true);
    tick();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

// Connecting needs both a non-zero flag and a key message from the main session. The address, the
// port and connectAux are stored either way: the third row leaves connectAux true although nothing
// connects.
TEST_F(ActionsTest, KeyMessageAddressOpensTheSecondSessionOnlyFromTheMainSession) {
    struct Row {
        int8_t flag;
        bool fromMain;
        bool connects;
    };
    for (const Row row : {Row{1, true, true}, Row{0, true, false}, Row{1, false, false}}) {
        SCOPED_TRACE(std::to_string(row.flag) + " " + std::to_string(row.fromMain));
        log.clear();
        // The hook is called directly and its results are checked at once, so no tick is needed.
        SessionHooks::secondAddress("10.0.0.5", 9000, row.flag, row.fromMain);
        EXPECT_EQ(GameApp::auxHost, "10.0.0.5");
        EXPECT_EQ(GameApp::auxPort, 9000);
        EXPECT_EQ(GameApp::connectAux, row.flag != 0);
        EXPECT_EQ(log, row.connects ? Log{"aux.connect 10.0.0.5:9000"} : Log{});
    }
    // A second session already connecting or connected is left alone.
    auxSession->connected = true;
    log.clear();
    SessionHooks::secondAddress("10.0.0.6", 9001, 1, true);
    EXPECT_TRUE(log.empty());
}

// The hook passes the number on unchanged, negative values included, and takes effect without a
// tick.
TEST_F(ActionsTest, SessionConnectionStateReachesTheServerList) {
    SessionHooks::connectState(-1);
    EXPECT_EQ(ServerListScreen::connectionState, -1);
    SessionHooks::connectState(0);
    EXPECT_EQ(ServerListScreen::connectionState, 0);
}

// Gives each piece of shared state a value that differs from its reset one, then calls the reset
// directly. The panel and the chat bubbles are static, so the test puts in its own and restores
// the previous ones afterwards.
TEST_F(ActionsTest, ResetToLoginDropsTheOverlaysClosesBothSessionsAndShowsTheScreen) {
    TopNotice::setNotice(std::string("Map"), std::nullopt, 0);
    GameCanvas::menu->showing = true;
    GameMessageHandler::holdMessages = true;
    LoginScreen::isLoggingIn = true;
    // Kept for the comparison at the end, which shows that the reset replaces the hero instead of
    // reusing the object.
    auto hero = Char::getMyChar();
    const std::shared_ptr<GamePanel> before = GameCanvas::panel;
    GameCanvas::panel = std::make_shared<GamePanel>();
    GameCanvas::panel->scrollY = GameCanvas::panel->scrollTargetY = 40;
    GameCanvas::panel->selectedRow = 3;
    // A null entry is enough, as only the list's size is checked.
    GameCanvas::panel->combineItems.addElement(nullptr);
    PanelTextEntry::messages.addElement(std::make_shared<PanelTextEntry>());
    EffectTable::effects.addElement(std::make_shared<EffectTemplate>());
    EffectTemplate::usedIds.addElement("7");
    WeatherEffects::list.addElement(std::make_shared<WeatherEffects>(WeatherEffects::LIGHTNING));
    const std::shared_ptr<BubbleManager> chatBefore = WorldScreen::chatBubbles;
    WorldScreen::chatBubbles = std::make_shared<BubbleManager>();
    WorldScreen::chatBubbles->isVisible = false;

    // Without a tick or a connection event, the log must hold no dropped queues and no processed
    // messages, just the closing and the screen change.
    canvas().resetToLoginScreen(serverList);

    EXPECT_TRUE(WorldScreen::chatBubbles->isVisible);   // the chat bubbles may paint again
    WorldScreen::chatBubbles = chatBefore;

    // These are EXPECT checks, so after a failed one the test still goes on to put the previous
    // panel back.
    EXPECT_EQ(GameCanvas::panel->scrollY, 0);
    EXPECT_EQ(GameCanvas::panel->scrollTargetY, 0);
    // On touch devices no row is selected after the reset (-1); elsewhere the first row is (0).
    EXPECT_EQ(GameCanvas::panel->selectedRow, GameCanvas::isTouch ? -1 : 0);
    EXPECT_EQ(PanelTextEntry::messages.size(), 0);
    EXPECT_EQ(EffectTable::effects.size(), 0);
    EXPECT_EQ(EffectTemplate::usedIds.size(), 0);
    EXPECT_EQ(WeatherEffects::list.size(), 0);
    EXPECT_EQ(GameCanvas::panel->combineItems.size(), 0);
    GameCanvas::panel = before;

    EXPECT_FALSE(TopNotice::isShown);
    EXPECT_FALSE(GameCanvas::menu->showing);
    EXPECT_FALSE(GameMessageHandler::holdMessages);
    EXPECT_FALSE(LoginScreen::isLoggingIn);
    EXPECT_NE(Char::getMyChar(), hero);
    // The list logs its own switch before calling the base method, which leaves the old screen, so
    // world.onLeave comes last.
    EXPECT_EQ(log, (Log{"main.close", "aux.close", "serverList.switchToMe", "world.onLeave"}));
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(serverList));
}
