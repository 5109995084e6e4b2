#include "world/objects/monsters/BigMonster.h"

#include <cstdlib>

#include "device/GameMath.h"
#include "ui/GameCanvas.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"

std::shared_ptr<EffectDataReader> BigMonster::effectData;
std::shared_ptr<Image> BigMonster::shadowImage;

BigMonster::BigMonster(int32_t mobId_, int16_t x_, int16_t y_, int32_t templateId_, int32_t hp_, int32_t maxHp_,
                       int32_t /*kind*/) {
    if (!shadowImage) shadowImage = GameCanvas::loadImage(boss::kShadowPath);
    mobId = mobId_;
    templateId = templateId_;
    hp = hp_;
    maxHp = maxHp_;
    x = x_ + 20;
    y = y_;
    targetX = xFirst = x;
    targetY = yFirst = y;
    loadEffectData();
    status = STATUS_STAND;
}

void BigMonster::loadEffectData() { boss::loadEffectData(effectData, kEffectDataId, *this); }

void BigMonster::doAttack(const boss::Targets& targets_, const boss::Damages& damages_, int32_t kind) {
    targets = targets_;
    damages = damages_;
    attackType = static_cast<int8_t>(kind);
    frameIndex = 0;
    status = STATUS_ATTACK;
}

void BigMonster::setStateFive(int32_t x_) {
    status = STATUS_MOVE;
    targetX = x_;
}

void BigMonster::update() {
    if (status == STATUS_GONE) return;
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
    if (GameCanvas::gameTick % 5 == 0) {
        const int32_t rx = GameMath::random(x - 20, x + 20);
        const int32_t ry = GameMath::random(y - 20, y);
        boss::pointEffect(167, rx, ry);
    }
}

void BigMonster::updateAttack() {
    const std::vector<int32_t>* table = attackType == 3 ? &attackFrames3 : attackType == 4 ? &attackFrames4 : nullptr;
    // a kind without a table has nothing to play
    if (!table) {
        status = STATUS_STAND;
        return;
    }
    if (static_cast<size_t>(frameIndex) + 1 == table->size()) status = STATUS_STAND;
    const std::shared_ptr<Char> t = boss::firstTarget(targets);
    if (t) dir = x < t->x ? 1 : -1;
    boss::stepTable(*table, frameIndex, frame);
    if (attackType == 3 && t) {
        x += (t->x - x) / 4;
        targetX = x;
        y += (t->y - y) / 4;
    }
    if (frameIndex == 8) boss::hitAll(targets, damages);
}

void BigMonster::updateMove() {
    boss::stepTable(moveFrames, frameIndex, frame);
    x += x < targetX ? 2 : -2;
    y = targetY;
    dir = x < targetX ? 1 : -1;
    if (std::abs(static_cast<int64_t>(x) - targetX) <= 1) {
        status = STATUS_STAND;
        x = targetX;
    }
}

void BigMonster::paint(GraphicsContext& g) {
    if (!effectData) return;
    if (status != STATUS_GONE) boss::paintShadow(g, shadowImage, xShadow, yFirst);
    boss::paintBody(g, *effectData, frame, x, y, dir);
    boss::paintBar(g, x, y - 82, hp, maxHp);
    boss::paintCrack(cracking, crackStep, x, y, attackType);
}
