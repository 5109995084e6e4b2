// Map waypoints: which ones exist for this hero on this map, where their caption box stands,
// which action its command carries, and that the lists own them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "objects_fixture.h"
#include "ui/Command.h"
#include "ui/PopupBox.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/MapWaypoint.h"

namespace {

// Creating a waypoint reads the map id and the hero's race and adds to two static lists, so all of
// these are reset between tests.
class MapWaypointTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no hero set, the first getMyChar call in a test makes a new one, so no race or
        // position carries over.
        Char::myChar = nullptr;
        TileMap::tilesWide = 100;
    }
    void TearDown() override {
        TileMap::waypoints.removeAllElements();
        PopupBox::boxes.removeAllElements();
        Char::myChar = nullptr;
        TileMap::mapId = 0;
    }
};

// One case of the creation table: the map and the race, the area with its two flags, and what
// should come of it. In rows that create nothing the caption and action columns are only fillers
// and are not compared.
struct WaypointRow {
    const char* name;
    int32_t map, race;
    int16_t minX, minY, maxX, maxY;
    bool isEnter, isHomeOnly;
    // Tells whether the waypoint is entered in the lists, not whether create returns an object; it
    // returns one in the refused cases too.
    bool created;
    // The caption point is what the popup box is given, not the corner where the box ends up.
    int32_t captionX, captionY, action;
};

