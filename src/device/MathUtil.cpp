#include "device/MathUtil.h"

int32_t MathUtil::abs(int32_t x) {
    // unsigned negate: wraps for INT32_MIN instead of overflowing
    return x < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(x)) : x;
}

int32_t MathUtil::pow(int32_t base, int32_t exp) {
    // square-and-multiply modulo 2^32: the same wrapped value as exp repeated products
    uint32_t result = 1;
    uint32_t b = static_cast<uint32_t>(base);
    for (uint32_t e = exp < 1 ? 0u : static_cast<uint32_t>(exp); e != 0; e >>= 1) {
        if (e & 1u) result *= b;
        b *= b;
    }
    return static_cast<int32_t>(result);
}
