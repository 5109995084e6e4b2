/*
 * Checks how image regions, labels and blended copies come out of GraphicsContext, using recorded
 * draws that hold an unturned rectangle, a texture rectangle and a matrix. A region is shifted by
 * its anchor, trimmed to the clip together with its texture rectangle, then flipped by a negative
 * width or height and turned by the matrix. Labels are not trimmed and rely on the painter's clip
 * group instead. Texture rectangles count from the bottom, screen rectangles from the top, which
 * explains most of the arithmetic in the expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "gfx/DrawConstants.h"
#include "gfx/GuiScale.h"
#include "gfx_fixture.h"

namespace gfxtest {
namespace {

using engine::Rect;
using engine::Vec2;

// Bounding box of a recorded draw on screen, after its transform.
Rect onScreen(const engine::PaintRecord& r) {
    // All four corners are needed: after a quarter turn or with a negative width, the stored
    // corner is no longer the smallest x and y.
    const Vec2 p[4] = {r.matrix.apply({r.screen.x, r.screen.y}),
                       r.matrix.apply({r.screen.x + r.screen.w, r.screen.y}),
                       r.matrix.apply({r.screen.x, r.screen.y + r.screen.h}),
                       r.matrix.apply({r.screen.x + r.screen.w, r.screen.y + r.screen.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& v : p) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where the source's top-left corner lands: the unflipped corner of a flipped rectangle.
Vec2 sourceTopLeft(const engine::PaintRecord& r) { return r.matrix.apply({r.screen.x, r.screen.y}); }

// The tolerance absorbs the rounding that turning and dividing by the texture size bring in.
void expectRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.w, b.w, 1e-3);
    EXPECT_NEAR(a.h, b.h, 1e-3);
}

struct TransformCase {
    int32_t transform;
    Rect box;          // covered on screen
    Vec2 topLeft;      // where the source's top-left corner went
    // Rotation in degrees as recorded. Flips do not show up in it, so a mirrored region still has
    // angle 0.
    float angle;
};

class Regions : public RecordingTest {};

// Turns are about the region's centre, here (20, 10). A quarter turn swaps the half sizes 20 and
// 10, so the box becomes (20 - 10, 10 - 20, 20, 40). Transforms 4 and 7 combine a flip with the
// -90 turn, which the source corner tells apart from 6. The values 8 and -1, outside 0 to 7, draw
// like 0.
TEST_F(Regions, EveryTransformOfA40x20Region) {
    const TransformCase cases[] = {
        {0, {0, 0, 40, 20}, {0, 0}, 0},      {1, {0, 0, 40, 20}, {0, 20}, 0},
        {2, {0, 0, 40, 20}, {40, 0}, 0},     {3, {0, 0, 40, 20}, {40, 20}, 0},
        {4, {10, -10, 20, 40}, {10, -10}, -90}, {5, {10, -10, 20, 40}, {30, -10}, 90},
        {6, {10, -10, 20, 40}, {10, 30}, -90},  {7, {10, -10, 20, 40}, {30, 30}, -90},
        {8, {0, 0, 40, 20}, {0, 0}, 0},      {-1, {0, 0, 40, 20}, {0, 0}, 0},
    };
    auto img = codedImage(40, 20);
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.transform);
        rec.clearRecords();
        g.drawRegion(img, 0, 0, 40, 20, c.transform, 0, 0, 0);
        const auto d = onlyDraw();
        expectRect(onScreen(d), c.box);
        const Vec2 tl = sourceTopLeft(d);
        EXPECT_NEAR(tl.x, c.topLeft.x, 1e-3);
        EXPECT_NEAR(tl.y, c.topLeft.y, 1e-3);
        EXPECT_NEAR(d.angle, c.angle, 1e-3);
        // Without a clip the whole texture is used for every transform: mirroring is done by the
        // sign of the screen size, not by the texture rectangle.
        expectRect(d.uv, {0, 0, 1, 1});
        EXPECT_TRUE(rec.matrix().isIdentity()) << "the GUI transform is left as it was";
    }
}

TEST_F(Regions, TurningRestoresAnExistingTransformExactly) {
    // A matrix with scale, turn and offset, so that a reset to identity after drawing would be
    // noticed.
    const engine::Matrix2D before{0.5f, 0.25f, -0.25f, 0.5f, 7, 9};
    rec.setMatrix(before);
    g.drawRegion(codedImage(40, 20), 0, 0, 40, 20, 5, 3, 4, 0);
    // Compared exactly, because undoing the turn by turning back could leave rounding errors. The
    // centre below is (3 + 40 / 2, 4 + 20 / 2).
    EXPECT_EQ(rec.matrix(), before);
    EXPECT_EQ(g.rotationCentre, (Vec2{23, 14}));
}

struct AnchorCase {
    const char* name;
    int32_t zoom;
    // Side of a square test image in texels; the logical size drawn is this divided by the zoom,
    // with the remainder dropped.
    int32_t texW;
    int32_t anchor;
    int32_t x, y;
    Rect device;
};

// The anchor shift is truncated toward zero: half of 31 is 15.5, so 100 becomes 85, not 84. Anchor
// flags add up, so centre and right together shift by 15 + 31 = 46, giving 54. At zoom 3, 31
// texels count as 10 logical units: the shift is 5, and (10 - 5) * 3 = 15.
TEST_F(Regions, AnchorsShiftBeforeTurningAndTruncateTowardZero) {
    const AnchorCase cases[] = {
        {"centre of 31 x 31: -15.5 becomes -15", 1, 31, DrawConstants::VCENTER_HCENTER, 100, 100, {85, 85, 31, 31}},
        {"top left", 1, 31, DrawConstants::TOP_LEFT, 100, 100, {100, 100, 31, 31}},
        {"anchor 0 is top left", 1, 31, 0, 100, 100, {100, 100, 31, 31}},
        {"bottom right", 1, 31, DrawConstants::BOTTOM_RIGHT, 100, 100, {69, 69, 31, 31}},
        {"bottom centre", 1, 31, DrawConstants::BOTTOM_HCENTER, 100, 100, {85, 69, 31, 31}},
        {"right and centre add up to 1.5 widths", 1, 31, GraphicsContext::HCENTER | GraphicsContext::RIGHT, 100,
         100, {54, 100, 31, 31}},
        {"baseline shifts nothing", 1, 31, GraphicsContext::BASELINE, 100, 100, {100, 100, 31, 31}},
        {"31 texels at zoom 2 draw 30 pixels", 2, 31, 0, 10, 10, {20, 20, 30, 30}},
        {"zoom 3 centre", 3, 31, DrawConstants::VCENTER_HCENTER, 10, 10, {15, 15, 30, 30}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        rec.clearRecords();
        GraphicsContext::zoomLevel = c.zoom;
        g.drawImage(codedImage(c.texW, c.texW), c.x, c.y, c.anchor);
        expectRect(onlyDraw().screen, c.device);
    }
}

TEST_F(Regions, ImagePositionsWithTranslation) {
    GraphicsContext::zoomLevel = 2;
    auto img = codedImage(31, 31);
    // Adds (6, -4) in device pixels, so the image drawn at (10, 10) starts at (26, 16).
    g.translate(3, -2);
    g.drawImage(img, 10, 10, 0);
    expectRect(onlyDraw().screen, {26, 16, 30, 30});

    rec.clearRecords();  // the texture's own size times the zoom: reaches past the texture
    g.drawImageTex(img, 10, 10, 0);
    const auto d = onlyDraw();
    expectRect(d.screen, {26, 16, 62, 62});
    // 62 pixels over 31 texels make the texture rectangle 2 wide and 2 high. Hanging down from the
    // top edge at 1, it starts at 1 - 2 = -1.
    expectRect(d.uv, {0, 1 - 62.0f / 31, 2, 2});

    rec.clearRecords();  // the float form keeps the half pixel
    GraphicsContext::zoomLevel = 1;
    // A new context, because g still carries its translation.
    GraphicsContext f;
    f.drawImage(img, 100.0f, 100.25f, DrawConstants::VCENTER_HCENTER);
    expectRect(onlyDraw().screen, {84.5f, 84.75f, 31, 31});

    rec.clearRecords();
    // Drawing a null image is silently skipped in each of these forms, whereas blendImage throws
    // on null.
    g.drawImage(nullptr, 0, 0, 0);
    g.drawImage(nullptr, 0.0f, 0.0f, 0);
    g.drawImageTex(nullptr, 0, 0, 0);
    g.drawRegion(nullptr, 0, 0, 1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(draws().empty());
}

struct ClipCase {
    const char* name;
    Rect clip;  // logical = device at zoom 1
    int32_t transform;
    int32_t x;
    std::optional<Rect> screen;  // none: nothing drawn
    // Part of the texture expected, as fractions with the origin at the bottom left.
    Rect uv;
};

// Trimming on screen must take the matching part of the source. Mirrored, the source start moves
// by what is hidden on the right: with a clip of 5 to 25 over a region 0 to 40, 15 columns are
// hidden there, so the source starts at 4 + 15 = 19 and is 20 wide.
TEST_F(Regions, ClipTrimsTheSourceColumns) {
    // The region is (4, 2, 40, 20) of a 48 x 24 image; uv in texture units of 48 x 24.
    const float TW = 48, TH = 24;
    // Turns a distance from the top into one from the bottom: for top 7 and height 15, (24 - 15 -
    // 7) / 24 = 2 / 24.
    auto uv = [&](float sx, float syTop, float w, float h) {
        return Rect{sx / TW, (TH - h - syTop) / TH, w / TW, h / TH};
    };
    const ClipCase cases[] = {
        {"unclipped within the clip", {0, 0, 200, 200}, 0, 0, Rect{0, 0, 40, 20}, uv(4, 2, 40, 20)},
        {"left 10 hidden", {10, 0, 200, 200}, 0, 0, Rect{10, 0, 30, 20}, uv(14, 2, 30, 20)},
        {"left 10 hidden, mirrored: first 30 source columns", {10, 0, 200, 200}, 2, 0, Rect{40, 0, -30, 20},
         uv(4, 2, 30, 20)},
        {"right 10 hidden", {0, 0, 30, 200}, 0, 0, Rect{0, 0, 30, 20}, uv(4, 2, 30, 20)},
        {"right 10 hidden, mirrored: last 30 source columns", {0, 0, 30, 200}, 2, 0, Rect{30, 0, -30, 20},
         uv(14, 2, 30, 20)},
        {"mirrored, shifted into a right-hand clip edge", {0, 0, 35, 200}, 2, 5, Rect{35, 0, -30, 20},
         uv(14, 2, 30, 20)},
        {"mirrored, both sides hidden: the middle columns of the mirror", {10, 0, 20, 200}, 2, 0,
         Rect{30, 0, -20, 20}, uv(4 + 10, 2, 20, 20)},
        {"mirrored, 5 left and 15 right hidden", {5, 0, 20, 200}, 2, 0, Rect{25, 0, -20, 20},
         uv(4 + 15, 2, 20, 20)},
        {"top 5 hidden", {0, 5, 200, 200}, 0, 0, Rect{0, 5, 40, 15}, uv(4, 7, 40, 15)},
        {"top 5 hidden, flipped: the source is taken uncorrected", {0, 5, 200, 200}, 1, 0, Rect{0, 20, 40, -15},
         uv(4, 7, 40, 15)},
        {"half turn, left 10 hidden: no column correction", {10, 0, 200, 200}, 3, 0, Rect{40, 20, -30, -20},
         uv(14, 2, 30, 20)},
        {"turned: the clip is taken before turning", {10, 0, 200, 200}, 5, 0, Rect{10, 0, 30, 20},
         uv(14, 2, 30, 20)},
        {"mirrored and turned 270 takes the mirror's correction", {10, 0, 200, 200}, 4, 0, Rect{40, 0, -30, 20},
         uv(4, 2, 30, 20)},
        {"entirely outside", {50, 0, 200, 200}, 0, 0, std::nullopt, {}},
        {"touching the edge only", {40, 0, 200, 200}, 2, 0, std::nullopt, {}},
        {"empty clip", {0, 0, 0, 0}, 0, 0, std::nullopt, {}},
    };
    // The image is larger than the region on all sides, so a texture rectangle that is off by a
    // few texels cannot pass as the full image.
    auto img = codedImage(48, 24);
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        rec.clearRecords();
        // A fresh context keeps the previous row's clip out; each row starts with no translation.
        GraphicsContext gc;
        gc.setClip(static_cast<int32_t>(c.clip.x), static_cast<int32_t>(c.clip.y), static_cast<int32_t>(c.clip.w),
                   static_cast<int32_t>(c.clip.h));
        gc.drawRegion(img, 4, 2, 40, 20, c.transform, c.x, 0, 0);
        const auto d = draws();
        // A region that has no overlap, or only touches the clip's edge, must not leave an empty
        // draw behind.
        if (!c.screen) {
            EXPECT_TRUE(d.empty());
            continue;
        }
        ASSERT_EQ(d.size(), 1u);
        expectRect(d[0].screen, *c.screen);
        expectRect(d[0].uv, c.uv);
        EXPECT_FALSE(d[0].hasClip) << "images are trimmed, not clip-grouped";
    }
}

TEST_F(Regions, ClippedRegionAtZoom3WithTranslation) {
    GraphicsContext::zoomLevel = 3;
    // Each of the 40 logical columns spans 3 texels and, at this zoom, 3 device pixels, so texels
    // and pixels match one to one.
    auto img = codedImage(120, 60);  // 40 x 20 logical
    g.translate(2, 1);
    g.setClip(0, 0, 10, 100);  // device (6, 3, 30, 300) at drawing time
    g.drawRegion(img, 0, 0, 40, 20, 2, 0, 0, 0);  // device (6, 3, 120, 60): right 90 hidden
    const auto d = onlyDraw();
    // A mirrored rectangle starts at its right edge, 6 + 30 = 36, and runs left. The 90 pixels
    // hidden on the right are the first 90 source columns.
    expectRect(d.screen, {36, 3, -30, 60});
    expectRect(d.uv, {90.0f / 120, 0, 30.0f / 120, 1});
}

TEST_F(Regions, LabelsUseTheClipGroupAndTheScreenWidth) {
    // Becomes the label's width as it stands, without being multiplied by the zoom of 2.
    GuiScale::screenWidth = 480;
    GraphicsContext::zoomLevel = 2;
    engine::LabelStyle style;
    style.font = std::make_shared<engine::Font>("test", std::vector<uint8_t>{});
    style.color = {1, 0, 0, 1};
    g.translate(1, 1);
    g.drawLabel("abc", 5, 6, style);
    // Translated and scaled this is (6, 6, 20, 20). The label keeps its 480 x 100 rectangle and
    // the clip is handed to the painter beside it.
    g.setClip(2, 2, 10, 10);
    g.drawLabel("def", 5, 6, style);
    const auto labels = rec.of(Kind::Label);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "abc");
    EXPECT_EQ(labels[0].screen, (Rect{12, 14, 480, 100}));
    EXPECT_FALSE(labels[0].hasClip);
    EXPECT_EQ(labels[1].screen, (Rect{12, 14, 480, 100}));
    EXPECT_TRUE(labels[1].hasClip);
    EXPECT_EQ(labels[1].clip, (Rect{6, 6, 20, 20}));
    EXPECT_EQ(labels[1].color, style.color);
    EXPECT_EQ(rec.groupDepth(), 0);
}

// The position is kept exact while the size is truncated toward zero. Rectangles that do not meet
// give a negative size, the gap between them: 10 - 20 = -10. Very large gaps stop at -30000, so
// callers must test the sign and not take the size as a true distance.
TEST(IntersectRect, OverlapAndSeparation) {
    struct Case {
        Rect a, b, out;
    } cases[] = {
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, -10, -10}},
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {2.5f, 0, 10, 10}, {2.5f, 0, 7, 10}},          // 7.5 truncated
        {{0, 0, 10, 10}, {12.5f, 0, 1, 1}, {12.5f, 0, -2, 1}},          // -2.5 toward zero
        {{0, 0, 1, 1}, {1e9f, 1e9f, 1, 1}, {1e9f, 1e9f, -30000, -30000}},
    };
    for (const Case& c : cases) {
        const Rect r = GraphicsContext::intersectRect(c.a, c.b);
        EXPECT_EQ(r, c.out) << c.b.x;
    }
}

// Only painted pixels are tinted; transparent black and transparent white are left as they are.
// Alpha is kept in each case, so the tint cannot make a pixel more or less visible.
TEST(BlendImage, TintsPaintedPixelsIntoANewImage) {
    auto img = Image::createBlank(4, 1);
    img->texture->setPixels({{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 255}, {200, 100, 0, 128}});
    auto same = GraphicsContext::blendImage(img, 0, 0xFF0000);
    // Even an amount of 0 returns a separate image, so changing the result cannot affect the
    // source.
    ASSERT_NE(same, img);
    EXPECT_EQ(same->texture->getPixels(), img->texture->getPixels());
    EXPECT_EQ(same->width, 4);
    EXPECT_EQ(same->texture->filterMode(), engine::FilterMode::Point);

    auto red = GraphicsContext::blendImage(img, 1, 0xFF0000);
    const auto p = red->texture->getPixels();
    EXPECT_EQ(p[0], (engine::Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(p[1], (engine::Rgba8{255, 255, 255, 0}));
    // At amount 1 the tint replaces the pixel entirely, even black, and its 0xFF arrives as 254
    // because of the division by 256.
    EXPECT_EQ(p[2], (engine::Rgba8{254, 0, 0, 255}));
    EXPECT_EQ(p[3], (engine::Rgba8{254, 0, 0, 128}));

    auto half = GraphicsContext::blendImage(img, 0.5f, 0x000000);
    // Halfway to black: 200 becomes 100 and 100 becomes 50, with alpha still 128.
    EXPECT_EQ(half->texture->getPixels()[3], (engine::Rgba8{100, 50, 0, 128}));
    EXPECT_EQ(img->texture->getPixels()[3], (engine::Rgba8{200, 100, 0, 128})) << "the source is unchanged";
    EXPECT_THROW(GraphicsContext::blendImage(nullptr, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace gfxtest
