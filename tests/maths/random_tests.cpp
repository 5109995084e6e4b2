/*
 * Checks the ranges, the refused bounds and the repeatability of the random helpers.
 * GameMath::random draws from the static GameMath::rng, which the fixture reseeds before each of
 * its tests, so a result does not depend on which tests ran earlier. The RandomGen tests use local
 * generators instead and need no fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>

#include "device/GameMath.h"
#include "device/RandomGen.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { GameMath::rng = RandomGen(12345); }
};

TEST_F(RandomTest, RangesStayInsideAndReachEveryValue) {
    struct Case {
        int32_t a, b;
    };
    for (const Case c : {Case{3, 7}, Case{-3, 3}, Case{0, 1}, Case{-10, -8}}) {
        std::set<int32_t> seen;
        for (int i = 0; i < 500; ++i) {
            const int32_t v = GameMath::random(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            seen.insert(v);
        }
        // The upper bound is left out, so 3 and 7 allow the four values 3 to 6. With 500 draws
        // over at most six values, a missing one points to a wrong range, not to bad luck.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.b - c.a)) << c.a << ".." << c.b;
    }
    for (int i = 0; i < 500; ++i) {
        const int32_t v = GameMath::random(4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
    }
}

TEST_F(RandomTest, EqualBoundsGiveTheBoundAndDrawNothing) {
    // A copy keeps the generator's state. Had either call below drawn a number, rng would be ahead
    // of the copy and the two sequences would differ.
    const RandomGen before = GameMath::rng;
    EXPECT_EQ(GameMath::random(5, 5), 5);
    EXPECT_EQ(GameMath::random(kMin, kMin), kMin);
    RandomGen untouched = before;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GameMath::rng.nextInt(), untouched.nextInt());
}

TEST_F(RandomTest, BadBoundsThrow) {
    EXPECT_THROW(GameMath::random(5, 4), std::invalid_argument);
    EXPECT_THROW(GameMath::random(kMax, kMin), std::invalid_argument);
    EXPECT_THROW(GameMath::random(-1), std::invalid_argument);
    // a span wider than int32 is refused, not wrapped into a wrong range
    EXPECT_THROW(GameMath::random(kMin, kMax), std::invalid_argument);
    RandomGen gen(1);
    EXPECT_THROW(gen.next(-1), std::invalid_argument);
    EXPECT_THROW(gen.next(kMin), std::invalid_argument);
}

// A bound of 0 gives 0 like a bound of 1, while negative bounds throw.
TEST(RandomGenTest, SmallAndLargeBounds) {
    RandomGen gen(99);
    EXPECT_EQ(gen.next(0), 0);
    EXPECT_EQ(gen.next(1), 0);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = gen.next(kMax);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, kMax);
        const int32_t w = gen.nextInt();
        ASSERT_GE(w, 0);
        ASSERT_LT(w, kMax);
    }
}

TEST(RandomGenTest, SameSeedSameSequence) {
    RandomGen a(7), b(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.next(1000), b.next(1000));
}

}  // namespace
