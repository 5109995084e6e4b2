// The world screen's key and pointer update: soft keys, HUD buttons, skill keys, the hero's
// movement states, the camera drag, taps on the world, the captcha letters and the popup list.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "device/MainPlatform.h"
#include "device/SysUtil.h"
#include "handler/GameMessageHandler.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatBubble.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/CountdownNotice.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/ScrollList.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "ui/VirtualJoystick.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

// Turns each update's key slots, typed character and pointer flags into actions for the hero, the
// camera and the on-screen widgets. updateKey drives it in a fixed order: HUD buttons, attack
// repeat, soft keys, popup list, camera drag, world taps, typed characters and finally movement.
// The stages share the static flags of GameCanvas, and a stage that acts on an input clears it so
// that later stages do not act on it again. On-screen bean and attack buttons only set a key slot,
// which a later stage handles like a real key. World taps are paired by time into single and
// double taps, which end in a walk, a focus change or an attack.
std::vector<std::string> WorldScreen::popupLines;

namespace {

using namespace worldscreen;

using GC = GameCanvas;

// These values index keysPressed and keysHeld. Desktops use separate slots from 21 up, while
// phones put directions on 2, 4, 6 and 8, slots within the same low range that the skill keys read
// as slot + 1.
int32_t keyUp() { return MainPlatform::isPC ? 21 : 2; }
int32_t keyDown() { return MainPlatform::isPC ? 22 : 8; }
int32_t keyLeft() { return MainPlatform::isPC ? 23 : 4; }
int32_t keyRight() { return MainPlatform::isPC ? 24 : 6; }
int32_t keyFire() { return MainPlatform::isPC ? 25 : 5; }
constexpr int32_t kJumpLeft = 1, kJumpRight = 3, kBean = 10, kAccept = 11, kSoftLeft = 12, kSoftRight = 13;

// A press lasts for one update, because updateKey clears all presses at its end. A hold stays set
// across updates, which is why movement reads held and one-time actions read pressed.
bool pressed(int32_t k) { return GC::keysPressed[static_cast<size_t>(k)]; }
bool held(int32_t k) { return GC::keysHeld[static_cast<size_t>(k)]; }
void unpress(int32_t k) { GC::keysPressed[static_cast<size_t>(k)] = false; }

// Either flag is enough to block a start. Callers still turn the hero while locked and only
// withhold the speed and the status change.
bool moveLocked(const Char& h) { return h.lockMove || !h.canMove; }
// Compares with the position in sentX and sentY, so a report is skipped when the hero stands where
// those fields already say.
bool moved(const Char& h) { return h.x != h.sentX || h.y != h.sentY; }
void report() { RequestSender::getInstance()->charMove(); }
void reportIfMoved(const Char& h) {
    if (moved(h)) report();
}

bool released(const std::shared_ptr<Command>& c) { return c && GameScreen::isCommandReleased(c); }

// A direction key against the facing only turns the hero.
bool turned(Char& h, int32_t wantDir) {
    // True means this update went into turning, so callers leave out the running speed and apply
    // it on a later update if the key is still held.
    if (h.dir == wantDir) return false;
    h.dir = wantDir;
    return true;
}

std::string upper(std::string s) {
    // The cast to unsigned char is required: std::toupper is undefined for a negative value, which
    // a plain char above 127 can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// While the hero is in its special state with a character focused, a tap on another such
// character (not of kind 5, not in that state itself) walks there instead of focusing it.
bool walksPastOtherChar(const Char& h, const std::shared_ptr<MapObject>& target) {
    if (!h.isInSpecialState() || !h.charFocus) return false;
    const auto other = std::dynamic_pointer_cast<Char>(target);
    return other && other != h.charFocus && other->pkType != 5 && !other->isInSpecialState();
}

// On map 51 the focused npc is walked to, not talked to.
bool walksToNpc(const Char& h, const std::shared_ptr<MapObject>& target) {
    return TileMap::mapId == 51 && h.npcFocus && target == h.npcFocus;
}

}  // namespace

// Reports the ground position before the jump changes vx, vy and status. Status 3 is the state in
// which updateMovement accepts boosts, and jumpCount starts at 0 to give the full number of them.
// Callers test moveLocked first, as nothing here does.
void WorldScreen::startJump(int32_t newVx) {
    Char& h = *Char::getMyChar();
    reportIfMoved(h);
    h.vy = -10;
    h.vx = newVx;
    h.status = 3;
    h.jumpCount = 0;
}

// A countdown notice with a command takes precedence; the chat panel opens only when there is none
// and the current bubble has lines. With neither, the call does nothing.
void WorldScreen::acceptNotice() {
    if (countdown && countdown->acceptCommand) {
        countdown->acceptCommand->perform();
    } else if (chatBubbles && chatBubbles->bubble && !chatBubbles->bubble->lines.empty() && GC::panel) {
        GC::panel->openType8();
        GC::panel->show();
    }
}

// Works as a shifting window: the first character drops out and the new one joins at the end, so
// the length stays the same. Typing a into "--XY" gives "-XYA". An empty input grows to one
// character. Code 0 or a newline is shown as a dash.
void WorldScreen::typeCaptchaChar(int32_t code) {
    std::string s = captchaInput.empty() ? std::string() : captchaInput.substr(1);
    s += (code == 0 || code == '\n') ? '-' : static_cast<char>(code);
    captchaInput = upper(s);
    // The code goes out as typed, before upper-casing and without the dash substitution; those
    // affect only the displayed text.
    RequestSender::getInstance()->sendCaptchaChar(static_cast<char16_t>(code));
}

// Runs one update of input. The order matters: each stage may consume a press or release that a
// later one would also react to, and the early returns leave out everything below them.
void WorldScreen::updateKey() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    Char& h = *hero;
    if (GameMessageHandler::holdMessages || h.inTransport || TopNotice::isWaiting) return;
    // Must precede the rest, since the bean and attack buttons write into keysPressed and the code
    // below reads those slots in this same update.
    if (!chatInputShowing() && !menuShowing()) updateHudPointer();
    updateAttackRepeat();

