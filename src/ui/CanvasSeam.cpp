#include "ui/CanvasSeam.h"

std::function<std::optional<int32_t>()> CanvasSeam::focusedNpcId;
std::function<void()> CanvasSeam::initHudMetrics;
std::function<void()> CanvasSeam::resetWorld;