TEST_F(MapWaypointTest, CreationDependsOnTheMapAndTheRaceAndPlacesTheCaption) {
    // Home-only waypoints are refused only on maps 0, 7 and 14 when the race is not 0, 1 or 2
    // respectively. On map 22 a left edge of up to 24 is refused, but the comparison is unsigned:
    // -1 counts as 65535 and passes, while the caption keeps the signed -1. In group A a top of
    // 150 is kept and 151 refused, except on map 47.
    const WaypointRow rows[] = {
        {"edge exit", 5, 0, 200, 300, 240, 360, false, false, true, 200, 276, 1},
        {"door", 5, 0, 200, 300, 240, 360, true, false, true, 220, 284, 2},
        {"door at the top", 5, 0, 200, 0, 241, 48, true, false, true, 220, 32, 2},
        {"home-only, any map", 8, 0, 200, 300, 240, 360, false, true, true, 220, 284, 2},
        {"home-only, other race on 8", 8, 2, 200, 300, 240, 360, false, true, true, 220, 284, 2},
        {"home map 0, race 0", 0, 0, 200, 300, 240, 360, false, true, true, 220, 284, 2},
        {"home map 0, race 1", 0, 1, 200, 300, 240, 360, false, true, false, 0, 0, 0},
        {"home map 7, race 1", 7, 1, 200, 300, 240, 360, false, true, true, 220, 284, 2},
        {"home map 7, race 0", 7, 0, 200, 300, 240, 360, false, true, false, 0, 0, 0},
        {"home map 14, race 2", 14, 2, 200, 300, 240, 360, false, true, true, 220, 284, 2},
        {"home map 14, race 1", 14, 1, 200, 300, 240, 360, false, true, false, 0, 0, 0},
        {"map 22, left edge", 22, 0, 10, 300, 40, 360, false, false, false, 0, 0, 0},
        {"map 22, clear of the edge", 22, 0, 30, 300, 60, 360, false, false, true, 30, 276, 1},
        {"map 22, 24 is still the edge", 22, 0, 24, 300, 60, 360, false, false, false, 0, 0, 0},
        {"map 22, -1 reads 65535", 22, 0, -1, 300, 60, 360, false, false, true, -1, 276, 1},
        {"map 21, a negative x reads unsigned", 21, 0, -5, 300, 60, 360, false, false, true, -5, 276, 1},
        {"group B door", 40, 0, 200, 300, 240, 360, true, false, true, 200, 284, 2},
        {"group A, low", 45, 0, 200, 150, 240, 400, true, false, true, 220, 376, 1},
        {"group A, near the left", 46, 0, 100, 150, 140, 400, false, false, true, 120, 352, 1},
        {"group A, too deep", 48, 0, 200, 151, 240, 400, false, false, false, 0, 0, 0},
        {"map 47 keeps a deep one", 47, 0, 200, 151, 240, 400, false, false, true, 220, 376, 1},
    };
    for (const WaypointRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Both lists are emptied for each row because the checks below expect exactly one entry at
        // index 0.
        TileMap::waypoints.removeAllElements();
        PopupBox::boxes.removeAllElements();
        // The map and the race must be set before create, which decides from them at once.
        TileMap::mapId = r.map;
        Char::getMyChar()->race = r.race;
        const std::shared_ptr<MapWaypoint> w =
            MapWaypoint::create(r.minX, r.minY, r.maxX, r.maxY, r.isEnter, r.isHomeOnly, "To the hills");
        ASSERT_TRUE(w);
        // The area and the flags are stored in any case, so these checks come before the split on
        // refused rows.
        EXPECT_EQ(w->minX, r.minX);
        EXPECT_EQ(w->minY, r.minY);
        EXPECT_EQ(w->maxX, r.maxX);
        EXPECT_EQ(w->maxY, r.maxY);
        EXPECT_EQ(w->isEnter, r.isEnter);
        EXPECT_EQ(w->isHomeOnly, r.isHomeOnly);
        if (!r.created) {
            EXPECT_EQ(TileMap::waypoints.size(), 0);
            EXPECT_EQ(PopupBox::boxes.size(), 0);
            // A refused waypoint has no caption box, so code that follows this pointer must be
            // ready for it to be empty.
            EXPECT_TRUE(w->popup.expired());
            continue;
        }
        ASSERT_EQ(TileMap::waypoints.size(), 1);
        EXPECT_EQ(TileMap::waypoints.elementAt(0), w);
        ASSERT_EQ(PopupBox::boxes.size(), 1);
        const std::shared_ptr<PopupBox> box = PopupBox::boxes.elementAt(0);
        // The waypoint refers to its box weakly; the list of boxes is what keeps it alive.
        EXPECT_EQ(w->popup.lock(), box);
        // The expected corner is worked out by building a second box from the caption point, so
        // the test does not repeat how a box places itself around its text. This box is not
        // entered in the list.
        const PopupBox expected("To the hills", r.captionX, r.captionY);
        EXPECT_EQ(std::make_pair(box->x, box->y), std::make_pair(expected.x, expected.y));
        EXPECT_TRUE(box->followsTask);
        EXPECT_FALSE(box->visible);   // shown once its hint ticks have run
        ASSERT_TRUE(box->command);
        EXPECT_EQ(box->command->caption, "");
        EXPECT_EQ(box->command->actionId, r.action);
        EXPECT_EQ(box->command->listener, w);
        // The cast succeeds only if the parameter holds exactly this shared pointer type; a raw or
        // weak pointer inside would throw.
        EXPECT_EQ(std::any_cast<std::shared_ptr<MapWaypoint>>(box->command->param), w);
    }
}

TEST_F(MapWaypointTest, WaypointsInTheirOrderAndFreedWithTheLists) {
    TileMap::mapId = 5;
    const std::shared_ptr<MapWaypoint> first = MapWaypoint::create(10, 300, 40, 360, false, false, "West");
    MapWaypoint::create(900, 300, 940, 360, true, false, "Inn");
    // Held weakly, and the result of create is dropped above, so that the test itself does not
    // keep the second waypoint alive.
    const std::weak_ptr<MapWaypoint> second = TileMap::waypoints.elementAt(1);
    EXPECT_EQ(TileMap::waypoints.elementAt(0), first);
    EXPECT_EQ(PopupBox::boxes.elementAt(1)->command->listener, second.lock());

    // The box's command holds its waypoint, the waypoint only looks at its box: emptying both
    // lists on a new map frees them.
    TileMap::waypoints.removeAllElements();
    // Emptying the waypoint list alone would not be enough, since the box still reaches the
    // waypoint through its command.
    PopupBox::boxes.removeAllElements();
    EXPECT_TRUE(second.expired());
    // The first waypoint lives on through the local pointer, but its box was owned by the list and
    // is gone.
    EXPECT_TRUE(first->popup.expired());
}