    // Soft keys.
    const int32_t fire = keyFire();
    // An open popup shadows the soft keys: while it is up, left, right and center are not tested,
    // even if the popup has no nextCommand.
    if (const std::shared_ptr<ChatPopup> popup = ChatPopup::current) {
        if (popup->nextCommand && (pressed(fire) || released(popup->nextCommand))) {
            GC::pointerUp = false;
            // Without this the same fire press would reach updateMovement and also trigger an
            // attack. The flags are cleared before perform, so whatever the command sets
            // afterwards is kept.
            unpress(fire);
            GameScreen::pressedSoftKey = -1;
            popup->nextCommand->perform();
        }
    } else if (chatInputShowing()) {
        const std::shared_ptr<ChatInput> in = ChatInput::instance;
        if (in->left && (pressed(kSoftLeft) || released(in->left))) {
            in->left->perform();
        } else if (in->right && (pressed(kSoftRight) || released(in->right))) {
            in->right->perform();
        } else if (in->center && (pressed(fire) || released(in->center))) {
            in->center->perform();
        }
    } else {
        if (left && (pressed(kSoftLeft) || released(left))) {
            GC::pointerClick = GC::pointerUp = false;
            unpress(kSoftLeft);
            GameScreen::pressedSoftKey = -1;
            left->perform();
        }
        if (right && (pressed(kSoftRight) || released(right))) {
            GC::pointerClick = GC::pointerUp = false;
            unpress(kSoftRight);
            GameScreen::pressedSoftKey = -1;
            right->perform();
        }
        if (center && (pressed(fire) || released(center))) {
            GC::pointerUp = false;
            unpress(fire);
            GameScreen::pressedSoftKey = -1;
            center->perform();
        }
    }

    updatePopupListKeys();
    // Any key press cancels a walk started by a tap. This includes presses made by the on-screen
    // bean and attack buttons, as they use the same array.
    if (h.moveTarget && std::any_of(GC::keysPressed.begin(), GC::keysPressed.end(), [](bool b) { return b; })) {
        h.moveTarget = nullptr;
    }
    // A typed character belongs to the open chat input, and returning here keeps it from choosing
    // a skill or answering the captcha.
    if (chatInputShowing() && GC::lastChar != 0) {
        ChatInput::instance->keyPress(GC::lastChar);
        GC::lastChar = 0;
        return;
    }
    // This is the screen's own lock and drops all key input. The hero has a separate flag of the
    // same name, tested further down, which stops only the world taps.
    if (worldTapLocked) {
        GC::clearKeyHold();
        GC::clearKeyPressed();
        return;
    }
    if (menuShowing() || Char::inputLocked) return;

    if (pressed(kBean)) {
        unpress(kBean);
        autoUseBean();
        GC::clearKeyPressed();
    }
    // While a monster is held, typed characters are meant for the captcha, so neither this key nor
    // its character shortcut below accepts a notice.
    if (pressed(kAccept) && !heldMonster) {
        acceptNotice();
        unpress(kAccept);
        GC::clearKeyPressed();
    }
    if (GC::lastChar == 32) {
        autoUseBean();
        GC::lastChar = 0;
        GC::clearKeyPressed();
    } else if (GC::lastChar == 121 && !heldMonster) {
        acceptNotice();
        GC::lastChar = 0;
        GC::clearKeyPressed();
    }

    // Has to run before updateWorldTap: a release that ends a real drag is swallowed there, and
    // would otherwise count as a tap on the world.
    updateCameraDrag();
    if (!h.worldTapLocked) updateWorldTap();
    if (h.cmdMenu && GC::pointerUp && GameScreen::isCommandReleased(h.cmdMenu)) h.cmdMenu->perform();
    if (h.inCutscene) return;

    if (GC::lastChar != 0) {
        if (heldMonster) {
            typeCaptchaChar(GC::lastChar);
        } else {
            bool used = false;
            // Slot 0 reads key slot 1, slot 1 reads key slot 2 and so on; the first pressed one
            // wins. A pressed key with an empty skill slot still counts as used, so it does not
            // fall through to opening the chat.
            for (int32_t slot = 0; slot < kSkillSlots; ++slot) {
                if (!pressed(slot + 1)) continue;
                used = true;
                if (const std::shared_ptr<IconRecord> skill = keySkills[static_cast<size_t>(slot)]) {
                    selectKeySkill(skill, true);
                }
                break;
            }
            if (!used && GC::lastChar == 114) {
                ChatInput::getInstance()->openChat(
                    std::dynamic_pointer_cast<ChatListener>(shared_from_this()), "");
            }
        }
        GC::lastChar = 0;
    }

