/*
 * Holds the two transport painting hooks, both empty at start.
 */
#include "world/WorldPaintSeam.h"

std::function<void(GraphicsContext&, TransportAnimation&)> WorldPaintSeam::paintHole;
std::function<void(GraphicsContext&, TransportAnimation&)> WorldPaintSeam::paintTransport;
