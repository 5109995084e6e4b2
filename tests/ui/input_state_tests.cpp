// The canvas's input state without the pump: rectangle tests, clearing, the dust puffs.
#include "canvas_fixture.h"
#include "world/WorldScreen.h"

namespace canvastest {
namespace {

// One pointer state and position with the answer both rectangle tests must give.
struct InRow {
    const char* name;
    bool down, up;
    int32_t px, py;
    bool inside;
};

TEST_F(CanvasTest, PointerInIsInclusiveAndNeedsADownOrUpPointer) {
    // The rectangle 10, 20, 30, 40 covers x 10 to 40 and y 20 to 60 with both ends included, so it
    // takes in 31 by 41 positions.
    const InRow rows[] = {
        {"top-left corner", true, false, 10, 20, true},
        {"far corner x + w, y + h", true, false, 40, 60, true},
        {"one beyond x + w", true, false, 41, 60, false},
        {"one beyond y + h", false, true, 40, 61, false},
        {"released inside", false, true, 25, 30, true},
        {"neither down nor released", false, false, 25, 30, false},
        {"left of x", true, false, 9, 30, false},
    };
    for (const InRow& r : rows) {
        SCOPED_TRACE(r.name);
        GameCanvas::pointerDown = r.down;
        GameCanvas::pointerUp = r.up;
        GameCanvas::pointerX = r.px;
        GameCanvas::pointerY = r.py;
        EXPECT_EQ(GameCanvas::isPointerIn(10, 20, 30, 40), r.inside);
        // The hold variant must give the same answer in every row, also for a pointer that is up.
        EXPECT_EQ(GameCanvas::isPointerHoldIn(10, 20, 30, 40), r.inside);
    }
    // The mouse test ignores the buttons.
    GameCanvas::pointerDown = GameCanvas::pointerUp = false;
    // Moves the mouse position, which is separate from pointerX and pointerY set in the rows
    // above.
    GameCanvas::mouseMoved(40, 60);
    EXPECT_TRUE(GameCanvas::isPointerInRect(10, 20, 30, 40));
    GameCanvas::mouseMoved(41, 60);
    EXPECT_FALSE(GameCanvas::isPointerInRect(10, 20, 30, 40));
}

TEST_F(CanvasTest, WorldViewReaches30PixelsBelowTheView) {
    WorldScreen::camX = 100;
    WorldScreen::camY = 50;
    WorldScreen::viewWidth = 200;
    WorldScreen::viewHeight = 100;
    EXPECT_TRUE(GameCanvas::isInWorldView(100, 50));
    // The far corner: 100 + 200 = 300 across, and 50 + 100 + 30 = 180 down. The extra 30 applies
    // to the bottom edge and not to the right one.
    EXPECT_TRUE(GameCanvas::isInWorldView(300, 180));
    EXPECT_FALSE(GameCanvas::isInWorldView(301, 100));
    EXPECT_FALSE(GameCanvas::isInWorldView(150, 181));
    EXPECT_FALSE(GameCanvas::isInWorldView(99, 100));
}

TEST_F(CanvasTest, ClearingKeysAndPointer) {
    GameCanvas::pointerPressed(5, 5);
    GameCanvas::keysPressed[4] = GameCanvas::keysHeld[4] = true;
    // A press does not raise this flag, so it is set by hand to show that clearing the pressed
    // keys drops it too.
    GameCanvas::pointerUp = true;
    GameCanvas::clearKeyPressed();
    EXPECT_FALSE(GameCanvas::keysPressed[4] || GameCanvas::pointerUp);
    EXPECT_TRUE(GameCanvas::keysHeld[4]);
    GameCanvas::clearKeyHold();
    EXPECT_FALSE(GameCanvas::keysHeld[4]);

    // The world screen's drag is part of the pointer state: non-zero values here show that
    // clearing the pointer resets it as well.
    WorldScreen::dragStartX = 7;
    WorldScreen::dragStartY = 8;
    WorldScreen::dragActive = true;
    GameCanvas::clearPointerState();
    EXPECT_FALSE(GameCanvas::pointerTouched || GameCanvas::pointerDown || GameCanvas::pointerClick);
    EXPECT_EQ(WorldScreen::dragStartX, 0);
    EXPECT_EQ(WorldScreen::dragStartY, 0);
    EXPECT_FALSE(WorldScreen::dragActive);
}

TEST_F(CanvasTest, EnterAndFireBothRaiseEntries25And15) {
    for (int32_t code : {10, -5}) {
        SCOPED_TRACE(code);
        // Without this, the second code would pass on the entries left by the first.
        GameCanvas::clearKeyPressed();
        GameCanvas::keyPressed(code);
        EXPECT_TRUE(GameCanvas::keysPressed[25]);
        EXPECT_TRUE(GameCanvas::keysPressed[15]);
    }
}

TEST_F(CanvasTest, DragTrailKeepsTheLastFourPointsAndTheAnchorStays) {
    GameCanvas::pointerPressed(0, 0);
    const int32_t start = GameCanvas::dragTrailIndex;
    // Six points go round a ring of four, so 5 and 6 overwrite 1 and 2, and 3 to 6 remain.
    for (int32_t i = 1; i <= 6; ++i) GameCanvas::pointerDragged(i, 0);
    EXPECT_EQ(GameCanvas::dragTrailIndex, (start + 6) % 4);
    for (int32_t back = 0; back < 4; ++back) {
        // The index points at the newest entry. Stepping back from start + 6 by at most 3 keeps
        // the value positive, so the remainder is a valid slot.
        const std::optional<SpotRecord>& p = GameCanvas::dragTrail[static_cast<size_t>((start + 6 - back) % 4)];
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->x, 6 - back);
    }
    EXPECT_FALSE(GameCanvas::pointerDragging);   // 6 pixels from the anchor
    // The anchor stays at the press, so the drag distance is measured from there and not from the
    // previous point.
    EXPECT_EQ(GameCanvas::dragAnchorX, 0);
}

TEST_F(CanvasTest, DustPuffSlotIsBusyUntilFiveAdvances) {
    GameCanvas& c = canvas();
    EXPECT_TRUE(c.checkTouchZone(1, 50, 60));
    EXPECT_FALSE(c.checkTouchZone(1, 70, 80));   // slot 0 animating: left alone
    // Still the first call's x, so the refused call did not move the running puff.
    EXPECT_EQ(c.puffX[0], 50);
    EXPECT_TRUE(c.checkTouchZone(-1, 10, 20));   // any other direction uses slot 1
    // Four frames are shown in turn and the fifth advance sets -1, which frees the slot.
    const int32_t frames[] = {1, 2, 3, 4, -1};
    for (int32_t expected : frames) {
        c.updateTwoLayers();
        EXPECT_EQ(c.puffFrame[0], expected);
    }
    // Over five advances the puff in slot 0 moves 5 left and 5 up, while the one in slot 1 goes 5
    // to the right.
    EXPECT_EQ(c.puffX[0], 45);
    EXPECT_EQ(c.puffY[0], 55);
    EXPECT_EQ(c.puffX[1], 15);
    EXPECT_TRUE(c.checkTouchZone(1, 0, 0));

    // Under low graphics a puff is refused, although both slots have had their five advances.
    GameCanvas::lowGraphics = true;
    EXPECT_FALSE(c.checkTouchZone(-1, 0, 0));
}

}  // namespace
}  // namespace canvastest
