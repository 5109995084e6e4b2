#include "world/WorldScreenSeam.h"

std::function<void()> WorldScreenSeam::updateTransports;
std::function<void()> WorldScreenSeam::updateWeather;
std::function<bool()> WorldScreenSeam::hasWeatherKind0or12;
std::function<void()> WorldScreenSeam::playWeatherLoop;
std::function<bool()> WorldScreenSeam::panelTimerRunning;
std::function<void()> WorldScreenSeam::updatePanelTimer;
std::function<void(bool)> WorldScreenSeam::setPaintStarItems;
