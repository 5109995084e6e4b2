// Opening the panel as each type, the list layouts the openers run, and closing and going back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "panel/GamePanel.h"
#include "support/HostFixture.h"
#include "support/SessionStandIns.h"
#include "texts/VietnameseTexts.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

namespace {

using LabelSet = GamePanel::LabelSet;
using tsupport::RecordingSession;
using tsupport::Sent;

// Each test starts with one new panel, held here and by GameCanvas::panel, no second panel, and a
// hero whose slot lists have known lengths. Outgoing requests end up in session, where sentCount
// looks them up.
class PanelOpenTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        VietnameseTexts::load();   // before the first panel: the class-wide lists take the texts
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        // The same recorder goes into both session arguments, so a request is noted whichever of
        // the two it is sent through.
        RequestSender::getInstance()->useSessions(session, session);
        hero = Char::getMyChar();
        hero->clan = nullptr;
        // Empty slots still count as rows, so these lengths drive the row counts expected below: 3
        // for the box, and 5 worn plus 10 bag slots giving 15 for the trade.
        hero->bagItems.assign(10, nullptr);
        hero->bodyItems.assign(5, nullptr);
        hero->boxItems.assign(3, nullptr);
        hero->shopItems.clear();
        Char::staticChar = nullptr;   // the disciple, as a fresh run has it
        WorldScreen::zoneIds.clear();
        WorldScreen::autoFightAllowed = false;
        GameCanvas::panel2 = nullptr;
        panel = std::make_shared<GamePanel>();
        GameCanvas::panel = panel;
        panel->mainTabLabels = UiText::mainTabs;
        panel->tabLabelsByType[0] = UiText::mainTabs;
    }
    void TearDown() override {
        // The sender is a singleton that outlives the test, so it must let go of this fixture's
        // recorder.
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        GameCanvas::panel2 = nullptr;
    }
    // Counts over the whole recording. No test here clears it, so later checks in the same test
    // compare running totals, not new requests alone.
    int sentCount(int command) const {
        int n = 0;
        for (const Sent& s : session->sent) n += s.command == command;
        return n;
    }
    std::shared_ptr<RecordingSession> session = std::make_shared<RecordingSession>();
    std::shared_ptr<Char> hero;
    std::shared_ptr<GamePanel> panel;
};

