/*
 * Puts the screens' shared state back to a known start before each test. SetUp points the data and
 * config folders into a temporary directory, installs two noting sessions and empties the static
 * server table. A screen that connects then leaves its host and port in the session's dialed list,
 * where the test reads them. TearDown resets the host first and unsets the folders last.
 */
#pragma once
// Records and keys in temporary folders, English texts, and a main session that only notes
// where it was asked to connect: nothing here dials out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/GameMath.h"
#include "device/RandomGen.h"
#include "device/RecordStore.h"
#include "engine/Files.h"
#include "engine/Threads.h"
#include "screens/LoginScreen.h"
#include "screens/LogoScreen.h"
#include "screens/ServerListScreen.h"
#include "support/Harness.h"
#include "texts/EnglishTexts.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"

namespace screenstest {

class NotingSession : public GameCanvas::SessionPort {
public:
    bool isConnected() override { return connected; }
    // The link counts as up as soon as this returns, so a test needs no wait between dialing and
    // being connected.
    void connect(const std::string& host, int32_t port) override {
        dialed.emplace_back(host, port);
        connected = true;
    }
    void close() override {
        ++closes;
        connected = false;
    }
    void processMessages() override {}
    void clearSendQueue() override {}
    bool connected = false;
    int closes = 0;
    std::vector<std::pair<std::string, int32_t>> dialed;
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        engine::files::setDataFolder(dirs.file("data"));
        engine::files::setConfigFolder(dirs.file("config"));
        UiText::setLanguage(UiText::langEnglish);
        // A fixed seed makes random draws repeat from run to run.
        GameMath::rng = RandomGen(7);
        main = std::make_shared<NotingSession>();
        // Only the first session is kept in a member; a dial on the second leaves nothing a test
        // can look at.
        GameCanvas::useSessions(main, std::make_shared<NotingSession>());
        // These are statics and outlive a test, so a list parsed by one would still stand in the
        // next.
        ServerListScreen::serverNames.clear();
        ServerListScreen::serverHosts.clear();
        ServerListScreen::serverPorts.clear();
        ServerListScreen::serverLanguages.clear();
        ServerListScreen::languageServerCounts = {0, 0, 0};
        ServerListScreen::defaultServer = -1;
        ServerListScreen::selectedServer = 0;
        ServerListScreen::fallbackTried.reset();
        ServerListScreen::serverText.clear();
        GameApp::serverHost.clear();
        GameApp::serverPort = 0;
        LoginScreen::serverName.clear();
    }
    void TearDown() override {
        tsupport::forgetHost();   // also what the screens' set-ups changed of the canvas and host
        engine::files::setDataFolder("");
        engine::files::setConfigFolder("");
    }

    tsupport::TempDir dirs;
    std::shared_ptr<NotingSession> main;
};

}  // namespace screenstest
