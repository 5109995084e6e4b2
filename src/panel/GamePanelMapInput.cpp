// Input of the task tab (its text scrolled by held keys, its map button) and of the world map
// (a key-driven cursor, and the picture panned by dragging).
#include <algorithm>
#include <cstdlib>

#include "device/MainPlatform.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/ScrollList.h"
#include "ui/SoundManager.h"
#include "world/WorldScreen.h"

namespace {

constexpr int32_t kKeyStep = 5;
constexpr int32_t kLineHeight = 12;
constexpr int32_t kTextTail = 60;      // the task text scrolls this far past its last line
constexpr int32_t kCursorMinX = 16, kCursorMaxX = 250, kCursorRangeY = 200;

int32_t keyUp() { return MainPlatform::isPC ? 21 : 2; }
int32_t keyDown() { return MainPlatform::isPC ? 22 : 8; }
int32_t keyLeft() { return MainPlatform::isPC ? 23 : 4; }
int32_t keyRight() { return MainPlatform::isPC ? 24 : 6; }
// The range check comes first, so a key number outside the table reads as not held.
bool held(int32_t key) { return key >= 0 && key < GameCanvas::kKeyCount && GameCanvas::keysHeld[static_cast<size_t>(key)]; }

}  // namespace

void GamePanel::updateTaskInput() {
    if (held(keyUp())) taskScrollY -= kKeyStep;
    if (held(keyDown())) taskScrollY += kKeyStep;
    // 30 lines in an area of 200 can scroll to 30 * 12 - 200 + 60 = 220. The inner max keeps the
    // upper bound from going below 0, as std::clamp requires.
    taskScrollY = std::clamp(taskScrollY, 0, std::max(0, taskLineCount * kLineHeight - contentHeight + kTextTail));
    if (const std::shared_ptr<ScrollList> list = scrollList) {
        // With touch the list keeps its own scroll position; otherwise it follows the keys.
        if (!GameCanvas::isTouch) list->scrollY = taskScrollY;
        list->pointerEvent();
    }
    mapButtonPressed = -1;
    if (!mapAvailable) return;
    const int32_t bx = contentX + contentWidth / 2;
    const int32_t by = contentY + contentHeight - (GameCanvas::height >= 301 ? 20 : 15);
    // The button reacts within 35 to each side of its centre and 15 above and below.
    const bool onButton = std::abs(GameCanvas::pointerX - bx) <= 35 && std::abs(GameCanvas::pointerY - by) <= 15;
    if (!onButton || WorldScreen::isMapRange53to62() || (scrollList && scrollList->isDown)) return;
    mapButtonPressed = 1;
    if (GameCanvas::pointerUp) {
        SoundManager::getInstance()->playButtonSound();
        fireCountdown = 2;
        // Clears the pointer so that this release is not handled a second time.
        GameCanvas::clearPointerState();
    }
}

void GamePanel::updateMapInput() {
    const int32_t midY = contentY + contentHeight / 2, midX = contentWidth / 2;
    if (held(keyUp())) {
        mapCursorY -= kKeyStep;
        // The origin is taken before the cursor is limited, so the picture follows the full step.
        // The clamp at the end of the method brings the origin back into range.
        mapOriginY = mapCursorY - midY;
        mapCursorY = std::max(mapCursorY, contentY);
    }
    if (held(keyDown())) {
        mapCursorY += kKeyStep;
        mapOriginY = mapCursorY - midY;
        mapCursorY = std::min(mapCursorY, contentY + kCursorRangeY);
    }
    if (held(keyLeft())) {
        mapCursorX -= kKeyStep;
        mapOriginX = mapCursorX - midX;
        if (mapCursorX < kCursorMinX) mapCursorX = kCursorMinX;
    }
    if (held(keyRight())) {
        mapCursorX += kKeyStep;
        mapOriginX = mapCursorX - midX;
        mapCursorX = std::min(mapCursorX, kCursorMaxX);
    }
    const int32_t px = GameCanvas::pointerX, py = GameCanvas::pointerY;
    if (GameCanvas::pointerDown) {
        isDragging = true;
        // The origin is saved once per drag. Taking it anew on each tick would add the whole
        // distance again and again.
        if (!mapDragging) {
            mapDragging = true;
            mapDragOriginX = mapOriginX;
            mapDragOriginY = mapOriginY;
        }
        // The picture moves with the pointer: pressed at 100 and dragged to 80 from an origin of
        // 50, the new origin is 50 + 100 - 80 = 70.
        mapOriginX = mapDragOriginX + GameCanvas::pressX - px;
        mapOriginY = mapDragOriginY + GameCanvas::pressY - py;
    }
    if (GameCanvas::pointerUp) {
        // The input step of this tick has already seen the flag: the release counts as one inside.
        isDragging = false;
        mapDragging = false;
        GameCanvas::pressX = px;
        GameCanvas::pressY = py;
        // Adding the origin turns the release point from screen into map coordinates, the same sum
        // that init uses.
        mapViewX = px + mapOriginX;
        mapViewY = py + mapOriginY;
    }
    if (GameCanvas::pointerClick) isDragging = false;
    // Applies to keys and dragging alike. A picture smaller than its area can have a negative
    // limit, which is raised to 0 to keep the bounds in order.
    mapOriginX = std::clamp(mapOriginX, 0, std::max(0, mapLimitX));
    mapOriginY = std::clamp(mapOriginY, 0, std::max(0, mapLimitY));
}
