// The hint arrow: its target by task and step, the monster mark, the nudge of both kinds, the
// blinking edge arrow and where the hand is drawn.
#include <functional>
#include <string>
#include <vector>

#include "bubble_fixture.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/HintArrow.h"
#include "ui/PopupBox.h"
#include "ui/ScrollList.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/items/MapWaypoint.h"
#include "world/objects/monsters/Monster.h"

namespace bubbletest {
namespace {

constexpr int32_t kUnset = -7;   // where the hand was before: "unchanged" keeps it there
// Not 42, the value SetUp puts throughout taskValueTable, so task 2 starts away from its map until
// a test sets mapId to 42.
constexpr int32_t kPlainMap = 7;
constexpr int32_t kListedMap = 21;   // one of the tile map's listed maps

struct Point {
    int32_t x = 0, y = 0;
};

// Fixes one hero, one NPC, one panel and three boxes, so that the task, the step and a few flags
// decide where the hand goes. Much of this state is static and outlives a test, so SetUp assigns
// it afresh and TearDown empties the lists and pointers. A test sets the task, lets HintArrow
// choose or tick, then reads HintArrow's static fields or the recorded draws.
class HintTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        hero->x = 120;
        hero->y = 160;
        // Above zero on purpose: with mp at 0, task 2 points at the bean button whatever else
        // applies.
        hero->mp = 50;
        // Items added with owner 31 are therefore the hero's own; the test that looks for one uses
        // owner 99 for a stranger's.
        hero->charId = 31;
        hero->task = std::make_shared<TaskInfo>();
        // the NPC of template 12; nothing else has a template
        auto tmpl = std::make_shared<NpcTemplate>();
        tmpl->id = 12;
        // Thirteen entries make 12 the last valid index, so this must come before the assignment
        // below.
        Npc::templates.assign(13, nullptr);
        Npc::templates[12] = tmpl;
        // The expected NPC targets are this position, (700, 280), with no offset added.
        npc = std::make_shared<Npc>(0, 0, 700, 280, 12, 0);
        WorldScreen::npcList.removeAllElements();
        WorldScreen::npcList.addElement(npc);
        // Ten equal entries: any index from 0 to 9 leads to template 12, and so to the one NPC in
        // the list.
        WorldScreen::npcTaskTable.assign(10, 12);
        WorldScreen::taskValueTable.assign(10, 42);
        // With the button at (200, 250) the hand is expected at (205, 263), that is 5 right and 13
        // down.
        WorldScreen::beanButtonX = 200;
        WorldScreen::beanButtonY = 250;
        WorldScreen::getInstance()->cmdMenu = std::make_shared<Command>("menu", 11000, 0, 50);
        TileMap::mapId = kPlainMap;

        PopupBox::worldView = [] { return PopupBox::WorldView{}; };
        TileMap::tilesWide = 100;
        resetBoxes();
        resetPanel();
        for (const int16_t id : {72, 73}) {
            ItemTemplateTable::add(std::make_shared<ItemTemplate>(id, 0, 3, "item", "", 0, 0, 1, 0, false));
        }
        // The fixture and GamePanel share this one image, which is how drawsOf(hand) can pick out
        // the hand's draws.
        hand = image(14, 16);
        GamePanel::imgPointerHand = hand;
        WorldScreen::imgNpcArrow = image(13, 16);

