/*
 * Feeds -74 and -87 messages to the game's handler and checks what they leave behind in static
 * screen fields, in stored records and in the list of sent messages. A -74 starts with an action
 * byte: 0 compares a resource version, 1 announces how many files come, 2 carries one file and 3
 * ends the download. A -87 carries a version and six data tables, which are stored and then loaded
 * once the local and server versions agree. The fields are static and outlive a test, so the
 * fixture resets some of them and a test sets the others it depends on before dispatching.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "login_road_fixture.h"
#include "screens/LoginScreen.h"

namespace loginroad {
namespace {

using Sent = std::vector<std::pair<int, int>>;

class ResourceMessagesTest : public LoginRoadTest {
protected:
    // downloadTotal is not reset here, so a test that sends files without an announcing action 1
    // sets the total itself. The zoom level of 2 goes with the "x2" that starts the record names
    // expected below.
    void SetUp() override {
        LoginRoadTest::SetUp();
        ServerListScreen::holdResourceMessages = false;
        ServerListScreen::dataReady = false;
        ServerListScreen::downloadReceived = 0;
        ServerListScreen::downloadPercent = 0;
        GraphicsContext::zoomLevel = 2;
    }
    static void resource(int8_t action, const Bytes& payload) { dispatch(-74, int8(action) + payload); }
    // The length written here matches the content; tests of bad lengths build their payload by
    // hand instead.
    static Bytes file(const std::string& path, const Bytes& content) {
        return utf(path) + int32(static_cast<int32_t>(content.size())) + content;
    }
};

struct StoredVersionCase {
    const char* name;
    // nullopt means that no record exists, which is a different case from a record holding an
    // empty string.
    std::optional<std::string> stored;
    bool current;
};

TEST_F(ResourceMessagesTest, VersionCheckAgainstTheStoredVersion) {
    const StoredVersionCase cases[] = {
        {"missing", std::nullopt, false}, {"empty", "", false},  {"minus one", "-1", false},
        {"not a number", "abc", false},   {"trailing text", "12x", false}, {"another version", "11", false},
        {"the same version", "12", true},
    };
    for (const StoredVersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "missing" case could find a record left by an earlier test, and each
        // later case would start from the previous one's value.
        RecordStore::deleteRecord("ResVersion");
        if (c.stored) RecordStore::saveString("ResVersion", *c.stored);
        serverList->resets = 0;
        GameCanvas::currentScreen = nullptr;
        // Starts at the opposite of the expected result, so the check proves that the message
        // wrote the flag both when it turns true and when it turns false.
        ServerListScreen::dataReady = !c.current;
        resource(0, int32(12));
        EXPECT_EQ(ServerListScreen::dataReady, c.current);
        // A mismatch resets the server list once and leaves the screen null; a match resets
        // nothing and makes the server list current. "12x" has to count as a mismatch, although a
        // parser that stops at the first non-digit would read 12 from it.
        EXPECT_EQ(serverList->resets, c.current ? 0 : 1);
        EXPECT_EQ(GameCanvas::currentScreen, c.current ? serverList : nullptr);
    }
}

// The match goes to the server list only from some screens: from null it does, as in the cases
// above, but a login screen that is already current stays.
TEST_F(ResourceMessagesTest, CurrentVersionLeavesTheLoginScreenCurrent) {
    RecordStore::saveString("ResVersion", "12");
    GameCanvas::currentScreen = GameCanvas::loginScreen;
    resource(0, int32(12));
    EXPECT_TRUE(ServerListScreen::dataReady);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen);
}

// The same count message is answered with a -74 when the flag is off, so an empty list shows that
// the handler left early.
TEST_F(ResourceMessagesTest, HeldResourceMessagesAreIgnored) {
    ServerListScreen::holdResourceMessages = true;
    resource(1, int16(3));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ResourceMessagesTest, DownloadCountsThreeFilesAndStoresThemByLastPiece) {
    resource(1, int16(3));
    EXPECT_EQ(ServerListScreen::downloadTotal, 3);
    EXPECT_EQ(sent(), (Sent{{-74, 0}}));
    std::vector<int32_t> percents;
    for (const char* path : {"a/b/c.png", "d.png", "e/f"}) {
        resource(2, file(path, {1, 2, 3}));
        percents.push_back(ServerListScreen::downloadPercent);
    }
    // Percentages are cut, not rounded: 1 of 3 gives 33, 2 of 3 gives 66 and 3 of 3 gives 100.
    EXPECT_EQ(percents, (std::vector<int32_t>{33, 66, 100}));
    // Reaching 100 does not end the update; the flag stays set until the message with action 3
    // arrives.
    EXPECT_TRUE(GameMessageHandler::resourceUpdating);
    EXPECT_EQ(record("x2c.png"), (Bytes{1, 2, 3}));
    EXPECT_EQ(record("x2d.png"), (Bytes{1, 2, 3}));
    EXPECT_EQ(record("x2f"), (Bytes{1, 2, 3}));
}

TEST_F(ResourceMessagesTest, HostilePathsStayInsideTheRecordsFolder) {
    // Leaves room for the six files below, since a file that comes with a total of 0 is not
    // stored.
    ServerListScreen::downloadTotal = 10;
    const std::string records = RecordStore::folder();
    for (const char* path : {"../../outside", "a/..", "..\\..\\evil", "x/", "/etc/passwd", "a/.hidden"}) {
        SCOPED_TRACE(path);
        resource(2, file(path, {9}));
    }
    // Walks the whole test root rather than the records folder alone, so a file written to some
    // other folder under the root is noticed too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path parent = entry.path().parent_path();
        EXPECT_TRUE(parent == records || parent == root.file("config")) << entry.path();
    }
    // The record name is "x2" plus what follows the last slash. So "/etc/passwd" becomes
    // "x2passwd", "a/.." becomes the plain name "x2.." and "x/", with nothing after its slash,
    // becomes just "x2".
    EXPECT_EQ(record("x2passwd"), (Bytes{9}));
    EXPECT_EQ(record("x2.."), (Bytes{9}));
    EXPECT_EQ(record("x2"), (Bytes{9}));
}

TEST_F(ResourceMessagesTest, FileFailuresMoveTheCountersButStoreNothing) {
    struct Case {
        const char* name;
        int32_t total;
        Bytes payload;
    };
    const Case cases[] = {
        {"no total yet", 0, file("a/zero.png", {1})},
        {"length past the message", 4, utf("a/long.png") + int32(1000) + Bytes{1, 2}},
        {"negative length", 4, utf("a/neg.png") + int32(-1)},
        {"cut short", 4, utf("a/cut.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerListScreen::downloadTotal = c.total;
        // The counter runs on from case to case, so the check compares it with its value just
        // before the message.
        const int32_t before = ServerListScreen::downloadReceived;
        resource(2, c.payload);
        EXPECT_EQ(ServerListScreen::downloadReceived, before + 1);
    }
    // Each case uses its own file name, so one pass at the end covers them all. The first case is
    // intact and is refused only because the total is 0.
    for (const char* name : {"x2zero.png", "x2long.png", "x2neg.png", "x2cut.png"}) EXPECT_FALSE(record(name)) << name;
}

TEST_F(ResourceMessagesTest, DownloadDoneStoresTheVersionAndConfirms) {
    GameMessageHandler::resourceUpdating = true;
    resource(3, int32(41));
    EXPECT_FALSE(GameMessageHandler::resourceUpdating);
    EXPECT_EQ(RecordStore::loadString("ResVersion"), "41");
    EXPECT_EQ(sent(), (Sent{{-74, 0}}));
    // The confirmation repeats the action byte 3 as its whole payload.
    EXPECT_EQ(main->sent.at(0)->getData(), (Bytes{3}));
    EXPECT_TRUE(ServerListScreen::dataReady);
    EXPECT_TRUE(ServerListScreen::downloadDone);
    EXPECT_EQ(GameCanvas::currentScreen, serverList);
}

// Six blocks follow the version, each with a length of 2 and the bytes k and k + 10. Block 0 is
// {0, 10} and block 5 is {5, 15}, so a table stored under another's name would show.
Bytes updateData(int8_t version) {
    Bytes out = int8(version);
    for (int8_t k = 0; k < 6; ++k) out = out + int32(2) + Bytes{k, static_cast<int8_t>(k + 10)};
    return out;
}

TEST_F(ResourceMessagesTest, UpdateDataStoresTablesAndLoadsOnlyWhenAllVersionsAgree) {
    RecordStore::saveData("LMdata", {1});
    WorldScreen::serverDataVersion = 8;
    WorldScreen::mapVersion = WorldScreen::serverMapVersion = 1;
    WorldScreen::skillVersion = WorldScreen::serverSkillVersion = 1;
    WorldScreen::itemVersion = 1;
    // The one pair that disagrees; it alone holds back the load while the tables and their version
    // are stored all the same.
    WorldScreen::serverItemVersion = 2;
    LoginScreen::pendingPartA = true;
    dispatch(-87, updateData(8));
    EXPECT_EQ(WorldScreen::dataVersion, 8);
    EXPECT_EQ(RecordStore::loadByte("LMdataVersion"), 8);
    EXPECT_EQ(record("LM_dart"), (Bytes{0, 10}));
    EXPECT_EQ(record("LM_skill"), (Bytes{5, 15}));
    EXPECT_FALSE(record("LMdata"));
    EXPECT_FALSE(LoginScreen::pendingPartA);
    EXPECT_EQ(worldDataReads, 0);
    EXPECT_TRUE(sent().empty());

    // With the item versions equal, the same message now loads the world data once and sends a
    // single -28.
    WorldScreen::itemVersion = 2;
    dispatch(-87, updateData(8));
    EXPECT_EQ(worldDataReads, 1);
    EXPECT_EQ(sent(), (Sent{{-28, 13}}));
}

TEST_F(ResourceMessagesTest, UpdateDataWithAnOverlongBlockStopsThere) {
    // The second block claims 100000 bytes but only one follows. The first block is already stored
    // by then, while the version is not, so the version record does not claim 8 for a partial set.
    dispatch(-87, int8(8) + int32(2) + Bytes{1, 2} + int32(100000) + Bytes{1});
    EXPECT_EQ(record("LM_dart"), (Bytes{1, 2}));
    EXPECT_FALSE(record("LM_arrow"));
    EXPECT_NE(RecordStore::loadByte("LMdataVersion"), 8);
}

}  // namespace
}  // namespace loginroad