// Runs every row at both widths on a new panel, because remembered tabs, saved scroll and a second
// panel would otherwise carry over from one opener to the next.
TEST_F(PanelOpenTest, EveryOpenerLaysOutItsTypeOnNarrowAndWideScreens) {
    struct Row {
        const char* what;
        // A plain function pointer: the lambdas below convert to it because they capture nothing.
        // A row that needs the fixture has to take what it wants from the panel passed in.
        void (*open)(GamePanel&);
        // The tab count is the one for the narrow screen; the check takes one off when a second
        // panel is up. The row count is for tab 0 and is the same at both widths.
        int32_t type, tabs, rows, rowHeight;
        bool secondOnWide;   // a second panel on the 512-wide screen
        bool slides;         // starts pushed out to the left
    };
    const Row rows[] = {
        {"main", [](GamePanel& p) { p.openMain(); }, 0, 4, 0, 24, false, true},
        {"box", [](GamePanel& p) { p.openBox(); }, 2, 2, 3, 24, true, true},
        {"zones", [](GamePanel& p) { p.openZoneList(); }, 3, 1, 0, 24, false, false},
        {"messages", [](GamePanel& p) { p.openType8(); }, 8, 1, 1, 24, false, false},
        {"rewards", [](GamePanel& p) { p.openType9(); }, 9, 1, 0, 24, false, true},
        {"friends", [](GamePanel& p) { p.openType11(); }, 11, 1, 0, 24, false, false},
        {"combine", [](GamePanel& p) { p.openCombine(); }, 12, 2, 1, 24, true, true},
        {"trade", [](GamePanel& p) { p.openTrade(std::make_shared<Char>()); }, 13, 3, 15, 24, true, true},
        {"info", [](GamePanel& p) { p.openType14(); }, 14, 1, 0, 24, false, false},
        {"ranking", [](GamePanel& p) { p.openType15(1); }, 15, 1, 0, 24, false, false},
        {"social", [](GamePanel& p) { p.openSocialList(); }, 20, 1, 5, 24, false, false},
        {"disciple", [](GamePanel& p) { p.openType21(); }, 21, 3, 0, 30, false, false},
        {"notices", [](GamePanel& p) { p.openNotices(); }, 26, 1, 0, 36, false, true},
        {"settings", [](GamePanel& p) { p.openSettings(); }, 27, 1, 3, 24, false, false},
    };
    // The height stays at 240 for both widths, so the content height of 240 - 96 = 144 holds for
    // both.
    for (int32_t canvasWidth : {320, 512}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + " at " + std::to_string(canvasWidth));
            sizeCanvas(canvasWidth, 240);
            // A second panel left by the previous row would make the check on GameCanvas::panel2
            // fail for openers that do not create one.
            GameCanvas::panel2 = nullptr;
            panel = std::make_shared<GamePanel>();
            GameCanvas::panel = panel;
            panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabs;
            r.open(*panel);
            const bool second = r.secondOnWide && canvasWidth == 512;
            EXPECT_EQ(panel->type, r.type);
            // The wide screen moves the bag to the second panel.
            EXPECT_EQ(static_cast<int32_t>(panel->tabLabels.size()), second ? r.tabs - 1 : r.tabs);
            EXPECT_EQ(panel->currentTab, 0);
            EXPECT_EQ(panel->rowCount, r.rows);
            EXPECT_EQ(panel->rowHeight, r.rowHeight);
            // A panel that slides in starts at 176 - 4 = 172, its width less four pixels; the
            // others start in place at 0.
            EXPECT_EQ(panel->slideX, r.slides ? 176 - 4 : 0);
            EXPECT_EQ(panel->width, 176);
            if (r.type != 21) {   // the disciple keeps the old area
                EXPECT_EQ(panel->contentHeight, 240 - 96);
            }
            EXPECT_EQ(static_cast<bool>(GameCanvas::panel2), second);
            if (second) {
                // At 512 these come to 338 and 336: x lies two pixels to the right of the slide
                // target, and the target is the right edge less the panel width.
                EXPECT_EQ(GameCanvas::panel2->x, canvasWidth - 174);
                EXPECT_EQ(GameCanvas::panel2->slideTargetX, canvasWidth - 176);
                EXPECT_TRUE(GameCanvas::panel2->isShown);
            }
        }
    }
}

