// The status handlers of a character, the operations that start statuses, the skill hold
// states and the map-exit test.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "device/RandomGen.h"
#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "panel/EffectObjectB.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/MapWaypoint.h"

namespace {

constexpr int32_t kTile = 24;
constexpr int64_t kHoldLimitMs = 10000;   // no hold lasts longer, whatever holdMs says
// Measured in stateTicks, not in calls: counted from 0, the hold phase adds 2 a call and ends
// after 250 calls, while the rise phase adds 1 and ends after 500.
constexpr int32_t kStateTicksEnd = 500;
constexpr int32_t kCompanionMap = 50;
constexpr int32_t kCompanionGap = 45;

bool ground(int32_t px, int32_t py) { return TileMap::tileTypeAt(px, py, TileMap::T_TOP); }
bool flagAt(int32_t px, int32_t py, int32_t flag) { return TileMap::tileTypeAt(px, py, flag); }
int32_t floorOf(int32_t v) { return TileMap::tileFloor(v); }

void sendMove() { RequestSender::getInstance()->charMove(); }

bool leftReported(const Char& c) { return c.x != c.sentX || c.y != c.sentY; }

void landingDust(const Char& c) {
    if (GameCanvas::instance) GameCanvas::instance->checkTouchZone(c.dir, c.x - c.dir * 8, c.y);
}

void stepEffect(Char& c, int32_t kind) {
    c.spawnStepEffect(kind);
}

void worldEffect(int32_t id, int32_t x, int32_t y) {
    EffectTable::addEffect(std::make_shared<EffectTemplate>(id, x, y, 3, 1, 1));
}

RandomGen& castRandom() {
    static RandomGen r;
    return r;
}

bool every(int32_t n) { return GameCanvas::gameTick % n == 0; }

// Ends a recovery a run or a jump interrupts.
void endRecovery(Char& c) {
    if (!c.recovering) return;
    c.recovering = false;
    RequestSender::getInstance()->requestCommandNeg45(3);
}

// Stops a falling or jumping character at a wall it is at most 12 px into.
void fallWalls(Char& c) {
    if (c.dir == 1) {
        const int32_t wx = c.x + c.halfWidth;
        // With the leading edge at 250 and a tile border at 240, the edge is 10 px in and goes
        // back to 240; at 255 it is 15 px in and the character is left where it is.
        if (flagAt(wx, c.y - 1, TileMap::T_LEFT) && wx - floorOf(wx) <= 12) {
            c.vx = 0;
            c.x = floorOf(wx) - c.halfWidth;
        }
    } else {
        const int32_t wx = c.x - c.halfWidth;
        if (flagAt(wx, c.y - 1, TileMap::T_RIGHT) && floorOf(wx) + kTile - wx <= 12) {
            c.vx = 0;
            c.x = floorOf(wx + kTile) + c.halfWidth;
        }
    }
}

// Keeps vx from carrying the character past its move target's x.
void clipToTarget(Char& c) {
    if (!c.moveTarget) return;
    const int32_t tx = c.moveTarget->x;
    // With x 100, vx 8 and the target at 105, vx becomes 5. Both callers have already moved x, so
    // the cut speed counts from the next tick. A character already past the target gets a speed
    // back towards it.
    if ((c.vx > 0 && c.x + c.vx > tx) || (c.vx < 0 && c.x + c.vx < tx)) c.vx = tx - c.x;
}

void waitHere(Char& c) {
    c.status = Char::STATUS_WAIT;
    c.vx = 0;
    c.vy = 0;
    c.statusTick = 0;
    // destX and destY double as tick counters in the fly and wait handlers, so a new wait must
    // start them from 0.
    c.destX = 0;
    c.destY = 0;
}

// A quarter of the way to (destX, destY), after a rise of 9, 8 ... 3 px; true on arrival.
bool closeIn(Char& c) {
    // Integer division makes the last steps 0: 3 px left gives 3 / 4 = 0, so arrival has to allow
    // 3 px across before it snaps to the exact point. statusTick must be 0 when the move starts,
    // or the opening rise, 42 px in all, is cut short.
    c.x += (c.destX - c.x) / 4;
    if (c.statusTick < 7) c.y += c.statusTick - 9;
    else c.y += (c.destY - c.y) / 4;
    ++c.statusTick;
    if (std::abs(c.destX - c.x) > 3 || std::abs(c.destY - c.y) > 9) return false;
    c.x = c.destX;
    c.y = c.destY;
    return true;
}

int32_t speedFactor(const Char& c) { return !c.isMe && c.transform == 1 ? 2 : 1; }

bool pastHoldTime(const Char& c) {
    // stateStartMs must be set when the hold begins. A holdMs of 4000 ends it after 4 seconds, one
    // of 15000 after 10.
    const int64_t limit = std::min<int64_t>(c.holdMs, kHoldLimitMs);
    return SysUtil::currentTimeMillis() - c.stateStartMs > limit;
}

void clearPanelChar(const std::shared_ptr<GamePanel>& panel) {
    if (panel) panel->otherChar = nullptr;
}

}  // namespace

