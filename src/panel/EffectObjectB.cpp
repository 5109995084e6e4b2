/*
 * Creates, advances and paints short frame animations in the world. The createEffect forms build
 * an effect through make and add it to the shared effects list; update then steps its frames and
 * removes it from that list, while paint moves it to its target and draws the current frame.
 * Targets are weak references, locked afresh at each use.
 */
#include "panel/EffectObjectB.h"

#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/IntTriple.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/WorldEffect.h"
#include "world/objects/monsters/Monster.h"

namespace {

std::shared_ptr<EffectDef> definition(int32_t number) {
    const auto& defs = WorldScreen::effectDefs;
    // Numbers start at 1, so 0 and negatives are refused before the cast to an unsigned index.
    if (number < 1 || static_cast<size_t>(number) > defs.size()) return nullptr;
    return defs[static_cast<size_t>(number - 1)];
}

std::shared_ptr<EffectObjectB> make(int32_t number, int32_t plays) {
    std::shared_ptr<EffectDef> def = definition(number);
    if (!def) return nullptr;
    auto effect = std::make_shared<EffectObjectB>();
    effect->def = std::move(def);
    effect->plays = static_cast<int16_t>(plays);
    return effect;
}

}  // namespace

void EffectObjectB::createEffect(int32_t number, Char& target, int32_t plays) {
    auto effect = make(number, plays);
    if (!effect) return;
    effect->targetChar = target.weak_from_this();
    // Set apart from targetChar, because an expired weak pointer alone could not tell a vanished
    // character from an effect that never had one.
    effect->followsChar = true;
    effect->x = target.x;
    effect->y = target.y + GameCanvas::objectOffsetY;
    effects.addElement(effect);
}

void EffectObjectB::createEffect(int32_t number, Monster& target, int32_t plays) {
    auto effect = make(number, plays);
    if (!effect) return;
    effect->targetMonster = target.weak_from_this();
    effect->x = target.x;
    effect->y = target.y + GameCanvas::objectOffsetY;
    effects.addElement(effect);
}

void EffectObjectB::createEffect(int32_t number, int32_t x, int32_t y, int32_t plays) {
    createEffect(number, x, y, plays, 0);
}

void EffectObjectB::createEffect(int32_t number, int32_t x, int32_t y, int32_t plays, int32_t transform) {
    auto effect = make(number, plays);
    if (!effect) return;
    effect->x = x;
    effect->y = y;
    effect->transform = transform;
    effects.addElement(effect);
}

// Each call moves one frame on, and running past the last frame ends a pass. With plays 2, the
// first end leaves 1 and restarts at frame 0; the second removes the effect. A count of 0 or less
// still gets one pass, and a definition without frames ends a pass on each call.
void EffectObjectB::update() {
    ++frame;
    const int32_t count = def ? static_cast<int32_t>(def->frames.size()) : 0;
    if (frame >= count) {
        const int16_t before = plays;
        plays = static_cast<int16_t>(plays - 1);
        if (before <= 1) {
            leave(effects);
            return;
        }
        frame = 0;
    }
    // The map check runs only on ticks divisible by 11, so an effect can outlast its character's
    // stay by a few ticks.
    if (GameCanvas::gameTick % 11 != 0) return;
    if (!followsChar) return;
    const std::shared_ptr<Char> c = targetChar.lock();
    if (c && c == Char::myChar) return;   // the hero never leaves its own map
    if (c && WorldScreen::charList.contains(c)) return;
    leave(effects);   // its character left the map (or is gone)
}

void EffectObjectB::paint(GraphicsContext& g) {
    if (GraphicsContext::zoomLevel == 1) ++WorldScreen::effectPaintCount;
    // Counted before the view test, so at zoom level 1 effects outside the view use up the budget
    // too.
    if (WorldScreen::effectPaintCount > WorldEffect::kPaintBudget) return;
    if (const std::shared_ptr<Char> c = targetChar.lock()) {
        // Stored in the effect itself, so the last position remains once the target is gone.
        x = c->x;
        y = c->y + GameCanvas::objectOffsetY;
    }
    if (const std::shared_ptr<Monster> m = targetMonster.lock()) {
        x = m->x;
        y = m->y + GameCanvas::objectOffsetY;
    }
    // paint can meet an effect without a definition or frames, so the index is checked here as
    // well.
    if (!def || frame < 0 || frame >= static_cast<int32_t>(def->frames.size())) return;
    const std::shared_ptr<IntTriple> f = def->frames[static_cast<size_t>(frame)];
    if (!f) return;
    // Each frame carries its own offset from the effect's point; the view test uses the shifted
    // point, not the target's.
    const int32_t px = x + f->dx, py = y + f->dy;
    if (!GameCanvas::isInWorldView(px, py)) return;
    SmallImageCache::drawIcon(g, f->imageId, px, py, transform, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}
