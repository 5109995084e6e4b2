#pragma once
// A small icon with a countdown while a timed effect lasts: a character icon (Char::timedIcons,
// drawn with its time under it) or a world icon (WorldScreen::timedIcons, a text line followed
// by its time, possibly without a countdown). The clock is SysUtil::currentTimeMillis.
#include <cstdint>
#include <memory>
#include <string>

#include "device/Vector.h"

class GraphicsContext;

class TimedIcon {
public:
    using List = Vector<std::shared_ptr<TimedIcon>>;

    TimedIcon() = default;
    // A character icon.
    TimedIcon(int16_t iconId, int32_t seconds);

    // Makes this a world icon; seconds -1 means no countdown.
    void setIcon(int16_t iconId, const std::string& text, int32_t seconds);
    void setSeconds(int32_t seconds);

    static std::shared_ptr<TimedIcon> findCharIcon(int16_t iconId);
    static std::shared_ptr<TimedIcon> findWorldIcon(int16_t iconId);
    static bool indexOfCharIcon(int16_t iconId);
    static bool indexOfWorldIcon(int16_t iconId);

    // One tick; an expired icon (not a permanent one) leaves its list.
    void update();
    // Character icon: the small icon centred at (x, y), its time centred 15 lower.
    void paint(GraphicsContext& g, int32_t x, int32_t y);
    // World icon: text, a space and its time, left-aligned at (x, y).
    void paintTime(GraphicsContext& g, int32_t x, int32_t y);

    // The time under a character icon: minutes and "'", or seconds and "s" at 0 minutes.
    std::string iconTimeText() const;
    // The time after a world icon's text: empty once expired or when permanent.
    std::string lineTimeText() const;

    int16_t iconId = 0;
    int32_t seconds = 0;    // 1..60 while running
    int32_t minutes = 0;    // expires below 0
    int64_t lastTick = 0;   // ms at the last update
    int64_t lastSecond = 0; // ms at the last counted second
    bool isWorldIcon = false;
    bool isPermanent = false;
    std::string text;

private:
    void setTime(int32_t totalSeconds);
    static std::shared_ptr<TimedIcon> find(const List& list, int16_t iconId);
};