void Char::runStatusHandler() {
    // One handler runs per call. A status set inside a handler takes effect with the next call,
    // and a status without a case here leaves the character as it is.
    switch (status) {
        case STATUS_STAND: updateStand(); break;
        case STATUS_RUN: updateRun(); break;
        case STATUS_JUMP: updateJump(); break;
        case STATUS_FALL: updateFall(); break;
        case STATUS_DYING: updateDying(); break;
        case STATUS_WAIT: updateWait(); break;
        case STATUS_FLY: updateFly(); break;
        case STATUS_DEAD: updateDead(); break;
        case STATUS_FLY_TO: updateFlyTo(); break;
        default: break;
    }
}

void Char::updateStand() {
    vx = 0;
    vy = 0;
    if (++statusTick > 30) statusTick = 0;
    frame = statusTick % 15 > 4 ? 1 : 0;
    markSteppedTiles();
    if (!isMe && ++destY > 50) moveTarget = nullptr;
    updateAura();
    if (!isMe || TileMap::mapId != kCompanionMap || WorldScreen::charList.size() == 0) return;
    const std::shared_ptr<Char> companion = WorldScreen::charList.elementAt(0);
    if (!companion || companion->status == STATUS_RUN) return;
    if (!companion->moveTarget && companion->moveQueue.size() == 0) {
        const int32_t side = companion->x < x ? -1 : 1;
        int32_t tx = x + side * kCompanionGap;
        // Hero at 200 and companion at 300 gives side 1 and a goal of 245. A companion already at
        // 240 is within 10 px of that, so it is sent to 155 on the other side.
        if (std::abs(companion->x - tx) <= 10) tx = x - side * kCompanionGap;
        companion->moveTo(tx, y, 0);
    }
    if (every(100)) companion->showChat("Cắc cùm cum");
}

