#include "world/WorldScreenSeam.h"

std::function<void(bool)> WorldScreenSeam::setPaintStarItems;
