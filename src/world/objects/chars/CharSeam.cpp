#include "world/objects/chars/CharSeam.h"

std::function<void(int32_t, Char&, int32_t)> CharSeam::createEffectOn;
std::function<void(Char&)> CharSeam::skill38Step;
