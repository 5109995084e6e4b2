/*
 * Plays a boss from frame tables fixed in the class, with effect data and shadow shared by its
 * instances. doAttack hands over the targets, damages and kind, and later updates step through
 * that kind's table until its last entry returns the boss to standing. Kinds 0 and 2 close in on
 * the first target and hit at a set index, while kind 1 releases an effect for each target
 * instead.
 */
#include "world/objects/monsters/MonsterVariantC.h"

#include "ui/GameCanvas.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"

std::shared_ptr<EffectDataReader> MonsterVariantC::effectData;
std::shared_ptr<Image> MonsterVariantC::shadowImage;

MonsterVariantC::MonsterVariantC(int32_t mobId_, int16_t x_, int16_t y_, int32_t templateId_, int32_t hp_,
                                 int32_t maxHp_, int32_t /*kind*/) {
    if (!shadowImage) shadowImage = GameCanvas::loadImage(boss::kShadowPath);
    placeOnMap(mobId_, x_, y_, templateId_, hp_, maxHp_);
    targetX = x;
    targetY = y;
    loadEffectData();
    status = STATUS_STAND;
}

void MonsterVariantC::loadEffectData() { boss::loadEffectData(effectData, kEffectDataId, *this); }

void MonsterVariantC::doAttack(const boss::Targets& targets_, const boss::Damages& damages_, int32_t kind) {
    takeAttack(targets_, damages_, kind);
    status = STATUS_ATTACK;
}

void MonsterVariantC::update() {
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
        // Both statuses hold the boss where it is, on its current frame.
        case STATUS_LANDED:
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

void MonsterVariantC::updateDying() {
    // Dying has no table of its own: the standing frames go on while sparks are requested in a box
    // 50 wide and 20 high above y.
    boss::stepTable(standFrames, frameIndex, frame);
    boss::glide(x, y, targetX, targetY);
    dyingSparks(x - 25, x + 25, y - 30, y - 10);
}

void MonsterVariantC::updateAttack() {
    const std::vector<int32_t>* table = attackType == 0   ? &attackFrames0
                                        : attackType == 1 ? &attackFrames1
                                        : attackType == 2 ? &attackFrames2
                                                          : nullptr;
    // a kind without a table has nothing to play
    if (!table) {
        status = STATUS_STAND;
        return;
    }
    if (static_cast<size_t>(frameIndex) + 1 == table->size()) status = STATUS_STAND;
    const std::shared_ptr<Char> t = boss::firstTarget(targets);
    // With equal x the boss faces left. Without a target the old facing stays, and kind 1 still
    // uses it.
    if (t) dir = x < t->x ? 1 : -1;
    boss::stepTable(*table, frameIndex, frame);
    if (attackType == 0) {
        if (t) {
            // Covers a quarter of the remaining gap per tick: 100 shrinks to 75, then 57. Integer
            // division stops it within 3 pixels. targetX follows, so the later glide has no way
            // back in x, while targetY still holds the old height.
            x += (t->x - x) / 4;
            targetX = x;
            y += (t->y - y) / 4;
        }
        if (frameIndex == 8) boss::hitAll(targets, damages);
    } else if (attackType == 1) {
        if (frameIndex == 8) {
            // No hit is made here; the damage travels with the effect, which starts 45 pixels
            // ahead of the boss and 25 above y.
            boss::forEachTarget(targets, damages, [this](const std::shared_ptr<Char>& c, int32_t damage) {
                CharEffect::create(x + 45 * dir, y - 25, true, damage, 0, c, 24);
            });
        }
    } else {
        if (t) {
            x += (t->x - x) / 4;
            targetX = x;
            targetY = y;
        }
        if (frameIndex == 12) boss::hitAll(targets, damages);
    }
}

void MonsterVariantC::paint(GraphicsContext& g) {
    paintBoss(g, effectData, shadowImage, y - 112);
}
