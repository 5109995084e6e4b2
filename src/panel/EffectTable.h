#pragma once
// The world's running effects, in insertion order. Painting and the tick come with the effects.
#include <cstdint>
#include <memory>

#include "device/Vector.h"
#include "world/objects/effects/EffectTemplate.h"

class GraphicsContext;

class EffectTable {
public:
    static Vector<std::shared_ptr<EffectTemplate>> effects;
    static void addEffect(const std::shared_ptr<EffectTemplate>& effect) { effects.addElement(effect); }
    static void paintEffects(GraphicsContext& /*g*/) {}
    // The effects of one world layer (1 to 3), and the backdrop effects drawn with a layer.
    static void paintEffects(GraphicsContext& /*g*/, int32_t /*layer*/) {}
    static void paintLayerAt(GraphicsContext& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*layerIndex*/) {}
};