    updateMovement();
    if (pressed(keyDown())) {
        unpress(keyDown());
        h.hoverTicks = 0;
    }
    // Ends the life of this update's presses. Holds are left alone so that movement continues
    // while a key stays down.
    GC::clearKeyPressed();
    skillFired = false;
}

// Acts on the hero's current status; a state change made here takes effect in the next call, since
// the switch is evaluated once. Speeds are signed, with negative x to the left and negative y
// upwards.
void WorldScreen::updateMovement() {
    Char& h = *Char::getMyChar();
    const int32_t up = keyUp(), lt = keyLeft(), rt = keyRight(), fire = keyFire();
    const bool captcha = heldMonster != nullptr;
    // Slots 1 and 3 are diagonal jumps, but the captcha takes them over while a monster is held.
    const bool k1 = !captcha && held(kJumpLeft);
    const bool k3 = !captcha && held(kJumpRight);
    const bool phone = !MainPlatform::isPC;
    // Consumes the press before doFire so that one press gives one shot. The result lets statuses
    // 1 and 2 skip movement in that update, while the airborne states ignore it and keep steering.
    const auto firePress = [&](bool force) {
        if (!pressed(fire)) return false;
        unpress(fire);
        doFire(false, force);
        return true;
    };
    // Unlike startJump this keeps the current vx, and it reports only a drift of more than 96
    // pixels across or 24 down or up. A drift of 50 across and 10 up goes unreported here.
    const auto newJump = [&]() {
        fighting = false;
        if (moved(h) && (std::abs(h.x - h.sentX) > 96 || std::abs(h.y - h.sentY) > 24)) report();
        h.vy = -10;
        h.status = 3;
        h.jumpCount = 0;
    };
    switch (h.status) {
    case 1:
        // skillFired is cleared at the end of updateKey, so it holds back a standing hero only for
        // the update in which it was set.
        if (skillFired) break;
        if (firePress(false)) break;
        if (held(up)) {
            // The hold is tested apart from the lock on purpose: a locked hero with up held does
            // not fall through to the branches below.
            if (!moveLocked(h)) startJump(0);
        } else if (k1) {
            if (phone) {
                h.dir = -1;
                if (!moveLocked(h)) startJump(-4);
            }
        } else if (k3) {
            if (phone) {
                h.dir = 1;
                if (!moveLocked(h)) startJump(4);
            }
        } else if (held(lt) || held(rt)) {
            const int32_t d = held(lt) ? -1 : 1;
            fighting = false;
            h.keysHeldBack = false;
            if (!turned(h, d) && !moveLocked(h)) {
                if (h.x != h.sentX) report();
                h.status = 2;
                h.vx = d * h.speed;
            }
            h.keepAction = false;
        }
        break;
    case 2:
        // Passes force as true, unlike the standing case, so the shot is requested while the hero
        // is in motion.
        if (firePress(true)) break;
        if (held(up) || (phone && (k1 || k3))) {
            const bool side = !held(up);
            reportIfMoved(h);
            if (side) {
                h.dir = k1 ? -1 : 1;
                h.vx = 4 * h.dir;
            }
            h.vy = -10;
            h.status = 3;
            h.jumpCount = 0;
        } else if (k1 || k3) {
            // desktops: the jump keys do nothing while running
        } else if (held(lt)) {
            fighting = false;
            // dashBoost is signed along x, not along the facing. With speed 5, a dashBoost of -2
            // gives -7 to the left, and a dashBoost of 2 gives 7 to the right.
            if (!turned(h, -1)) h.vx = h.dashBoost - h.speed;
        } else if (held(rt)) {
            fighting = false;
            if (!turned(h, 1)) h.vx = h.speed + h.dashBoost;
        }
        break;
    case 3:
        fighting = false;
        firePress(true);
        if (held(lt) || k1) {
            if (!turned(h, -1)) h.vx = -h.speed;
        } else if (held(rt) || k3) {
            if (!turned(h, 1)) h.vx = h.speed;
        }
        // Allows eight boosts per jump, for jumpCount 0 to 7. Each sets vy to -7, so the next has
        // to wait until vy has come back to -3 or higher; holding the key therefore does not spend
        // them all at once. Flying ability and some mp are also needed.
        if ((held(up) || k1 || k3) && h.canFly && h.mp > 0 && h.jumpCount <= 7 && h.vy >= -3) {
            h.jumpCount += 1;
            h.vy = -7;
        }
        break;
    case 4:
        firePress(true);
        // The case goes on after a new jump, so a held direction still steers in this update. The
        // switch to status 10 below cannot follow, because vy is now -10.
        if (held(up) && h.mp > 0 && h.canFly) newJump();
        if (held(lt) || held(rt)) {
            const int32_t d = held(lt) ? -1 : 1;
            fighting = false;
            if (turned(h, d)) {
                h.vx = 0;
            } else {
                // Here jumpCount counts the updates spent steering, not boosts.
                h.jumpCount += 1;
                h.vx = d * h.speed;
            }
        } else {
            h.vx = 0;
        }
        // From a count of 0, six steered updates are needed, and vy must be above 6. The vertical
        // speed then stops and status 10 takes over with a fresh count.
        if (h.jumpCount > 5 && h.vy > 6) {
            h.status = 10;
            h.jumpCount = 0;
            h.vy = 0;
        }
        break;
    case 10:
        firePress(true);
        // Without flight or mp the hero cannot steer or jump from this state, though the fire
        // press above has already been handled.
        if (!(h.canFly && h.mp > 0)) break;
        if (held(up)) {
            newJump();
        } else if (held(lt)) {
            fighting = false;
            // One faster than the plain speed: with speed 5 this gives -6 to the left and 6 to the
            // right.
            if (!turned(h, -1)) h.vx = -h.speed - 1;
        } else if (held(rt)) {
            if (!turned(h, 1)) h.vx = h.speed + 1;
        }
        break;
    case 7:
        // Drops the press without firing, so no attack starts from this state. Steering is slower
        // by 2: speed 5 becomes 3.
        unpress(fire);
        if (held(lt)) {
            fighting = false;
            if (!turned(h, -1)) h.vx = 2 - h.speed;
        } else if (held(rt)) {
            fighting = false;
            if (!turned(h, 1)) h.vx = h.speed - 2;
        }
        break;
    default:
        break;
    }
}

