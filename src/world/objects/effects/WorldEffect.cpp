/*
 * Plays an effect definition at a map point and removes it when its plays run out. createEffect
 * puts the new effect into the shared worldEffects list; from then on update moves the frame index
 * and paint draws whatever frame that index names. Both cope with a missing definition, since the
 * fields are public and an effect can be made without createEffect.
 */
#include "world/objects/effects/WorldEffect.h"

#include <stdexcept>
#include <string>

#include "gfx/GraphicsContext.h"
#include "world/WorldScreen.h"
#include "world/objects/IntTriple.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/EffectDef.h"

std::shared_ptr<WorldEffect> WorldEffect::createEffect(int32_t id, int32_t x, int32_t y, int32_t loops) {
    const int32_t index = EffectDef::indexForId(id, static_cast<int32_t>(WorldScreen::effectDefs.size()));
    std::shared_ptr<EffectDef> def = WorldScreen::effectDefs[static_cast<size_t>(index)];
    // A table slot can exist and still be null, so a valid index alone is not enough.
    if (!def) throw std::out_of_range("effect definition id " + std::to_string(id) + " not read");
    auto effect = std::make_shared<WorldEffect>();
    effect->def = std::move(def);
    effect->x = x;
    effect->y = y;
    effect->loops = static_cast<int16_t>(loops);
    worldEffects.addElement(effect);
    return effect;
}

// With 3 frames and loops 2, the third update restarts at frame 0 and the sixth leaves the list. A
// loops value of 0 or below still plays once, because it is tested only after a full pass.
void WorldEffect::update() {
    ++frame;
    const int32_t count = def ? static_cast<int32_t>(def->frames.size()) : 0;
    if (frame < count) return;
    loops = static_cast<int16_t>(loops - 1);
    if (loops <= 0) {
        leave(worldEffects);
    } else {
        frame = 0;
    }
}

void WorldEffect::paint(GraphicsContext& g) {
    // The count is shared by all world effects and rises before the frame checks, so an effect
    // with nothing to draw uses up budget too.
    if (GraphicsContext::zoomLevel == 1) ++WorldScreen::effectPaintCount;
    if (WorldScreen::effectPaintCount > kPaintBudget) return;
    // An empty definition or a frame outside it draws nothing.
    if (!def || frame < 0 || frame >= static_cast<int32_t>(def->frames.size())) return;
    const std::shared_ptr<IntTriple> f = def->frames[static_cast<size_t>(frame)];
    if (!f) return;
    SmallImageCache::drawIcon(g, f->imageId, x + offsetX + f->dx, y + offsetY + f->dy, transform,
                              GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}
