/*
 * Checks the trigonometry in whole degrees, where 1024 stands for 1.0. The lookup tables are
 * static and GameMath::init fills them, so the fixture calls it before each test. Sine and cosine
 * are compared with fixed values and then with the floating-point functions, and angle, which
 * turns a vector back into degrees, must undo them both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "device/GameMath.h"

namespace {

class TrigTest : public ::testing::Test {
protected:
    void SetUp() override { GameMath::init(); }
};

struct SinCosCase {
    int32_t angle, sin, cos;
};

// Rounding makes neighbours equal near the peaks: 1024 * sin 89 is 1023.84, so 89 and 90 degrees
// share the sine 1024.
TEST_F(TrigTest, QuadrantBoundaries) {
    const SinCosCase cases[] = {
        {0, 0, 1024},     {1, 18, 1024},     {30, 512, 887},    {89, 1024, 18},
        {90, 1024, 0},    {91, 1024, -18},   {179, 18, -1024},  {180, 0, -1024},
        {181, -18, -1024}, {269, -1024, -18}, {270, -1024, 0},   {271, -1024, 18},
        {359, -18, 1024}, {360, 0, 1024},    {450, 1024, 0},    {719, -18, 1024},
        {-1, -18, 1024},  {-30, -512, 887},  {-90, -1024, 0},   {-360, 0, 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(GameMath::sinFixed(c.angle), c.sin);
        EXPECT_EQ(GameMath::cosFixed(c.angle), c.cos);
    }
}

TEST_F(TrigTest, EveryAllowedAngleMatchesRoundedSineAndCosine) {
    // an independent reference: a wrong table entry or quadrant shows up here
    for (int32_t a = -360; a <= 719; ++a) {
        const double rad = a * M_PI / 180.0;
        SCOPED_TRACE(a);
        EXPECT_EQ(GameMath::sinFixed(a), std::lround(1024.0 * std::sin(rad)));
        EXPECT_EQ(GameMath::cosFixed(a), std::lround(1024.0 * std::cos(rad)));
    }
}

TEST_F(TrigTest, AngleOutsideTheTablesThrows) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // -361 and 720 are the first angles past either end of the allowed range.
    for (int32_t a : {-361, 720, -100000, 100000, kMin, kMax}) {
        SCOPED_TRACE(a);
        EXPECT_THROW(GameMath::sinFixed(a), std::out_of_range);
        EXPECT_THROW(GameMath::cosFixed(a), std::out_of_range);
    }
}

// One turn is added or taken away at most once, so 720 gives 360 and -361 gives -1. A caller with
// an angle further out does not get 0 to 359 back.
TEST_F(TrigTest, NormalizeAngleCorrectsOnce) {
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 0}, {359, 359}, {360, 0}, {719, 359}, {720, 360}, {-1, 359}, {-360, 0}, {-361, -1},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(GameMath::normalizeAngle(in), out) << in;
}

TEST_F(TrigTest, TablesAfterInit) {
    EXPECT_EQ(GameMath::cosTable[0], 1024);
    EXPECT_EQ(GameMath::cosTable[90], 0);
    EXPECT_EQ(GameMath::tanTable[0], 0);
    EXPECT_EQ(GameMath::tanTable[45], 1024);
    // The entry comes from the rounded sine and cosine, 1024 and 18, which gives 58254; the exact
    // tangent would give about 58665.
    EXPECT_EQ(GameMath::tanTable[89], 1024 * 1024 / 18);
    EXPECT_EQ(GameMath::tanTable[90], std::numeric_limits<int32_t>::max());
    // Strictly rising entries let a slope be matched to a single degree.
    for (int k = 1; k <= 90; ++k) EXPECT_LT(GameMath::tanTable[k - 1], GameMath::tanTable[k]) << k;
}

struct AngleCase {
    int32_t dx, dy, expected;
};

// The zero vector counts as 270. A slope of 1 * 1024 / 1000 = 1 is already above the tangent of 0,
// so (1000, 1) gives 1 degree, while 1024 / 2000 = 0 leaves (2000, -1) at 0.
TEST_F(TrigTest, AngleOfVector) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const AngleCase cases[] = {
        {0, 0, 270},    {5, 0, 0},       {-5, 0, 180},    {0, 7, 90},      {0, -7, 270},
        {10, 10, 45},   {-10, 10, 135},  {-10, -10, 225}, {10, -10, 315},
        {1000, 1, 1},   {1, 1000, 90},   {-1000, -1, 181},
        // nearly along +x but below it: 0, never 360
        {2000, -1, 0},  {1024, -1, 359},
        // huge components neither wrap nor trap
        {-1, kMin, 270}, {1, kMax, 90}, {kMin, 5, 180}, {kMax, -5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::angle(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
    }
}

// The round trip is exact because the tangents are built from the same rounded values: 89 degrees
// gives the vector (18, 1024), whose slope 58254 is the entry for 89.
TEST_F(TrigTest, AngleInvertsSineAndCosine) {
    for (int32_t a = 0; a < 360; ++a) {
        EXPECT_EQ(GameMath::angle(GameMath::cosFixed(a), GameMath::sinFixed(a)), a);
    }
}

}  // namespace
