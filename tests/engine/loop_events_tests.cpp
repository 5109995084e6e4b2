// The loop's callbacks and the platform's input turned into GUI events and per-frame states.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Audio.h"
#include "engine/Keys.h"
#include "engine/RecordingPainter.h"
#include "loop_probe.h"
#include "support/Harness.h"

using engine::PlatformEvent;
using K = engine::PlatformEvent::Kind;
using Strings = std::vector<std::string>;

namespace {

// The coordinates are platform pixels counted from the top-left corner. The primary flag keeps its
// default, which the tests rely on to mean the main button; a test for another button clears it by
// hand.
PlatformEvent pointer(K kind, int x, int y) {
    PlatformEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

// Shift is a state carried by the event itself and is not worked out from earlier LeftShift
// events, so a shifted key must pass true here.
PlatformEvent keyEvent(K kind, int32_t code, bool shift = false) {
    PlatformEvent e;
    e.kind = kind;
    e.keyCode = code;
    e.shift = shift;
    return e;
}

PlatformEvent simple(K kind) {
    PlatformEvent e;
    e.kind = kind;
    return e;
}

// Starts the host and then wipes the record, so "start" is gone and each expected list begins with
// the first frame the test runs. Tests that check start or quit use plain TEST with their own
// harness instead.
class LoopEvents : public ::testing::Test {
protected:
    tsupport::EngineHarness h;
    looptest::Probe probe;
    engine::Engine& eng() { return h.engine(); }
    void SetUp() override {
        h.start(probe);
        probe.clear();
    }
};

TEST(LoopRun, HeadlessRunAlternatesOneStepAndOneRepaint) {
    tsupport::EngineHarness h;
    looptest::Probe probe;
    // The limit of 3 gives three step and repaint pairs, and the host is told to quit once the
    // limit is reached.
    EXPECT_EQ(h.engine().run(probe, 3), 0);
    EXPECT_EQ(probe.calls, (Strings{"start", "step", "repaint", "step", "repaint", "step", "repaint", "quit"}));
    // Start and quit happen once: a second run only steps.
    probe.clear();
    h.engine().run(probe, 1);
    EXPECT_EQ(probe.calls, (Strings{"step", "repaint"}));
}

TEST(LoopRun, HostQuitEndsTheRunBeforeTheNextFrame) {
    tsupport::EngineHarness h;
    looptest::Probe probe;
    // The probe counts a step before it calls onStep, so the condition holds during the second
    // step. That step gets no repaint, which shows that the loop checks for a quit between
    // stepping and painting.
    probe.onStep = [&] {
        if (probe.steps == 2) engine::Engine::get().quit();
    };
    h.engine().run(probe, 100);
    EXPECT_EQ(probe.calls, (Strings{"start", "step", "repaint", "step", "quit"}));
}

TEST(LoopRun, PlatformQuitEndsTheRunAndQuitsTheHostOnce) {
    tsupport::EngineHarness h;
    looptest::Probe probe;
    // The quit is queued before the run, yet the first frame still does its step and its repaint
    // before the host hears of it. The limit of 100 is never reached.
    h.engine().pushPlatformEvent(simple(K::Quit));
    h.engine().run(probe, 100);
    EXPECT_EQ(probe.calls, (Strings{"start", "step", "repaint", "quit"}));
    EXPECT_TRUE(h.engine().quitRequested());
    // The host was already told, so this call must add nothing. The last entry would read "quit"
    // after a second call too, which is why the entries are also counted.
    h.engine().quitHost();
    EXPECT_EQ(probe.calls.back(), "quit");
    EXPECT_EQ(std::count(probe.calls.begin(), probe.calls.end(), "quit"), 1);
}

TEST_F(LoopEvents, OnlyBackgroundAndForegroundPause) {
    // All four events go into one frame. The first two leave no trace in the calls, and the pause
    // and resume arrive in order before the repaint. A bare frame() runs no fixed step, so no
    // "step" appears.
    eng().pushPlatformEvent(simple(K::FocusLost));
    eng().pushPlatformEvent(simple(K::Minimized));
    eng().pushPlatformEvent(simple(K::EnterBackground));
    eng().pushPlatformEvent(simple(K::EnterForeground));
    h.frame();
    EXPECT_EQ(probe.calls, (Strings{"pause", "resume", "repaint"}));
}

// With 600 rows the reported y is 599 minus the platform y, so 50 becomes 549 and the bottom row
// 599 becomes 0. The x value passes through unchanged.
TEST_F(LoopEvents, PointerPositionsAreFlippedToABottomLeftOrigin) {
    const struct {
        int x, y;        // platform pixels, top-left origin
        float ex, ey;    // as reported
    } cases[] = {{0, 0, 0, 599}, {100, 50, 100, 549}, {1023, 599, 1023, 0}, {512, 300, 512, 299}};
    for (const auto& c : cases) {
        probe.clear();
        // Both events are queued before one frame, and they must come out as two events in the
        // same order, not merged into one.
        eng().pushPlatformEvent(pointer(K::ButtonDown, c.x, c.y));
        eng().pushPlatformEvent(pointer(K::ButtonUp, c.x, c.y));
        h.frame();
        ASSERT_EQ(probe.names(), (Strings{"mousedown", "mouseup", "repaint"}));
        EXPECT_EQ(probe.events[0].input.pointer, (engine::Vec2{c.ex, c.ey})) << c.x << "," << c.y;
        EXPECT_EQ(probe.events[0].input.mouse, (engine::Vec2{c.ex, c.ey}));
        // The harness takes top-left positions like the platform.
        probe.clear();
        // Here the press and the release each get a frame of their own, so a repaint falls between
        // them.
        h.press(c.x, c.y);
        h.frame();
        h.release(c.x, c.y);
        h.frame();
        EXPECT_EQ(probe.events[0].input.pointer, (engine::Vec2{c.ex, c.ey}));
        EXPECT_EQ(probe.names(), (Strings{"mousedown", "repaint", "mouseup", "repaint"}));
    }
}

// The pointer flags and position describe the whole frame: they are settled from all its queued
// input before the first event is delivered. A handler may therefore not read them as the state at
// the moment of its own event.
TEST_F(LoopEvents, PointerStatesAreTheSameOnEveryEventOfAFrame) {
    struct State {
        bool down, held, up;
    };
    auto states = [&] {
        std::vector<State> s;
        // These are the copies the probe took while each event was delivered, so a later frame
        // cannot alter them.
        for (const auto& e : probe.events) s.push_back({e.input.pointerWentDown, e.input.pointerHeld, e.input.pointerWentUp});
        return s;
    };
    auto expectAll = [&](State want, const char* frame) {
        for (const State& s : states()) {
            EXPECT_EQ(s.down, want.down) << frame;
            EXPECT_EQ(s.held, want.held) << frame;
            EXPECT_EQ(s.up, want.up) << frame;
        }
    };
    // Press and drag in one frame.
    eng().pushPlatformEvent(pointer(K::ButtonDown, 10, 20));
    eng().pushPlatformEvent(pointer(K::Motion, 30, 40));
    h.frame();
    EXPECT_EQ(probe.names(), (Strings{"mousedown", "drag", "repaint"}));
    expectAll({true, true, false}, "press");
    // Even the mousedown, queued at (10, 20), sees the position of the later motion: x 30 and y
    // 599 - 40 = 559.
    for (const auto& e : probe.events) EXPECT_EQ(e.input.pointer, (engine::Vec2{30, 559}));
    // Held without news: only the repaint, still held.
    probe.clear();
    h.frame();
    EXPECT_EQ(probe.names(), (Strings{"repaint"}));
    expectAll({false, true, false}, "hold");
    // Release.
    probe.clear();
    eng().pushPlatformEvent(pointer(K::ButtonUp, 30, 40));
    h.frame();
    EXPECT_EQ(probe.names(), (Strings{"mouseup", "repaint"}));
    expectAll({false, false, true}, "release");
    probe.clear();
    // The release flag lasts for a single frame; with no new input it is cleared again.
    h.frame();
    expectAll({false, false, false}, "after");
    // Press and release within one frame: the press is held in that frame.
    probe.clear();
    eng().pushPlatformEvent(pointer(K::ButtonDown, 5, 5));
    eng().pushPlatformEvent(pointer(K::ButtonUp, 5, 5));
    h.frame();
    // The button is already up at the end of this frame, but held must still be true, or code that
    // only looks at held would miss a quick click.
    expectAll({true, true, true}, "click");
}

TEST_F(LoopEvents, OtherButtonsAndBareMotionAreNoPointerEvents) {
    PlatformEvent right = pointer(K::ButtonDown, 10, 10);
    // The press of another button neither raises a mousedown nor sets the held flag. The motion
    // after it is therefore no drag.
    right.primary = false;
    eng().pushPlatformEvent(right);
    eng().pushPlatformEvent(pointer(K::Motion, 200, 100));
    h.frame();
    EXPECT_EQ(probe.names(), (Strings{"repaint"}));
    EXPECT_FALSE(probe.events[0].input.pointerHeld);
    // Motion without a pressed button raises no event but still moves the mouse position: 599 -
    // 100 = 499.
    EXPECT_EQ(probe.events[0].input.mouse, (engine::Vec2{200, 499}));
    // A release that was never pressed here (pressed outside the window) is no event.
    probe.clear();
    // The non-primary press above does not count as a press, so this release has no partner and
    // must not set the released flag either.
    eng().pushPlatformEvent(pointer(K::ButtonUp, 10, 10));
    h.frame();
    EXPECT_EQ(probe.names(), (Strings{"repaint"}));
    EXPECT_FALSE(probe.events[0].input.pointerWentUp);
}

TEST_F(LoopEvents, KeyEventsCarryTheCodeAndTheShiftState) {
    eng().pushPlatformEvent(keyEvent(K::KeyDown, engine::keys::LeftShift, true));
    eng().pushPlatformEvent(keyEvent(K::KeyDown, '2', true));
    eng().pushPlatformEvent(keyEvent(K::KeyDown, '2', true));   // OS key repeat
    h.frame();
    // Repeats are not merged: three key-down events, two of them for the same key, give three
    // keydowns.
    ASSERT_EQ(probe.names(), (Strings{"keydown", "keydown", "keydown", "repaint"}));
    EXPECT_EQ(probe.events[1].event.keyCode, '2');
    EXPECT_TRUE(probe.events[1].event.shift);
    EXPECT_EQ(probe.events[2].event.keyCode, '2');
    for (const auto& e : probe.events) {
        // Key state is shared by the frame just as the pointer flags are. The first event is for
        // LeftShift alone, yet it already sees '2' as held, and so does the repaint.
        EXPECT_TRUE(e.input.anyKeyWentDown);
        EXPECT_TRUE(e.input.keyHeld('2'));
        EXPECT_TRUE(e.input.keyHeld(engine::keys::LeftShift));
    }
    EXPECT_EQ(probe.events[3].event.keyCode, 0);   // the repaint carries no key

    probe.clear();
    eng().pushPlatformEvent(keyEvent(K::KeyUp, engine::keys::LeftShift));
    // Shift was let go first, so this event carries shift as false although the key went down
    // shifted.
    eng().pushPlatformEvent(keyEvent(K::KeyUp, '2'));
    h.frame();
    ASSERT_EQ(probe.names(), (Strings{"keyup", "keyup", "repaint"}));
    EXPECT_EQ(probe.events[1].event.keyCode, '2');
    EXPECT_FALSE(probe.events[1].event.shift);
    EXPECT_FALSE(probe.events[2].input.anyKeyWentDown);
    // The key '2' went down twice because of the repeat, but one release is enough: held keys are
    // a set of states, not a count of presses.
    EXPECT_TRUE(probe.events[2].input.keysHeld.empty());

    // The harness's synthetic keys arrive the same way, before the platform's.
    probe.clear();
    eng().pushPlatformEvent(keyEvent(K::KeyDown, engine::keys::Up));
    // This is called after the platform event was queued and still arrives at index 0, so the
    // order between the two sources does not follow the order of the calls.
    h.key(engine::keys::Minus, true, true);
    h.frame();
    ASSERT_EQ(probe.names(), (Strings{"keydown", "keydown", "repaint"}));
    EXPECT_EQ(probe.events[0].event.keyCode, engine::keys::Minus);
    EXPECT_TRUE(probe.events[0].event.shift);
    EXPECT_EQ(probe.events[1].event.keyCode, engine::keys::Up);
}

TEST_F(LoopEvents, TheWheelAxisBelongsToItsOwnEvent) {
    const struct {
        int notches;
    } cases[] = {{1}, {-1}, {3}};
    for (const auto& c : cases) {
        probe.clear();
        PlatformEvent w = simple(K::Wheel);
        w.wheelY = c.notches;
        eng().pushPlatformEvent(w);
        h.frame();
        ASSERT_EQ(probe.names(), (Strings{"wheel", "repaint"}));
        // The input pump multiplies by 10 and truncates: one notch is one unit to the game.
        EXPECT_EQ(static_cast<int>(probe.events[0].input.wheel * 10), c.notches);
        // Unlike the pointer and key state, the wheel value is not shared by the frame: the
        // repaint right after the wheel event already reads zero.
        EXPECT_EQ(probe.events[1].input.wheel, 0);
    }
}

TEST_F(LoopEvents, TheRepaintIsPaintedIntoTheCurrentPainterAfterAClear) {
    // The engine goes on using this painter in later frames, and the recorder is a local that dies
    // before the fixture does. The test therefore has to put the renderer's painter back at its
    // end.
    engine::RecordingPainter rec;
    eng().setPainter(&rec);
    probe.onEvent = [&](const engine::GuiEvent& e) {
        if (e.type != engine::GuiEvent::Type::Repaint) return;
        engine::Painter& p = engine::Engine::get().painter();
        // On the second frame this check shows that the rotation left behind by the first one was
        // dropped.
        EXPECT_TRUE(p.matrix().isIdentity());
        p.fillRect({1, 2, 3, 4}, {1, 0, 0, 1});
        p.rotateAroundPivot(30, {0, 0});   // left rotated: the next frame starts afresh
    };
    h.frame();
    h.frame();
    // Two frames with one clear and one fill each. The recorded screen rectangle equals the one
    // passed in because the fill comes before the rotation, under the identity matrix.
    ASSERT_EQ(rec.records.size(), 4u);
    EXPECT_EQ(rec.records[0].kind, engine::PaintRecord::Kind::Clear);
    EXPECT_EQ(rec.records[1].kind, engine::PaintRecord::Kind::Fill);
    EXPECT_EQ(rec.records[1].screen, (engine::Rect{1, 2, 3, 4}));
    EXPECT_EQ(rec.records[2].kind, engine::PaintRecord::Kind::Clear);
    eng().setPainter(nullptr);
    EXPECT_EQ(&eng().painter(), &eng().rendererPainter());
}

TEST_F(LoopEvents, WindowSizeChangesAtOnceOrAtTheEndOfTheFrame) {
    // Outside a frame the new size holds as soon as the call returns, without waiting for the next
    // frame.
    eng().setWindowSize(240, 320, false);
    EXPECT_EQ(eng().screenWidth(), 240);
    EXPECT_EQ(eng().screenHeight(), 320);
    h.frame();
    engine::FrameImage f = h.readFrame();
    EXPECT_EQ(f.width, 240);
    EXPECT_EQ(f.height, 320);
    // The pointer flip follows the new height.
    probe.clear();
    h.press(10, 20);
    h.frame();
    // The height is now 320, so the flip counts from 319: 319 - 20 = 299.
    EXPECT_EQ(probe.events[0].input.pointer, (engine::Vec2{10, 299}));

    // Asked for while painting: that frame finishes at the old size.
    probe.onEvent = [&](const engine::GuiEvent& e) {
        if (e.type == engine::GuiEvent::Type::Repaint) {
            // During the repaint the request is only kept for later. The width read on the next
            // line is still the old 240, so a handler can finish its painting with the size it
            // began with.
            engine::Engine::get().setWindowSize(1024, 600, false);
            EXPECT_EQ(engine::Engine::get().screenWidth(), 240);
            engine::Engine::get().painter().fillRect({0, 0, 240, 320}, {0, 1, 0, 1});
        }
    };
    h.frame();
    EXPECT_EQ(eng().screenWidth(), 1024);
    EXPECT_EQ(eng().screenHeight(), 600);
    // The callback has to go before the next frame: it expects a width of 240 while painting,
    // which no longer holds after the change to 1024.
    probe.onEvent = nullptr;
    eng().setWindowSize(0, 600, false);   // ignored
    EXPECT_EQ(eng().screenWidth(), 1024);
    h.frame();
    EXPECT_EQ(h.readFrame().width, 1024);
}

// The engine registers itself for its lifetime, and get() refers to the one that is alive. The
// first two checks need every earlier harness to be gone.
TEST(LoopEngine, OneEngineAtATime) {
    EXPECT_FALSE(engine::Engine::exists());
    EXPECT_THROW(engine::Engine::get(), std::logic_error);
    {
        // The inner block ends this engine's life before the checks below it.
        tsupport::EngineHarness h;
        EXPECT_TRUE(engine::Engine::exists());
        EXPECT_EQ(&engine::Engine::get(), &h.engine());
        engine::EngineConfig second;
        second.headless = true;
        // The failed construction must leave the first engine registered, which the next line
        // checks.
        EXPECT_THROW(engine::Engine{second}, std::logic_error);
        EXPECT_EQ(&engine::Engine::get(), &h.engine());
    }
    EXPECT_FALSE(engine::Engine::exists());
    // A new engine after the last one is fine, and it has the camera of the scene.
    tsupport::EngineHarness again;
    EXPECT_TRUE(engine::Engine::exists());
    EXPECT_NE(engine::SceneObject::find("Main Camera"), nullptr);
}

}  // namespace
