/*
 * Runs a boss whose attacks, roar and flight are played from frame tables, one step per update.
 * doAttack stores the attack and picks a status; update leads it to the matching routine, where
 * damage or effects are released at a fixed table index. Standing glides back to xFirst and
 * yFirst, so movement during an attack is temporary. Flight has two phases, kept in flyingUp and
 * landing, which share flightSpeed.
 */
#include "world/objects/monsters/EffectMonster.h"

#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"

std::shared_ptr<EffectDataReader> EffectMonster::effectData;
std::shared_ptr<Image> EffectMonster::shadowImage;

EffectMonster::EffectMonster(int32_t mobId_, int16_t x_, int16_t y_, int32_t templateId_, int32_t hp_,
                             int32_t maxHp_, int32_t kind) {
    if (!shadowImage) shadowImage = GameCanvas::loadImage(boss::kShadowPath);
    // Comes before the data is loaded, because loading uses the template id and then sets w and h.
    placeOnMap(mobId_, x_, y_, templateId_, hp_, maxHp_);
    xFirst = x;
    if (kind == 0) {
        loadEffectData();
    } else if (kind == 1 || kind == 2) {
        loadSecondEffectData();
        secondForm = kind == 2;
    }
    status = STATUS_STAND;
}

void EffectMonster::loadEffectData() { boss::loadEffectData(effectData, kFirstDataId, *this); }

void EffectMonster::loadSecondEffectData() {
    boss::loadEffectData(effectData, kSecondDataId, *this);
    status = STATUS_STAND;
}

void EffectMonster::doAttack(const boss::Targets& targets_, const boss::Damages& damages_, int32_t kind) {
    // Has to run first: the tests below read the attackType it stores.
    takeAttack(targets_, damages_, kind);
    if (attackType < 3 || attackType == 7) {
        status = STATUS_ATTACK;
    } else if (attackType == 3) {
        flyingUp = true;
        status = STATUS_LANDED;
    } else if (attackType == 4) {
        // The status stays as it was, so the damage is dealt here and not in update.
        boss::forEachTarget(targets, damages,
                            [](const std::shared_ptr<Char>& c, int32_t damage) { c->setHp(damage, 0, false, false); });
    }
}

// Takes the same path as attack kind 3 but keeps the stored targets and frameIndex; an index past
// the rising table wraps to 0 on the first step.
void EffectMonster::flyAway() {
    flyingUp = true;
    status = STATUS_LANDED;
}

void EffectMonster::update() {
    if (status == STATUS_GONE) return;
    xShadow = x;
    switch (status) {
        case STATUS_DYING:
            updateDying();
            break;
        case STATUS_STAND:
            boss::stepTable(standTable(), frameIndex, frame);
            boss::glide(x, y, xFirst, yFirst);
            break;
        case STATUS_ATTACK:
            if (attackType == 7) {
                updateRoar();
            } else {
                updateAttack();
            }
            break;
        case STATUS_LANDED:
            timer = 0;
            updateFlight();
            break;
        case STATUS_MOVE:
            timer = 0;
            break;
        case STATUS_FALL:
            updateFallBack();
            break;
        default:
            break;
    }
}

void EffectMonster::updateDying() {
    boss::stepTable(standTable(), frameIndex, frame);
    boss::glide(x, y, xFirst, yFirst);
    // The spark box is 20 high: it starts at y in the second form and 40 above y in the first.
    const int32_t b = secondForm ? y : y - 40;
    dyingSparks(x - 30, x + 30, b, b + 20);
}

void EffectMonster::updateAttack() {
    const std::vector<int32_t>* table = nullptr;
    if (attackType == 0) table = &attackFrames0;
    if (attackType == 1) table = secondForm ? &attackFrames1Second : &attackFrames1;
    if (attackType == 2) table = secondForm ? &attackFrames2Second : &attackFrames2;
    // a kind without a table has nothing to play
    if (!table) {
        status = STATUS_STAND;
        return;
    }
    // Checked before the step wraps the index. Kind 0 has 12 entries, so its twelfth update sets
    // standing and shows entry 0 again.
    if (static_cast<size_t>(frameIndex) + 1 == table->size()) status = STATUS_STAND;
    const std::shared_ptr<Char> t = boss::firstTarget(targets);
    if (t) dir = x < t->x ? 1 : -1;
    boss::stepTable(*table, frameIndex, frame);
    if (attackType == 0) {
        // The damage is handed to an effect starting 45 pixels ahead of the boss, so dir must
        // already face the target.
        if (frameIndex == 8) {
            boss::forEachTarget(targets, damages, [this](const std::shared_ptr<Char>& c, int32_t damage) {
                CharEffect::create(x + 45 * dir, y - 30, true, damage, 0, c, 24);
            });
        }
    } else if (attackType == 1) {
        if (t) {
            // Closes a quarter of the remaining distance each tick, with the hit at index 18.
            // xFirst and yFirst are untouched, so the boss glides home afterwards.
            x += (t->x - x) / 4;
            y += (t->y - y) / 4;
        }
        if (frameIndex == 18) boss::hitAll(targets, damages);
    } else if (frameIndex == 13) {
        WorldScreen::screenShake = 10;
        cracking = true;
        boss::forEachTarget(targets, damages,
                            [](const std::shared_ptr<Char>& c, int32_t damage) { c->setHp(damage, 0, false, false); });
    }
}

void EffectMonster::updateRoar() {
    // Holds the pose: the index climbs to 9, is pulled back to 8 and steps to 9 again, and both
    // entries are body frame 2. The status is not changed here, so the roar goes on until another
    // call sets one.
    if (frameIndex > 8) frameIndex = 8;
    boss::stepTable(attackFrames0, frameIndex, frame);
    if (GameCanvas::gameTick % 4 == 0) boss::pointEffect(70, x + 15 * dir, y - 40);
}

void EffectMonster::updateFlight() {
    if (flyingUp) {
        // The climb gains 1 pixel per tick each tick. From y 300 it covers 820 pixels in 40
        // updates and reaches -520, past the limit.
        flightSpeed += 1;
        y -= flightSpeed;
        boss::stepTable(risingFrames, frameIndex, frame);
        if (y < -499) {
            flyingUp = false;
            landing = true;
            // The fall must start from rest. It begins in this same call, because the landing
            // block below is tested separately.
            flightSpeed = 0;
        }
    }
    if (landing) {
        flightSpeed += 2;
        // The sideways jump happens above the map, so targetX must hold the landing place before
        // the climb ends.
        x = targetX;
        y += flightSpeed;
        boss::stepTable(attackFrames2, frameIndex, frame);
        if (y > yFirst) {
            flightSpeed = 0;
            landing = false;
            // The growing speed can overshoot the ground, so y is set back exactly before standing
            // resumes.
            y = yFirst;
            status = STATUS_STAND;
            WorldScreen::screenShake = 10;
            cracking = true;
        }
    }
}

void EffectMonster::paint(GraphicsContext& g) {
    paintBoss(g, effectData, shadowImage, y - 112);
}
