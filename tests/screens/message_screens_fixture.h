#pragma once
// A started host for the screens that server messages open: messages go in through the
// message handler, requests come out on a recording session, the canvas's main session only
// counts its closes, and the error log goes to a file a test can read.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "engine/Log.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/NetMessage.h"
#include "screens/AccountInfoScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/TitleListScreen.h"
#include "screens/TravelScreen.h"
#include "screens/TwoFieldInputScreen.h"
#include "support/HostFixture.h"
#include "support/SessionStandIns.h"
#include "support/WireBytes.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace screenstest {

using tsupport::Bytes;

class ClosingSession : public GameCanvas::SessionPort {
public:
    bool isConnected() override { return true; }
    void connect(const std::string&, int32_t) override {}
    void close() override { ++closes; }
    void processMessages() override {}
    void clearSendQueue() override {}
    int closes = 0;
};

class MessageScreensTest : public tsupport::PaintedHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PaintedHostTest::SetUp());
        UiText::setLanguage(UiText::langEnglish);
        Main::isPC = false;
        GameCanvas::isTouch = false;
        recording = std::make_shared<tsupport::RecordingSession>();
        RequestSender::getInstance()->useSessions(recording, recording);
        canvasSession = std::make_shared<ClosingSession>();
        GameCanvas::useSessions(canvasSession, canvasSession);
        hostWidth = GameCanvas::width;
        hostHeight = GameCanvas::height;
        sizeCanvas(320, 240);
        clearDialogAndInput();
        ChatPopup::current = ChatPopup::notice = nullptr;
        GameCanvas::accountScreen = nullptr;
        TwoFieldInputScreen::instance = nullptr;
        TitleListScreen::instance = nullptr;
        TravelScreen::instance = nullptr;
        GameMessageHandler::holdMessages = false;
        Char::myChar = nullptr;
        Char::getMyChar();
        WorldScreen::subScreenActive = false;
        logFile = logDir.file("errors.log");
        engine::log::setTarget(logFile);
    }
    void TearDown() override {
        engine::log::setTarget("");
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        GameCanvas::useSessions(nullptr, nullptr);
        GameCanvas::accountScreen = nullptr;
        TwoFieldInputScreen::instance = nullptr;
        TitleListScreen::instance = nullptr;
        TravelScreen::instance = nullptr;
        sizeCanvas(hostWidth, hostHeight);
        PaintedHostTest::TearDown();
    }

    static void dispatch(int8_t command, const ByteWriter& payload) {
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload.getData()));
    }
    std::vector<Bytes> sentOf(int command) const {
        std::vector<Bytes> out;
        for (const tsupport::Sent& s : recording->sent)
            if (s.command == command) out.push_back(s.payload);
        return out;
    }
    // The shared message dialog's wrapped lines joined with spaces, empty when it is not current.
    static std::string dialogText() {
        if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return "";
        std::string out;
        for (const std::string& line : GameCanvas::messageDialog->lines) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    // A key taken by the screen's next key update.
    static void pressKey(int32_t key) {
        GameCanvas::clearKeyPressed();
        GameCanvas::keysPressed[static_cast<size_t>(key)] = true;
    }
    // Whether a label of this text was painted since the records were cleared.
    bool painted(const std::string& text) const {
        for (const std::string& t : labelTexts())
            if (t == text) return true;
        return false;
    }
    std::string logText() const {
        std::ifstream in(logFile);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<tsupport::RecordingSession> recording;
    std::shared_ptr<ClosingSession> canvasSession;
    tsupport::TempDir logDir;
    std::string logFile;
    int32_t hostWidth = 0, hostHeight = 0;   // the window's canvas size
};

}  // namespace screenstest
