// The screen base: soft-key hit tests against the bar's slots and positioned commands,
// the key update, the soft-key bar's conditions and the screen switch.
#include <algorithm>

#include "canvas_fixture.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/SoftKeyBar.h"

namespace canvastest {
namespace {

// Canvas 512 x 300 (1024 x 600 at zoom 2): slots 68 wide from y 269, 36 high; left at 0,
// centre at 222, right at 444.
constexpr int32_t kSlotY = 280;

// Runs a whole press and release at one point without a tick between, leaving the released and
// click flags for the hit test to read. The drag does not move, so it still counts as a tap.
void tap(int32_t x, int32_t y) {
    GameCanvas::pointerPressed(x, y);
    GameCanvas::pointerDragged(x, y);
    GameCanvas::pointerReleased(x, y);
}

// Fixes the canvas size the slot positions depend on, and supplies commands that log their id when
// performed.
class SoftKeyTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ASSERT_EQ(GameCanvas::width, 512);
        ASSERT_EQ(GameCanvas::height, 300);
        // This is static and would otherwise carry the slot hit by an earlier test.
        GameScreen::pressedSoftKey = -1;
    }
    // Position 0,0 marks a soft key, which is hit on its slot; other positions such as 0,40 give
    // the command a rectangle of its own.
    std::shared_ptr<Command> command(int32_t x, int32_t y, int32_t id = 1) {
        auto c = std::make_shared<Command>("c", std::make_shared<RecordingListener>(log), id, std::any());
        c->x = x;
        c->y = y;
        return c;
    }
};

// The expected answer and the expected pressed slot are separate, since a positioned command can
// be hit while no slot is marked.
struct HitRow {
    const char* name;
    int32_t cmdX, cmdY;
    char role;   // 'l', 'c', 'r' on the screen, '-' none
    int32_t tapX, tapY;
    bool popup;  // a speech popup is current
    bool expected;
    int32_t pressed;
};

TEST_F(SoftKeyTest, PositionedCommandsOnTheirRectangleSoftKeysOnTheSlots) {
    // The left slot runs from 0 to 68 across and from 269 to 305 down, both included, so a tap at
    // 68,305 hits although the canvas ends at 300. At x 69 it misses.
    const HitRow rows[] = {
        {"soft key left on its slot", 0, 0, 'l', 10, kSlotY, false, true, 0},
        {"soft key never on its own 0,0 rectangle", 0, 0, 'l', 10, 10, false, false, -1},
        {"slot edges are inclusive", 0, 0, 'l', 68, 305, false, true, 0},
        {"one past the slot", 0, 0, 'l', 69, kSlotY, false, false, -1},
        {"centre slot", 0, 0, 'c', 256, kSlotY, false, true, 1},
        {"right slot", 0, 0, 'r', 500, kSlotY, false, true, 2},
        {"left command tapped on the right slot", 0, 0, 'l', 500, kSlotY, false, false, -1},
        {"x -1 is a soft key whatever its y", -1, 40, 'r', 500, kSlotY, false, true, 2},
        {"positioned at 0,40 on its rectangle", 0, 40, '-', 10, 50, false, true, -1},
        {"positioned at 0,40 not on the left slot", 0, 40, 'l', 10, kSlotY, false, false, -1},
        {"a stranger on the centre slot", 0, 0, '-', 256, kSlotY, false, false, -1},
        {"a stranger on the centre slot under a speech popup", 0, 0, '-', 256, kSlotY, true, true, 1},
    };
    for (const HitRow& r : rows) {
        SCOPED_TRACE(r.name);
        auto c = command(r.cmdX, r.cmdY);
        // At most one role points at the command; with '-' all three are null, which makes it a
        // stranger to the screen.
        screen->left = r.role == 'l' ? c : nullptr;
        screen->center = r.role == 'c' ? c : nullptr;
        screen->right = r.role == 'r' ? c : nullptr;
        ChatPopup::current = r.popup ? std::make_shared<RecordingPopup>(log, "speech", 0) : nullptr;
        // Reset for each row, since a miss is recognised by the value still being -1.
        GameScreen::pressedSoftKey = -1;
        tap(r.tapX, r.tapY);
        EXPECT_EQ(GameScreen::isCommandReleased(c), r.expected);
        EXPECT_EQ(GameScreen::pressedSoftKey, r.pressed);
    }
    // No command to test is answered with false, even with a tap still pending from the last row.
    EXPECT_FALSE(GameScreen::isCommandReleased(nullptr));
}

