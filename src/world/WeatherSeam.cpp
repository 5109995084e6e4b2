#include "world/WeatherSeam.h"

#include "world/TileMap.h"

int32_t WeatherSeam::fogBandY = 0;
// The one part of the weather's reset the tile pass depends on: the waves start again.
std::function<void()> WeatherSeam::resetWaterLine = [] { TileMap::waterLineY = 0; };
std::function<void(int32_t)> WeatherSeam::addWeather;
std::function<bool(int32_t)> WeatherSeam::hasKind;
std::function<void(int32_t, int32_t)> WeatherSeam::addWaves;
std::function<void(GraphicsContext&)> WeatherSeam::paintWaves, WeatherSeam::paintSkyEffects,
    WeatherSeam::paintBackLayer, WeatherSeam::paintMiddleLayer, WeatherSeam::paintFrontLayer,
    WeatherSeam::paintStrip;