// Runs the waypoint's actions against a hero and the recorded connection of the base fixture, so
// that a test can compare the commands sent.
class WaypointActionTest : public objtest::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        Char::myChar = nullptr;
        Char::exitRequested = Char::inputLocked = false;
        // On this map a home-only waypoint is created for any race, so the tests need not set one.
        TileMap::mapId = 8;
        TileMap::tilesWide = 100;
        // Starts as true so that a test can see an action switch it off, or leave it on when the
        // action is unknown.
        WorldScreen::fighting = true;
        hero = Char::getMyChar();
        // The hero stands left of the areas used below, which span x 200 to 240.
        hero->x = 100;
        hero->y = 300;
    }
    void TearDown() override {
        TileMap::waypoints.removeAllElements();
        PopupBox::boxes.removeAllElements();
        Char::exitRequested = Char::inputLocked = false;
        Char::myChar = nullptr;
        TileMap::mapId = 0;
        ObjectsTest::TearDown();
    }
    // Created with its caption shown, as the hint ticks leave it.
    static std::shared_ptr<MapWaypoint> make(int16_t minX, int16_t minY, int16_t maxX, int16_t maxY, bool isEnter,
                                             bool isHomeOnly) {
        auto w = MapWaypoint::create(minX, minY, maxX, maxY, isEnter, isHomeOnly, "Gate");
        // The box is missing when the waypoint was refused, hence the check.
        if (auto box = w->popup.lock()) box->visible = true;
        return w;
    }
    // Reduces the recorded messages to their command numbers in sending order, so that a
    // comparison also fixes the sequence.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& s : main->sent) out.push_back(s.command);
        return out;
    }
    std::shared_ptr<Char> hero;
};

