// The executable drives Main: a headless run of 30 steps reaches the set-up and 21 ticks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "engine/Files.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "support/LowPorts.h"

namespace {

// Each run leaves the client's statics behind, as a process that ends would not. The logo
// screen connects at its end: the settings name a closed port of ours.
class AppHost : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(settings) << "server_info = \"Local:127.0.0.1:" << tsupport::closedLowPort() << ":0,0,0\"\n";
    }
    void TearDown() override { tsupport::forgetHost(); }

    tsupport::TempDir config{"tessera-config"};
    const std::string settings = config.file("settings.toml");
};

TEST_F(AppHost, HeadlessRunDrivesMain) {
    tsupport::TempDir data("tessera-data");
    std::ostringstream out, err;
    const int status = app::runApp({"--headless", "--steps", "30", "--data-dir", data.path(), "--settings", settings},
                                   out, err);
    ASSERT_EQ(status, 0) << err.str();
    ASSERT_NE(Main::main, nullptr);
    EXPECT_EQ(Main::main->stepCount, 30);
    EXPECT_EQ(Main::main->ticksRun, 21);
    EXPECT_EQ(Main::main->paintsMade, 21);   // one repaint per step, painted from the tenth on
}

TEST_F(AppHost, FirstRunKeepsWhatTheUserHasInTheDataFolder) {
    namespace fs = std::filesystem;
    tsupport::TempDir root("tessera-user");
    const std::string data = root.file("v");
    fs::create_directories(data + "/sub");
    ::chmod(data.c_str(), 0755);
    ASSERT_TRUE(engine::files::writeFile(data + "/notes.txt", {'x'}));
    ASSERT_TRUE(engine::files::writeFile(data + "/sub/inner", {'y'}));
    fs::create_symlink(data + "/notes.txt", data + "/link");

    std::ostringstream out, err;
    ASSERT_EQ(app::runApp({"--headless", "--steps", "40", "--data-dir", data, "--settings", settings}, out, err), 0) << err.str();
    // The first run clears the store (the zoom level is new) and writes its records.
    EXPECT_TRUE(engine::files::exists(data + "/records/lastZoomlevel"));
    EXPECT_EQ(engine::files::readFile(data + "/notes.txt"), std::vector<uint8_t>{'x'});
    EXPECT_EQ(engine::files::readFile(data + "/sub/inner"), std::vector<uint8_t>{'y'});
    EXPECT_TRUE(fs::is_symlink(data + "/link"));
    struct stat st{};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(engine::files::listFiles(data), (std::vector<std::string>{"notes.txt"}));
}

}  // namespace