bool WorldScreen::isCurrentSkillReady() {
    const Char& h = *Char::getMyChar();
    const std::shared_ptr<IconRecord> s = h.mySkill;
    if (!s) return false;
    int64_t use = s->manaUse;
    // With manaUseType 1 the cost is a percentage of maximum mp: maxMp 250 and manaUse 10 need 25.
    // Widening before the multiplication keeps a large maxMp from overflowing 32 bits.
    if (s->template_ && s->template_->manaUseType == 1) use = static_cast<int64_t>(h.maxMp) * s->manaUse / 100;
    if (h.mp < use) return false;
    // The point check applies only to templates that define a maximum, so a skill with maxPoint 0
    // is ready even with no points.
    if (s->template_ && s->template_->maxPoint > 0 && s->point <= 0) return false;
    return true;
}

// Two fire presses within kRepeatPairMs switch on a repeating attack, and the next fire press or a
// press of up, left, right or a jump key switches it off. Zero in attackRepeat means off. It has
// to run before updateMovement, which would consume the fire press first.
void WorldScreen::updateAttackRepeat() {
    Char& h = *Char::getMyChar();
    const int32_t fire = keyFire();
    if (pressed(keyUp()) || pressed(keyLeft()) || pressed(keyRight()) || pressed(kJumpLeft) ||
        pressed(kJumpRight)) {
        attackRepeat = 0;
        fighting = false;
    }
    const auto usableOn = [&](const std::shared_ptr<Char>& c) { return c && h.canUseOn(c); };
    if (pressed(fire) && !isOverlayShown()) {
        const int64_t now = SysUtil::currentTimeMillis();
        // Switching off leaves the fire press set, so it can still be handled as an ordinary
        // attack later.
        if (attackRepeat != 0) {
            attackRepeat = 0;
            unpress(keyLeft());
            unpress(keyRight());
        } else if (lastFireTime != 0 && now - lastFireTime <= kRepeatPairMs && isCurrentSkillReady() &&
                   (h.mobFocus || usableOn(h.charFocus))) {
            attackRepeat = 10;
            // The press is consumed because the periodic branch below does the attacking from now
            // on.
            unpress(fire);
        }
        lastFireTime = now;
    }
    // Attacks on every fifth game tick at most, and waits while the hero is walking to a tapped
    // point.
    if (GC::gameTick % 5 == 0 && attackRepeat > 0 && !h.moveTarget) {
        const std::shared_ptr<IconRecord> s = h.mySkill;
        if (s && s->template_ && s->template_->type == 3) return;
        // A focused character takes priority: the monster counts only if no character is focused.
        // If that character cannot be attacked, nothing is, even with a monster in focus.
        const bool mobOk = h.mobFocus && h.mobFocus->status != 0 && h.mobFocus->status != 1 && !h.charFocus;
        if (mobOk || usableOn(h.charFocus)) doFire(false, true);
    }
    // Counts from 10 down to 1 and stays there, so the repeat does not run out by itself.
    if (attackRepeat > 1) attackRepeat -= 1;
}

