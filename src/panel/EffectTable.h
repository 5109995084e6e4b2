#pragma once
// The world's running effects, in insertion order. Painting and the tick come with the effects.
#include <memory>

#include "device/Vector.h"
#include "world/objects/effects/EffectTemplate.h"

class GraphicsContext;

class EffectTable {
public:
    static Vector<std::shared_ptr<EffectTemplate>> effects;
    static void addEffect(const std::shared_ptr<EffectTemplate>& effect) { effects.addElement(effect); }
    static void paintEffects(GraphicsContext& /*g*/) {}
};
