// A monster's per-tick step: the effects on it, its ground point and its patrol.
#include <cstdlib>

#include "panel/EffectObjectB.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

// MonsterFights.cpp has its own copies of this helper and dist, private to that file; keep their
// behaviour the same. Equal positions give -1 here too.
int32_t facing(int32_t from, int32_t to) { return from < to ? 1 : -1; }

int64_t dist(int32_t a, int32_t b) { return std::llabs(static_cast<int64_t>(a) - b); }

// The tick is divisible by n; nothing is divisible by 0.
bool every(int64_t n) { return n != 0 && GameCanvas::gameTick % n == 0; }

// A caster in its rising cast at body frame 32.
bool isChanneling(const Char& c) { return c.castRise && c.frame == 32 && c.race == 0; }

}  // namespace

// The table owns the entry, so the pointer is for immediate use and must not be stored. Null
// covers both an id outside the table and an empty entry, which lets the per-tick code run without
// exceptions.
EffectDataRecord* Monster::templateOrNull() const {
    if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return nullptr;
    return templates[static_cast<size_t>(templateId)].get();
}

// A missing entry counts as MOVE_NONE, so attack and flinch code then leaves the monster where it
// is.
int32_t Monster::moveType() const {
    const EffectDataRecord* t = templateOrNull();
    return t ? t->moveType : MOVE_NONE;
}

// Needs no image, unlike isVisible: a monster whose data is still on its way already moves and
// fights.
bool Monster::isReady() const {
    const EffectDataRecord* t = templateOrNull();
    return t && t->effectData && status != STATUS_GONE;
}

// The restart happens on the call after the last entry, so frameIndex rests at the table's length
// in between. updateAttack relies on that value to recognise a finished swing.
void Monster::playFrames(const std::vector<int32_t>& table) {
    if (table.empty()) return;
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= table.size()) frameIndex = 0;
    frame = table[static_cast<size_t>(frameIndex)];
    frameIndex += 1;
}

// Attached effects are spawned even for a monster that is not ready. After that the order is
// shadow, owed hit, aura and finally the step of the current state.
void Monster::update() {
    if (effect40 && every(5)) EffectObjectB::createEffect(113, x, y, 1);
    if (effect41 && every(10)) EffectTable::addEffect(std::make_shared<EffectTemplate>(41, x, y, 3, 1, 1));
    // The period depends on the mob id, so monsters do not all throw at once: mob 3 does so every
    // 21 ticks, mob 10 every 35. Gone and dying monsters are left out by the status test.
    if (!GameCanvas::lowGraphics && status >= 2 && every(static_cast<int64_t>(mobId) * 2 + 15)) {
        const bool boss = isBoss || levelBoss > 0;
        auto throwAt = [&](const Char& c) {
            // A temporary character marks the point above the caster's head, so the dart has
            // something to fly at.
            auto head = std::make_shared<Char>();
            head->x = c.x;
            head->y = c.y - c.height;
            CharEffect::create(x + dir * w, y, boss, -100, -100, head, 25);
        };
        for (int32_t i = 0; i < WorldScreen::charList.size(); ++i) {
            const std::shared_ptr<Char> c = WorldScreen::charList.elementAt(i);
            if (c && isChanneling(*c)) throwAt(*c);
        }
        if (const std::shared_ptr<Char> me = Char::getMyChar(); me && isChanneling(*me)) throwAt(*me);
    }
    if (holdEffectId != 0 && every(5)) {
        EffectTable::addEffect(std::make_shared<EffectTemplate>(holdEffectId, x, y + 24, 3, 5, 1));
    }
    if (!isReady()) return;
    updateShadow();
    // Pays a hit whose attack was broken off before the strike. A new monster also starts with the
    // flag set, but without a target landHit does nothing. This must precede the switch, because
    // updateInjure changes frames only once the flag is clear.
    if (status != STATUS_ATTACK && hitPending) {
        landHit();
        hitPending = false;
    }
    if (levelBoss > 0) updateBossAura();

    // Holding effects suspend standing, attacking, resting on the ground and moving. Dying,
    // falling back and flinching go on regardless.
    const bool held = holdEffectId != 0 || effect40 || effect41;
    switch (status) {
        case STATUS_DYING: updateDying(); break;
        case STATUS_STAND:
            if (held) break;
            timer = 0;
            updateStand();
            break;
        case STATUS_ATTACK:
            if (!held) updateAttack();
            break;
        case STATUS_LANDED:
            if (held) break;
            timer = 0;
            p1 += 1;
            // Rests 41 to 45 ticks depending on the mob id: mob 7 leaves on tick 43, when p1
            // exceeds 42. The lift of 2 takes it off the ground before it flies on.
            if (p1 > mobId % 5 + 40) {
                status = STATUS_MOVE;
                p1 = 0;
                y -= 2;
            }
            break;
        case STATUS_MOVE:
            if (held) break;
            timer = 0;
            updateMove();
            break;
        case STATUS_FALL:
            updateFallBack();
            break;
        case STATUS_INJURE: updateInjure(); break;
        default: break;
    }
}

