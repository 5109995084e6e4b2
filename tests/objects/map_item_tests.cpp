// Items on the map: the thrown and the lying item, the aura circle of type 22 and what the
// item answers as a map object.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "device/GameMath.h"
#include "record_fixture.h"
#include "ui/GameCanvas.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/items/MapItem.h"

namespace {

using records::itemTemplate;

constexpr int16_t kPlain = 9;
constexpr int16_t kAura = 11;   // a template of type 22

class MapItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameMath::init();
        ItemTemplateTable::add(itemTemplate(kPlain, 3));
        ItemTemplateTable::add(itemTemplate(kAura, MapItem::kAuraType));
    }
    void TearDown() override {
        ItemTemplateTable::templates.clear();
        GameCanvas::lowGraphics = false;
    }
    static MapItem lying(int16_t templateId, int16_t radius) {
        return MapItem(-2, int16_t{4}, templateId, 300, 200, radius);
    }
};

TEST_F(MapItemTest, AThrownItemPopsUpFromItsStartTowardsTheLandingPoint) {
    const MapItem item(int16_t{5}, kPlain, 100, 200, 120, 230);
    EXPECT_EQ(item.itemId, 5);
    EXPECT_EQ(item.template_, ItemTemplateTable::get(kPlain));
    EXPECT_EQ(item.state, 0);
    EXPECT_EQ(std::make_pair(item.x, item.y), std::make_pair(100, 200));
    EXPECT_EQ(std::make_pair(item.targetX, item.targetY), std::make_pair(120, 230));
    EXPECT_EQ(item.stepY, 5);
    EXPECT_EQ(item.ownerId, 0);   // the drop message sets it afterwards

    // A quarter of the horizontal distance, floored.
    const struct {
        int32_t landingX, stepX;
    } steps[] = {{120, 5}, {90, -3}, {101, 0}, {97, -1}, {100, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(MapItem(int16_t{5}, kPlain, 100, 200, s.landingX, 0).stepX, s.stepX) << s.landingX;
    }
}

TEST_F(MapItemTest, ALyingItemRestsWhereItIsPlaced) {
    const MapItem item = lying(kPlain, 30);
    EXPECT_EQ(item.state, 1);
    EXPECT_EQ(item.ownerId, -2);
    EXPECT_EQ(item.itemId, 4);
    EXPECT_EQ(std::make_pair(item.x, item.y), std::make_pair(300, 200));
    EXPECT_EQ(std::make_pair(item.targetX, item.targetY), std::make_pair(300, 200));
    EXPECT_EQ(std::make_pair(item.stepX, item.stepY), std::make_pair(0, 0));
    // Only type 22 keeps the radius and builds a circle.
    EXPECT_EQ(item.auraRadius, 0);
    EXPECT_EQ(item.auraPointCount, 0);
    EXPECT_TRUE(item.auraXs.empty());
}

TEST_F(MapItemTest, AnUnknownTemplateIsCaughtWhereTheItemNeedsIt) {
    // The thrown item does not read its template when made; the lying one reads its type.
    EXPECT_EQ(MapItem(int16_t{5}, int16_t{77}, 0, 0, 0, 0).template_, nullptr);
    EXPECT_THROW(lying(77, 0), std::out_of_range);
}

TEST_F(MapItemTest, TheAuraCircleGoesRoundTheItemInThreeDegreeSteps) {
    const MapItem item = lying(kAura, 64);
    EXPECT_EQ(item.auraRadius, 64);
    EXPECT_EQ(item.auraPointCount, 120);
    EXPECT_EQ(item.auraAngleStep, 3);
    EXPECT_EQ(item.auraAngle, 360);
    EXPECT_EQ(std::make_pair(item.auraCenterX, item.auraCenterY), std::make_pair(300, 200));
    ASSERT_EQ(item.auraXs.size(), 120u);
    ASSERT_EQ(item.auraYs.size(), 120u);
    // 64 x sin 30 / 1024 = 32 and 64 x cos 30 / 1024 = 55; y grows downwards.
    const struct {
        size_t index;   // angle / 3
        int32_t x, y, cos, sin;
    } points[] = {
        {0, 364, 200, 64, 0},  {10, 355, 168, 55, 32}, {30, 300, 136, 0, 64},  {40, 268, 145, 32, 55},
        {60, 236, 200, 64, 0}, {70, 245, 232, 55, 32}, {90, 300, 264, 0, 64},  {100, 332, 255, 32, 55},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.index);
        EXPECT_EQ(std::make_pair(item.auraXs[p.index], item.auraYs[p.index]), std::make_pair(p.x, p.y));
        EXPECT_EQ(item.auraCos[p.index], p.cos);
        EXPECT_EQ(item.auraSin[p.index], p.sin);
    }
    EXPECT_EQ(item.auraIndex, 0);
    EXPECT_EQ(item.auraFrame, 0);
}

TEST_F(MapItemTest, LowGraphicsBuildsNoCircle) {
    GameCanvas::lowGraphics = true;
    const MapItem item = lying(kAura, 64);
    EXPECT_EQ(item.auraRadius, 64);
    EXPECT_EQ(item.auraPointCount, 120);
    EXPECT_EQ(item.auraAngleStep, 0);
    EXPECT_EQ(item.auraAngle, 0);
    EXPECT_TRUE(item.auraXs.empty() && item.auraYs.empty() && item.auraCos.empty() && item.auraSin.empty());
}

TEST_F(MapItemTest, AsAMapObjectTheItemIsATwentyPixelSquareThatNeverDies) {
    MapItem item = lying(kPlain, 0);
    MapObject& object = item;
    object.stopMoving();
    EXPECT_EQ(std::make_pair(object.getX(), object.getY()), std::make_pair(300, 200));
    EXPECT_EQ(std::make_pair(object.getWidth(), object.getHeight()), std::make_pair(20, 20));
    EXPECT_FALSE(object.isDead());
    EXPECT_EQ(std::make_pair(item.x, item.y), std::make_pair(300, 200));
}

}  // namespace
