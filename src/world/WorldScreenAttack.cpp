// What the hero does when it fires: skill use, walking into range, standing off, talking,
// opening a character, picking up; the skill selection and slot requests around it.
#include <stdexcept>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "panel/EffectObjectB.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/items/MapWaypoint.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/Monster.h"
#include "world/objects/monsters/MonsterVariantC.h"


namespace {

using namespace worldscreen;

// Compared as a bit mask, because a tile's type can carry other bits besides this one.
constexpr int32_t kTopSurface = 0x2;
constexpr int32_t kWalkAction = 8002;

void clearKeys() {
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}

// The hero walks to a point and fires again on arrival.
bool walkTo(Char& hero, int64_t px, int64_t py) {
    // The coordinates arrive as 64-bit values so that callers can add range offsets without
    // overflow; they are narrowed only here. The target and the pending command are set together:
    // one says where to walk, the other what to perform afterwards.
    hero.moveTarget = std::make_shared<ScreenRect>(static_cast<int32_t>(px), static_cast<int32_t>(py));
    hero.pendingCommand = std::make_shared<Command>("", kWalkAction);
    clearKeys();
    // The result is always false so that checkAttack can return this call directly, meaning that
    // nothing is fired from the present spot.
    return false;
}

bool onGroundAt(int64_t x, int64_t y) {
    return (TileMap::tileTypeAtPixel(static_cast<int32_t>(x), static_cast<int32_t>(y)) & kTopSurface) != 0;
}

// Monsters of these two classes get larger margins in checkAttack, both when the hero walks into
// range and when it steps aside.
bool isWideMonster(const Monster& m) {
    return dynamic_cast<const EffectMonster*>(&m) || dynamic_cast<const MonsterVariantC*>(&m);
}

// A template id the table lacks counts as no template.
int32_t moveTypeOf(const Monster& m) {
    try {
        const std::shared_ptr<EffectDataRecord> t = m.getTemplate();
        // Minus one never equals the move type 4 that checkAttack looks for, so a monster without
        // a template skips the flyer's approach.
        return t ? t->moveType : -1;
    } catch (const std::out_of_range&) {
        return -1;
    }
}

// s: +1 when the object is left of the hero, else -1.
int32_t sideOf(const Char& hero, int32_t objectX) { return objectX < hero.x ? 1 : -1; }

// The hero stands on ground but the spot gap pixels beside the target (on the hero's side) has none.
bool groundEndsBeside(const Char& hero, int32_t targetX, int32_t side, int32_t gap) {
    // The probe looks three pixels below the hero's y, at the hero's own height even for the
    // target's side. With the target at x 100, side 1 and gap 20 it tests x 120. A hero that is
    // already in the air gives false.
    const int64_t feet = static_cast<int64_t>(hero.y) + 3;
    return onGroundAt(hero.x, feet) && !onGroundAt(targetX + static_cast<int64_t>(side) * gap, feet);
}

// Puts the hero gap pixels beside the target, facing it, and tells the server.
void stepBeside(Char& hero, int32_t targetX, int32_t gap) {
    // With the target at x 100 and gap 20, a hero at 110 lands on 120 facing left. Equal x takes
    // the other branch and lands on 80 facing right, which matches sideOf returning -1 for that
    // case. Only x changes, so callers check the ground first with groundEndsBeside.
    if (targetX < hero.x) {
        hero.x = targetX + gap;
        hero.dir = -1;
    } else {
        hero.x = targetX - gap;
        hero.dir = 1;
    }
    RequestSender::getInstance()->charMove();
}

// On these two maps a hero whose pkType is 0 gets no skill through useSkill or
// useSkillWithoutFocus.
bool onBlockedMap() { return (TileMap::mapId == 112 || TileMap::mapId == 113) && Char::getMyChar()->pkType == 0; }

}  // namespace

