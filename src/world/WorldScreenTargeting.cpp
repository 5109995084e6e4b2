// What the hero may target, what lies under a tap, the wall test, the target mark and auto-play.

#include "panel/EffectObjectB.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/MapObject.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace {

using namespace worldscreen;

constexpr int32_t kCeilingFlag = 0x2000;

// The mana a skill costs the hero now; 64 bits, the maximum comes from the server.
int64_t manaCost(const IconRecord& k, const Char& hero) {
    // A skill without a template counts as type 0, so its manaUse is taken as a plain amount.
    const int32_t type = k.template_ ? k.template_->manaUseType : 0;
    if (type == 2) return 1;
    // Here manaUse is a percentage of the maximum: 15 with a maxMp of 2000 costs 300. The cast
    // comes before the product, so the product is made in 64 bits; the division drops the
    // remainder.
    if (type == 1) return static_cast<int64_t>(k.manaUse) * hero.maxMp / 100;
    return k.manaUse;
}

}  // namespace

// The tests run in order and the first that matches decides. A hero of pkType 5 is let through
// before the pet test, so even the own pet counts as a target then.
bool WorldScreen::canTarget(const std::shared_ptr<Monster>& m) {
    if (!m) return false;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (hero->pkType == 5) return true;
    if ((hero->pkType == 3 || hero->pkType == 4) && !m->isSummoned) return false;
    if (hero->pet && hero->pet == m) return false;
    // The monster's mobId is looked up as a character id. If a character is found and is not of
    // pkType 5, the answer is whatever holds for that character; otherwise the monster may be
    // targeted.
    const std::shared_ptr<Char> owner = findCharacter(m->mobId);
    if (owner && owner->pkType != 5) return hero->canUseOn(owner);
    return true;
}

// Searches monsters, NPCs, items and characters in that order and keeps the closest hit by the sum
// of the two gaps. The comparison is strict, so on a tie the earlier hit stays. Returns null when
// nothing lies under the point.
std::shared_ptr<MapObject> WorldScreen::findTargetAt(int32_t px, int32_t py) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    std::shared_ptr<MapObject> best;
    int64_t bestDistance = 0;
    bool monsterHit = false;
    // 64 bits: positions may come from the server at any size.
    auto hits = [&](MapObject& o) {
        const int64_t x = o.getX(), y = o.getY(), w = o.getWidth(), h = o.getHeight();
        // x is the middle of the object and y its bottom edge; the box is widened by 30 on all
        // sides. An object at (100, 200) of 40 x 50 is hit from x 50 to 150 and from y 120 to 230.
        const int64_t left = x - w / 2 - 30;
        return !(py > y + 30 || px < left || px > left + w + 60 || py < y - h - 30);
    };
    auto consider = [&](const std::shared_ptr<MapObject>& o) {
        const int64_t d = gapOf(px, o->getX()) + gapOf(py, o->getY());
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    };
    for (const std::shared_ptr<Monster>& m : monsterList) {
        if (!m || m->isDead()) continue;
        if (m->isSummoned && hero->pet == m) continue;
        if (!hits(*m)) continue;
        consider(m);
        monsterHit = true;
    }
    for (const std::shared_ptr<Npc>& n : npcList) {
        if (!n || n->isDead() || !hits(*n)) continue;
        // With no monster under the point, the first NPC hit in list order wins at once, without
        // comparing distances and before items or characters are looked at.
        if (!monsterHit) return n;
        consider(n);
    }
    for (const std::shared_ptr<MapItem>& i : itemList) {
        if (i && !i->isDead() && hits(*i)) consider(i);
    }
    for (const std::shared_ptr<Char>& c : charList) {
        if (c && !c->isDead() && hits(*c)) consider(c);
    }
    return best;
}

// Probes just the hero's own column, upward in steps of 5 until the target's height is reached or
// passed. From y 100 to a target at 88 it tests 95, 90 and 85. A target level with the hero or
// lower gives false without a probe.
bool WorldScreen::isWallBetween(const std::shared_ptr<MapObject>& target) {
    if (!target) return false;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t ty = target->getY();
    for (int64_t b = hero->y; ty < b;) {
        b -= 5;
        if (TileMap::tileTypeAt(hero->x, static_cast<int32_t>(b), kCeilingFlag)) {
            // This is more than a query: finding a wall also ends the repeated attack and the walk
            // toward a target.
            attackRepeat = 0;
            hero->moveTarget = nullptr;
            return true;
        }
    }
    return false;
}

