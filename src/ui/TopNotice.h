#pragma once
// The banner at the top centre of the screen: a waiting message with the spinner, or a title
// with an optional second line. All class-wide; the canvas ticks it and paints it after the panel.
#include <cstdint>
#include <optional>
#include <string>

class GraphicsContext;

class TopNotice {
public:
    static constexpr int32_t kBoxWidth = 150;
    static constexpr int32_t kBoxHeight = 55;
    static constexpr int32_t kWaitTicks = 1000;        // a waiting banner hides itself after these
    static constexpr int32_t kHiddenWaitTicks = 4990;  // a waiting banner with more left stays unpainted

    static bool isShown;
    static std::string text;
    static std::optional<std::string> subText;
    static int32_t ticksLeft;   // 0: no timeout
    static bool isWaiting;      // spinner and one line

    // Shows text (and subText) for ticks canvas ticks; none leaves everything as it is. The
    // waiting style stays as it was.
    static void setNotice(const std::optional<std::string>& newText, const std::optional<std::string>& newSubText,
                          int32_t ticks);
    // "Please wait" with the spinner for 1000 ticks.
    static void showNotice();
    static void clearNotice();
    // Once per canvas tick.
    static void update();
    static void paint(GraphicsContext& g);
};
