/*
 * Flies a homing dart from a start point to a character and delivers its damage on arrival. create
 * is the entry that checks the data and puts the dart into EffectObject::effects; update then
 * steers, accelerates and moves it, and applyHit runs when it is close enough or has flown too
 * long. The trail that update records and ages is what paint draws behind the head. Headings are
 * in degrees, and velocities in 1024ths of a pixel per step.
 */
#include "world/objects/CharEffect.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "device/GameMath.h"
#include "gfx/FrameTable.h"
#include "gfx/GraphicsContext.h"
#include "panel/EffectObjectB.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"

RandomGen CharEffect::random;

namespace {

// Positions are worked out in 64 bits and narrowed here, so a far-off one wraps instead of
// overflowing in the sum.
int32_t wrap(int64_t v) { return static_cast<int32_t>(v); }

// The trigonometric factor counts 1024 as one: a speed of 5120 with a factor of 512 gives 2560, or
// two and a half pixels a step.
int32_t scaled(int32_t speed, int32_t trig) { return wrap((static_cast<int64_t>(speed) * trig) >> 10); }

bool inCameraSpan(int32_t x) {
    return WorldScreen::camX <= x && x <= static_cast<int64_t>(WorldScreen::camX) + GameCanvas::width;
}

std::shared_ptr<FrameTable> dartTemplate(int32_t index) {
    const auto& table = WorldScreen::dartTemplates;
    // The null result lets create land the hit at once, and makes the constructor throw.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return table[static_cast<size_t>(index)];
}

void drawIcon(GraphicsContext& g, std::optional<int32_t> id, int32_t x, int32_t y, int32_t transform) {
    if (!id) return;
    SmallImageCache::drawIcon(g, *id, x, y, transform, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}

}  // namespace

// Neighbouring sectors share a bound and the first match wins, so a value on a bound belongs to
// the lower sector. The span after the last sector wraps round to 0, and so does a value outside
// the table.
int32_t CharEffect::findRangeIndex(int32_t v) {
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(sectorBounds.size()); ++i) {
        if (sectorBounds[i] <= v && v <= sectorBounds[i + 1]) return i == kSectorCount ? 0 : i;
    }
    return 0;
}

void CharEffect::create(int32_t x, int32_t y, bool flag, int32_t damage, int32_t mpDamage,
                        const std::shared_ptr<Char>& target, int32_t templateIndex) {
    // Without a target nothing happens at all, whereas a missing template still deals the damage.
    if (!target) return;
    // the kind is server data: without its template the hit lands as on arrival
    if (!dartTemplate(templateIndex)) {
        applyHit(*target, damage, mpDamage, x);
        return;
    }
    EffectObject::effects.addElement(
        std::make_shared<CharEffect>(x, y, flag, damage, mpDamage, target, templateIndex));
}

CharEffect::CharEffect(int32_t x, int32_t y, bool flag, int32_t damage, int32_t mpDamage, std::shared_ptr<Char> target,
                       int32_t templateIndex)
    : template_(dartTemplate(templateIndex)),
      x(x),
      y(y),
      damage(damage),
      mpDamage(mpDamage),
      target(std::move(target)),
      isBoss(flag) {
    // create has tested both already; these throws guard a dart that is constructed directly.
    if (!template_) throw std::out_of_range("CharEffect: no dart template at index");
    if (!this->target) throw std::invalid_argument("CharEffect: no target");
    speed = template_->speed;
    // The first heading points at the foot point itself; update aims kAimAbove higher and corrects
    // the course.
    heading = GameMath::angle(wrap(static_cast<int64_t>(this->target->x) - x),
                              wrap(static_cast<int64_t>(this->target->y) - y));
    setVelocity();
    if (inCameraSpan(x)) SoundManager::getInstance()->playSound9(templateIndex);
}

void CharEffect::setVelocity() {
    vx = scaled(speed, GameMath::cosFixed(heading));
    vy = scaled(speed, GameMath::sinFixed(heading));
}

void CharEffect::applyHit(Char& t, int32_t damage, int32_t mpDamage, int32_t x) {
    // a negative id is a stand-in for a monster target: no loss, no hit animation
    if (t.charId >= 0) {
        // mpDamage carries two special values: kHitOnly shows its own effect without loss or
        // sound, and kNoLoss skips the loss but still gets the usual effect and sound below.
        if (mpDamage == kHitOnly) {
            EffectObjectB::createEffect(80, t, 1);
        } else if (mpDamage != kNoLoss) {
            t.setHp(damage, mpDamage, false, true);
        }
    }
    if (mpDamage != kHitOnly) {
        EffectObjectB::createEffect(81, t, 1);
        if (inCameraSpan(x)) SoundManager::getInstance()->playSoundF();
    }
}

