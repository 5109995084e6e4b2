// The task record wraps its name and detail to the panel width - 20, in their own fonts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "panel/GamePanel.h"
#include "support/FontFixture.h"
#include "support/Harness.h"
#include "world/objects/TaskInfo.h"

namespace {

// These tests construct TaskInfo under a chosen panel width and compare the lines its name and
// detail were broken into. SetUp replaces the two static fonts with one generated font of fixed
// glyph width, which makes the line breaks simple arithmetic. The resource root must be set before
// blockFont() runs, because the font's files are written under that directory and named by
// resource path. The fonts and the panel width are static, so they are saved first and put back in
// TearDown.
class TaskInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        GraphicsContext::zoomLevel = 1;
        engine::Resources::setRoot(root.path());
        savedTitle = BitmapFont::boldWhite;
        savedText = BitmapFont::regularGrey;
        savedWidth = GamePanel::panelWidth;
        // Every glyph 5 pixels wide: a width of 5n holds n letters.
        BitmapFont::boldWhite = BitmapFont::regularGrey = blockFont();
    }
    void TearDown() override {
        BitmapFont::boldWhite = savedTitle;
        BitmapFont::regularGrey = savedText;
        GamePanel::panelWidth = savedWidth;
        engine::Resources::setRoot("");
    }

    std::shared_ptr<BitmapFont> blockFont() {
        // One rectangle per glyph, 5 wide and 4 high, stacked in a single column: glyph 0 starts
        // at y 0 and glyph 223 at 892, which still fits int16_t. The image is therefore 5 by 896.
        const size_t glyphs = 224;
        std::vector<tsupport::GlyphRect> rects;
        for (size_t i = 0; i < glyphs; ++i) rects.push_back({0, static_cast<int16_t>(i * 4), 5, 4});
        tsupport::writeBytes(root.path(), Main::res + "/myfont/block", tsupport::encodeGlyphTable(rects));
        tsupport::writePng(root.path(), Main::res + "/x1/myfont/block", 5, static_cast<int>(glyphs) * 4,
                           tsupport::makePixels(5, static_cast<int>(glyphs) * 4,
                                                [](int, int) { return engine::Rgba8{255, 255, 255, 255}; }));
        // The glyph table and the image are both written by now, and the paths given here name
        // those two files without the resource prefix.
        return std::make_shared<BitmapFont>(BitmapFont::fullGlyphOrder, "/myfont/block.png", "/myfont/block", 0);
    }

    tsupport::TempDir root{"tessera-task"};
    std::shared_ptr<BitmapFont> savedTitle, savedText;
    int32_t savedWidth = 0;
};

TEST_F(TaskInfoTest, WrapsNameAndDetailAtThePanelWidthLessTwenty) {
    GamePanel::panelWidth = 45;   // 25 pixels: five letters a line
    // At 25 pixels "abcde" fits exactly, while the full name needs 11 glyphs or 55 pixels and
    // breaks at the space. In the detail, "one two" would already take 35 pixels, so each word
    // gets its own line.
    const TaskInfo task(12, 2, "abcde fghij", "one two three", {"step"}, {3, -1}, 1, {"place"});
    EXPECT_EQ(task.nameLines, (std::vector<std::string>{"abcde", "fghij"}));
    EXPECT_EQ(task.detailLines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(task.taskId, 12);
    EXPECT_EQ(task.stepIndex, 2);
    EXPECT_EQ(task.stepCounts, (std::vector<int16_t>{3, -1}));

    // Now 220 pixels are available and the 55-pixel name stays on one line.
    GamePanel::panelWidth = 240;
    EXPECT_EQ(TaskInfo(1, 0, "abcde fghij", "", {}, {}, 0, {}).nameLines,
              (std::vector<std::string>{"abcde fghij"}));
}

TEST_F(TaskInfoTest, TextsStayWholeBeforeTheFontsExist) {
    // Without fonts no text can be measured, so each one must come back as a single unbroken line.
    // TearDown restores the saved fonts after this.
    BitmapFont::boldWhite = BitmapFont::regularGrey = nullptr;
    const TaskInfo task(1, 0, "a long task name", "detail", {}, {}, 0, {});
    EXPECT_EQ(task.nameLines, (std::vector<std::string>{"a long task name"}));
    EXPECT_EQ(task.detailLines, (std::vector<std::string>{"detail"}));
}

}  // namespace
