#include "world/WorldPaintSeam.h"

std::function<std::optional<std::pair<int32_t, int32_t>>(Char&)> WorldPaintSeam::heroCommandPoint;
std::function<int32_t()> WorldPaintSeam::pressedId;
std::function<void(GraphicsContext&, TransportAnimation&)> WorldPaintSeam::paintHole;
std::function<void(GraphicsContext&, TransportAnimation&)> WorldPaintSeam::paintTransport;
