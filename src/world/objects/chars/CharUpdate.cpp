// The per-tick update of a character and the operations it runs: shadow, pet, effects, face
// animation, skill sounds, name overlap, the stand aura, run dust, stepped tiles and the mount.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "panel/EffectObjectB.h"
#include "panel/GamePanel.h"
#include "ui/ChatBubble.h"
#include "ui/Command.h"
#include "ui/FlyingEffect.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/TimedTextRecord.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/chars/DirectedEffect.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/TimedEffectRecord.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

constexpr int32_t kTile = 24;
constexpr int32_t kBlinkHead = 934;
constexpr int32_t kSpecialHeadWrap = 10000;
constexpr int32_t kMountTickWrap = 1000;
constexpr int32_t kFocusButtonAction = 11111;

bool ground(int32_t px, int32_t py) { return TileMap::tileTypeAt(px, py, TileMap::T_TOP); }
bool every(int32_t n) { return GameCanvas::gameTick % n == 0; }

void sendMove() { RequestSender::getInstance()->charMove(); }

void tableEffect(int32_t id, int32_t x, int32_t y, int32_t a, int32_t b, int32_t c) {
    EffectTable::addEffect(std::make_shared<EffectTemplate>(id, x, y, a, b, c));
}
void tableEffect(int32_t id, int32_t x, int32_t y) { tableEffect(id, x, y, 3, 1, 1); }

void panelEffectAt(int32_t id, int32_t x, int32_t y) {
    EffectObjectB::createEffect(id, x, y, 1);
}
void panelEffectOn(int32_t id, Char& c) {
    EffectObjectB::createEffect(id, c, 1);
}

void landingDust(const Char& c) {
    if (GameCanvas::instance) GameCanvas::instance->checkTouchZone(c.dir, c.x - c.dir * 8, c.y);
}

void faceTowards(Char& c, int32_t tx) {
    if (tx > c.x) c.dir = 1;
    else if (tx < c.x) c.dir = -1;
}

// Saturates instead of wrapping, so sums made in 64 bits come back as the nearest int32_t limit.
int32_t clampInt(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool onGroundStatus(int32_t status) {
    return status == Char::STATUS_STAND || status == Char::STATUS_RUN || status == Char::STATUS_WAIT;
}

bool soundingSkill(int32_t id) {
    return (id >= 0 && id <= 6) || (id >= 14 && id <= 20) || (id >= 28 && id <= 34) || (id >= 63 && id <= 69);
}

}  // namespace

