// A monster's attacks, its flinch when hit and its dying fall.
#include <cstdlib>
#include <optional>
#include <utility>

#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/monsters/Monster.h"

namespace {

// The same ids to which rowFor gives kRowS, so the two tests must change together. Their flinch
// alternates frames 1 and 15 instead of 10 and 11.
bool isClassS(int32_t id) { return (id >= 58 && id <= 65) || id == 67 || id == 68; }

// Equal positions count as facing left, -1.
int32_t facing(int32_t from, int32_t to) { return from < to ? 1 : -1; }

// Widened before subtracting, so coordinates at opposite ends of the int range cannot overflow.
int64_t dist(int32_t a, int32_t b) { return std::llabs(static_cast<int64_t>(a) - b); }

// The entry of a frame table at tick mod its length; 0 for an empty table.
int32_t atTick(const std::vector<int32_t>& table) {
    if (table.empty() || GameCanvas::gameTick < 0) return 0;
    // With the 12 attack entries of template 76, tick 29 picks entry 5, which is frame 4.
    return table[static_cast<size_t>(GameCanvas::gameTick) % table.size()];
}

}  // namespace

// Setting one kind of target clears the other. updateAttack and landHit look at the character
// first, so a leftover one would take the blow meant for a monster. A null target still starts the
// attack, but nobody is struck.
void Monster::setAttackTargetChar(const std::shared_ptr<Char>& target) {
    charTarget = target;
    monsterTarget.reset();
    startAttackAt(target ? std::optional<std::pair<int32_t, int32_t>>({target->x, target->y}) : std::nullopt);
}

void Monster::setAttackTargetMonster(const std::shared_ptr<Monster>& target) {
    monsterTarget = target;
    charTarget.reset();
    startAttackAt(target ? std::optional<std::pair<int32_t, int32_t>>({target->x, target->y}) : std::nullopt);
}

// Sets up the counters updateAttack reads: p1 is the stage (0 winding up, 1 going home), p2 counts
// the wind-up ticks, and p3 is 1 for a shot from afar or 0 for melee.
void Monster::startAttackAt(std::optional<std::pair<int32_t, int32_t>> target) {
    hitPending = true;
    frameIndex = 0;
    status = STATUS_ATTACK;
    p1 = p2 = 0;
    p3 = 1;
    if (!target) return;
    const auto [tx, ty] = *target;
    dir = facing(x, tx);
    // a target this close is struck in melee, standing right beside it
    if (dist(tx, x) < 2 * static_cast<int64_t>(w) && dist(ty, y) < 2 * static_cast<int64_t>(h)) {
        // With w 30, x 100 and a target at 150, the gap of 50 is under 60, so the monster jumps to
        // 120. The height gap must be under 2 * h as well.
        x = x < tx ? tx - w : tx + w;
        p3 = 0;
    }
}

// A target that no longer exists locks to null and the blow is simply lost. Used for a melee
// strike and by update for a hit still owed.
void Monster::landHit() {
    if (const std::shared_ptr<Char> targetChar = charTarget.lock()) {
        targetChar->setHp(damage, mpDamage, false, true);
    } else if (const std::shared_ptr<Monster> target = monsterTarget.lock()) {
        target->injure();
    }
}

// Winds up while p1 is 0, strikes once, then heads home on later ticks. With a 3-entry attack list
// p2 runs 1, 2, 3 and the blow falls on the third tick.
void Monster::updateAttack() {
    const size_t strikeLength = attackFrames.size();
    if (static_cast<size_t>(frameIndex) < strikeLength) {
        playFrames(p3 == 1 ? attackFramesFar : attackFrames);
        if (GameCanvas::gameTick % 2 == 0 && p3 == 0 && WorldScreen::camX <= x &&
            x <= static_cast<int64_t>(WorldScreen::camX) + GameCanvas::width) {
            SoundManager::getInstance()->playRandomSound(0, 0.1f);
        }
    }
    if (p1 == 1) {
        if (moveType() != 0 && !rooted && !frozen && !bound) {
            // Covers a quarter of the remaining way each tick: from 20 away the steps are 5, 3, 3,
            // 2, 1, 1, 1. Integer division gives 0 below a distance of 4, so the test for being
            // home has to allow that remainder.
            x += (xFirst - x) / 4;
            y += (yFirst - y) / 4;
        }
        if (dist(xFirst, x) <= 4 && dist(yFirst, y) <= 4 && static_cast<size_t>(frameIndex) == strikeLength) {
            frameIndex = 0;
            status = STATUS_STAND;
            p1 = p2 = 0;
        }
        return;
    }
    if (p1 != 0) return;

    // A monster put in this state by the server without a target strikes nobody.
    bool hasTarget = true;
    int32_t tx = 0, ty = 0;
    const std::shared_ptr<Char> targetChar = charTarget.lock();
    const std::shared_ptr<Monster> targetMonster = monsterTarget.lock();
    if (targetChar) {
        tx = targetChar->x;
        ty = targetChar->y;
    } else if (targetMonster) {
        tx = targetMonster->x;
        ty = targetMonster->y;
    } else {
        hasTarget = false;
    }
    const EffectDataRecord* t = templateOrNull();
    const int32_t range = t ? t->range : 0;
    // Too far from home, the wind-up is cut short: p1 becomes 1 and the strike below happens in
    // this same tick. Templates 73 to 75 and those above 76 are exempt.
    if ((templateId < 73 || templateId == 76) && (x < xFirst - range || x > xFirst + range)) p1 = 1;
    const int32_t mt = moveType();
    // A flier drifts towards the target's height, 3 per tick at a gap of 60. Under 20 the division
    // gives 0 and it keeps its height.
    if (hasTarget && (mt == MOVE_FLY || mt == MOVE_FLY_LAND) && !rooted) y += (ty - y) / 20;
    p2 += 1;
    if (static_cast<size_t>(p2) >= strikeLength || p1 == 1) {
        p1 = 1;
        if (p3 == 1) {
            const bool boss = isBoss || levelBoss > 0;
            const int32_t kind = t ? t->dartKind : 0;
            if (targetChar) {
                CharEffect::create(x + dir * w, y, boss, damage, mpDamage, targetChar, kind);
            } else if (targetMonster) {
                // a stand-in at the monster: the dart only flies and plays its impact
                auto proxy = std::make_shared<Char>();
                proxy->charId = -100;
                proxy->x = targetMonster->x;
                proxy->y = targetMonster->y;
                CharEffect::create(x + dir * w, y, boss, damage, mpDamage, proxy, kind);
            }
        } else {
            landHit();
        }
        // Marks the blow as delivered. Otherwise update would land it a second time as soon as the
        // monster leaves the attack state.
        hitPending = false;
    }
    if (hasTarget) dir = facing(x, tx);
}

