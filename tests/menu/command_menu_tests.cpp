// The command menu: its row layout, the staggered slide, keys, taps, drags and flings, and
// performing the chosen command only once the row has slid out.
#include "device/Vector.h"
#include "dialogs/dialog_fixture.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/SoftKeyBar.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace dialogtest {
namespace {

constexpr int32_t kW = 240, kH = 320;

// Sets up a 240 by 320 touch canvas with 60 by 60 button images and a fresh menu, which is also
// installed as GameCanvas::menu. The row positions and scroll values checked below follow from
// these sizes.
class MenuTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        sizeCanvas(kW, kH);
        SoftKeyBar::barHeight = 24;
        GameCanvas::isTouch = true;
        menu = std::make_shared<CommandMenu>();
        GameCanvas::menu = menu;
        CommandMenu::buttonImage = image(60, 60);
        CommandMenu::buttonSelectedImage = image(60, 60);
        if (WorldScreen::instance) WorldScreen::instance->capCamera = false;
    }

    // Ids start at 100, so "perform 102" in the log means the button with index 2.
    Vector<std::shared_ptr<Command>> items(int32_t n) {
        Vector<std::shared_ptr<Command>> v;
        for (int32_t i = 0; i < n; ++i) v.addElement(command("Item " + std::to_string(i), 100 + i));
        return v;
    }
    // Opens with n items and lets the row slide in.
    void openSettled(int32_t n) {
        menu->startMenu(items(n), 0);
        ASSERT_TRUE(menu->showing);
        settle();
    }
    // One frame of the menu: the animation and countdown step first, then the input. The tick
    // counts expected below depend on this order, since a key pressed before a tick is seen after
    // that tick's update.
    void tick() {
        menu->update();
        menu->updateKey();
    }
    void settle() {
        for (int32_t i = 0; i < 100 && menu->isAnimating(); ++i) tick();
        ASSERT_FALSE(menu->isAnimating());
    }
    // Ticks until the menu has closed; returns the ticks taken, -1 when it stays open.
    int32_t ticksUntilClosed(int32_t limit = 100) {
        for (int32_t i = 1; i <= limit; ++i) {
            tick();
            if (!menu->showing) return i;
        }
        return -1;
    }
    // Desktop and phone use different key codes for the same action: 24 or 6 moves right, 25 or 5
    // is fire.
    static int32_t key(int32_t desktop, int32_t phone) { return Main::isPC ? desktop : phone; }
    static void press(int32_t k) { GameCanvas::keysPressed[static_cast<size_t>(k)] = true; }
    // A tap spanning two ticks, as the pointer state of real frames does.
    void tapAt(int32_t x, int32_t y) {
        GameCanvas::pointerPressed(x, y);
        tick();
        GameCanvas::pointerReleased(x, y);
        tick();
    }
    // The count runs on through the process, so a test compares it before and after, not with a
    // fixed number.
    static int32_t clicks() { return SoundManager::getInstance()->playCount; }

    std::shared_ptr<CommandMenu> menu;
};

struct LayoutRow {
    int32_t n;
    int32_t menuX, menuWidth, maxScroll;
};

// A button takes 60 pixels. Three take 180, so the row starts at (240 - 180) / 2 = 30; five take
// 300 and overhang by 60, which is the furthest scroll. The start line of the slide is the
// canvas's bottom edge, kH. A desktop menu opens with item 0 selected, a phone one with none.
TEST_F(MenuTest, RowIsCentredOrStartsAtOneAndScrollsByWhatOverhangs) {
    const LayoutRow rows[] = {
        {1, 90, 59, 0},
        {3, 30, 179, 0},
        {4, 1, 238, 0},   // exactly the canvas width: no room to centre
        {5, 1, 238, 60},  // 300 wide on 240
    };
    for (const LayoutRow& r : rows) {
        SCOPED_TRACE(r.n);
        menu = std::make_shared<CommandMenu>();
        menu->startMenu(items(r.n), 0);
        EXPECT_TRUE(menu->showing);
        EXPECT_EQ(menu->menuX, r.menuX);
        EXPECT_EQ(menu->menuWidth, r.menuWidth);
        EXPECT_EQ(CommandMenu::maxScroll, r.maxScroll);
        EXPECT_EQ(menu->menuY, kH - 24 - 38);   // touch canvas
        EXPECT_EQ(CommandMenu::itemY, std::vector<int32_t>(static_cast<size_t>(r.n), kH));
        EXPECT_EQ(menu->selected, Main::isPC ? 0 : -1);
    }
}