TEST_F(WaypointActionTest, WalkingToAWaypointAimsAtItsMiddleOrItsFloor) {
    // An area up to 24 high aims at its floor, a higher one at its middle: 300 to 324 gives 324,
    // but 300 to 325 gives 625 / 2 = 312. The x is the middle cut towards zero, so -5 and 0 give
    // -2 and not -3. A hero exactly on the middle faces right.
    const struct {
        const char* name;
        int16_t minX, minY, maxX, maxY;
        int32_t heroX;
        int32_t targetX, targetY, dir;
    } rows[] = {
        {"tall area, hero to the left", 200, 300, 240, 360, 100, 220, 330, 1},
        {"24 high targets the floor", 200, 300, 240, 324, 100, 220, 324, 1},
        {"25 high targets the middle", 200, 300, 240, 325, 100, 220, 312, 1},
        {"hero to the right", 200, 300, 240, 360, 250, 220, 330, -1},
        {"hero on the centre", 200, 300, 240, 360, 220, 220, 330, 1},
        {"odd sum truncates", -5, 300, 0, 360, 100, -2, 330, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        main->sent.clear();
        // Reset so that each row starts alike and sends its one command -7, whatever the row
        // before it left behind.
        hero->sentX = hero->sentY = 0;
        hero->x = r.heroX;
        WorldScreen::fighting = true;
        const std::shared_ptr<MapWaypoint> w = MapWaypoint::create(r.minX, r.minY, r.maxX, r.maxY, false, false, "Gate");
        w->perform(MapWaypoint::kWalkTo, std::any());
        ASSERT_TRUE(hero->moveTarget);
        EXPECT_EQ(std::make_pair(hero->moveTarget->x, hero->moveTarget->y), std::make_pair(r.targetX, r.targetY));
        EXPECT_EQ(hero->dir, r.dir);
        EXPECT_FALSE(WorldScreen::fighting);
        EXPECT_EQ(commands(), std::vector<int>{-7});
        // Walking to a waypoint does not ask to leave the map; that belongs to the other action.
        EXPECT_FALSE(Char::exitRequested);
    }
}

TEST_F(WaypointActionTest, GoingThroughTakesOneOfThreeRoads) {
    // All three rows build an enter waypoint, so the first one shows that home-only goes before
    // enter: it sends -33 instead of -23 and does not lock the input. The hero at 220 is inside
    // the area and at 100 outside it.
    const struct {
        const char* name;
        bool homeOnly;
        int32_t heroX;
        std::vector<int> sent;
        bool exitRequested, inputLocked, pending;
    } rows[] = {
        {"standing in the home waypoint", true, 220, {-7, -33}, true, false, false},
        {"standing in a door", false, 220, {-7, -23}, true, true, false},
        {"elsewhere: walk there first", false, 100, {-7}, false, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TileMap::waypoints.removeAllElements();
        PopupBox::boxes.removeAllElements();
        main->sent.clear();
        Char::exitRequested = Char::inputLocked = false;
        // The walking road sets both of these, so they are cleared to keep one row's result out of
        // the next.
        hero->pendingCommand = nullptr;
        hero->moveTarget = nullptr;
        hero->sentX = hero->sentY = 0;
        hero->x = r.heroX;
        // One key is held down beforehand to make the clearing of the keys visible.
        GameCanvas::keysHeld[4] = GameCanvas::keysPressed[4] = true;
        WorldScreen::fighting = true;
        const std::shared_ptr<MapWaypoint> w = make(200, 300, 240, 360, true, r.homeOnly);
        w->perform(MapWaypoint::kGoThrough, std::any());
        EXPECT_FALSE(WorldScreen::fighting);
        EXPECT_EQ(commands(), r.sent);
        EXPECT_EQ(Char::exitRequested, r.exitRequested);
        EXPECT_EQ(Char::inputLocked, r.inputLocked);
        // The keys are released exactly when the input is locked. In the other two cases they stay
        // as they were.
        EXPECT_EQ(!GameCanvas::keysHeld[4] && !GameCanvas::keysPressed[4], r.inputLocked);
        if (!r.pending) {
            EXPECT_EQ(hero->pendingCommand, nullptr);
            continue;
        }
        ASSERT_TRUE(hero->moveTarget);
        // The target is the floor at 360, although the area is 60 high and the plain walking
        // action would aim at 330.
        EXPECT_EQ(std::make_pair(hero->moveTarget->x, hero->moveTarget->y), std::make_pair(220, 360));
        ASSERT_TRUE(hero->pendingCommand);
        EXPECT_EQ(hero->pendingCommand->caption, "");
        // The stored command asks the same waypoint for the same action again. It carries no
        // parameter, unlike the command on the caption box.
        EXPECT_EQ(hero->pendingCommand->actionId, MapWaypoint::kGoThrough);
        EXPECT_EQ(hero->pendingCommand->listener, w);
        EXPECT_FALSE(hero->pendingCommand->param.has_value());
    }
}

TEST_F(WaypointActionTest, OtherActionsDoNothing) {
    const std::shared_ptr<MapWaypoint> w = make(200, 300, 240, 360, true, false);
    // 3 and 0 lie just outside the two known actions. The fighting flag stays on, so an unknown
    // action returns before even the steps the known ones share.
    w->perform(3, std::any());
    w->perform(0, std::any());
    EXPECT_TRUE(main->sent.empty());
    EXPECT_TRUE(WorldScreen::fighting);
    EXPECT_EQ(hero->moveTarget, nullptr);
}

}  // namespace
