#include "world/WorldScreenSeam.h"

std::function<bool()> WorldScreenSeam::panelTimerRunning;
std::function<void()> WorldScreenSeam::updatePanelTimer;