void WorldScreen::showTargetMark(const std::shared_ptr<MapObject>& target) {
    if (!target || targetMarkDelay >= 1) return;
    // updateTapMark counts this down by one per call, which spaces the marks out. It is set before
    // the effect is chosen, so a target that matches no focus shows nothing and still starts the
    // delay.
    targetMarkDelay = 10;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int64_t d = gapOf(hero->x, target->getX());
    // The number grows with the horizontal distance alone: 80 gives 1, 81 gives 2, 400 gives 3 and
    // 401 gives 4.
    const int32_t n = d <= 80 ? 1 : d <= 200 ? 2 : d <= 400 ? 3 : 4;
    const bool isMob = hero->mobFocus && target == hero->mobFocus;
    const bool isChar = hero->charFocus && target == hero->charFocus;
    int32_t effect = 0;
    // A focused character the hero cannot use a skill on falls through to the second effect, the
    // one shared with NPCs and items.
    if (isMob || (isChar && hero->canUseOn(hero->charFocus))) {
        effect = 135;
    } else if ((hero->npcFocus && target == hero->npcFocus) || (hero->itemFocus && target == hero->itemFocus) ||
               isChar) {
        effect = 136;
    }
    if (effect != 0) EffectObjectB::createEffect(effect, target->getX(), target->getY(), n);
}

void WorldScreen::attackTapped(const std::shared_ptr<MapObject>& target) {
    if (!target) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // While a monster is held, the focused NPC is the one target still accepted.
    if (heldMonster && !(hero->npcFocus && target == hero->npcFocus)) return;
    // Must come before attackRepeat is set below, since a wall resets that counter to 0.
    if (isWallBetween(target)) return;
    showTargetMark(target);
    hero->moveTarget = nullptr;
    hero->keyMoveTicks = hero->keyMoveTicks2 = 0;
    target->stopMoving();
    attackRepeat = 10;
    doFire(false, true);
    // The tap point moves to the target's own position, so the search in updateTapMark starts
    // there and not where the finger landed.
    tapX = target->getX();
    tapY = target->getY();
    tapOnTarget = true;
    tapMarkPending = true;
    tapOnGround = false;
    tapMarkTop = 30;
    tapMarkTicks = 20;
}

// Makes one decision per call: leave if the hero cannot act, see to the beans, then pick or drop a
// target, and last choose a skill and attack. update calls it on ticks divisible by 20 while
// fighting is set.
void WorldScreen::autoPlayStep() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (!autoPlayOn || autoPlayBlocked || isDownStatus(hero->status) || hero->recovering || hero->charging ||
        hero->hasTemplate10or11()) {
        return;
    }
    bool anyAlive = false;
    for (const std::shared_ptr<Monster>& m : monsterList) {
        // Summoned monsters count here too, although the pick further down passes over them.
        if (m && m->status != 0 && m->status != 1) anyAlive = true;
    }
    if (!anyAlive) return;

    bool hasBean = false;
    for (const std::shared_ptr<ItemInstance>& item : hero->bagItems) {
        if (item && item->template_ && item->template_->type == 6) hasBean = true;
    }
    // Called from update, this sees ticks divisible by 20, so the request goes out when the tick
    // is a multiple of both 20 and 150, which is at 300, 600 and so on.
    if (!hasBean && GameCanvas::gameTick % 150 == 0) RequestSender::getInstance()->requestCommandNeg114();

    // The limit is a fifth of the maximum, rounded down: with a maxHp of 1234 it is 246, so 246
    // calls for a bean and 247 does not. The cast keeps a large maximum from overflowing in the
    // product.
    if (hero->hp <= static_cast<int64_t>(hero->maxHp) * 20 / 100 ||
        hero->mp <= static_cast<int64_t>(hero->maxMp) * 20 / 100) {
        autoUseBean();
    }

    if (!hero->mobFocus || hero->mobFocus->isSummoned) {
        for (const std::shared_ptr<Monster>& m : monsterList) {
            // Takes the first fitting monster in list order, not the nearest. The hero is put on
            // its position before charMove is called.
            if (m && m->status > 1 && m->hp > 0 && !m->isSummoned) {
                hero->x = m->x;
                hero->y = m->y;
                hero->mobFocus = m;
                RequestSender::getInstance()->charMove();
                break;
            }
        }
    } else if (hero->mobFocus->hp < 1 || hero->mobFocus->status == 1 || hero->mobFocus->status == 0) {
        // Dropping a dead focus ends this call at the test below; a new monster is picked on the
        // next one.
        hero->mobFocus = nullptr;
    }
    if (!hero->mobFocus) return;
    if (attackInProgress(*hero) && hero->skillInUse) return;

    const auto& slots = GameCanvas::isTouch ? screenSkills : keySkills;
    std::shared_ptr<IconRecord> winner;
    for (const std::shared_ptr<IconRecord>& k : slots) {
        if (!k || k->blocked || !k->template_) continue;
        const int32_t id = templateIdOf(k);
        if (id == 10 || id == 11 || id == 14 || id == 23 || id == 7) continue;
        // This depends on the hero and not on the slot, so while it holds no skill wins and the
        // step ends without an attack.
        if (hero->getSkillFrames()) continue;
        if (hero->mp < manaCost(*k, *hero)) continue;
        // The longest coolDown wins and a tie keeps the earlier slot: of 500, 3000 and 3000 the
        // second is taken.
        if (!winner || k->coolDown > winner->coolDown) winner = k;
    }
    if (!winner) return;
    selectKeySkill(winner, true);
    attackTapped(hero->mobFocus);
}
