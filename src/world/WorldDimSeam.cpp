/*
 * Holds the two dimming hooks, both empty at program start.
 */
#include "world/WorldDimSeam.h"

std::function<bool()> WorldDimSeam::dimWorld;
std::function<int32_t()> WorldDimSeam::dimColor;