void Char::updateRun() {
    if (isInCameraView()) {
        const std::shared_ptr<SoundManager> sound = SoundManager::getInstance();
        if (transform != 0) sound->playSoundO(footstepVolume());
        else sound->playSoundN(footstepVolume());
    }
    endRecovery(*this);
    charging = false;
    stillTicks = 0;
    if (++statusTick > 9) {
        statusTick = 0;
        dashBoost = 0;
    }
    frame = statusTick / 2 + 2;
    // Taken before the step, so that the test near the end can tell whether the step led away from
    // the target: 5 px before and 7 px after means it was passed.
    const int32_t targetDistance = moveTarget ? std::abs(moveTarget->x - x) : 0;
    int32_t step = vx * speedFactor(*this);
    if (flagAt(x, y - 1, TileMap::T_WATER)) step /= 2;
    x += step;

    const bool wallRight = dir == 1 && flagAt(x + halfWidth, y - halfHeight, TileMap::T_LEFT);
    const bool wallLeft = dir != 1 && flagAt(x - halfWidth - 1, y - halfHeight, TileMap::T_RIGHT);
    if (wallRight || wallLeft) {
        if (!isMe) {
            waitHere(*this);
            return;
        }
        vx = 0;
        // Puts the body edge exactly on the tile border. Going left with the probe at 95, the tile
        // starts at 72, so x becomes 72 + 24 + halfWidth and the left edge rests at 96.
        x = wallRight ? floorOf(x + halfWidth) - halfWidth : floorOf(x - halfWidth - 1) + kTile + halfWidth;
    }
    if (isMe) {
        // The hero's speed wears off by 1 a tick, so a run lasts only while something keeps
        // setting vx. At 0 the hero stands and sends the position if x differs from the last
        // report, though the ground test below can still turn this into a fall.
        if (vx > 0) --vx;
        else if (vx < 0) ++vx;
        if (vx == 0) {
            status = STATUS_STAND;
            if (x != sentX) sendMove();
        }
    }
    if (!ground(x, y)) {
        if (!isMe) {
            status = STATUS_WAIT;
            return;
        }
        status = STATUS_FALL;
        frame = 7;
        destX = 0;
        vx = dir * 3;
        hoverTicks = 0;
        if (leftReported(*this)) sendMove();
        return;
    }
    if (!isMe && moveTarget && std::abs(moveTarget->x - x) > targetDistance) {
        status = STATUS_WAIT;
        return;
    }
    landingDust(*this);
    markSteppedTiles();
    stepEffect(*this, 2);
}

void Char::updateJump() {
    checkMountCall();
    endRecovery(*this);
    stepEffect(*this, 3);
    x += vx;
    y += vy;
    if (y < 0) {
        y = 0;
        vy = -1;
    }
    // vy climbs to 0 and no further, so this handler covers just the rise. Starting at -10 the
    // moves are 10, 9 ... 1 px, 55 px over ten ticks. Touching the map's top sets vy to -1, which
    // becomes 0 here and ends the jump in the same tick.
    vy = std::min(vy + 1, 0);
    if (!isMe) clipToTarget(*this);
    fallWalls(*this);
    if (vy == 0) {
        // only the hero flies on from the top of a jump
        if (isMe) startFly();
        else status = STATUS_WAIT;
        return;
    }
    if (isMe && !exitRequested && isAtMapExit()) {
        // The position goes out before the exit request. exitRequested then blocks a repeat on the
        // following ticks; setPositionFromServer and updateFlyTo clear it.
        sendMove();
        if (TileMap::mapId == 39 || TileMap::mapId == 40 || TileMap::mapId == 41) {
            RequestSender::getInstance()->requestCommandNeg33();
        } else {
            RequestSender::getInstance()->requestCommandNeg23();
        }
        exitRequested = true;
        inputLocked = true;
        GameCanvas::clearKeyHold();
        GameCanvas::clearKeyPressed();
        TopNotice::showNotice();
        return;
    }
    if (status != STATUS_FLY_TO && (flagAt(x, y - height + 24, TileMap::T_CEILING) || y < 0)) {
        status = STATUS_FALL;
        hoverTicks = 0;
        vy = 1;
        statusTick = 0;
        destX = 0;
        destY = 0;
        // Moves the character down to a tile border 2 to 25 px lower: y 100 becomes 125 and then
        // 120.
        y = floorOf(std::max(y, 0) + 25);
        GameCanvas::clearKeyHold();
        return;
    }
    if (destY < 0) ++destY;
    frame = 7;
    if (!isMe && moveTarget && y > moveTarget->y) status = STATUS_WAIT;
}

