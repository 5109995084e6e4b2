/*
 * Runs draw calls through a painter that keeps a list of records instead of pixels, then checks
 * the device rectangles, clips, colours and matrices stored there. Tests issue calls in order and
 * afterwards filter the records by kind, so the indices follow call order within one kind. Groups,
 * tint and matrix are state carried from call to call, which the tests change, restore or reset
 * through beginFrame. Text measuring needs a real font, and its failures are checked as
 * exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/RecordingPainter.h"
#include "support/PaintFixture.h"

namespace {

using namespace engine;
using Kind = PaintRecord::Kind;

using tsupport::dejaVu;

// Rotated points come from floating-point sines and cosines, so they are compared with a
// tolerance; unrotated rectangles elsewhere are compared exactly.
void expectNear(const Vec2& a, const Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

struct RecordingTest : ::testing::Test {
    RecordingPainter p;
    Texture tex{4, 4};
};

TEST_F(RecordingTest, GroupsOffsetDrawsAndIntersectTheirClips) {
    p.beginGroup({10, 20, 100, 50});
    p.drawTexture({1, 2, 3, 4}, tex);
    p.beginGroup({90, 5, 40, 40});  // relative to the outer group: device (100, 25)
    p.fillRect({0, 0, 5, 5}, {1, 0, 0, 1});
    p.endGroup();
    // With the inner group closed, the origin is back at (10, 20), which is where this label must
    // be recorded.
    p.drawLabel({0, 0, 10, 10}, "x", LabelStyle{dejaVu()});
    p.endGroup();
    p.drawTexture({1, 2, 3, 4}, tex);

    const auto tx = p.of(Kind::Texture);
    ASSERT_EQ(tx.size(), 2u);
    EXPECT_EQ(tx[0].screen, (Rect{11, 22, 3, 4}));
    EXPECT_TRUE(tx[0].hasClip);
    EXPECT_EQ(tx[0].clip, (Rect{10, 20, 100, 50}));
    EXPECT_EQ(tx[1].screen, (Rect{1, 2, 3, 4}));
    EXPECT_FALSE(tx[1].hasClip);

    const auto fill = p.of(Kind::Fill);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].screen, (Rect{100, 25, 5, 5}));
    // The inner group would span x 100..140, but the outer one ends at 110, leaving a width of 10.
    // Its y 25..65 lies within 20..70 and keeps the full 40.
    EXPECT_EQ(fill[0].clip, (Rect{100, 25, 10, 40}));  // trimmed by the outer group
    EXPECT_EQ(p.of(Kind::Label).at(0).screen, (Rect{10, 20, 10, 10}));
    EXPECT_EQ(p.of(Kind::BeginGroup).at(1).clip, (Rect{100, 25, 10, 40}));
    EXPECT_EQ(p.groupDepth(), 0);
}

TEST_F(RecordingTest, UnbalancedEndGroupAndNewFrameLeaveNoState) {
    // An endGroup with no open group must be ignored; a depth of -1 would upset the groups that
    // follow.
    p.endGroup();
    p.beginGroup({5, 5, 5, 5});
    p.setColor({1, 0, 0, 0.5f});
    p.rotateAroundPivot(30, {1, 1});
    // The group, tint and rotation are left open on purpose, so the new frame has to drop all
    // three.
    p.beginFrame({0, 0, 1, 1});
    EXPECT_EQ(p.groupDepth(), 0);
    EXPECT_TRUE(p.matrix().isIdentity());
    EXPECT_EQ(p.color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(p.records.back().kind, Kind::Clear);
    EXPECT_EQ(p.records.back().color, (Color{0, 0, 1, 1}));
}

TEST_F(RecordingTest, RotationTurnsAboutThePivotAndRestoresExactly) {
    const Matrix2D saved = p.matrix();
    p.rotateAroundPivot(90, {20, 10});
    expectNear(p.matrix().apply({20, 10}), {20, 10});
    expectNear(p.matrix().apply({0, 0}), {30, -10});  // clockwise on screen
    p.drawTexture({0, 0, 40, 20}, tex);
    // A second turn composes after the first.
    p.rotateAroundPivot(90, {0, 0});
    // The first turn took (0, 0) to (30, -10); a quarter turn about the origin takes that to (10,
    // 30). Composing in the other order would give a different point.
    expectNear(p.matrix().apply({0, 0}), {10, 30});
    p.setMatrix(saved);
    p.drawTexture({0, 0, 40, 20}, tex);

    const auto tx = p.of(Kind::Texture);
    EXPECT_NEAR(tx[0].angle, 90, 1e-3);
    // The recorded rectangle is the one before rotation; the turn is found in the record's matrix
    // and angle.
    EXPECT_EQ(tx[0].screen, (Rect{0, 0, 40, 20}));
    EXPECT_TRUE(tx[1].matrix.isIdentity());
    EXPECT_EQ(tx[1].angle, 0);
}

TEST_F(RecordingTest, PivotIsInTheCurrentGroupsCoordinates) {
    p.beginGroup({100, 100, 50, 50});
    p.rotateAroundPivot(180, {10, 10});
    // The pivot (10, 10) is (110, 110) on the device, and a pivot is the point its rotation leaves
    // in place.
    expectNear(p.matrix().apply({110, 110}), {110, 110});
}

TEST_F(RecordingTest, TintGoesToTexturesOnlyAndFlipsAreNegativeSizes) {
    p.setColor({0.5f, 0.25f, 1, 0.75f});
    p.drawTexture({30, 10, -20, 20}, tex, {0.25f, 0.25f, 0.5f, 0.5f});
    p.fillRect({0, 0, 1, 1}, {0, 1, 0, 1});
    LabelStyle style{dejaVu()};
    style.color = {1, 0, 0, 1};
    p.drawLabel({0, 0, 10, 10}, "hi", style);
    // A label without a font is dropped without a record or an exception, hence the single label
    // expected below. Measuring without a font throws instead.
    p.drawLabel({0, 0, 10, 10}, "no font", LabelStyle{});

    const auto t = p.of(Kind::Texture).at(0);
    EXPECT_EQ(t.color, (Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_TRUE(t.flipX());
    EXPECT_FALSE(t.flipY());
    EXPECT_EQ(t.uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(t.textureId, tex.id());
    EXPECT_EQ(p.of(Kind::Fill).at(0).color, (Color{0, 1, 0, 1}));
    ASSERT_EQ(p.of(Kind::Label).size(), 1u);
    EXPECT_EQ(p.of(Kind::Label)[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(p.of(Kind::Label)[0].text, "hi");
}

TEST_F(RecordingTest, MeasuresWithTheFontAndThrowsWithoutOne) {
    LabelStyle style{dejaVu()};
    style.fontSize = 20;
    const Vec2 one = p.measureText("Adg", style);
    const Vec2 two = p.measureText("AdgAdg", style);
    EXPECT_GT(one.x, 10);
    EXPECT_NEAR(two.x, 2 * one.x, 2);
    EXPECT_GE(one.y, 20);
    EXPECT_GT(p.measureText("Adg\nAdg", style).y, 1.5f * one.y);
    EXPECT_EQ(p.measureText("", style).x, 0);
    style.fontSize = 40;
    EXPECT_GT(p.measureText("Adg", style).x, 1.8f * one.x);

    EXPECT_THROW(p.measureText("x", LabelStyle{}), std::runtime_error);
    // Building a font from unusable bytes doesn't throw, since this line stands outside the check;
    // the error comes when the font is first needed for measuring.
    LabelStyle junk{std::make_shared<Font>("junk", std::vector<uint8_t>{1, 2, 3})};
    EXPECT_THROW(p.measureText("x", junk), std::runtime_error);
}

}  // namespace