// States are tried in a fixed order, and one that applies ends the tick: a pending blink, then
// actionsLocked, then charging, meditating or a held skill, then being held or holding. Past them
// the tick runs regeneration, movement, the status handler and the after-steps. Movement must come
// before runStatusHandler because it picks the status and speed the handler carries out, and
// updateAfterHandler must follow because its hurt frame replaces the handler's.
void Char::update() {
    if (frozen || paused) return;
    if (const std::shared_ptr<CharFollower> f = follower) {
        if (every(3)) {
            f->targetX = dir == 1 ? x - 20 : x + 20;
            f->targetY = y - 40;
            f->dir = x < f->x ? -1 : 1;
            // The target is kept 100 px from both map edges. The inner max matters on maps under
            // 200 px wide, where std::clamp would get a low bound above the high one, which is
            // undefined.
            f->targetX = std::clamp(f->targetX, 100, std::max(100, TileMap::pixelWidth - 100));
        }
        f->update();
    }
    // NPCs carry no hit points: only players die of them.
    if (!isMe && hp < 1 && clanId != -100 && status != STATUS_DYING && status != STATUS_DEAD &&
        !dynamic_cast<const Npc*>(this))
        startDying(static_cast<int16_t>(x), static_cast<int16_t>(y));
    if (hpBarHold) {
        if (++hpBarHoldTicks > 19) {
            hpBarHold = false;
            hpBarHoldTicks = 0;
        }
    } else if (hp < shownHp) {
        // Each tick closes half the gap and at least 1, so the bar does reach hp: 200 falling to
        // 100 shows 150, 125, 113 and so on. A gain in hp shows at once.
        shownHp -= std::max<int32_t>(1, clampInt((static_cast<int64_t>(shownHp) - hp) / 2));
    } else {
        shownHp = hp;
    }
    if (countdown != 0) {
        const int64_t now = SysUtil::currentTimeMillis();
        if (now - countdownStepMs >= 1000) {
            countdownStepMs = now;
            --countdown;
        }
    }
    // Other characters stop here, yet their bars and countdown have already been kept up.
    if (!isMe && WorldScreen::freezeOthers) return;

    if (skillState41 && every(10)) tableEffect(41, x, y, 3, 1, 1);
    if (burstOnce) {
        burstOnce = false;
        tableEffect(39, x, y, 3, 3, 1);
    }
    if (skillState40 && every(5)) panelEffectOn(113, *this);
    if (hasAura33) {
        // A fresh effect replaces the old one on every fifth tick, and the current one is moved
        // along with the character on the ticks between.
        if (every(5)) auraEffect = std::make_shared<EffectTemplate>(33, x, y + 37, 3, 3, 1);
        if (auraEffect) {
            auraEffect->update();
            auraEffect->x = x;
            auraEffect->y = y + 37;
        }
    }
    if (charFocus && charFocus->y < 0) charFocus = nullptr;
    if (invisible) ++invisibleTicks;
    if (hasAura114 && every(25)) panelEffectOn(114, *this);

    if (blinkPending) {
        // Until blinkTicks is 0 the rest of the tick is skipped, so the character neither moves
        // nor acts.
        if (blinkTicks != 0) return;
        blinkPending = false;
        blinkTicks = 0;
        x = blinkX;
        y = blinkY;
        statusTick = destX = destY = 0;
        if (blinkKind == 1) {
            if (isMe) {
                // Counts the new place as reported, or a long blink would trip the distance test
                // in updateHeroMovement.
                sentX = x;
                sentY = y;
            }
            moveTarget = nullptr;
        }
        tableEffect(blinkKind == 1 ? 173 : 60, x, y);
        status = ground(x, y) ? STATUS_STAND : STATUS_FALL;
        return;
    }

    updateSkillSound();
    if (actionsLocked) return;
    if (updateExclusiveStates()) return;
    updateFocusButton();
    if (trackShadow) updateShadow();
    if (inCutscene) return;

    if (const std::shared_ptr<ChatBubble> bubble = chatBubble) bubble->update();
    if (teleportTicks > 0) --teleportTicks;
    // Counts down on every second tick. 31 and 61 are where the higher ranges stop: 40 runs down
    // to 31 and then goes to 0, while 20 runs straight down.
    if (every(2) && blinkFrames > 0) blinkFrames = (blinkFrames == 31 || blinkFrames == 61) ? 0 : blinkFrames - 1;

    updateHitCursors();
    updatePet();
    if (const std::shared_ptr<DirectedEffect> d = directedEffect) d->update();
    if (const std::shared_ptr<FlyingEffect> f = flyingEffect) f->update();
    updateSkillAnimation();

    if (updateHeldStates()) return;
    updateRegeneration();

    if (cameraFollows) {
        WorldScreen::camTargetX = x - WorldScreen::halfViewWidth;
        if (!GameCanvas::isWide240) WorldScreen::camTargetX += dir * WorldScreen::sixthViewWidth;
        WorldScreen::camTargetY = y - WorldScreen::twoThirdsViewHeight;
    }
    tick100 = (tick100 + 1) % 100;

    if (isMe) {
        if (updateHeroMovement()) return;
    } else {
        updateOtherMovement();
    }
    runStatusHandler();
    updateAfterHandler();
    if (status != STATUS_FLY) bobOffset = 0;
    updateRecovery();
    updateRise();
    updateMount();
    updateEffects();
    updateBlink();
    if (isSpecialHead(head)) {
        if (++specialHeadTicks > kSpecialHeadWrap) specialHeadTicks = 0;
    } else {
        specialHeadTicks = 0;
    }
}

