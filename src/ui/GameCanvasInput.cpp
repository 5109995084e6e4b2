// The canvas's input state: the three key tables, the pointer, the mouse, the pointer tests
// and the two dust puffs.
#include <cstdlib>

#include "device/SysUtil.h"
#include "panel/GamePanel.h"
#include "screens/ButtonPanelScreen.h"
#include "ui/ChatInput.h"
#include "ui/Dialog.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "world/WorldScreen.h"

// A press raises an entry in both the pressed and the held table, a release drops held and usually
// raises released. Pressed entries stay up until a consumer lowers them or clearKeyPressed wipes
// the table, so a tap shorter than one tick is not lost.
std::array<bool, GameCanvas::kKeyCount> GameCanvas::keysPressed{};
std::array<bool, GameCanvas::kKeyCount> GameCanvas::keysReleased{};
std::array<bool, GameCanvas::kKeyCount> GameCanvas::keysHeld{};
int32_t GameCanvas::pointerX = 0;
int32_t GameCanvas::pointerY = 0;
int32_t GameCanvas::pressX = 0;
int32_t GameCanvas::pressY = 0;
int32_t GameCanvas::dragAnchorX = 0;
int32_t GameCanvas::dragAnchorY = 0;
bool GameCanvas::pointerDown = false;
bool GameCanvas::pointerClick = false;
bool GameCanvas::pointerUp = false;
bool GameCanvas::pointerDragging = false;
bool GameCanvas::pointerTouched = false;
// Ring of the last four drag positions; dragTrailIndex names the newest one, and slots stay empty
// until a drag first fills them.
std::array<std::optional<SpotRecord>, 4> GameCanvas::dragTrail{};
int32_t GameCanvas::dragTrailIndex = 0;
int32_t GameCanvas::mouseX = 0;
int32_t GameCanvas::mouseY = 0;
int32_t GameCanvas::lastChar = 0;

namespace {

// Digits 1 to 6 and 8 double as movement keys: they reach the tables only on the button-panel
// screen, or on the world screen while its chat input is closed.
bool digitKeysAllowed() {
    const std::shared_ptr<GameScreen> screen = GameCanvas::currentScreen;
    if (!screen) return false;
    if (ButtonPanelScreen::instance && screen == ButtonPanelScreen::instance) return true;
    // A chat input that does not exist yet counts as closed, so digits still move the hero on the
    // world screen.
    if (WorldScreen::instance && screen == WorldScreen::instance)
        return !(ChatInput::instance && ChatInput::instance->isShown);
    return false;
}

// Codes 49 to 54 are the characters 1 to 6 and 56 is 8. The digits 0, 7 and 9 are not covered and
// reach the tables on every screen.
bool isConditionalDigit(int32_t code) { return (code >= 49 && code <= 54) || code == 56; }

// The table entry of a key code shared by press and release, -1 for none.
int32_t entryOf(int32_t code) {
    switch (code) {
        case -1:
        case -38:
            return 21;
        case -2:
        case -39:
            return 22;
        case -3:
            return 23;
        case -4:
            return 24;
        case -5:
        case 10:
            return 25;
        case -6:
        case -21:
            return 12;
        case -7:
        case -22:
            return 13;
        case -8:
            return 14;
        case -26:
            return 16;
        case 42:
            return 10;
        case 35:
            return 11;
        case 113:
            return 17;
        default:
            break;
    }
    // Digits land on their own value: code 55, the character 7, gives entry 7.
    if (code >= 48 && code <= 57) return code - 48;
    return -1;
}

// The entry must be a valid index: std::array does not check the subscript, so callers drop the -1
// of entryOf first.
void setPressed(int32_t entry) {
    GameCanvas::keysHeld[entry] = true;
    GameCanvas::keysPressed[entry] = true;
}

void setReleased(int32_t entry) {
    GameCanvas::keysHeld[entry] = false;
    GameCanvas::keysReleased[entry] = true;
}

}  // namespace

void GameCanvas::keyPressed(int32_t code) {
    lastKeyTime = SysUtil::currentTimeMillis();
    // The range 65 to 122 takes in both letter cases and the six punctuation characters between
    // them.
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 122) || code == 8 || code == 10 || code == 13 ||
        code == 31 || code == 32) {
        lastChar = code;
    }
    // An open dialog swallows the key: neither the screen nor the tables see it, and lastChar is
    // zeroed so the character is not picked up later. The local pointer keeps the dialog alive if
    // its handler closes it.
    if (const std::shared_ptr<Dialog> dialog = currentDialog) {
        dialog->keyPress(code);
        lastChar = 0;
        return;
    }
    // The screen gets the raw code before any filtering, so it also sees keys without an entry and
    // blocked digits. If it switches screens here, the digit test below already judges the new
    // one.
    if (const std::shared_ptr<GameScreen> screen = currentScreen) screen->keyPress(code);
    const int32_t entry = entryOf(code);
    if (entry < 0) return;
    if (isConditionalDigit(code) && !digitKeysAllowed()) return;
    setPressed(entry);
    // Code 10 or -5 marks both 25 and 15. No code maps to 15 directly, so it is raised only
    // alongside 25.
    if (entry == 25) setPressed(15);   // enter and fire also raise the fire entry
}

void GameCanvas::keyReleased(int32_t code) {
    lastChar = 0;
    const int32_t entry = entryOf(code);
    if (entry < 0) return;
    switch (entry) {
        case 21:
        case 22:
        case 23:
        case 24:
        case 14:
        case 16:
            // The four arrow entries, 14 and 16 merely stop being held; their release is not
            // recorded in keysReleased.
            keysHeld[entry] = false;
            return;
        case 25:
            // Fire stays marked after enter goes up; whoever consumes fire clears it.
            setReleased(25);
            setPressed(15);
            return;
        default:
            break;
    }
    if (isConditionalDigit(code) && !digitKeysAllowed()) return;
    setReleased(entry);
}