        // These flags are class-wide and would carry over. A goToMapShown left true, for instance,
        // makes task 2 hide the hand under an open panel instead of pointing at the close button.
        HintArrow::goToMap = HintArrow::goToMapShown = false;
        HintArrow::animating = false;
        HintArrow::tick = 0;
    }
    void TearDown() override {
        ChatPopup::current = nullptr;
        ChatPopup::notice = nullptr;
        ChatPopup::noticeScroll = nullptr;
        // The comma joins both assignments into one statement, so both depend on the null check.
        if (GameCanvas::menu) GameCanvas::menu->showing = false, GameCanvas::menu->slideStep = 0;
        Npc::templates.clear();
        TileMap::waypoints.removeAllElements();
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        ItemTemplateTable::templates.clear();
        GamePanel::imgPointerHand = nullptr;
        BubbleTest::TearDown();
    }
    // Needs hero->task to be set; the test that nulls it must create a new TaskInfo before any
    // call here.
    void setTask(int16_t id, int32_t step) {
        hero->task->taskId = id;
        hero->task->stepIndex = step;
    }
    // The target of one choice, starting from the unset point.
    void choose() {
        // Overwriting both coordinates first is what lets a test tell "no target written" from
        // "the same target written again".
        HintArrow::x = HintArrow::y = kUnset;
        HintArrow::updateTarget();
    }
    // Three boxes, none of them a waypoint's.
    static void resetBoxes() {
        PopupBox::boxes.removeAllElements();
        // The boxes start at x 300, 400 and 500, all at y 400. Their order matters, because the
        // tests name them by index.
        for (int i = 0; i < 3; ++i) {
            auto box = std::make_shared<PopupBox>("exit " + std::to_string(i), 300 + 100 * i, 400);
            PopupBox::add(box);
        }
    }
    // A fresh main panel, hidden.
    void resetPanel() {
        // The member and GameCanvas::panel hold the same object, so what a test changes through
        // panel is what the code under test sees.
        panel = std::make_shared<GamePanel>();
        GameCanvas::panel = panel;
    }
    // The expected point for box n is its horizontal middle, 30 below its top; a box at y 300
    // gives y 330. It is read from the live box because the width is not fixed here, so call it
    // after any change to the box.
    static Point boxPoint(int32_t n) {
        const std::shared_ptr<PopupBox> b = PopupBox::boxes.elementAt(n);
        return {b->x + b->w / 2, b->y + 30};
    }
    // The returned pointer is also the one in monsterList, so a test can later change the status
    // or read the mark on the listed monster. In these tests status 0 stands for a monster that
    // can't be aimed at and 2 for one that can.
    static std::shared_ptr<Monster> addMonster(int32_t x, int32_t y, int32_t status, bool marked) {
        auto m = std::make_shared<Monster>();
        m->x = x;
        m->y = y;
        m->status = status;
        m->isHintTarget = marked;
        WorldScreen::monsterList.addElement(m);
        return m;
    }
    // Every item gets id 1, so tests tell items apart by owner, template and position.
    static void addItem(int32_t x, int32_t y, int32_t owner, int16_t templateId) {
        WorldScreen::itemList.addElement(std::make_shared<MapItem>(owner, int16_t{1}, templateId, x, y, int16_t{0}));
    }

public:   // the rows of the target table set these
    static void list(bool listed) { TileMap::mapId = listed ? kListedMap : kPlainMap; }
    // A map exit whose area starts at (x, y).
    static void addExit(int16_t x, int16_t y) {
        // create is expected to put the waypoint into TileMap::waypoints itself. The check looks
        // at element 0, so the list must be empty before the call.
        const std::shared_ptr<MapWaypoint> w = MapWaypoint::create(x, y, x + 24, y + 48, false, false, "exit");
        ASSERT_EQ(TileMap::waypoints.elementAt(0), w);
    }

    // Public because the table's lambdas reach the panel through a HintTest reference, which
    // protected access from a derived test class does not allow.
    std::shared_ptr<GamePanel> panel;
    std::shared_ptr<Npc> npc;
    std::shared_ptr<Image> hand;
};

// One row is a situation and the whole expected result. setUp runs after the loop's resets and
// just before the choice. point is a function, not a value, because a box's point can be read only
// once setUp has moved the box. visible and enabled are separate: an open menu hides the hand
// while the guide stays enabled.
struct TargetRow {
    const char* name;
    int16_t task;
    int32_t step;
    std::function<void(HintTest&)> setUp;
    std::function<Point()> point;
    bool worldCoords, visible, enabled;
    int32_t style, kind;
};

Point at(int32_t x, int32_t y) { return {x, y}; }