bool Char::updateExclusiveStates() {
    if (charging) {
        if (every(5)) panelEffectAt(113, x, y);
        frame = 23;
        const int64_t now = SysUtil::currentTimeMillis();
        if (now - chargeStepMs >= 1000) {
            chargeStepMs = now;
            // Tested after the decrement, so chargeTicks 3 lasts four steps of a second or more:
            // 2, 1, 0, -1.
            if (--chargeTicks < 0) {
                holdMs = 0;
                charging = false;
                if (isMe) {
                    lockMove = false;
                    WorldScreen::chargeFlagA = false;
                    WorldScreen::chargeFlagB = false;
                }
            }
        }
        const int32_t size = TileMap::tileSize > 0 ? TileMap::tileSize : kTile;
        if (TileMap::tileTypeAt(x / size, y / size) == TileMap::T_EMPTY) hoverBob();
        return true;
    }
    if (meditating) {
        frame = 17;
        lockMove = true;
        if (every(5)) {
            tableEffect(154, x, y - 10);
            tableEffect(1, x, y + 10);
        }
        // The value before the increment is compared, so starting from 0 the 500th tick ends the
        // state and frees movement. lockMove is set again on each tick until then.
        if (stateTicks++ == 499) {
            lockMove = false;
            meditating = false;
        }
        return true;
    }
    if (castHold || castRise) {
        updateHoldStates();
        return true;
    }
    return false;
}

void Char::updateFocusButton() {
    if (!isMe || !GameCanvas::isTouch) return;
    const std::shared_ptr<Char> f = charFocus;
    // The button needs a focused character within 59 px across and 39 px up or down, away from
    // waypoints and the map's side edges. Failing any one condition removes it.
    const bool drop = !f || f->charId < 0 || f->x < 101 || f->x > TileMap::pixelWidth - 100 || findWaypoint() ||
                      findNearWaypoint() || pkType == 3 || pkType == 4 || TileMap::mapId == 51 ||
                      TileMap::mapId == 52 || std::abs(static_cast<int64_t>(f->x) - x) > 59 ||
                      std::abs(static_cast<int64_t>(f->y) - y) > 39;
    if (drop) {
        tradeButton = nullptr;
        return;
    }
    if (!tradeButton) tradeButton = std::make_shared<Command>(UiText::menu, kFocusButtonAction);
    tradeButton->x = f->x - WorldScreen::camX;
    tradeButton->y = f->y - f->height - WorldScreen::camY - 30;
}

bool Char::updateHeldStates() {
    if (heldBySkill != 0) {
        if (every(5)) tableEffect(32, x, y + 24, 3, 5, 1);
        return true;
    }
    if (skillState40 || skillState41) return true;
    if (!holding) return false;
    const bool charGone = heldChar && (heldChar->status == STATUS_DYING || heldChar->status == STATUS_DEAD);
    const bool mobGone = heldMob && heldMob->status == Monster::STATUS_DYING;
    const bool heroRuns = isMe && moveTarget && status == STATUS_RUN;
    if (charGone || mobGone || heroRuns) {
        if (holding) holding = false;
        else heldBySkill = 0;
    }
    // A hold that has just ended still takes this tick; movement starts again with the next one.
    frame = ground(x, y) ? 16 : 31;
    return true;
}

void Char::updateRegeneration() {
    // A character at 0 is left alone, so regeneration can't bring back the dead.
    if (hp <= 0) return;
    int64_t h = hp, m = mp;
    if (GameCanvas::pulse780) {
        for (const std::shared_ptr<TimedEffectRecord>& e : timedEffects) {
            if (!e || !e->template_) continue;
            switch (e->template_->kind) {
                case 0: case 12: m += e->value; h += e->value; break;
                case 4: case 17: h += e->value; break;
                // Takes 3 percent of maxHp but leaves at least 1: with maxHp 1000, hp 500 drops to
                // 470 and hp 20 to 1.
                case 13: h = std::max<int64_t>(1, h - static_cast<int64_t>(maxHp) * 3 / 100); break;
                default: break;
            }
        }
    }
    if (GameCanvas::pulse7800) {
        if (hpRegen > 0) h += hpRegen;
        if (mpRegen > 0) m += mpRegen;
    }
    // A maximum not sent yet (0) does not clamp: it would empty the bar and kill the character.
    hp = clampInt(maxHp > 0 ? std::min<int64_t>(h, maxHp) : h);
    mp = clampInt(maxMp > 0 ? std::min<int64_t>(m, maxMp) : m);
}

void Char::performPending() {
    const std::shared_ptr<Command> c = pendingCommand;
    // Taken out before it runs, so a command that sets a new pending one doesn't lose it.
    pendingCommand = nullptr;
    if (c) c->perform();
}

bool Char::wallAhead() const {
    if (dir == 1) return TileMap::tileTypeAt(x + halfWidth, y - halfHeight, TileMap::T_LEFT);
    return TileMap::tileTypeAt(x - halfWidth - 1, y - halfHeight, TileMap::T_RIGHT);
}

