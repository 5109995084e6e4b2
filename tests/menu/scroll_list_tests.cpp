// The scroll list: limits, drag with the rubber band, fling steps, easing, and picking by tap
// and long press, including the points where no item lies.
#include <gtest/gtest.h>

#include <vector>

#include "ui/GameCanvas.h"
#include "ui/ScrollList.h"

namespace {

class ScrollListTest : public ::testing::Test {
protected:
    void SetUp() override { GameCanvas::clearPointerState(); }

    // One pointer step per call, as the owner runs it once per tick.
    LoginFlags press(int32_t x, int32_t y) {
        GameCanvas::pointerPressed(x, y);
        return list.pointerEvent();
    }
    LoginFlags move(int32_t x, int32_t y) {
        GameCanvas::pointerDragged(x, y);
        return list.pointerEvent();
    }
    LoginFlags hold() { return list.pointerEvent(); }
    LoginFlags release(int32_t x, int32_t y) {
        GameCanvas::pointerReleased(x, y);
        return list.pointerEvent();
    }
    LoginFlags tap(int32_t x, int32_t y) {
        press(x, y);
        return release(x, y);
    }
    void settle() {
        for (int32_t i = 0; i < 200; ++i) list.update();
    }

    ScrollList list;
};

TEST_F(ScrollListTest, SetupComputesTheScrollingAxisLimitAndResetReturnsToTheTop) {
    list.setup(7, 20, 0, 0, 100, 50, true, 3);   // 3 rows of 20 in 50
    EXPECT_EQ(list.maxScrollY, 10);
    list.setup(2, 20, 0, 0, 100, 50, true, 1);   // fits: never below 0
    EXPECT_EQ(list.maxScrollY, 0);
    list.maxScrollY = 33;
    list.setup(6, 30, 0, 0, 100, 50, false, 6);  // horizontal: 180 in 100; y keeps its limit
    EXPECT_EQ(list.maxScrollX, 80);
    EXPECT_EQ(list.maxScrollY, 33);

    list.scrollY = list.scrollToY = 12;
    list.easeRestX = 5;
    list.reset();
    EXPECT_EQ(list.scrollY, 0);
    EXPECT_EQ(list.scrollToY, 0);
    EXPECT_EQ(list.easeRestX, 0);
    EXPECT_EQ(list.maxScrollX, 0);
    EXPECT_EQ(list.maxScrollY, 0);
    EXPECT_EQ(list.width, 0);
}

TEST_F(ScrollListTest, FlingMovesTheTargetByDecayingStepsAndStops) {
    list.setup(100, 20, 0, 0, 100, 100, true, 1);   // limit 1900
    list.flingSpeed = 1000;
    std::vector<int32_t> steps;
    for (int32_t i = 0; i < 40 && list.flingSpeed != 0; ++i) {
        const int32_t before = list.scrollToY;
        list.update();
        steps.push_back(list.scrollToY - before);
        EXPECT_EQ(list.scrollY, list.scrollToY);   // in range the offset moves with it
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(list.flingSpeed, 0);

    struct Row {
        int32_t speed, next;
    };
    for (const Row r : {Row{112, 100}, Row{111, 0}, Row{-112, -100}, Row{-111, 0}}) {
        SCOPED_TRACE(r.speed);
        list.scrollToY = list.scrollY = 500;
        list.flingSpeed = r.speed;
        list.update();
        EXPECT_EQ(list.scrollToY, 500 + r.speed / 100);   // the step comes first
        EXPECT_EQ(list.flingSpeed, r.next);
    }
}

TEST_F(ScrollListTest, FlingStopsTheTargetAtTheLimitsAndTheOffsetEasesThere) {
    list.setup(10, 20, 0, 0, 100, 100, true, 1);   // limit 100
    list.scrollToY = list.scrollY = 95;
    list.flingSpeed = 1000;
    list.update();
    EXPECT_EQ(list.scrollToY, 100);
    settle();
    EXPECT_EQ(list.scrollY, 100);
    EXPECT_EQ(list.flingSpeed, 0);
}

struct SwipeRow {
    const char* name;
    int32_t step;   // pointer movement per sample
    int32_t speed;
};

TEST_F(ScrollListTest, ReleaseAfterAQuickDragFlingsAgainstTheMovement) {
    const SwipeRow rows[] = {
        {"up 6 per sample: 12 over the history", -6, 1000},
        {"down 6 per sample", 6, -1000},
        {"up 5 per sample: 10 is too slow", -5, 0},
    };
    for (const SwipeRow& r : rows) {
        SCOPED_TRACE(r.name);
        list = ScrollList();
        list.setup(100, 20, 0, 0, 100, 100, true, 1);
        list.scrollY = list.scrollToY = 500;
        press(50, 50);
        int32_t y = 50;
        for (int32_t i = 0; i < 8; ++i) move(50, y += r.step);
        const LoginFlags f = release(50, y);
        EXPECT_FALSE(f.isPicked);
        EXPECT_FALSE(f.isDown);
        EXPECT_EQ(list.flingSpeed, r.speed);
    }
}

TEST_F(ScrollListTest, DragPastTheEndFollowsAtHalfSpeedAndEasesBack) {
    list.setup(3, 20, 0, 0, 100, 100, true, 1);   // fits: limit 0
    press(50, 20);
    std::vector<int32_t> offsets;
    for (const int32_t y : {30, 40, 50}) {
        EXPECT_TRUE(move(50, y).isDown);
        offsets.push_back(list.scrollY);
        EXPECT_EQ(list.scrollToY, 0);
    }
    EXPECT_EQ(offsets, (std::vector<int32_t>{-10, -15, -20}));
    const LoginFlags f = release(50, 50);
    EXPECT_FALSE(f.isPicked);
    EXPECT_EQ(list.scrollToY, 0);
    EXPECT_EQ(list.flingSpeed, 0);
    list.update();
    EXPECT_EQ(list.scrollY, -15);   // (0 + 80) >> 4 = 5 closer
    settle();
    EXPECT_EQ(list.scrollY, 0);
}

TEST_F(ScrollListTest, AHorizontalListDragsAlongXOnly) {
    list.setup(10, 30, 0, 0, 100, 100, false, 10);   // 300 in 100: limit 200
    list.scrollX = list.scrollToX = 100;
    press(50, 50);
    struct Sample {
        int32_t x, y;
        int32_t offset;
    } samples[] = {
        {40, 50, 110},   // left by 10: the content follows, the offset grows
        {40, 90, 110},   // a vertical move does nothing
        {70, 20, 80},
    };
    for (const Sample& s : samples) {
        EXPECT_TRUE(move(s.x, s.y).isDown);
        EXPECT_EQ(list.scrollX, s.offset);
        EXPECT_EQ(list.scrollToX, s.offset);
        EXPECT_EQ(list.scrollY, 0);
        EXPECT_EQ(list.scrollToY, 0);
    }
    // Past the left end the offset follows at half speed; the target stops at 0.
    move(170, 20);
    EXPECT_EQ(list.scrollX, -20);
    EXPECT_EQ(list.scrollToX, 0);
    move(190, 20);
    EXPECT_EQ(list.scrollX, -30);
}

TEST_F(ScrollListTest, EasingClosesAQuarterOfTheDistanceAndClampToCentresTheItem) {
    list.setup(50, 20, 0, 0, 100, 100, true, 1);   // limit 900
    list.clampTo(200);                             // 200 - (100 - 20) / 2
    EXPECT_EQ(list.scrollToY, 160);
    list.update();
    EXPECT_EQ(list.scrollY, 40);
    EXPECT_EQ(list.easeStepY, 640);
    settle();
    EXPECT_EQ(list.scrollY, 160);
    list.clampTo(5000);
    EXPECT_EQ(list.scrollToY, 900);
    list.clampTo(10);
    EXPECT_EQ(list.scrollToY, 0);
}

struct TapRow {
    const char* name;
    bool vertical;
    int32_t count, columns;
    std::vector<std::pair<int32_t, int32_t>> points;   // press, then moves; the release at the last
    bool picked;
    int32_t selected;
};

TEST_F(ScrollListTest, TapPicksTheItemUnderThePointerAndNothingWhereNoItemLies) {
    const TapRow rows[] = {
        {"row 2", true, 5, 1, {{50, 45}}, true, 2},
        // The content followed the wobble: the release point lies over row 2 again.
        {"a wobble of 15 still taps", true, 5, 1, {{50, 45}, {50, 60}}, true, 2},
        {"a move of 20 is a drag", true, 5, 1, {{50, 45}, {50, 65}}, false, -1},
        {"below the last row", true, 5, 1, {{50, 150}}, false, -1},
        {"grid: row 1, column 2", true, 7, 3, {{45, 25}}, true, 5},
        {"grid: past the last item", true, 7, 3, {{45, 45}}, false, -1},
        {"grid: beyond the last column", true, 7, 3, {{75, 5}}, false, -1},
        {"horizontal: item 3", false, 4, 4, {{65, 50}}, true, 3},
        {"horizontal: past the last item", false, 4, 4, {{95, 50}}, false, -1},
    };
    for (const TapRow& r : rows) {
        SCOPED_TRACE(r.name);
        list = ScrollList();
        GameCanvas::clearPointerState();
        // Items of 20 in a 100 x 200 box.
        list.setup(r.count, 20, 0, 0, 100, 200, r.vertical, r.columns);
        press(r.points[0].first, r.points[0].second);
        for (size_t i = 1; i < r.points.size(); ++i) move(r.points[i].first, r.points[i].second);
        const LoginFlags f = release(r.points.back().first, r.points.back().second);
        EXPECT_EQ(f.isPicked, r.picked);
        EXPECT_EQ(f.selectedIndex, r.selected);
        EXPECT_FALSE(GameCanvas::pointerUp);
    }
}

TEST_F(ScrollListTest, ATapAfterAStretchLetsTheListSpringBack) {
    list.setup(3, 20, 0, 0, 100, 100, true, 1);
    press(50, 45);
    move(50, 60);   // pulls the content 15 down
    EXPECT_TRUE(release(50, 60).isPicked);
    EXPECT_EQ(list.selected, 2);   // (-15 + 60) / 20
    EXPECT_EQ(list.scrollToY, 0);
    settle();
    EXPECT_EQ(list.scrollY, 0);
}

TEST_F(ScrollListTest, HoldingStillPicksOnTheSixthCallAndMovingCancelsIt) {
    list.setup(5, 20, 0, 0, 100, 200, true, 1);
    press(50, 45);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(hold().selectedIndex, -1) << i;
    LoginFlags f = hold();
    EXPECT_EQ(f.selectedIndex, 2);
    EXPECT_FALSE(f.isPicked);   // reported at the release
    f = release(50, 45);
    EXPECT_TRUE(f.isPicked);
    EXPECT_EQ(f.selectedIndex, 2);
    EXPECT_EQ(list.holdTicks, 0);

    press(50, 45);
    for (int32_t i = 0; i < 6; ++i) hold();
    EXPECT_EQ(list.selected, 2);
    move(50, 48);
    EXPECT_EQ(list.selected, -1);
    f = release(50, 48);
    EXPECT_FALSE(f.isPicked);

    // A long press where no row lies picks nothing.
    press(50, 150);
    for (int32_t i = 0; i < 6; ++i) hold();
    EXPECT_EQ(list.selected, -1);
    EXPECT_FALSE(release(50, 150).isPicked);
}

TEST_F(ScrollListTest, ATouchDuringAFlingStopsItAndNeverPicks) {
    list.setup(100, 20, 0, 0, 100, 100, true, 1);
    list.flingSpeed = 1000;
    press(50, 45);
    EXPECT_EQ(list.flingSpeed, 0);
    EXPECT_TRUE(list.wasMoving);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(hold().selectedIndex, -1);
    const LoginFlags f = release(50, 45);
    EXPECT_FALSE(f.isPicked);
    EXPECT_EQ(list.flingSpeed, 0);
}

TEST_F(ScrollListTest, OnlyATouchThatBeganInsideTakesTheRelease) {
    list.setup(5, 20, 100, 100, 50, 50, true, 1);
    press(10, 10);   // outside
    EXPECT_FALSE(list.isDown);
    EXPECT_FALSE(release(120, 120).isPicked);
    EXPECT_TRUE(GameCanvas::pointerUp);

    GameCanvas::clearPointerState();
    press(120, 120);
    EXPECT_TRUE(list.isDown);
    release(10, 10);
    EXPECT_FALSE(GameCanvas::pointerUp);
    EXPECT_FALSE(list.isDown);
}

TEST_F(ScrollListTest, ZeroItemSizeOrColumnsIsNeverDividedBy) {
    list.setup(10, 20, 0, 0, 100, 100, true, 0);   // no columns: counted as one
    EXPECT_EQ(list.maxScrollY, 100);
    LoginFlags f = tap(50, 45);
    EXPECT_TRUE(f.isPicked);
    EXPECT_EQ(f.selectedIndex, 2);

    list = ScrollList();
    list.setup(10, 0, 0, 0, 100, 100, true, 2);   // no item size: nothing to pick
    EXPECT_EQ(list.maxScrollY, 0);
    f = tap(50, 45);
    EXPECT_FALSE(f.isPicked);
    EXPECT_EQ(f.selectedIndex, -1);
    press(50, 45);
    for (int32_t i = 0; i < 6; ++i) hold();
    EXPECT_EQ(list.selected, -1);
    release(50, 45);

    list = ScrollList();
    list.setup(10, 0, 0, 0, 100, 100, false, 0);
    EXPECT_EQ(list.maxScrollX, 0);
    EXPECT_FALSE(tap(50, 50).isPicked);
}

}  // namespace
