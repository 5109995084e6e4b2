// Commands: performing (pointer, click, listener or world screen), the text callback, the
// positioned tap test and the button frame.
#include "canvas_fixture.h"
#include "engine/RecordingPainter.h"
#include "gfx/Image.h"
#include "ui/Command.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"

namespace canvastest {
namespace {

// Stands in for the world screen and logs what a command without a listener sends. The any_cast
// throws unless the parameter holds a std::string, so tests must wrap one and not a string
// literal.
class RecordingWorld : public WorldScreen {
public:
    explicit RecordingWorld(Log& log) : log(log) {}
    void perform(int32_t actionId, const std::any& param) override {
        log.push_back("world " + std::to_string(actionId) + " " + std::any_cast<std::string>(param));
    }
    Log& log;
};

// A running total that is not reset between tests, so callers compare it before and after an
// action.
int32_t clicks() { return SoundManager::getInstance()->playCount; }

// Caption, image and playSound together decide whether performing clicks; the last field is the
// expected result.
struct ClickRow {
    const char* name;
    std::string caption;
    bool image, playSound;
    bool clicks;
};

TEST_F(CanvasTest, PerformClicksExceptForSilentCommands) {
    // The silent caption is matched against this text, so it is set here to make the "Chat" row
    // hold whatever language text was loaded.
    UiText::chat2 = "Chat";
    const ClickRow rows[] = {
        {"caption", "OK", false, true, true},
        {"the chat caption", "Chat", false, true, false},
        {"empty caption, no image", "", false, true, false},
        {"empty caption with an image", "", true, true, true},
        {"sound switched off", "OK", false, false, false},
    };
    for (const ClickRow& r : rows) {
        SCOPED_TRACE(r.name);
        Command c(r.caption, std::make_shared<RecordingListener>(log), 5, std::any());
        if (r.image) c.image = Image::createImage(2, 2);
        c.playSound = r.playSound;
        const int32_t before = clicks();
        log.clear();
        c.perform();
        EXPECT_EQ(clicks() - before, r.clicks ? 1 : 0);
        // The listener is reached in every row: silence concerns the sound and does not stop the
        // action.
        EXPECT_EQ(log, (Log{"perform 5"}));
    }
}

TEST_F(CanvasTest, PerformConsumesThePointerAndSkipsIdsBelowOne) {
    // Raises the pointer flags first, so that finding them down afterwards shows perform cleared
    // them.
    GameCanvas::pointerPressed(10, 10);
    GameCanvas::pointerReleased(10, 10);
    Command zero("OK", std::make_shared<RecordingListener>(log), 0, std::any());
    const int32_t before = clicks();
    zero.perform();
    EXPECT_FALSE(GameCanvas::pointerUp || GameCanvas::pointerClick || GameCanvas::pointerDown ||
                 GameCanvas::pointerTouched);
    // An id of 0 still clicks and consumes the pointer; just the call to the listener is left out.
    EXPECT_EQ(clicks() - before, 1);
    EXPECT_TRUE(log.empty());
    Command negative("OK", std::make_shared<RecordingListener>(log), -3, std::any());
    negative.perform();
    EXPECT_TRUE(log.empty());
}

TEST_F(CanvasTest, CommandWithoutListenerGoesToTheWorldScreen) {
    // the canvas's init made one already, laying out the server grid's backdrop
    WorldScreen::instance = nullptr;
    // This constructor takes no listener, which is what sends the action to the world screen.
    Command first("x", 7, std::any(std::string("p")));
    first.perform();
    EXPECT_TRUE(WorldScreen::instance);   // made on first use

    // Replacing the instance by the recording one makes the second command's id and parameter
    // visible in the log.
    WorldScreen::instance = std::make_shared<RecordingWorld>(log);
    Command c("x", 7, std::any(std::string("param")));
    c.perform();
    EXPECT_EQ(log, (Log{"world 7 param"}));
}

TEST_F(CanvasTest, TextPerformReachesOnlyTheCallback) {
    Command none;
    // Calling an empty std::function would throw, so perform has to test for a callback first.
    none.perform("abc");   // no callback: nothing happens
    std::string got;
    Command c;
    c.caption = "OK";
    c.actionId = 3;
    // A caption, a valid id and a listener are all in place, so the quiet log and unchanged click
    // count show that the text variant passes them by.
    c.listener = std::make_shared<RecordingListener>(log);
    c.onText = [&got](const std::string& text) { got = text; };
    const int32_t before = clicks();
    c.perform("abc");
    EXPECT_EQ(got, "abc");
    EXPECT_EQ(clicks(), before);
    EXPECT_TRUE(log.empty());
}

TEST_F(CanvasTest, PositionedTapFocusesWhileHeldAndFiresOnRelease) {
    // The tested rectangle runs from 20 to 20 + 68 = 88 across and from 40 to 40 + 26 = 66 down,
    // both ends included.
    Command c("OK", 1, 20, 40);   // 68 x 26
    GameCanvas::pointerPressed(30, 50);
    GameCanvas::pointerDragged(30, 50);
    EXPECT_FALSE(c.isPointerReleased());
    EXPECT_TRUE(c.isFocused);
    // Asked again while still held, the command must stay focused; the test sets focus and does
    // not toggle it.
    EXPECT_FALSE(c.isPointerReleased());
    EXPECT_TRUE(c.isFocused);
    GameCanvas::pointerReleased(88, 66);   // the far corner is still inside
    EXPECT_TRUE(c.isPointerReleased());
    EXPECT_FALSE(c.isFocused);
    EXPECT_TRUE(c.isPointerReleased());    // until the released flag is consumed
    GameCanvas::clearPointerState();
    EXPECT_FALSE(c.isPointerReleased());

    // A new press is needed here because the pointer state was cleared just above.
    GameCanvas::pointerPressed(30, 50);
    GameCanvas::pointerReleased(89, 50);   // one past the right edge
    EXPECT_FALSE(c.isPointerReleased());
}

// Routes drawing into a recording painter and supplies three distinct images, so a test can tell
// which part of a button frame was drawn where.
class FrameTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        GraphicsContext::setPainter(&painter);
        // Texture pixels: 10 x 24 logical at the zoom level.
        const int32_t z = GraphicsContext::zoomLevel;
        left = Image::createImage(10 * z, 24 * z);
        mid = Image::createImage(10 * z, 24 * z);
        right = Image::createImage(10 * z, 24 * z);
    }
    void TearDown() override {
        // The context holds a plain pointer to the painter member, so it is detached before the
        // fixture goes away.
        GraphicsContext::setPainter(nullptr);
        CanvasTest::TearDown();
    }
    // (image: 'l', 'm', 'r'; logical x; logical width) of each draw, in order.
    std::vector<std::tuple<char, int32_t, int32_t>> draws() const {
        // Records are in screen pixels; dividing by the zoom gives the logical units the
        // expectations use.
        const int32_t z = GraphicsContext::zoomLevel;
        std::vector<std::tuple<char, int32_t, int32_t>> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            // A texture that is none of the three becomes '?', so an unexpected draw fails the
            // comparison instead of being skipped.
            const char which = r.textureId == left->texture->id()    ? 'l'
                               : r.textureId == mid->texture->id()   ? 'm'
                               : r.textureId == right->texture->id() ? 'r'
                                                                     : '?';
            out.emplace_back(which, static_cast<int32_t>(r.screen.x) / z, static_cast<int32_t>(r.screen.w) / z);
        }
        return out;
    }
    engine::RecordingPainter painter{1024, 600};
    std::shared_ptr<Image> left, mid, right;
};