void Char::updateFall() {
    if (holding) return;
    stillTicks = 0;
    if (y + 4 >= TileMap::pixelHeight) {
        status = STATUS_STAND;
        if (isMe) SoundManager::getInstance()->playSoundB();
        vx = 0;
        vy = 0;
        destY = 0;
        return;
    }
    // a flight only comes down on ground at or below where it started
    const bool mayLand = flightStartY == 0 || y >= flightStartY;
    // Catches a character that is exactly on a tile border before it moves; the check after the
    // move catches one that crosses a border. flightStartY 0 means no flight is being tracked.
    if (y % kTile == 0 && mayLand && ground(x, y)) {
        flightStartY = 0;
        if (isMe) {
            status = STATUS_STAND;
            if (leftReported(*this)) sendMove();
        } else {
            status = STATUS_WAIT;
            frame = 0;
            landingDust(*this);
            stepEffect(*this, 1);
        }
        return;
    }
    // While ticks are left there is no gravity and no sideways move. Of ten ticks six go up and
    // four down, so 40 ticks end 8 px higher.
    if (hoverTicks > 0) {
        --hoverTicks;
        y += hoverTicks % 10 < 6 ? -1 : 1;
        return;
    }
    x += vx;
    frame = vy < -4 ? 7 : 12;
    if (!isMe) clipToTarget(*this);
    vy = std::min(vy + 1, 8);
    // A playing skill holds y still while vy goes on growing up to 8, so the fall resumes at that
    // speed afterwards.
    if (!skillAnim) y += vy;
    fallWalls(*this);
    if (vy > 3) {
        // Looks 3 px ahead so that the feet stop on the border and not inside the tile: y 238
        // looks at 241 and is set to 240. A step that ends at 241 is pulled back to 240 likewise.
        const int32_t top = floorOf(y + 3);
        if ((flightStartY == 0 || top >= flightStartY) && ground(x, y + 3)) {
            y = top;
            flightStartY = 0;
            statusTick = 0;
            destX = 0;
            destY = 0;
            if (isMe) {
                status = STATUS_STAND;
                SoundManager::getInstance()->playSoundB();
                landingDust(*this);
                stepEffect(*this, 1);
                if (leftReported(*this)) sendMove();
            } else {
                status = STATUS_WAIT;
                frame = 0;
                landingDust(*this);
                stepEffect(*this, 1);
            }
            return;
        }
    }
    frame = 12;
    if (isMe) return;
    if (ground(x, y + 1)) frame = 0;
    if (moveTarget && y > moveTarget->y) status = STATUS_WAIT;
}

void Char::updateDying() {
    endRecovery(*this);
    charging = false;
    frame = 23;
    if (!closeIn(*this)) return;
    status = STATUS_DEAD;
    if (!isMe) return;
    WorldScreen::getInstance()->resetWorldState();
    sendMove();
}

void Char::startDying(int32_t px, int32_t py) {
    meditating = false;
    transform = 0;
    if (isMe && pendingDeath) return;
    if (isMe) {
        lockMove = true;
        for (const std::shared_ptr<Char>& c : WorldScreen::charList) {
            if (c) c->fightPartnerId2 = -9999;
        }
        clearPanelChar(GameCanvas::panel);
        clearPanelChar(GameCanvas::panel2);
    }
    fightPartnerId = -9999;
    fightPartnerId2 = -9999;
    hp = 0;
    statusTick = 0;
    destX = px;
    destY = py;
    // Must be set before clearState, which would release lockMove for a hero that is neither dying
    // nor dead.
    status = STATUS_DYING;
    const bool skill14 = mySkill && mySkill->template_ && mySkill->template_->id == 14;
    // With skill 14 the hold flags stay set, so updateHoldStates can bring that skill to its end
    // while the hero is dying.
    if (isMe && !skill14) clearState();
    pkType = 0;
}

