/*
 * Drives the on-screen joystick through the static pointer fields of GameCanvas and reads the
 * result from its key arrays. A press inside the zone becomes the pad's base, the pointer's offset
 * from it gives the angle and the knob, and the angle decides which direction keys are held and
 * pressed. update() does all of this, so a test sets the pointer first and then calls it. Screen
 * size, keys, drag trail and hero are shared statics, which the fixture resets for each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "device/GameMath.h"
#include "host/Main.h"
#include "ui/GameCanvas.h"
#include "ui/VirtualJoystick.h"
#include "world/WorldScreen.h"
#include "world/objects/SpotRecord.h"
#include "world/objects/chars/Char.h"

namespace {

class JoystickTest : public ::testing::Test {
protected:
    // A small screen: zone x 0..120, y 80..240; rest at (45, 230).
    void SetUp() override {
        GameMath::init();
        screen(240, 320);
        WorldScreen::isAnalog = true;
        // The flag selects the direction keys, 2, 4, 6 and 8 on a phone or 21 to 24 on a desktop.
        // The angle test leaves it true, so it has to be put back.
        Main::isPC = false;
        // The hero is shared between tests, and one of them leaves him jumping, which would make a
        // moving finger count as steady.
        Char::getMyChar()->status = Char::STATUS_WAIT;
        GameCanvas::keysHeld.fill(false);
        GameCanvas::keysPressed.fill(false);
        GameCanvas::dragTrail.fill(std::nullopt);
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = false;
    }

    // Call this before building a joystick, whose zone and size class are already fixed after
    // construction. The half sizes are kept in step with the full ones.
    static void screen(int32_t w, int32_t h) {
        GameCanvas::width = w;
        GameCanvas::height = h;
        GameCanvas::halfWidth = w / 2;
        GameCanvas::halfHeight = h / 2;
    }

    // The press point stays where the finger went down while x and y are where it is now. One call
    // is one update.
    static void drag(VirtualJoystick& j, int32_t pressX, int32_t pressY, int32_t x, int32_t y) {
        GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = false;
        GameCanvas::pressX = pressX;
        GameCanvas::pressY = pressY;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        j.update();
    }

    // Comparing whole sets catches a stray key as well as a missing one.
    static std::set<int32_t> held() {
        std::set<int32_t> keys;
        for (int32_t k = 0; k < GameCanvas::kKeyCount; ++k)
            if (GameCanvas::keysHeld[static_cast<size_t>(k)]) keys.insert(k);
        return keys;
    }
    static std::set<int32_t> pressed() {
        std::set<int32_t> keys;
        for (int32_t k = 0; k < GameCanvas::kKeyCount; ++k)
            if (GameCanvas::keysPressed[static_cast<size_t>(k)]) keys.insert(k);
        return keys;
    }

    // A finger offset outside the dead zone whose direction is exactly angle degrees.
    static bool offsetFor(int32_t angle, int32_t& dx, int32_t& dy) {
        // Walks the edges of growing squares and takes the first match. Starting at 5 puts at
        // least one axis past the 4-pixel dead zone. Larger squares are needed because small
        // whole-number offsets do not reach all 360 angles.
        for (int32_t r = 5; r <= 200; ++r)
            for (int32_t a = -r; a <= r; ++a)
                for (const auto& [x, y] : {std::pair{a, r}, std::pair{a, -r}, std::pair{r, a}, std::pair{-r, a}})
                    if (GameMath::angle(x, y) == angle) {
                        dx = x;
                        dy = y;
                        return true;
                    }
        return false;
    }
};

struct AngleCase {
    int32_t angle;
    std::set<int32_t> phone, desktop;
};

TEST_F(JoystickTest, AngleTableSetsHeldAndPressedDirectionKeys) {
    // Screen y grows downward, so 90 degrees is down and 270 is up. The upward diagonals hold two
    // keys at once: 225 gives 2 and 4 on a phone, 21 and 23 on a desktop.
    const std::set<int32_t> R{6}, D{8}, L{4}, U{2}, UL{2, 4}, UR{2, 6}, none{};
    const std::set<int32_t> dR{24}, dD{22}, dL{23}, dU{21}, dUL{21, 23}, dUR{21, 24};
    const AngleCase cases[] = {
        {0, R, dR},     {20, R, dR},     {21, none, none}, {30, none, none}, {40, none, none},
        {41, R, dR},    {45, R, dR},     {69, R, dR},      {70, D, dD},      {110, D, dD},
        {111, L, dL},   {200, L, dL},    {201, UL, dUL},   {225, UL, dUL},   {249, UL, dUL},
        {250, U, dU},   {290, U, dU},    {291, UR, dUR},   {339, UR, dUR},   {340, R, dR},
        {359, R, dR},
    };
    for (const bool pc : {false, true}) {
        Main::isPC = pc;
        for (const auto& c : cases) {
            int32_t dx = 0, dy = 0;
            ASSERT_TRUE(offsetFor(c.angle, dx, dy)) << c.angle;
            // Presses are cleared by hand so that one case does not leak into the next. Held keys
            // are left alone, so each case also shows that update() lets go of the previous
            // direction.
            GameCanvas::keysPressed.fill(false);
            VirtualJoystick j;
            drag(j, 60, 160, 60 + dx, 160 + dy);
            ASSERT_EQ(j.angle, c.angle);
            const auto& expected = pc ? c.desktop : c.phone;
            EXPECT_EQ(held(), expected) << c.angle << (pc ? " desktop" : " phone");
            EXPECT_EQ(pressed(), expected) << c.angle << (pc ? " desktop" : " phone");
        }
    }
}

TEST_F(JoystickTest, DeadZoneKeepsTheKeysAsTheyAre) {
    VirtualJoystick j;
    drag(j, 60, 160, 60, 170);   // down
    ASSERT_EQ(held(), std::set<int32_t>{8});
    // An offset of (4, 4) would point at 45 degrees, yet key 8 stays held and the angle stays 90.
    // Small finger jitter thus neither turns nor stops the hero.
    drag(j, 60, 160, 64, 164);   // 4 pixels on both axes: nothing changes
    EXPECT_EQ(held(), std::set<int32_t>{8});
    EXPECT_EQ(j.angle, 90);
    drag(j, 60, 160, 65, 160);   // 5 pixels: the direction applies
    EXPECT_EQ(held(), std::set<int32_t>{6});
}

TEST_F(JoystickTest, NoTouchRestsThePadAndClearsEveryHeldKey) {
    GameCanvas::keysHeld[21] = true;   // held on a physical keyboard
    // Key 3 is no direction key in either layout, so its release shows that the whole array is
    // cleared.
    GameCanvas::keysHeld[3] = true;
    VirtualJoystick j;
    drag(j, 60, 160, 90, 160);
    GameCanvas::pointerDown = false;
    j.update();
    EXPECT_TRUE(held().empty());
    EXPECT_FALSE(j.isHeld);
    EXPECT_EQ(j.baseX, 45);
    EXPECT_EQ(j.baseY, 230);
    EXPECT_EQ(j.knobX, 45);
    EXPECT_EQ(j.knobY, 230);

    // a release not yet consumed counts as no touch too
    drag(j, 60, 160, 90, 160);
    GameCanvas::pointerUp = true;
    j.update();
    EXPECT_TRUE(held().empty());
}

// The press point decides, not the present position: 200 lies beyond the zone's right edge at 120,
// so dragging over the pad does not grab it. The first update puts the base at its resting place,
// where it must still be at the end.
TEST_F(JoystickTest, DragStartedOutsideTheZoneNeverMovesThePad) {
    VirtualJoystick j;
    j.update();   // at rest
    drag(j, 200, 160, 45, 230);   // pressed right of the zone, then over the pad
    drag(j, 200, 160, 80, 230);
    EXPECT_TRUE(held().empty());
    EXPECT_FALSE(j.isHeld);
    EXPECT_EQ(j.baseX, 45);
    EXPECT_EQ(j.baseY, 230);
}

TEST_F(JoystickTest, KnobFollowsInsideTheBaseAndStaysOnTheRimOutside) {
    VirtualJoystick j;
    drag(j, 60, 160, 75, 170);
    EXPECT_EQ(j.knobX, 75);
    EXPECT_EQ(j.knobY, 170);
    drag(j, 60, 160, 260, 160);   // far right
    // The rim is 28 pixels from the base, so the knob stops at 60 + 28 = 88.
    EXPECT_EQ(j.knobX, 88);
    EXPECT_EQ(j.knobY, 160);
    drag(j, 60, 160, 160, 260);   // down-right; the game's square root of 20000 is 140
    EXPECT_EQ(j.distance, 140);
    // The offset (100, 100) is scaled by 28 / 140, which gives 20 on both axes and the knob at
    // (80, 180).
    EXPECT_EQ(j.knobX, 80);
    EXPECT_EQ(j.knobY, 180);
}

TEST_F(JoystickTest, AMovingFingerSetsNoDirection) {
    // drag() does not fill the trail, so the samples are set by hand. The finger's offset is (30,
    // 0) throughout, which would hold key 6 if the finger counted as steady.
    GameCanvas::dragTrail[0] = SpotRecord(0, 0);
    GameCanvas::dragTrail[1] = SpotRecord(3, 3);   // more than 2 pixels on both axes at once
    VirtualJoystick j;
    drag(j, 60, 160, 90, 160);
    EXPECT_TRUE(held().empty());

    GameCanvas::dragTrail[1] = SpotRecord(3, 1);   // only one axis: steady
    drag(j, 60, 160, 90, 160);
    EXPECT_EQ(held(), std::set<int32_t>{6});

    GameCanvas::dragTrail[1] = SpotRecord(3, 3);
    Char::getMyChar()->status = Char::STATUS_JUMP;   // a jumping hero makes any finger steady
    drag(j, 60, 160, 90, 160);
    EXPECT_EQ(held(), std::set<int32_t>{6});
}

TEST_F(JoystickTest, UnfilledTrailSlotsCountAsSteady) {
    // Only one sample so far: slots 0 and 2 are empty, not points at (0, 0).
    GameCanvas::dragTrail[1] = SpotRecord(100, 100);
    VirtualJoystick j;
    drag(j, 60, 160, 90, 160);
    EXPECT_EQ(held(), std::set<int32_t>{6});
}

TEST_F(JoystickTest, ZoneAndRestByScreenClass) {
    struct Case {
        int32_t w, h;
        bool small, medium, large;
        int32_t top, right, bottom, restY;
    };
    // Widths 299 and 300, and 380 and 381, lie on either side of the class limits. The zone starts
    // a quarter of the way down. On small and medium screens it ends 80 above the bottom and the
    // pad rests 90 above it; on large ones it runs to the bottom and the pad rests 45 above it,
    // 600 - 45 = 555.
    const Case cases[] = {
        {240, 320, true, false, false, 80, 120, 240, 230},
        {299, 320, true, false, false, 80, 149, 240, 230},
        {300, 480, false, true, false, 120, 150, 400, 390},
        {380, 480, false, true, false, 120, 190, 400, 390},
        {381, 600, false, false, true, 150, 121, 600, 555},
        {1024, 600, false, false, true, 150, 364, 600, 555},
    };
    for (const auto& c : cases) {
        screen(c.w, c.h);
        VirtualJoystick j;
        EXPECT_EQ(j.isSmall, c.small) << c.w;
        EXPECT_EQ(j.isMedium, c.medium) << c.w;
        EXPECT_EQ(j.isLarge, c.large) << c.w;
        EXPECT_EQ(j.zoneLeft, 0);
        EXPECT_EQ(j.zoneTop, c.top) << c.w;
        EXPECT_EQ(j.zoneRight, c.right) << c.w;
        EXPECT_EQ(j.zoneBottom, c.bottom) << c.w;
        GameCanvas::pointerDown = false;
        j.update();
        EXPECT_EQ(j.baseX, 45);
        EXPECT_EQ(j.baseY, c.restY) << c.w;
    }
}

TEST_F(JoystickTest, PointerTestsAndTheAnalogSwitch) {
    VirtualJoystick j;
    drag(j, 60, 160, 120, 240);   // the zone's corner, inclusive
    EXPECT_TRUE(j.isPressed());
    EXPECT_TRUE(j.getDirection());
    // One pixel past the edge belongs to neither area, while 190 below is inside the second one.
    GameCanvas::pointerX = 121;
    EXPECT_FALSE(j.getDirection());
    GameCanvas::pointerX = 190;   // the right-hand strip
    EXPECT_TRUE(j.getDirection());

    WorldScreen::isAnalog = false;
    EXPECT_FALSE(j.isPressed());
    EXPECT_FALSE(j.getDirection());
    GameCanvas::keysHeld[21] = true;
    const auto before = held();
    // With the analog pad on, this would send the base back to 45 and clear the keys. Switched
    // off, update() leaves the base at 60 and key 21 held.
    GameCanvas::pointerDown = false;
    j.update();   // frozen: keeps positions and keys
    EXPECT_TRUE(j.isHeld);
    EXPECT_EQ(j.baseX, 60);
    EXPECT_EQ(held(), before);
}

}  // namespace