// The sections run on one panel and build on each other: the 240 high canvas fixes the content
// height at 144, and tab labels, remembered tabs and hero lists stay as the section before left
// them.
TEST_F(PanelOpenTest, LayoutEdges) {
    sizeCanvas(320, 240);
    // A type without its tabs yet still keeps one slot per list.
    panel->tabLabelsByType[0].clear();
    panel->openMain();
    // With no labels there is still one entry, so code that indexes these lists with currentTab 0
    // stays in range. -1 stands for no selected row.
    EXPECT_EQ(panel->tabSelection, std::vector<int32_t>{-1});
    EXPECT_EQ(panel->tabScrollY, std::vector<int32_t>{0});
    EXPECT_EQ(panel->currentTab, 0);
    panel->tabLabelsByType[1].clear();
    panel->openType1(0);
    EXPECT_EQ(panel->tabScrollY.size(), 1u);
    EXPECT_EQ(panel->rowCount, 0);

    // The shop reopened on tab 2 lays out tab 2's list but shows tab 0; a missing list has no rows.
    panel->tabLabelsByType[1] = LabelSet{{"a"}, {"b"}, {"c"}, {"d"}};
    // Four tabs but three lists, of 1, 2 and 7 slots. The different lengths show which list was
    // laid out: 7 rows can come from tab 2 alone.
    hero->shopItems = {{nullptr}, {nullptr, nullptr}, std::vector<std::shared_ptr<ItemInstance>>(7)};
    panel->lastTabByType[1] = 2;
    panel->openType1(1);
    EXPECT_EQ(panel->rowCount, 7);
    EXPECT_EQ(panel->currentTab, 0);
    EXPECT_EQ(panel->shopMode, 1);
    panel->lastTabByType[1] = 3;
    panel->openType1(1);
    EXPECT_EQ(panel->rowCount, 5 + 10);   // the last tab is the bag without a second panel
    // With the lists gone, remembered tab 1 points past the end of shopItems, which has to give
    // zero rows and not an out-of-range read.
    hero->shopItems.clear();
    panel->lastTabByType[1] = 1;
    panel->openType1(0);
    EXPECT_EQ(panel->rowCount, 0);
    panel->openType17();
    EXPECT_EQ(panel->rowCount, 0);

    // The box and combine lists keep 9 of scroll when they fit, a saved scroll within it
    // included; more rows than fit follow the common rule.
    panel->openBox();
    // Three rows of 24 take 72 of the 144 pixels, so the common rule would give -72; these lists
    // use 9 instead.
    EXPECT_EQ(panel->scrollLimitY, 9);
    // 5 lies within the limit and is kept, while 12 is cut to 9.
    for (const int32_t saved : {5, 12}) {
        // The layout takes its scroll from the current tab's saved entry, so writing that entry
        // stands in for a player who scrolled earlier.
        panel->tabScrollY[0] = saved;
        panel->layoutBoxList();
        EXPECT_EQ(panel->scrollY, std::min(saved, 9)) << saved;
        EXPECT_EQ(panel->scrollTargetY, std::min(saved, 9)) << saved;
        panel->layoutType12List();
        EXPECT_EQ(panel->scrollLimitY, 9);
        EXPECT_EQ(panel->scrollY, std::min(saved, 9)) << saved;
    }
    hero->boxItems.assign(20, nullptr);
    panel->openBox();
    // 20 rows of 24 are 480 pixels, which leaves 480 - 144 = 336 to scroll.
    EXPECT_EQ(panel->scrollLimitY, 20 * 24 - panel->contentHeight);

    // The news and the notices limit the scroll and its target each on its own.
    struct Limits {
        int32_t scrollY, targetY, wantY, wantTarget;
    };
    for (int32_t i = 0; i < 20; ++i) GamePanel::type23Rows.addElement(std::make_shared<TextPairRecord>());
    // The notices and the news rows are class-wide, so both are put back at the end of this
    // section for the tests that follow.
    const auto savedNotices = WorldScreen::noticeList;
    WorldScreen::noticeList.assign(10, {"n", "0"});
    // The news limit is 480 - 144 = 336 and the notice limit, with its taller rows, 360 - 144 =
    // 216.
    const int32_t newsLimit = 20 * 24 - panel->contentHeight, noticeLimit = 10 * 36 - panel->contentHeight;
    // In the first case the position 100 fits and the target 400 is cut, to 336 for the news and
    // 216 for the notices. In the second the position -5 rises to 0 and the target 50 is kept.
    // Each case therefore changes one of the two values and leaves the other alone.
    for (const Limits l : {Limits{100, 400, 100, newsLimit}, Limits{-5, 50, 0, 50}}) {
        panel->scrollY = l.scrollY;
        panel->scrollTargetY = l.targetY;
        panel->openType23();
        EXPECT_EQ(panel->scrollY, l.wantY) << l.scrollY;
        EXPECT_EQ(panel->scrollTargetY, l.wantTarget) << l.targetY;
        // openType23 has already limited both values, so they are set again to give the notices
        // the same raw input.
        panel->scrollY = l.scrollY;
        panel->scrollTargetY = l.targetY;
        panel->openNotices();
        EXPECT_EQ(panel->scrollY, l.wantY) << l.scrollY;
        EXPECT_EQ(panel->scrollTargetY, std::min(l.wantTarget, noticeLimit)) << l.targetY;
    }
    GamePanel::type23Rows.removeAllElements();
    WorldScreen::noticeList = savedNotices;

    // The zone list's limit stays negative when the zones fit.
    WorldScreen::zoneIds.assign(2, 0);
    panel->openZoneList();
    // 48 - 144 = -96, with no floor of 9 as in the box list.
    EXPECT_EQ(panel->scrollLimitY, 2 * 24 - panel->contentHeight);

    // A shorter bag shows from the top; the skills list stops at the new limit.
    hero->bagItems.assign(20, nullptr);
    panel->tabLabelsByType[0] = UiText::mainTabs;
    panel->openMain();
    // The entries for tabs 1 and 2 are written below, so the test must stop here if the list is
    // shorter.
    ASSERT_EQ(panel->tabScrollY.size(), 4u);
    panel->currentTab = 1;
    panel->tabScrollY[1] = 400;
    // Five worn and eight bag rows of 24 overrun the 144 pixels by 168. The saved 400 is past
    // that, and the bag then goes back to 0 instead of stopping at 168.
    hero->bagItems.assign(8, nullptr);
    panel->layoutBagList();
    EXPECT_EQ(panel->scrollY, 0);
    panel->currentTab = 2;
    panel->tabScrollY[2] = 400;
    panel->layoutSkills();
    // Proves that 400 really was past the limit; without this the next check could pass with
    // nothing cut. The scroll position is cut while the target keeps its 400.
    EXPECT_LT(panel->scrollLimitY, 400);
    EXPECT_EQ(panel->scrollY, panel->scrollLimitY);
    EXPECT_EQ(panel->scrollTargetY, 400);

    // A refreshed list lowers a selection past its end; an empty one leaves -1.
    for (int32_t i = 0; i < 3; ++i) panel->type16Rows.addElement(nullptr);
    panel->openType16();
    panel->selectedRow = 7;
    panel->layoutType16List();
    // 7 drops to the last index, 3 - 1 = 2. For the emptied list the same sum gives 0 - 1 = -1,
    // which also means no selection.
    EXPECT_EQ(panel->selectedRow, 2);
    panel->type16Rows.removeAllElements();
    panel->layoutType16List();
    EXPECT_EQ(panel->selectedRow, -1);
}