TEST_F(HintTest, TheTargetFollowsTheTaskAndItsStep) {
    const auto none = [](HintTest&) {};
    // Returns a set-up step instead of running one. tab and detail are captured by value because
    // the step runs later, from the loop, when this call's parameters are gone.
    const auto showPanel = [](int32_t tab, bool detail) {
        return [tab, detail](HintTest& t) {
            t.panel->isShown = true;
            t.panel->currentTab = tab;
            t.panel->tabStartX = 30;
            t.panel->contentX = 10;
            t.panel->contentY = 40;
            t.panel->contentWidth = 160;
            t.panel->contentHeight = 200;
            t.panel->closeCommand->x = 150;
            t.panel->closeCommand->y = 5;
            t.panel->detailPopup = detail ? std::make_shared<ChatPopup>() : nullptr;
        };
    };
    const auto npcAt = [] { return at(700, 280); };
    const auto unset = [] { return at(kUnset, kUnset); };
    // The step 3 rows show how the panel steers the hand. Hidden, the NPC is the target. On tab 1
    // it is the tab row, at x 30 + 10 = 40. On tab 0 it is the list, at x 10 + 160 / 2 = 90 and y
    // 40 + 20 = 60. With a detail popup nothing is pointed at until the menu slides. The close
    // button at (150, 5) gives (155, 10), and the exit at (400, 200) gives (300, 240).
    const TargetRow rows[] = {
        {"exit", 0, 0, [](HintTest& t) { t.addExit(400, 200); }, [] { return at(300, 240); }, true,
         true, true, 0, 0},
        {"no exit", 0, 0, none, unset, false, true, true, 0, 0},
        {"first box", 0, 1, none, [] { return boxPoint(0); }, true, true, true, 0, 0},
        {"npc", 0, 2, none, npcAt, true, true, true, 0, 1},
        {"npc again", 0, 5, none, npcAt, true, true, true, 0, 1},
        {"npc, panel hidden", 0, 3, none, npcAt, true, true, true, 0, 1},
        {"tab row", 0, 3, showPanel(1, false), [] { return at(40, 65); }, false, true, true, 0, 0},
        {"other tab", 0, 3, showPanel(2, false), unset, false, true, true, 0, 0},
        {"list", 0, 3, showPanel(0, false), [] { return at(90, 60); }, false, true, true, 0, 0},
        {"detail, menu resting", 0, 3, showPanel(0, true), unset, false, true, true, 0, 0},
        {"detail, menu sliding", 0, 3,
         [showPanel](HintTest& t) {
             // The first call builds the set-up step and the second pair of parentheses runs it on
             // t.
             showPanel(0, true)(t);
             GameCanvas::menu->slideStep = 2;
         },
         [] { return at(35, 100); }, false, true, true, 0, 0},
        {"close button", 0, 4, showPanel(3, false), [] { return at(155, 10); }, false, true, true, 0, 0},
        {"menu row", 0, 4, [](HintTest&) { GameCanvas::menu->showing = true; }, [] { return at(120, 300); }, false,
         true, true, 0, 0},
        {"npc after the panel", 0, 4, none, npcAt, true, true, true, 0, 1},
        {"later step", 0, 7, none, unset, false, true, true, 0, 0},
        {"box on a listed map", 1, 0, [](HintTest& t) { t.list(true); }, [] { return boxPoint(0); }, true, true,
         true, 0, 0},
        {"monster elsewhere", 1, 0, none, unset, false, true, true, 0, 1},
        {"npc on a listed map", 1, 1, [](HintTest& t) { t.list(true); }, npcAt, true, true, true, 0, 1},
        {"second box elsewhere", 1, 1, none, [] { return boxPoint(1); }, true, true, true, 0, 0},
        {"task 1 later", 1, 2, none, unset, false, true, true, 0, 0},
        {"task 2 done with the hand", 2, 1, none, unset, false, false, false, 0, 0},
        {"top box", 9, 2, [](HintTest&) { PopupBox::boxes.elementAt(2)->y = 24; }, [] { return boxPoint(2); }, true,
         false, true, 0, 0},
        {"no top box", 9, 2, none, unset, false, false, false, 0, 0},
        {"task 9 other step", 9, 3, none, unset, false, false, false, 0, 0},
        {"unguided task", 5, 0, none, unset, false, false, false, 0, 0},
        {"menu hides the hand", 1, 2, [](HintTest&) { GameCanvas::menu->showing = true; }, unset, false, false, true,
         0, 0},
    };
    for (const TargetRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Rows share one fixture, so everything an earlier row may have changed is put back before
        // setUp runs; otherwise a listed map or an open menu would leak into the next row.
        resetPanel();
        list(false);
        TileMap::waypoints.removeAllElements();
        WorldScreen::monsterList.removeAllElements();
        GameCanvas::menu->showing = false;
        GameCanvas::menu->slideStep = 0;
        resetBoxes();
        // All boxes go to y 300, so in "top box" only box 2, moved to y 24, stands near the top.
        // "no top box" runs the same task and step with none moved and expects no target.
        for (int i = 0; i < 3; ++i) PopupBox::boxes.elementAt(i)->y = 300;
        setTask(r.task, r.step);
        r.setUp(*this);
        choose();
        const Point p = r.point();
        EXPECT_EQ(HintArrow::x, p.x);
        EXPECT_EQ(HintArrow::y, p.y);
        EXPECT_EQ(HintArrow::worldCoords, r.worldCoords);
        EXPECT_EQ(HintArrow::visible, r.visible);
        EXPECT_EQ(HintArrow::enabled, r.enabled);
        EXPECT_EQ(HintArrow::style, r.style);
        EXPECT_EQ(HintArrow::kind, r.kind);
    }
}

