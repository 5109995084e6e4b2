#pragma once
// Small integer helpers with the game's 32-bit wrapping arithmetic.
#include <cstdint>

class MathUtil {
public:
    // |x|; the absolute value of INT32_MIN wraps to itself.
    static int32_t abs(int32_t x);
    // 1 for exp below 1, else base multiplied exp times; overflow wraps.
    static int32_t pow(int32_t base, int32_t exp);
};