void Monster::injure() {
    if (hp < 1 || status == STATUS_ATTACK) return;
    status = STATUS_INJURE;
    timer = 4;
    // The push applies only within 29 of home, so repeated hits cannot drive the monster further
    // than 39 away by this step.
    if (moveType() != 0 && dist(x, xFirst) <= 29) x -= dir * 10;
}

// The flinch ends when the timer has run out and the second flinch frame is showing, so it can
// outlast its 4 ticks. Starting from frame 0, one multiple of 4 sets frame 10 and only the next
// sets 11.
void Monster::updateInjure() {
    const int32_t tick = GameCanvas::gameTick;
    if (!hitPending && tick % 4 == 0) {
        if (templateId == 76) {
            frame = atTick(attackFrames);
        } else if (isClassS(templateId)) {
            frame = frame == 1 ? 15 : 1;
        } else {
            frame = frame == 10 ? 11 : 10;
        }
    }
    timer -= 1;
    bool endFrame = false;
    if (templateId == 76) {
        endFrame = true;
    } else if (templateId >= 73) {
        endFrame = frame == 11;
    } else if (isClassS(templateId)) {
        endFrame = frame == 15;
    } else if (templateId <= 57) {
        endFrame = frame == 11;
    }
    const std::shared_ptr<Char> hitter = injurer.lock();
    if (timer > 0 || !endFrame) {
        const EffectDataRecord* t = templateOrNull();
        const int32_t range = t ? t->range : 0;
        if (moveType() != 0 && hitter && x > xFirst - range && x < xFirst + range) x += 2 * hitter->dir;
        return;
    }
    if ((hitter && isKilled) || hp == 0) {
        status = STATUS_DYING;
        // From here p1 is the vertical speed, negative for upwards, p2 the sideways speed, and p3
        // the ticks left after touching the ground, as updateDying reads them.
        p1 = -3;
        // without a known injurer the monster is thrown backwards
        p2 = 2 * (hitter ? hitter->dir : -dir);
        p3 = 0;
    } else {
        status = STATUS_MOVE;
        if (hitter) {
            dir = -hitter->dir;
            if (dist(x, hitter->x) <= 23) status = STATUS_STAND;
        }
        timer = p1 = p2 = p3 = 0;
    }
    // Forgets the hitter, so a later flinch is not pushed by, or credited to, an old one.
    injurer.reset();
}

// Starts the death, whatever the name suggests. The sideways speed of 1 stays constant, since
// updateDying slows only speeds of 2 or more.
void Monster::startLive() {
    status = STATUS_DYING;
    hp = 0;
    isKilled = true;
    p1 = -3;
    p2 = -dir;
    p3 = 0;
}

void Monster::updateDying() {
    rooted = frozen = bound = false;
    y += p1;
    if (GameCanvas::gameTick % 2 == 0 && std::abs(p2) >= 2) p2 += p2 > 0 ? -1 : 1;
    x += p2;
    if (templateId == 76) {
        frame = atTick(attackFrames);
    } else if (isClassS(templateId)) {
        frame = 15;
    } else {
        frame = 11;
    }
    // The flag was set on the previous tick, so the last frame on the ground is shown before the
    // monster is cleared away.
    if (deathDone) {
        deathDone = false;
        if (isSummoned) {
            // the tick holds this monster until its update returns
            for (int32_t i = WorldScreen::monsterList.size() - 1; i >= 0; --i) {
                const std::shared_ptr<Monster> m = WorldScreen::monsterList.elementAt(i);
                if (m && m->mobId == mobId) WorldScreen::monsterList.removeElementAt(i);
            }
        }
        p1 = p2 = 0;
        x = y = 0;
        timer = 0;
        status = STATUS_GONE;
        if (const EffectDataRecord* t = templateOrNull()) hp = t->hp;
        return;
    }
    if (TileMap::tileTypeAtPixel(x, y) & TileMap::T_TOP) {
        // Bounces: a fall at speed 3 goes back up at 3, while 5 or more is capped at 4. The first
        // touch starts a count of 15 ticks, which then runs on through the bounces.
        p1 = p1 < 5 ? -p1 : -4;
        if (p3 == 0) {
            p3 = 15;
            return;
        }
    } else {
        p1 += 1;
    }
    if (p3 >= 1) {
        p3 -= 1;
        if (p3 == 0) deathDone = true;
    }
}
