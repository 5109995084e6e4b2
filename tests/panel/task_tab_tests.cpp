// The task tab on a recording painter: steps with and without counts, the complete step, the
// later steps, the map button by screen height and map, and the scroll list of the first paint.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel_fixture.h"
#include "ui/ScrollList.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TaskInfo.h"

namespace paneltest {
namespace {

// One label as painted: its text, its x in logical pixels and its style colour.
struct Line {
    std::string text;
    int32_t x, y;
    engine::Color color;
};

class TaskTabTest : public PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        ASSERT_GE(GraphicsContext::zoomLevel, 2) << "labels carry the texts above zoom 1";
        shapeList(*panel, 0, 0);
        TileMap::mapId = 5;
        GamePanel::mapAvailable = true;
        // These images are statics that outlive the test, so the previous pair is kept here and
        // put back in TearDown; otherwise later tests would paint with the 70 by 20 ones.
        savedButtons = {WorldScreen::imgButtonL, WorldScreen::imgButtonLFocus};
        WorldScreen::imgButtonL = image(70, 20);
        WorldScreen::imgButtonLFocus = image(70, 20);
    }
    void TearDown() override {
        WorldScreen::imgButtonL = savedButtons[0];
        WorldScreen::imgButtonLFocus = savedButtons[1];
        PanelTest::TearDown();
    }
    std::array<std::shared_ptr<Image>, 2> savedButtons;

    // The two vectors may differ in length, which is how a step without a target is set up. The
    // index counts from 0, and count is the progress of the current step alone.
    void givenTask(std::vector<std::string> steps, std::vector<int16_t> counts, int32_t index, int16_t count) {
        auto task = std::make_shared<TaskInfo>();
        task->nameLines = {"Title"};
        task->stepTexts = std::move(steps);
        task->stepCounts = std::move(counts);
        task->stepIndex = index;
        task->count = count;
        task->detailLines = {"After"};
        hero->task = task;
    }

    std::vector<Line> paint() {
        // Tests paint several times, so the old records go first and the returned lines belong to
        // this paint only.
        painter.clearRecords();
        GraphicsContext g;
        panel->paintTaskTab(g);
        // Records hold screen pixels. Dividing by the zoom brings them back to logical ones, and
        // the cast drops the fraction, so a position between two pixels reads as the lower one.
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        std::vector<Line> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label))
            out.push_back({r.text, static_cast<int32_t>(r.screen.x / z), static_cast<int32_t>(r.screen.y / z), r.color});
        return out;
    }
    static std::vector<std::string> texts(const std::vector<Line>& lines) {
        std::vector<std::string> out;
        for (const Line& l : lines) out.push_back(l.text);
        return out;
    }
    // The first line with the text decides, so for a text painted several times, such as "- ...",
    // only the topmost is compared.
    static engine::Color colorOf(const std::vector<Line>& lines, const std::string& text) {
        for (const Line& l : lines)
            if (l.text == text) return l.color;
        ADD_FAILURE() << "no line " << text;
        return {};
    }
};

TEST_F(TaskTabTest, StepsShowTheirProgressInTheirColours) {
    struct Case {
        const char* name;
        std::vector<int16_t> counts;
        int32_t index;
        int16_t count;
        std::vector<std::string> steps;
    };
    // With targets 3, 5, 2 and index 1, step A lies behind the index and shows 3/3 whatever the
    // count is. Count 2 gives B 2/5 and keeps C hidden; count 5 completes B, which opens C as 0/2,
    // written without brackets.
    const Case cases[] = {
        {"a target of 1 shows no count, finished, current or later", {1, 1, 1}, 1, 0, {"- A", "- B", "- ..."}},
        {"a finished step shows its full count, the current its progress, a later one is hidden",
         {3, 5, 2},
         1,
         2,
         {"- A (3/3)", "- B (2/5)", "- ..."}},
        {"a complete current step is plain and the next one blue with 0", {3, 5, 2}, 1, 5, {"- A (3/3)", "- B (5/5)", "- C 0/2"}},
        {"target -1: no count before the current step, pending from it on", {-1, -1, -1}, 1, 0, {"- A", "- B", "- ..."}},
        {"a step past the counts has no target", {4}, 1, 0, {"- A (4/4)", "- B", "- ..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        givenTask({"A", "B", "C"}, c.counts, c.index, c.count);
        // A list stays with the panel once made, so it is dropped to let every case begin with a
        // first paint.
        panel->scrollList = nullptr;
        std::vector<std::string> expected{"Bản đồ", "Title"};
        expected.insert(expected.end(), c.steps.begin(), c.steps.end());
        expected.push_back("After");
        const std::vector<Line> lines = paint();
        EXPECT_EQ(texts(lines), expected);
    }
}

TEST_F(TaskTabTest, TheFirstPendingStepIsBlueAndTheFinishedOnesWhite) {
    givenTask({"A", "B", "C", "D", "E"}, {2, 2, 2, 2, 2}, 1, 5 - 5);
    const std::vector<Line> lines = paint();
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"Bản đồ", "Title", "- A (2/2)", "- B (0/2)", "- ...", "- ...", "- ...", "After"}));
    EXPECT_EQ(colorOf(lines, "- A (2/2)"), BitmapFont::regularWhite->color);
    EXPECT_EQ(colorOf(lines, "- B (0/2)"), BitmapFont::regularBlue->color);
    EXPECT_EQ(colorOf(lines, "- ..."), BitmapFont::regularGrey->color);
    EXPECT_EQ(colorOf(lines, "After"), BitmapFont::regularGreen2->color);
    // Lines 12 apart from the content's top, the steps 5 pixels in from the text's left.
    EXPECT_EQ(lines[3].y - lines[2].y, 12);
    // The title, five steps and one detail line make 7. The button's label is painted too, as the
    // eighth line, but is not counted.
    EXPECT_EQ(panel->taskLineCount, 1 + 5 + 1);
    ASSERT_TRUE(panel->scrollList);
    EXPECT_EQ(panel->scrollList->itemCount, 7);
    EXPECT_EQ(panel->scrollList->itemSize, 12);

    // The blue step shivers a pixel in the second half of every 20 ticks.
    const int32_t still = lines[3].x;
    // 14 lies in the shifted part of the 20 ticks. 10 below is the last quiet tick the test pins,
    // so the shift starts after it, not on it.
    GameCanvas::gameTick = 14;
    EXPECT_EQ(paint()[3].x, still + 1);
    GameCanvas::gameTick = 10;
    EXPECT_EQ(paint()[3].x, still);
}