// The rest line is 320 - 24 - 38 = 258, so a button has 62 pixels to rise and its first step is
// 31. The next button sets off a tick later.
TEST_F(MenuTest, FiveButtonsSlideUpOneAfterAnotherAndPaintInARow) {
    menu->startMenu(items(5), 0);
    menu->update();
    // Only the first button moves on the first tick: half its way to the rest line.
    EXPECT_EQ(CommandMenu::itemY, (std::vector<int32_t>{320 - 31, 320, 320, 320, 320}));
    menu->update();
    EXPECT_EQ(CommandMenu::itemY[1], 320 - 31);
    EXPECT_EQ(CommandMenu::itemY[2], 320);
    EXPECT_TRUE(menu->isAnimating());
    settle();
    EXPECT_EQ(CommandMenu::itemY, std::vector<int32_t>(5, 258));

    // Drops what was drawn before, so the lists below hold the draws of a single paint.
    painter.clearRecords();
    menu->paint(*Main::g);
    std::vector<std::pair<int32_t, int32_t>> normal, chosen;
    for (const Draw& d : drawsOf(CommandMenu::buttonImage)) normal.emplace_back(d.x, d.y);
    for (const Draw& d : drawsOf(CommandMenu::buttonSelectedImage)) chosen.emplace_back(d.x, d.y);
    if (Main::isPC) {
        EXPECT_EQ(chosen, (std::vector<std::pair<int32_t, int32_t>>{{2, 258}}));
        // The fifth button lies beyond the canvas's clip until the row scrolls.
        EXPECT_EQ(normal, (std::vector<std::pair<int32_t, int32_t>>{{62, 258}, {122, 258}, {182, 258}}));
        // Set directly, without easing. Button 4 moves from 242 to 182 and comes into view, while
        // the selected button 0 goes to -58 and off the canvas.
        CommandMenu::visualScroll = 60;
        painter.clearRecords();
        menu->paint(*Main::g);
        normal.clear();
        for (const Draw& d : drawsOf(CommandMenu::buttonImage)) normal.emplace_back(d.x, d.y);
        EXPECT_EQ(normal, (std::vector<std::pair<int32_t, int32_t>>{{2, 258}, {62, 258}, {122, 258}, {182, 258}}));
        CommandMenu::visualScroll = 0;
    }
    if (GraphicsContext::zoomLevel > 1) {
        const std::vector<std::string> texts = labels();
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Item " + std::to_string(i)), texts.end()) << i;
    }
    EXPECT_EQ(menu->commands.elementAt(0)->playSound, false);
}

// A single command whose caption equals UiText::chat2 skips the menu and leaves the notice
// waiting. The empty list that follows must clear that waiting state although it opens nothing.
TEST_F(MenuTest, LoneChatCommandIsPerformedAtOnceAndAnEmptyListStaysClosed) {
    UiText::chat2 = "Chat";
    Vector<std::shared_ptr<Command>> chat;
    chat.addElement(command("Chat", 7));
    menu->startMenu(chat, 0);
    EXPECT_FALSE(menu->showing);
    EXPECT_EQ(log, (Log{"perform 7"}));
    EXPECT_TRUE(TopNotice::isWaiting);

    log.clear();
    menu->startMenu(Vector<std::shared_ptr<Command>>(), 0);
    EXPECT_FALSE(menu->showing);
    EXPECT_FALSE(TopNotice::isWaiting);
}

// Fire does not run the command; it starts a countdown of 2, after which the row slides out. The
// command is performed when the menu closes, so the log must stay empty for as long as the menu is
// showing.
TEST_F(MenuTest, FireConfirmsAndTheCommandRunsOnlyAfterTheSlideOut) {
    openSettled(5);
    press(key(24, 6));   // select item 1
    tick();
    ASSERT_EQ(menu->selected, 1);
    press(key(25, 5));
    tick();
    EXPECT_EQ(menu->selectDelay, 2);
    int32_t ticks = 0;
    while (menu->showing && ticks < 100) {
        EXPECT_TRUE(log.empty()) << "performed before the row left, tick " << ticks;
        tick();
        ++ticks;
    }
    EXPECT_FALSE(menu->showing);
    EXPECT_EQ(log, (Log{"perform 101"}));
    // The last button has left the canvas too, so the close did not cut the staggered slide short.
    EXPECT_GE(CommandMenu::itemY[4], kH);
    // Opening the next menu works from the closed state.
    menu->startMenu(items(2), 0);
    EXPECT_TRUE(menu->showing);
}

