// A first run without a game server or game art: two lines on standard error, once each,
// saying what is missing and where the server's address came from; none when the server
// answers and the art is there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "client_run_fixture.h"
#include "device/ByteWriter.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "engine/Threads.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/LowPorts.h"

namespace {

using hosttest::ClientRun;
using hosttest::count;

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each run leaves the client's statics behind, as a process that ends would not.
class FirstRunNotice : public ::testing::Test {
protected:
    void TearDown() override { tsupport::forgetHost(); }
};

TEST_F(FirstRunNotice, NoServerAndNoArtAreToldOnceEach) {
    const int port = tsupport::closedLowPort();
    ClientRun run;
    run.writeServer(port);
    run.run(600);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string server = "tessera: cannot reach the game server 127.0.0.1:" + std::to_string(port) +
                               ": connection refused (server_info in " + run.settings +
                               "; scripts/demo plays against a stand-in)\n";
    EXPECT_EQ(count(run.err, server), 1) << run.err;
    EXPECT_EQ(count(run.err, "tessera: no game art under " + run.root + " (see --res)\n"), 1) << run.err;
    EXPECT_EQ(count(run.err, "tessera: "), 2) << run.err;
    // The client tried more than once meanwhile: the line did not follow the retries.
    EXPECT_GE(count(readText(run.log), "CONNECT FAILED"), 2);
}

TEST_F(FirstRunNotice, AnsweringServerAndArtGiveNoLine) {
    tsupport::FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({1}).drainUntilClose(20000);
    server.start();
    ClientRun run;
    run.writeServer(server.port());
    std::ofstream(run.root + "/res/x2/logo.png") << "png";
    run.run(600);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(server.waitDone());
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(run.err.find("tessera: "), std::string::npos) << run.err;
}

// Where the address came from, so a person knows what to change: the settings file, the server
// list stored from an earlier run (which wins over the settings), or the defaults of a settings
// file that is not there.
struct SourceRow {
    const char* name;
    // Readies the run; gives the port dialled and the words in the line's brackets.
    std::function<std::pair<int, std::string>(ClientRun&)> make;
};
void PrintTo(const SourceRow& r, std::ostream* os) { *os << r.name; }

class AddressSource : public FirstRunNotice, public ::testing::WithParamInterface<SourceRow> {
protected:
    void TearDown() override {
        if (held_ >= 0) ::close(held_);
        FirstRunNotice::TearDown();
    }
    int held_ = -1;
};

TEST_P(AddressSource, TheServerLineSaysWhereTheAddressCameFrom) {
    ClientRun run;
    const auto [port, source] = GetParam().make(run);
    if (port == Settings::defaultGamePort) {
        // the defaults dial a fixed port: held here, so nothing else can answer there
        held_ = tsupport::holdPort(port);
        if (held_ < 0) GTEST_SKIP() << "port " << port << " is taken on this machine";
    }
    run.run(600);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string line = "tessera: cannot reach the game server 127.0.0.1:" + std::to_string(port) +
                             ": connection refused (" + source + "; scripts/demo plays against a stand-in)\n";
    EXPECT_EQ(count(run.err, line), 1) << run.err;
    EXPECT_EQ(count(run.err, "tessera: cannot reach"), 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AddressSource,
    ::testing::Values(
        SourceRow{"SettingsFile",
                  [](ClientRun& run) {
                      const int port = tsupport::closedLowPort();
                      run.writeServer(port);
                      return std::pair{port, "server_info in " + run.settings};
                  }},
        SourceRow{"StoredList",
                  [](ClientRun& run) {
                      // two closed ports of ours: the settings name the one, the record the other
                      int settingsPort = 0;
                      const int held = tsupport::bindLowPort(settingsPort);
                      const int port = tsupport::closedLowPort();
                      ::close(held);
                      run.writeServer(settingsPort);
                      ByteWriter w;
                      for (const int8_t b : {0, 1}) w.writeByte(b);
                      w.writeUTF("Kept");
                      w.writeUTF("127.0.0.1");
                      w.writeShort(static_cast<int16_t>(port));
                      w.writeByte(0);
                      w.writeByte(0);
                      engine::setCurrentThreadName("Main");   // the records are the main thread's
                      RecordStore::saveData(ServerListScreen::kListRecord, w.getData());
                      RecordStore::saveByte("lastZoomlevel", 2);   // no first-run clear of the store
                      return std::pair{port, "from the server list stored in " +
                                                 RecordStore::pathOf(ServerListScreen::kListRecord) +
                                                 ", which wins over server_info in the settings"};
                  }},
        SourceRow{"NoSettingsFile",
                  [](ClientRun& run) {
                      run.settings = run.dir.file("mistyped.toml");
                      return std::pair{static_cast<int>(Settings::defaultGamePort),
                                       "server_info's default: the settings file " + run.settings + " was not found"};
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
