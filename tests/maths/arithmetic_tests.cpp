/*
 * Pins the integer helpers of GameMath and MathUtil to exact results, from tables that a loop
 * feeds to the function under test, printing the inputs on a mismatch. The expected values are
 * what the game's own arithmetic gives, which for roots and distances is not the nearest integer.
 * The tables also hold values at the limits of int32, so wrapping and clamping are fixed along
 * with the ordinary cases. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "device/GameMath.h"
#include "device/MathUtil.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(IsqrtTest, NewtonWithToleranceOne) {
    // values of the game's iteration, quirks included (1 -> 0, 10 -> 2, 16 -> 3)
    const std::pair<int32_t, int32_t> cases[] = {
        {kMin, 0}, {-5, 0}, {0, 0},  {1, 0},   {2, 1},     {3, 1},     {4, 2},
        {8, 3},    {9, 3},  {10, 2}, {16, 3},  {24, 5},    {25, 5},    {100, 10},
        {kMax, 46340},   // (v + 1) / 2 must not wrap negative
    };
    for (const auto& [v, r] : cases) EXPECT_EQ(GameMath::isqrt(v), r) << v;
}

struct DistanceCase {
    int32_t x1, y1, x2, y2, expected;
};

// The root's tolerance carries over: points 80000 apart give 79999. That square, 6,400,000,000,
// already needs more than 32 bits, and the corner-to-corner case, about 6.07 billion long, must
// stop at kMax.
TEST(DistanceTest, Cases) {
    const DistanceCase cases[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 1, 0, 0},           // one pixel apart: isqrt(1) is 0
        {0, 0, 3, 4, 5},
        {3, 4, 0, 0, 5},
        {-3, -4, 0, 0, 5},
        {-40000, 0, 40000, 0, 79999},
        {0, 0, 46341, 0, 46340},   // the squared sum exceeds int32
        {0, 0, 32768, 32768, 46340},
        {kMin, kMin, kMax, kMax, kMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::distance(c.x1, c.y1, c.x2, c.y2), c.expected)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

// The positive counterpart of kMin, 2147483648, does not fit in int32, so kMin comes back
// unchanged and a caller cannot count on a result of zero or more.
TEST(AbsTest, AllVariantsAgreeAndWrapAtMinimum) {
    using Fn = int32_t (*)(int32_t);
    const Fn fns[] = {&MathUtil::abs, &GameMath::abs, &GameMath::absOrNegate,
                      &GameMath::absFromTwo, &GameMath::absFromTwoCopy};
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 0}, {5, 5}, {-5, 5}, {kMax, kMax}, {-kMax, kMax}, {kMin, kMin}};
    for (Fn fn : fns) {
        for (const auto& [x, r] : cases) EXPECT_EQ(fn(x), r) << x;
    }
}

// A negative exponent gives 1, just as zero does. Overflow wraps modulo 2^32, so 2^31 becomes kMin
// and 2^32 becomes 0.
TEST(PowTest, Cases) {
    struct Case {
        int32_t base, exp, expected;
    };
    const Case cases[] = {
        {7, 0, 1},       {7, -3, 1},          {0, 0, 1},       {7, 1, 7},
        {2, 10, 1024},   {-2, 3, -8},         {-3, 4, 81},     {2, 31, kMin},
        {2, 32, 0},      {3, 21, 1870418611},  // 3^21 mod 2^32
        {1, kMax, 1},    {-1, kMax, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtil::pow(c.base, c.exp), c.expected) << c.base << "^" << c.exp;
    }
}

// Both far edges count as inside, so a width of 10 covers the 11 columns 0 to 10, and a rectangle
// of size zero still holds its corner. In the last inside case x + w passes kMax and must not
// wrap.
TEST(PointInRectTest, EdgesIncluded) {
    struct Case {
        int32_t x, y, w, h, px, py;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, 10, 10, 10, 10, true},  {0, 0, 10, 10, 11, 10, false},
        {0, 0, 10, 10, 0, 0, true},    {0, 0, 10, 10, -1, 0, false},
        {0, 0, 10, 10, 10, 11, false}, {0, 0, 10, 10, 5, -1, false},
        {5, 5, 0, 0, 5, 5, true},      {kMax - 5, 0, 10, 10, kMax, 5, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::pointInRect(c.x, c.y, c.w, c.h, c.px, c.py), c.inside)
            << c.px << "," << c.py << " in " << c.x << "," << c.y << "," << c.w << "," << c.h;
    }
}

}  // namespace
