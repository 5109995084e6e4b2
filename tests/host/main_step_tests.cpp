// Main's step rhythm, set-up and paint rule, driven through the headless harness.
#include <gtest/gtest.h>

#include <thread>

#include "device/KeyConfig.h"
#include "device/RecordStore.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/BubbleManager.h"
#include "ui/GameApp.h"
#include "world/objects/monsters/Monster.h"

namespace {

using engine::GuiEvent;

GuiEvent event(GuiEvent::Type type) {
    GuiEvent e;
    e.type = type;
    return e;
}

class MainStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<Main>();
        h.start(*host);
    }
    void repaint() { h.engine().sendEvent(event(GuiEvent::Type::Repaint)); }

    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
};

struct StepRow {
    int step;
    int ticksRun;
    bool setUp;
    int f;
};

TEST_F(MainStepTest, StepRhythmWithOneRepaintPerStep) {
    const StepRow rows[] = {
        {1, 0, false, 0}, {2, 0, false, 0}, {8, 0, false, 0}, {9, 0, false, 0},
        {10, 1, true, 1}, {11, 2, true, 2}, {17, 8, true, 8}, {18, 9, true, 0}, {19, 10, true, 1},
    };
    int done = 0;
    for (const StepRow& r : rows) {
        SCOPED_TRACE(r.step);
        for (; done < r.step; ++done) {
            h.fixedStep(1);
            repaint();
        }
        EXPECT_EQ(host->stepCount, r.step);
        EXPECT_EQ(host->ticksRun, r.ticksRun);
        EXPECT_EQ(host->setUpDone, r.setUp);
        EXPECT_EQ(Main::f, r.f);
        // One repaint per step: a frame per tick from the tenth step on, none before.
        EXPECT_EQ(host->paintsMade, r.ticksRun);
        EXPECT_EQ(Main::g != nullptr, r.setUp);
        EXPECT_EQ(Main::midlet != nullptr, r.setUp);
    }
}

TEST_F(MainStepTest, GuiEventsBeforeTheTenthStepDoNothing) {
    h.fixedStep(9);
    for (int i = 0; i < 5; ++i) repaint();
    h.engine().sendEvent(event(GuiEvent::Type::KeyDown));
    h.frame();
    EXPECT_EQ(host->paintsMade, 0);
    EXPECT_FALSE(host->setUpDone);
    EXPECT_EQ(Main::g, nullptr);
}

TEST_F(MainStepTest, NinthStepRunsThePostedRecordRequestOnly) {
    h.fixedStep(8);
    // A call from a thread other than the main one posts its request and waits for the pump.
    std::thread poster([] {
        engine::setCurrentThreadName("worker");
        RecordStore::saveByte("posted", 7);
    });
    for (int i = 0; i < 2000 && RecordStore::requestState != 2; ++i) engine::sleepMs(1);
    ASSERT_EQ(RecordStore::requestState, 2);
    h.fixedStep(1);
    poster.join();
    EXPECT_EQ(RecordStore::loadByte("posted"), 7);
    EXPECT_EQ(host->stepCount, 9);
    EXPECT_EQ(host->ticksRun, 0);
    EXPECT_FALSE(host->setUpDone);
}

TEST_F(MainStepTest, TenthStepRunsTheSetUpThenTheFirstTick) {
    h.fixedStep(9);
    EXPECT_EQ(KeyConfig::slot[12], 12);
    EXPECT_EQ(Main::typeClient, 2);
    EXPECT_EQ(Main::IMEI, "");
    h.fixedStep(1);
    EXPECT_TRUE(host->setUpDone);
    EXPECT_EQ(host->ticksRun, 1);
    EXPECT_EQ(Main::f, 1);
    EXPECT_EQ(Main::main, host);
    EXPECT_EQ(Main::typeClient, Main::PC_VERSION);
    EXPECT_EQ(Main::IMEI, engine::deviceIdentifier());
    EXPECT_TRUE(Main::isCompactDevice);
    EXPECT_EQ(GameApp::instance, Main::midlet.get());
    EXPECT_EQ(GraphicsContext::zoomLevel, 2);   // 1024 x 600 window
    EXPECT_EQ(KeyConfig::slot[12], 15);
    EXPECT_EQ(KeyConfig::slot[15], 18);
    EXPECT_EQ(BubbleManager::getInstance()->iconTable.size(), 3u);
    engine::Engine& e = h.engine();
    EXPECT_TRUE(e.runInBackground());
    EXPECT_EQ(e.targetFrameRate(), 35);
    EXPECT_FALSE(e.fullScreen());
    // The set-up runs once.
    auto g = Main::g;
    h.fixedStep(1);
    host->setsizeChange();
    EXPECT_EQ(Main::g, g);
}