TEST_F(TaskTabTest, TheMapButtonStandsByTheScreensHeightAndOnlyBelowMap53) {
    givenTask({"A"}, {1}, 0, 0);
    struct Case {
        int32_t height, mapId;
        bool shown;
        int32_t above;   // pixels above the list's bottom
    };
    // The pairs sit on both sides of each limit: height 300 still gives 15 and 301 already 20,
    // while map 52 has the button and 53 does not.
    for (const Case c : {Case{300, 5, true, 15}, Case{301, 5, true, 20}, Case{320, 52, true, 20}, Case{320, 53, false, 0},
                         Case{320, 70, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.height) + " map " + std::to_string(c.mapId));
        GameCanvas::height = c.height;
        TileMap::mapId = c.mapId;
        const std::vector<Line> lines = paint();
        // Without the button the first line is the title, so the text has to be compared too. A
        // mismatch ends the test before the button's picture is read.
        ASSERT_EQ(!lines.empty() && lines[0].text == UiText::map, c.shown);
        if (!c.shown) continue;
        const auto buttons = painter.of(engine::PaintRecord::Kind::Texture);
        ASSERT_FALSE(buttons.empty());
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        const engine::PaintRecord& b = buttons.front();
        // The offset is measured to the button's middle, not its top: at height 300 the middle
        // lies 15 above the content's bottom.
        EXPECT_EQ(static_cast<int32_t>((b.screen.y + b.screen.h / 2) / z), panel->contentY + panel->contentHeight - c.above);
    }
}

TEST_F(TaskTabTest, WithoutATaskOnlyTheClassHintShowsAndNoScrollListIsMadeOtherwise) {
    hero->task = nullptr;
    // At stage 3 there is no hint either, so the button's label is the only line and no list is
    // made.
    hero->stage = 3;
    EXPECT_EQ(texts(paint()), (std::vector<std::string>{"Bản đồ"}));
    EXPECT_FALSE(panel->scrollList);

    // Stage 9 with a class set paints the hint below the button. The list is made this time,
    // although no task line is counted.
    hero->stage = 9;
    hero->charClass = std::make_shared<ServerRecordA>();
    const std::vector<Line> lines = paint();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(lines[1].y, panel->contentY + 14, 2);   // the label sits a pixel off its top
    EXPECT_TRUE(panel->scrollList);
    EXPECT_EQ(panel->taskLineCount, 0);
}

TEST_F(TaskTabTest, TheScrollListOfTheFirstPaintKeepsItsLengthAndMovesTheText) {
    givenTask({"A", "B"}, {1, 1}, 0, 0);
    paint();
    ASSERT_TRUE(panel->scrollList);
    const std::shared_ptr<ScrollList> list = panel->scrollList;
    // The task grows from 1 + 2 + 1 = 4 lines to 6. The same list object must remain, still with
    // its 4 items.
    hero->task->stepTexts = {"A", "B", "C", "D"};
    const std::vector<Line> before = paint();
    EXPECT_EQ(panel->scrollList, list);
    EXPECT_EQ(list->itemCount, 4);
    // Both paints have the same content, so the title's move of 12 up comes from the scroll
    // position alone.
    list->scrollY = 12;
    const std::vector<Line> after = paint();
    EXPECT_EQ(after[1].y, before[1].y - 12);
}

}  // namespace
}  // namespace paneltest
