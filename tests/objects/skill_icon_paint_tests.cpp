// A skill level's cool-down shade on the recording painter: its height as the cool-down runs,
// the blocked flash and its end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "record_fixture.h"
#include "ui/GameCanvas.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"

namespace {

using engine::PaintRecord;

class SkillIconPaintTest : public records::ClockedTest {
protected:
    void SetUp() override {
        ClockedTest::SetUp();
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&painter);
        GameCanvas::gameTick = 0;
        GameCanvas::width = 240;   // fill colours are cached as textures only below the screen size
        GameCanvas::height = 320;
        skill.template_ = std::make_shared<IconTemplate>();
        skill.template_->iconId = 5;
        skill.coolDown = 3000;
    }
    void TearDown() override {
        GraphicsContext::setPainter(nullptr);
        ClockedTest::TearDown();
    }

    // Every rectangle drawn by one paint at (x, y): fills reach the painter as textures.
    std::vector<PaintRecord> paintAt(int32_t x, int32_t y) {
        painter.clearRecords();
        skill.paint(x, y, g);
        std::vector<PaintRecord> out;
        for (const auto& r : painter.records)
            if (r.kind == PaintRecord::Kind::Texture || r.kind == PaintRecord::Kind::Fill) out.push_back(r);
        return out;
    }

    engine::RecordingPainter painter;
    GraphicsContext g;
    IconRecord skill;
};

TEST_F(SkillIconPaintTest, ShadeShrinksAsTheCoolDownRunsOut) {
    const struct {
        int64_t usedAgo;
        bool shade;
        float y, h;   // of the shade, at (100, 50)
    } cases[] = {
        {0, true, 40, 20},
        {1500, true, 50, 10},
        {2999, true, 59, 1},
        {3000, false, 0, 0},
    };
    for (const auto& c : cases) {
        skill.lastUseTime = kNow - c.usedAgo;
        const auto rects = paintAt(100, 50);
        if (!c.shade) {
            EXPECT_TRUE(rects.empty()) << c.usedAgo;
            continue;
        }
        ASSERT_EQ(rects.size(), 1u) << c.usedAgo;
        EXPECT_EQ(rects[0].screen.x, 90) << c.usedAgo;
        EXPECT_EQ(rects[0].screen.w, 20) << c.usedAgo;
        EXPECT_EQ(rects[0].screen.y, c.y) << c.usedAgo;
        EXPECT_EQ(rects[0].screen.h, c.h) << c.usedAgo;
    }
}

TEST_F(SkillIconPaintTest, NeverUsedDrawsNoShade) {
    skill.lastUseTime = 0;
    EXPECT_TRUE(paintAt(100, 50).empty());
}

TEST_F(SkillIconPaintTest, BlockedFlashesThreeTicksOfSixAndClearsAfterTheCoolDown) {
    skill.lastUseTime = kNow - 1500;
    const auto plain = paintAt(100, 50);   // fills are colour textures: the texture tells the colour
    ASSERT_EQ(plain.size(), 1u);
    skill.blocked = true;
    int flashTicks = 0;
    for (int32_t tick = 0; tick < 6; ++tick) {
        GameCanvas::gameTick = tick;
        const auto rects = paintAt(100, 50);
        ASSERT_EQ(rects.size(), 1u);
        const bool flash = rects[0].textureId != plain[0].textureId;
        EXPECT_EQ(rects[0].screen.h, 10);
        EXPECT_EQ(flash, tick > 2) << tick;
        flashTicks += flash;
    }
    EXPECT_EQ(flashTicks, 3);
    EXPECT_TRUE(skill.blocked) << "kept while the cool-down runs";

    engine::Clock::advance(1500);
    EXPECT_TRUE(paintAt(100, 50).empty());
    EXPECT_FALSE(skill.blocked);
}

TEST_F(SkillIconPaintTest, NoCoolDownNeverShadesOrDivides) {
    skill.coolDown = 0;
    skill.lastUseTime = kNow + 500;   // a use stamped ahead of the clock
    EXPECT_TRUE(paintAt(100, 50).empty());
}

}  // namespace