void Monster::updateBossAura() {
    switch (auraType) {
        case 0:
            if (every(25)) EffectObjectB::createEffect(114, *this, 1);
            break;
        case 1:
            if (every(4)) EffectObjectB::createEffect(132, *this, 1);
            break;
        case 2:
            if (every(7)) EffectObjectB::createEffect(131, *this, 1);
            break;
        default: break;
    }
}

// p1 counts the wait before moving on. Mob 7 walks on its 18th standing tick, since 18 exceeds 7 +
// 10, while as a flier it would leave on its 2nd.
void Monster::updateStand() {
    playFrames(standFrames);
    const int32_t mt = moveType();
    bool waited = false;
    if (mt >= 0 && mt <= 3) {
        p1 += 1;
        waited = p1 > mobId % 10 + 10;
    } else if (mt == 4 || mt == 5) {
        p1 += 1;
        waited = p1 > mobId % 3;
    }
    const std::shared_ptr<Char> targetChar = charTarget.lock();
    const std::shared_ptr<Monster> targetMonster = monsterTarget.lock();
    if (waited) {
        // a monster stays beside the last target it attacked
        const bool nearChar = targetChar && dist(targetChar->x, x) <= 80;
        const bool nearMonster = targetMonster && dist(targetMonster->x, x) <= 80;
        if (!nearChar && !nearMonster) status = STATUS_MOVE;
    }
    // p1 may have come negative from another state: the period is never 0
    const int64_t period = p1 % 20 + 10;
    if (targetChar) {
        if (every(period)) dir = facing(x, targetChar->x);
    } else if (targetMonster) {
        if (every(period)) dir = facing(x, targetMonster->x);
    }
    // Must come after the wait test: it overrides a change to moving made above, so a forced stop
    // lasts its full count.
    if (standTimer > 0) {
        status = STATUS_STAND;
        standTimer -= 1;
    }
}

