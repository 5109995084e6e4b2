#include "ui/CanvasSeam.h"

std::function<void()> CanvasSeam::initHudMetrics;
std::function<void()> CanvasSeam::resetWorld;
