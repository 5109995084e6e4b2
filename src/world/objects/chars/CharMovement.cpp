// Movement orders of a character and the waypoint under it.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/TileMap.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/MapWaypoint.h"

namespace {

int32_t sign(int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The waypoint under (x, y) that is a door with the given home-only mark.
std::shared_ptr<MapWaypoint> waypointAt(int32_t x, int32_t y, bool homeOnly) {
    const std::shared_ptr<Char>& me = Char::myChar;
    // No door is found while the hero is on task 0 before step 6, whichever character is asking.
    if (me && me->task && me->task->taskId == 0 && me->task->stepIndex < 6) return nullptr;
    const int32_t n = TileMap::waypoints.size();
    // the caption boxes stand at their waypoints' indexes
    const bool withCaptions = PopupBox::boxes.size() >= n;
    for (int32_t i = 0; i < n; ++i) {
        if (withCaptions) {
            const std::shared_ptr<PopupBox> box = PopupBox::boxes.elementAt(i);
            // A missing or hidden caption ends the whole search instead of skipping one waypoint,
            // so doors at later indexes are not found either.
            if (!box || !box->visible) return nullptr;
        }
        const std::shared_ptr<MapWaypoint> w = TileMap::waypoints.elementAt(i);
        if (!w) continue;
        // All four edges count as inside. Where two doors overlap, the one with the lower index
        // wins.
        if (w->minX <= x && x <= w->maxX && w->minY <= y && y <= w->maxY && w->isEnter &&
            w->isHomeOnly == homeOnly) {
            return w;
        }
    }
    return nullptr;
}

}  // namespace

void Char::moveTo(int32_t tx, int32_t ty, int32_t mode) {
    const int64_t dx = static_cast<int64_t>(tx) - x;
    const int64_t dy = static_cast<int64_t>(ty) - y;
    // Near targets are queued and far ones are jumped to: a dx of 100 is still walked, 101 is not.
    // The differences are 64-bit, so distant int32_t coordinates cannot overflow.
    if (mode == 1 || std::llabs(dx) > 100 || std::llabs(dy) > 300) {
        teleportFromX = x;
        teleportFromY = y;
        x = tx;
        y = ty;
        teleportTicks = 10;
        // Orders still queued lead from the old place and would pull the character back after the
        // jump.
        moveQueue.removeAllElements();
        moveTarget = nullptr;
        destY = 0;
        status = STATUS_WAIT;
        frame = 25;
        return;
    }
    int32_t kind = ScreenRect::kHorizontal;
    // Any vertical difference outranks the horizontal one, so a step of 20 right and 1 up is
    // queued as kUp, with 1 as its horizontal sign.
    if (dx == 0 && dy == 0) kind = ScreenRect::kStay;
    else if (dy < 0) kind = ScreenRect::kUp;
    else if (dy > 0) kind = ScreenRect::kDown;
    moveQueue.addElement(std::make_shared<ScreenRect>(tx, ty, kind, sign(dx)));
    // A second order arriving during STATUS_WAIT must not overwrite the status held before the
    // first.
    if (status != STATUS_WAIT) prevStatus = status;
    destY = 0;
    status = STATUS_WAIT;
}

// Sets only the ghost that Char::paint draws at the place left behind; the character itself does
// not move.
void Char::setLastPosition(int32_t px, int32_t py, int32_t ticks) {
    teleportFromX = px;
    teleportFromY = py;
    teleportTicks = ticks;
}

void Char::startBlink(int16_t px, int16_t py, int8_t kind) {
    blinkPending = true;
    blinkX = px;
    blinkY = py;
    blinkTicks = 0;
    blinkKind = kind;
    // Closing the panels and dropping the focus on map 113 concern the hero alone.
    if (!isMe) return;
    if (GameCanvas::panel) GameCanvas::panel->goBack();
    if (GameCanvas::panel2) GameCanvas::panel2->goBack();
    if (TileMap::mapId == 113) {
        charFocus = nullptr;
        pkType = 0;
    }
}

std::shared_ptr<MapWaypoint> Char::findWaypoint() const { return waypointAt(x, y, true); }

std::shared_ptr<MapWaypoint> Char::findNearWaypoint() const { return waypointAt(x, y, false); }