TEST_F(FrameTest, FrameOf76TilesTheMiddleAndCutsTheRest) {
    Command::paintFrame(left, mid, right, 100, 40, 76, *Main::g);
    // With ends of 10 each, 76 leaves 56 for the middle: five full tiles and one cut to 6. The
    // middle comes first and the two ends after it, the right one at 100 + 76 - 10 = 166.
    const std::vector<std::tuple<char, int32_t, int32_t>> expected = {
        {'m', 110, 10}, {'m', 120, 10}, {'m', 130, 10}, {'m', 140, 10}, {'m', 150, 10},
        {'m', 160, 6},  {'l', 100, 10}, {'r', 166, 10},
    };
    EXPECT_EQ(draws(), expected);
}

TEST_F(FrameTest, ButtonFrameIs76WideOver68AndWideButtons160) {
    Command::frameLeft = left;
    Command::frameMid = mid;
    Command::frameRight = right;
    Command c("Play", 1, 100, 40);
    EXPECT_EQ(c.w, 68);
    c.paint(*Main::g);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was drawn.
    ASSERT_FALSE(draws().empty());
    EXPECT_EQ(draws().back(), std::make_tuple('r', 166, 10));

    // draws() reads everything recorded so far, so the first button's records must go before the
    // wide one is painted.
    painter.clearRecords();
    c.makeWide();
    EXPECT_EQ(c.w, 160);
    EXPECT_EQ(c.textOffset, 80);
    c.paint(*Main::g);
    // The right end at 250 closes the frame at 260 = 100 + 160, so a wide button's frame is
    // exactly as wide as the button, without the 8 extra of the normal one.
    EXPECT_EQ(draws().back(), std::make_tuple('r', 250, 10));

    // Neither image nor caption: nothing at all.
    painter.clearRecords();
    // The frame images are still set, so nothing but the missing caption and image keeps this
    // command from being drawn.
    Command blank;
    blank.paint(*Main::g);
    EXPECT_TRUE(painter.records.empty());
}

}  // namespace
}  // namespace canvastest