bool Char::updateHeroMovement() {
    if (charFocus && !WorldScreen::charList.contains(charFocus)) charFocus = nullptr;
    const int32_t maxX = TileMap::pixelWidth - 10;
    if (x < 10 || x > std::max(10, maxX)) {
        x = std::clamp(x, 10, std::max(10, maxX));
        vx = 0;
    }
    if (!exitRequested && isAtMapExit()) {
        sendMove();
        const int32_t map = TileMap::mapId;
        if (map >= 39 && map <= 41) RequestSender::getInstance()->requestCommandNeg33();
        else RequestSender::getInstance()->requestCommandNeg23();
        exitRequested = true;
        inputLocked = true;
        GameCanvas::clearKeyHold();
        GameCanvas::clearKeyPressed();
        TopNotice::showNotice();
        // True ends the tick before the status handler, so the hero stays at the place just sent.
        return true;
    }
    if (status != STATUS_FALL) {
        const int64_t moved = std::abs(static_cast<int64_t>(x) - sentX) + std::abs(static_cast<int64_t>(y) - sentY);
        // Sends after 70 px or more in all, such as 40 across and 30 up, and not while below the
        // last sent height. Falls are left to updateFall, which sends on landing.
        if (moved > 69 && y <= sentY) sendMove();
    }
    if (lockMove) moveTarget = nullptr;
    if (moveTarget) walkToTarget();
    updateAutoFocus();
    return false;
}

void Char::walkToTarget() {
    // Runs on each tick that has a target and so renews the hero's vx, which the run and fly
    // handlers wear off by 1 a tick.
    const int32_t tx = moveTarget->x, ty = moveTarget->y;
    const int64_t dx = std::abs(static_cast<int64_t>(x) - tx), dy = std::abs(static_cast<int64_t>(y) - ty);
    auto arrive = [&] {
        moveTarget = nullptr;
        WorldScreen::pointerMoveOn = false;
        status = STATUS_STAND;
        vx = vy = 0;
        // Last, so the command meets a hero who already stands and has no target.
        performPending();
    };
    if (dx <= 16 && dy <= 16) {
        // Close enough: x goes halfway, from 100 to 105 for a target at 110, and y goes all the
        // way. Without ground there the hero flies on; startFly comes after the speeds are zeroed
        // because it sets its own.
        x = static_cast<int32_t>((static_cast<int64_t>(x) + tx) / 2);
        y = ty;
        moveTarget = nullptr;
        performPending();
        vx = vy = 0;
        if (ground(x, y)) status = STATUS_STAND;
        else startFly();
        sendMove();
        return;
    }
    faceTowards(*this, tx);
    if (onGroundStatus(status)) {
        status = STATUS_RUN;
        vx = dir * speed;
        vy = 0;
        if (dx <= 10) {
            // A target level with the hero or right below ends the walk; one right above is
            // reached by flying straight up at 5 px a tick.
            if (ty >= y) {
                arrive();
            } else {
                if (const std::shared_ptr<SoundManager> s = SoundManager::getInstance()) s->playSoundH();
                status = STATUS_FLY;
                x = tx;
                vx = 0;
                vy = -5;
            }
        } else if (wallAhead()) {
            // A wall in the way is met by climbing, with the run speed kept.
            status = STATUS_FLY;
            vx = dir * speed;
            vy = -5;
        }
        return;
    }
    if (static_cast<int64_t>(ty) - y < 10) {
        status = STATUS_FLY;
        vy = -5;
        // Levels off within 10 px of the target's height, so the climb of 5 px a tick doesn't
        // overshoot it.
        if (dy <= 10) {
            vy = 0;
            y = ty;
        }
        vx = dx <= 10 ? 0 : dir * speed;
    } else if (ground(x, y)) {
        arrive();
    } else if (wallAhead()) {
        moveTarget = nullptr;
        status = STATUS_FALL;
        vx = vy = 0;
        // The target is given up at a wall, yet the pending command still runs.
        performPending();
    } else {
        // Cleared when a flight turns into a fall; during the fall itself vy must go on growing in
        // updateFall.
        if (status == STATUS_RUN || status == STATUS_FLY) vy = 0;
        status = STATUS_FALL;
    }
}

