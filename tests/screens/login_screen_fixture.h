#pragma once
// A started host whose sessions never dial out: the request sender hands its messages to a
// recording session, the canvas sees a session that is connected or not as a test sets it.
// Server 3 of a four-server table is chosen; the account records start empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "device/Settings.h"
#include "host/Main.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "support/HostFixture.h"
#include "support/SessionStandIns.h"
#include "support/WireBytes.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/objects/chars/Char.h"

namespace logintest {

using tsupport::Bytes;
using tsupport::operator+;
using tsupport::utf;

// The canvas's view of the main session; connecting only counts the calls.
class CanvasSession : public GameCanvas::SessionPort {
public:
    bool isConnected() override { return connected; }
    void connect(const std::string&, int32_t) override {
        ++connects;
        connected = connectStarts;   // a real session counts as connected while it connects
    }
    void close() override { ++closes; }
    void processMessages() override {}
    void clearSendQueue() override {}
    bool connected = true;
    bool connectStarts = true;
    int connects = 0;
    int closes = 0;
};

class LoginScreenTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        UiText::setLanguage(UiText::langEnglish);
        Main::isPC = false;
        Main::isWindowsPhone = false;
        GameCanvas::isTouch = false;
        recording = std::make_shared<tsupport::RecordingSession>();
        RequestSender::getInstance()->useSessions(recording, recording);
        canvasSession = std::make_shared<CanvasSession>();
        GameCanvas::useSessions(canvasSession, canvasSession);
        ServerListScreen::serverNames = {"A", "B", "C", "D"};
        ServerListScreen::serverHosts = {"h0", "h1", "h2", "h3"};
        ServerListScreen::serverPorts = {20001, 20002, 20003, 20004};
        ServerListScreen::selectedServer = 3;
        Settings::quickPlayPassword = "q";
        LoginScreen::isLoggingIn = false;
        LoginScreen::waitingForData = false;
        LoginScreen::pendingPartA = LoginScreen::pendingPartB = false;
        LoginScreen::pendingPartC = LoginScreen::pendingPartD = false;
        Char::loadingMap = false;
        for (const char* name : {"acc", "pass", "check", "userAo3", "passAo3"}) RecordStore::deleteRecord(name);
        if (GameCanvas::menu) GameCanvas::menu->showing = false;
        clearDialogAndInput();
    }
    void TearDown() override {
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        GameCanvas::useSessions(nullptr, nullptr);
    }

    // A new screen over the records as they stand, kept by the canvas and made current.
    std::shared_ptr<LoginScreen> makeScreen() {
        screen = std::make_shared<LoginScreen>();
        GameCanvas::loginScreen = screen;
        screen->switchToMe();
        recording->sent.clear();
        return screen;
    }

    // The messages sent, as command and payload.
    std::vector<std::pair<int, Bytes>> sent() const {
        std::vector<std::pair<int, Bytes>> out;
        for (const tsupport::Sent& s : recording->sent) out.emplace_back(s.command, s.payload);
        return out;
    }
    int countOf(int command) const {
        int n = 0;
        for (const tsupport::Sent& s : recording->sent) n += s.command == command ? 1 : 0;
        return n;
    }
    // The shared message dialog's wrapped lines joined with spaces, empty when it is not current.
    static std::string dialogText() {
        if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return "";
        std::string out;
        for (const std::string& line : GameCanvas::messageDialog->lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    static Bytes loginBytes(const std::string& account, const std::string& password, int8_t guest) {
        return Bytes{0} + utf(account) + utf(password) + utf("1.0.2") + Bytes{guest};
    }

    std::shared_ptr<tsupport::RecordingSession> recording;
    std::shared_ptr<CanvasSession> canvasSession;
    std::shared_ptr<LoginScreen> screen;
};

}  // namespace logintest