TEST_F(HintTest, WithoutATaskOrOffTheWorldScreenNothingIsGuided) {
    hero->task = nullptr;
    choose();
    EXPECT_FALSE(HintArrow::enabled);
    EXPECT_FALSE(HintArrow::visible);
    // Drops earlier draws, so an empty result speaks for this paint call alone.
    painter.clearRecords();
    HintArrow::paint(*Main::g);
    EXPECT_TRUE(drawsOf(hand).empty());
    EXPECT_TRUE(drawsOf(WorldScreen::imgNpcArrow).empty());

    hero->task = std::make_shared<TaskInfo>();
    // A plain GameScreen in place of the world screen is enough to turn guiding off, even with a
    // task present.
    GameCanvas::currentScreen = std::make_shared<GameScreen>();
    choose();
    EXPECT_FALSE(HintArrow::enabled);
    // A new TaskInfo counts as task 0, step 0, and isTaskStep answers from the task whatever the
    // screen.
    EXPECT_TRUE(HintArrow::isTaskStep(0, 0));   // the task is there all the same
    EXPECT_FALSE(HintArrow::isTaskStep(0, 1));
}

TEST_F(HintTest, ASpeechOrADeadHeroPutsTheHandOnTheSpeechCommandInTheFirstTasks) {
    for (const int16_t task : {0, 1, 2}) {
        SCOPED_TRACE(task);
        // For task 0, step 2 would normally give the NPC at (700, 280), so (120, 305) shows that
        // the speech takes precedence.
        setTask(task, 2);
        ChatPopup::current = std::make_shared<ChatPopup>();
        choose();
        EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(120, 305));
        EXPECT_FALSE(HintArrow::worldCoords);
        // Cleared before the status changes, so the second check rests on the dead hero alone.
        ChatPopup::current = nullptr;
        hero->status = HintArrow::kDeadStatus;
        choose();
        EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(120, 305));
        // Back to a living status, or the next task's speech check would pass because of the dead
        // hero.
        hero->status = 1;
    }
    setTask(9, 2);   // later tasks are not held by a speech
    ChatPopup::current = std::make_shared<ChatPopup>();
    choose();
    EXPECT_FALSE(HintArrow::enabled);
}

TEST_F(HintTest, TaskTwoSendsThePlayerToTheMapThenToItsItem) {
    setTask(2, 0);
    // Away from the task's map: the exit box, and the travel hint counts as given.
    choose();
    EXPECT_TRUE(HintArrow::goToMap);
    EXPECT_TRUE(HintArrow::goToMapShown);
    EXPECT_EQ(HintArrow::x, boxPoint(0).x);
    EXPECT_EQ(HintArrow::y, boxPoint(0).y);

    // On the task's map: the hero's own item of template 73, else a monster.
    TileMap::mapId = 42;
    // The two wrong items come first in the list, so taking the first item, or checking only the
    // owner or only the template, would fail. The right one at (600, 110) gives (600, 115).
    addItem(10, 20, 99, 73);    // someone else's
    addItem(500, 100, 31, 72);  // another template
    addItem(600, 110, 31, 73);
    choose();
    EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(600, 115));
    EXPECT_EQ(HintArrow::kind, 1);
    EXPECT_TRUE(HintArrow::worldCoords);
    WorldScreen::itemList.removeAllElements();
    // Already marked, so a single choice aims at it; an unmarked monster would only be marked by
    // that choice.
    addMonster(800, 300, 2, true);
    choose();
    EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(800, 305));

    // The panel open: the close button until the hint was given, then no hand.
    panel->isShown = true;
    panel->closeCommand->x = 150;
    panel->closeCommand->y = 5;
    // The first choice of this test set the flag, so it has to be cleared to reach the close
    // button case.
    HintArrow::goToMapShown = false;
    choose();
    EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(155, 10));
    EXPECT_TRUE(HintArrow::visible);
    HintArrow::goToMapShown = true;
    choose();
    EXPECT_FALSE(HintArrow::visible);
}