void WorldScreen::updateHudPointer() {
    if (isHudCovered() || isOverlayShown()) return;
    // The highlight is rebuilt on every update: it is cleared here and set again only while the
    // pointer rests on a button.
    GameScreen::pressedSoftKey = -1;
    Char& h = *Char::getMyChar();
    const bool tap = GC::pointerClick && GC::pointerUp;
    if (GC::isTouch && GC::width > 239) {
        if (GC::isPointerHoldIn(0, 0, 60, 50) && tap) {
            if (h.cmdMenu) h.cmdMenu->perform();
            h.moveTarget = nullptr;
            GC::clearPointerState();
            avatarTapTicks = 5;
            avatarTapFlash = true;
            return;
        }
        if (MainPlatform::isPC) updateHover();
        if (!TileMap::isCurrentMapInList() && GC::isPointerHoldIn(chatButtonX, chatButtonY, 34, 34)) {
            GameScreen::pressedSoftKey = 15;
            // Cancelling the press and the drag as soon as the pointer is on the button, not only
            // on a tap, keeps updateCameraDrag from moving the view.
            GC::pointerDown = false;
            dragActive = false;
            if (tap) {
                ChatInput::getInstance()->openChat(std::dynamic_pointer_cast<ChatListener>(shared_from_this()),
                                                   "");
                if (const auto sound = SoundManager::getInstance()) sound->playButtonSound();
                h.moveTarget = nullptr;
                GC::clearPointerState();
                return;
            }
        }
        if (h.cmdMenu && GC::isPointerHoldIn(h.cmdMenu->x - 17, h.cmdMenu->y - 17, 34, 34)) {
            GameScreen::pressedSoftKey = 20;
            GC::pointerDown = false;
            dragActive = false;
            if (tap) {
                GC::clearPointerState();
                h.cmdMenu->perform();
                return;
            }
        }
        updateJoystickButtons();
        const int32_t beanSize = isAnalog ? 34 : 40;
        if (h.status != Char::STATUS_DEAD && !heldMonster &&
            GC::isPointerHoldIn(beanButtonX, beanButtonY, beanSize, beanSize)) {
            GameScreen::pressedSoftKey = 10;
            GC::pointerDown = false;
            dragActive = false;
            if (tap) {
                // Only sets the key slot; updateKey uses the bean later in the same pass, behind
                // the same locks as the real key.
                GC::keysPressed[kBean] = true;
                GC::pointerDown = GC::pointerClick = GC::pointerUp = false;
            }
        }
    }
    if (heldMonster) {
        updateCaptchaPointer();
    } else if (controlsEnabled && !isHeroBusy() && !skillSlotX.empty() && !skillSlotY.empty() &&
               skillSlotSize > 0) {
        hoverSkillSlot = -1;
        const int32_t s = skillSlotSize;
        const int32_t n = std::max(screenSkillCount, 0);
        // The left edge of the bar, with slot 0 centred on its own position. The rest are taken to
        // follow without gaps, each as wide as skillSlotSize.
        const int32_t bx = skillBarX + skillSlotX[0] - s / 2 + 12;
        if (n > 0 && GC::isPointerHoldIn(bx, skillSlotY[0] - s / 2 + 12, s * n, s)) {
            GC::pointerDown = false;
            dragActive = false;
            // Equals the pointer's distance from bx divided by the slot size. With bx 100, size 28
            // and pressX 160 it is 60 / 28, slot 2.
            hoverSkillSlot = (GC::pressX + s / 2 - skillBarX - skillSlotX[0] - 12) / s;
            if (tap) {
                GC::pointerDown = GC::pointerClick = GC::pointerUp = false;
                pendingScreenSkill = hoverSkillSlot;
                if (selectedZone < 0) selectedZone = 0;
                const auto& slots = MainPlatform::isPC ? keySkills : screenSkills;
                // The right edge of the area is inclusive and can give an index one past the last
                // slot, hence the clamp before the lookup.
                const int32_t slot = std::clamp(hoverSkillSlot, 0, static_cast<int32_t>(slots.size()) - 1);
                if (const std::shared_ptr<IconRecord> skill = slots[static_cast<size_t>(slot)]) {
                    selectKeySkill(skill, true);
                }
            }
        }
    }
    // Lifting the pointer lets go of the direction keys. If one was held, the release belonged to
    // steering, so it is dropped and does not become a tap on the world.
    if (GC::pointerUp) {
        const int32_t ks[] = {kJumpLeft, keyUp(), kJumpRight, keyLeft(), keyRight()};
        bool any = false;
        for (int32_t k : ks) any = any || held(k);
        if (any) GC::pointerUp = false;
        for (int32_t k : ks) GC::keysHeld[static_cast<size_t>(k)] = false;
    }
}

void WorldScreen::updateJoystickButtons() {
    Char& h = *Char::getMyChar();
    if (!isAnalog || h.status == Char::STATUS_DEAD) return;
    if (GC::isPointerHoldIn(attackButtonX, attackButtonY, 40, 40)) {
        GameScreen::pressedSoftKey = 5;
        // A release over the button is enough here, whereas the focus button below also wants
        // pointerClick. The resulting press is seen by updateAttackRepeat in the same update, so
        // two quick taps can start the repeat.
        if (GC::pointerUp) {
            GC::keysPressed[static_cast<size_t>(keyFire())] = true;
            GC::pointerDown = GC::pointerClick = GC::pointerUp = false;
        }
    }
    if (joystick) joystick->update();
    if (GC::isPointerHoldIn(focusButtonX, focusButtonY, 34, 34)) {
        GameScreen::pressedSoftKey = 13;
        GC::pointerDown = false;
        dragActive = false;
        if (GC::pointerClick && GC::pointerUp) {
            h.updateFocus();
            GC::pointerDown = GC::pointerClick = GC::pointerUp = false;
        }
    }
}

// The rectangles are tested in order and the first one under the pointer decides, even when its
// own condition then leaves hoverKey untouched.
void WorldScreen::updateHover() {
    const bool dead = Char::getMyChar()->status == Char::STATUS_DEAD;
    if (GC::isPointerInRect(chatButtonX, chatButtonY, 34, 34)) {
        if (!TileMap::isCurrentMapInList()) GameScreen::hoverKey = 15;
    } else if (GC::isPointerInRect(beanButtonX, beanButtonY, 40, 40)) {
        if (!dead) GameScreen::hoverKey = 10;
    } else if (GC::isPointerInRect(attackButtonX, attackButtonY, 40, 40)) {
        if (!dead) GameScreen::hoverKey = 5;
    } else if (cmdMenu && GC::isPointerInRect(cmdMenu->x, cmdMenu->y, cmdMenu->w / 2, cmdMenu->h)) {
        GameScreen::hoverKey = 1;
    } else {
        GameScreen::hoverKey = -1;
    }
}