// One fire request, tried in order: a waypoint, a kind 3 skill, then whatever checkAttack decides
// for the focus. The force flag skips only the waypoint step, and fromKey is kept in startedByKey
// when an action begins. The counter rises even when nothing comes of the request.
void WorldScreen::doFire(bool fromKey, bool force) {
    ++fireCount;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // A focused monster whose template id is 0 does not count here, so a waypoint at hand still
    // wins over it.
    if (!force && !(hero->mobFocus && hero->mobFocus->templateId != 0)) {
        std::shared_ptr<MapWaypoint> wp = hero->findWaypoint();
        if (!wp) wp = hero->findNearWaypoint();
        // A waypoint ends the request even when its popup is gone or carries no command. The popup
        // is held weakly, hence the lock before use.
        if (wp) {
            const std::shared_ptr<PopupBox> box = wp->popup.lock();
            if (box && box->command) box->command->perform();
            return;
        }
    }
    if (TileMap::mapId == 51 && hero->npcFocus) return;
    if (hero->status == 14) return;
    hero->keyMoveTicks = hero->keyMoveTicks2 = 0;
    // A kind 3 skill goes straight to its action without the range and stand-off work of
    // checkAttack. Lacking mana ends the attempt here, since hasManaForSkill has already told the
    // player.
    if (kindOf(hero->mySkill) == 3 && hero->canAttackFocus()) {
        if (hasManaForSkill()) {
            hero->startedByKey = fromKey;
            hero->applyItemAction();
            attackRepeat = 0;
        }
    } else if (checkAttack()) {
        if (hero->hasTemplate10or11() && hero->canAttackFocus()) {
            if (hasManaForSkill()) {
                hero->startedByKey = fromKey;
                hero->beginCastSkill();
            } else {
                hero->clearState();
            }
        } else {
            // Read before the skill starts, because it selects the ground variant (0) or the air
            // variant (1), and only a hero on the ground gets the standing ticks.
            const bool onGround = TileMap::tileTypeAt(hero->x, hero->y, kTopSurface);
            const int32_t paint = hero->mySkill ? hero->mySkill->skillId : -1;
            // A paint id outside the table draws nothing rather than reading past it.
            const std::shared_ptr<WorldRecordA> anim =
                paint >= 0 && static_cast<size_t>(paint) < skillPaints.size() ? skillPaints[paint] : nullptr;
            hero->useSkill(anim, onGround ? 0 : 1);
            if (onGround) hero->attackStandTicks = 20;
            hero->startedByKey = fromKey;
        }
    }
    // Cleared whether or not the skill went off, so a kind 2 skill leaves no repeat behind.
    if (kindOf(hero->mySkill) == 2) attackRepeat = 0;
}

