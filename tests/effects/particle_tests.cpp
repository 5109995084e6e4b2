/*
 * Checks the sparks, bursts and rockets of the firework show by painting them under a hand-driven
 * clock. Painting is also what moves them: a paint call makes a step if 150 ms have passed, and
 * draws through GraphicsContext into a recording painter whose fills the tests read back. A rocket
 * that finishes its flight leaves a burst, and a burst owns its sparks and drops the fallen ones.
 * The show's state is static, so the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/Clock.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/objects/FloatingRect.h"
#include "world/objects/ParticleBurst.h"
#include "world/objects/ParticleShow.h"

namespace {

using Kind = engine::PaintRecord::Kind;

class ParticleTest : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1'000'000;

    void SetUp() override {
        engine::Clock::useManual(kStart);
        GameCanvas::width = 240;
        GameCanvas::height = 320;
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&rec);
        ParticleShow::bursts.removeAllElements();
        ParticleShow::isLaunched = false;
        ParticleShow::rocketStep = 0;
        // Zero lies far behind the manual clock's 1,000,000, so the first rocket step is overdue
        // from the start.
        ParticleShow::lastStepTime = 0;
    }
    void TearDown() override {
        // The painter is a member of the fixture, so the static pointer to it must be cleared
        // before the fixture goes away.
        GraphicsContext::setPainter(nullptr);
        engine::Clock::useReal();
    }

    // Top-left corners of the fills painted since the last call.
    std::vector<std::pair<float, float>> takeFills() {
        std::vector<std::pair<float, float>> out;
        // Solid fills reach the painter as Texture records, kept here in paint order.
        for (const auto& r : rec.of(Kind::Texture)) out.emplace_back(r.screen.x, r.screen.y);
        rec.clearRecords();
        return out;
    }

    engine::RecordingPainter rec;
    GraphicsContext g;
};

TEST_F(ParticleTest, SparkStepsOnlyAfter150MsAndAtMostOncePerPaint) {
    FloatingRect spark(100, 50, 10, 0, 0xFFFFFF);
    spark.paint(g);
    engine::Clock::advance(149);
    spark.paint(g);
    EXPECT_EQ(spark.step, 0);
    // before its first step the spark sits at the corner and its tail at the launch point
    const std::vector<std::pair<float, float>> unmoved = {{240, 320}, {140, 270}, {140, 270}};
    // One paint makes three fills, the spark and two tail points, at (240 - x, 320 - y). The
    // launch point (100, 50) lands at (140, 270), and a spark still at (0, 0) lands at the corner.
    EXPECT_EQ(takeFills(), (std::vector<std::pair<float, float>>{unmoved[0], unmoved[1], unmoved[2],
                                                                 unmoved[0], unmoved[1], unmoved[2]}));

    // Brings the wait to exactly 150 ms, which is enough for a step.
    engine::Clock::advance(1);
    spark.paint(g);
    EXPECT_EQ(spark.step, 1);
    EXPECT_EQ(spark.x, 110);
    EXPECT_EQ(spark.y, 49);   // 50 - 1/2, toward zero

    engine::Clock::advance(1000);   // long overdue, still a single step per paint
    spark.paint(g);
    EXPECT_EQ(spark.step, 2);
    EXPECT_EQ(spark.x, 120);
    EXPECT_EQ(spark.y, 48);   // 50 - 4/2
    // Empties the recorder so that the next list holds a single paint. Its middle entry is step
    // 1's point, 240 - 110 = 130 and 320 - 49 = 271.
    takeFills();
    spark.paint(g);   // the spark, then the newest previous point, then the older one
    EXPECT_EQ(takeFills(), (std::vector<std::pair<float, float>>{{120, 272}, {130, 271}, {240, 320}}));
}

TEST_F(ParticleTest, BurstSpreadsSparksEvenlyWithPaletteColoursAndSpeeds) {
    // 72 sparks at 5 degrees fill the circle once: the last is at 71 * 5 = 355, so none repeats
    // angle 0.
    ParticleBurst burst(120, 200, 5, 72);
    ASSERT_EQ(burst.particles.size(), 72);
    const std::set<int32_t> palette(burst.colours.begin(), burst.colours.end());
    for (int32_t i = 0; i < 72; ++i) {
        const auto p = burst.particles.elementAt(i);
        EXPECT_EQ(p->angle, i * 5);
        EXPECT_GE(p->speed, 3);
        EXPECT_LE(p->speed, 10);
        EXPECT_TRUE(palette.count(p->colour)) << p->colour;
        EXPECT_EQ(p->startX, 120);
        EXPECT_EQ(p->startY, 200);
    }
    EXPECT_EQ(burst.particles.elementAt(71)->angle, 355);
}

TEST_F(ParticleTest, FallenSparksArePaintedOnceMoreThenDropped) {
    ParticleBurst burst(120, 200, 90, 4);
    // Two neighbours fall together, which would expose a removal loop that skips the element after
    // an erased one. No time passes, so the paint does not move the heights set here.
    burst.particles.elementAt(1)->y = -201;
    burst.particles.elementAt(2)->y = -201;
    burst.particles.elementAt(3)->y = -200;   // not below yet
    burst.paint(g);
    EXPECT_EQ(takeFills().size(), 4u * 3);
    ASSERT_EQ(burst.particles.size(), 2);
    EXPECT_EQ(burst.particles.elementAt(0)->angle, 0);
    EXPECT_EQ(burst.particles.elementAt(1)->angle, 270);
}

TEST_F(ParticleTest, ShowLeavesOneBurstAfterEachRocketAndNeverMore) {
    // paint 1 launches; the rocket's 33rd step (paint 34) ends it in a burst
    for (int i = 1; i <= 33; ++i) {
        ParticleShow::paint(g);
        engine::Clock::advance(150);
        ASSERT_EQ(ParticleShow::bursts.size(), 0) << i;
    }
    ParticleShow::paint(g);
    ASSERT_EQ(ParticleShow::bursts.size(), 1);
    const auto first = ParticleShow::bursts.elementAt(0);
    EXPECT_GE(first->x, 50);
    EXPECT_LT(first->x, 190);
    EXPECT_GE(first->y, 220);
    EXPECT_LT(first->y, 320);
    EXPECT_EQ(first->particles.size(), 72);
    EXPECT_TRUE(ParticleShow::isLaunched);   // the next rocket is already on its way

    // 200 due paints cover several flights of 33 steps, so a burst that was added instead of
    // replaced would show up as a second one.
    for (int i = 0; i < 200; ++i) {
        engine::Clock::advance(150);
        ParticleShow::paint(g);
        ASSERT_LE(ParticleShow::bursts.size(), 1) << i;
    }
    EXPECT_NE(ParticleShow::bursts.elementAt(0), first);   // replaced by a later rocket's burst
}

TEST_F(ParticleTest, RocketDoesNotStepFasterThanItsInterval) {
    for (int i = 0; i < 100; ++i) ParticleShow::paint(g);   // no time passes
    // The first paint launches and the second makes the overdue step; the other 98 find no time
    // elapsed.
    EXPECT_EQ(ParticleShow::rocketStep, 1);   // only the very first check passes
    EXPECT_EQ(ParticleShow::bursts.size(), 0);
}

}  // namespace