void WorldScreen::updateCaptchaPointer() {
    if (isHudCovered() || isOverlayShown() || captchaCellSize <= 0) return;
    const int32_t n = static_cast<int32_t>(captchaLetters.size());
    // Resets every letter to -1 and matches the list to the current letters before any return
    // below, so a highlight does not outlive the pointer leaving the row.
    captchaHighlight.assign(static_cast<size_t>(n), -1);
    // Centres the row: width 400 with five cells of 30 starts at 125, and pointerX 190 then falls
    // in cell 65 / 30 = 2.
    const int32_t left = (GC::width - n * captchaCellSize) / 2;
    const int32_t top = GC::height - 40;
    if (!GC::isTouch || n == 0 || !GC::isPointerHoldIn(left, top, n * captchaCellSize, captchaCellSize)) return;
    const int32_t cell = (GC::pointerX - left) / captchaCellSize;
    // The inclusive right edge lands one past the last letter.
    if (cell < 0 || cell >= n) return;
    captchaHighlight[static_cast<size_t>(cell)] = 1;
    if (GC::pointerClick && GC::pointerUp) {
        GC::pointerClick = GC::pointerUp = false;
        // Going through unsigned char keeps a letter above 127 from becoming a negative code.
        typeCaptchaChar(static_cast<unsigned char>(captchaLetters[static_cast<size_t>(cell)]));
    }
}

// Lets updateWorldTap ignore a release on the letters, which would otherwise send the hero
// walking. The width is a fixed five cells, not the number of letters.
bool WorldScreen::isTapInCaptchaRow() {
    if (!heldMonster || captchaCellSize <= 0) return false;
    const int32_t w = 5 * captchaCellSize;
    return GC::isPointerHoldIn((GC::width - w) / 2, GC::height - 40, w, captchaCellSize);
}

void WorldScreen::updatePopupListKeys() {
    if (!popupListOpen || GC::currentDialog) return;
    const int32_t count = static_cast<int32_t>(popupLines.size());
    if (count == 0) return;
    const int32_t before = popupSelected;
    bool moved = false;
    // Fixed slots 8 and 2 are read on every platform, not keyDown and keyUp. The selection wraps:
    // with three lines, down from 2 goes to 0 and up from 0 goes to 2.
    if (pressed(8)) {
        popupSelected = popupSelected + 1 >= count ? 0 : popupSelected + 1;
        moved = true;
    } else if (pressed(2)) {
        popupSelected = popupSelected - 1 < 0 ? count - 1 : popupSelected - 1;
        moved = true;
    }
    if (moved) {
        if (popupScrollList && popupScrollList->itemSize > 0) {
            popupScrollList->clampTo(popupSelected * popupScrollList->itemSize);
        }
        // Clearing both arrays keeps the key that moved the selection from also moving the hero
        // later in this update.
        GC::clearKeyHold();
        GC::clearKeyPressed();
    } else if (popupScrollList && popupScrollList->selected >= 0) {
        // With no key pressed, the row chosen in the scroll list itself is adopted.
        popupSelected = popupScrollList->selected;
    }
    if (popupSelected != before && popupSelected >= 0 && popupSelected < count) selectPopupLine();
}

void WorldScreen::selectPopupLine() {
    // The old selection is dropped first, so a line that offers nothing also leaves no command on
    // the center key.
    selectedName.clear();
    selectedLink.clear();
    center = nullptr;
    if (ChatInput::instance) ChatInput::instance->center = nullptr;
    if (popupSelected < 0 || popupSelected >= static_cast<int32_t>(popupLines.size())) return;
    const std::string& line = popupLines[static_cast<size_t>(popupSelected)];
    const auto self = std::dynamic_pointer_cast<ActionListener>(shared_from_this());
    // A link wins over a name in the same line, and everything from its start to the end of the
    // line is kept.
    if (const size_t at = line.find("http://"); at != std::string::npos) {
        selectedLink = line.substr(at);
        center = std::make_shared<Command>(UiText::openLink, self, 12000, std::any());
        return;
    }
    // Other players' text: a line too short or with nothing after "@" selects nothing.
    if (line.find('@') == std::string::npos || line.size() < 2) return;
    // Skips the first two characters, trims blanks and takes the word after the next "@". From "1
    // @bob hello" this leaves "@bob hello" and then "bob". An "@" found only in the skipped part
    // selects nothing, and neither does the hero's own name.
    std::string rest = line.substr(2);
    const size_t b = rest.find_first_not_of(" \t");
    rest = b == std::string::npos ? std::string() : rest.substr(b, rest.find_last_not_of(" \t") - b + 1);
    const size_t at = rest.find('@');
    if (at == std::string::npos) return;
    const std::string after = rest.substr(at + 1);
    const std::string name = after.substr(0, after.find(' '));
    if (name.empty() || name == Char::getMyChar()->name) return;
    selectedName = name;
    center = std::make_shared<Command>(UiText::select, self, 12009, std::any(name));
}