// A tap counts down from 10, against 2 for the fire key. Nine ticks leave the menu open and the
// tenth starts the closing, but the log gets its entry only once the slide has ended.
TEST_F(MenuTest, TapSelectsTheButtonAndPerformsItTenTicksLaterAfterTheSlideOut) {
    openSettled(5);
    tapAt(130, 270);   // (130 - 1) / 60 = button 2
    EXPECT_EQ(menu->selected, 2);
    EXPECT_EQ(menu->selectDelay, 10);
    for (int32_t i = 0; i < 9; ++i) tick();
    EXPECT_FALSE(menu->closing);
    tick();
    EXPECT_TRUE(menu->closing);
    EXPECT_TRUE(log.empty());
    EXPECT_GT(ticksUntilClosed(), 0);
    EXPECT_EQ(log, (Log{"perform 102"}));
}

// x = 70 falls on button (70 - 1) / 60 = 1. Holding selects it on the seventh tick and starts no
// countdown; the release then sets a countdown of 1, much shorter than a tap's.
TEST_F(MenuTest, LongPressSelectsAndTheReleaseConfirms) {
    openSettled(5);
    GameCanvas::pointerPressed(70, 270);
    for (int32_t i = 0; i < 6; ++i) tick();   // the drag begins, then five held ticks
    EXPECT_EQ(menu->selected, Main::isPC ? 0 : -1);
    tick();
    EXPECT_EQ(menu->selected, 1);
    EXPECT_EQ(menu->selectDelay, 0);   // selected, not yet confirmed
    GameCanvas::pointerReleased(70, 270);
    tick();
    EXPECT_EQ(menu->selectDelay, 1);
    EXPECT_GT(ticksUntilClosed(), 0);
    EXPECT_EQ(log, (Log{"perform 101"}));
}

struct KeyRow {
    const char* name;
    std::vector<char> keys;   // 'r' right, 'l' left, 'd' down, 'u' up
    int32_t selected, scroll;
    bool visualJumps;
};

// The expected scrolls fit (selected - 1) * 60 held to 0..60: item 1 gives 0, item 2 gives 60, and
// item 4 would give 180 but stops at 60. The drawn scroll jumps when the selection wraps or
// reaches the last item.
TEST_F(MenuTest, DirectionKeysMoveTheSelectionWrapAndScrollItIntoView) {
    if (!Main::isPC) GTEST_SKIP() << "desktop key layout";
    const KeyRow rows[] = {
        {"right once", {'r'}, 1, 0, false},
        {"right twice", {'r', 'r'}, 2, 60, false},
        {"down four times: the last item", {'d', 'd', 'd', 'd'}, 4, 60, true},
        {"left wraps to the last", {'l'}, 4, 60, true},
        {"up wraps and right comes back", {'u', 'r'}, 0, 0, true},
        {"right five times wraps to the first", {'r', 'r', 'r', 'r', 'r'}, 0, 0, true},
    };
    for (const KeyRow& r : rows) {
        SCOPED_TRACE(r.name);
        menu = std::make_shared<CommandMenu>();
        openSettled(5);
        CommandMenu::visualScroll = 30;   // off target, so a jump shows
        for (const char k : r.keys) {
            press(k == 'r' ? 24 : k == 'l' ? 23 : k == 'd' ? 22 : 21);
            // Leaves out update, whose easing would also move the drawn scroll. Any change from 30
            // is therefore the key handling's own jump.
            menu->updateKey();
        }
        EXPECT_EQ(menu->selected, r.selected);
        EXPECT_EQ(CommandMenu::scroll, r.scroll);
        if (r.visualJumps) {
            EXPECT_EQ(CommandMenu::visualScroll, r.scroll);
        }
        EXPECT_FALSE(GameCanvas::keysPressed[24] || GameCanvas::keysPressed[21]);
    }
}

// What a division by four leaves over is carried to the next tick. The steps are 60 / 4 = 15, 45 /
// 4 = 11 with 1 left, (34 + 1) / 4 = 8 with 3 left, and (26 + 3) / 4 = 7. Without the carry the
// fourth value would be 40, and the last few pixels would never close.
TEST_F(MenuTest, VisualScrollClosesAQuarterOfTheDistancePerTick) {
    openSettled(5);
    CommandMenu::scroll = 60;
    CommandMenu::visualScroll = 0;
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 4; ++i) {
        menu->update();
        seen.push_back(CommandMenu::visualScroll);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{15, 26, 34, 41}));
    for (int32_t i = 0; i < 60; ++i) menu->update();
    EXPECT_EQ(CommandMenu::visualScroll, 60);
}

