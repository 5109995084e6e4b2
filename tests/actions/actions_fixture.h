#pragma once
// A started host on the headless harness with both sessions replaced by fakes (for the canvas
// and for the request sender), a three-server table and the English texts.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/SysUtil.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "net/Session_ME.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "support/HostFixture.h"
#include "support/WireBytes.h"
#include "ui/ActionListener.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/MessageDialog.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"

namespace actionstest {

using Log = std::vector<std::string>;
// Messages as command and payload.
using Wire = std::vector<std::pair<int, tsupport::Bytes>>;

// One session as both the canvas and the request sender see it; what happens to it goes to
// the shared log as "<name>.<call>"; the messages it is handed are kept.
class FakeSession : public ISession, public GameCanvas::SessionPort {
public:
    FakeSession(Log& log, std::string name) : log(log), name(std::move(name)) {}
    bool isConnected() override { return connected; }
    void setHandler(std::shared_ptr<MessageListener>) override {}
    void connect(const std::string& host, int32_t port) override {
        log.push_back(name + ".connect " + host + ":" + std::to_string(port));
    }
    void sendMessage(std::shared_ptr<NetMessage> message) override { sent.push_back(std::move(message)); }
    void close() override { log.push_back(name + ".close"); }
    void processMessages() override { log.push_back(name + ".processMessages"); }
    void clearSendQueue() override { log.push_back(name + ".clearSendQueue"); }

    Wire wire() const {
        Wire out;
        for (const auto& m : sent) out.emplace_back(m->command, m->getData());
        return out;
    }

    Log& log;
    std::string name;
    bool connected = false;
    std::vector<std::shared_ptr<NetMessage>> sent;
};

// A screen that logs being left and made current.
class RecordingScreen : public GameScreen {
public:
    RecordingScreen(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void onLeave() override { log.push_back(name + ".onLeave"); }
    Log& log;
    std::string name;
};

class RecordingServerList : public ServerListScreen {
public:
    explicit RecordingServerList(Log& log) : log(log) {}
    void doLogin() override { log.push_back("serverList.doLogin"); }
    void switchToMe() override {
        log.push_back("serverList.switchToMe");
        GameScreen::switchToMe();
    }
    Log& log;
};

class RecordingLogin : public LoginScreen {
public:
    explicit RecordingLogin(Log& log) : log(log) {}
    void loadSavedAccount() override { log.push_back("login.loadSavedAccount"); }
    Log& log;
};

class ActionsTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        UiText::setLanguage(UiText::langEnglish);

        mainSession = std::make_shared<FakeSession>(log, "main");
        auxSession = std::make_shared<FakeSession>(log, "aux");
        GameCanvas::useSessions(mainSession, auxSession);
        RequestSender::getInstance()->useSessions(mainSession, auxSession);

        ServerListScreen::serverNames = {"Alpha", "Beta", "Gamma"};
        ServerListScreen::serverHosts = {"h0", "h1", "h2"};
        ServerListScreen::serverPorts = {14445, 14446, 14447};
        ServerListScreen::selectedServer = 1;
        ServerListScreen::fallbackTried = std::array<bool, 2>{false, false};

        serverList = std::make_shared<RecordingServerList>(log);
        GameCanvas::serverListScreen = serverList;
        world = std::make_shared<RecordingScreen>(log, "world");
        GameCanvas::currentScreen = world;
        GameCanvas::currentDialog = nullptr;
        GameMessageHandler::connectedPending.clear();
        GameMessageHandler::disconnectedPending.clear();
        GameMessageHandler::connectFailPending.clear();
        AuxSession::connected = false;
        AuxSession::connecting = false;
        SysUtil::deviceText.reset();
        log.clear();
    }
    void TearDown() override {
        Char::getMyChar()->npcFocus = nullptr;
        GameCanvas::useSessions(nullptr, nullptr);
        // Back to the real sessions, which the sender uses from its start.
        RequestSender::getInstance()->useSessions(Session_ME::getInstance(), AuxSession::getInstance());
    }

    // The own hero focuses an NPC of that template.
    static void focusNpc(int32_t templateId) {
        auto tmpl = std::make_shared<NpcTemplate>();
        tmpl->id = templateId;
        auto npc = std::make_shared<Npc>(-1, 0, 0, 0, 0, 0);
        npc->template_ = tmpl;
        Char::getMyChar()->npcFocus = npc;
    }

    GameCanvas& canvas() { return *GameCanvas::instance; }
    void tick() { canvas().update(); }
    void perform(int32_t id, const std::any& param = {}) { canvas().perform(id, param); }

    // The shared message dialog's text, its lines joined with spaces (empty when it is not up).
    static std::string dialogText() {
        if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return "";
        std::string out;
        for (const std::string& line : GameCanvas::messageDialog->lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    // The client-information messages a fake was handed: -29 with sub-command 2.
    static int clientInfoCount(const FakeSession& s) {
        int n = 0;
        for (const auto& m : s.sent) {
            const NetMessage::Bytes data = m->getData();
            if (m->command == -29 && !data.empty() && data[0] == 2) ++n;
        }
        return n;
    }

    Log log;
    std::shared_ptr<FakeSession> mainSession, auxSession;
    std::shared_ptr<RecordingServerList> serverList;
    std::shared_ptr<RecordingScreen> world;
};

}  // namespace actionstest