void CharEffect::update() {
    const FrameTable& t = *template_;
    const int32_t limit = TileMap::mapId == 0 ? kStepLimitMap0 : kStepLimit;
    // a template without steps would leave the dart in the list for good
    const int32_t stepsThisTick = t.stepsPerTick < 1 ? 1 : t.stepsPerTick;
    for (int32_t i = 0; i < stepsThisTick; ++i) {
        // The point is stored before the move, so the trail holds places the dart has left.
        // Without tail frames none is stored, as it could never be drawn.
        if (!t.tailFrames.empty()) trail.emplace_back(x, y);
        dx = wrap(static_cast<int64_t>(target->x) - x);
        dy = wrap(static_cast<int64_t>(target->y) - y - kAimAbove);
        steps += 1;
        // A dying target is closed in on faster: half of the remaining way is covered in one go,
        // 80 pixels becoming 40, on top of the normal step.
        if (target->status == Char::STATUS_DYING || target->status == Char::STATUS_DEAD) {
            x = wrap(x + (static_cast<int64_t>(target->x) - x) / 2);
            y = wrap(y + (static_cast<int64_t>(target->y) - y) / 2);
        }
        // Running out of steps counts as a hit too, so a dart that cannot catch its target still
        // deals its damage and leaves the list.
        if ((std::llabs(dx) <= kHitRange && std::llabs(dy) <= kHitRange) || steps > limit) {
            applyHit(*target, damage, mpDamage, x);
            leave(EffectObject::effects);
            break;
        }
        const int32_t b = GameMath::angle(dx, dy);
        const int32_t d = b - heading;
        const int64_t distSquared = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
        // Within 64 pixels (4096 is 64 squared) a dart that is 90 degrees or more off keeps its
        // heading and flies past, rather than circling a target it cannot turn to. At a distance
        // of 30 and 40 the square is 2500, so this applies.
        if (std::abs(d) < 90 || distSquared > 4096) {
            if (std::abs(d) >= 15) {
                // Chooses the shorter way round across the 0/360 seam: from heading 350 to 10, d
                // is -340, so the dart turns up by 15 to 365, which is 5.
                const bool up = d < -180 || (d >= 0 && d < 180);
                heading = GameMath::normalizeAngle(heading + (up ? 15 : -15));
            } else {
                heading = b;
            }
        }
        // The limit is tested before the addition, so the speed can end above kMaxSpeed, by less
        // than one kAcceleration.
        if (speed < kMaxSpeed) speed += kAcceleration;
        setVelocity();
        const int64_t sx = static_cast<int64_t>(vx) + dx;
        dx = static_cast<int32_t>(sx & 1023);
        x = wrap(x + (sx >> 10));
        const int64_t sy = static_cast<int64_t>(vy) + dy;
        dy = static_cast<int32_t>(sy & 1023);
        y = wrap(y + (sy >> 10));
    }
    // A point is dropped once its age reaches the number of tail frames, so its age stays a valid
    // index into them. With 3 frames, one that starts at age 0 outlives two calls and goes on the
    // third.
    const size_t life = t.tailFrames.size();
    std::vector<GridPoint> kept;
    kept.reserve(trail.size());
    for (GridPoint p : trail) {
        p.age += 1;
        if (static_cast<size_t>(p.age) < life) kept.push_back(p);
    }
    trail.swap(kept);
}

// The calls are made from back to front: under-tail, head, tail, head overlay, sparks. Changing
// their order changes what covers what.
void CharEffect::paintDart(GraphicsContext& g, const FrameTable& t, int32_t heading, int32_t x, int32_t y,
                           const std::vector<GridPoint>& trail) {
    // the sector tables count angles with y pointing up
    const int32_t s = findRangeIndex(360 - heading);
    const int32_t frame = sectorFrames[static_cast<size_t>(s)];
    const int32_t transform = sectorTransforms[static_cast<size_t>(s)];
    const int32_t tick = GameCanvas::gameTick;
    // both head layers use the head's animation row; a shorter overlay draws nothing there
    std::optional<size_t> row;
    // Tick 7 with 3 rows picks row 1. Without head rows the overlay is not drawn either, since it
    // borrows this row.
    if (!t.headFrames.empty() && tick >= 0) row = static_cast<size_t>(tick) % t.headFrames.size();
    auto headIcon = [&](const std::vector<FrameTable::Frames>& rows) -> std::optional<int32_t> {
        if (!row || *row >= rows.size()) return std::nullopt;
        return FrameTable::frameAt(rows[*row], frame);
    };
    // New points are added at the end, so this half is the one nearest the head: of 10 points, 5
    // to 9.
    for (size_t i = trail.size() / 2; i < trail.size(); ++i) {
        drawIcon(g, FrameTable::frameAt(t.tailUnderFrames, trail[i].age), trail[i].x, trail[i].y, 0);
    }
    drawIcon(g, headIcon(t.headFrames), x, y, transform);
    for (const GridPoint& p : trail) drawIcon(g, FrameTable::frameAt(t.tailFrames, p.age), p.x, p.y, 0);
    drawIcon(g, headIcon(t.headOverlayFrames), x, y, transform);
    const FrameTable::Frames& sparks = tick % 2 != 0 ? t.sparkFramesOdd : t.sparkFramesEven;
    for (const GridPoint& p : trail) {
        // The roll is made anew for each point in each paint, so the sparks flicker; a sparkChance
        // of 0 draws none.
        const int32_t r = GameMath::abs(random.next(100));
        if (r < t.sparkChance) drawIcon(g, FrameTable::frameAt(sparks, p.age), p.x, p.y, 0);
    }
}

void CharEffect::paint(GraphicsContext& g) {
    const FrameTable& t = *template_;
    paintDart(g, t, heading, x, y, trail);
}