void Monster::updateMove() {
    const int32_t tick = GameCanvas::gameTick;
    if (isKilled) {
        status = STATUS_DYING;
        p1 = -5;
        // without a known injurer the monster is thrown backwards
        const std::shared_ptr<Char> hitter = injurer.lock();
        p2 = 8 * (hitter ? hitter->dir : -dir);
        p3 = 0;
    }
    // A frozen monster keeps its current picture, while a rooted or bound one goes on through its
    // standing frames on the spot.
    if (frozen) return;
    if (rooted || bound) {
        playFrames(standFrames);
        return;
    }
    const EffectDataRecord* t = templateOrNull();
    if (!t) return;
    try {
        const int32_t range = t->range;
        const int32_t speed = t->speed;
        const int32_t mobParity = mobId % 2;
        switch (t->moveType) {
            case MOVE_NONE:
                frame = templateId == 76 ? (standFrames.empty() || tick < 0
                                                ? 0
                                                : standFrames[static_cast<size_t>(tick) % standFrames.size()])
                                         : 0;
                return;
            case MOVE_WALK1:
            case MOVE_WALK2:
            case MOVE_WALK3: {
                const bool odd = tick % 2 != 0;
                // Speed 1 moves one pixel on even ticks only, and the early return also halves its
                // animation. Speed 2 alternates 2 and 1. From 3 up, odd mob ids go one faster, so
                // mob 5 with speed 3 takes steps of 4 and groups spread out.
                int32_t step = speed;
                if (speed == 1) {
                    if (odd) return;
                } else if (speed >= 3) {
                    step += mobParity;
                } else if (odd) {
                    step -= 1;
                }
                x += dir * step;
                if (x > xFirst + range) {
                    dir = -1;
                } else if (x < xFirst - range) {
                    dir = 1;
                }
                const std::shared_ptr<Char> me = Char::getMyChar();
                // Stops to face a player within 39 while inside its range. Closer than 20 it also
                // backs off: at x 100 with the player at 110, dir is 1 and x becomes 90.
                if (me && dist(me->x, x) <= 39 && dist(x, xFirst) < range) {
                    dir = facing(x, me->x);
                    if (dist(me->x, x) <= 19) x -= dir * 10;
                    standTimer = 20;
                    status = STATUS_STAND;
                }
                playFrames(w < 31 ? moveFramesSmall : moveFrames);
                return;
            }
            case MOVE_FLY:
            case MOVE_FLY_LAND: {
                const bool lands = t->moveType == MOVE_FLY_LAND;
                const int32_t step = speed + mobParity;
                x += dir * step;
                // Height changes on 7 ticks of every 10. A landing flier adds 0 or 1 in turn, and
                // the mob id shifts that rhythm between neighbours.
                if (tick % 10 > 2) {
                    y += lands ? dirY * (step + static_cast<int32_t>((static_cast<int64_t>(tick) + mobId) % 2))
                               : step * dirY;
                }
                // Past its range the flier turns towards home and hovers for 20 to 39 ticks before
                // going on.
                if (x > xFirst + range || x < xFirst - range) {
                    status = STATUS_STAND;
                    dir = x > xFirst + range ? -1 : 1;
                    p1 = 0;
                    standTimer = tick % 20 + 20;
                }
                // Keeps the flight in a band around the home line: it turns upwards more than 24
                // below it, and downwards between 20 and 29 above, depending on the tick.
                if (y > yFirst + 24) {
                    dirY = -1;
                } else if (y < yFirst - tick % 10 - 20) {
                    dirY = 1;
                }
                if (!lands) {
                    playFrames(moveFrames);
                    return;
                }
                // Touching ground sends the flier up again, except on ticks 6 to 9 of each ten,
                // when it settles on the tile's floor. p1 is cleared because the landed state
                // counts its rest with it.
                if (TileMap::tileTypeAt(x, y, TileMap::T_TOP)) {
                    dirY = -1;
                    if (tick % 10 >= 6) {
                        y = TileMap::tileFloor(y);
                        status = STATUS_LANDED;
                        p1 = 0;
                    }
                }
                return;
            }
            default: return;
        }
    } catch (const std::exception&) {
        // a failed step ends this tick's move and nothing else
    }
}

// yShadow carries over between ticks, so a shadow already on solid ground costs one tile test.
// Over an empty tile the search goes down from the old height; over any other tile it starts again
// from the monster's y.
void Monster::updateShadow() {
    const int32_t t = TileMap::tileSize;
    groundSearchSteps = 0;
    xShadow = x;
    if (t <= 0) return;
    if (yShadow < 1 || TileMap::tileTypeAt(xShadow, yShadow, TileMap::T_TOP)) return;
    if (TileMap::tileTypeAt(xShadow / t, yShadow / t) == 0) {
        groundSearch = true;
    } else {
        groundSearch = false;
        xShadow = x;
        yShadow = y;
    }
    // At most 10 steps of 24, so 240 pixels per tick; over a deeper drop the search goes on in the
    // next tick.
    while (groundSearch && groundSearchSteps < 10) {
        // the search ends at the map's bottom row
        if (yShadow / t >= TileMap::tilesHigh - 1) {
            groundSearch = false;
            break;
        }
        groundSearchSteps += 1;
        yShadow += 24;
        if (TileMap::tileTypeAt(xShadow, yShadow, TileMap::T_TOP)) {
            // Snaps to the upper edge of the tile: from 100 the step reaches 124, and taking off
            // the remainder 4 gives 120.
            yShadow -= yShadow % 24;
            groundSearch = false;
            break;
        }
    }
}

// From p1 0 the drop adds 1, 2, 3, 4, so the body is 10 lower after four ticks. Clamping to yFirst
// keeps a fast fall from passing the home line, and p1 is cleared for the states that use it as a
// counter.
void Monster::updateFallBack() {
    timer = 0;
    p1 += 1;
    y += p1;
    if (y >= yFirst) {
        y = yFirst;
        status = STATUS_MOVE;
        p1 = 0;
    }
}
