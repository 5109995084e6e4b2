#include "ui/FlyingEffect.h"

#include <optional>
#include <stdexcept>

#include "device/GameMath.h"
#include "gfx/FrameTable.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/monsters/Monster.h"

namespace {

// The owner's focused monster, else its focused character.
std::shared_ptr<MapObject> targetOf(const Char& owner) {
    if (owner.mobFocus) return owner.mobFocus;
    return owner.charFocus;
}

// Positions and speeds wrap to 32 bits as the int arithmetic they stand for.
int32_t wrap(int64_t v) { return static_cast<int32_t>(v); }

// Fixed-point product.
int32_t scaled(int32_t speed, int32_t trig) { return wrap((static_cast<int64_t>(speed) * trig) >> 10); }

}  // namespace

FlyingEffect::FlyingEffect(const std::shared_ptr<Char>& owner, int32_t templateIndex,
                           std::shared_ptr<WorldRecordA> attackRecord, int32_t x, int32_t y)
    : owner(owner), attackRecord(std::move(attackRecord)), x(x), y(y) {
    const auto& table = WorldScreen::dartTemplates;
    if (templateIndex < 0 || static_cast<size_t>(templateIndex) >= table.size() || !table[templateIndex]) {
        throw std::out_of_range("FlyingEffect: no dart template at index");
    }
    template_ = table[static_cast<size_t>(templateIndex)];
    speed = template_->speed;
    // callers launch only at a target; without one the missile starts heading right
    std::shared_ptr<MapObject> target;
    if (owner) target = targetOf(*owner);
    angle = target ? GameMath::angle(target->getX() - x, target->getY() - y) : 0;
    setVelocity();
}

void FlyingEffect::setVelocity() {
    velocityX = scaled(speed, GameMath::cosFixed(angle));
    velocityY = scaled(speed, GameMath::sinFixed(angle));
}

void FlyingEffect::turnToward(int32_t a) {
    const int32_t diff = a - angle;
    if (GameMath::abs(diff) <= kSnapRange) {
        angle = a;
        return;
    }
    // the shorter way round
    const bool clockwise = diff < -180 || (diff > 0 && diff < 180);
    angle = GameMath::normalizeAngle(angle + (clockwise ? kTurnStep : -kTurnStep));
}

void FlyingEffect::update() {
    if (!isActive) return;
    const std::shared_ptr<Char> o = owner.lock();
    if (!o) {
        isActive = false;
        return;
    }
    const std::shared_ptr<MapObject> target = targetOf(*o);
    if (!target) {
        onHit();
        return;
    }
    const int32_t ownerX = o->x;
    const int32_t targetX = target->getX(), targetY = target->getY(), targetH = target->getHeight();
    bool arrived = false;
    for (int32_t i = 0; i < template_->stepsPerTick; ++i) {
        if (!template_->tailFrames.empty()) trail.emplace_back(x, y);
        dx = wrap(static_cast<int64_t>(targetX) + (targetX < ownerX ? 10 : -10) - x);
        dy = wrap(static_cast<int64_t>(targetY) - targetH / 2 - y);
        ++subSteps;
        if (GameMath::abs(dx) <= kArrivalRange && GameMath::abs(dy) <= kArrivalRange) {
            arrived = true;
            break;
        }
        const int32_t a = GameMath::angle(dx, dy);
        const int64_t distSquared = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
        // a missile that has passed its target close by flies on and comes round from farther out
        if (GameMath::abs(a - angle) < 90 || distSquared > kCloseRangeSquared) turnToward(a);
        if (!noAcceleration && speed < kMaxSpeed) speed += kAcceleration;
        setVelocity();
        // the sub-step's pixel distance joins the shift; no remainder is carried
        x = wrap(x + ((static_cast<int64_t>(velocityX) + dx) >> 10));
        y = wrap(y + ((static_cast<int64_t>(velocityY) + dy) >> 10));
    }
    if (!arrived) {
        const size_t life = template_->tailFrames.size();
        for (GridPoint& p : trail) ++p.age;
        std::erase_if(trail, [life](const GridPoint& p) { return static_cast<size_t>(p.age) >= life; });
        return;
    }
    // the server left the hit pending on whichever character it named
    if (o->charFocus) {
        Char& target = *o->charFocus;
        target.setHp(target.pendingDamage, 0, target.pendingCrit, target.pendingShowText);
    }
    onHit();
}

void FlyingEffect::onHit() {
    const std::shared_ptr<Char> o = owner.lock();
    // a missile hits once, even if its owner keeps it a while longer
    isActive = false;
    if (!o) return;
    const int32_t hitX = x, hitY = y;
    // a finished rising cast makes this the blast
    const bool blast = o->castDone;
    const int32_t left = WorldScreen::camX;
    if (!blast && hitX >= left && hitX - left <= GameCanvas::width) {
        SoundManager::getInstance()->playSoundF();
    }
    o->doAttack();
    if (o->isMe) o->emptyHook();
    if (blast) {
        o->castDone = false;
        // no hero stays locked in its cast after the blast
        if (o->isMe) o->clearState();
        WorldScreen::getInstance()->startShockwave(hitX, hitY);
    }
    // this may drop the owner's last reference to the effect: nothing of it is touched after
    o->skillInUse = nullptr;
    o->skillAnim = nullptr;
    o->flyingEffect = nullptr;
}

void FlyingEffect::paint(GraphicsContext& g) {
    if (!isActive || !template_) return;
    const FrameTable& t = *template_;
    CharEffect::paintDart(g, t, angle, x, y, trail);
    g.setColor(0xFF0000);
}

void FlyingEffect::paintParts(GraphicsContext& g) { paint(g); }