void Char::updateOtherMovement() {
    updateNameOverlap();
    // New moves are taken up only while waiting or standing. The run, jump and fall handlers lead
    // back to one of these two, so a move in progress is not cut off by the next.
    if (status != STATUS_WAIT && status != STATUS_STAND) return;
    if (moveTarget) {
        const int32_t tx = moveTarget->x, ty = moveTarget->y;
        if (std::abs(static_cast<int64_t>(tx) - x) <= 16 && std::abs(static_cast<int64_t>(ty) - y) < 25) {
            x = tx;
            y = ty;
            moveTarget = nullptr;
            if (ground(x, y)) {
                status = STATUS_STAND;
                destY = 0;
                landingDust(*this);
            } else {
                status = STATUS_FALL;
                vy = 0;
                statusTick = 0;
            }
            return;
        }
        // A character that was flying and has more moves queued skips the easing and takes the
        // next one, so its flight isn't broken up at each point.
        if (!(moveQueue.size() > 0 && (prevStatus == STATUS_FLY || frame == 8))) {
            x += (tx - x) / 2;
            if (ty > y) {
                frame = 12;
                if (vy < 0) vy = 0;
                if (vy > 16) {
                    y += (ty - y) / 2;
                } else {
                    y += vy;
                    ++vy;
                }
                if (ground(x, y)) landingDust(*this);
            } else if (ty < y) {
                frame = 7;
                y += (ty - y) / 2;
            } else {
                frame = GameCanvas::gameTick % 5 + 2;
            }
            return;
        }
    }
    if (moveQueue.size() > 0) takeQueuedMove();
}

void Char::takeQueuedMove() {
    const std::shared_ptr<ScreenRect> p = moveQueue.firstElement();
    // Removed before it is looked at, so an empty entry can't block the queue.
    moveQueue.removeElementAt(0);
    if (!p) return;
    moveTarget = p;
    const int32_t dx = p->x - x, dy = p->y - y;
    bool flight = false;
    switch (p->kind) {
        case ScreenRect::kHorizontal:
            // Without ground 12 px below, a level move becomes a flight and not a run.
            if (!ground(x, y + 12)) {
                flight = true;
                break;
            }
            status = STATUS_RUN;
            faceTowards(*this, p->x);
            vx = dir * speed;
            vy = 0;
            break;
        case ScreenRect::kUp:
            if (!ground(x, y + 23)) {
                flight = true;
                break;
            }
            status = STATUS_JUMP;
            landingDust(*this);
            faceTowards(*this, p->x);
            // A jump from -10 lasts ten ticks in updateJump, so a tenth of the distance per tick
            // brings it to the target: 100 px away gives 10 px.
            vx = dir * (std::abs(dx) / 10);
            vy = -10;
            break;
        case ScreenRect::kDown:
            status = STATUS_FALL;
            faceTowards(*this, p->x);
            vx = dir * (std::abs(dx) / 9);
            vy = 0;
            break;
        default:
            x = p->x;
            y = p->y;
            moveTarget = nullptr;
            break;
    }
    if (flight) {
        // Both counters start from 0: updateFly times the burst with statusTick and the slow drift
        // with destX. vx is a tenth of the way, 10 for 100 px, so without the speed factor the
        // eight ticks of a burst cover 80 px.
        statusTick = destX = 0;
        status = STATUS_FLY;
        vx = dx / 10;
        vy = dy / 10;
        faceTowards(*this, p->x);
    }
}

void Char::updateAfterHandler() {
    if (hurtTicks > 0) {
        --hurtTicks;
        frame = 23;
    }
    // The pair (0, 0) means no death is due. This comes after the status handler, so the handler
    // can't overwrite the dying status.
    if (dieToX != 0 || dieToY != 0) {
        startDying(dieToX, dieToY);
        dieToX = dieToY = 0;
    }
    if (pullPath.empty()) return;
    // pullPath is a step count followed by the goal's x and y. The first tick shows the effect,
    // nine more count from 1 up to 10, and the eleventh moves the character. A path of another
    // length is dropped.
    if (pullPath.size() != 3) {
        pullPath.clear();
        return;
    }
    if (pullPath[0] == 0) {
        pullPath[0] = 1;
        panelEffectOn(60, *this);
    } else if (pullPath[0] < 10) {
        ++pullPath[0];
    } else {
        x = pullPath[1];
        y = pullPath[2];
        pullPath.clear();
        panelEffectOn(60, *this);
        if (isMe) {
            if (ground(x, y)) sendMove();
            else status = STATUS_FALL;
        }
    }
}

