#pragma once
// What the world screen's tick reaches of classes not built yet: transports, weather, effect
// objects, the panel's repeated use, the tap-mark effect and the weather sound.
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
    static std::function<void(int32_t id, int32_t x, int32_t y, int32_t type)> createEffect;   // EffectObjectB
    static std::function<void(bool)> setPaintStarItems;   // the panel's paint-star-items option
};
