/*
 * Holds the running effects and passes ticks and paint calls on to them. Removal goes by id for
 * outside callers and by pointer for an effect that ends itself through
 * EffectTemplate::removeFromTable.
 */
#include "world/objects/effects/EffectTable.h"

#include <vector>

Vector<std::shared_ptr<EffectTemplate>> EffectTable::effects;

void EffectTable::removeEffect(int32_t id) {
    for (int32_t i = 0; i < effects.size(); ++i) {
        const auto e = effects.elementAt(i);
        if (e && e->id == id) {
            effects.removeElementAt(i);
            return;
        }
    }
}

std::shared_ptr<EffectTemplate> EffectTable::findEffect(int32_t id) {
    for (const auto& e : effects) {
        if (e && e->id == id) return e;
    }
    return nullptr;
}

// Effects added during the pass get their first update on the next tick.
void EffectTable::update() {
    // the copy keeps removed effects alive until their own update has returned
    const std::vector<std::shared_ptr<EffectTemplate>> pass(effects.begin(), effects.end());
    for (const auto& e : pass) {
        if (e) e->update();
    }
}

void EffectTable::paintEffects(GraphicsContext& g, int32_t layer) {
    for (const auto& e : effects) {
        if (e && e->layer == layer) e->paint(g);
    }
}

void EffectTable::paintLayerAt(GraphicsContext& g, int32_t dx, int32_t dy, int32_t index) {
    for (const auto& e : effects) {
        // Backdrop layers are stored negated: index 2 picks the effects of layer -2.
        if (e && e->layer == -index) e->paintAt(g, dx, dy);
    }
}

void EffectTable::removeEntry(const EffectTemplate* effect) {
    for (int32_t i = 0; i < effects.size(); ++i) {
        // Ids may repeat, so only the pointer identifies the effect. One that is not in the table
        // changes nothing.
        if (effects.elementAt(i).get() == effect) {
            effects.removeElementAt(i);
            return;
        }
    }
}
