#pragma once
// Operations the HUD and the screen effects call on classes whose work has not landed yet. Each
// hook stands for the operation named beside it; an empty hook draws nothing and reads as false,
// none or 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Char;

struct HudSeam {
    // --- Char ------------------------------------------------------------------------------------
    static std::function<bool(Char&)> selfFlash;                                           // Char.selfFlash
    static std::function<int32_t*(Char&)> selfFlashTicks;                                  // Char.selfFlashTicks
    static std::function<void(Char&)> endSelfFlash;                                        // Char.endSelfFlash
    static std::function<int32_t(Char&)> mpPercent;                                        // Char.mpPercent
    struct Gauge {
        int32_t shown = 0, value = 0, maximum = 0;
        std::string label;
    };
    // Char.gaugeShown, gaugeValue, gaugeMax and gaugeLabel of the hero; none without a gauge.
    static std::function<std::optional<Gauge>(Char&)> gauge;
};