void Char::updateRecovery() {
    if (!recovering) return;
    frame = 17;
    if (every(4)) tableEffect(1, x, y + GameCanvas::objectOffsetY);
    if (!isMe || !mySkill) return;
    const int64_t now = SysUtil::currentTimeMillis();
    if (now - stateStartMs < 1000) return;
    stateStartMs = now;
    const int64_t p = mySkill->effectPercent;
    // With maxHp 2000 and effectPercent 5 the gain is 100. The sum may pass the maximum;
    // updateRegeneration caps it when it next runs.
    const int64_t hpGain = static_cast<int64_t>(maxHp) * p / 100, mpGain = static_cast<int64_t>(maxMp) * p / 100;
    hp = clampInt(hp + hpGain);
    mp = clampInt(mp + mpGain);
    const int32_t textY = y - height - 20;
    if (hp < maxHp)
        WorldScreen::addFlyText("+" + std::to_string(hpGain) + " " + UiText::hp, x, textY, 0, -1, BitmapFont::hpColour);
    if (mp < maxMp)
        WorldScreen::addFlyText("+" + std::to_string(mpGain) + " " + UiText::ki, x, textY, 0, -1, BitmapFont::kiColour);
    RequestSender::getInstance()->requestCommandNeg45(2);
}

void Char::updateRise() {
    if (!risingFromBottom) return;
    if (y > TileMap::pixelHeight - 240) {
        // Set again on each tick, since updateJump takes 1 off the speed; the rise stays at 8 px a
        // tick until the character is 240 px above the map's bottom.
        vy = -8;
        status = STATUS_JUMP;
        if (isMe) inputLocked = true;
        return;
    }
    if (isMe) {
        status = STATUS_FALL;
        inputLocked = false;
    } else {
        status = STATUS_STAND;
        vy = 0;
    }
    risingFromBottom = false;
}

void Char::updateSkillSound() {
    const std::shared_ptr<SoundManager> sound = SoundManager::getInstance();
    if (!sound) return;
    if (isMe && status == STATUS_FLY && frame == 8 && stillTicks > 20 && every(20)) sound->playSoundG();
    // Keyed on the animation played, so other players' skills sound too.
    if (!skillAnim || !soundingSkill(skillAnim->id) || !every(5)) return;
    const auto* frames = getSkillFrames();
    if (!frames || skillFrame < 0 || skillFrame >= static_cast<int32_t>(frames->size())) return;
    if (!isMe && !isInCameraView()) return;
    sound->playRandomSound(frame >= 9 && frame <= 11 ? 1 : 0, isMe ? 0.1f : 0.05f);
}

void Char::updateNameOverlap() {
    if (isMe || charId < 0 || !every(20)) return;
    showName = true;
    for (const std::shared_ptr<Char>& c : WorldScreen::charList) {
        if (!c || c.get() == this) continue;
        const int64_t dx = std::abs(static_cast<int64_t>(c->x) - x);
        const int64_t rise = static_cast<int64_t>(y) - c->y;
        // rise is positive when the other character is higher, so in a stack the lower one gives
        // up its name.
        if ((rise == 0 && dx <= 35) || (rise >= 1 && rise <= 31 && dx <= 23)) {
            showName = false;
            return;
        }
    }
    for (const std::shared_ptr<Npc>& n : WorldScreen::npcList) {
        if (n && n.get() != this && n->y == y && std::abs(static_cast<int64_t>(n->x) - x) <= 24) {
            showName = false;
            return;
        }
    }
}

void Char::updateShadow() {
    shadowX = x;
    shadowY = y;
    if (ground(x, y)) return;
    for (int32_t i = 0; i < 30; ++i) {
        // Walks down up to 30 tiles, 720 px, then snaps to the tile's top: from y 100 with ground
        // at 168 the steps are 124, 148, 172, and 172 - 4 gives 168. The mount and step effects
        // use shadowY - y as the height above ground.
        shadowY += kTile;
        if (ground(x, shadowY)) break;
    }
    shadowY -= shadowY % kTile;
}

