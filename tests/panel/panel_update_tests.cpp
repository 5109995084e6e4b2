// The panel's tick: the slide and the glides, the fling's decay, the paged-shop pull, the end of
// the slide-out and what waits for it, the sub-panel's hold, the fire dispatch and the delayed
// price input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panel/ListPanel.h"
#include "panel_fixture.h"
#include "support/WireBytes.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/objects/items/ItemInstance.h"

namespace paneltest {
namespace {

// Puts a panel into a chosen state by writing its fields, runs its tick by hand and reads back
// fields, menus and sent messages. The first two tests call updateScroll alone for the motion; the
// later ones call update, which also counts down a fire, hides a slid-out panel and opens the
// price input. Flags link the stages: a fire sets requestAfterClose, performOnHidden or isClosing,
// and the end of the slide-out uses up the first two. Several tests loop over cases on one panel,
// so a pass has to rewrite the state that the pass before left behind.
class PanelUpdateTest : public PanelTest {};

TEST_F(PanelUpdateTest, ASlideOfNineSnapsAndLongerOnesCoverAboutHalfPerTick) {
    struct Case {
        int32_t from;
        std::vector<int32_t> path;
    };
    // The expected positions are exact, rounding included: 172 goes to 86, 43, 22, then 12 rather
    // than 11, and from 12 straight to 0. Likewise 20 stops at 10 and the next tick ends the
    // slide. Both signs of 9 arrive in a single tick.
    const Case cases[] = {{9, {0}}, {-9, {0}}, {20, {10, 0}}, {172, {86, 43, 22, 12, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        panel->slideX = c.from;
        panel->slideTargetX = 0;
        // Cleared along with the position, so that a case's path does not depend on the slide
        // before it.
        panel->slideFraction = 0;
        std::vector<int32_t> path;
        for (size_t i = 0; i < c.path.size(); ++i) {
            panel->updateScroll();
            path.push_back(panel->slideX);
        }
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(PanelUpdateTest, AFlingOf1000Moves81PixelsIn22Ticks) {
    shapeList(*panel, 100);
    panel->scrollVelocity = 1000;
    std::vector<int32_t> steps;
    int32_t last = panel->scrollY;
    for (int32_t i = 0; i < 30; ++i) {
        panel->updateScroll();
        // Ticks without movement are left out, so the list holds one entry per moving tick. The
        // loop runs 30 ticks against 22 expected entries, which leaves room to notice a fling that
        // goes on too long.
        if (panel->scrollY != last) steps.push_back(panel->scrollY - last);
        last = panel->scrollY;
    }
    // The steps shrink from 10 to 1 and add up to the 81 pixels checked next: 40 in the first five
    // ticks, 35 in the following eleven and 6 in the last six.
    EXPECT_EQ(steps, (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(panel->scrollY, 81);
    EXPECT_EQ(panel->scrollVelocity, 0);
    // The open tab keeps its own copy of the scroll offset, and it has to follow the fling as
    // well.
    EXPECT_EQ(panel->tabScrollY[0], 81);

    // Toward the top it stops at 0; the list glides there.
    panel->scrollY = panel->scrollTargetY = 20;
    // The fling starts 20 pixels from the top, so three ticks are enough to push the target to its
    // limit of 0. The visible offset follows the target more slowly, hence the loose check that it
    // is merely below 20.
    panel->scrollVelocity = -1000;
    panel->updateScroll();
    panel->updateScroll();
    panel->updateScroll();
    EXPECT_EQ(panel->scrollTargetY, 0);
    EXPECT_LT(panel->scrollY, 20);
}

TEST_F(PanelUpdateTest, APullOf51PastTheTopOfAPagedShopAsksOnceAnd50Not) {
    struct Case {
        int32_t scrollY;
        size_t requests;
        tsupport::Bytes payload;
    };
    // The panel is on page 1 of 3, so a neighbour exists on both sides: the pull at the top asks
    // for page 0 and the one at the bottom for page 2, the last payload byte. The bottom cases
    // measure the same 51 and 50 pixels from offset 256.
    const Case cases[] = {{-51, 1, {4, 0, 0}}, {-50, 0, {}}, {256 + 51, 1, {4, 0, 2}}, {256 + 50, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrollY);
        session->sent.clear();
        shapeList(*panel, 20, 1);
        panel->shopMode = 2;
        panel->shopPageCount = {3};
        panel->shopPage = {1};
        panel->scrollY = panel->scrollTargetY = c.scrollY;
        panel->releasedThisTick = true;
        panel->update();
        // The second tick must add no request. With 51 pixels of pull the count stays at 1 even
        // though the list may still be on its way back.
        panel->update();
        const auto sent = sentOf(-100);
        ASSERT_EQ(sent.size(), c.requests);
        if (c.requests) { EXPECT_EQ(sent[0].payload, c.payload); }
    }
}

TEST_F(PanelUpdateTest, TheSlideOutHidesThePanelAndSendsTheZoneRowOnlyWithHitPointsLeft) {
    struct Case {
        int32_t type, hp, status, command;
        tsupport::Bytes payload;
    };
    // The payload is the selected row, 2, and an empty payload means that no message may go out.
    // Type 3 sends command 21 and type 14 sends -91. Type 3 stays silent with no hit points, and
    // also with status 14 although 100 hit points are left.
    const Case cases[] = {{3, 100, 0, 21, {2}}, {3, 0, 0, 21, {}}, {3, 100, 14, 21, {}}, {14, 5, 0, -91, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " hp " + std::to_string(c.hp));
        session->sent.clear();
        shapeList(*panel, 5, c.type);
        hero->hp = c.hp;
        hero->status = c.status;
        panel->selectedRow = 2;
        panel->requestAfterClose = true;
        panel->isClosing = true;
        const auto placed = std::make_shared<ItemInstance>();
        // Marked as selected so that the check after the slide-out shows the mark being removed
        // from the item itself, beyond the list being emptied.
        placed->isSelected = true;
        panel->combineItems.addElement(placed);
        // The limit of 30 ticks turns a panel that fails to hide into a failed check instead of an
        // endless loop.
        for (int32_t i = 0; i < 30 && panel->isShown; ++i) panel->update();
        EXPECT_FALSE(panel->isShown);
        EXPECT_FALSE(panel->requestAfterClose);
        EXPECT_EQ(panel->combineItems.size(), 0);
        EXPECT_FALSE(placed->isSelected);
        const auto sent = sentOf(c.command);
        ASSERT_EQ(sent.size(), c.payload.empty() ? 0u : 1u);
        if (!c.payload.empty()) { EXPECT_EQ(sent[0].payload, c.payload); }
    }
}

// Row 1 stands for the second command, so 502 is performed and 501 is not. The log must hold
// exactly one entry, and the commands and the other character are dropped once the panel is
// hidden.
TEST_F(PanelUpdateTest, TheCharacterMenuPerformsItsRowOnceOutAndTheSecondPanelNeverHidesItself) {
    std::vector<std::string> log;
    const auto listener = std::make_shared<tsupport::RecordingListener>(log);
    shapeList(*panel, 2, 10);
    panel->charMenuCommands.addElement(std::make_shared<Command>("a", listener, 501, std::any{}));
    panel->charMenuCommands.addElement(std::make_shared<Command>("b", listener, 502, std::any{}));
    panel->otherChar = std::make_shared<Char>();
    panel->selectedRow = 1;
    panel->performOnHidden = true;
    panel->isClosing = true;
    for (int32_t i = 0; i < 30 && panel->isShown; ++i) panel->update();
    EXPECT_FALSE(panel->isShown);
    EXPECT_EQ(log, (std::vector<std::string>{"perform 502"}));
    EXPECT_EQ(panel->charMenuCommands.size(), 0);
    EXPECT_FALSE(panel->otherChar);

    const auto second = std::make_shared<GamePanel>();
    shapeList(*second, 5);
    // Position 1 marks the second panel. With isClosing set it still has to be shown after 30
    // ticks, a span in which the first panel hides.
    second->position = 1;
    second->isClosing = true;
    for (int32_t i = 0; i < 30; ++i) second->update();
    EXPECT_TRUE(second->isShown);
}

TEST_F(PanelUpdateTest, WhileTheSubPanelIsShownTheRestStandsStill) {
    panel->listPanel = std::make_shared<ListPanel>();
    panel->listPanel->open();
    panel->slideX = 50;
    panel->scrollVelocity = 1000;
    // These fields hold values that a running tick would change: a slide under way, a fling and
    // several countdowns. A fire countdown of 1 is the sharpest probe, since one normal tick would
    // bring it to 0 and fire the row.
    panel->closeGuardTicks = 5;
    panel->fireCountdown = 1;
    panel->combineEffectReady = false;
    panel->combineStartDelay = 5;
    panel->update();
    EXPECT_EQ(panel->slideX, 50);
    EXPECT_EQ(panel->scrollVelocity, 1000);
    EXPECT_EQ(panel->closeGuardTicks, 5);
    EXPECT_EQ(panel->fireCountdown, 1);
    EXPECT_EQ(panel->combineStartDelay, 5);
    // Its input goes first too: the panel's keys wait.
    key(kDown);
    panel->pointerEvent();
    // Neither the Down key nor the pointer call may select a row behind the sub-panel.
    EXPECT_EQ(panel->selectedRow, -1);
}

TEST_F(PanelUpdateTest, TheFireDispatchByTypeAndTab) {
    struct Case {
        int32_t type, tab;
        size_t mainTabs;
        int32_t firstAction = 0;   // the item menus' and the skills tab's: see firstMenuAction
    };
    // Row 3 of every item list holds a potion; the hero has no potential points.
    for (auto* list : {&hero->bodyItems, &hero->boxItems, &Char::getStaticChar()->bodyItems})
        list->assign(5, makeItem(kPotion));
    // One shop tab of five rows. The rows share a single item instance, which is enough here
    // because the dispatch is told apart by list and not by item.
    hero->shopItems.assign(1, std::vector<std::shared_ptr<ItemInstance>>(5, makeItem(kPotion)));
    // The functions tab acts by label: rows without one do nothing, whatever an earlier test laid out.
    const GamePanel::Labels savedRows = GamePanel::functionTabRows;
    // The rows are static and outlive the test, so they are saved above and put back after the
    // loop. The loop uses non-fatal checks, so a failed case still reaches that restore.
    GamePanel::functionTabRows.assign(5, "");
    // A case without a fourth number expects 0 from firstMenuAction, yet its row must still be
    // remembered and its countdown used up. Tab 3 runs with both four and five main tabs, as the
    // number of labels is part of the input.
    const Case cases[] = {
        {0, 0, 4},
        {0, 1, 4, 2002},
        {0, 2, 4, -1},
        {0, 3, 4},
        {0, 3, 5},
        {0, 4, 5},
        {1, 0, 4, 3000},
        {17, 0, 4, 3002},
        {2, 0, 4, 1000},
        {3, 0, 4},
        {14, 0, 4},
        {7, 0, 4, 2002},
        {8, 0, 4},
        {9, 0, 4},
        {11, 0, 4},
        {12, 0, 4},
        {13, 0, 4, 2002},
        {15, 0, 4},
        {16, 0, 4},
        {18, 0, 4, 10030},
        {19, 0, 4},
        {21, 0, 4, 2006},
        {23, 0, 4},
        {27, 0, 4},
        {5, 0, 4},
        {6, 0, 4},
        {22, 0, 4},
        {24, 0, 4},
        {25, 0, 4},
        {26, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.tab));
        shapeList(*panel, 5, c.type);
        panel->mainTabLabels.assign(c.mainTabs, {""});
        // The per-tab lists get five entries because the cases go up to tab 4, which is used as an
        // index into them. The selection starts at -1, so a 3 found there later was written by the
        // tick.
        panel->tabLabels.assign(5, {""});
        panel->tabSelection.assign(5, -1);
        panel->tabScrollY.assign(5, 0);
        panel->currentTab = c.tab;
        panel->selectedRow = 3;
        panel->shopMode = 0;   // a plain shop: type 17's own list is the bag
        // A countdown of 1 makes the next update fire the row.
        panel->fireCountdown = 1;
        // A menu or dialog left by the previous case would otherwise be read as the result of this
        // one.
        closeMenu();
        GameCanvas::currentDialog = nullptr;
        panel->update();
        EXPECT_EQ(firstMenuAction(), c.firstAction);
        EXPECT_EQ(panel->tabSelection[static_cast<size_t>(c.tab)], 3);
        EXPECT_EQ(panel->fireCountdown, 0);
    }
    GamePanel::functionTabRows = savedRows;
    // The task tab opens the world map, the zone list asks to send once slid out, the social
    // list's row 3 opens the messages (laid out afresh).
    const struct {
        int32_t type;
        int32_t typeAfter;
        bool requestAfterClose;
    } marks[] = {{0, 4, false}, {3, 3, true}, {20, 8, false}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.type);
        shapeList(*panel, 5, m.type);
        panel->currentTab = 0;
        panel->requestAfterClose = false;
        panel->selectedRow = 3;
        panel->fireCountdown = 1;
        panel->update();
        EXPECT_EQ(panel->type, m.typeAfter);
        EXPECT_EQ(panel->requestAfterClose, m.requestAfterClose);
    }
    // The world map's row goes back to the main panel in place; the character menu's goes back.
    shapeList(*panel, 5, 4);
    panel->selectedRow = 3;
    panel->fireCountdown = 1;
    panel->update();
    EXPECT_EQ(panel->type, 0);
    // The change of type happens without a new slide, so the panel is still fully in place after
    // the tick.
    EXPECT_EQ(panel->slideX, 0);
    shapeList(*panel, 5, 10);
    panel->selectedRow = 3;
    panel->fireCountdown = 1;
    panel->update();
    EXPECT_TRUE(panel->isClosing);
}

TEST_F(PanelUpdateTest, TheBagBesideTheBoxFiresAsTheBoxAndTheCharacterMenuNeedsARow) {
    const auto second = std::make_shared<GamePanel>();
    shapeList(*second, 5, 7);
    GameCanvas::panel2 = second;
    panel->type = 2;
    hero->bodyItems.assign(5, makeItem(kPotion));
    closeMenu();
    second->selectedRow = 3;
    second->fireCountdown = 1;
    second->update();
    // The same type 7 on its own gives 2002 in the dispatch test. Here the main panel is the box,
    // type 2, so the second panel's row 3 gives 1002 instead.
    EXPECT_EQ(firstMenuAction(), 1002) << "the box view's worn row";

    shapeList(*panel, 5, 10);
    panel->selectedRow = -1;
    panel->fireCountdown = 1;
    panel->update();
    // With no row selected there is nothing to perform after the slide-out, so the flag must stay
    // off. Row 0 is already a valid choice and sets it.
    EXPECT_FALSE(panel->performOnHidden);
    panel->selectedRow = 0;
    panel->fireCountdown = 1;
    panel->update();
    EXPECT_TRUE(panel->performOnHidden);
}

TEST_F(PanelUpdateTest, TheConsignmentPriceInputOpensOnTheTenthTickAndHoldsTheRest) {
    panel->chatInput = std::make_shared<ChatInput>();
    for (const bool gold : {true, false}) {
        SCOPED_TRACE(gold);
        // The first pass leaves the input open, so it is hidden again before the gem pass.
        panel->chatInput->isShown = false;
        (gold ? panel->consignGoldPricePending : panel->consignGemPricePending) = true;
        panel->fireCountdown = 3;
        for (int32_t i = 0; i < 9; ++i) panel->update();
        EXPECT_FALSE(panel->chatInput->isShown);
        // A countdown of 3 would have run out within nine ticks; still finding 3 shows that the
        // waiting price input holds the fire back.
        EXPECT_EQ(panel->fireCountdown, 3);
        panel->update();
        EXPECT_TRUE(panel->chatInput->isShown);
        EXPECT_EQ(panel->chatInput->title, gold ? UiText::consignByGold2 + " " : UiText::consignByGem2 + "  ");
        EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_NUMERIC);
        // Nine digits reach at most 999,999,999, which fits a 32-bit signed integer.
        EXPECT_EQ(panel->chatInput->textField->maxLength, 9);
        EXPECT_EQ(panel->chatInput->textField->hint, UiText::enterMoney);
        EXPECT_FALSE(panel->consignGoldPricePending || panel->consignGemPricePending);
        // The counter has to return to 0, or the gem pass would open its input before its tenth
        // tick.
        EXPECT_EQ(panel->priceInputDelay, 0);
    }
}

}  // namespace
}  // namespace paneltest
