// The dialog base: raw key codes to game-key flags, performing the three commands from keys,
// clearing every flag each tick, and the soft-key bar painted on top.
#include "dialog_fixture.h"
#include "ui/Dialog.h"
#include "ui/SoftKeyBar.h"

namespace dialogtest {
namespace {

// One raw key code on one platform and the index of the flag it should raise.
struct KeyRow {
    int32_t code;
    bool pc;
    int32_t key;   // -1: no flag
};

// The same code lands on different flags per platform: 10 raises flag 25 on a desktop and 5 on a
// phone. Every flag is compared, so a stray extra one fails too; a key of -1 equals no index and
// so demands that all stay down.
TEST_F(DialogTest, KeyCodesRaiseOneGameKeyPressedAndHeld) {
    const KeyRow rows[] = {
        {10, true, 25},  {-5, true, 25},  {10, false, 5},   {-5, false, 5},   {-2, true, 22},  {-39, true, 22},
        {-2, false, 8},  {-39, false, 8}, {-1, true, 21},   {-38, true, 21},  {-1, false, 2},  {-38, false, 2},
        {-7, true, 13},  {-22, false, 13}, {-6, true, 12},  {-21, false, 12}, {-3, true, -1},  {53, false, -1},
        {0, true, -1},
    };
    Dialog d;
    for (const KeyRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + (r.pc ? " desktop" : " phone"));
        Main::isPC = r.pc;
        // The flag arrays are static, so the previous row's flag would otherwise still be up.
        GameCanvas::clearKeyPressed();
        GameCanvas::clearKeyHold();
        d.keyPress(r.code);
        for (int32_t k = 0; k < GameCanvas::kKeyCount; ++k) {
            EXPECT_EQ(GameCanvas::keysPressed[k], k == r.key) << "pressed " << k;
            EXPECT_EQ(GameCanvas::keysHeld[k], k == r.key) << "held " << k;
        }
    }
}

// Code -6 raises the left flag and 10 the centre flag. Left is pressed first, yet the centre
// command is performed first, so the order comes from update() and not from the keys.
TEST_F(DialogTest, FireThenLeftInOneTickPerformCentreFirstAndClearEveryFlag) {
    Main::isPC = true;
    Dialog d;
    d.left = command("Back", 1);
    d.center = command("OK", 2);
    d.right = command("Clear", 3);
    d.keyPress(-6);
    d.keyPress(10);
    // Flags 3 and 7 belong to none of the three commands, which shows that update() clears the
    // whole arrays and not just what it used.
    GameCanvas::keysPressed[3] = true;
    GameCanvas::keysHeld[7] = true;
    GameCanvas::pointerUp = true;
    GameScreen::pressedSoftKey = 1;
    d.update();
    EXPECT_EQ(log, (Log{"perform 2", "perform 1"}));
    for (int32_t k = 0; k < GameCanvas::kKeyCount; ++k) {
        EXPECT_FALSE(GameCanvas::keysPressed[k]) << k;
        EXPECT_FALSE(GameCanvas::keysHeld[k]) << k;
    }
    EXPECT_FALSE(GameCanvas::pointerUp);
    EXPECT_EQ(GameScreen::pressedSoftKey, -1);

    // The phone's fire flag means nothing on a desktop.
    log.clear();
    GameCanvas::keysPressed[5] = true;
    d.update();
    EXPECT_TRUE(log.empty());
}

TEST_F(DialogTest, DialogWithoutCommandsIgnoresKeysAndStillClearsThem) {
    Dialog d;
    d.keyPress(-5);
    d.keyPress(-7);
    d.update();
    EXPECT_FALSE(GameCanvas::keysPressed[25] || GameCanvas::keysPressed[13] || GameCanvas::keysHeld[13]);
}

// Stands in for the bar and logs the captions it receives, with "-" for a missing command, plus
// the translation in force at the call.
class BarProbe : public SoftKeyBar {
public:
    explicit BarProbe(Log& log) : log(log) {}
    void paintCommands(GraphicsContext& g, const std::shared_ptr<Command>& l, const std::shared_ptr<Command>& c,
                       const std::shared_ptr<Command>& r) override {
        log.push_back("bar " + (l ? l->caption : "-") + " " + (c ? c->caption : "-") + " " + (r ? r->caption : "-") +
                      " at " + std::to_string(g.getTranslateX()) + "," + std::to_string(g.getTranslateY()));
    }
    Log& log;
};

TEST_F(DialogTest, PaintUndoesTheTranslationAndHandsTheThreeCommandsToTheBar) {
    GameCanvas::softKeyBar = std::make_shared<BarProbe>(log);
    Dialog d;
    d.left = command("Yes", 1);
    d.right = command("No", 2);
    // A nonzero offset left over from earlier drawing; the logged 0,0 shows that paint() removes
    // it before calling the bar.
    Main::g->translate(13, -40);
    d.paint(*Main::g);
    EXPECT_EQ(log, (Log{"bar Yes - No at 0,0"}));
}

}  // namespace
}  // namespace dialogtest
