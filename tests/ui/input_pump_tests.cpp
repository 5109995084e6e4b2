// The input pump, driven through the engine's frames: the key map with shift, key tables,
// a dialog swallowing keys, taps against drags, the bottom-left origin, wheel and mouse.
#include <algorithm>

#include "canvas_fixture.h"
#include "engine/Keys.h"
#include "ui/ChatInput.h"
#include "world/WorldScreen.h"

namespace canvastest {
namespace {

namespace k = engine::keys;

// Drives the canvas through queued engine input and whole frames, so key mapping, coordinate
// conversion and the tables are tested together.
class PumpTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // The positions below are worked out for a zoom of 2. A failed ASSERT in SetUp keeps the
        // test body from running on wrong numbers.
        ASSERT_EQ(GraphicsContext::zoomLevel, 2);   // 1024 x 600 on a desktop
        ASSERT_TRUE(Main::isPC);
    }
    void pressKey(int32_t code, bool shift = false) {
        // The event is only queued; the frame that follows delivers it, so each press or release
        // gets a frame of its own.
        h.key(code, true, shift);
        h.frame();
    }
    void releaseKey(int32_t code, bool shift = false) {
        h.key(code, false, shift);
        h.frame();
    }
    // Turns a key table into the indices that are set, so a failed comparison prints the wrong
    // entries.
    static std::vector<int32_t> entries(const std::array<bool, GameCanvas::kKeyCount>& table) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < GameCanvas::kKeyCount; ++i)
            if (table[static_cast<size_t>(i)]) out.push_back(i);
        return out;
    }
};

// Pairs the engine's key code with the code the screen receives and the table entries it sets.
struct KeyRow {
    const char* name;
    int32_t engineCode;
    bool shift;
    int32_t gameCode;   // 0: dropped
    std::vector<int32_t> pressed;
};

TEST_F(PumpTest, KeyMapWithShiftReachesTheScreenAndTheTables) {
    // Codes and entries are separate results. Return reaches the screen once as -5 but sets both
    // 15 and 25, while 'a' reaches it as 97 and sets no entry.
    const KeyRow rows[] = {
        {"a", 'a', false, 97, {}},
        {"shift+a stays lower case", 'a', true, 97, {}},
        {"q", 'q', false, 113, {17}},
        {"2 alone", '2', false, 50, {}},   // a movement digit: not on this screen
        {"shift+2", '2', true, 64, {}},
        {"0", '0', false, 48, {0}},
        {"7", '7', false, 55, {7}},
        {"9", '9', false, 57, {9}},
        {"minus", '-', false, 45, {}},
        {"shift+minus", '-', true, 95, {}},
        {"space", ' ', false, 32, {}},
        {"equals", '=', false, -25, {}},
        {"F1", k::F1, false, -21, {12}},
        {"F2", k::F2, false, -22, {13}},
        {"F3", k::F3, false, -23, {}},
        {"up", k::Up, false, -1, {21}},
        {"down", k::Down, false, -2, {22}},
        {"left", k::Left, false, -3, {23}},
        {"right", k::Right, false, -4, {24}},
        {"backspace", k::Backspace, false, -8, {14}},
        {"return", k::Return, false, -5, {15, 25}},
        {"escape is dropped", k::Escape, false, 0, {}},
        {"tab is dropped", k::Tab, false, 0, {}},
        {"shift alone is dropped", k::LeftShift, false, 0, {}},
    };
    for (const KeyRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Both tables are emptied for each row because a release does not undo everything: after
        // Return, entry 15 stays held.
        GameCanvas::clearKeyPressed();
        GameCanvas::clearKeyHold();
        log.clear();
        pressKey(r.engineCode, r.shift);
        const Log expected = r.gameCode == 0 ? Log{} : Log{"screen.keyPress " + std::to_string(r.gameCode)};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(entries(GameCanvas::keysPressed), r.pressed);
        EXPECT_EQ(entries(GameCanvas::keysHeld), r.pressed);
        releaseKey(r.engineCode, r.shift);
    }
}

TEST_F(PumpTest, ReleaseClearsHeldMarksReleasedAndLeavesFireAfterEnter) {
    pressKey(k::Return);
    // Emptied between press and release, so the pressed entry 15 found below must come from the
    // release itself.
    GameCanvas::clearKeyPressed();
    releaseKey(k::Return);
    EXPECT_EQ(entries(GameCanvas::keysReleased), (std::vector<int32_t>{25}));
    // The press had set 15 and 25; the release takes back 25 alone.
    EXPECT_EQ(entries(GameCanvas::keysHeld), (std::vector<int32_t>{15}));
    EXPECT_EQ(entries(GameCanvas::keysPressed), (std::vector<int32_t>{15}));
    EXPECT_EQ(GameCanvas::lastChar, 0);

    // Shift+minus goes down as 95 and up as 45: neither touches the tables.
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    // The two clear calls above leave the released table alone, so it is emptied by hand.
    GameCanvas::keysReleased.fill(false);
    pressKey('-', true);
    releaseKey('-', true);
    EXPECT_TRUE(entries(GameCanvas::keysReleased).empty());
    EXPECT_TRUE(entries(GameCanvas::keysHeld).empty());

    pressKey(k::Up);
    releaseKey(k::Up);
    EXPECT_TRUE(entries(GameCanvas::keysHeld).empty());
    EXPECT_TRUE(entries(GameCanvas::keysReleased).empty());   // arrows only clear held
}