void Char::updateWait() {
    if (hurtTicks == 0) frame = 0;
    if (hurtTicks > 0) {
        if (prevStatus == STATUS_FLY) {
            x += vx;
        } else if (frame == 0 || frame == 1) {
            if (++statusTick > 10) statusTick = 1;
            frame = statusTick < 7 ? 1 : 0;
        }
    }
    // Without hurt ticks the frame was just set to 0, so the frame test holds the fall back only
    // during a hurt.
    if (frame != 7 && frame != 12 && !ground(x, y + 1)) {
        frame = 7;
        status = STATUS_FALL;
        vx = 0;
        vy = 0;
        return;
    }
    if (isMe) return;
    // A tick counter here, not a height. Counted from 0, the 51st tick gives up a target that was
    // not reached and starts the count again.
    ++destY;
    if (destY >= 11) {
        if (ground(x, y + 1)) frame = 0;
        else y += 5;
    }
    if (destY > 50) {
        moveTarget = nullptr;
        destY = 0;
    }
}

void Char::updateFly() {
    checkMountCall();
    if (status != STATUS_FLY_TO && (flagAt(x, y - height + 24, TileMap::T_CEILING) || y < 0)) {
        y = std::max(y, height);
        moveTarget = nullptr;
        status = STATUS_FALL;
        frame = 7;
        vx = 0;
        destX = 0;
        return;
    }
    if (++statusTick > 8) {
        statusTick = 0;
        if (!isMe) {
            // Others fly in bursts: takeQueuedMove sets the speed and statusTick 0, eight ticks
            // move at that speed, and the ninth drops it to the least speed below.
            vx = 0;
            vy = 0;
        }
        dashBoost = 0;
    }
    frame = 8;
    if (isMe) {
        if (std::abs(vx) <= 4) {
            frame = 7;
            if (moveTarget) {
                const int64_t dx = std::abs(static_cast<int64_t>(moveTarget->x) - x);
                const int64_t dy = std::abs(static_cast<int64_t>(moveTarget->y) - y);
                if (dy * 10 < dx || (dy > 32 && dx > 48 && dy < dx)) frame = 8;
            }
        }
        if (!moveTarget) vy = std::clamp(vy, 0, 16);
    } else {
        const int32_t least = transform == 1 ? 4 : 2;
        if (std::abs(vx) < least) vx = dir * least;
        if (vy != 0) frame = 7;
        if (std::abs(vx) <= 2 && ++destX > 32) {
            status = STATUS_FALL;
            destX = 0;
            return;
        }
    }
    if (dir == 1 && flagAt(x + halfWidth, y - 1, TileMap::T_LEFT)) {
        vx = 0;
        x = floorOf(x + halfWidth) - halfWidth;
        // Level flight into a wall can't get further, so the target is dropped. With vy set the
        // target stays, as the climb may clear the wall.
        if (vy == 0) moveTarget = nullptr;
    } else if (dir != 1 && flagAt(x - halfWidth - 1, y - 1, TileMap::T_RIGHT)) {
        vx = 0;
        x = floorOf(x - halfWidth - 1) + kTile + halfWidth;
        if (vy == 0) moveTarget = nullptr;
    }
    const int32_t m = speedFactor(*this);
    const int32_t oldY = y;
    x += vx * m;
    y += vy * m;
    if (y == oldY && !mounted) {
        hoverBob();
        if (stillTicks > 20) {
            hoverTicks = 10;
            if (every(3)) {
                if (dir == 1) EffectObjectB::createEffect(111, x - 17, y + bobOffset + 13, 1);
                else EffectObjectB::createEffect(111, x + 27, y + bobOffset + 13, 1, GraphicsContext::TRANSFORM_MIRROR);
            }
        }
    } else if (y != oldY) {
        stillTicks = 0;
    }
    if (!isMe) return;
    if (vx > 0) --vx;
    else if (vx < 0) ++vx;
    if (vx == 0 && vy == 0) {
        status = STATUS_FALL;
        checkFloatAfterFlight();
        sendMove();
    }
    // Two probes 20 px apart can't miss a 24 px tile between them. Near ground the flight turns
    // into a fall, and flightStartY 0 lets it land at any height.
    if (ground(x, y + 20) || ground(x, y + 40)) {
        if (vy == 0) hoverTicks = 0;
        flightStartY = 0;
        vx = 0;
        vy = 0;
        statusTick = 0;
        destX = 0;
        status = STATUS_FALL;
        stepEffect(*this, 3);
    }
    if (std::abs(x - sentX) > 96 || std::abs(y - sentY) >= 25) sendMove();
}