struct CancelRow {
    const char* name;
    bool flagged;
    bool byTap;   // else the right soft key
    bool closes;
};

// A menu opened with startMenuFlagged ignores both ways of cancelling, so the player has to
// choose. No row may perform a command, as a cancel closes the menu without one.
TEST_F(MenuTest, CloseAndATapOutsideCancelUnlessTheMenuIsFlagged) {
    const CancelRow rows[] = {
        {"right soft key", false, false, true},
        {"tap outside the row", false, true, true},
        {"flagged: right soft key", true, false, false},
        {"flagged: tap outside", true, true, false},
    };
    for (const CancelRow& r : rows) {
        SCOPED_TRACE(r.name);
        log.clear();
        menu = std::make_shared<CommandMenu>();
        if (r.flagged) {
            menu->startMenuFlagged(items(5), 0);
        } else {
            menu->startMenu(items(5), 0);
        }
        settle();
        if (r.byTap) {
            tapAt(120, 100);
        } else {
            press(13);
            tick();
        }
        EXPECT_EQ(menu->cancelled, r.closes);
        // A flagged menu uses up the whole limit of 100 ticks and gives -1, so this also shows
        // that it does not close late.
        EXPECT_EQ(ticksUntilClosed() > 0, r.closes);
        EXPECT_TRUE(log.empty());
        if (!r.closes) {
            EXPECT_TRUE(menu->showing);
            EXPECT_FALSE(menu->isAnimating());
        }
    }
}

