#pragma once
// The firework show over the map backdrop: an unseen rocket climbs for about 33 steps, then
// leaves one burst, which stays until the next rocket's burst replaces it.
#include <cstdint>
#include <memory>

#include "device/RandomGen.h"
#include "device/Vector.h"

class GraphicsContext;
class ParticleBurst;

class ParticleShow {
public:
    static constexpr int64_t kStepIntervalMs = 150;
    static constexpr int32_t kRocketSteps = 32;   // the rocket ends once its counter passes this

    static Vector<std::shared_ptr<ParticleBurst>> bursts;   // at most one
    static bool isLaunched;
    static int32_t rocketStep;
    static int64_t lastStepTime;
    static int64_t stepInterval;
    static RandomGen random;

    // The show's tick, every burst's paint, then a new rocket when none flies.
    static void paint(GraphicsContext& g);

private:
    static void tick();
    static void launch();
};