void Char::startFly() {
    status = STATUS_FLY;
    // Taken before y is shifted, so landing is judged against the true start. y 130 gives
    // flightStartY 130 and then y 120 + 12 = 132, which is off the tile borders updateFall tests
    // for.
    flightStartY = y;
    vx = dir * 4;
    vy = 0;
    statusTick = 0;
    destX = 0;
    destY = 0;
    y = floorOf(y) + 12;
    if (isMe && (std::abs(x - sentX) > 96 || std::abs(y - sentY) >= 25)) sendMove();
}

void Char::checkFloatAfterFlight() {
    for (int32_t d = kTile; d <= 144; d += kTile) {
        if (y + d >= TileMap::pixelHeight || ground(x, y + d)) return;
    }
    hoverTicks = 40;
}

void Char::updateDead() {
    if (++statusTick > 30) statusTick = 0;
    frame = statusTick % 15 > 4 ? 1 : 0;
}

void Char::updateFlyTo() {
    TopNotice::clearNotice();
    GameCanvas::clearPointerState();
    moveTarget = nullptr;
    frame = 23;
    if (!closeIn(*this)) return;
    status = STATUS_STAND;
    destY = 0;
    exitRequested = false;
    sendMove();
}

void Char::setPositionFromServer(int32_t px, int32_t py) {
    TopNotice::clearNotice();
    moveTarget = nullptr;
    // At the same height the move is instant; otherwise updateFlyTo glides there, and statusTick 0
    // gives closeIn its full rise.
    if (py == y) {
        x = px;
        exitRequested = false;
        inputLocked = false;
        return;
    }
    statusTick = 0;
    destX = px;
    destY = py;
    status = STATUS_FLY_TO;
    if (isMe) {
        sentX = px;
        sentY = py;
    }
}

bool Char::isAtMapExit() const {
    const int32_t map = TileMap::mapId;
    const bool homeMap = map == 45 || map == 46 || map == 48;
    // Tested before the cutscene and blockExits checks, so the bottom 48 px of these maps count as
    // an exit even then.
    if (homeMap && y >= TileMap::pixelHeight - 48) return true;
    if (inCutscene || blockExits) return false;
    for (const std::shared_ptr<MapWaypoint>& w : TileMap::waypoints) {
        if (!w) continue;
        if (w->minX <= x && x <= w->maxX && w->minY <= y && y <= w->maxY) return true;
        const bool loose = map == 47 || (homeMap && pkType == 0);
        if (loose && w->minX < x && x < w->maxX && y <= w->minY + w->maxY) return true;
    }
    return false;
}

bool Char::isSafeMap() {
    switch (TileMap::mapId) {
        case 1: case 10: case 17: case 22: case 27: case 32: case 38: case 43: case 48: case 72: return true;
        default: return false;
    }
}

// kind 0 keeps the monster, 1 the NPC, 2 the character and 3 the item; any other value, such as
// the -1 of dropLinks, clears all four.
void Char::clearFocusExcept(int32_t kind) {
    if (kind != 0) mobFocus = nullptr;
    if (kind != 1) npcFocus = nullptr;
    if (kind != 2) charFocus = nullptr;
    if (kind != 3) itemFocus = nullptr;
}

void Char::dropLinks() {
    clearFocusExcept(-1);
    pet = nullptr;
    heldChar = nullptr;
    heldMob = nullptr;
    targetCursors.clear();
    attackedMonsters.clear();
    attackedChars.clear();
    focusList.removeAllElements();
}

