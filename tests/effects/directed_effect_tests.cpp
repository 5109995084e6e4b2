#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device/GameMath.h"
#include "gfx/EffectParams.h"
#include "gfx/GraphicsContext.h"
#include "support/IconDraws.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/DirectedEffect.h"
#include "world/objects/monsters/Monster.h"

namespace {

class DirectedEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameMath::init();
        owner = std::make_shared<Char>();
        params = std::make_shared<EffectParams>();
        params->frameIcons = {100, 101, 102};
    }

    DirectedEffect make(int32_t x, int32_t y, int32_t life) {
        // the owner keeps its effect while it flies; the hit drops it
        owner->directedEffect = std::make_shared<DirectedEffect>(owner, params);
        DirectedEffect e(owner, params);
        e.x = x;
        e.y = y;
        e.life = life;
        return e;
    }

    // The owner's focused monster: its foot point and size.
    void focusMonster(int32_t x, int32_t y, int32_t w, int32_t h) {
        owner->mobFocus = std::make_shared<Monster>();
        owner->mobFocus->x = x;
        owner->mobFocus->y = y;
        owner->mobFocus->w = w;
        owner->mobFocus->h = h;
    }
    // The owner's focused character (24 x 32 as a map object).
    void focusChar(int32_t x, int32_t y) {
        owner->charFocus = std::make_shared<Char>();
        owner->charFocus->x = x;
        owner->charFocus->y = y;
    }

    std::shared_ptr<Char> owner;
    std::shared_ptr<EffectParams> params;
    // 1 once a hit dropped the owner's effect.
    int hits() const { return owner && !owner->directedEffect ? 1 : 0; }
    tsupport::IconDraws icons{103};
    GraphicsContext g;
};

TEST_F(DirectedEffectTest, WithoutATargetItHitsOnItsFirstUpdate) {
    DirectedEffect e = make(30, 40, 10);
    e.update();
    EXPECT_EQ(hits(), 1);
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.y, 0);
}

TEST_F(DirectedEffectTest, LifeOfTenHitsOnTheTenthUpdateFarFromTheTarget) {
    focusChar(100000, 0);
    DirectedEffect e = make(0, 0, 10);
    for (int i = 1; i < 10; ++i) {
        e.update();
        ASSERT_EQ(hits(), 0) << i;
    }
    e.update();
    EXPECT_EQ(hits(), 1);
}

TEST_F(DirectedEffectTest, MonsterFocusWinsAndTheAimIsAQuarterHeightUp) {
    focusChar(500, 500);
    focusMonster(200, 300, 20, 40);
    DirectedEffect e = make(0, 0, 100);
    e.update();
    EXPECT_EQ(e.targetX, 200);
    EXPECT_EQ(e.targetY, 290);
}

// Eases in: a quarter of the distance (an eighth below a 60-pixel sum) plus the carried
// remainder, snapping on the last 4 pixels.
TEST_F(DirectedEffectTest, EasedApproachPositions) {
    struct Case {
        int32_t from, to;
        std::vector<int32_t> xs;
    };
    const Case cases[] = {
        {0, 37, {18, 28, 32, 35, 37}},
        {37, 0, {18, 10, 5, 4, 0}},   // negative steps shift arithmetically
        {0, 100, {25, 43, 73, 86, 94, 97, 100}},
    };
    for (const auto& c : cases) {
        focusMonster(c.to, 0, 0, 0);   // a point target: only arriving hits
        DirectedEffect e = make(c.from, 0, 100);
        for (size_t i = 0; i < c.xs.size(); ++i) {
            e.update();
            if (i + 1 < c.xs.size()) {
                EXPECT_EQ(e.x, c.xs[i]) << c.from << "->" << c.to << " step " << i;
                EXPECT_EQ(hits(), 0);
            }
        }
        EXPECT_EQ(hits(), 1) << c.from << "->" << c.to;   // arrived on the last step
    }
}

TEST_F(DirectedEffectTest, TheShiftIsAnEighthBelowASignedSumOf60AndAQuarterFromIt) {
    const struct {
        int32_t dx, dy;
        int32_t x, y;   // after the first update from (0, 0)
    } cases[] = {
        {60, 0, 15, 0},     // 240 >> 4
        {59, 0, 29, 0},     // 236 >> 3
        {30, 30, 7, 7},
        {30, 29, 15, 14},
        {80, -20, 20, -5},  // the sum is signed: 60
        {80, -21, 40, -11},
    };
    for (const auto& c : cases) {
        focusMonster(c.dx, c.dy, 0, 0);
        DirectedEffect e = make(0, 0, 100);
        e.update();
        EXPECT_EQ(e.x, c.x) << c.dx << "," << c.dy;
        EXPECT_EQ(e.y, c.y) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(hits(), 0);
}

TEST_F(DirectedEffectTest, HitsInsideTheQuarterBoxOfTheTarget) {
    focusMonster(100, 40, 40, 0);   // box: x within 100 +- 10
    DirectedEffect e = make(90, 40, 100);                // 10 off: inside, inclusive
    e.update();
    EXPECT_EQ(hits(), 1);
}

TEST_F(DirectedEffectTest, PaintPicksTheSectorImageWithYUp) {
    struct Case {
        int32_t dx, dyUp;   // target relative to the effect, y pointing up
        int32_t icon, transform;
    };
    const Case cases[] = {
        {10, 0, 100, 0},    // right: sector 0
        {10, 10, 102, 0},   // 45 degrees up-right: sector 2
        {0, 10, 100, 6},    // up: sector 4
        {-10, 0, 100, 2},   // left: sector 8
        {0, -10, 100, 5},   // down: sector 12
    };
    for (const auto& c : cases) {
        icons.clear();
        DirectedEffect e = make(50, 60, 10);
        e.targetX = 50 + c.dx;
        e.targetY = 60 - c.dyUp;
        e.paint(g);
        // centred on the effect's point
        EXPECT_EQ(icons.drawn(), (std::vector<tsupport::DrawnIcon>{{c.icon, 50, 60, c.transform}}))
            << c.dx << "," << c.dyUp;
    }
}

TEST_F(DirectedEffectTest, NoTemplateDrawsNothing) {
    DirectedEffect e(owner, nullptr);
    e.paint(g);
    EXPECT_TRUE(icons.drawn().empty());
}

TEST_F(DirectedEffectTest, AGoneOwnerEndsTheEffectQuietly) {
    DirectedEffect e = make(0, 0, 10);
    owner.reset();
    e.update();
    EXPECT_EQ(hits(), 0);
    EXPECT_EQ(e.x, 0);
}

}  // namespace
