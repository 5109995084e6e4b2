// Fixed steps against real time: the pure step computation and the paced loop on a fake clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/StepTimer.h"
#include "loop_probe.h"
#include "support/Harness.h"

using engine::kFixedStepSeconds;
using engine::kMaxStepsPerFrame;
using engine::StepTimer;

namespace {

// The pending value is the game time still owed after the call, in seconds already multiplied by
// the time scale.
struct AdvanceCase {
    const char* name;
    double realSeconds, timeScale;
    int steps;
    double pending;
};

TEST(LoopStepTimer, SingleAdvance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A step is 2/35 of a game second. At scale 3 a frame of 1/35 owes 3/35, which runs one step
    // and leaves 1/35. The stall owes 5 x 2 = 10 game seconds, or 175 steps, but only the cap is
    // run and the rest is forgotten instead of being caught up later.
    const AdvanceCase cases[] = {
        {"one frame at 35 fps, scale 2, is one step", 1.0 / 35, 2, 1, 0},
        {"one frame at scale 1 is half a step", 1.0 / 35, 1, 0, 1.0 / 35},
        {"scale 3 owes one and a half steps", 1.0 / 35, 3, 1, 3.0 / 35 - kFixedStepSeconds},
        {"a stall is capped and its debt dropped", 5.0, 2, kMaxStepsPerFrame, 0},
        {"scale 0 stops the game", 1.0, 0, 0, 0},
        {"negative scale counts as 0", 1.0, -2, 0, 0},
        {"time going back counts as 0", -1.0, 2, 0, 0},
        {"not a number counts as 0", nan, 2, 0, 0},
    };
    for (const AdvanceCase& c : cases) {
        StepTimer t(kFixedStepSeconds, kMaxStepsPerFrame);
        EXPECT_EQ(t.advance(c.realSeconds, c.timeScale), c.steps) << c.name;
        EXPECT_NEAR(t.pending(), c.pending, 1e-9) << c.name;
    }
}

TEST(LoopStepTimer, StepsPerRealSecondFollowTheTimeScale) {
    // 35 frames make one real second; game time is real time x scale, 17.5 steps a game second.
    const struct {
        double scale;
        int steps;
    } cases[] = {{1, 17}, {2, 35}, {3, 52}, {0.5, 8}};
    // Half steps stay pending and are not rounded up: scale 1 owes 17.5 steps and runs 17, scale 3
    // owes 52.5 and runs 52, and scale 0.5 owes 8.75 and runs 8.
    for (const auto& c : cases) {
        StepTimer t(kFixedStepSeconds, kMaxStepsPerFrame);
        int total = 0;
        for (int i = 0; i < 35; ++i) total += t.advance(1.0 / 35, c.scale);
        EXPECT_EQ(total, c.steps) << "scale " << c.scale;
    }
}

// Real time that passes only while the loop sleeps, plus an optional stall.
class FakeClock : public engine::LoopClock {
public:
    double t = 1000;
    int sleeps = 0;
    // The sleep count starts at 0 and only grows, so -1 means no stall.
    int stallAtSleep = -1;
    double stallSeconds = 0;
    double now() override { return t; }
    void sleepUntil(double s) override {
        // A deadline already past returns at once and never moves the clock back.
        if (s > t) t = s;
        // The stall comes after the wake-up, so the loop finds out on its next look at the clock.
        if (++sleeps == stallAtSleep) t += stallSeconds;
    }
};

TEST(LoopPaced, TimeScaleSetsTheStepsPerRealSecond) {
    const struct {
        float scale;
        double seconds;   // real time 35 steps take
    } cases[] = {{1, 2.0}, {2, 1.0}, {3, 2.0 / 3}};
    for (const auto& c : cases) {
        tsupport::EngineHarness h;
        looptest::Probe probe;
        FakeClock clock;
        h.engine().setTimeScale(c.scale);
        // The limit counts fixed steps, not frames: at scale 1 it takes about 70 frames to run 35
        // steps.
        EXPECT_EQ(h.engine().runPaced(probe, 35, clock), 0);
        EXPECT_EQ(probe.steps, 35) << c.scale;
        // The run can only end on a frame boundary, so the time may be off by one frame.
        EXPECT_NEAR(clock.t - 1000, c.seconds, 1.0 / 35 + 1e-9) << c.scale;
        // One repaint per frame at the target frame rate of 35.
        EXPECT_NEAR(probe.repaints, c.seconds * 35, 2.0) << c.scale;
        EXPECT_EQ(probe.calls.front(), "start");
        EXPECT_EQ(probe.calls.back(), "quit");
    }
}

TEST(LoopPaced, TargetFrameRateSetsTheFramePeriod) {
    tsupport::EngineHarness h;
    looptest::Probe probe;
    FakeClock clock;
    h.engine().setTimeScale(2);
    h.engine().setTargetFrameRate(10);
    h.engine().runPaced(probe, 35, clock);
    // 35 steps still take one real second at scale 2, painted in about 10 frames.
    EXPECT_NEAR(clock.t - 1000, 1.0, 0.1 + 1e-9);
    // Each frame owes 3.5 steps on average, so the 35 steps spread over about ten repaints.
    EXPECT_NEAR(probe.repaints, 10, 1.5);
}

TEST(LoopPaced, AStallRunsAtMostTheCapInOneFrame) {
    tsupport::EngineHarness h;
    looptest::Probe probe;
    FakeClock clock;
    clock.stallAtSleep = 5;
    clock.stallSeconds = 10;   // would owe 350 steps at scale 2
    h.engine().setTimeScale(2);
    h.engine().runPaced(probe, 40, clock);
    // Steps of one frame follow each other without a repaint between them, so the longest unbroken
    // run of "step" is the largest number run in a single frame.
    int run = 0, longest = 0;
    for (const std::string& c : probe.calls) {
        if (c == "step") longest = std::max(longest, ++run);
        else run = 0;
    }
    EXPECT_EQ(longest, kMaxStepsPerFrame);
    EXPECT_EQ(probe.steps, 40);
}

TEST(LoopPaced, ZeroTimeScaleStillPaintsAndAHostQuitEndsIt) {
    tsupport::EngineHarness h;
    looptest::Probe probe;
    FakeClock clock;
    h.engine().setTimeScale(0);
    probe.onEvent = [&](const engine::GuiEvent&) {
        if (probe.repaints == 20) engine::Engine::get().quit();
    };
    // A limit of -1 lets the run go on without a step count. At scale 0 no step would ever be
    // counted, so the quit at the 20th repaint is what ends this loop.
    h.engine().runPaced(probe, -1, clock);
    EXPECT_EQ(probe.steps, 0);
    EXPECT_EQ(probe.repaints, 20);
    EXPECT_EQ(probe.calls.back(), "quit");
}

}  // namespace