void Char::clearMyChar() {
    // Characters that focus each other hold shared pointers both ways and would keep each other
    // alive, so the links are cut before the hero is let go.
    if (myChar) myChar->dropLinks();
    myChar = nullptr;
}

void Char::clearNpcFocus() {
    npcFocus = nullptr;
    if (GameCanvas::menu && GameCanvas::menu->showing) return;
    npcSpeech = nullptr;
}

void Char::startHurt() {
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    world->hpFlash = true;
    world->hpFlashTicks = 0;
    world->mpFlash = true;
    world->mpFlashTicks = 0;
    // updateAfterHandler shows the hurt frame for these six ticks; the bar hold makes update keep
    // shownHp for 20 ticks before it slides down.
    hurtTicks = 6;
    EffectObjectB::createEffect(8, *this, 1);
    hpBarHold = true;
    hpBarHoldTicks = 0;
}

void Char::clearState() {
    castDone = false;
    castRise = false;
    castHold = false;
    skipPaint = false;
    if (isMe && status != STATUS_DYING && status != STATUS_DEAD) lockMove = false;
    WorldScreen::getInstance()->attackRepeat = 0;
}

bool Char::updateHoldStates() {
    if (!castHold && !castRise) return false;
    pullPath.clear();
    moveTarget = nullptr;
    if (castHold) {
        frame = 17;
        if ((race == 0 || race == 1) && isMe && !ground(x, y)) frame = 12;
        if (race == 2) {
            if (every(3)) worldEffect(154, x, y - height / 2 + 10);
            if (every(5)) worldEffect(114, x + castRandom().next(40) - 20, y + castRandom().next(40) - 20);
        } else if (race == 1 && every(2)) {
            worldEffect(70, x - dir * 18, y - height / 2 + 8);
            worldEffect(70, x + dir * 23, y - height / 2 + 15);
        }
        if (pastHoldTime(*this)) {
            // Clears castHold before the effect runs, so the next tick does not start the effect a
            // second time.
            clearState();
            holdSkillTakesEffect();
            if (race == 2 && status != STATUS_DYING && status != STATUS_DEAD) {
                WorldScreen::getInstance()->startShockwave(x, y);
            }
            return true;
        }
        stateTicks += 2;
        if (stateTicks >= kStateTicksEnd) clearState();
        return true;
    }
    if (flagAt(x, y - height, TileMap::T_CEILING)) {
        clearState();
        return true;
    }
    if (holdTicks < 20) {
        // Twenty ticks at 3 px lift the character 60 px. The hold clock starts on the last of
        // them, so the rise doesn't eat into holdMs.
        ++holdTicks;
        if (status != STATUS_DYING && status != STATUS_DEAD) status = STATUS_JUMP;
        vy = -3;
        y -= 3;
        frame = 7;
        if (holdTicks == 20) stateStartMs = SysUtil::currentTimeMillis();
    } else {
        frame = 32;
        if (race == 0 && every(3)) worldEffect(153, x, y - height);
        if (pastHoldTime(*this)) {
            // castRise is dropped alone, because clearState would also reset skipPaint and
            // castDone.
            castRise = false;
            if (isMe) skipPaint = true;
            castDone = true;
            holdSkillTakesEffect();
            return true;
        }
    }
    if (++stateTicks >= kStateTicksEnd) clearState();
    return true;
}

void Char::hoverBob() {
    ++bobStep;
    bobOffset += bobDown ? -1 : 1;
    ++stillTicks;
    if (bobStep > 9) {
        bobStep = 0;
        bobDown = !bobDown;
    }
}

float Char::footstepVolume() const {
    if (isMe) return 0.1f;
    const std::shared_ptr<Char>& me = myChar;
    if (me && std::abs(static_cast<int64_t>(me->x) - x) < 50) return 0.1f;
    return 0.05f;
}
