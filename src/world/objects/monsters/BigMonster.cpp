/*
 * Runs a boss as a state machine: doAttack and setStateFive choose a status, and each update
 * performs one tick of it, falling back to standing when an attack or walk is finished. Standing
 * glides toward targetX and targetY, so these two decide where the boss settles after an action.
 * The effect data and shadow are static and shared by all instances.
 */
#include "world/objects/monsters/BigMonster.h"

#include <cstdlib>

#include "ui/GameCanvas.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"

std::shared_ptr<EffectDataReader> BigMonster::effectData;
std::shared_ptr<Image> BigMonster::shadowImage;

BigMonster::BigMonster(int32_t mobId_, int16_t x_, int16_t y_, int32_t templateId_, int32_t hp_, int32_t maxHp_,
                       int32_t /*kind*/) {
    if (!shadowImage) shadowImage = GameCanvas::loadImage(boss::kShadowPath);
    // The position must be set before it is copied into the targets, and the template id before
    // loadEffectData, which may request data by it.
    placeOnMap(mobId_, x_, y_, templateId_, hp_, maxHp_);
    targetX = xFirst = x;
    targetY = y;
    loadEffectData();
    status = STATUS_STAND;
}

void BigMonster::loadEffectData() { boss::loadEffectData(effectData, kEffectDataId, *this); }

void BigMonster::doAttack(const boss::Targets& targets_, const boss::Damages& damages_, int32_t kind) {
    takeAttack(targets_, damages_, kind);
    status = STATUS_ATTACK;
}

void BigMonster::setStateFive(int32_t x_) {
    status = STATUS_MOVE;
    targetX = x_;
}

void BigMonster::update() {
    if (status == STATUS_GONE) return;
    // Taken before the step, so the shadow trails a moving body by one tick.
    xShadow = x;
    switch (status) {
        case STATUS_DYING:
            updateDying();
            break;
        case STATUS_STAND:
            boss::stepTable(standFrames, frameIndex, frame);
            boss::glide(x, y, targetX, targetY);
            break;
        case STATUS_ATTACK:
            updateAttack();
            break;
        case STATUS_MOVE:
            timer = 0;
            updateMove();
            break;
        case STATUS_FALL:
            updateFallBack();
            break;
        default:
            break;
    }
}

void BigMonster::updateDying() {
    boss::stepTable(standFrames, frameIndex, frame);
    boss::glide(x, y, targetX, targetY);
    dyingSparks(x - 20, x + 20, y - 20, y);
}

void BigMonster::updateAttack() {
    const std::vector<int32_t>* table = attackType == 3 ? &attackFrames3 : attackType == 4 ? &attackFrames4 : nullptr;
    // a kind without a table has nothing to play
    if (!table) {
        status = STATUS_STAND;
        return;
    }
    // Tested before stepping, because the step wraps the index to 0. The rest of this tick still
    // runs as part of the attack.
    if (static_cast<size_t>(frameIndex) + 1 == table->size()) status = STATUS_STAND;
    const std::shared_ptr<Char> t = boss::firstTarget(targets);
    if (t) dir = x < t->x ? 1 : -1;
    boss::stepTable(*table, frameIndex, frame);
    if (attackType == 3 && t) {
        x += (t->x - x) / 4;
        // Moves the resting place along, so the boss does not glide back sideways. targetY is left
        // alone, and standing returns it to its old height.
        targetX = x;
        y += (t->y - y) / 4;
    }
    // Attacks start at index 0 and step once per tick, so the damage falls on the eighth update.
    if (frameIndex == 8) boss::hitAll(targets, damages);
}

void BigMonster::updateMove() {
    boss::stepTable(moveFrames, frameIndex, frame);
    x += x < targetX ? 2 : -2;
    y = targetY;
    dir = x < targetX ? 1 : -1;
    // Steps of 2 can miss an odd distance: from 5 away it goes to 3, then 1, and is snapped onto
    // the target. The wider type keeps the subtraction from overflowing.
    if (std::abs(static_cast<int64_t>(x) - targetX) <= 1) {
        status = STATUS_STAND;
        x = targetX;
    }
}

void BigMonster::paint(GraphicsContext& g) {
    paintBoss(g, effectData, shadowImage, y - 82);
}