TEST_F(PanelOpenTest, TheClanTabWithoutAClanSearchesOncePerLayout) {
    panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabsWithClan;
    // In the five-tab set the clan tab has index 3, and openMain returns to the remembered tab.
    panel->lastTabByType[0] = 3;
    // The running total must read 1 and then 2: a layout that skipped the search or sent it twice
    // would fail in one of the rounds.
    for (int round = 1; round <= 2; ++round) {
        panel->openMain();
        EXPECT_EQ(sentCount(-47), round);
    }
    EXPECT_TRUE(panel->clanViewList);
    EXPECT_EQ(panel->clanButtonLabels, (LabelSet{UiText::findList2, UiText::createList}));
    EXPECT_EQ(panel->clanSubtitle, UiText::findingClan);
    EXPECT_EQ(panel->rowCount, 2);
    ASSERT_TRUE(panel->chatInput);

    // With a clan of several members: the board view and its three buttons, no search.
    hero->clan = std::make_shared<InfoRecord>();
    panel->clanMembers = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
    for (int32_t i = 0; i < 3; ++i) panel->clanMembers->addElement(std::make_shared<LabelLookup>());
    panel->openMain();
    // The total is still 2 from the rounds above, so opening with a clan added no search.
    EXPECT_EQ(sentCount(-47), 2);
    EXPECT_TRUE(panel->clanViewMessages);
    EXPECT_EQ(panel->clanButtonLabels, (LabelSet{UiText::chatList, UiText::requestList, UiText::memberList}));
}

// The chat input reaches the main panel without keeping any panel alive.
TEST_F(PanelOpenTest, AClanInputLeavesNoCycleBehind) {
    // A weak pointer watches the panel without owning it. The local shared pointer is the sole
    // owner the test creates, and this panel is not put into GameCanvas.
    std::weak_ptr<GamePanel> gone;
    {
        auto second = std::make_shared<GamePanel>();
        second->mainTabLabels = second->tabLabelsByType[0] = UiText::mainTabsWithClan;
        second->lastTabByType[0] = 3;
        second->openMain();
        // The panel owns the input, so an owning pointer back from the input would keep both
        // alive. Without an input there would be no such loop to look for and the last check would
        // prove nothing.
        ASSERT_TRUE(second->chatInput);
        gone = second;
    }
    EXPECT_TRUE(gone.expired());
}

