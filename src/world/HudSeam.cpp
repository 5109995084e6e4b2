/*
 * Defines the static hooks, empty until assigned; test before calling, since an empty
 * std::function throws.
 */
#include "world/HudSeam.h"

std::function<bool(Char&)> HudSeam::selfFlash;
std::function<int32_t*(Char&)> HudSeam::selfFlashTicks;
std::function<void(Char&)> HudSeam::endSelfFlash;
std::function<int32_t(Char&)> HudSeam::mpPercent;
std::function<std::optional<HudSeam::Gauge>(Char&)> HudSeam::gauge;
