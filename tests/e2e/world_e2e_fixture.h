#pragma once
// The real Main against the stand-in server on the lenient road: the scratch art, records and
// settings file that name the server, the steps up to the painted world, and the statics a run
// leaves behind put back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "device/ByteReader.h"
#include "device/Settings.h"
#include "host/Main.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/WorldRoad.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"

namespace e2esupport {

// A frame's payload, whole, is want.
inline std::function<bool(ByteReader&)> payloadIs(const tsupport::Bytes& want) {
    return [want](ByteReader& r) {
        tsupport::Bytes got;
        while (r.available() > 0) got.push_back(r.readByte());
        return got == want;
    };
}

// Base is ::testing::Test, or ::testing::TestWithParam<P> for a parameterised road.
template <class Base = ::testing::Test>
class WorldEndToEndTest : public Base {
protected:
    explicit WorldEndToEndTest(const std::string& configName) : config(configName) {}

    void SetUp() override {
        tsupport::road::forgetRoadProgress();
        tsupport::road::writeWorldArt(h.resourceRoot());
        tsupport::road::seedRecords();
        std::ofstream(settingsFile) << "server_info = \"Stand-in:127.0.0.1:" << server.port() << ":1,1,0\"\n";
    }
    void TearDown() override {
        GameCanvas::panel2 = nullptr;
        UiText::setLanguage(UiText::language);   // the texts of the session's own language again
        for (const auto& charClass : WorldScreen::charClasses)
            if (charClass)
                for (const auto& skill : charClass->skillTemplates)
                    if (skill) skill->levels.clear();
        WorldScreen::charClasses.clear();
        StaticTableHolder::skills.clear();
    }

    bool stepUntil(const std::function<bool()>& pred, int timeoutMs = 20000) {
        return tsupport::FakeGameServer::waitUntil([&] {
            h.step();
            return pred();
        }, timeoutMs);
    }
    void tap(int x, int y) {
        h.press(x, y);
        h.step();
        h.release(x, y);
        h.step();
    }
    // Row 0 of the server list's menu at zoom 2.
    void tapPlay() {
        const int rowTop = GameCanvas::halfHeight - 15 * 4 + 28;
        tap(GameCanvas::halfWidth * 2, (rowTop + 13) * 2);
    }
    // Starts the real Main on the settings file, taps Play and steps until the map is loaded.
    void reachWorld() {
        Settings::load(settingsFile);
        host = std::make_shared<Main>();
        h.start(*host);
        ASSERT_TRUE(stepUntil([] {
            return std::dynamic_pointer_cast<ServerListScreen>(GameCanvas::currentScreen) && ServerListScreen::dataReady;
        }));
        tapPlay();
        ASSERT_TRUE(stepUntil([] {
            return std::dynamic_pointer_cast<WorldScreen>(GameCanvas::currentScreen) && !Char::loadingMap;
        })) << "the world screen never came";
        h.step(3);
    }
    template <class T>
    static bool current() {
        return std::dynamic_pointer_cast<T>(GameCanvas::currentScreen) != nullptr;
    }
    // Steps until the server has seen its whole script or failed, and reports its failures.
    void expectServerDone() {
        EXPECT_TRUE(stepUntil([&] { return server.waitDone(0) || !server.failures().empty(); }));
        for (const std::string& failure : server.failures()) ADD_FAILURE() << failure;
    }

    tsupport::EngineHarness h;
    tsupport::FakeGameServer server{true, 20000};
    tsupport::TempDir config;
    std::string settingsFile = config.file("settings.toml");
    std::shared_ptr<Main> host;
};

}  // namespace e2esupport
