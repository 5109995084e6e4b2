// The panel's input step on the canvas's key and pointer state, tick by tick: keys, taps, long
// presses, drags and flings, the tab strip, the second panel's keys, the wheel and the way out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "panel/ListPanel.h"
#include "panel_fixture.h"
#include "support/WireBytes.h"
#include "ui/GameScreen.h"
#include "ui/ScrollList.h"
#include "ui/UiText.h"
#include "world/objects/TaskInfo.h"

namespace paneltest {
namespace {

// Sets key or pointer state through the fixture's key, press, drag and release, then runs the
// panel with tick and reads its fields. A tick count is therefore part of what most cases state:
// the first tick after a press only starts the drag, and fire countdowns run down one per tick.
// Where a value must be read straight after the input step, pointerEvent is called directly
// instead. Canvas state and TopNotice are static and outlive a case, so loops that would trip over
// leftovers clear them first.
class PanelInputTest : public PanelTest {};

// With no rows, selectedRow stays -1 and a press starts no drag, yet the fire key does not depend
// on a row. Its countdown reads 2 after the first tick, the second tick fires nothing and the
// third fires the bag, so Enter takes three ticks in all.
TEST_F(PanelInputTest, AnEmptyListTakesNoKeyTapOrDragButTheFireKeyStillCountsDown) {
    hero->status = Char::STATUS_DEAD;
    shapeList(*panel, 0);
    key(kDown);
    tick();
    EXPECT_EQ(panel->selectedRow, -1);
    press(50, 100);
    tick();
    EXPECT_FALSE(panel->isDragging);
    release(50, 100);
    tick();
    EXPECT_EQ(panel->fireCountdown, 0);
    key(kFire);
    tick();
    EXPECT_EQ(panel->fireCountdown, 2);
    tick();
    EXPECT_EQ(bagFires(), 0);
    tick();
    EXPECT_EQ(bagFires(), 1);
}

TEST_F(PanelInputTest, KeysWrapRoundTheListAndTheClanRowGivesNone) {
    struct Case {
        const char* name;
        int32_t start, key;
        bool clanRow;
        int32_t row, scrollY;
    };
    const Case cases[] = {
        {"up on the first row wraps to the last", 0, kUp, false, 19, 0},
        {"down on the last row wraps to the first, the list jumps to the top", 19, kDown, false, 0, 0},
        {"up on the clan's button row gives no selection", 0, kUp, true, -1, 0},
        {"down from none takes the first", -1, kDown, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shapeList(*panel, 20);
        // Starting away from the top makes the jump to 0 visible; from 0 the check would pass even
        // if nothing moved the list.
        panel->scrollY = 100;
        panel->selectedRow = c.start;
        panel->onClanButtonRow = c.clanRow;
        key(c.key);
        tick();
        EXPECT_EQ(panel->selectedRow, c.row);
        // The row is also stored under the current tab, which is what lets a tab take its
        // selection back when the player returns to it.
        EXPECT_EQ(panel->tabSelection[0], c.row);
        // The scroll is compared only for cases that land on row 0; for the other rows the scrollY
        // column is not read.
        if (c.row == 0) { EXPECT_EQ(panel->scrollY, c.scrollY); }
    }
    // A row past the middle glides: the target centres it, limited to the list's end.
    shapeList(*panel, 20);
    // Down moves from row 17 to 18. Centring row 18 would pass the end of a 20-row list, so the
    // target stops at 256, while scrollY itself is still 0 after this tick because the glide has
    // only been given its goal.
    panel->selectedRow = 17;
    key(kDown);
    tick();
    EXPECT_EQ(panel->scrollTargetY, 256);
    EXPECT_EQ(panel->scrollY, 0);
}

// The last payload byte is the page asked for, wrapping within the three pages of tab 1: up from
// page 0 asks for 2, up from 2 asks for 1, down from 2 asks for 0. The selection drops to -1
// rather than wrapping inside the page on show.
TEST_F(PanelInputTest, APagedShopAsksForTheNeighbourPageAtItsEndsAndLeavesNoRow) {
    struct Case {
        const char* name;
        int32_t start, key, page;
        tsupport::Bytes payload;
    };
    const Case cases[] = {
        {"up on the first page wraps to the last", 0, kUp, 0, {4, 1, 2}},
        {"up asks for the previous page", 0, kUp, 2, {4, 1, 1}},
        {"down on the last page wraps to the first", 19, kDown, 2, {4, 1, 0}},
        {"down asks for the next page", 19, kDown, 0, {4, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that the size check below counts this case's request alone.
        session->sent.clear();
        shapeList(*panel, 20, 1);
        // Labels, selections, scroll positions, page counts and pages are parallel lists indexed
        // by tab, so each gets two entries before currentTab becomes 1.
        panel->tabLabels = {{""}, {""}};
        panel->tabSelection = {-1, -1};
        panel->tabScrollY = {0, 0};
        panel->currentTab = 1;
        panel->shopMode = 2;
        panel->shopPageCount = {1, 3};
        panel->shopPage = {0, c.page};
        panel->selectedRow = c.start;
        // Asking for a page raises the notice, and a raised notice stops the panel's input, so
        // without this reset the next case's key would be ignored.
        TopNotice::isShown = false;
        key(c.key);
        tick();
        EXPECT_EQ(panel->selectedRow, -1);
        EXPECT_TRUE(TopNotice::isShown);
        const auto sent = sentOf(-100);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].payload, c.payload);
    }
    // One page only: the list wraps as any other.
    session->sent.clear();
    TopNotice::isShown = false;
    // Tab 0 has a page count of 1, so up on row 0 goes to row 19 and sends no request.
    panel->currentTab = 0;
    panel->selectedRow = 0;
    key(kUp);
    tick();
    EXPECT_EQ(panel->selectedRow, 19);
    EXPECT_TRUE(sentOf(-100).empty());
}

TEST_F(PanelInputTest, ATapWithin19PixelsFiresItsRowTenTicksLaterAnd20MakeADrag) {
    hero->status = Char::STATUS_DEAD;
    struct Case {
        int32_t move;
        int32_t row;
    };
    // Moving 19 pixels still counts as a tap and picks row 0; 20 makes it a drag, which picks no
    // row and so must never fire.
    for (const Case c : {Case{19, 0}, Case{20, -1}}) {
        SCOPED_TRACE(c.move);
        firedBags = 0;
        shapeList(*panel, 20);
        press(50, 100);
        tick();
        ASSERT_TRUE(panel->isDragging);
        // A single step from scrollY 0 moves the list by the full distance, here to -19 or -20.
        // The finger stays over the row it pressed, which is why the tap at 119 still finds row 0.
        drag(50, 100 + c.move);
        tick();
        release(50, 100 + c.move);
        tick();
        EXPECT_FALSE(panel->isDragging);
        EXPECT_FALSE(GameCanvas::pointerUp) << "the release is consumed";
        EXPECT_EQ(panel->selectedRow, c.row);
        // The tick of the release leaves the countdown at 10, so nine more ticks fire nothing and
        // the tenth fires.
        tick(9);
        EXPECT_EQ(bagFires(), 0);
        tick();
        EXPECT_EQ(bagFires(), c.row == -1 ? 0 : 1);
        // Thirty further ticks show that the tap fires once and give the dragged list time to
        // glide back to 0.
        tick(30);
        EXPECT_EQ(bagFires(), c.row == -1 ? 0 : 1);
        // A tap holds the list where it is; a drag end glides back from past the top.
        EXPECT_EQ(panel->scrollY, c.row == -1 ? 0 : -c.move);
    }
}

TEST_F(PanelInputTest, ATapOnTheListPulledPastItsTopGivesNoRow) {
    // Position and target are set alike so that no glide is under way when the finger lands. At
    // -60 the rows sit 60 pixels lower than usual, which leaves the point at 90 above row 0.
    panel->scrollY = panel->scrollTargetY = -60;
    panel->isDragging = false;
    press(50, 90);
    tick();
    release(50, 90);
    tick();
    EXPECT_EQ(panel->selectedRow, -1);
}

TEST_F(PanelInputTest, TheFireCountdownsOfTapSelectAndLongPress) {
    hero->status = Char::STATUS_DEAD;
    // A still press of six ticks picks the row under it and fires it one tick after the release.
    press(50, 130);
    // The first tick records the press and the following six count it as still, so seven are
    // needed before the row under the finger is selected while it is still down.
    tick(7);
    EXPECT_EQ(panel->selectedRow, 2);
    // The long press replaces the start position with -1000. The release that follows sets a
    // countdown of 1, not the 10 that a tap gets.
    EXPECT_EQ(panel->pressStartY, -1000);
    release(50, 130);
    tick();
    EXPECT_EQ(panel->fireCountdown, 1);
    EXPECT_EQ(bagFires(), 0);
    tick();
    EXPECT_EQ(bagFires(), 1);
    EXPECT_EQ(panel->tabSelection[0], 2);

    // Five ticks are not a long press: the release is a tap.
    shapeList(*panel, 20);
    press(50, 130);
    tick(6);
    EXPECT_EQ(panel->selectedRow, -1);
    release(50, 130);
    tick();
    EXPECT_EQ(panel->fireCountdown, 10);
}

TEST_F(PanelInputTest, AFingerThatStopsAFlingSelectsNothing) {
    panel->scrollY = panel->scrollTargetY = 100;
    // With a fling running, the press is spent on stopping it: the velocity drops to 0 and
    // pressStoppedFling is set, so the release at a spot that would otherwise pick row 2 selects
    // nothing and starts no countdown.
    panel->scrollVelocity = 500;
    press(50, 130);
    tick();
    EXPECT_TRUE(panel->pressStoppedFling);
    EXPECT_EQ(panel->scrollVelocity, 0);
    release(50, 130);
    tick();
    EXPECT_EQ(panel->selectedRow, -1);
    EXPECT_EQ(panel->fireCountdown, 0);
    EXPECT_EQ(panel->scrollVelocity, 0);
}

TEST_F(PanelInputTest, AFlickOf11PixelsStartsAFlingAnd10None) {
    struct Case {
        int32_t direction, flick, velocity;   // direction -1: the finger moves up
    };
    for (const Case c : {Case{-1, 11, 1000}, Case{-1, 10, 0}, Case{1, 11, -1000}, Case{1, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.direction) + " " + std::to_string(c.flick));
        shapeList(*panel, 20);
        // Position 100 leaves room both ways: the longest move is 46 pixels, giving 146 or 54,
        // which stays inside 0 to 256 so the limits play no part.
        panel->scrollY = panel->scrollTargetY = 100;
        press(50, 200);
        tick();
        // The first step of 30 pixels already exceeds the 19 allowed for a tap. The four steps
        // fill the position history, whose third-newest entry at the release is the one at 35.
        for (const int32_t at : {30, 35, 40, 45}) {
            drag(50, 200 + c.direction * at);
            tick();
        }
        // Measured from the third-newest position, 35 pixels from the press.
        release(50, 200 + c.direction * (35 + c.flick));
        // Called without a whole tick so that the velocity is read just as the release set it. A
        // finger moving up gives a positive velocity, one moving down a negative one.
        panel->pointerEvent();
        EXPECT_EQ(panel->scrollVelocity, c.velocity);
        EXPECT_EQ(panel->selectedRow, -1);
        EXPECT_EQ(panel->fireCountdown, 0);
    }
}

TEST_F(PanelInputTest, PastTheTopTheListFollowsAtHalfSpeedAndGlidesBack) {
    press(50, 100);
    tick();
    drag(50, 140);
    tick();
    EXPECT_EQ(panel->scrollY, -40);
    // The first 40 pixels counted in full because the list was still at its top when they came.
    // Now it is past the top, so these 20 pixels add only 10 and scrollY goes from -40 to -50.
    drag(50, 160);
    tick();
    EXPECT_EQ(panel->scrollY, -50);
    // The target stays at the limit while the list is pulled beyond it, so letting go has a place
    // to glide back to.
    EXPECT_EQ(panel->scrollTargetY, 0);
    release(50, 160);
    tick();
    EXPECT_EQ(panel->scrollTargetY, 0);
    EXPECT_EQ(panel->scrollVelocity, 0);
    tick(80);
    EXPECT_EQ(panel->scrollY, 0);

    // Past the end likewise.
    panel->scrollY = panel->scrollTargetY = 256;
    press(50, 200);
    tick();
    drag(50, 170);
    tick();
    drag(50, 150);
    tick();
    // From the end at 256 the first 30 pixels count in full and the next 20 by half: 256 + 30 + 10
    // = 296.
    EXPECT_EQ(panel->scrollY, 256 + 30 + 10);
    release(50, 150);
    tick();
    EXPECT_EQ(panel->scrollTargetY, 256);
    tick(80);
    EXPECT_EQ(panel->scrollY, 256);
}

TEST_F(PanelInputTest, TapsOnTheTabStrip) {
    shapeList(*panel, 20, 2);
    panel->tabLabels = {{"Box"}, {"Bag"}};
    panel->tabSelection = {-1, 4};
    panel->tabScrollY = {0, 0};
    // With a start of 50 and a width of 39, x 60 falls in tab 0 and x 100 in tab 1, since (100 -
    // 50) / 39 is 1. An x of 30 lies left of the strip and gives -1.
    panel->tabStartX = 50;
    panel->tabWidth = 39;
    panel->scrollTargetY = 120;
    panel->selectedRow = 3;

    // The current tab: back to the top with no selection in touch mode.
    press(60, 60);
    tick();
    EXPECT_EQ(panel->pointedTab, 0);
    release(60, 60);
    tick();
    EXPECT_EQ(panel->selectedRow, -1);
    EXPECT_EQ(panel->scrollTargetY, 0);
    EXPECT_EQ(panel->rowCount, 20);   // not laid out again

    // Another tab: its layout and its own selection.
    press(100, 60);
    tick();
    release(100, 60);
    tick();
    EXPECT_EQ(panel->currentTab, 1);
    // The tab last used is remembered per panel type, here type 2, besides being made current.
    EXPECT_EQ(panel->lastTabByType[2], 1);
    EXPECT_EQ(panel->rowCount, static_cast<int32_t>(hero->bodyItems.size() + hero->bagItems.size()));
    // Row 4 is what tabSelection held for tab 1 before the switch; the row of the tab being left
    // is not carried over.
    EXPECT_EQ(panel->selectedRow, 4);

    // Off the strip nothing is pointed.
    press(30, 60);
    tick();
    EXPECT_EQ(panel->pointedTab, -1);
}

TEST_F(PanelInputTest, KeysMoveToTheSecondPanelPastTheLastTabAndLeftGivesThemBack) {
    shapeList(*panel, 20, 2);
    // With one label, tab 0 is also the last tab, so right has nowhere to go within this panel and
    // hands the keys to panel2 while currentTab stays 0.
    panel->tabLabels = {{"Box"}};
    const auto second = std::make_shared<GamePanel>();
    shapeList(*second, 5);
    second->x = 240 - 176;
    GameCanvas::panel2 = second;

    key(kRight);
    tick();
    EXPECT_TRUE(GameCanvas::panel2Active);
    EXPECT_EQ(panel->currentTab, 0);

    key(kLeft);
    // The second panel now has the keys, so its own input step is run; left on its first tab hands
    // them back.
    second->pointerEvent();
    EXPECT_FALSE(GameCanvas::panel2Active);

    // Without a second panel, right past the last tab wraps to the first.
    GameCanvas::panel2 = nullptr;
    panel->tabLabels = {{"Box"}, {"Bag"}};
    panel->tabSelection = {-1, -1};
    panel->currentTab = 1;
    key(kRight);
    tick();
    EXPECT_EQ(panel->currentTab, 0);
    EXPECT_FALSE(GameCanvas::panel2Active);
}

TEST_F(PanelInputTest, TheWheelMovesTheListIn12PixelStepsOnlyOverTheList) {
    panel->selectedRow = 3;
    // A wheelRow of -1 makes the wheel start from the selected row: 3 - (-1) = 4, and 4 * 12 gives
    // the target 48. The step of 10 then leads to 4 - 10 = -6, which is limited to row 0.
    panel->wheelRow = -1;
    GameCanvas::mouseX = 100;
    panel->scrollBy(-1);
    EXPECT_EQ(panel->wheelRow, 4);
    EXPECT_EQ(panel->scrollTargetY, 48);
    panel->scrollBy(10);
    EXPECT_EQ(panel->wheelRow, 0);
    EXPECT_EQ(panel->scrollTargetY, 0);
    // At x 173 the pointer is off the list, so the two steps down, which would have set the target
    // to 24, change nothing.
    GameCanvas::mouseX = 173;
    panel->scrollBy(-2);
    EXPECT_EQ(panel->scrollTargetY, 0);
}

TEST_F(PanelInputTest, AReleaseOutsideTheLonePanelGoesBack) {
    press(200, 150);
    tick();
    release(200, 150);
    tick();
    EXPECT_TRUE(panel->isClosing);   // the bag has no parent: back closes it

    // With a second panel the canvas decides; the panel itself does not go back.
    panel->isClosing = false;
    GameCanvas::panel2 = std::make_shared<GamePanel>();
    press(200, 150);
    tick();
    release(200, 150);
    tick();
    EXPECT_FALSE(panel->isClosing);
}

TEST_F(PanelInputTest, SoftKeysAndWhatStopsTheInput) {
    key(kRightSoft);
    tick();
    EXPECT_TRUE(panel->isClosing);

    // The world map opens the main panel in place and goes on with the main panel's input.
    panel->isClosing = false;
    shapeList(*panel, 0, 4);
    // Moved off 0 so that the check can tell an opening in place, with slideX at 0 in the same
    // tick, from one that slides in.
    panel->slideX = panel->slideTargetX = 30;
    panel->mapButtonPressed = 5;
    key(kRightSoft);
    tick();
    EXPECT_EQ(panel->type, 0);
    EXPECT_FALSE(panel->isClosing);
    EXPECT_EQ(panel->slideX, 0);
    EXPECT_EQ(panel->mapButtonPressed, -1);   // the task tab's input ran

    // No input while the main panel's input is off, the notice is up or the panel closes.
    shapeList(*panel, 20);
    // The unary plus turns each lambda into a plain function pointer. Without it the three have
    // different types and the braced list could not be deduced for the loop.
    for (const auto& stop : {+[](GamePanel& p) { p.inputEnabled = false; }, +[](GamePanel&) { TopNotice::isShown = true; },
                             +[](GamePanel& p) { p.isClosing = true; }}) {
        panel->inputEnabled = true;
        panel->isClosing = false;
        TopNotice::isShown = false;
        stop(*panel);
        key(kDown);
        panel->pointerEvent();
        EXPECT_EQ(panel->selectedRow, -1);
        // A stopped panel leaves the key pressed, so it is cleared here or the next case would
        // start with it.
        GameCanvas::clearKeyPressed();
    }
}

// Views that once kept something of an earlier use and then ignored the player: each case leaves
// the panel as a player would and checks that it answers the next key or drag.
TEST_F(PanelInputTest, RowsAndInputsAnswerAfterWhatCameBefore) {
    const auto mainPanel = [this] {
        panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabs;
        // Forgetting the last tab of each type makes the main panel open on its first tab, which
        // rightTab relies on when it expects tab 1 after one key.
        panel->lastTabByType.assign(GamePanel::kTypeCount, -1);
        panel->openMain();
        panel->show();
        panel->closeGuardTicks = 0;
    };
    const auto task = [this](size_t steps) {
        auto t = std::make_shared<TaskInfo>();
        t->nameLines = {"Title"};
        t->stepTexts.assign(steps, "step");
        t->stepCounts.assign(steps, 1);
        Char::getMyChar()->task = t;
    };
    // The scroll list of the task text is expected only after painting, so the tab is painted by
    // hand here before the list is looked at.
    const auto paintTask = [this] {
        GraphicsContext g;
        panel->paintTaskTab(g);
    };
    // A drag on the world map that ends right of the panel.
    const auto mapDrag = [this](bool release) {
        shapeList(*panel, 0, 4);
        panel->mapLimitX = panel->mapLimitY = 100;
        press(100, 200);
        tick();
        drag(200, 150);
        tick();
        // Leaves the finger down with the map drag still running, for the case where the panel
        // changes before the finger is lifted.
        if (!release) return;
        GameCanvas::pointerReleased(200, 150);
        tick();
        EXPECT_EQ(panel->type, 4) << "the release ended the drag, not the map";
        EXPECT_FALSE(panel->isClosing);
    };
    const auto rightTab = [this] {
        key(kRight);
        tick();
        EXPECT_EQ(panel->type, 0);
        EXPECT_EQ(panel->currentTab, 1) << "the tabs take the key";
    };
    struct Case {
        const char* name;
        std::function<void()> before, then;
    };
    // The lambdas capture the helpers above by reference and run in the loop below while those
    // still live. A failed ASSERT inside one returns from that lambda only, so the rest of the
    // case still runs.
    const Case cases[] = {
        {"a longer task after the panel was shown again scrolls into view",
         [&] {
             task(2);
             mainPanel();
             paintTask();
             ASSERT_TRUE(panel->scrollList);
             panel->onClose();
             // Going from 2 steps to 40 shows whether the list is measured again; a list kept from
             // the short task would have no range to scroll.
             task(40);
             mainPanel();
             paintTask();
         },
         [&] {
             ASSERT_TRUE(panel->scrollList);
             EXPECT_EQ(panel->scrollList->itemCount, panel->taskLineCount);
             EXPECT_GT(panel->scrollList->maxScrollY, 0);
             press(60, 200);
             tick();
             drag(60, 120);
             tick();
             EXPECT_GT(panel->scrollList->scrollY, 0) << "the drag moves the text";
         }},
        {"the map left with F2 after a drag",
         [&] {
             mainPanel();
             mapDrag(true);
             key(kRightSoft);
             tick();
         },
         rightTab},
        {"the map left with Enter after a drag",
         [&] {
             mainPanel();
             mapDrag(true);
             key(kFire);
             // Enter acts after its countdown, so three ticks are needed before the map gives way
             // to the main panel.
             tick(3);
         },
         rightTab},
        {"the map left with Enter during a drag that ends on the panel",
         [&] {
             mainPanel();
             mapDrag(false);
             key(kFire);
             tick(3);
             // The main panel is already open when the finger is lifted, so the drag begun on the
             // map must end here without holding back the next key.
             drag(100, 150);
             GameCanvas::pointerReleased(100, 150);
             tick();
         },
         rightTab},
        {"the clan icon picker open when the game went back to the login screen",
         [&] {
             mainPanel();
             panel->listPanel = std::make_shared<ListPanel>();
             panel->listPanel->open();
             ASSERT_TRUE(panel->listPanel->isShown);
             // The reset takes a login screen of its own, so the screen in use is kept and put
             // back for the main panel to be shown on again.
             const std::shared_ptr<GameScreen> screen = GameCanvas::currentScreen;
             GameCanvas::resetToLoginScreen(std::make_shared<GameScreen>());
             GameCanvas::currentScreen = screen;
             mainPanel();
         },
         [&] {
             EXPECT_FALSE(panel->listPanel->isShown);
             rightTab();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one panel and one canvas, and some leave a finger down or the icon picker
        // open, so pointer, keys, drag flags and picker are cleared before each.
        GameCanvas::clearPointerState();
        GameCanvas::clearKeyPressed();
        panel->isDragging = panel->mapDragging = false;
        panel->listPanel = nullptr;
        c.before();
        c.then();
    }
}

}  // namespace
}  // namespace paneltest
