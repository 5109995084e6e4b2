/*
 * Runs the engine's file helpers against real paths in a fresh temporary folder and checks what is
 * left on disk with stat and std::filesystem. The chosen data and config folders are state shared
 * by the whole process, so the fixture resets both after each test, and two tests also steer the
 * defaults through environment variables. Expected outcomes cover permission bits as well as
 * contents, because folders the helpers create must be private while an existing folder keeps its
 * mode.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "support/Harness.h"

namespace {

namespace files = engine::files;
namespace fs = std::filesystem;

// Keeps the permission, setuid, setgid and sticky bits and drops the file type. A failed stat
// gives 0xFFFFFFFF, which no masked mode can equal since the mask ends at 07777, so a missing path
// fails the comparison instead of looking like mode 0.
unsigned modeOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return 0xFFFFFFFF;
    return st.st_mode & 07777;
}

std::vector<uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

struct FilesTest : ::testing::Test {
    tsupport::TempDir tmp{"files"};
    // GoogleTest calls this before it destroys the fixture, so the folder settings are changed
    // while tmp still exists.
    void TearDown() override {
        files::setDataFolder("");
        files::setConfigFolder("");
    }
};

TEST_F(FilesTest, DataFolderIsCreatedPrivateAndAnExistingOneKeepsItsMode) {
    std::string fresh = tmp.file("a/b/data");
    // The trailing slash must not come back from dataFolder(), and two missing parents, a and a/b,
    // have to be made on the way.
    files::setDataFolder(fresh + "/");
    EXPECT_EQ(files::dataFolder(), fresh);
    EXPECT_TRUE(fs::is_directory(fresh));
    EXPECT_EQ(modeOf(fresh), 0700u);

    std::string open = tmp.file("open");
    fs::create_directory(open);
    ::chmod(open.c_str(), 0755);
    files::setDataFolder(open);
    EXPECT_EQ(files::dataFolder(), open);
    EXPECT_EQ(modeOf(open), 0755u);   // the user's own folder: not ours to change
}

TEST_F(FilesTest, FolderProblemNamesWhyAFolderCannotHoldFiles) {
    // Two of the cases need this file in place: one names it as the folder, the other a folder
    // below it.
    ASSERT_TRUE(files::writeFile(tmp.file("plain"), bytes("x")));
    const struct {
        std::string dir;
        const char* why;   // part of the reason; empty when usable
    } cases[] = {
        {tmp.file("new/deeper"), ""},
        {tmp.path(), ""},
        {tmp.file("plain"), "not a folder"},
        {tmp.file("plain/below"), "Not a directory"},
        {"/proc/nope/x", "No such file or directory"},
        {"", "no folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        // Asking also creates: new/deeper does not exist before this call, yet must be a directory
        // after it. The empty reason needs an exact match, because searching for an empty string
        // would succeed in any text.
        const std::string why = files::folderProblem(c.dir);
        if (std::string(c.why).empty()) {
            EXPECT_EQ(why, "");
            EXPECT_TRUE(fs::is_directory(c.dir));
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
    // The write probe leaves nothing behind.
    EXPECT_EQ(files::listFiles(tmp.path()), std::vector<std::string>{"plain"});
}

TEST_F(FilesTest, ConfigFolderFollowsXdgAndIsPrivate) {
    ::setenv("XDG_CONFIG_HOME", tmp.path().c_str(), 1);
    std::string expected = tmp.file("tessera");
    EXPECT_EQ(files::configFolder(), expected);
    EXPECT_EQ(modeOf(expected), 0700u);

    files::setConfigFolder(tmp.file("keys"));
    EXPECT_EQ(files::configFolder(), tmp.file("keys"));
    EXPECT_EQ(modeOf(tmp.file("keys")), 0700u);
}

TEST_F(FilesTest, DefaultDataFolderIsNeverEmpty) {
    ::setenv("HOME", tmp.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", tmp.file("share").c_str(), 1);
    std::string dir = files::dataFolder();
    ASSERT_FALSE(dir.empty());
    // rfind with position 0 can match only at the start, so this reads as "dir begins with the
    // temporary path".
    EXPECT_EQ(dir.rfind(tmp.path(), 0), 0u) << dir;
    EXPECT_EQ(modeOf(dir), 0700u);
}

TEST_F(FilesTest, ListGivesSortedRegularFilesDirectlyInside) {
    for (const char* name : {"speed", "LMitem0", "acc", "2Small17"})
        ASSERT_TRUE(files::writeFile(tmp.file(name), bytes("x")));
    fs::create_directory(tmp.file("sub"));
    ASSERT_TRUE(files::writeFile(tmp.file("sub/inner"), bytes("y")));
    // The link points at a regular file but is still left out of the list, so entries are judged
    // by themselves and not by their target.
    fs::create_symlink(tmp.file("speed"), tmp.file("link"));

    EXPECT_EQ(files::listFiles(tmp.path()), (std::vector<std::string>{"2Small17", "LMitem0", "acc", "speed"}));
    EXPECT_TRUE(files::listFiles(tmp.file("missing")).empty());
}

TEST_F(FilesTest, DeleteRemovesFilesOnly) {
    ASSERT_TRUE(files::writeFile(tmp.file("rec"), bytes("x")));
    fs::create_directory(tmp.file("dir"));
    EXPECT_TRUE(files::exists(tmp.file("rec")));
    EXPECT_TRUE(files::deleteFile(tmp.file("rec")));
    EXPECT_FALSE(files::exists(tmp.file("rec")));
    EXPECT_FALSE(files::deleteFile(tmp.file("rec")));
    EXPECT_FALSE(files::deleteFile(tmp.file("dir")));
    EXPECT_TRUE(fs::is_directory(tmp.file("dir")));
}

TEST_F(FilesTest, WriteReplacesWholeFileWithItsModeAndLeavesNoTemporary) {
    std::string path = tmp.file("pass");
    ASSERT_TRUE(files::writeFile(path, bytes("a much longer first content"), 0600));
    // The second content is shorter on purpose: writing over the old bytes without cutting the
    // file would leave a tail that the read below would show.
    ASSERT_TRUE(files::writeFile(path, bytes("short"), 0600));
    EXPECT_EQ(files::readFile(path), bytes("short"));
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(files::listFiles(tmp.path()), std::vector<std::string>{"pass"});

    ASSERT_TRUE(files::writeFile(tmp.file("empty"), {}));
    auto empty = files::readFile(tmp.file("empty"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(modeOf(tmp.file("empty")), 0644u);
}

TEST_F(FilesTest, FailedWritesReportFalseAndLeaveNothing) {
    EXPECT_FALSE(files::writeFile(tmp.file("no/such/folder/rec"), bytes("x")));
    fs::create_directory(tmp.file("dir"));
    EXPECT_FALSE(files::writeFile(tmp.file("dir"), bytes("x")));
    EXPECT_FALSE(files::writeFile("", bytes("x")));
    // The folder dir is still there, but the list holds regular files only, so an empty list means
    // that no partial file remained.
    EXPECT_EQ(files::listFiles(tmp.path()), std::vector<std::string>{});
}

TEST_F(FilesTest, ReadGivesNoneForMissingFoldersAndFifos) {
    EXPECT_FALSE(files::readFile(tmp.file("missing")).has_value());
    EXPECT_FALSE(files::readFile(tmp.path()).has_value());
    // Opening a fifo for reading normally blocks until a writer comes, and there is none here, so
    // a plain blocking open would hang the test.
    ASSERT_EQ(::mkfifo(tmp.file("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(files::readFile(tmp.file("fifo")).has_value());

    std::vector<uint8_t> all(200000);
    // The cast wraps every 256 bytes, so the data holds each byte value, zero and newline
    // included, and would show any text handling.
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    ASSERT_TRUE(files::writeFile(tmp.file("big"), all));
    EXPECT_EQ(files::readFile(tmp.file("big")), all);
}

}  // namespace
