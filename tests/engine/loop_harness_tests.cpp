// The headless test harness itself: folders, clock, resources, frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "loop_probe.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using engine::Rgba8;

namespace {

// The path is copied out because the folder object is gone by the time of the last check. Two
// folders made from the same name must differ, and the nested file shows that removal goes down
// into subfolders.
TEST(LoopHarness, TempDirIsRemovedWithItsContents) {
    std::string path;
    {
        tsupport::TempDir a("loop"), b("loop");
        path = a.path();
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(fs::is_directory(path));
        fs::create_directories(a.file("x/y"));
        std::ofstream(a.file("x/y/z.txt")) << "data";
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(LoopHarness, FoldersClockAndFontsAreSetUp) {
    tsupport::HarnessOptions o;
    o.clockStartMs = 5000;
    tsupport::EngineHarness h(o);
    EXPECT_EQ(engine::files::dataFolder(), h.dataDir());
    EXPECT_EQ(engine::Resources::root(), h.resourceRoot());
    // The configuration folder is kept apart from the data folder, so files written to one cannot
    // turn up in the other.
    EXPECT_NE(engine::files::configFolder(), h.dataDir());
    EXPECT_TRUE(engine::Clock::isManual());
    EXPECT_EQ(engine::Clock::millis(), 5000);
    h.step(3);   // stepping does not move the clock: tests say how much time passes
    EXPECT_EQ(engine::Clock::millis(), 5000);
    h.advanceClock(250);
    EXPECT_EQ(engine::Clock::millis(), 5250);
    // The test writes no fonts itself: with default options the harness puts these faces under its
    // resource root.
    for (const char* face : {"FontSys/x1/chelthm", "FontSys/x2/barmeneb", "FontSys/x4/staccato"})
        EXPECT_NE(engine::Resources::loadFont(face), nullptr) << face;
}

TEST(LoopHarness, WithoutFontsTheRootHasNone) {
    tsupport::HarnessOptions o;
    o.fonts = false;
    o.width = 240;
    o.height = 320;
    tsupport::EngineHarness h(o);
    // A font that cannot be found gives a null pointer, not an exception.
    EXPECT_EQ(engine::Resources::loadFont("FontSys/x1/chelthm"), nullptr);
    EXPECT_EQ(h.engine().screenWidth(), 240);
    EXPECT_EQ(h.engine().screenHeight(), 320);
}

TEST(LoopHarness, WrittenPngsLoadAsResourcesTopRowUp) {
    tsupport::EngineHarness h;
    // Red on the top row, blue on the bottom row, x in the green channel.
    auto px = tsupport::makePixels(3, 2, [](int x, int y) {
        return y == 0 ? Rgba8{255, static_cast<uint8_t>(x), 0, 255} : Rgba8{0, static_cast<uint8_t>(x), 255, 255};
    });
    ASSERT_EQ(px.size(), 6u);
    EXPECT_EQ(px[1], (Rgba8{255, 1, 0, 255}));
    tsupport::writePng(h.resourceRoot(), "res/x1/test/strip", 3, 2, px);
    auto tex = engine::Resources::loadTexture("res/x1/test/strip");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    // In a texture two rows high, y = 1 is the top row, so this is the red row at x = 2.
    EXPECT_EQ(tex->getPixel(2, 1), (Rgba8{255, 2, 0, 255}));   // texture rows count from the bottom
    EXPECT_EQ(tex->getPixel(0, 0), (Rgba8{0, 0, 255, 255}));
    // Six pixels cannot fill 3 x 3 = 9, so the size mismatch is refused.
    EXPECT_THROW(tsupport::writePng(h.resourceRoot(), "bad", 3, 3, px), std::invalid_argument);
}

TEST(LoopHarness, ReadFrameGivesTheLastPaintedFrameTopRowFirst) {
    tsupport::EngineHarness h;
    looptest::Probe probe;
    probe.onEvent = [](const engine::GuiEvent& e) {
        if (e.type == engine::GuiEvent::Type::Repaint)
            engine::Engine::get().painter().fillRect({10, 20, 5, 5}, {1, 0, 0, 1});
    };
    h.start(probe);
    h.step();
    engine::FrameImage f = h.readFrame();
    ASSERT_EQ(f.width, 1024);
    ASSERT_EQ(f.height, 600);
    // The rectangle covers columns 10 to 14 and rows 20 to 24 from the top. Row 22 is inside it
    // and row 26 lies below it, on the cleared black.
    EXPECT_EQ(f.at(12, 22), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(f.at(12, 26), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(f.at(0, 0), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"start", "step", "repaint"}));
    // Only the fixed steps run here: the step count goes from 1 to 3 while the repaint count stays
    // at 1.
    h.fixedStep(2);
    EXPECT_EQ(probe.steps, 3);
    EXPECT_EQ(probe.repaints, 1);
}

}  // namespace
