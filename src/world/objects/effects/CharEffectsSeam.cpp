/*
 * Storage for the one shared hook, empty until some code assigns it.
 */
#include "world/objects/effects/CharEffectsSeam.h"

std::function<void(Char&, int32_t, int32_t)> CharEffectsSeam::removeEffect;