// True means that the skill may go off now from where the hero stands. False covers refusals as
// well as the cases where another action was started instead: walking closer, talking, picking up
// or opening a character. With several focuses set, the monster comes first, then the NPC, the
// character and the item.
bool WorldScreen::checkAttack() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // One obstructed focus is enough to stop the attempt, even if it is not the one that would be
    // acted on below.
    if (isWallBetween(hero->charFocus) || isWallBetween(hero->mobFocus) || isWallBetween(hero->npcFocus)) {
        return false;
    }
    if ((ChatInput::instance && ChatInput::instance->isShown) || TopNotice::isWaiting || hero->inTransport ||
        Char::inputLocked) {
        return false;
    }
    const int32_t tid = templateIdOf(hero->mySkill);
    const int32_t kind = kindOf(hero->mySkill);
    if (tid == 6 && hero->itemFocus) {
        pickUpFocusedItem();
        return false;
    }
    // Such a skill needs neither target nor range, only mana. It is settled before the test for a
    // running attack, so that test does not hold it back.
    if (kind == 2 && !hero->npcFocus && tid != 6) return hasManaForSkill();
    if (attackInProgress(*hero)) return false;
    if (!hero->mobFocus && !hero->npcFocus && !hero->charFocus && !hero->itemFocus) return false;

    if (const std::shared_ptr<Monster> m = hero->mobFocus) {
        // A special monster in status 4 is let go together with the walk towards it, so the next
        // request does not take it up again.
        if (m->isSpecialKind() && m->status == 4) {
            hero->mobFocus = nullptr;
            hero->moveTarget = nullptr;
            fighting = true;
            return false;   // canTarget refuses no monster
        }
        fighting = true;
        if (!canTarget(m)) return false;
        const std::shared_ptr<IconRecord> k = hero->mySkill;
        // The mana test stands last because it shows a message when it fails; the player sees that
        // only if nothing else rules the attack out.
        if (heldMonster || !k || kind == 3 || m->status == 0 || m->status == 1 || kind == 4 || !hasManaForSkill()) {
            return false;
        }
        hero->dir = hero->x < m->x ? 1 : -1;
        const int64_t dx = gapOf(hero->x, m->x);
        const int64_t dy = gapOf(hero->y, m->y);
        hero->keyMoveTicks2 = 0;
        const int32_t s = sideOf(*hero, m->x);
        // The walk ends f pixels inside the range. With rangeX 100, an ordinary monster at x 400
        // and the hero at 250, the side is -1 and the goal is 400 - 80 = 320. When only the height
        // is out of range, the goal is the monster's own position.
        if (k->rangeX < dx || k->rangeY < dy) {
            const int32_t f = isWideMonster(*m) ? 50 : 20;
            if (k->rangeX < dx) return walkTo(*hero, m->x + static_cast<int64_t>(s) * (k->rangeX - f), m->y);
            return walkTo(*hero, m->x, m->y);
        }
        if (tid == 20) return true;
        const bool flyer = moveTypeOf(*m) == 4;
        // A flyer more than 30 pixels above or below, and further away vertically than
        // horizontally, is approached in height first. At dx 10 and dy 50 the hero heads for the
        // monster's y, one pixel ahead of its own x.
        if (!(dx >= dy || dy <= 30 || !flyer)) return walkTo(*hero, static_cast<int64_t>(hero->x) + hero->dir, m->y);
        const int32_t f = isWideMonster(*m) ? 30 : 0;
        // The distance to keep is 20, or 60 for a range of 101 and more. The extra f for wide
        // monsters counts only in the step aside, giving 50 or 90.
        int32_t g = 20;
        if (k->rangeX >= 101) {
            g = 60;
            if (dx <= 19) hero->setLastPosition(hero->x, hero->y, 10);
        }
        // Already further off than g, the hero fires in place. It also does so when the spot
        // beside the monster has no ground, as stepping there would take it off the ledge.
        if (g < dx || groundEndsBeside(*hero, m->x, s, g)) {
            clearKeys();
            return true;
        }
        // With g at 20 this test always holds here, so the walk below is reached only by
        // long-range skills at a dx of 30 to 60. There a hero at 130 with the monster at 100 walks
        // to 190.
        if (dx < 30) {
            stepBeside(*hero, m->x, f + g);
            clearKeys();
            return true;
        }
        // back off: s points from the monster to the hero
        return walkTo(*hero, static_cast<int64_t>(hero->x) + static_cast<int64_t>(s) * g, hero->y);
    }

    if (const std::shared_ptr<Npc> n = hero->npcFocus) {
        if (n->noTalk) return false;
        hero->dir = hero->x < n->x ? 1 : -1;
        n->dir = -hero->dir;
        // A hero too far above or below is set at once to 40 above the NPC: with the NPC at y 400,
        // both 300 and 500 become 360.
        if (gapOf(hero->y, n->y) > 40) hero->y = n->y - 40;
        if (gapOf(hero->x, n->x) < 60) {
            clearKeys();
            const std::shared_ptr<TaskInfo> task = hero->task;
            const int32_t tpl = n->templateId();
            // Only task 0 restricts talking: template 3 answers from step 3 on and template 4 from
            // step 4 on. Without a task every NPC answers.
            const bool taskAllows = !task || task->taskId != 0 ||
                                    ((task->stepIndex > 3 || tpl != 4) && (task->stepIndex > 2 || tpl != 3));
            // Setting the delay to 50 holds back further talk requests until it is zero again. The
            // move message goes out before the request, so the server has the hero's adjusted
            // position first.
            if (npcTalkDelay == 0 && taskAllows) {
                npcTalkDelay = 50;
                TopNotice::showNotice();
                RequestSender::getInstance()->charMove();
                RequestSender::getInstance()->requestCommand33(tpl);
            }
            return false;
        }
        // The random part varies the stopping place between heroes and visits, yet the goal stays
        // within the 60 pixels needed to talk.
        const int32_t r = GameMath::random(0, 20);
        return walkTo(*hero, n->x + static_cast<int64_t>(sideOf(*hero, n->x)) * (r + 20), n->y);
    }

    const std::shared_ptr<Char> c = hero->charFocus;
    if (!c) {
        if (!hero->itemFocus) return true;
        pickUpFocusedItem();
        return false;
    }
    if (heldMonster) return false;
    hero->dir = hero->x < c->x ? 1 : -1;
    const int64_t dx = gapOf(hero->x, c->x);
    const int64_t dy = gapOf(hero->y, c->y);
    const int32_t s = sideOf(*hero, c->x);
    const std::shared_ptr<IconRecord> k = hero->mySkill;
    // A kind 2 skill gets this far only with template id 6; the others have returned earlier. A
    // character the skill cannot be used on leads to the menu further down.
    if (hero->canUseOn(c) || kind == 2) {
        if (!k || !hasManaForSkill()) return false;
        if (k->rangeX >= dx && k->rangeY >= dy) {
            if (tid == 20) return true;
            int32_t l = 20;
            if (k->rangeX >= 61) {
                l = 60;
                if (dx <= 19) hero->setLastPosition(hero->x, hero->y, 10);
            }
            // Against characters the long distance starts at a range of 61 already, and there is
            // no walk backwards. With l at 60 and dx at 45 the hero is moved at once, and the
            // skill goes off whether or not the ground allowed the step.
            if (l >= dx && !groundEndsBeside(*hero, c->x, s, l)) stepBeside(*hero, c->x, l);
            clearKeys();
            return true;
        }
        if (k->rangeX < dx) return walkTo(*hero, c->x + static_cast<int64_t>(s) * (k->rangeX - 20), c->y);
        return walkTo(*hero, c->x, c->y);
    }
    if (dx < 60 && dy < 40) {
        buildCharMenu(c);
        // The menu is built in any case, but the panel and the two server requests are kept to
        // play without touch, real character ids, ordinary maps and no countdown on display.
        if (!GameCanvas::isTouch && c->charId >= 0 && TileMap::mapId != 51 && TileMap::mapId != 52 && !countdown) {
            if (GameCanvas::panel) {
                GameCanvas::panel->openType10(c);
                GameCanvas::panel->show();
            }
            RequestSender::getInstance()->requestCommandNeg79(c->charId);
            RequestSender::getInstance()->requestCommandNeg30B(c->charId);
        }
        return false;
    }
    const int32_t r = GameMath::random(0, 20);
    return walkTo(*hero, c->x + static_cast<int64_t>(s) * (r + 20), c->y);
}

