/*
 * Flies an effect toward its owner's focus and starts the owner's attack on arrival. Each update
 * re-reads the target, moves both axes through approach, then ends the flight through onHit when
 * life reaches zero, the aim box is reached or there is no target. Painting uses the position and
 * aim point left by the last update.
 */
#include "world/objects/chars/DirectedEffect.h"

#include "device/GameMath.h"
#include "gfx/EffectParams.h"
#include "gfx/GraphicsContext.h"
#include "world/objects/CharEffect.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/monsters/Monster.h"

DirectedEffect::DirectedEffect(const std::shared_ptr<Char>& owner, std::shared_ptr<EffectParams> params)
    : owner(owner), params(std::move(params)) {}

// Moves about a quarter of the gap at shift 4, or half at shift 3. With a gap of 50, shift 4 and
// rest 0, step is 200, pos gains 12 and rest keeps 8 for the next tick.
void DirectedEffect::approach(int32_t& pos, int32_t target, int32_t shift, int32_t& step, int32_t& rest) {
    const int32_t d = target - pos;
    const int32_t dist = GameMath::abs(d);
    if (dist == 0) return;
    if (dist <= 4) {
        pos = target;
        return;
    }
    step = d * 4;
    pos += (rest + step) >> shift;
    rest = (rest + step) & 15;
}

void DirectedEffect::update() {
    const std::shared_ptr<Char> o = owner.lock();
    // the focused monster wins over the focused character
    std::shared_ptr<MapObject> target;
    if (o) target = o->mobFocus ? std::shared_ptr<MapObject>(o->mobFocus) : std::shared_ptr<MapObject>(o->charFocus);
    if (!target) {
        onHit();
        return;
    }
    const int32_t targetW = target->getWidth(), targetH = target->getHeight();
    targetX = target->getX();
    targetY = target->getY() - targetH / 4;

    // a near target eases in with bigger steps
    const int32_t shift = (targetX - x) + (targetY - y) < 60 ? 3 : 4;
    approach(x, targetX, shift, stepX, restX);
    approach(y, targetY, shift, stepY, restY);

    if (life > 0) --life;
    const bool inBox = GameMath::abs(x - targetX) <= targetW / 4 && GameMath::abs(y - targetY) <= targetH / 4;
    // Keep this last, since onHit can free the effect. Life 1 drops to 0 and hits in the same
    // tick; a negative life never times out.
    if (life == 0 || inBox) onHit();
}

void DirectedEffect::paint(GraphicsContext& g) {
    if (!params) return;
    // the sector tables count angles with y pointing up
    const int32_t s = CharEffect::findRangeIndex(GameMath::angle(targetX - x, y - targetY));
    const int32_t icon = params->frameIcons[static_cast<size_t>(CharEffect::sectorFrames[s])];
    SmallImageCache::drawIcon(g, icon, x, y, CharEffect::sectorTransforms[s],
                              GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}

void DirectedEffect::paintAngled(GraphicsContext& g) { paint(g); }

void DirectedEffect::onHit() {
    x = y = targetX = targetY = 0;
    stepX = stepY = restX = restY = 0;
    const std::shared_ptr<Char> o = owner.lock();
    // this may drop the owner's last reference to the effect: nothing of it is touched after
    if (!o) return;
    // Detached before the attack, so that an effect set during doAttack would not be wiped
    // afterwards.
    o->directedEffect = nullptr;
    o->doAttack();
    if (o->isMe) o->emptyHook();
}