// The bar image also marks focused players, NPCs and items: the set-up loads it, no monster needed.
TEST_F(MainStepTest, SetUpLoadsTheBarImageWithoutAnyMonster) {
    // ten 9 x 6 bars, drawn at twice the size for the x2 folder
    tsupport::writePng(h.resourceRoot(), "res/x2/mainImage/myTexture2dmobHP", 18, 120,
                       tsupport::makePixels(18, 120, [](int, int) { return tsupport::rgb(0x20C040); }));
    Monster::hpBarImage = nullptr;
    h.fixedStep(10);
    ASSERT_TRUE(host->setUpDone);
    ASSERT_TRUE(Monster::hpBarImage);
    EXPECT_EQ(Monster::hpBarImage->getWidth(), 9);
    EXPECT_EQ(Monster::hpBarImage->getHeight(), 60);
    Monster::hpBarImage = nullptr;
}

TEST_F(MainStepTest, StartNamesTheMainThreadAndSilencesTheEngineLog) {
    EXPECT_EQ(engine::currentThreadName(), "Main");
    EXPECT_EQ(Main::mainThreadName, "Main");
    EXPECT_FALSE(h.engine().logEnabled());
    EXPECT_TRUE(Main::started);
    EXPECT_TRUE(Main::isPC);
    EXPECT_FALSE(Main::isIPhone);
}

// Paints the frames may run one ahead of the ticks: each row is the number of repaint
// events after a number of ticks, and the paints made after them.
struct RepaintRow {
    const char* name;
    int ticks;
    int repaints;
    int paints;
};

TEST_F(MainStepTest, RepaintsWithinOneTick) {
    const RepaintRow rows[] = {
        {"first tick, one repaint", 1, 1, 1},
        {"first tick, second repaint still allowed", 1, 2, 2},
        {"first tick, third repaint refused", 1, 3, 2},
    };
    h.fixedStep(10);
    int sent = 0;
    for (const RepaintRow& r : rows) {
        SCOPED_TRACE(r.name);
        for (; sent < r.repaints; ++sent) repaint();
        EXPECT_EQ(host->ticksRun, r.ticks);
        EXPECT_EQ(host->paintsMade, r.paints);
    }
    // Next tick: 2 <= 2 paints once more, then 3 <= 2 refuses.
    h.fixedStep(1);
    repaint();
    repaint();
    EXPECT_EQ(host->paintsMade, 3);
    // Other events paint nothing.
    h.fixedStep(1);
    h.engine().sendEvent(event(GuiEvent::Type::KeyDown));
    h.engine().sendEvent(event(GuiEvent::Type::MouseDown));
    EXPECT_EQ(host->paintsMade, 3);
}

TEST_F(MainStepTest, PaintedFrameResetsTheHostContext) {
    h.fixedStep(10);
    Main::g->translate(10, 20);
    Main::g->setClip(0, 0, 5, 5);
    repaint();
    EXPECT_EQ(Main::g->translateX, 0);
    EXPECT_EQ(Main::g->translateY, 0);
    EXPECT_FALSE(Main::g->clipOn);
    EXPECT_FALSE(Main::g->translateOn);
}

TEST_F(MainStepTest, RefusedRepaintLeavesTheContextAlone) {
    h.fixedStep(10);
    repaint();
    repaint();
    Main::g->translate(10, 20);
    repaint();   // 2 <= 1 fails: no paint, no reset
    EXPECT_EQ(host->paintsMade, 2);
    EXPECT_NE(Main::g->translateX, 0);
}

}  // namespace
