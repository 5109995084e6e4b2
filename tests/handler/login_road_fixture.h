#pragma once
// Messages of the login road handed to the real dispatcher, with records in a temporary data
// folder, requests kept by a recording session and the screens the handlers reach stood in.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "engine/Threads.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "net/requests_fixture.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "support/Harness.h"
#include "support/WireBytes.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"

namespace loginroad {

using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::utf;
using tsupport::operator+;

inline Bytes int8(int32_t v) { return {static_cast<int8_t>(v)}; }
inline Bytes int64(int64_t v) {
    return int32(static_cast<int32_t>(v >> 32)) + int32(static_cast<int32_t>(v & 0xFFFFFFFF));
}

// Counts the download prompts the handler asks for.
class ServerListStandIn : public ServerListScreen {
public:
    void resetLogin() override { ++resets; }
    int resets = 0;
};

class LoginRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        engine::files::setDataFolder(root.file("data"));
        engine::files::setConfigFolder(root.file("config"));
        RequestSender::getInstance()->useSessions(main, aux);
        // Screens the handlers open may connect at once: never to the built-in server.
        tsupport::useClosedServerAddress();
        GameCanvas::loginScreen = std::make_shared<LoginScreen>();
        GameCanvas::serverListScreen = serverList;
        GameCanvas::currentScreen = nullptr;
        GameMessageHandler::worldDataStep = [this] { ++worldDataReads; };
    }

    void TearDown() override {
        // Skills and their levels point at each other: let go of both before the tables go.
        for (const auto& charClass : WorldScreen::charClasses)
            for (const auto& skill : charClass ? charClass->skillTemplates : decltype(charClass->skillTemplates){})
                if (skill) skill->levels.clear();
        WorldScreen::charClasses.clear();
        StaticTableHolder::skills.clear();
        GameMessageHandler::worldDataStep = nullptr;
        GameCanvas::loginScreen = nullptr;
        GameCanvas::serverListScreen = nullptr;
        GameCanvas::currentScreen = nullptr;
        engine::files::setDataFolder("");
        engine::files::setConfigFolder("");
    }

    static void dispatch(int8_t command, const Bytes& payload) {
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload));
    }
    static void notMap(int8_t subCommand, const Bytes& payload) { dispatch(-28, int8(subCommand) + payload); }

    // The requests sent: command, and for the -28 family also its sub-command.
    std::vector<std::pair<int, int>> sent() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& m : main->sent) {
            const Bytes data = m->getData();
            out.emplace_back(m->command, m->command == -28 && !data.empty() ? data[0] : 0);
        }
        return out;
    }

    static std::optional<Bytes> record(const std::string& name) { return RecordStore::loadData(name); }

    tsupport::TempDir root{"tessera-login-road"};
    std::shared_ptr<requeststest::RecordingSession> main = std::make_shared<requeststest::RecordingSession>();
    std::shared_ptr<requeststest::RecordingSession> aux = std::make_shared<requeststest::RecordingSession>();
    std::shared_ptr<ServerListStandIn> serverList = std::make_shared<ServerListStandIn>();
    int worldDataReads = 0;
};

}  // namespace loginroad
