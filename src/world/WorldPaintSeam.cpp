#include "world/WorldPaintSeam.h"

std::function<void(GraphicsContext&, MapItem&)> WorldPaintSeam::paintMapItemSpecial;