void Char::updatePet() {
    const std::shared_ptr<Monster> p = pet;
    if (!p) return;
    if (petDelay > 0) {
        --petDelay;
        return;
    }
    const int32_t tx = dir == 1 ? x - 30 : x + 30, ty = y - 60;
    p->x += (tx - p->x) / 4;
    p->y += (ty - p->y) / 4;
    p->dir = dir;
}

void Char::updateEffects() {
    for (int32_t i = 0; i < effects.size(); ++i) {
        if (const std::shared_ptr<EffectTemplate> e = effects.elementAt(i)) e->update();
    }
}

void Char::updateBlink() {
    if (head != kBlinkHead) return;
    const int64_t now = SysUtil::currentTimeMillis();
    if (now < nextBlinkMs) {
        bobIndex = 0;
        return;
    }
    // Plays the table to its end, then waits 2 to 3.5 seconds before the next run and picks one of
    // two tables for it.
    if (++bobIndex < static_cast<int32_t>(bobTable.size())) return;
    bobIndex = 0;
    nextBlinkMs = now + GameMath::random(2000, 3500);
    bobTable = GameMath::random(0, 2) == 0 ? bobTableA : bobTableB;
}

void Char::updateAura() {
    const std::shared_ptr<GamePanel> panel = GameCanvas::panel;
    if ((panel && panel->isShown) || specialAura || invisible || blinkPending || nameMarkDollar || nameMarkHash ||
        transform == 1)
        return;
    // Counted before the level test, because updateFly and updateSkillSound read it whatever the
    // level; running and falling set it back to 0.
    ++stillTicks;
    if (level > 13 || level < 9) return;
    // Two puffs come before the aura, at 40 and 50 still ticks; from 51 on it plays steadily.
    // Level 13 adds a second effect.
    if (stillTicks == 40 || stillTicks == 50) {
        puffBothSides();
        spawnStepEffect(1);
    }
    if (stillTicks < 51) return;
    const bool high = level > 12;
    switch (race) {
        case 0:
            if (every(25)) panelEffectOn(114, *this);
            if (high && every(4)) panelEffectOn(132, *this);
            break;
        case 1:
            if (every(4)) panelEffectOn(132, *this);
            if (high && every(7)) panelEffectOn(131, *this);
            break;
        case 2:
            if (every(7)) panelEffectOn(131, *this);
            if (high && every(25)) panelEffectOn(114, *this);
            break;
        default: break;
    }
}

void Char::puffBothSides() const {
    if (!GameCanvas::instance) return;
    GameCanvas::instance->checkTouchZone(-1, x + 8, y);
    GameCanvas::instance->checkTouchZone(1, x - 8, y);
}

void Char::spawnStepEffect(int32_t kind) {
    if (GameCanvas::lowGraphics) return;
    switch (kind) {
        case 1:
            if (level >= 9) tableEffect(19, x - 5, y + 20, 2, 1, -1);
            break;
        case 2:
            if (isMe && isTransformed && transform == 1) return;
            if (hasAura114 && every(5)) tableEffect(22, x - 5, y + 35, 2, 1, -1);
            break;
        case 3:
            if (level >= 9 && shadowY - y >= 0 && shadowY - y <= 5) tableEffect(19, x - 5, shadowY + 20, 2, 1, -1);
            break;
        default: break;
    }
}

void Char::markSteppedTiles() {
    if (GameCanvas::lowGraphics) return;
    auto inside = [](int32_t px, int32_t py) {
        return px >= 0 && py >= 0 && px < TileMap::pixelWidth && py < TileMap::pixelHeight;
    };
    if (!inside(x, y) || !TileMap::tileTypeAt(x, y, TileMap::T_DIPS)) return;
    if (inside(x, y + 1)) TileMap::setTileFlags(x, y + 1, TileMap::T_DIPPED);
    if (inside(x, y - 2)) TileMap::setTileFlags(x, y - 2, TileMap::T_DIPPED);
    // The neighbours are set back, so the dip follows the character from tile to tile.
    for (const int32_t side : {x - kTile, x + kTile}) {
        if (inside(side, y) && TileMap::tileTypeAt(side, y, TileMap::T_DIPPED))
            TileMap::clearTileFlags(side, y, TileMap::T_DIPPED);
    }
}