TEST_F(HintTest, TaskTwoOnAListedMapPointsAtTheMenuOrThePanelsList) {
    setTask(2, 0);
    list(true);
    choose();
    EXPECT_FALSE(HintArrow::goToMap);
    EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(0, 63));   // the menu button
    EXPECT_EQ(HintArrow::style, 1);

    panel->isShown = true;
    panel->tabStartX = 30;
    panel->currentTab = 2;
    choose();
    EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(40, 65));
    panel->currentTab = 0;
    panel->contentX = 10;
    panel->contentY = 40;
    panel->contentWidth = 160;
    panel->contentHeight = 200;
    // The two heights fall on either side of the 301 limit. The hand's y is 40 + 200 - 15 = 225 on
    // the 320 canvas and 5 more, 230, on the 300 one; x is 10 + 160 / 2 = 90 on both.
    for (const int32_t height : {320, 300}) {
        sizeCanvas(240, height);
        choose();
        EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(90, 225 + (height < 301 ? 5 : 0)));
    }
}

TEST_F(HintTest, TaskTwoWithNoEnergyLeftPointsAtTheBeanButtonWhateverElseApplies) {
    setTask(2, 0);
    hero->mp = 0;
    // With the panel open the close button at (150, 5) would be a rival target at (155, 10); the
    // bean button must win in both rounds.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        panel->isShown = open;
        panel->closeCommand->x = 150;
        panel->closeCommand->y = 5;
        choose();
        EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(205, 263));
        EXPECT_FALSE(HintArrow::worldCoords);
    }
}

TEST_F(HintTest, TheMonsterTargetIsMarkedFirstAndDroppedWhenItIsGone) {
    setTask(1, 0);
    // Braced initialisers run left to right, so the list has the array's order. The first monster
    // has status 0 and is passed over, which makes the second the first one eligible.
    const std::shared_ptr<Monster> monsters[] = {addMonster(100, 100, 0, false), addMonster(400, 200, 2, false),
                                                 addMonster(500, 200, 2, false)};
    choose();
    EXPECT_TRUE(monsters[1]->isHintTarget);
    EXPECT_FALSE(monsters[0]->isHintTarget || monsters[2]->isHintTarget);
    EXPECT_EQ(HintArrow::x, kUnset);   // the hand moves on the next tick
    choose();
    EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(400, 205));
    EXPECT_TRUE(HintArrow::worldCoords);
    monsters[1]->status = 0;
    choose();   // aimed at once more, then unmarked
    EXPECT_EQ(HintArrow::x, 400);
    EXPECT_FALSE(monsters[1]->isHintTarget);
    // With the old mark gone, this choice searches again; the second monster now has status 0, so
    // the third gets the mark.
    choose();
    EXPECT_TRUE(monsters[2]->isHintTarget);
}

TEST_F(HintTest, ASingleNudgeEveryFiftyTicksMovesTheHandAndBack) {
    setTask(0, 0);   // no exit: the target stays where it is
    // Set by hand because step 0 without an exit never writes the target. The base of 100
    // therefore persists between ticks, and the nudge itself has to bring the hand back.
    HintArrow::x = HintArrow::y = 100;
    std::vector<int32_t> nudged;
    // Counting from 1 makes t the number of updates so far. The nudge shows on ticks 50 and 51 and
    // again on 102 and 103, a period of 52: the two nudged ticks add to the fifty. 110 ticks cover
    // two full nudges.
    for (int t = 1; t <= 110; ++t) {
        HintArrow::update();
        if (HintArrow::x != 100 || HintArrow::y != 100) {
            EXPECT_EQ(std::make_pair(HintArrow::x, HintArrow::y), std::make_pair(104, 96));
            EXPECT_TRUE(HintArrow::flare);
            nudged.push_back(t);
        } else {
            EXPECT_FALSE(HintArrow::flare);
        }
    }
    EXPECT_EQ(nudged, (std::vector<int32_t>{50, 51, 102, 103}));
}