TEST_F(SoftKeyTest, DraggedTapShowsThePressedSlotButDoesNotFire) {
    auto c = command(0, 0);
    screen->right = c;
    GameCanvas::pointerPressed(470, kSlotY);
    // Moving from 470 to 480 stays inside the right slot, which starts at 444, so the failure to
    // fire comes from the drag and not from the position.
    GameCanvas::pointerDragged(480, kSlotY);   // 10 pixels: a drag
    EXPECT_FALSE(GameScreen::isCommandReleased(c));
    EXPECT_EQ(GameScreen::pressedSoftKey, 2);   // still held over the slot
    GameCanvas::pointerReleased(480, kSlotY);
    // The release is over the slot too, but a drag leaves no click behind.
    EXPECT_FALSE(GameScreen::isCommandReleased(c));
}

TEST_F(SoftKeyTest, WhileADialogIsOpenOnlyItsCommandsAreTested) {
    auto own = command(0, 0);
    screen->left = own;
    auto dialog = std::make_shared<RecordingDialog>(log);
    // The dialog's left command shares its slot with the screen's own, so a single tap shows which
    // of the two is accepted.
    dialog->left = command(0, 0);
    dialog->right = command(0, 0);
    GameCanvas::currentDialog = dialog;
    tap(10, kSlotY);
    EXPECT_FALSE(GameScreen::isCommandReleased(own));
    EXPECT_TRUE(GameScreen::isCommandReleased(dialog->left));
    // The right slot also answers for the chat input's right command.
    auto chat = ChatInput::getInstance();
    chat->right = command(0, 0);
    tap(500, kSlotY);
    EXPECT_TRUE(GameScreen::isCommandReleased(chat->right));
    // The same tap answers here again: the hit test reads the pointer flags without consuming
    // them.
    EXPECT_TRUE(GameScreen::isCommandReleased(dialog->right));
    EXPECT_FALSE(GameScreen::isCommandReleased(own));
    EXPECT_EQ(GameScreen::pressedSoftKey, 2);
}

TEST_F(SoftKeyTest, KeyUpdateFiresCentreLeftRightAndConsumesTheirKeys) {
    screen->center = command(0, 0, 10);
    screen->left = command(0, 0, 12);
    screen->right = command(0, 0, 13);
    GameCanvas::keysPressed[25] = true;
    GameCanvas::keysPressed[12] = true;
    GameCanvas::keysPressed[13] = true;
    // The qualified name runs the base class's key update and not the recording screen's own,
    // which would just write a log entry.
    screen->GameScreen::updateKey();
    // The order is fixed as centre, left, right, although all three keys were pressed together.
    EXPECT_EQ(log, (Log{"perform 10", "perform 12", "perform 13"}));
    EXPECT_FALSE(GameCanvas::keysPressed[25] || GameCanvas::keysPressed[12] || GameCanvas::keysPressed[13]);

    // On a desktop entry 5 is a digit, not fire.
    log.clear();
    GameCanvas::keysPressed[5] = true;
    screen->GameScreen::updateKey();
    EXPECT_TRUE(log.empty());
    // A key that fires nothing is left in the table, unlike the three above.
    EXPECT_TRUE(GameCanvas::keysPressed[5]);

    // A tap on the centre slot fires too; flags are consumed even with no command.
    log.clear();
    tap(256, kSlotY);
    screen->GameScreen::updateKey();
    EXPECT_EQ(log, (Log{"perform 10"}));
    screen->center = nullptr;
    GameCanvas::keysPressed[25] = true;
    screen->GameScreen::updateKey();
    EXPECT_FALSE(GameCanvas::keysPressed[25]);
}

