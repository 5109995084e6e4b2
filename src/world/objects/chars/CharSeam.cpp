#include "world/objects/chars/CharSeam.h"

std::function<void(Char&)> CharSeam::updateAura;
std::function<void(Char&)> CharSeam::checkMountCall;
std::function<void(Char&, int32_t)> CharSeam::spawnStepEffect;
std::function<void(Char&)> CharSeam::markSteppedTiles;
std::function<void(int32_t, Char&, int32_t)> CharSeam::createEffectOn;