TEST_F(HintTest, ADoubleTapOnAnNpcNudgesTwiceAndSaysSo) {
    setTask(0, 2);
    // Stops one tick short of the nudge. The age of -1 checked next shows that no text has been
    // started yet.
    for (int t = 0; t < 49; ++t) HintArrow::update();
    EXPECT_EQ(WorldScreen::flyTextAge[0], -1);
    struct Offset {
        int32_t dx, dy;
        bool flare;
    };
    // The target is chosen again each tick, so an offset shows on its own tick only.
    const Offset expected[] = {{4, -4, true},  {0, 0, true},  {0, 0, true},  {-2, 2, false}, {0, 0, false},
                               {2, -2, true},  {0, 0, true},  {-2, 2, false}, {0, 0, false}, {-2, 2, false},
                               {0, 0, false}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        HintArrow::update();
        // Measured from the NPC, because for this step the target is set back to the NPC's
        // position before the tick's offset is added.
        EXPECT_EQ(HintArrow::x - npc->x, expected[i].dx);
        EXPECT_EQ(HintArrow::y - npc->y, expected[i].dy);
        EXPECT_EQ(HintArrow::flare, expected[i].flare);
    }
    EXPECT_FALSE(HintArrow::animating);
    EXPECT_EQ(WorldScreen::flyTexts[0], UiText::doubleTap);
    EXPECT_EQ(WorldScreen::flyTextX[0], 700);
    // The text starts 10 below the NPC's y of 280.
    EXPECT_EQ(WorldScreen::flyTextY[0], 290);
    EXPECT_EQ(WorldScreen::flyTextColor[0], 7);
    EXPECT_EQ(WorldScreen::flyTextAge[1], -1);   // once per nudge
}

// The target is in world coordinates, the arrow's centre in screen coordinates. Angles are in
// degrees and grow clockwise on the screen: 0 right, 90 down, 180 left, 270 up.
struct EdgeRow {
    const char* name;
    int32_t targetX, targetY;
    int32_t arrowX, arrowY, angle;
};

TEST_F(HintTest, AnEdgeArrowBlinksTowardsATargetOutOfView) {
    setTask(0, 2);
    // The arrow picks a side but does not slide along it: a target at x 130 above still puts it at
    // x 120, and one at y 150 to the left puts it at y 170.
    const EdgeRow rows[] = {
        {"up", 130, -100, 120, 10, 270},
        {"straight below", 120, 500, 120, 310, 90},
        {"right", 400, 170, 230, 170, 0},
        {"left", -50, 150, 10, 170, 180},
    };
    for (const EdgeRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Moving the NPC moves the target, but only once updateTarget has run again.
        npc->x = r.targetX;
        npc->y = r.targetY;
        HintArrow::updateTarget();
        std::vector<int32_t> shown;
        for (int32_t t = 0; t < 10; ++t) {
            GameCanvas::gameTick = t;
            // Without this, a draw from an earlier tick would count as shown in the dark half of
            // the blink.
            painter.clearRecords();
            HintArrow::paintEdgeArrow(*Main::g);
            const std::vector<Draw> arrow = drawsOf(WorldScreen::imgNpcArrow);
            if (arrow.empty()) continue;
            shown.push_back(t);
            EXPECT_EQ(arrow[0].centreX, r.arrowX);
            EXPECT_EQ(arrow[0].centreY, r.arrowY);
            EXPECT_EQ(arrow[0].angle, r.angle);
        }
        // Ten ticks make one blink: nothing on ticks 0 to 4, the arrow on 5 to 9.
        EXPECT_EQ(shown, (std::vector<int32_t>{5, 6, 7, 8, 9}));
    }
}

TEST_F(HintTest, NoEdgeArrowForATargetInViewOrUnderAnOverlay) {
    setTask(0, 2);
    // Tick 7 is in the lit half of the blink, so a missing arrow has another cause than the
    // blinking.
    GameCanvas::gameTick = 7;
    const auto arrowShown = [this] {
        HintArrow::updateTarget();
        painter.clearRecords();
        HintArrow::paintEdgeArrow(*Main::g);
        return !drawsOf(WorldScreen::imgNpcArrow).empty();
    };
    npc->x = 130;
    npc->y = 150;
    EXPECT_FALSE(arrowShown());
    // The positive case guards the others: it shows that the arrow can appear with this set-up, so
    // each later false comes from the one thing changed.
    npc->x = 700;
    EXPECT_TRUE(arrowShown());
    panel->isShown = true;
    EXPECT_FALSE(arrowShown());
    panel->isShown = false;
    ChatPopup::current = std::make_shared<ChatPopup>();
    EXPECT_FALSE(arrowShown());
    ChatPopup::current = nullptr;
    setTask(2, 0);   // out of energy: the bean button, in screen coordinates
    hero->mp = 0;
    // The target's x becomes -95, off the screen to the left, yet no arrow is due because
    // worldCoords is false for the button.
    WorldScreen::beanButtonX = -100;
    EXPECT_FALSE(arrowShown());
}