// Starts a gesture as a possible tap. pointerClick stays true until a drag goes too far or the
// state is cleared, and the anchor set here is what pointerDragged measures from.
void GameCanvas::pointerPressed(int32_t x, int32_t y) {
    pointerTouched = true;
    pointerDown = true;
    pointerClick = true;
    pointerUp = false;
    pointerDragging = false;
    lastKeyTime = SysUtil::currentTimeMillis();
    pointerX = pressX = dragAnchorX = x;
    pointerY = pressY = dragAnchorY = y;
}

void GameCanvas::pointerDragged(int32_t x, int32_t y) {
    // Either axis alone can turn the tap into a drag. A move of exactly kTapSlop is still a tap,
    // which absorbs the jitter of a finger.
    if (std::abs(x - dragAnchorX) > kTapSlop || std::abs(y - dragAnchorY) > kTapSlop) {
        pointerDragging = true;
        pointerDown = true;
        pointerClick = false;
    }
    pointerX = x;
    pointerY = y;
    // The index steps before the write and wraps from 3 to 0, so it points at the newest entry
    // afterwards.
    dragTrailIndex = (dragTrailIndex + 1) % static_cast<int32_t>(dragTrail.size());
    dragTrail[static_cast<size_t>(dragTrailIndex)] = SpotRecord(x, y);
}

// pointerClick is left alone on purpose of the tap test: click and up together mean a tap, while
// after a real drag click is already false.
void GameCanvas::pointerReleased(int32_t x, int32_t y) {
    pointerUp = true;
    pointerDragging = false;
    pointerDown = false;
    GameScreen::pressedSoftKey = -1;
    pointerX = x;
    pointerY = y;
}

void GameCanvas::mouseMoved(int32_t x, int32_t y) {
    mouseX = x;
    mouseY = y;
}

void GameCanvas::scrollWheel(int32_t amount) {
    if (const std::shared_ptr<GamePanel> main = panel; main && main->isShown) main->scrollBy(amount);
}

// Also true after the release, until pointerUp is cleared, so a tap can be matched on the tick
// that handles it. Both edges count: x = 10 and w = 20 accept 10 to 30.
bool GameCanvas::isPointerIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    return (pointerDown || pointerUp) && x <= pointerX && pointerX <= x + w && y <= pointerY && pointerY <= y + h;
}

bool GameCanvas::isPointerHoldIn(int32_t x, int32_t y, int32_t w, int32_t h) { return isPointerIn(x, y, w, h); }

// Tests the mouse position, not the pointer, and needs no button down, which suits hovering.
bool GameCanvas::isPointerInRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    return x <= mouseX && mouseX <= x + w && y <= mouseY && mouseY <= y + h;
}

// Takes world coordinates and accepts 30 pixels below the view as well.
bool GameCanvas::isInWorldView(int32_t x, int32_t y) {
    const int32_t left = WorldScreen::camX, top = WorldScreen::camY;
    return left <= x && x <= left + WorldScreen::viewWidth && top <= y && y <= top + WorldScreen::viewHeight + 30;
}

void GameCanvas::clearKeyPressed() {
    keysPressed.fill(false);
    // The pending release goes too, so a tap already handled cannot trigger something else.
    pointerUp = false;
}

void GameCanvas::clearKeyHold() { keysHeld.fill(false); }

// Forgets the gesture and the world screen's drag start, but leaves the coordinates as they were.
void GameCanvas::clearPointerState() {
    pointerTouched = false;
    pointerDown = false;
    pointerClick = false;
    pointerUp = false;
    WorldScreen::dragStartX = 0;
    WorldScreen::dragStartY = 0;
    WorldScreen::dragActive = false;
}

// Starts a dust puff at the given point and tells whether it did. Direction 1 uses slot 0, any
// other value slot 1; a slot still playing refuses, so a running puff is never restarted halfway.
bool GameCanvas::checkTouchZone(int32_t direction, int32_t x, int32_t y) {
    if (lowGraphics) return false;
    const size_t slot = direction == 1 ? 0 : 1;
    if (puffFrame[slot] != -1) return false;
    puffFrame[slot] = 0;
    puffX[slot] = x;
    puffY[slot] = y;
    return true;
}

void GameCanvas::updateTwoLayers() {
    if (lowGraphics) return;
    for (size_t slot = 0; slot < 2; ++slot) {
        if (puffFrame[slot] == -1) continue;
        puffFrame[slot] += 1;
        // Frames run 0 to 4; the fifth update after the start reaches 5 and frees the slot with
        // -1.
        if (puffFrame[slot] > 4) puffFrame[slot] = -1;
        // Slot 0 drifts left and slot 1 right, both rising one pixel per update.
        puffX[slot] += slot == 0 ? -1 : 1;
        puffY[slot] -= 1;
    }
}

void GameCanvas::loadDustFrames() {
    if (lowGraphics) return;
    // The first image stands for the whole set, so later calls skip the loading and only reset the
    // puffs.
    if (!dustFrames[0][0]) {
        for (int32_t row = 0; row < 2; ++row) {
            for (int32_t column = 0; column < 5; ++column) {
                // Row 1, column 3 loads /e/d13.png. The five columns match the puff frames 0 to 4.
                dustFrames[static_cast<size_t>(row)][static_cast<size_t>(column)] =
                    loadImage("/e/d" + std::to_string(row) + std::to_string(column) + ".png");
            }
        }
    }
    puffFrame = {-1, -1};
    puffX = {0, 0};
    puffY = {0, 0};
}
