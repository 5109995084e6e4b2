// Movement orders (queued steps or instant jumps), the pending instant move and the waypoint
// under the character.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "char_status_fixture.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/items/MapWaypoint.h"

namespace charstatustest {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CharMovementTest : public CharStatusFixture {};

std::shared_ptr<TaskInfo> task(int16_t id, int32_t step) {
    auto t = std::make_shared<TaskInfo>();
    t->taskId = id;
    t->stepIndex = step;
    return t;
}

// A near target is queued as a step and a far one is reached at once. Either way the character
// goes to its waiting state and loses its old destination.
TEST_F(CharMovementTest, MoveToQueuesAStepOrJumpsAtOnce) {
    struct Case {
        const char* name;
        int32_t dx, dy, mode;
        bool jumps;
        int32_t kind, dir;
    };
    // The limits are inclusive: up to 100 across and 300 up or down is still a step. Vertical
    // movement decides the kind, so 20 across and 300 down is kDown, while the direction still
    // comes from the horizontal part. Mode 1 jumps even for a single pixel. The last two values of
    // the jumping cases are not read.
    const Case cases[] = {
        {"100 across is a step", 100, 0, 0, false, ScreenRect::kHorizontal, 1},
        {"101 across jumps", 101, 0, 0, true, 0, 0},
        {"100 back is a step", -100, 0, 0, false, ScreenRect::kHorizontal, -1},
        {"300 down is a step", 20, 300, 0, false, ScreenRect::kDown, 1},
        {"301 down jumps", 0, 301, 0, true, 0, 0},
        {"up and back", -5, -300, 0, false, ScreenRect::kUp, -1},
        {"the same point stays", 0, 0, 0, false, ScreenRect::kStay, 0},
        {"mode 1 forces the jump", 1, 0, 1, true, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = std::make_shared<Char>();
        c->x = 500;
        c->y = 500;
        // The status, destination and move target are filled with old values, so the checks below
        // can tell what moveTo replaces.
        c->status = Char::STATUS_RUN;
        c->destY = 9;
        c->moveTarget = std::make_shared<ScreenRect>(1, 1);
        c->moveTo(500 + k.dx, 500 + k.dy, k.mode);
        EXPECT_EQ(c->status, Char::STATUS_WAIT);
        EXPECT_EQ(c->destY, 0);
        if (k.jumps) {
            EXPECT_EQ(c->x, 500 + k.dx);
            EXPECT_EQ(c->y, 500 + k.dy);
            // A jump keeps its starting point and a count of 10 ticks, and it drops the old move
            // target without queuing anything.
            EXPECT_EQ(c->teleportFromX, 500);
            EXPECT_EQ(c->teleportFromY, 500);
            EXPECT_EQ(c->teleportTicks, 10);
            EXPECT_EQ(c->frame, 25);
            EXPECT_EQ(c->moveTarget, nullptr);
            EXPECT_EQ(c->moveQueue.size(), 0);
            continue;
        }
        // A step leaves the position alone. It goes into the queue, and the status from before the
        // order is kept in prevStatus.
        EXPECT_EQ(c->x, 500);
        EXPECT_EQ(c->prevStatus, Char::STATUS_RUN);
        ASSERT_EQ(c->moveQueue.size(), 1);
        const std::shared_ptr<ScreenRect> step = c->moveQueue.elementAt(0);
        EXPECT_EQ(step->x, 500 + k.dx);
        EXPECT_EQ(step->y, 500 + k.dy);
        EXPECT_EQ(step->kind, k.kind);
        EXPECT_EQ(step->dir, k.dir);
    }
}

// The first order already changes the status to waiting. If the second one saved the status again,
// prevStatus would hold the waiting state and the flight would be forgotten.
TEST_F(CharMovementTest, QueuedMovesWhileWaitingKeepTheStatusBeforeThem) {
    other->x = 0;
    other->y = 0;
    other->status = Char::STATUS_FLY;
    other->moveTo(10, 0, 0);
    other->moveTo(20, 0, 0);
    EXPECT_EQ(other->prevStatus, Char::STATUS_FLY);
    EXPECT_EQ(other->moveQueue.size(), 2);
}

// startBlink only stores the destination and marks the blink as pending. On map 113 it also clears
// the hero's target and pk type at once; on map 1 both stay.
TEST_F(CharMovementTest, ABlinkOnMap113DropsTheHerosTargetAndFightMode) {
    for (const int32_t map : {113, 1}) {
        SCOPED_TRACE(map);
        TileMap::mapId = map;
        hero->charFocus = other;
        hero->pkType = 3;
        hero->startBlink(70, 80, 1);
        EXPECT_TRUE(hero->blinkPending);
        EXPECT_EQ(hero->blinkX, 70);
        EXPECT_EQ(hero->blinkY, 80);
        EXPECT_EQ(hero->blinkKind, 1);
        EXPECT_EQ(hero->charFocus == nullptr, map == 113);
        EXPECT_EQ(hero->pkType, map == 113 ? 0 : 3);
    }
    other->pkType = 3;
    other->startBlink(1, 2, 0);
    EXPECT_EQ(other->pkType, 3);
}

// Sets up two separate doors that differ in their home mark. Each one made also adds a caption
// box, so a waypoint and its caption share an index, and the size checks confirm this before the
// tests rely on it.
class WaypointSearchTest : public CharStatusFixture {
protected:
    void SetUp() override {
        CharStatusFixture::SetUp();
        TileMap::mapId = 1;
        home = MapWaypoint::create(100, 50, 200, 150, true, true, "home");
        near = MapWaypoint::create(300, 50, 400, 150, true, false, "near");
        ASSERT_EQ(TileMap::waypoints.size(), 2);
        ASSERT_EQ(PopupBox::boxes.size(), 2);
        // The search stops at a hidden caption, so both are shown first.
        for (const auto& box : PopupBox::boxes) box->visible = true;
    }
    std::shared_ptr<MapWaypoint> home, near;
};

TEST_F(WaypointSearchTest, FindsTheDoorUnderTheCharacterByItsHomeMark) {
    struct Case {
        int32_t x, y;
        bool home, near;
    };
    // The edges belong to the door: (100, 150) is its lower left corner and is found, while y 151
    // is one pixel below and is not. The point (250, 100) lies in the gap between the two doors.
    for (const Case& k : {Case{150, 100, true, false}, Case{350, 100, false, true}, Case{100, 150, true, false},
                          Case{250, 100, false, false}, Case{150, 151, false, false}}) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
        other->x = k.x;
        other->y = k.y;
        // Each search answers only for its own kind of door: findWaypoint for one with the home
        // mark, findNearWaypoint for one without it.
        EXPECT_EQ(other->findWaypoint(), k.home ? home : nullptr);
        EXPECT_EQ(other->findNearWaypoint(), k.near ? near : nullptr);
    }
}

// The hero's task blocks the search even when another character asks. Task 0 blocks steps 0 to 5
// and lets step 6 through, and task 1 does not block even at step 0.
TEST_F(WaypointSearchTest, NoneDuringTheFirstTasksOpeningSteps) {
    other->x = 150;
    other->y = 100;
    for (int32_t step = 0; step <= 6; ++step) {
        SCOPED_TRACE(step);
        hero->task = task(0, step);
        EXPECT_EQ(other->findWaypoint(), step < 6 ? nullptr : home);
    }
    hero->task = task(1, 0);
    EXPECT_EQ(other->findWaypoint(), home);
}

// The character stands in the second door, yet hiding the first door's caption is enough to find
// nothing. Captions are therefore looked at in index order before a door is matched, and a hidden
// one ends the whole search instead of skipping its own door.
TEST_F(WaypointSearchTest, AHiddenCaptionAtItsIndexEndsTheSearch) {
    other->x = 350;
    other->y = 100;
    PopupBox::boxes.elementAt(0)->visible = false;   // the first waypoint's caption
    EXPECT_EQ(other->findNearWaypoint(), nullptr);
    PopupBox::boxes.elementAt(0)->visible = true;
    PopupBox::boxes.elementAt(1)->visible = false;
    EXPECT_EQ(other->findNearWaypoint(), nullptr);
    // fewer boxes than waypoints: the captions are not consulted
    PopupBox::boxes.removeElementAt(1);
    EXPECT_EQ(other->findNearWaypoint(), near);
}

}  // namespace
}  // namespace charstatustest