// The screen and the chat input both have left and right commands here; the ids in the log tell
// whose were performed.
TEST_F(SoftKeyTest, ChatInputTakesTheLeftAndRightKeysButNotTheCentre) {
    screen->center = command(0, 0, 10);
    screen->left = command(0, 0, 12);
    screen->right = command(0, 0, 13);
    auto chat = ChatInput::getInstance();
    chat->isShown = true;
    chat->left = command(0, 0, 8000);
    chat->right = command(0, 0, 8001);
    GameCanvas::keysPressed[25] = true;
    GameCanvas::keysPressed[12] = true;
    GameCanvas::keysPressed[13] = true;
    screen->GameScreen::updateKey();
    // 12 and 13 do not appear: the chat input's commands replace the screen's instead of being
    // performed as well.
    EXPECT_EQ(log, (Log{"perform 10", "perform 8000", "perform 8001"}));
}

// Logs that the bar was asked to paint and draws nothing; the commands it is given are not looked
// at.
class RecordingBar : public SoftKeyBar {
public:
    explicit RecordingBar(Log& log) : log(log) {}
    void paintCommands(GraphicsContext&, const std::shared_ptr<Command>&, const std::shared_ptr<Command>&,
                       const std::shared_ptr<Command>&) override {
        log.push_back("bar");
    }
    Log& log;
};

struct BarRow {
    const char* name;
    bool pc, chatShown, dialog, menu, painted;
};

TEST_F(SoftKeyTest, BasePaintDrawsTheBarUnlessSomethingCoversIt) {
    GameCanvas::softKeyBar = std::make_shared<RecordingBar>(log);
    // The chat input hides the bar on a desktop but not on a phone, while a dialog or a menu is
    // tested on the desktop alone.
    const BarRow rows[] = {
        {"plain", true, false, false, false, true},
        {"desktop with chat input", true, true, false, false, false},
        {"phone with chat input", false, true, false, false, true},
        {"dialog", true, false, true, false, false},
        {"menu", true, false, false, true, false},
    };
    for (const BarRow& r : rows) {
        SCOPED_TRACE(r.name);
        Main::isPC = r.pc;
        ChatInput::getInstance()->isShown = r.chatShown;
        GameCanvas::currentDialog = r.dialog ? std::make_shared<RecordingDialog>(log) : nullptr;
        GameCanvas::menu->showing = r.menu;
        log.clear();
        // A non-zero translation beforehand shows that paint resets it, also in the rows where the
        // bar is not drawn.
        Main::g->translate(7, 9);
        screen->GameScreen::paint(*Main::g);
        EXPECT_EQ(!log.empty(), r.painted);
        EXPECT_EQ(Main::g->getTranslateX(), 0);
        EXPECT_EQ(Main::g->getTranslateY(), 0);
    }
    // The rows switch this static flag, so the desktop setting is put back at the end.
    Main::isPC = true;
}

TEST_F(SoftKeyTest, SwitchToMeClearsKeysAndTellsTheLeavingScreenAlsoWhenItIsItself) {
    GameCanvas::keysPressed[3] = true;
    GameCanvas::keysHeld[3] = true;
    GameCanvas::pointerUp = true;
    // The screen is already the current one, yet the switch still tells it that it is being left.
    screen->switchToMe();
    EXPECT_EQ(log, (Log{"screen.onLeave"}));
    EXPECT_FALSE(GameCanvas::keysPressed[3] || GameCanvas::keysHeld[3] || GameCanvas::pointerUp);

    auto next = std::make_shared<RecordingScreen>(log, "next");
    log.clear();
    next->switchToMe();
    // The leaving screen is told, and the arriving one logs nothing of its own during the switch.
    EXPECT_EQ(log, (Log{"screen.onLeave"}));
    EXPECT_EQ(GameCanvas::currentScreen, next);
}

}  // namespace
}  // namespace canvastest