TEST_F(HintTest, TheHandIsDrawnLeftOfTheWorldPointOrMirroredRightOfTheMenuButton) {
    WorldScreen::camX = 500;
    WorldScreen::camY = 100;
    setTask(0, 2);
    HintArrow::updateTarget();
    HintArrow::flare = true;
    painter.clearRecords();
    HintArrow::paint(*Main::g);
    std::vector<Draw> drawn = drawsOf(hand);
    ASSERT_EQ(drawn.size(), 1u);
    // The camera is taken off the world point: 700 - 15 - 500 = 185 and 280 - 100 = 180. The hand
    // is 14 wide, so its right edge at 199 stops just short of the point at 200.
    EXPECT_EQ(std::make_pair(drawn[0].x, drawn[0].y), std::make_pair(700 - 15 - 500, 280 - 100));
    EXPECT_FALSE(drawn[0].flipX);
    // The flare image may be absent, and then there is no glow draw to count.
    if (const std::shared_ptr<Image>& glow = MapItem::getFlareImage()) {
        EXPECT_EQ(drawsOf(glow).size(), 1u);
    }
    // paint has to undo its camera shift, or whatever is drawn next with the same context would be
    // displaced.
    EXPECT_EQ(Main::g->translateX, 0);

    setTask(2, 0);
    list(true);
    HintArrow::updateTarget();
    HintArrow::flare = false;
    painter.clearRecords();
    HintArrow::paint(*Main::g);
    drawn = drawsOf(hand);
    ASSERT_EQ(drawn.size(), 1u);
    // The camera still stands at (500, 100), so a result without that shift shows that the menu
    // button's point is used as screen coordinates. The 14 wide hand covers x 1 to 15.
    EXPECT_EQ(drawn[0].x + drawn[0].w, 0 + 15);   // top-right corner at x + 15, screen coordinates
    EXPECT_EQ(drawn[0].y, 63);
    EXPECT_TRUE(drawn[0].flipX);
}

TEST_F(HintTest, TheHandWaitsForSlidesAndTheNotice) {
    setTask(0, 2);
    // Chooses the target again before each paint, since some of the conditions below act in the
    // choice and others in the painting.
    const auto handShown = [this] {
        HintArrow::updateTarget();
        painter.clearRecords();
        HintArrow::paint(*Main::g);
        return !drawsOf(hand).empty();
    };
    // Shows that the hand is drawn when nothing holds it back. Below, each obstacle is set alone
    // and removed before the next, so each false has one cause.
    EXPECT_TRUE(handShown());
    GameCanvas::menu->slideStep = 1;
    EXPECT_FALSE(handShown());
    GameCanvas::menu->slideStep = 0;
    ChatPopup::noticeScroll = std::make_shared<ScrollList>();
    EXPECT_FALSE(handShown());
    ChatPopup::noticeScroll = nullptr;
    Char::inputLocked = true;
    EXPECT_FALSE(handShown());
    Char::inputLocked = false;
    ChatPopup::notice = std::make_shared<ChatPopup>();
    EXPECT_FALSE(handShown());
    ChatPopup::notice = nullptr;
    panel->isShown = true;   // pointAtTarget hides the hand under the open panel
    EXPECT_FALSE(handShown());

    setTask(0, 3);   // the panel's tab row: shown once the panel has slid in
    panel->currentTab = 1;
    // The panel is still open from above. A slideX other than 0 means it is still moving, and the
    // hand waits although its target is already chosen.
    panel->slideX = 12;
    EXPECT_FALSE(handShown());
    panel->slideX = 0;
    EXPECT_TRUE(handShown());
}

}  // namespace
}  // namespace bubbletest
