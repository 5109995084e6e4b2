// Main's start-up records, pause and resume, quit and the record clearing on a zoom change.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "device/DeviceInfo.h"
#include "device/RecordStore.h"
#include "engine/Engine.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "screens/LoginScreen.h"
#include "support/Harness.h"
#include "ui/TopNotice.h"
#include "world/objects/chars/Char.h"

namespace {

// Records written before the host starts must not be posted: this thread acts as the main one.
void actAsMainThread() {
    // A record call from any other thread posts its request and waits for a step to run it. No
    // step runs before the host starts, so a save made here under another name would be left
    // waiting. Call this before the first RecordStore call of a test.
    engine::setCurrentThreadName("Main");
    Main::mainThreadName = "Main";
}

// One stored levelScreenKN and what start makes of it: width and height are the expected window,
// levelScreen the value the host then holds. With nullopt no record is written.
struct WindowRow {
    const char* name;
    std::optional<int> levelScreenKN;
    int width, height;
    int levelScreen;
};
// GoogleTest finds this overload through the type's namespace and prints the row's name in
// messages instead of its raw bytes.
void PrintTo(const WindowRow& r, std::ostream* os) { *os << r.name; }


class MainWindowTest : public ::testing::TestWithParam<WindowRow> {};

TEST_P(MainWindowTest, LevelScreenPicksTheWindow) {
    const WindowRow& r = GetParam();
    tsupport::HarnessOptions options;
    options.width = 800;   // neither size, so the choice shows
    options.height = 480;
    tsupport::EngineHarness h(options);
    actAsMainThread();
    // The record has to exist before start, which picks the window from it.
    if (r.levelScreenKN) RecordStore::saveByte("levelScreenKN", *r.levelScreenKN);
    // A plain local will do because no step runs. Tests that reach the tenth step hold the host in
    // a shared_ptr, since the set-up there leaves Main::main sharing it.
    Main host;
    h.start(host);
    EXPECT_EQ(h.engine().screenWidth(), r.width);
    EXPECT_EQ(h.engine().screenHeight(), r.height);
    EXPECT_FALSE(h.engine().fullScreen());
    EXPECT_EQ(host.levelScreen, r.levelScreen);
}

// Only 1 selects the 240 x 320 window. A record is a signed byte, so 255 reads back as -1, the
// same value a missing record gives. The row names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Records, MainWindowTest,
                         ::testing::Values(WindowRow{"one", 1, 240, 320, 1},
                                           WindowRow{"missing", std::nullopt, 1024, 600, -1},
                                           WindowRow{"zero", 0, 1024, 600, 0},
                                           WindowRow{"two", 2, 1024, 600, 2},
                                           WindowRow{"byte255", 255, 1024, 600, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the record through to the zoom: start makes the window 240 wide, and the set-up on the
// tenth step derives the zoom level from that window. With fewer than ten steps the set-up would
// not have run.
TEST(MainWindowSetUp, SmallWindowGivesZoomOne) {
    tsupport::EngineHarness h;
    actAsMainThread();
    RecordStore::saveByte("levelScreenKN", 1);
    auto host = std::make_shared<Main>();
    h.start(*host);
    h.fixedStep(10);
    EXPECT_EQ(GraphicsContext::zoomLevel, 1);
    EXPECT_EQ(h.engine().screenWidth(), 240);
}

struct SpeedRow {
    const char* name;
    // The stored record; nullopt leaves it out, which must act like a value that is not positive.
    std::optional<int> speed;
    float timeScale;
};
void PrintTo(const SpeedRow& r, std::ostream* os) { *os << r.name; }


class MainSpeedTest : public ::testing::TestWithParam<SpeedRow> {};

TEST_P(MainSpeedTest, PositiveSpeedBecomesTheTimeScale) {
    const SpeedRow& r = GetParam();
    tsupport::EngineHarness h;
    actAsMainThread();
    if (r.speed) RecordStore::saveByte("speed", *r.speed);
    Main host;
    h.start(host);
    EXPECT_FLOAT_EQ(h.engine().timeScale(), r.timeScale);
}

// 1 and 3 pass through unchanged, while 0 and -5 fall back to 2. 255 is stored as -1 and falls
// back too, just as a missing record does.
INSTANTIATE_TEST_SUITE_P(Records, MainSpeedTest,
                         ::testing::Values(SpeedRow{"missing", std::nullopt, 2}, SpeedRow{"zero", 0, 2},
                                           SpeedRow{"one", 1, 1}, SpeedRow{"three", 3, 3},
                                           SpeedRow{"negative", -5, 2}, SpeedRow{"byte255", 255, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// doClearRMS: clears only on desktops and only when the zoom level changed.
struct ClearRow {
    const char* name;
    bool isPC;
    // The zoom kept by the previous run; nullopt stands for a first run, where the record loads as
    // -1 and so differs from the current zoom.
    std::optional<int> lastZoom;
    int zoom;
    bool clears;
};
void PrintTo(const ClearRow& r, std::ostream* os) { *os << r.name; }


class MainClearTest : public ::testing::TestWithParam<ClearRow> {};

TEST_P(MainClearTest, DoClearRms) {
    const ClearRow& r = GetParam();
    tsupport::EngineHarness h;
    actAsMainThread();
    // No host is started here, so Main::main is filled by hand. Its levelScreen of 1 differs from
    // the -1 of a missing record, which lets the checks tell whether the clear wrote it back.
    Main::main = std::make_shared<Main>();
    Main::main->levelScreen = 1;
    Main::isPC = r.isPC;
    GraphicsContext::zoomLevel = r.zoom;
    // A marker unrelated to the zoom: it reads 9 while the store is untouched and -1 once it has
    // been cleared.
    RecordStore::saveByte("keep", 9);
    if (r.lastZoom) RecordStore::saveByte("lastZoomlevel", *r.lastZoom);
    Main::doClearRMS();
    if (r.clears) {
        // A clear drops the marker but leaves two records behind, the current zoom and the screen
        // level, so the next run finds a matching zoom and keeps the store.
        EXPECT_EQ(RecordStore::loadByte("keep"), -1);
        EXPECT_EQ(RecordStore::loadByte("lastZoomlevel"), r.zoom);
        EXPECT_EQ(RecordStore::loadByte("levelScreenKN"), 1);
    } else {
        EXPECT_EQ(RecordStore::loadByte("keep"), 9);
        // Without a clear nothing is written either: the old zoom stays, or stays missing, even
        // where it differs from the current one.
        EXPECT_EQ(RecordStore::loadByte("lastZoomlevel"), r.lastZoom.value_or(-1));
        EXPECT_EQ(RecordStore::loadByte("levelScreenKN"), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MainClearTest,
                         ::testing::Values(ClearRow{"desktopSameZoom", true, 2, 2, false},
                                           ClearRow{"desktopZoomChanged", true, 1, 2, true},
                                           ClearRow{"desktopFirstRun", true, std::nullopt, 1, true},
                                           ClearRow{"phoneZoomChanged", false, 1, 3, false},
                                           ClearRow{"phoneFirstRun", false, std::nullopt, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pause and resume: a pause while the canvas says so ends the application.
struct PauseRow {
    const char* name;
    bool paused;
    // Points at the static flag itself, so the row can raise it just before the event; nullptr
    // raises none.
    bool* flag;   // the canvas condition raised before the event, or none
    bool resume;
    bool quits;
};
void PrintTo(const PauseRow& r, std::ostream* os) { *os << r.name; }


class MainPauseTest : public ::testing::TestWithParam<PauseRow> {};

TEST_P(MainPauseTest, PauseAndResume) {
    const PauseRow& r = GetParam();
    tsupport::EngineHarness h;
    auto host = std::make_shared<Main>();
    h.start(*host);
    h.fixedStep(10);
    Main::isResume = !r.resume;   // the event sets or clears it either way
    if (r.flag) *r.flag = true;
    h.engine().pause(r.paused);
    EXPECT_EQ(Main::isResume, r.resume);
    EXPECT_EQ(Main::isQuitApp, r.quits);
    EXPECT_EQ(h.engine().quitRequested(), r.quits);
}

// The three flags matter only for a pause: loadingMap raised during a resume does not quit, and a
// pause with no flag raised merely clears isResume.
INSTANTIATE_TEST_SUITE_P(Cases, MainPauseTest,
                         ::testing::Values(PauseRow{"resume", false, nullptr, true, false},
                                           PauseRow{"resumeWhileLoading", false, &Char::loadingMap, true, false},
                                           PauseRow{"plainPause", true, nullptr, false, false},
                                           PauseRow{"pauseWhileLoading", true, &Char::loadingMap, false, true},
                                           PauseRow{"pauseWithTopNotice", true, &TopNotice::isShown, false, true},
                                           PauseRow{"pauseWhileLoginWaits", true, &LoginScreen::isLoggingIn, false,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainPause, QuitFlagStaysAndQuitsOnTheNextEvent) {
    tsupport::EngineHarness h;
    auto host = std::make_shared<Main>();
    h.start(*host);
    Char::loadingMap = true;
    h.engine().pause(true);
    ASSERT_TRUE(Main::isQuitApp);
    // With the condition gone, the resume still has to find isQuitApp set: the flag is not worked
    // out afresh from the canvas on each event.
    Char::loadingMap = false;
    h.engine().pause(false);
    EXPECT_TRUE(Main::isQuitApp);
    EXPECT_TRUE(Main::isResume);
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST(MainQuit, QuitClosesBothSessions) {
    tsupport::EngineHarness h;
    auto host = std::make_shared<Main>();
    h.start(*host);
    // Only the flags are raised, with no connection opened; their fall shows that the quit event
    // reached both sessions.
    Session_ME::connected = true;
    AuxSession::connected = true;
    h.engine().quitHost();
    EXPECT_FALSE(Session_ME::connected);
    EXPECT_FALSE(AuxSession::connected);
}

TEST(MainQuit, ExitClosesBothSessionsAndQuits) {
    tsupport::EngineHarness h;
    auto host = std::make_shared<Main>();
    h.start(*host);
    Session_ME::connected = true;
    AuxSession::connected = true;
    // Unlike the quit event above, exit is called from the game's side, so it must also ask the
    // engine to quit.
    Main::exit();
    EXPECT_FALSE(Session_ME::connected);
    EXPECT_FALSE(AuxSession::connected);
    EXPECT_TRUE(h.engine().quitRequested());
}

// The game below the host reaches exit and doClearRMS through the platform's hooks.
TEST(MainQuit, PlatformHooksLeadToExitAndDoClearRms) {
    // This test starts no host itself; it compares the hooks' function addresses without calling
    // them.
    EXPECT_EQ(MainPlatform::exitHook, &Main::exit);
    EXPECT_EQ(MainPlatform::clearRecordsHook, &Main::doClearRMS);
}

TEST(MainDevice, CompactDeviceByModelCode) {
    const struct {
        int generation;
        bool compact;
    } rows[] = {{0, true}, {1, false}, {2, false}, {3, true}, {4, false}, {5, false}, {8, true}, {9, true}};
    for (const auto& r : rows) {
        // The static is set before each call because the result follows its current value: 0, 3, 8
        // and 9 count as compact, 1, 2, 4 and 5 do not.
        DeviceInfo::generation = r.generation;
        EXPECT_EQ(Main::detectCompactDevice(), r.compact) << r.generation;
    }
}

}  // namespace