bool WorldScreen::hasManaForSkill() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const std::shared_ptr<IconRecord> k = hero->mySkill;
    if (k && k->template_) {
        const bool percent = k->template_->manaUseType == 1;
        // For percent skills manaUse is a share of maxMp, rounded down: 15 percent of 350 costs
        // 52. The product is formed in 64 bits so that a large maxMp cannot overflow. Having
        // exactly the cost is enough.
        const int64_t cost = percent ? static_cast<int64_t>(hero->maxMp) * k->manaUse / 100 : k->manaUse;
        if (hero->mp < cost) {
            if (infoBubbles) infoBubbles->showChat(UiText::notEnoughKiTo, 0);
            attackRepeat = 0;
            return false;
        }
        // A skill with no maximum point needs no learnt point. One that has a maximum and no point
        // yet falls through to the dialog, as does a missing skill or template.
        if (k->template_->maxPoint < 1 || k->point > 0) return true;
    }
    GameCanvas::showMessageDialog(UiText::currentAttackSkillDidnt);
    return false;
}

void WorldScreen::selectKeySkill(const std::shared_ptr<IconRecord>& k, bool fromKey) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (isHeroBusy() || !hero->task || hero->task->taskId < 2) return;
    hero->mySkill = k;
    // Changing from one skill to another only selects it; pressing the same key again fires. With
    // no previous skill this block is passed over, so the first press both selects and fires.
    if (lastSkill && lastSkill != k) {
        if (k) RequestSender::getInstance()->selectSkill(templateIdOf(k));
        resetWorldState();
        lastSkill = k;
        pendingScreenSkill = -1;
        attackRepeat = 0;
        return;
    }
    if (kindOf(k) == 3) {
        useSkillWithoutFocus(k);
    } else {
        pendingScreenSkill = -1;
        if (k) {
            if (k != lastSkill) {
                RequestSender::getInstance()->selectSkill(templateIdOf(k));
                resetWorldState();
            }
            // A kind 2 skill goes off from a key only with a character in focus, although
            // checkAttack itself would accept it without one.
            if (!(kindOf(k) == 2 && !hero->charFocus) && hero->canAttackFocus()) {
                doFire(fromKey, true);
                skillFired = true;
            }
        }
    }
    lastSkill = k;
}

