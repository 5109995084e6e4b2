// Start-up faults that once left the waiting square on a black screen for good: a stored server
// list that cannot be written, a host too long to store, a server that takes the connection and
// says nothing. The whole client runs against the stand-in road; it reaches the world, or says
// in one line why not.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "client_run_fixture.h"
#include "device/RecordStore.h"
#include "handler/MessageTally.h"
#include "net/Session_ME.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/WorldRoad.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "world/WorldScreen.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"

namespace {

using hosttest::ClientRun;

struct FaultRow {
    const char* name;
    bool road;   // the stand-in plays the road to the world; else it takes the connection and is silent
    // Writes the settings and makes the fault; what it gives is held through the run.
    std::function<std::shared_ptr<void>(ClientRun&, int port)> make;
    bool world;   // the world is reached (the road's run goes on to the map info), else the
                  // road's run ends after the game data's first part
    // The whole of standard error.
    std::function<std::string(const ClientRun&, int port)> told;
    int status;
};

// The line a failed record save gives.
std::string notSaved(const std::string& record, int error) {
    return "tessera: cannot save the record " + record + " in " + RecordStore::folder() + ": " + std::strerror(error) +
           "\n";
}
void PrintTo(const FaultRow& r, std::ostream* os) { *os << r.name; }

// A script's wait for the next message of a command: its n-th wait waits for the n-th message
// since the process started, so the messages of earlier runs in this process are waited past.
std::string waitFor(int step, int8_t command) {
    std::string lines;
    for (uint64_t seen = 0; seen <= MessageTally::handled(command); ++seen)
        lines += std::to_string(step) + " wait " + std::to_string(command) + "\n";
    return lines;
}

std::string roadServer(int port) { return "Stand-in:127.0.0.1:" + std::to_string(port) + ":1,1,0"; }

class StartUpFault : public ::testing::TestWithParam<FaultRow> {
protected:
    // A run leaves the client's statics behind, as a process that ends would not.
    void SetUp() override {
        tsupport::road::forgetRoadProgress();
    }
    void TearDown() override {
        Session_ME::firstFrameWaitMs = Session_ME::kFirstFrameWaitMs;
        tsupport::forgetHost();
        WorldScreen::charClasses.clear();
        StaticTableHolder::skills.clear();
    }
};

TEST_P(StartUpFault, ReachesTheWorldOrSaysWhyNotInOneLine) {
    const FaultRow& row = GetParam();
    tsupport::FakeGameServer server{true, 20000};
    if (row.road)
        tsupport::road::addLenientRoad(server);
    else
        server.accept().expectKeyRequest();
    server.drainUntilClose(20000);
    server.start();

    ClientRun run;
    tsupport::road::writeWorldArt(run.root);
    tsupport::road::seedRecords();
    // On the road: Play once the menu came with the data version; the run ends a while after the
    // last message waited for. Off it, the run is long enough for the start-up's tries.
    std::ofstream(run.dir.file("input.txt")) << waitFor(120, -74) << "120 tap 512 262\n"
                                             << waitFor(121, row.world ? -24 : -87);
    {
        const std::shared_ptr<void> fault = row.make(run, server.port());
        if (row.road)
            run.run(160, {"--input", run.dir.file("input.txt")});
        else
            run.run(600);
    }
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_EQ(run.err, row.told(run, server.port()));
    if (row.world) {
        EXPECT_TRUE(std::dynamic_pointer_cast<WorldScreen>(GameCanvas::currentScreen) && !Char::loadingMap)
            << "the world screen never came";
    } else if (!row.road && row.status == 0) {
        // what an unreachable server gives the player: the error box whose OK leaves the game
        ASSERT_TRUE(GameCanvas::messageDialog && GameCanvas::currentDialog == GameCanvas::messageDialog);
        ASSERT_TRUE(GameCanvas::messageDialog->center);
        EXPECT_EQ(GameCanvas::messageDialog->center->actionId, GameCanvas::kActionExit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpFault,
    ::testing::Values(
        FaultRow{"ListRecordIsAFolder", true,
                 [](ClientRun& run, int port) {
                     run.writeServerInfo(roadServer(port));
                     std::filesystem::create_directories(RecordStore::pathOf(ServerListScreen::kListRecord));
                     return std::shared_ptr<void>();
                 },
                 true, [](const ClientRun&, int) { return notSaved(ServerListScreen::kListRecord, EISDIR); }, 0},
        // The game data's parts are kept only in their records: the road stops at them, and says so.
        FaultRow{"FullDataFolder", true,
                 [](ClientRun& run, int port) -> std::shared_ptr<void> {
                     run.writeServerInfo(roadServer(port));
                     return std::make_shared<tsupport::FullDisk>();
                 },
                 false, [](const ClientRun&, int) { return notSaved(ServerListScreen::kListRecord, EFBIG); }, 0},
        FaultRow{"HostOf40000Bytes", false,
                 [](ClientRun& run, int port) {
                     run.writeServerInfo("Far:" + std::string(40000, 'h') + ":" + std::to_string(port) + ":0,0,0");
                     return std::shared_ptr<void>();
                 },
                 false,
                 [](const ClientRun& run, int) {
                     return "tessera: " + run.settings + ": key server_info: server text: host longer than 32767 bytes\n";
                 },
                 2},
        FaultRow{"SilentServer", false,
                 [](ClientRun& run, int port) {
                     run.writeServer(port);
                     Session_ME::firstFrameWaitMs = 1;   // the bound, small for the test
                     return std::shared_ptr<void>();
                 },
                 false,
                 [](const ClientRun& run, int port) {
                     return "tessera: cannot reach the game server 127.0.0.1:" + std::to_string(port) +
                            ": it took the connection but sent nothing in 1 ms (server_info in " + run.settings +
                            "; scripts/demo plays against a stand-in)\n";
                 },
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