TEST_F(PanelOpenTest, CloseAndBack) {
    // Refused while the guard runs.
    panel->openType8();
    panel->show();
    // show() starts the guard at 20 and nothing here counts it down, so the goBack and onClose
    // below both arrive while it runs.
    EXPECT_EQ(panel->closeGuardTicks, 20);
    // Set beforehand to show that a refused goBack clears the flag as well as staying open.
    panel->isClosing = true;
    panel->goBack();
    EXPECT_FALSE(panel->isClosing);
    panel->onClose();
    EXPECT_TRUE(panel->isShown);

    struct Row {
        const char* what;
        void (*open)(GamePanel&);
        // Going back either opens another type in place, with isClosing false, or keeps the type
        // and lets the panel slide out, with isClosing true.
        int32_t typeAfter;
        bool closing;
    };
    const Row rows[] = {
        {"messages to the social list", [](GamePanel& p) { p.openType8(); }, 20, false},
        {"friends to the social list", [](GamePanel& p) { p.openType11(); }, 20, false},
        {"enemies to the social list", [](GamePanel& p) { p.openType16(); }, 20, false},
        {"social list to the main panel", [](GamePanel& p) { p.openSocialList(); }, 0, false},
        {"text list to the record list", [](GamePanel& p) { p.type = 24; }, 23, false},
        {"zones waiting for their request", [](GamePanel& p) {
             p.openZoneList();
             p.requestAfterClose = true;
         }, 3, true},
        {"info list waiting for its request", [](GamePanel& p) {
             p.openType14();
             p.requestAfterClose = true;
         }, 14, true},
        {"zones otherwise to the main panel", [](GamePanel& p) { p.openZoneList(); }, 0, false},
        {"a box slides out", [](GamePanel& p) { p.openBox(); }, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The rows share one panel. A flag left by the waiting rows would make the plain zone list
        // close, where it should return to the main panel.
        panel->requestAfterClose = false;
        r.open(*panel);
        // The guard must be at zero or goBack would be refused as above.
        panel->closeGuardTicks = 0;
        panel->isClosing = false;
        panel->goBack();
        EXPECT_EQ(panel->type, r.typeAfter);
        EXPECT_EQ(panel->isClosing, r.closing);
        EXPECT_FALSE(GameCanvas::panel2);
    }
}

// Hidden chat bubbles (a map change hides them) paint again once the panel is closed or left.
TEST_F(PanelOpenTest, ClosingOrLeavingThePanelShowsTheChatBubblesAgain) {
    const std::shared_ptr<BubbleManager> before = WorldScreen::chatBubbles;
    WorldScreen::chatBubbles = std::make_shared<BubbleManager>();
    for (const bool back : {false, true}) {
        panel->openType8();
        panel->show();
        panel->closeGuardTicks = 0;
        // Hidden after opening and showing, so that the closing call alone can account for the
        // bubbles being visible again.
        WorldScreen::chatBubbles->isVisible = false;
        if (back) {
            panel->goBack();
        } else {
            panel->onClose();
        }
        EXPECT_TRUE(WorldScreen::chatBubbles->isVisible) << back;
    }
    WorldScreen::chatBubbles = before;
}

TEST_F(PanelOpenTest, ClosingATradeOrARankingTellsTheServerOnce) {
    panel->openTrade(std::make_shared<Char>());
    panel->closeGuardTicks = 0;
    panel->onClose();
    ASSERT_EQ(sentCount(-86), 1);
    // Stops the test before payload[0] is read from an empty payload.
    ASSERT_FALSE(session->sent.back().payload.empty());
    EXPECT_EQ(session->sent.back().payload[0], 3);   // cancel
    EXPECT_FALSE(panel->isShown);

    // A finished trade sends nothing.
    panel->openTrade(std::make_shared<Char>());
    // With the trade marked as done the total stays at 1, which is the cancel from the first
    // trade.
    panel->tradeDone = true;
    panel->goBack();
    EXPECT_EQ(sentCount(-86), 1);

    panel->openType15(0);
    panel->goBack();
    EXPECT_EQ(sentCount(-118), 1);
}

TEST_F(PanelOpenTest, ClosingOnAKnockedOutHeroOffersTheRevive) {
    hero->deathFlag = true;
    // Starts above zero so that the last check shows closing sets the health to 0.
    hero->hp = 5;
    hero->status = Char::STATUS_DEAD;
    auto world = WorldScreen::getInstance();
    // Cleared first, so a command found there afterwards was put there by onClose.
    world->center = nullptr;
    panel->openMain();
    panel->onClose();
    ASSERT_TRUE(world->center);
    EXPECT_EQ(world->center->actionId, 11038);
    EXPECT_EQ(world->center->caption, UiText::exhaustedList.front());
    EXPECT_EQ(hero->hp, 0);
    // The hero is the shared Char::getMyChar(), so the flag is lowered by hand for later tests.
    hero->deathFlag = false;
}

TEST_F(PanelOpenTest, TheServersQuestionsCarryTheirRecord) {
    // The question goes into GameCanvas::messageDialog. Its two answers are told apart by action
    // number and are not pressed here.
    panel->confirmServerOffer(4, "Sell?", 9);
    ASSERT_TRUE(GameCanvas::messageDialog && GameCanvas::messageDialog->left);
    EXPECT_EQ(GameCanvas::messageDialog->left->actionId, 3003);
    EXPECT_EQ(GameCanvas::messageDialog->right->actionId, 4005);
}

}  // namespace
