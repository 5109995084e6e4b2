/*
 * Follows the settings file from its parsing to its effect on the start of the client. Settings
 * keeps its values in static fields that load overwrites, so the fixture resets them before and
 * after a test. Some tests call Settings::load and look at the values, the exception or the log.
 * Others run app::runApp with captured streams and check the exit status and the text it printed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "device/Settings.h"
#include "record_fixture.h"

namespace {

class SettingsFileTest : public RecordFixture {
protected:
    // This override hides the base one, which must still run to set the folders and the log
    // target. TearDown goes in reverse: settings first, then the base.
    void SetUp() override {
        RecordFixture::SetUp();
        Settings::resetDefaults();
    }
    void TearDown() override {
        Settings::resetDefaults();
        RecordFixture::TearDown();
    }
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = root.file(name);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(SettingsFileTest, AMissingFileMeansTheDefaults) {
    // An absent file is no error; the load returns normally and the defaults stand.
    Settings::load(root.file("absent.toml"));
    EXPECT_EQ(Settings::serverInfoText, "Local:127.0.0.1:14445:0,0,0");
    EXPECT_EQ(Settings::quickPlayPassword, "a");
    EXPECT_EQ(Settings::defaultPath(), configDir() + "/settings.toml");
}

TEST_F(SettingsFileTest, KeysReplaceTheirDefaultsAndOthersStay) {
    const std::string path = write("s.toml",
                                   "# local test servers\n"
                                   "server_info = \"T:127.0.0.1:20001:1,1,0\"\n"
                                   "guest_password = \"q\"\n"
                                   "operator_site = \"https://example.test/\"\n");
    Settings::load(path);
    EXPECT_EQ(Settings::serverInfoText, "T:127.0.0.1:20001:1,1,0");
    EXPECT_EQ(Settings::quickPlayPassword, "q");
    EXPECT_EQ(Settings::operatorSite, "https://example.test/");
    // home_page is not in the file, so it keeps its default.
    EXPECT_EQ(Settings::homePage, "http://127.0.0.1/");
}

TEST_F(SettingsFileTest, BrokenFilesNameFileLineAndKey) {
    struct Case {
        std::string text;
        std::string where;
    };
    const Case cases[] = {
        {"home_page = \"http://a/\"\nguest_password = 5\n", ":2: key guest_password"},
        {"home_page = \"http://a/\"\n\nserver_info = \"unterminated\n", ":3: key server_info"},
        {"site_link_en = [\"x\"]\n", ":1: key site_link_en"},
        {"= \"x\"\n", ":1:"},
    };
    for (const Case& c : cases) {
        const std::string path = write("broken.toml", c.text);
        try {
            Settings::load(path);
            // Reached only if load accepted the broken text, which must fail the test.
            ADD_FAILURE() << c.text;
        } catch (const Settings::FileError& e) {
            const std::string what = e.what();
            // With position 0, rfind can match only at the very start, so this tests for a prefix.
            EXPECT_EQ(what.rfind(path + c.where, 0), 0u) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

TEST_F(SettingsFileTest, UnknownKeysAreLoggedOnce) {
    const std::string path = write("s.toml", "home_page = \"http://a/\"\nhome_pgae = \"x\"\n");
    Settings::load(path);
    // The second load shows that the key is logged once per run of the program and not once per
    // load.
    Settings::load(path);
    const std::string log = logText();
    const size_t first = log.find("unknown key home_pgae");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("unknown key home_pgae", first + 1), std::string::npos) << log;
    // An unknown key does not stop the load; the valid key beside it still takes effect.
    EXPECT_EQ(Settings::homePage, "http://a/");
}

TEST_F(SettingsFileTest, TheClientStopsWithStatusTwoOnABrokenFile) {
    const std::string path = write("broken.toml", "guest_password = 1\n");
    std::ostringstream out, err;
    // Headless with zero steps, so the run would end at once even if the file were accepted, and
    // the test would fail on the status instead of hanging.
    EXPECT_EQ(app::runApp({"--settings", path, "--headless", "--steps", "0", "--data-dir", dataDir()}, out, err), 2);
    EXPECT_NE(err.str().find(path + ":1: key guest_password"), std::string::npos) << err.str();

    std::ostringstream helpOut, helpErr;
    EXPECT_EQ(app::runApp({"--help"}, helpOut, helpErr), 0);
    for (const char* key : {"settings.toml", "--settings", "server_info", "guest_password", "operator_site"})
        EXPECT_NE(helpOut.str().find(key), std::string::npos) << key;
}

// Start-ups that must stop at once, each with one line naming the file and what is wrong.
TEST_F(SettingsFileTest, BadServerListsAndNonRegularFilesStopTheStart) {
    // Builds a list of 1000 well-formed entries with the usual two numbers at the end, so that its
    // length is what gets it refused.
    std::string many;
    for (int i = 0; i < 1000; ++i) many += "S" + std::to_string(i) + ":127.0.0.1:14445:0,";
    many += "0,0";
    const std::string folder = root.file("settings.d");
    std::filesystem::create_directory(folder);
    const std::string fifo = root.file("settings.fifo");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // client must find out what kind of file it is without waiting on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        std::string where;
    };
    const Case cases[] = {
        {"port 70000", write("a.toml", "server_info = \"T:127.0.0.1:70000:0,0,0\"\n"), ": key server_info"},
        {"not a list", write("b.toml", "server_info = \"abc\"\n"), ": key server_info"},
        {"empty", write("c.toml", "server_info = \"\"\n"), ": key server_info"},
        {"1,000 entries", write("d.toml", "server_info = \"" + many + "\"\n"), ": key server_info"},
        {"port not a number", write("e.toml", "server_info = \"T:127.0.0.1:abc:0,0,0\"\n"), ": key server_info"},
        {"a folder", folder, ": not a regular file"},
        {"a FIFO", fifo, ": not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        EXPECT_EQ(app::runApp({"--settings", c.path, "--headless", "--steps", "0", "--data-dir", dataDir()}, out, err), 2);
        const std::string text = err.str();
        EXPECT_EQ(text.rfind("tessera: " + c.path + c.where, 0), 0u) << text;
        // Exactly one newline means that the message is a single finished line with nothing
        // printed after it.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        // The values are static, so whatever this case may have loaded is cleared before the next
        // one.
        Settings::resetDefaults();
    }
}

}  // namespace
