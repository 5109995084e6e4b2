#pragma once
// Integer game maths: sines and cosines scaled by 1024 over whole degrees, angles,
// integer square roots and distances, random ranges, text splitting, short money texts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/RandomGen.h"

class GraphicsContext;

class GameMath {
public:
    static const std::array<int16_t, 91> sinTable;
    static std::array<int16_t, 91> cosTable;    // filled by init
    static std::array<int32_t, 91> tanTable;    // filled by init
    static RandomGen rng;

    static void init();

    static int32_t normalizeAngle(int32_t a);
    // Throw std::out_of_range for an angle outside -360..719.
    static int32_t sinFixed(int32_t a);
    static int32_t cosFixed(int32_t a);
    static int32_t angle(int32_t dx, int32_t dy);

    static int32_t isqrt(int32_t v);
    static int32_t distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // [a, b); b when a equals b; throws std::invalid_argument when b < a.
    static int32_t random(int32_t a, int32_t b);
    static int32_t random(int32_t n);

    static int32_t abs(int32_t x);
    static int32_t absOrNegate(int32_t x);
    static int32_t absFromTwo(int32_t x);
    static int32_t absFromTwoCopy(int32_t x);

    static bool pointInRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py);

    // The parts of text between separators, stored from position index on (callers pass 0).
    static std::vector<std::string> split(const std::string& text, const std::string& separator,
                                          int32_t index);

    // The units of the money formats are texts of the game's language: the text table points
    // these at its own (UiText::mil, UiText::bil) before main runs; unset, no unit.
    static const std::string* millionUnit;
    static const std::string* billionUnit;
    static std::string formatMoney(int64_t v);
    static std::string formatMoneyLong(int64_t v);

    static std::string identityText(const std::string& text);
    static void logDebug(const std::string& text);
    static void logWarn(const std::string& text);
    static void logInfo(const std::string& text);
    static void clearGraphics(const std::shared_ptr<GraphicsContext>& g);
    static void noop();
};
