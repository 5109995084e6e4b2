#pragma once
// What the world screen's tick reaches of classes not built yet: transports, weather, the panel's
// repeated use and the weather sound.
// When those classes land, these go and the world screen calls them. Empty hooks: nothing happens.
#include <cstdint>
#include <functional>

struct WorldScreenSeam {
    static std::function<void()> updateTransports;      // TransportAnimation.update over its list
    static std::function<void()> updateWeather;         // WeatherEffects.updateAll
    static std::function<bool()> hasWeatherKind0or12;   // WeatherEffects.hasKind0or12
    static std::function<void()> playWeatherLoop;       // SoundManager.playWeatherLoop
    static std::function<bool()> panelTimerRunning;     // GamePanel.useManyActive
    static std::function<void()> updatePanelTimer;      // GamePanel.updateTimer
    static std::function<void(bool)> setPaintStarItems;   // the panel's paint-star-items option
};
