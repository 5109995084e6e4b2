#pragma once
// A projectile that homes in on its owner's current target, easing in, and triggers the owner's
// attack when it arrives or its life runs out. The owner keeps it while it flies and drives it.
#include <cstdint>
#include <memory>

class Char;
class EffectParams;
class GraphicsContext;

class DirectedEffect {
public:
    // The owner holds the effect, so the effect must not keep the owner alive.
    std::weak_ptr<Char> owner;
    std::shared_ptr<EffectParams> params;
    int32_t x = 0, y = 0;               // map pixels
    int32_t targetX = 0, targetY = 0;   // aim point
    int32_t stepX = 0, stepY = 0;       // last step: distance x 4
    int32_t restX = 0, restY = 0;       // easing remainder 0..15
    int32_t life = 0;                   // ticks left before it hits anyway

    // The creator then sets life and the start point.
    DirectedEffect(const std::shared_ptr<Char>& owner, std::shared_ptr<EffectParams> params);

    void update();
    void paint(GraphicsContext& g);
    void paintAngled(GraphicsContext& g);
    void onHit();

private:
    // One axis of the eased approach.
    static void approach(int32_t& pos, int32_t target, int32_t shift, int32_t& step, int32_t& rest);
};