void WorldScreen::updateCameraDrag() {
    if (isAnalog || (joystick && joystick->isPressed())) return;
    Char& h = *Char::getMyChar();
    // Following is switched back on at each call and off again below while a drag is moving the
    // view, so it resumes once the drag ends.
    h.cameraFollows = true;
    if (GC::pointerDown) {
        GC::pointerDown = false;
        dragTicks = 0;
        dragActive = true;
        dragStartX = dragLastX = GC::pointerX;
        dragStartY = dragLastY = GC::pointerY;
    }
    if (dragActive) {
        // Small jitter does not move the camera. Once past the slop, dragMoved stays set until
        // release, even if the pointer returns to its start.
        if (std::abs(GC::pointerX - dragStartX) > kDragSlop || std::abs(GC::pointerY - dragStartY) > kDragSlop) {
            dragMoved = true;
        }
        if (dragMoved) {
            h.cameraFollows = false;
            const int32_t dx = GC::pointerX - dragLastX;
            const int32_t dy = GC::pointerY - dragLastY;
            const int32_t oldCamX = camX;
            // The view moves against the pointer: dragging 10 to the right lowers camX by 10.
            camX -= dx;
            camY -= dy;
            // Past an edge the step is divided by a third of the overshoot. The thresholds here
            // and below start at a distance of 3, so the divisor is at least 1. The clamps that
            // follow keep the final position in range.
            if (camX < 22) camX = oldCamX - dx / ((24 - camX) / 3);
            if (camX <= 23) camX = 24;
            if (camX - camMaxX >= 3) camX = camX + dx - dx / ((camX - camMaxX) / 3);
            if (camX > camMaxX) camX = camMaxX;
            if (camY <= -3) camY = camY + dy - dy / (-camY / 3);
            if (camY < 0) camY = 0;
            if (camY > camMaxY) camY = camMaxY;
            // The target is moved along with the camera, so no earlier target is left to pull the
            // view back.
            camTargetX = camX;
            camTargetY = camY;
        }
        dragLastX = GC::pointerX;
        dragLastY = GC::pointerY;
        dragTicks += 1;
        if (GC::pointerUp) {
            dragActive = false;
            dragMoved = false;
            // Measured again from the start point: a drag that ends far away loses its release,
            // while one that comes back within the slop still passes as a tap.
            if (std::abs(GC::pointerX - dragStartX) > kDragSlop || std::abs(GC::pointerY - dragStartY) > kDragSlop) {
                GC::pointerUp = false;
            }
        }
    }
}

// A first release starts a timer and tries the target under it at once. A second release within
// kTapPairMs becomes a double tap; if none comes, the delayed single tap runs here on a later
// update.
void WorldScreen::updateWorldTap() {
    if (isHeroBusy()) return;
    if (countdown && countdown->acceptCommand && GC::pointerUp && released(countdown->acceptCommand)) {
        countdown->acceptCommand->perform();
        return;
    }
    if (GC::pointerUp && isTapInCaptchaRow()) return;
    const int64_t now = SysUtil::currentTimeMillis();
    if (firstTapTime != 0 && now - firstTapTime > kTapPairMs) {
        firstTapTime = 0;
        GC::pointerDown = false;
        // If the first release already attacked something, the delayed single tap is left out, so
        // the hero does not also walk there.
        if (!tapHitTarget) {
            onSingleTap();
            GC::pointerUp = false;
        }
    }
    if (GC::pointerUp) {
        tapHitTarget = tapTarget();
        if (firstTapTime == 0 || now - firstTapTime >= kTapPairMs) {
            firstTapTime = now;
            // Saves the camera of the first tap, because the delayed handlers may run after the
            // view has moved. Camera 300 with pointer 50 still means world x 350.
            tapCamX = camX;
            tapCamY = camY;
        } else {
            firstTapTime = 0;
            onDoubleTap();
        }
        GC::pointerUp = false;
    }
}

void WorldScreen::onSingleTap() {
    if (worldTapLocked) return;
    const int32_t x = tapCamX + GC::pointerX, y = tapCamY + GC::pointerY;
    // Boxes and bubbles lie over the ground, so a hit on one of them ends the tap before any
    // walking.
    if (tapPopupBox(x, y) || tapChatBubble(x, y)) return;
    moveToPoint(x, y);
}

bool WorldScreen::tapPopupBox(int32_t x, int32_t y) {
    const Char& h = *Char::getMyChar();
    for (int32_t i = 0; i < PopupBox::boxes.size(); ++i) {
        const std::shared_ptr<PopupBox> box = PopupBox::boxes.elementAt(i);
        if (!box || !box->contains(x, y)) continue;
        // Gives up the whole search rather than skipping this box, so the tap goes on to the
        // bubble and then the ground.
        if (box->y <= 24 && TileMap::isMapGroupA() && h.pkType != 0) return false;
        if (box->visible) {
            box->pressTimer = PopupBox::kPressTicks;
            return true;
        }
    }
    return false;
}

bool WorldScreen::tapChatBubble(int32_t x, int32_t y) {
    if (!chatBubbles || !chatBubbles->bubble || chatBubbles->bubble->lines.empty()) return false;
    const int32_t a = std::abs(chatBubbles->curX);
    const int32_t b = std::abs(chatBubbles->curY);
    const int32_t bubbleH = static_cast<int32_t>(chatBubbles->bubble->lines.size()) * ChatBubble::kLineHeight;
    // The bubble is placed in screen coordinates, so the world point is converted back with the
    // current camera before the comparison.
    const int32_t px = x - camX, py = y - camY;
    if (px < a - 40 || px > a + 160 || py < b || py > b + bubbleH) return false;
    chatBubbles->openDelay = BubbleManager::kOpenDelay;
    return true;
}

