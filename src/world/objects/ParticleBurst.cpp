/*
 * Creates all sparks of a burst at once, then paints them until each has dropped out. Painting may
 * also move a spark, so its height is tested afterwards.
 */
#include "world/objects/ParticleBurst.h"

#include "device/GameMath.h"
#include "world/objects/FloatingRect.h"

ParticleBurst::ParticleBurst(int32_t x, int32_t y, int32_t angleStep, int32_t count)
    : x(x), y(y), angleStep(angleStep), count(count) {
    for (int32_t i = 0; i < count; ++i) {
        // The remainder lies in -7..7, so speed is 3..10 and the colour index below stays within
        // 0..7.
        const int32_t speed = GameMath::abs(random.nextInt() % 8) + 3;
        const int32_t colour = colours[static_cast<size_t>(GameMath::abs(random.nextInt() % 8))];
        particles.addElement(std::make_shared<FloatingRect>(x, y, speed, i * angleStep, colour));
    }
}

void ParticleBurst::paint(GraphicsContext& g) {
    for (int32_t i = 0; i < particles.size();) {
        const std::shared_ptr<FloatingRect> p = particles.elementAt(i);
        p->paint(g);
        if (p->y < kDropBelowY) {
            particles.removeElementAt(i);
        } else {
            ++i;
        }
    }
}
