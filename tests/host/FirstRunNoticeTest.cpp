// A first run without a game server or game art: two lines on standard error, once each,
// saying what is missing; none when the server answers and the art is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/App.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/LowPorts.h"

namespace {

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each run leaves the client's statics behind, as a process that ends would not.
class FirstRunNotice : public ::testing::Test {
protected:
    void TearDown() override { tsupport::forgetHost(); }
};

struct ClientRun {
    tsupport::TempDir dir{"first-run"};
    std::string settings = dir.file("settings.toml");
    std::string root = dir.file("root");
    std::string log = dir.file("log.txt");
    std::string err;
    int status = -1;

    ClientRun(int port, bool withArt) {
        std::ofstream(settings) << "server_info = \"Local:127.0.0.1:" << port << ":0,0,0\"\n";
        std::filesystem::create_directories(root + "/res/x2");
        if (withArt) std::ofstream(root + "/res/x2/logo.png") << "png";
        std::ostringstream out, errOut;
        status = app::runApp({"--headless", "--steps", "600", "--data-dir", dir.file("data"), "--res", root,
                              "--settings", settings, "--log", log},
                             out, errOut);
        err = errOut.str();
    }
};

TEST_F(FirstRunNotice, NoServerAndNoArtAreToldOnceEach) {
    const int port = tsupport::closedLowPort();
    ClientRun run(port, false);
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
    server.accept().expectKeyRequest().drainUntilClose(20000);
    server.start();
    ClientRun run(server.port(), true);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(server.waitDone());
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(run.err.find("tessera: "), std::string::npos) << run.err;
}

}  // namespace
