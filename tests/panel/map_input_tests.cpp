// Input the common list step does not cover: the clan tab's button rows, the task text's key
// scroll and its map button, and the world map's cursor and drag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panel_fixture.h"
#include "ui/ScrollList.h"
#include "world/TileMap.h"
#include "world/objects/PanelTextEntry.h"

namespace paneltest {
namespace {

// Fixture for panel input that depends on static state: the message list, the map flag, the map id
// and the held keys outlive a single test, so SetUp gives the first three known values and
// TearDown empties the list and lets go of the keys.
class MapInputTest : public PanelTest {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up returns here, so the lines below do not run on a
        // half-built panel.
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        PanelTextEntry::messages.removeAllElements();
        GamePanel::mapAvailable = true;
        TileMap::mapId = 1;
    }
    void TearDown() override {
        PanelTextEntry::messages.removeAllElements();
        // hold() writes straight into this static array and a test may end with a key still down,
        // as the task text test does with kDown. Without the reset the key would act in the next
        // test.
        GameCanvas::keysHeld.fill(false);
        PanelTest::TearDown();
    }
    // The clan tab of a five-tab main panel, three buttons on its first row, message rows after
    // the two first rows.
    void clanTab() {
        // Rows 0 and 1 come before the messages, so row r shows message r - 2: row 2 is the
        // message with two buttons, row 3 the one without, and row 4 is past the end.
        shapeList(*panel, 6, 0);
        panel->mainTabLabels.assign(5, {""});
        panel->currentTab = 3;
        panel->clanButtonLabels = {{"a"}, {"b"}, {"c"}};
        panel->clanViewMessages = true;
        PanelTextEntry::messages.removeAllElements();
        auto m = std::make_shared<PanelTextEntry>();
        m->actions = std::vector<std::string>{"yes", "no"};
        PanelTextEntry::messages.addElement(m);
        PanelTextEntry::messages.addElement(std::make_shared<PanelTextEntry>());
    }
    static void hold(int32_t key, bool on = true) { GameCanvas::keysHeld[static_cast<size_t>(key)] = on; }
};

TEST_F(MapInputTest, TheClanButtonsWrapWithTheKeys) {
    struct Case {
        const char* name;
        int32_t row, start, key, button;
    };
    const Case cases[] = {
        {"left on the first of the clan row wraps to the last", 0, 0, kLeft, 2},
        {"right on the last wraps to the first", 0, 2, kRight, 0},
        {"right in the middle", 0, 0, kRight, 1},
        {"left on a message's first button wraps to its last", 2, 0, kLeft, 1},
        {"right on its last wraps", 2, 1, kRight, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clanTab();
        panel->selectedRow = c.row;
        panel->updateClanButtonMode();
        EXPECT_TRUE(panel->onClanButtonRow);
        // Set after the mode update, so the case starts from this button whatever the update did
        // to the selection.
        panel->clanSelectedButton = c.start;
        key(c.key);
        panel->moveClanButton();
        EXPECT_EQ(panel->clanSelectedButton, c.button);
        GameCanvas::clearKeyPressed();
    }
    // Rows that are not button rows, and the member list's first row.
    clanTab();
    for (const int32_t row : {-1, 1}) {
        panel->selectedRow = row;
        // Set to true first, so that a false below can only come from the update.
        panel->onClanButtonRow = true;
        panel->updateClanButtonMode();
        EXPECT_FALSE(panel->onClanButtonRow) << row;
    }
    panel->clanViewMembers = true;
    panel->selectedRow = 0;
    panel->updateClanButtonMode();
    EXPECT_FALSE(panel->onClanButtonRow);
    // Another tab is never a button row.
    clanTab();
    panel->currentTab = 2;
    panel->selectedRow = 0;
    panel->updateClanButtonMode();
    EXPECT_FALSE(panel->onClanButtonRow);
}

TEST_F(MapInputTest, ATapPicksTheButtonUnderItAndLeftOfTheFirstGivesNone) {
    struct Case {
        const char* name;
        int32_t row, pointerX, button;
    };
    // Row 0: three 39-wide buttons from 2 + 86 - 58 = 30. Message rows: two 40-wide buttons
    // from 2 + 172 - 80 - 2 = 92.
    const Case cases[] = {
        {"the clan row's first button", 0, 30, 0},
        {"its third", 0, 30 + 78, 2},
        {"left of its first", 0, 29, -1},
        {"a message's second button", 2, 92 + 40, 1},
        {"left of a message's first", 2, 91, -1},
        {"a message without buttons keeps the button", 3, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clanTab();
        panel->selectedRow = c.row;
        // No row here has a button 5, so the value shows whether the pick wrote a result or left
        // the selection alone.
        panel->clanSelectedButton = 5;
        GameCanvas::pointerX = c.pointerX;
        panel->pickClanButton();
        EXPECT_EQ(panel->clanSelectedButton, c.button);
    }
    // The last case left row 3 selected, which is message 1.
    EXPECT_EQ(panel->getSelectedClanMessage(), PanelTextEntry::messages.elementAt(1));
    // Row 1 lies just above the first message and row 4 just after the last (4 - 2 = 2, the size
    // of the list); both must give null.
    for (const int32_t row : {1, 4}) {
        panel->selectedRow = row;
        EXPECT_FALSE(panel->getSelectedClanMessage()) << row;
    }
}

TEST_F(MapInputTest, TheTaskTextScrollsWithinItsLines) {
    shapeList(*panel, 0, 0);
    panel->currentTab = 0;
    panel->taskLineCount = 30;   // 360 pixels: at most 360 - 224 + 60
    hold(kUp);
    panel->updateTaskInput();
    EXPECT_EQ(panel->taskScrollY, 0);
    hold(kUp, false);
    hold(kDown);
    for (int32_t i = 0; i < 50; ++i) panel->updateTaskInput();
    EXPECT_EQ(panel->taskScrollY, 196);
    // Two lines are 24 pixels, and 24 - 224 + 60 is negative, so the limit becomes 0. The old
    // offset of 196 must be pulled back even though kDown is still held.
    panel->taskLineCount = 2;
    panel->updateTaskInput();
    EXPECT_EQ(panel->taskScrollY, 0);
    // Outside touch mode the text's scroll list follows the keys.
    panel->taskLineCount = 30;
    GameCanvas::isTouch = false;
    panel->scrollList = std::make_shared<ScrollList>();
    panel->updateTaskInput();
    // kDown is still held from above, so a single update moves the new list by 5.
    EXPECT_EQ(panel->scrollList->scrollY, 5);
}

TEST_F(MapInputTest, TheMapButtonStaysPressedAfterATapAndFiresOnTheRelease) {
    sizeCanvas(240, 320);
    shapeList(*panel, 0, 0);
    panel->currentTab = 0;
    // The button's centre: (2 + 86, 80 + 224 - 20).
    const int32_t bx = 88, by = 284;
    struct Case {
        const char* name;
        int32_t x, y, mapId;
        bool available;
        int32_t pressed;
    };
    // The first three cases fix the edges: 35 to the side and 15 up still hit, while 36 to the
    // side and 16 down miss. The last two press the exact centre, so only the map id or the flag
    // can refuse them.
    const Case cases[] = {
        {"on the button", bx + 35, by - 15, 1, true, 1},
        {"36 to the side", bx + 36, by, 1, true, -1},
        {"16 below", bx, by + 16, 1, true, -1},
        {"on maps 53 to 62", bx, by, 53, true, -1},
        {"without the map", bx, by, 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap::mapId = c.mapId;
        GamePanel::mapAvailable = c.available;
        // A case that fires leaves 2 here, which would fail the check after the next case's press.
        panel->fireCountdown = 0;
        press(c.x, c.y);
        panel->updateTaskInput();
        EXPECT_EQ(panel->mapButtonPressed, c.pressed);
        // The press only marks the button; the countdown starts with the update that sees the
        // release.
        EXPECT_EQ(panel->fireCountdown, 0);
        release(c.x, c.y);
        panel->updateTaskInput();
        EXPECT_EQ(panel->fireCountdown, c.pressed == 1 ? 2 : 0);
        // After the release the pointer's last position still counts.
        panel->updateTaskInput();
        EXPECT_EQ(panel->mapButtonPressed, c.pressed);
        GameCanvas::clearPointerState();
    }
}

TEST_F(MapInputTest, TheMapCursorAndViewStayWithinTheirLimits) {
    shapeList(*panel, 0, 4);
    // With a vertical limit of 0 the view can move sideways only, so mapOriginY has to stay 0 even
    // while up or down is held.
    panel->mapLimitX = 78;
    panel->mapLimitY = 0;
    struct Case {
        int32_t key;
        int32_t cursorX, cursorY;
    };
    // Held for 100 ticks each from (100, 150).
    const Case cases[] = {{kLeft, 16, 150}, {kRight, 250, 150}, {kUp, 100, 80}, {kDown, 100, 280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        panel->mapCursorX = 100;
        panel->mapCursorY = 150;
        hold(c.key);
        for (int32_t i = 0; i < 100; ++i) {
            panel->updateMapInput();
            EXPECT_GE(panel->mapOriginX, 0);
            EXPECT_LE(panel->mapOriginX, 78);
            EXPECT_EQ(panel->mapOriginY, 0);
        }
        // Let go before the next case, or two directions would be held at once.
        hold(c.key, false);
        EXPECT_EQ(panel->mapCursorX, c.cursorX);
        EXPECT_EQ(panel->mapCursorY, c.cursorY);
    }
    EXPECT_EQ(panel->mapOriginX, 78);   // the last right run pushed the view to its limit
}

TEST_F(MapInputTest, DraggingPansThePictureAndTheReleaseIsTheTappedPoint) {
    shapeList(*panel, 0, 4);
    panel->mapLimitX = 78;
    panel->mapLimitY = 40;
    panel->mapOriginX = 30;
    panel->mapOriginY = 20;
    press(100, 200);
    panel->updateMapInput();
    EXPECT_TRUE(panel->mapDragging);
    // The view moves against the pointer: 10 left and 5 up from the press give 30 + 10 = 40 and 20
    // + 5 = 25.
    drag(90, 195);
    panel->updateMapInput();
    EXPECT_TRUE(panel->isDragging);
    EXPECT_EQ(panel->mapOriginX, 40);
    EXPECT_EQ(panel->mapOriginY, 25);
    // Unclamped this would be 30 + 100 = 130 and 20 + 100 = 120.
    drag(0, 100);   // far past the limits
    panel->updateMapInput();
    EXPECT_EQ(panel->mapOriginX, 78);
    EXPECT_EQ(panel->mapOriginY, 40);
    // The pan is measured from the press point and the origin at that time, not from the last
    // clamped position: 30 + (100 - 95) = 35 and 20 + (200 - 190) = 30. Adding steps to the
    // clamped 78 would end elsewhere.
    drag(95, 190);
    panel->updateMapInput();
    release(95, 190);
    panel->updateMapInput();
    EXPECT_FALSE(panel->mapDragging);
    EXPECT_EQ(panel->mapOriginX, 35);
    EXPECT_EQ(panel->mapOriginY, 30);
    // The tapped point in the picture is the pointer plus the view's origin, here 130 and 220.
    EXPECT_EQ(panel->mapViewX, 95 + 35);
    EXPECT_EQ(panel->mapViewY, 190 + 30);
    // The press point, first (100, 200), has been moved to where the pointer was released.
    EXPECT_EQ(GameCanvas::pressX, 95);
    EXPECT_EQ(GameCanvas::pressY, 190);
}

}  // namespace
}  // namespace paneltest
