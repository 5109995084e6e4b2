#pragma once
// The world's running effects. Minimal until the effect table is built.
class GraphicsContext;

class EffectTable {
public:
    static void paintEffects(GraphicsContext& /*g*/) {}
};
