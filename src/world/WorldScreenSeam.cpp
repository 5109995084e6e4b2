#include "world/WorldScreenSeam.h"

std::function<bool()> WorldScreenSeam::panelTimerRunning;
std::function<void()> WorldScreenSeam::updatePanelTimer;
std::function<void(bool)> WorldScreenSeam::setPaintStarItems;
