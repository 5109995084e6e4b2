#pragma once
// What the backdrop, the tile passes and the world frame reach of the weather effects until
// those land; then these go and the callers use WeatherEffects. Empty hooks: nothing happens.
#include <cstdint>
#include <functional>

class GraphicsContext;

struct WeatherSeam {
    static int32_t fogBandY;                               // WeatherEffects.fogBandY
    static std::function<void()> resetWaterLine;           // WeatherEffects.resetWaterLine
    static std::function<void(int32_t kind)> addWeather;   // a weather element of this kind
    static std::function<bool(int32_t kind)> hasKind;      // some weather element has this kind
    static std::function<void(int32_t color, int32_t y)> addWaves;   // WeatherEffects' waves at a water line
    // WeatherEffects' painters: the waves, the sky, the back, middle and front layers and the strip.
    static std::function<void(GraphicsContext&)> paintWaves, paintSkyEffects, paintBackLayer, paintMiddleLayer,
        paintFrontLayer, paintStrip;
};
