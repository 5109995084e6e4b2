// The canvas tick: one overlay in fixed precedence, the screen's update and key update under
// their conditions, timers, pulses, the idle exit, connection events and failures.
#include <algorithm>

#include "canvas_fixture.h"
#include "engine/Clock.h"
#include "handler/GameMessageHandler.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"

namespace canvastest {
namespace {

// Each row says which overlays exist before one tick and gives the full log that tick must leave.
// The log is compared whole, so an extra call or a changed order fails the row.
struct PrecedenceRow {
    const char* name;
    bool notice, speech, dialog, menu, panel, mapLoading;
    Log expected;
};

TEST_F(CanvasTest, OneOverlayPerTickInFixedPrecedence) {
    // The rows also fix when the screen gets its keys: screen.updateKey is missing wherever the
    // notice or the panel is set, and present in the others, even with a dialog or a menu open.
    // Map loading drops screen.update but keeps the key update.
    const PrecedenceRow rows[] = {
        {"nothing", false, false, false, false, false, false, {"screen.update", "screen.updateKey"}},
        {"all five", true, true, true, true, true, false, {"notice.update", "notice.updateKey", "screen.update"}},
        {"notice alone", true, false, false, false, false, false, {"notice.update", "notice.updateKey", "screen.update"}},
        {"speech over the rest", false, true, true, true, true, false, {"speech.update", "speech.updateKey", "screen.update"}},
        {"speech alone", false, true, false, false, false, false,
         {"speech.update", "speech.updateKey", "screen.update", "screen.updateKey"}},
        {"dialog over menu", false, false, true, true, false, false, {"dialog.update", "screen.update", "screen.updateKey"}},
        {"dialog over panel", false, false, true, false, true, false, {"dialog.update", "screen.update"}},
        {"menu over panel", false, false, false, true, true, false, {"menu.update", "menu.updateKey", "screen.update"}},
        {"panel", false, false, false, false, true, false, {"panel.update", "panel.pointerEvent", "screen.update"}},
        {"map loading", false, false, false, false, false, true, {"screen.updateKey"}},
    };
    for (const PrecedenceRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Notice, speech and dialog are absent when their pointer is null, so each row assigns all
        // three, and nothing of the previous row stays open.
        ChatPopup::notice = r.notice ? std::make_shared<RecordingPopup>(log, "notice", 0) : nullptr;
        ChatPopup::current = r.speech ? std::make_shared<RecordingPopup>(log, "speech", 0) : nullptr;
        GameCanvas::currentDialog = r.dialog ? std::make_shared<RecordingDialog>(log) : nullptr;
        // Menu and panel are present in every row and are switched by their own flag, so the tick
        // has to test the flag and not just the pointer.
        auto menu = std::make_shared<RecordingMenu>(log);
        menu->showing = r.menu;
        GameCanvas::menu = menu;
        auto panel = std::make_shared<RecordingPanel>(log);
        panel->isShown = r.panel;
        panel->width = 0;   // no strip to its right that could be tapped
        GameCanvas::panel = panel;
        GameCanvas::isMapLoading = r.mapLoading;
        // Cleared after the setup, so that the comparison covers the calls of this tick alone.
        log.clear();
        tick();
        EXPECT_EQ(log, r.expected);
    }
}

TEST_F(CanvasTest, PanelStepFeedsSecondPanelAndChatButtonsAndClosesOnTapBesideIt) {
    auto main = std::make_shared<RecordingPanel>(log, "panel");
    main->isShown = true;
    main->width = 100;
    main->height = GameCanvas::height;
    auto second = std::make_shared<RecordingPanel>(log, "panel2");
    second->isShown = true;
    // The second panel takes the last 100 columns of the canvas, so a press at width - 50 lands in
    // its middle.
    second->x = GameCanvas::width - 100;
    second->width = 100;
    second->height = GameCanvas::height;
    // A shown chat input on the second panel is what brings updateChatInputKeys into the expected
    // log.
    second->chatInput = std::make_shared<ChatInput>();
    second->chatInput->isShown = true;
    GameCanvas::panel = main;
    GameCanvas::panel2 = second;
    GameCanvas::panel2Active = true;

    // Pointer held inside the second panel.
    GameCanvas::pointerPressed(GameCanvas::width - 50, 40);
    tick();
    // The second panel gets the pointer twice, before and after its update, while the main panel
    // is updated without a pointer event because the press lies in the other panel.
    EXPECT_EQ(log, (Log{"panel.update", "panel2.pointerEvent", "panel2.update", "panel2.pointerEvent",
                        "panel2.updateChatInputKeys", "screen.update"}));

    // A tap released in the strip between the panels goes back, when the panel allows it.
    GameCanvas::panel2 = nullptr;
    // With panel2 gone, x 150 lies beyond the main panel's width of 100. Press and release at one
    // point make a tap, and both come before the tick that has to see it.
    GameCanvas::pointerPressed(150, 40);
    GameCanvas::pointerReleased(150, 40);
    log.clear();
    tick();
    EXPECT_EQ(log, (Log{"panel.update", "panel.pointerEvent", "panel.goBack", "screen.update"}));
    main->inputEnabled = false;
    log.clear();
    tick();
    // Counts goBack instead of comparing the whole log, because with input disabled the point is
    // just that the panel does not close.
    EXPECT_EQ(std::count(log.begin(), log.end(), "panel.goBack"), 0);
}

TEST_F(CanvasTest, ExceptionInScreenUpdateCostsOnlyThatTick) {
    captureLog();
    // One failure is armed: the first update throws and the second, further down, runs through to
    // the key update.
    screen->throwsInUpdate = 1;
    // Start from an empty state, so that the pending event checked after the failed tick is the
    // one raised here.
    GameMessageHandler::connectedPending.clear();
    GameMessageHandler::connectedPending.raise(true);
    // Kept because the counter has to advance by one even in a tick that fails.
    const int32_t tickBefore = GameCanvas::gameTick;

    tick();
    // The rest of the failed tick is dropped: no key update, the event still waits.
    EXPECT_EQ(log, (Log{"screen.update"}));
    EXPECT_TRUE(GameMessageHandler::connectedPending.isPending(true));
    EXPECT_EQ(GameCanvas::gameTick, tickBefore + 1);
    EXPECT_NE(logText().find("LOI UPDATE GAMECANVAS: screen update failed"), std::string::npos);

    log.clear();
    tick();
    // The failure leaves nothing behind: the next tick runs update and key update as usual, then
    // takes the event that was waiting.
    EXPECT_EQ(log, (Log{"screen.update", "screen.updateKey"}));
    EXPECT_FALSE(GameMessageHandler::connectedPending.isPending(true));
}

TEST_F(CanvasTest, TickWithoutScreenStillRunsConnectionEventsInOrder) {
    captureLog();
    GameCanvas::currentScreen = nullptr;
    // The events are raised in a different order from the one expected in the log text, so a tick
    // that handled them in order of arrival would fail the last check.
    GameMessageHandler::connectFailPending.raise(true);
    GameMessageHandler::disconnectedPending.raise(false);
    GameMessageHandler::connectedPending.raise(true);
    GameMessageHandler::connectedPending.raise(false);
    tick();
    // The connected event was raised for both true and false, and a single tick has to take both.
    EXPECT_FALSE(GameMessageHandler::connectedPending.load());
    EXPECT_FALSE(GameMessageHandler::disconnectedPending.load());
    EXPECT_FALSE(GameMessageHandler::connectFailPending.load());
    const std::string text = logText();
    const size_t lost = text.find("disconnect"), failed = text.find("connect fail");
    // Both texts must be found before their positions are compared. npos is the largest size_t, so
    // a missing "connect fail" would otherwise pass the less-than test.
    ASSERT_NE(lost, std::string::npos);
    ASSERT_NE(failed, std::string::npos);
    EXPECT_LT(lost, failed);
}

TEST_F(CanvasTest, BackToLoginRequestIsConsumedByTheNextTick) {
    canvas().backToLoginPending = true;
    tick();
    EXPECT_FALSE(canvas().backToLoginPending);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(GameCanvas::serverListScreen));
    // The old screen hears of the switch as the last recorded call of the tick. Entries before it
    // are left open.
    EXPECT_EQ(log.back(), "screen.onLeave");
}

TEST_F(CanvasTest, PulsesAreUpForOneTickAndNeverTwoInARow) {
    tick();   // whatever the pulses did at start, they settle from here
    tick();
    // The pulse must be down here, since a pulse that is up is not raised again on the very next
    // tick and the aligning tick below would miss it.
    ASSERT_FALSE(GameCanvas::pulse780);
    struct Row {
        int64_t advanceMs;
        bool pulse780, pulse7800;
    };
    // Traced from the aligned start: 779 ms is too early and 1 ms more fires. After 5000 ms the
    // pulse is overdue but was up on the last tick, so it waits one tick and fires with 0 ms
    // passed. At 7800 ms in total the long pulse fires while the short one is held back again.
    const Row rows[] = {
        {779, false, false}, {1, true, false}, {5000, false, false}, {0, true, false},
        {2020, false, true}, {0, true, false}, {779, false, false},
    };
    // Align both timers: wait out 7800 ms so both fire now, then step.
    h.advanceClock(7800);
    tick();
    ASSERT_TRUE(GameCanvas::pulse780);
    ASSERT_TRUE(GameCanvas::pulse7800);
    int i = 0;
    for (const Row& r : rows) {
        // The rows have no names, so the trace shows the row's index, counted from 0.
        SCOPED_TRACE(i++);
        h.advanceClock(r.advanceMs);
        tick();
        EXPECT_EQ(GameCanvas::pulse780, r.pulse780);
        EXPECT_EQ(GameCanvas::pulse7800, r.pulse7800);
    }
}

TEST_F(CanvasTest, CoarseTimeIsRefreshedEveryFifthTick) {
    // From 1, four ticks see the counter at 1 to 4 and leave the coarse time alone; the fifth sees
    // 5 and refreshes it.
    GameCanvas::gameTick = 1;
    GameCanvas::coarseTime = 0;
    for (int i = 0; i < 4; ++i) tick();   // gameTick 1..4 before each tick
    EXPECT_EQ(GameCanvas::coarseTime, 0);
    tick();   // gameTick was 5
    EXPECT_EQ(GameCanvas::coarseTime, engine::Clock::millis());
}

TEST_F(CanvasTest, KeyboardOffsetLastsUntilTheNextTick) {
    // Notes the offset found on entry to update, then leaves 50 behind as a screen with an open
    // keyboard might.
    struct OffsetScreen : RecordingScreen {
        using RecordingScreen::RecordingScreen;
        void update() override {
            seen = GraphicsContext::yOffset;
            GraphicsContext::yOffset = 50;
        }
        // Starts at a value no reset gives, so a seen of 0 also proves that update ran.
        int32_t seen = -1;
    };
    auto s = std::make_shared<OffsetScreen>(log);
    GameCanvas::currentScreen = s;
    tick();
    EXPECT_EQ(s->seen, 0);
    EXPECT_EQ(GraphicsContext::yOffset, 50);   // in force for the paint that follows
    // The 50 left by the first tick has to be back at 0 before the screen's update is called.
    tick();
    EXPECT_EQ(s->seen, 0);
}

struct IdleRow {
    const char* name;
    bool onLogin;
    int64_t idleMs;
    bool exits;
};

TEST_F(CanvasTest, IdleLoginScreenLeavesWhenTheCounterWraps) {
    // The limit is strict: 20000 ms of idling stays, 20001 ms leaves, and another screen may idle
    // far longer.
    const IdleRow rows[] = {
        {"login, idle 20000 ms", true, 20000, false},
        {"other screen, idle 60 s", false, 60000, false},
        {"login, idle 20001 ms", true, 20001, true},   // last: it ends the application
    };
    for (const IdleRow& r : rows) {
        SCOPED_TRACE(r.name);
        GameCanvas::loginScreen = std::make_shared<LoginScreen>();
        GameCanvas::currentScreen = r.onLogin ? std::static_pointer_cast<GameScreen>(GameCanvas::loginScreen) : screen;
        // The last key time is moved back instead of the clock forward, so the clock's other users
        // see no jump.
        GameCanvas::lastKeyTime = engine::Clock::millis() - r.idleMs;
        // One below the wrap value: the first tick reaches kTickWrap and the second goes on to 0.
        GameCanvas::gameTick = GameCanvas::kTickWrap - 1;
        tick();
        EXPECT_EQ(GameCanvas::gameTick, GameCanvas::kTickWrap);
        // The idle time is already over the limit in the last row, yet nothing happens before the
        // counter wraps.
        EXPECT_FALSE(h.engine().quitRequested());
        tick();   // passes 10000
        EXPECT_EQ(GameCanvas::gameTick, 0);
        EXPECT_EQ(h.engine().quitRequested(), r.exits);
    }
}

TEST_F(CanvasTest, ResumePerformsTheOpenDialogsLeftCommandOnce) {
    auto dialog = std::make_shared<RecordingDialog>(log);
    // The command's id is 77 and its listener writes to the log, so performing it shows up as
    // "perform 77".
    dialog->left = std::make_shared<Command>("Yes", std::make_shared<RecordingListener>(log), 77, std::any());
    GameCanvas::currentDialog = dialog;
    Main::isResume = true;
    tick();
    EXPECT_FALSE(Main::isResume);
    EXPECT_EQ(std::count(log.begin(), log.end(), "perform 77"), 1);
    log.clear();
    // The flag was cleared by the first tick, so a second tick must not perform the command again.
    tick();
    EXPECT_EQ(std::count(log.begin(), log.end(), "perform 77"), 0);
}

}  // namespace
}  // namespace canvastest
