#pragma once
// The world's running effects in insertion order: one list for every layer, the paint passes
// pick their layer from it.
#include <cstdint>
#include <memory>

#include "device/Vector.h"
#include "world/objects/effects/EffectTemplate.h"

class GraphicsContext;

class EffectTable {
public:
    static Vector<std::shared_ptr<EffectTemplate>> effects;

    static void addEffect(const std::shared_ptr<EffectTemplate>& effect) { effects.addElement(effect); }
    // The first effect of that id only.
    static void removeEffect(int32_t id);
    static std::shared_ptr<EffectTemplate> findEffect(int32_t id);
    // Every effect present when the tick starts is visited once, also when one leaves on the way.
    static void update();
    // Layers 1 to 3 from the world frame, 4 from the canvas over everything.
    static void paintEffects(GraphicsContext& g, int32_t layer);
    // The backdrop effects of background layer index (effect layer -index), shifted by (dx, dy).
    static void paintLayerAt(GraphicsContext& g, int32_t dx, int32_t dy, int32_t index);
    // Takes out that very effect, wherever it stands now (an effect ending itself).
    static void removeEntry(const EffectTemplate* effect);
};