TEST_F(PumpTest, OpenDialogSwallowsKeys) {
    GameCanvas::currentDialog = std::make_shared<RecordingDialog>(log);
    pressKey('5');
    EXPECT_EQ(log, (Log{"dialog.keyPress 53"}));
    EXPECT_TRUE(entries(GameCanvas::keysPressed).empty());
    // The dialog took the key, so neither the tables nor lastChar may show it.
    EXPECT_EQ(GameCanvas::lastChar, 0);
    GameCanvas::currentDialog = nullptr;
    releaseKey('5');
    log.clear();
    // The counterpart: with the dialog gone, a key reaches lastChar again.
    pressKey('x');
    EXPECT_EQ(GameCanvas::lastChar, 'x');
}

TEST_F(PumpTest, MovementDigitsOnTheWorldScreenOnlyWhileItsChatIsClosed) {
    auto world = WorldScreen::getInstance();
    // The digit 2 sets no entry on the fixture's screen; with the world screen current it sets
    // entry 2.
    GameCanvas::currentScreen = world;
    pressKey('2');
    EXPECT_EQ(entries(GameCanvas::keysPressed), (std::vector<int32_t>{2}));
    GameCanvas::clearKeyPressed();
    releaseKey('2');
    EXPECT_EQ(entries(GameCanvas::keysReleased), (std::vector<int32_t>{2}));

    // Drops the entry left by the release of 2, so the later check for an empty table concerns 4
    // alone.
    GameCanvas::keysReleased.fill(false);
    ChatInput::getInstance()->isShown = true;
    pressKey('4');
    EXPECT_TRUE(entries(GameCanvas::keysPressed).empty());
    // Set by hand, so that the release has something it could wrongly clear.
    GameCanvas::keysHeld[4] = true;
    releaseKey('4');
    EXPECT_TRUE(entries(GameCanvas::keysReleased).empty());
    EXPECT_TRUE(GameCanvas::keysHeld[4]);   // only lastChar changes
    EXPECT_EQ(GameCanvas::lastChar, 0);
}

struct TapRow {
    const char* name;
    int dx, dy;   // screen pixels; zoom 2 halves them
    bool tap;
};

TEST_F(PumpTest, TapStaysInsideNinePixelsDragBeyond) {
    // Positions are halved before they are compared. A move of 19 goes from 200 to 219, which is
    // 109 against a press at 100, so 9 and still a tap; 20 gives 110, so 10 and a drag.
    const TapRow rows[] = {
        {"still", 0, 0, true},
        {"9 and 9", 18, 18, true},
        {"19 screen pixels truncate to 9", 19, 19, true},
        {"10 in x", 20, 0, false},
        {"10 in y", 0, -20, false},
    };
    for (const TapRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Top-left row 99 is 500 from the bottom: (600 - 500) / 2 = logical row 50.
        h.press(200, 99);
        h.frame();
        EXPECT_TRUE(GameCanvas::pointerDown);
        EXPECT_EQ(GameCanvas::pressX, 100);
        EXPECT_EQ(GameCanvas::pressY, 50);
        h.press(200 + r.dx, 99 + r.dy);   // a move while held
        h.frame();
        EXPECT_EQ(GameCanvas::pointerDragging, !r.tap);
        h.release(200 + r.dx, 99 + r.dy);
        h.frame();
        EXPECT_TRUE(GameCanvas::pointerUp);
        EXPECT_FALSE(GameCanvas::pointerDown);
        // A release ends the drag in every row, so afterwards pointerClick alone tells a tap from
        // a drag.
        EXPECT_FALSE(GameCanvas::pointerDragging);
        EXPECT_EQ(GameCanvas::pointerClick, r.tap);
        EXPECT_EQ(GameCanvas::pointerX, (200 + r.dx) / 2);
        // Uses 100 and not 99 because top row 99 is 500 from the bottom, and 600 - 500 = 100.
        EXPECT_EQ(GameCanvas::pointerY, (100 + r.dy) / 2);
    }
}

TEST_F(PumpTest, PointerIsFlippedFromTheBottomLeftAndKeepsTheKeyboardOffset) {
    // The harness takes top-left positions: screen row 599 from the top is 0 from the bottom,
    // and (600 - 0) / 2 gives 300.
    h.press(10, 599);
    h.frame();
    EXPECT_EQ(GameCanvas::pointerY, 300);
    h.release(10, 599);
    h.frame();
    // The top row is 599 from the bottom, and (600 - 599) / 2 truncates to 0.
    h.press(10, 0);
    h.frame();
    EXPECT_EQ(GameCanvas::pointerY, 0);
    h.release(10, 0);
    h.frame();

    // With the offset at 50, the same press on the top row gives 0 + 50.
    GraphicsContext::yOffset = 50;
    h.press(10, 0);
    h.frame();
    EXPECT_EQ(GameCanvas::pressY, 50);
    h.release(10, 0);
    h.frame();

    // The mouse position: integer division, never the offset.
    h.engine().queueMouse(301, 600 - 201);   // engine coordinates, bottom-left origin
    h.frame();
    EXPECT_EQ(GameCanvas::mouseX, 150);
    EXPECT_EQ(GameCanvas::mouseY, 100);
    // The offset is static, so it is put back for whatever runs next.
    GraphicsContext::yOffset = 0;
}

TEST_F(PumpTest, WheelScrollsAnOpenPanelOnly) {
    auto panel = std::make_shared<RecordingPanel>(log);
    GameCanvas::panel = panel;
    // The panel is set but not shown, so this movement must leave no entry at all.
    h.engine().queueWheel(0.1f);
    h.frame();
    EXPECT_TRUE(log.empty());
    panel->isShown = true;
    h.engine().queueWheel(-0.2f);
    h.frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "panel.scrollBy -2"), 1);
    // Any further entries must be scrolls by 0, so the wheel's movement is applied once and not
    // repeated by another frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "panel.scrollBy 0"), static_cast<long>(log.size()) - 1);
}

}  // namespace
}  // namespace canvastest