void Char::checkMountCall() {
    if (isMe) {
        // The bag is searched again on each call, so a mount item gained or lost counts at once.
        // The maps below rule a mount out even with the item.
        findMountItem();
        const int32_t map = TileMap::mapId;
        if (map == 51 || map == 103 || map == 112 || map == 113) hasMount = false;
    }
    if (!hasMount) return;
    const int64_t above = static_cast<int64_t>(shadowY) - y;
    // takeoffX follows x while the character is within 21 px of the ground and then stays put, so
    // takeoffDistance is the way covered since leaving it. A mount is called after 70 px, when
    // more than 30 px up.
    if (above <= 21) takeoffX = x;
    const int64_t d = std::abs(static_cast<int64_t>(takeoffX) - x);
    if (d <= 99) takeoffDistance = static_cast<int32_t>(d);
    if (takeoffDistance < 70) return;
    if (above > 30 && !mountArriving && !mounted && !mountLanded) startMount(charId, dir, race);
}

void Char::findMountItem() {
    hasMount = false;
    mountKindA = mountKindB = mountKindC = false;
    mountPartId = -1;
    for (const std::shared_ptr<ItemInstance>& item : bagItems) {
        if (!item || !item->template_) continue;
        const int32_t type = item->template_->type;
        if (type != 23 && type != 24) continue;
        const int32_t partId = item->template_->partId;
        // A partId of 0 or more is moved up by mountIdBase, which the last branch tests for;
        // otherwise the template's own id is compared.
        const int32_t id = partId >= 0 ? partId + mountIdBase : item->template_->id;
        hasMount = true;
        if (id >= 349 && id <= 351) mountKindA = true;
        else if (id == 396) mountKindB = true;
        else if (id == 532) mountKindC = true;
        else if (id >= mountIdBase && id <= std::numeric_limits<int16_t>::max())
            mountPartId = static_cast<int16_t>(id);
        // The first item of type 23 or 24 decides; later ones are not looked at.
        return;
    }
}

void Char::startMount(int32_t id, int32_t side, int32_t mountRaceValue) {
    mountSpeed = 30;
    mountRace = mountRaceValue;
    mountCharId = id;
    // The mount comes in from behind: from the left for a character facing right, otherwise from
    // the right, both outside the view.
    if (side != 1) {
        mountSide = 0;
        mountOffsetX = -19;
        mountX = WorldScreen::camX + WorldScreen::viewWidth + 50;
    } else {
        mountSide = 2;
        mountOffsetX = -33;
        mountX = WorldScreen::camX - 100;
    }
    mountArriving = true;
    mounted = mountLanded = false;
    mountBodyOffsetY = -17;
    wingIndex = mountTicks = 0;
    mountY = y;
}

void Char::updateMount() {
    wingIndex = (wingIndex + 1) % static_cast<int32_t>(wingCycle.size());
    if (++mountTicks > kMountTickWrap) mountTicks = 0;
    if (mountArriving) {
        mountY = y;
        const int32_t step = mountSide == 2 ? mountSpeed : -mountSpeed;
        const int32_t next = mountX + step;
        // Compared with the place after the step, so a step of 30 px can't jump past the
        // character. mountArriving stays true while mounted and is cleared together with it on
        // landing.
        if ((step > 0 && next >= x) || (step < 0 && next <= x)) {
            mounted = true;
            mountLanded = false;
            mountX = x;
        } else {
            mountX = next;
        }
    } else if (!mounted) {
        if (mountLanded) {
            // After landing the mount runs on by 20 px a tick the way it faces until it is out of
            // view.
            const bool gone = mountSide == 2 ? (mountX += 20) > WorldScreen::camX + WorldScreen::viewWidth + 50
                                             : (mountX -= 20) < WorldScreen::camX - 100;
            if (gone) mountArriving = mounted = mountLanded = false;
        } else {
            mountX = WorldScreen::camX - 100;
            mountY = WorldScreen::camY - 100;
        }
    }
    if (!mounted) return;
    // Within 23 px of the ground the mount is let go; takeoffDistance 0 means the next one needs a
    // new 70 px.
    if (static_cast<int64_t>(shadowY) - y <= 23) {
        mountLanded = true;
        mounted = mountArriving = false;
        takeoffDistance = 0;
    }
    if (dir != 1) {
        mountSide = 0;
        mountOffsetX = -19;
    } else {
        mountSide = 2;
        mountOffsetX = mountKindB ? -38 : -31;
    }
    frame = 0;
    updateAura();
    mountBodyOffsetY = skillAnim ? -15 : -17;
    mountX = x;
    mountY = y;
}
