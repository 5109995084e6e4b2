#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "engine/Threads.h"
#include "host/Main.h"
#include "net/Session_ME.h"
#include "screens/LogoScreen.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/LowPorts.h"
#include "ui/GameApp.h"

namespace {

using tsupport::FakeGameServer;

// The started client against the stand-in server, from settings and records of the test's own.
class LogoLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        // the canvas's start-up check then keeps the seeded records
        RecordStore::saveByte("languageVersion", 2);
        RecordStore::saveByte(GameApp::version, 1);
    }
    void TearDown() override {
        Session_ME::getInstance()->close();
        Settings::resetDefaults();
    }
    // The text goes into a quoted TOML string as it is, so it must contain no quotes or
    // backslashes.
    void useServerText(const std::string& text) {
        const std::string path = settingsDir.file("logo-settings.toml");
        std::ofstream(path) << "server_info = \"" << text << "\"\n";
        Settings::load(path);
    }
    // Steps the client until pred holds; bounded by the stand-in's wait.
    bool stepUntil(const std::function<bool()>& pred) {
        // Waiting without stepping would stall the client, so each check of the condition runs one
        // frame first.
        return FakeGameServer::waitUntil([&] {
            h.step(1);   // messages are handed over on the frame
            return pred();
        }, 10000);
    }

    tsupport::EngineHarness h;
    tsupport::TempDir settingsDir{"tessera-logo-settings"};
    std::shared_ptr<Main> host = std::make_shared<Main>();
};

TEST_F(LogoLoopbackTest, TheBuiltInTextsServerIsDialledAndTheServersTextReplacesTheTable) {
    // Nothing listens on this port. The list sent by the server points to it, so the new entry
    // can't be mistaken for the one being dialled.
    const int closed = tsupport::closedLowPort();
    const std::string newer = "Newer:127.0.0.1:" + std::to_string(closed) + ":1,1,0";
    FakeGameServer server;
    ByteWriter list;
    list.writeByte(2);
    list.writeUTF(newer);
    list.writeByte(0);
    // After sending the list, the script holds the connection until the test releases "end", so
    // the checks run while the session is still open.
    server.accept().expectKeyRequest().sendKey({0x11, 0x22}).send(-29, list.getData()).waitFor("end");
    server.start();
    // 32767 is the largest signed 16-bit value, and list records store ports as shorts, as the
    // next test shows.
    ASSERT_LT(server.port(), 32768);
    useServerText("Stand:127.0.0.1:" + std::to_string(server.port()) + ":1,1,0");

    h.start(*host);
    ASSERT_TRUE(stepUntil([&] { return server.stepsDone() >= 2; }));
    ASSERT_TRUE(stepUntil([] { return ServerListScreen::serverNames == std::vector<std::string>{"Newer"}; }))
        << ServerListScreen::serverText << " steps " << server.stepsDone() << " "
        << (server.failures().empty() ? "" : server.failures()[0]);
    EXPECT_EQ(ServerListScreen::serverText, newer);
    // the record now holds the server's list for the next start
    const auto record = RecordStore::loadData(ServerListScreen::kListRecord);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(ServerListScreen::readListRecord(*record).names, std::vector<std::string>{"Newer"});
    // Has to come before waitDone, since the script can't finish while it waits for this signal.
    server.release("end");
    EXPECT_TRUE(server.waitDone());
    EXPECT_TRUE(server.failures().empty());
    // A single connection shows that replacing the table did not make the client dial again.
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(LogoLoopbackTest, ASeededListAndChoiceWinOverTheBuiltInText) {
    FakeGameServer server;
    server.accept().expectKeyRequest();
    server.start();
    // The built-in text and the entry named Other both lead to closed ports, so the script can
    // complete only if the client picks the seeded second entry.
    useServerText("Closed:127.0.0.1:" + std::to_string(tsupport::closedLowPort()) + ":0,0,0");
    ByteWriter w;
    // After the leading byte come the number of servers and, for each, name, host, port and one
    // more byte.
    w.writeByte(1);
    w.writeByte(2);
    w.writeUTF("Other");
    w.writeUTF("127.0.0.1");
    w.writeShort(tsupport::closedLowPort());
    w.writeByte(1);
    w.writeUTF("Seeded");
    w.writeUTF("127.0.0.1");
    w.writeShort(server.port());
    w.writeByte(1);
    w.writeByte(0);
    RecordStore::saveData(ServerListScreen::kListRecord, w.getData());
    // The choice counts from zero, so 1 selects Seeded.
    RecordStore::saveByte(ServerListScreen::kSelectRecord, 1);

    h.start(*host);
    // The short wait inside the loop gives the server time while frames keep running.
    ASSERT_TRUE(stepUntil([&] { return server.waitDone(1); }));
    EXPECT_TRUE(server.failures().empty());
    EXPECT_EQ(ServerListScreen::selectedServer, 1);
    EXPECT_EQ(GameApp::serverPort, server.port());
}

}  // namespace
