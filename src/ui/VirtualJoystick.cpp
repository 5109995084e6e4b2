/*
 * Turns a finger drag into direction key flags. Each update reads the canvas's pointer state,
 * places the base at the press point when a hold starts, derives the angle from base to finger,
 * moves the knob, then rewrites the keys. Painting only reads the positions update left behind,
 * and both stop while the analog flag is off.
 */
#include "ui/VirtualJoystick.h"

#include "device/GameMath.h"
#include "device/MainPlatform.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

// Bit flags, so a diagonal can carry two directions: kUp | kLeft is 5.
enum Dir { kNone = 0, kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

// y points down: 90 is down the screen. The shallow diagonals set no key or a single one.
int32_t directionsOf(int32_t angle) {
    // Ranges are tested in ascending order, each starting where the previous ended: 30 gives no
    // key, 45 right alone, 225 up and left, 300 up and right.
    if (angle <= 20 || angle >= 340) return kRight;
    if (angle <= 40) return kNone;
    if (angle <= 69) return kRight;
    if (angle <= 110) return kDown;
    if (angle <= 200) return kLeft;
    if (angle <= 249) return kUp | kLeft;
    if (angle <= 290) return kUp;
    return kUp | kRight;
}

// Sets both the held and the pressed flag, at the key index the platform uses.
void press(int32_t phoneKey, int32_t desktopKey) {
    const auto k = static_cast<size_t>(MainPlatform::isPC ? desktopKey : phoneKey);
    GameCanvas::keysHeld[k] = true;
    GameCanvas::keysPressed[k] = true;
}

}  // namespace

VirtualJoystick::VirtualJoystick() {
    const int32_t w = GameCanvas::width, h = GameCanvas::height;
    isSmall = w < 300;
    isMedium = w >= 300 && w <= 380;
    isLarge = w > 380;
    zoneLeft = 0;
    zoneTop = h / 2 / 2;
    if (isLarge) {
        // Integer division goes left to right: width 480 gives 240, 60, 180, then 160.
        zoneRight = w / 2 / 4 * 3 - 20;
        zoneBottom = h;
    } else {
        zoneRight = w / 2;
        zoneBottom = h - 80;
    }
}

bool VirtualJoystick::inZone(int32_t px, int32_t py) const {
    return px >= zoneLeft && px <= zoneRight && py >= zoneTop && py <= zoneBottom;
}

bool VirtualJoystick::inBaseSquare(int32_t px, int32_t py) const {
    return px >= baseX - radius && px <= baseX + radius && py >= baseY - radius && py <= baseY + radius;
}

void VirtualJoystick::moveToRest() {
    baseX = knobX = kRestX;
    baseY = knobY = GameCanvas::height - (isLarge ? 45 : 90);
}

bool VirtualJoystick::fingerSteady() const {
    if (Char::getMyChar()->status == Char::STATUS_JUMP) return true;
    const auto& t = GameCanvas::dragTrail;
    // a fast diagonal move between the samples: the finger is still travelling; a slot no drag
    // has filled yet is no sample and so no move
    const auto moving = [](const std::optional<SpotRecord>& a, const std::optional<SpotRecord>& b) {
        return a && b && GameMath::abs(a->x - b->x) > kSteadySlop && GameMath::abs(a->y - b->y) > kSteadySlop;
    };
    // Both axes must exceed the slop: a step of 4 by 5 counts as moving, one of 10 by 1 as steady.
    // Two consecutive steps are checked.
    return !moving(t[2], t[1]) && !moving(t[1], t[0]);
}

void VirtualJoystick::setDirectionKeys() const {
    const int32_t dirs = directionsOf(angle);
    if (dirs & kUp) press(2, 21);
    if (dirs & kDown) press(8, 22);
    if (dirs & kLeft) press(4, 23);
    if (dirs & kRight) press(6, 24);
}

void VirtualJoystick::update() {
    if (!WorldScreen::isAnalog) return;
    if (!GameCanvas::pointerDown || GameCanvas::pointerUp) {
        moveToRest();
        isHeld = false;
        GameCanvas::clearKeyHold();
        return;
    }
    // Tests where the press began, not where the finger is now, so a drag that leaves the zone
    // keeps steering.
    if (!inZone(GameCanvas::pressX, GameCanvas::pressY)) return;
    // The base is anchored once per hold; later updates measure from that point.
    if (!isHeld) {
        baseX = knobX = GameCanvas::pressX;
        baseY = knobY = GameCanvas::pressY;
    }
    isHeld = true;

    dx = GameCanvas::pointerX - baseX;
    dy = GameCanvas::pointerY - baseY;
    distance = GameMath::isqrt(dx * dx + dy * dy);
    // Returning here leaves angle, knob and keys as the previous update set them.
    if (GameMath::abs(dx) <= kDeadZone && GameMath::abs(dy) <= kDeadZone) return;
    angle = GameMath::angle(dx, dy);

    if (GameCanvas::isPointerHoldIn(baseX - radius, baseY - radius, 2 * radius, 2 * radius)) {
        knobX = GameCanvas::pointerX;
        knobY = GameCanvas::pointerY;
    } else if (distance != 0) {
        // on the rim, in the finger's direction
        const int32_t cx = baseX + radius * dx / distance, cy = baseY + radius * dy / distance;
        // With radius 28 and a finger offset of 60 by 80, distance is 100 and the knob sits 16 by
        // 22 from the base. A point outside the square falls back to the last rim position.
        if (inBaseSquare(cx, cy)) {
            knobX = lastKnobX = cx;
            knobY = lastKnobY = cy;
        } else {
            knobX = lastKnobX;
            knobY = lastKnobY;
        }
    } else {
        knobX = lastKnobX;
        knobY = lastKnobY;
    }

    // Old directions must go before new ones are set, or a turn from left to up would hold both.
    // An unsteady finger therefore leaves no direction held.
    GameCanvas::clearKeyHold();
    if (fingerSteady()) setDirectionKeys();
}

void VirtualJoystick::paint(GraphicsContext& g) {
    if (!WorldScreen::isAnalog) return;
    const int32_t centre = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
    g.drawImage(WorldScreen::imgJoystickBase, baseX, baseY, centre);
    g.drawImage(WorldScreen::imgJoystickKnob, knobX, knobY, centre);
}

bool VirtualJoystick::isPressed() const { return WorldScreen::isAnalog && isHeld; }

bool VirtualJoystick::getDirection() const {
    if (!WorldScreen::isAnalog) return false;
    return inZone(GameCanvas::pointerX, GameCanvas::pointerY) || GameCanvas::pointerX >= GameCanvas::width - 50;
}