void WorldScreen::useSkill(const std::shared_ptr<IconRecord>& k, bool fromKey) {
    if (onBlockedMap()) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (kindOf(hero->mySkill) == 3) {
        useSkillWithoutFocus(k);
        return;
    }
    pendingScreenSkill = -1;
    if (!k) return;
    // The server is told of the skill before doFire can send anything that depends on it. Firing
    // is forced, so a nearby waypoint does not swallow the request.
    RequestSender::getInstance()->selectSkill(templateIdOf(k));
    resetWorldState();
    hero->mySkill = k;
    doFire(fromKey, true);
}

void WorldScreen::useSkillWithoutFocus(const std::shared_ptr<IconRecord>& k) {
    if (onBlockedMap() || !hasManaForSkill()) return;
    pendingScreenSkill = -1;
    if (!k) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    RequestSender::getInstance()->selectSkill(templateIdOf(k));
    resetWorldState();
    hero->mySkill = k;
    hero->applyItemAction();
    hero->startedByKey = true;
    attackRepeat = 0;
}

bool WorldScreen::isHeroBusy() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    return hero->charging || hero->blockExits || hero->recovering || hero->meditating || shockwaveOn || Char::isBusy;
}

void WorldScreen::pickUpFocusedItem() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const std::shared_ptr<MapItem> i = hero->itemFocus;
    if (!i) return;
    hero->dir = hero->x < i->x ? 1 : -1;
    // Out of reach, the hero walks to the item and the command set by walkTo follows; in reach
    // means at most 40 pixels across and 39 up or down.
    if (gapOf(hero->x, i->x) <= 40 && gapOf(hero->y, i->y) <= 39) {
        clearKeys();
        if (i->template_ && i->template_->id == 673) {
            askSpecialItem();
        } else {
            RequestSender::getInstance()->requestCommandNeg20(i->itemId);
        }
        return;
    }
    walkTo(*hero, i->x, i->y);
}

void WorldScreen::autoHitStep() {
    const int64_t now = SysUtil::currentTimeMillis();
    if (now < nextAutoHitTime) return;
    // The next time is set before the focus is looked at, so a step without a target still uses up
    // its interval.
    nextAutoHitTime = now + autoHitInterval;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    Vector<std::shared_ptr<Monster>> monsters;
    Vector<std::shared_ptr<Char>> chars;
    // A character takes precedence over a monster, so the two lists together hold at most one
    // target.
    if (hero->charFocus) {
        chars.addElement(hero->charFocus);
    } else if (hero->mobFocus) {
        monsters.addElement(hero->mobFocus);
    }
    const int32_t kind = hero->mobFocus ? 1 : hero->charFocus ? 2 : 0;
    if (monsters.size() > 0 || chars.size() > 0) RequestSender::getInstance()->sendAttack(monsters, chars, kind);
}

void WorldScreen::autoUseBean() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (hero->skillState40 || hero->skillState41 || hero->heldBySkill > 0) return;
    const int64_t now = SysUtil::currentTimeMillis();
    // Beans are at least ten seconds apart. The time is stored only after a bean was really used,
    // so an empty bag does not start the wait.
    if (now - lastBeanTime < 10000) return;
    if (!hero->useFirstItemOfType6()) {
        if (infoBubbles) infoBubbles->showChat(UiText::outOfMorilBean, 0);
        return;
    }
    EffectObjectB::createEffect(11, *hero, 5);
    EffectObjectB::createEffect(104, *hero, 4);
    lastBeanTime = now;
}

namespace {


}  // namespace

