/*
 * Puts the world's static state back to a known start before each test, because lists, flags and
 * singletons outlive the test that changed them. SetUp works from the outside in: the host, the
 * sessions, the canvas and map sizes, the emptied lists, then a new hero and world screen, and
 * last the layout that is computed from them. A fixture built on this one runs this SetUp first
 * and this TearDown last.
 */
#pragma once
// A started host with the canvas at 240 x 320, a fresh hero and world screen, empty world lists,
// a 100 x 50 tile map, and the request sender handing its messages to a recording session.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/RecordStore.h"
#include "handler/GameMessageHandler.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "support/HostFixture.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/monsters/Monster.h"

namespace worldtest {

// Stands in for the network: nothing connects, and a message counts as sent although isConnected
// says no.
class RecordingSession : public ISession {
public:
    bool isConnected() override { return false; }
    void setHandler(std::shared_ptr<MessageListener>) override {}
    void connect(const std::string&, int32_t) override {}
    void sendMessage(std::shared_ptr<NetMessage> message) override {
        // Command and payload are stored in sending order, so a test can check both what was sent
        // and when.
        sent.emplace_back(message->command, message->getData());
    }
    void close() override {}
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& m : sent) out.push_back(m.first);
        return out;
    }
    std::vector<std::pair<int, std::vector<int8_t>>> sent;
};

class WorldTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        RequestSender::getInstance()->useSessions(session, aux);
        sizeCanvas(240, 320);
        TileMap::tilesWide = 100;
        TileMap::tilesHigh = 50;
        WorldScreen::charList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        WorldScreen::screenSkills = {};
        WorldScreen::subScreenActive = false;
        Char::loadingMap = false;
        GameCanvas::currentDialog = nullptr;
        WorldScreen::stopwatchState = 0;
        WorldScreen::stopwatchStart = 0;
        WorldScreen::handlerHoldTicks = 0;
        WorldScreen::camFracX = WorldScreen::camFracY = 0;
        for (int32_t& age : WorldScreen::flyTextAge) age = -1;
        GameCanvas::gameTick = 1;
        GameCanvas::isTouch = true;
        // Hero and world screen are cleared before they are asked for; otherwise the getters would
        // hand back the previous test's objects.
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        WorldScreen::instance = nullptr;
        world = WorldScreen::getInstance();
        WorldScreen::initLayout(-1, -1);
        WorldScreen::initHudMetrics();
    }
    void TearDown() override {
        // The sender is a singleton and would otherwise keep this test's sessions.
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
    }

    std::shared_ptr<RecordingSession> session = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux = std::make_shared<RecordingSession>();
    std::shared_ptr<Char> hero;
    std::shared_ptr<WorldScreen> world;
};

}  // namespace worldtest