// Returns true only when it attacked. Focusing and walking both return false, which leaves the
// delayed single tap to run as well.
bool WorldScreen::tapTarget() {
    Char& h = *Char::getMyChar();
    const int32_t x = GC::pointerX + camX, y = GC::pointerY + camY;
    const std::shared_ptr<MapObject> target = findTargetAt(x, y);
    if (!target) return false;
    if (walksPastOtherChar(h, target)) {
        moveToPoint(x, y);
        return false;
    }
    // Only a focused monster or item is attacked by one tap, and not on desktops. Characters and
    // npcs need a double tap.
    const bool focused = target == h.mobFocus || (h.itemFocus && target == h.itemFocus);
    if (!focused || MainPlatform::isPC) {
        if (walksToNpc(h, target)) {
            moveToPoint(x, y);
        } else if (!h.inCutscene && !Char::exitRequested && !attackInProgress(h)) {
            h.setFocus(target);
            target->stopMoving();
        }
        return false;
    }
    attackTapped(target);
    return true;
}

void WorldScreen::onDoubleTap() {
    if (worldTapLocked) return;
    Char& h = *Char::getMyChar();
    const int32_t x = tapCamX + GC::pointerX, y = tapCamY + GC::pointerY;
    if (const std::shared_ptr<MapObject> target = findTargetAt(x, y)) {
        // A monster that cannot be targeted is treated as ground. This comes before the wall test,
        // so it is walked to even behind a wall.
        if (const auto mob = std::dynamic_pointer_cast<Monster>(target); mob && !canTarget(mob)) {
            moveToPoint(x, y);
            return;
        }
        if (isWallBetween(target)) return;
        // While a monster is held, the focused npc is the only target a double tap may act on.
        if (heldMonster && target != h.npcFocus) return;
        if (walksPastOtherChar(h, target) || walksToNpc(h, target)) {
            moveToPoint(x, y);
            return;
        }
        attackTapped(target);
        return;
    }
    if (tapPopupBox(x, y) || tapChatBubble(x, y)) return;
    if (MainPlatform::isPC) return;
    moveToPoint(x, y);
}

// Turns a world point into a walk target, looking for ground at that column first. An active
// joystick direction wins, so the tap is then ignored.
void WorldScreen::moveToPoint(int32_t x, int32_t y) {
    Char& h = *Char::getMyChar();
    if (joystick && joystick->getDirection()) return;
    const int32_t w = TileMap::pixelWidth;
    const auto face = [&](int32_t px) { h.dir = px >= h.x ? 1 : -1; };
    // The shared ending: it stops the attack repeat and drops any action or pending command, so
    // nothing from before competes with the new walk.
    const auto finish = [&](int32_t px, int32_t py) {
        attackRepeat = 0;
        tapMarkTicks = 30;
        if (h.keepAction) h.cancelAction();
        h.moveTarget = std::make_shared<ScreenRect>(px, py);
        face(px);
        h.pendingCommand = nullptr;
        fighting = false;
    };
    // Near a side the target is the very edge of the map: on a map 1000 wide, a tap at 960 walks
    // to 1000. The height is used as tapped, without a search for ground.
    if (x > w - 48 && x < w) {
        finish(w, y);
        return;
    }
    if (x >= 1 && x <= kEdgeWalk) {
        finish(0, y);
        return;
    }
    tapX = x;
    tapY = y;
    tapOnGround = false;
    h.hoverTicks = 0;
    // A flying hero can stop in the air, so ground is sought only close to the tap, at steps 0, 24
    // and 48 downwards. Others search down to 1056 pixels, within the map.
    const int32_t reach = (h.canFly && h.mp > 0) ? 0 : 1000;
    // A tap almost straight below the hero, within 12 pixels to either side, starts no walk.
    if (h.y < tapY && std::abs(x - h.x) <= 12) return;
    for (int32_t step = 0; tapY + step < TileMap::pixelHeight - 24 && step < reach + 60; step += 24) {
        if (TileMap::tileTypeAt(x, tapY + step, 2)) {
            tapY = TileMap::tileFloor(tapY + step);
            tapOnGround = true;
            break;
        }
    }
    // Starts from the tapY left by the downward search, so it refines a floor already found or
    // looks upwards when there was none.
    for (int32_t step = 0; step < reach + 40; step += 24) {
        if (TileMap::tileTypeAt(x, tapY - step, 2)) {
            tapY = TileMap::tileFloor(tapY - step);
            tapOnGround = true;
            break;
        }
    }
    tapOnTarget = false;
    tapMarkPending = true;
    tapMarkTop = tapOnGround ? std::min(y, tapY) : 30;
    // Only for a point with no ground that lies more than 50 pixels above the hero. Pressing down
    // in updateKey sets the count back to 0.
    if (!tapOnGround && h.y - tapY > 50) h.hoverTicks = 20;
    finish(x, tapY);
}

void WorldScreen::onChatFromMe(const std::string& text, const std::string& target) {
    if (ChatInput::instance) ChatInput::instance->isShown = false;
    const Char& h = *Char::getMyChar();
    // The target text decides the route: the private chat title sends to the last speaker, unless
    // that is the hero, and anything else goes out as general chat if it is not empty.
    if (target == UiText::chatPlayer) {
        if (chatBubbles && chatBubbles->lastSpeakerId != h.charId) {
            RequestSender::getInstance()->chatPlayer(text, chatBubbles->lastSpeakerId);
        }
    } else if (!text.empty()) {
        RequestSender::getInstance()->requestCommand44(text);
    }
}