TEST_F(MenuTest, TapOnTheCloseButtonCancels) {
    openSettled(5);
    GameCanvas::pointerPressed(kW - 40, kH);   // on Close, below the row
    tick();
    GameCanvas::pointerReleased(kW - 40, kH);
    // Read between the release and the tick that handles it, so the increase belongs to the Close
    // button alone.
    const int32_t before = clicks();
    tick();
    EXPECT_TRUE(menu->cancelled && menu->closing);
    EXPECT_GT(clicks(), before);
    EXPECT_GT(ticksUntilClosed(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, CancelDropsTheTalkingPopupAndThePanelPopups) {
    Char::npcSpeech = std::make_shared<ChatPopup>();
    const auto main = std::make_shared<GamePanel>();
    const auto second = std::make_shared<GamePanel>();
    GameCanvas::panel = main;
    // With no second panel, the cancel has to work on the main one alone.
    GameCanvas::panel2 = nullptr;
    main->detailPopup = std::make_shared<ChatPopup>();
    openSettled(5);
    press(13);
    tick();
    ticksUntilClosed();
    EXPECT_FALSE(main->detailPopup);
    EXPECT_FALSE(Char::npcSpeech);

    // A confirmed choice drops the main panel's popup at once and both panels' at the close.
    Char::npcSpeech = std::make_shared<ChatPopup>();
    GameCanvas::panel2 = second;
    main->detailPopup = std::make_shared<ChatPopup>();
    menu->startMenu(items(5), 0);
    settle();
    press(key(25, 5));
    // The first tick takes the key and the next two run the countdown of 2 down, which is when the
    // main panel's popup goes.
    tick();
    tick();
    tick();
    EXPECT_FALSE(main->detailPopup);
    // Fresh popups on both panels, so their absence after the close is the close's own work and
    // not left from the confirmation.
    second->detailPopup = std::make_shared<ChatPopup>();
    main->detailPopup = std::make_shared<ChatPopup>();
    ticksUntilClosed();
    EXPECT_FALSE(main->detailPopup);
    EXPECT_FALSE(second->detailPopup);
    EXPECT_TRUE(Char::npcSpeech) << "only a cancel drops the speech popup";
    Char::npcSpeech = nullptr;
}

// The drawn scroll may leave the range while the target scroll stays at 0, and that target is what
// pulls the row back after the release. Dragging also clears the selection, so letting go performs
// nothing, and a release past the end starts no fling.
TEST_F(MenuTest, DragPastTheEndsFollowsAtHalfSpeedAndSpringsBack) {
    openSettled(5);
    GameCanvas::pointerPressed(100, 270);
    tick();   // the drag begins
    std::vector<int32_t> visual;
    for (const int32_t x : {110, 120, 130}) {   // rightwards: past the left end
        GameCanvas::pointerDragged(x, 270);
        tick();
        visual.push_back(CommandMenu::visualScroll);
    }
    // The first step starts at 0, inside the range: full; after that half.
    EXPECT_EQ(visual, (std::vector<int32_t>{-10, -15, -20}));
    EXPECT_EQ(CommandMenu::scroll, 0);
    EXPECT_EQ(menu->selected, -1);
    GameCanvas::pointerReleased(130, 270);
    tick();
    EXPECT_FALSE(menu->dragging);
    EXPECT_EQ(menu->flingSpeed, 0);
    for (int32_t i = 0; i < 60; ++i) tick();
    EXPECT_EQ(CommandMenu::visualScroll, 0);
    EXPECT_TRUE(menu->showing);
    EXPECT_TRUE(log.empty());
}

// Inside the range the row follows the finger one to one: 30 pixels to the left give a scroll of
// 30. The fling covers the other 30 and must stop at the end, 60, with its speed back at 0.
TEST_F(MenuTest, QuickSwipeFlingsTheRowToItsEnd) {
    openSettled(5);
    GameCanvas::pointerPressed(200, 270);
    tick();
    for (const int32_t x : {190, 180, 170}) {
        GameCanvas::pointerDragged(x, 270);
        tick();
    }
    EXPECT_EQ(CommandMenu::scroll, 30);
    GameCanvas::pointerReleased(170, 270);
    tick();
    EXPECT_EQ(menu->flingSpeed, 1000);
    for (int32_t i = 0; i < 60; ++i) tick();
    EXPECT_EQ(CommandMenu::scroll, 60);
    EXPECT_EQ(CommandMenu::visualScroll, 60);
    EXPECT_EQ(menu->flingSpeed, 0);
}

TEST_F(MenuTest, ACancelDuringTheCountdownLeavesNothingForTheNextMenu) {
    openSettled(5);
    tapAt(130, 270);   // button 2, confirmed in 10 ticks
    ASSERT_EQ(menu->selectDelay, 10);
    press(13);         // cancelled before that
    tick();
    ASSERT_GT(ticksUntilClosed(), 0);
    EXPECT_TRUE(log.empty());

    menu->startMenu(items(5), 0);
    settle();
    // The same menu object is opened again, and 30 ticks outlast the countdown of 10. A delay or a
    // chosen command kept from the cancelled menu would close this one or fill the log.
    for (int32_t i = 0; i < 30; ++i) tick();
    EXPECT_TRUE(menu->showing);
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, PhoneEditionOpensWithoutSelectionAndFireConfirmsNothing) {
    // Set before the menu opens, because startMenu picks the first selection by edition.
    Main::isPC = false;
    openSettled(3);
    EXPECT_EQ(menu->selected, -1);
    // With no button selected, fire has nothing to confirm, but the press must still take the
    // notice down.
    TopNotice::setNotice(std::string("notice"), std::nullopt, 0);
    press(5);
    tick();
    for (int32_t i = 0; i < 5; ++i) tick();
    EXPECT_TRUE(menu->showing);
    EXPECT_FALSE(menu->closing);
    EXPECT_FALSE(TopNotice::isShown);
    EXPECT_TRUE(log.empty());
    // The flag is static and would otherwise stay on phone after this test.
    Main::isPC = true;
}

TEST_F(MenuTest, WhileTheWorldLoadsKeysAreIgnoredAndNothingIsPainted) {
    openSettled(5);
    WorldScreen::getInstance()->setLoadingState(false);
    press(13);
    // On this unflagged menu key 13 would normally cancel, so an unset flag below shows the key
    // was ignored.
    menu->updateKey();
    EXPECT_FALSE(menu->cancelled);
    painter.clearRecords();
    menu->paint(*Main::g);
    EXPECT_TRUE(draws().empty());
    WorldScreen::getInstance()->resetScroll();
}

// The given position replaces the centring, and y moves up in steps of 2 until y + 60 is at most
// 320. From 300 that takes 20 steps to 260. From 301 it takes 21 steps to 259, since 261 would
// still reach 321. A menu that fits, as at 100, is left alone.
TEST_F(MenuTest, PlacedMenuIsRaisedUntilItFits) {
    menu->startMenu(items(2), 7, 300);   // 300 + 60 > 320: raised by 2 until it fits
    EXPECT_EQ(menu->menuX, 7);
    EXPECT_EQ(menu->menuY, 260);
    menu = std::make_shared<CommandMenu>();
    menu->startMenu(items(2), 7, 301);
    EXPECT_EQ(menu->menuY, 259);
    menu = std::make_shared<CommandMenu>();
    menu->startMenu(items(2), 7, 100);
    EXPECT_EQ(menu->menuY, 100);
}

}  // namespace
}  // namespace dialogtest
