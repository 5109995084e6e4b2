/*
 * Draws into a small offscreen frame and reads single pixels back to check placement, flips,
 * rotation, clipping, edge sampling, tint, texture updates and labels. Expected colours are worked
 * out by hand from texel positions, and probes sit just inside and just outside an area's borders
 * to catch errors of one pixel. The fixture opens a black frame before each of its tests, and
 * tests that loop over cases open a new one per case so that earlier ink can't satisfy a later
 * check. Label tests make their own wider painters and compare the inked area with the measured
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/OffscreenPainter.h"
#include "support/PaintFixture.h"

namespace {

using namespace engine;

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

using tsupport::texture;

// 4 x 4 texture whose texel (column x, row y from the top) has r = 60x, g = 60y.
std::shared_ptr<Texture> grid() {
    std::vector<Rgba8> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) px.push_back({static_cast<uint8_t>(60 * x), static_cast<uint8_t>(60 * y), 100, 255});
    return texture(4, 4, px);
}

// Must use the same formula as grid, since expected texels are computed here and not read from the
// texture.
Rgba8 cell(int x, int y) { return {static_cast<uint8_t>(60 * x), static_cast<uint8_t>(60 * y), 100, 255}; }

using tsupport::dejaVu;

struct SdlDrawTest : ::testing::Test {
    std::unique_ptr<Painter> p = makeOffscreenPainter(64, 64);
    void SetUp() override { p->beginFrame({0, 0, 0, 1}); }
    // Reads the target without an endFrame, and tests go on drawing afterwards, so one frame can
    // be inspected in several stages.
    FrameImage frame() { return readOffscreen(*p); }
};

// The source region (1, 1, 2, 2) from the top-left, in normalised bottom-left coordinates,
// drawn 10 pixels per texel at (10, 10) with each flip.
struct FlipCase {
    const char* name;
    Rect screen;
    bool flipX, flipY;
};

TEST_F(SdlDrawTest, RegionLandsWhereItMustWithEachFlip) {
    const auto tex = grid();
    // Texture coordinates count from the bottom: a region 2 texels high starting 1 below the top
    // of a 4-texel image has its lower edge at (4 - 2 - 1) / 4 = 0.25.
    const Rect uv{1 / 4.0f, (4 - 2 - 1) / 4.0f, 2 / 4.0f, 2 / 4.0f};
    const FlipCase cases[] = {
        {"none", {10, 10, 20, 20}, false, false},
        {"mirror", {30, 10, -20, 20}, true, false},
        {"flip v", {10, 30, 20, -20}, false, true},
        {"half turn", {30, 30, -20, -20}, true, true},
    };
    for (const FlipCase& c : cases) {
        p->beginFrame({0, 0, 0, 1});
        p->drawTexture(c.screen, *tex, uv);
        const FrameImage f = frame();
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                // Picks the source texel expected in block (i, j). Mirrored, the left block i = 0
                // shows column 2 and the right one column 1; unmirrored it is 1 then 2.
                const int sx = 1 + (c.flipX ? 1 - i : i), sy = 1 + (c.flipY ? 1 - j : j);
                // The first and last pixel of a 10-pixel block are probed, so a block shifted or
                // shortened by one pixel fails.
                EXPECT_EQ(f.at(10 + 10 * i, 10 + 10 * j), cell(sx, sy)) << c.name << " " << i << "," << j;
                EXPECT_EQ(f.at(19 + 10 * i, 19 + 10 * j), cell(sx, sy)) << c.name << " " << i << "," << j;
            }
        // The four probes lie one pixel outside x 10..30 and y 10..30, which the flipped
        // rectangles must cover just as the plain one does.
        EXPECT_EQ(f.at(9, 15), kBlack) << c.name;
        EXPECT_EQ(f.at(30, 15), kBlack) << c.name;
        EXPECT_EQ(f.at(15, 9), kBlack) << c.name;
        EXPECT_EQ(f.at(15, 30), kBlack) << c.name;
    }
}

// A 2 x 2 texture red green / blue white drawn 40 x 20 at (0, 0) and turned about (20, 10):
// the result covers x 10..30 and y -10..30.
TEST_F(SdlDrawTest, QuarterTurnsAboutTheCentreAndRestore) {
    const auto tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
    struct Turn {
        float degrees;
        Rgba8 topLeft, topRight, bottomLeft, bottomRight;
    } turns[] = {
        {90, kBlue, kRed, kWhite, kGreen},
        {270, kGreen, kWhite, kRed, kBlue},
    };
    // A texel is drawn 20 x 10 and turned to 10 x 20. The upper pair covers y -10..10, of which
    // the frame shows 0..10, so it is probed at y 0 and 9 and the lower pair at 10 and 29.
    // Clockwise by 90, the blue bottom-left texel comes to the top left.
    for (const Turn& t : turns) {
        p->beginFrame({0, 0, 0, 1});
        const Matrix2D saved = p->matrix();
        p->rotateAroundPivot(t.degrees, {20, 10});
        p->drawTexture({0, 0, 40, 20}, *tex);
        p->setMatrix(saved);
        p->drawTexture({44, 44, 4, 2}, *tex);  // after the restore: upright
        const FrameImage f = frame();
        EXPECT_EQ(f.at(10, 0), t.topLeft) << t.degrees;
        EXPECT_EQ(f.at(29, 9), t.topRight) << t.degrees;
        EXPECT_EQ(f.at(10, 10), t.bottomLeft) << t.degrees;
        EXPECT_EQ(f.at(29, 29), t.bottomRight) << t.degrees;
        EXPECT_EQ(f.at(9, 5), kBlack) << t.degrees;
        EXPECT_EQ(f.at(30, 5), kBlack) << t.degrees;
        EXPECT_EQ(f.at(15, 30), kBlack) << t.degrees;
        EXPECT_EQ(f.at(44, 44), kRed) << t.degrees;
        EXPECT_EQ(f.at(47, 45), kWhite) << t.degrees;
    }
}

TEST_F(SdlDrawTest, DiagonalLineFollowsItsAngle) {
    const auto dot = texture(1, 1, {kWhite});
    p->rotateAroundPivot(45, {10, 10});
    p->drawTexture({10, 10, 30, 1}, *dot);
    p->setMatrix(Matrix2D::identity());
    const FrameImage f = frame();
    // Accepts white within one pixel of the point, because which pixels a thin slanted line covers
    // depends on rounding. The line ends near (31, 31), so (17, 17) and (28, 28) lie on it, while
    // (30, 12) and (12, 30) are far off to either side.
    auto inkedNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (f.at(x + dx, y + dy) == kWhite) return true;
        return false;
    };
    EXPECT_TRUE(inkedNear(17, 17));
    EXPECT_TRUE(inkedNear(28, 28));
    EXPECT_FALSE(inkedNear(30, 12));
    EXPECT_FALSE(inkedNear(12, 30));
}

TEST_F(SdlDrawTest, ClipGroupTrimsAndOffsets) {
    const auto red = texture(1, 1, {kRed});
    p->beginGroup({10, 10, 20, 20});
    p->drawTexture({-5, -5, 40, 40}, *red);  // device 5..45, trimmed to 10..30
    p->beginGroup({5, 5, 100, 100});         // device origin (15, 15), clip 15..30
    p->fillRect({0, 0, 4, 4}, {0, 0, 1, 1});
    // On the device this spans x 27..47 and y 5..35; the nested clip leaves x 27..30 and y 15..30.
    p->fillRect({12, -10, 20, 30}, {0, 1, 0, 1});
    p->endGroup();
    p->endGroup();
    p->fillRect({40, 40, 2, 2}, {1, 1, 1, 1});  // no group left
    const FrameImage f = frame();
    EXPECT_EQ(f.at(9, 20), kBlack);
    EXPECT_EQ(f.at(10, 10), kRed);
    // Left of the nested group but inside the outer one, so the red beneath must be untouched.
    EXPECT_EQ(f.at(14, 29), kRed);
    EXPECT_EQ(f.at(30, 20), kBlack);
    EXPECT_EQ(f.at(20, 30), kBlack);
    EXPECT_EQ(f.at(15, 15), kBlue);
    EXPECT_EQ(f.at(18, 18), kBlue);
    EXPECT_EQ(f.at(19, 19), kRed);
    EXPECT_EQ(f.at(27, 15), kGreen);  // the nested group cuts the fill's top at y 15
    EXPECT_EQ(f.at(27, 14), kRed);
    EXPECT_EQ(f.at(29, 29), kGreen);
    EXPECT_EQ(f.at(30, 29), kBlack);
    EXPECT_EQ(f.at(41, 41), kWhite);
}

// Sources reaching past the texture repeat its edge texels.
struct EdgeCase {
    const char* name;
    Rect screen, uv;
    const char* row;  // expected colours along the middle of the drawn area: r, g or .
};

TEST_F(SdlDrawTest, SourcePastTheEdgeRepeatsEdgePixels) {
    const auto rg = texture(2, 1, {kRed, kGreen});
    // Eight pixels show two texture widths, or four texels, at 2 pixels each. From u -0.5 the
    // texels are -1, 0, 1, 2, which clamp to red, red, green, green. The mirrored case starts at u
    // -1, giving three reds and a green, then reversed.
    const EdgeCase cases[] = {
        {"both sides", {0, 0, 8, 4}, {-0.5f, 0, 2, 1}, "rrrrgggg"},
        {"right only", {0, 0, 8, 4}, {0, 0, 2, 1}, "rrgggggg"},
        {"wholly past", {0, 0, 8, 4}, {1.5f, 0, 0.5f, 1}, "gggggggg"},
        {"left, mirrored", {8, 0, -8, 4}, {-1, 0, 2, 1}, "ggrrrrrr"},
        {"zoomed past bottom and right", {0, 0, 8, 4}, {0, -1, 2, 2}, "rrgggggg"},
    };
    for (const EdgeCase& c : cases) {
        p->beginFrame({0, 0, 0, 1});
        p->drawTexture(c.screen, *rg, c.uv);
        const FrameImage f = frame();
        std::string got;
        for (int x = 0; x < 8; ++x) {
            const Rgba8 px = f.at(x, 2);
            // Any colour but pure red or green becomes a dot, so blending between texels or a gap
            // at the seam shows in the string.
            got += px == kRed ? 'r' : px == kGreen ? 'g' : '.';
        }
        EXPECT_EQ(got, c.row) << c.name;
        EXPECT_EQ(f.at(8, 2), kBlack) << c.name;
    }
}

TEST_F(SdlDrawTest, SourcePastACornerRepeatsTheEdgeRowsAndColumns) {
    const auto tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
    // Source x -1..2 and y 0..3 texels from the top left (one texel past the left and bottom
    // edges): each texel is 4 pixels.
    p->drawTexture({0, 0, 12, 12}, *tex, {-0.5f, -0.5f, 1.5f, 1.5f});
    const FrameImage f = frame();
    // The left column and the bottom row lie outside the texture and repeat their neighbours; the
    // bottom left, outside both ways, takes the corner texel, blue.
    const Rgba8 expect[3][3] = {{kRed, kRed, kGreen}, {kBlue, kBlue, kWhite}, {kBlue, kBlue, kWhite}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.at(4 * i + 2, 4 * j + 2), expect[j][i]) << i << "," << j;
    EXPECT_EQ(f.at(12, 2), kBlack);
}

TEST_F(SdlDrawTest, TintModulatesTexturesButNotFills) {
    const auto white = texture(1, 1, {kWhite});
    // White times this tint is half-transparent red, which over black gives about 128. The fills
    // that follow keep their own colours, so the blue one must come out with no red and at full
    // strength.
    p->setColor({1, 0, 0, 0.5f});
    p->drawTexture({0, 0, 4, 4}, *white);
    p->fillRect({10, 0, 4, 4}, {0, 0, 1, 1});
    p->fillRect({20, 0, 4, 4}, {0, 1, 0, 0.5f});
    const FrameImage f = frame();
    EXPECT_NEAR(f.at(1, 1).r, 128, 2);
    EXPECT_EQ(f.at(1, 1).g, 0);
    EXPECT_EQ(f.at(11, 1), kBlue);
    EXPECT_NEAR(f.at(21, 1).g, 128, 2);
}

TEST_F(SdlDrawTest, ChangedPixelsShowAfterApplyAndResize) {
    auto tex = texture(1, 1, {kRed});
    p->drawTexture({0, 0, 2, 2}, *tex);
    // The texture must have been drawn once before it changes; otherwise a painter holding on to
    // the first image would go unnoticed.
    EXPECT_EQ(frame().at(0, 0), kRed);
    tex->setPixel(0, 0, kGreen);
    tex->apply();
    p->drawTexture({0, 0, 2, 2}, *tex);
    EXPECT_EQ(frame().at(0, 0), kGreen);
    // The size changes as well as the pixels, so what the painter keeps for this texture must
    // follow both. The two texels then cover 2 pixels each of the 4-pixel draw.
    tex->resize(2, 1);
    tex->setPixels({kBlue, kWhite});
    tex->apply();
    p->drawTexture({0, 0, 4, 2}, *tex);
    EXPECT_EQ(frame().at(0, 0), kBlue);
    EXPECT_EQ(frame().at(3, 0), kWhite);
}

TEST_F(SdlDrawTest, NonFiniteOrFarOffCoordinatesDrawNothing) {
    const auto red = texture(1, 1, {kRed});
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    p->drawTexture({nan, 0, 10, 10}, *red);
    p->drawTexture({0, 0, 10, 10}, *red, {0, 0, inf, 1});
    // This width is finite but far beyond what an int can hold, so a check for NaN and infinity
    // alone wouldn't catch it.
    p->drawTexture({0, 0, 1e30f, 10}, *red);
    p->fillRect({0, 0, inf, 10}, {1, 0, 0, 1});
    // A group without a usable rectangle must hide what is drawn inside it, even a fill whose own
    // coordinates are fine.
    p->beginGroup({nan, nan, 5, 5});
    p->fillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    p->endGroup();
    const FrameImage f = frame();
    // All the draws above are red on a black frame, so a zero red channel everywhere proves that
    // none left a mark.
    EXPECT_TRUE(std::all_of(f.pixels.begin(), f.pixels.end(), [](const Rgba8& px) { return px.r == 0; }));
}

// Bounding box of the pixels a label inked.
struct Ink {
    // The limits start reversed so that the first inked pixel sets all four. With no ink x1 stays
    // -1, which the alignment test checks before using the box.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

Ink inkOf(const FrameImage& f) {
    Ink k;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (f.at(x, y).r > 64) {
                k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y);
                k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
            }
    return k;
}

TEST(SdlLabelTest, LabelsAlignInTheirBox) {
    auto p = makeOffscreenPainter(200, 80);
    LabelStyle style{dejaVu()};
    style.fontSize = 16;
    const Rect box{20, 10, 160, 60};
    // The expected positions are derived from this measurement, so the test ties measuring and
    // drawing together: a right-aligned label must start at 180 - m.x, whatever the font's widths
    // are.
    const Vec2 m = p->measureText("Hello", style);
    struct Case {
        TextAnchor anchor;
        float left, top;  // where the measured text box should start
    } cases[] = {
        {TextAnchor::UpperLeft, box.x, box.y},
        {TextAnchor::UpperRight, box.x + box.w - m.x, box.y},
        {TextAnchor::MiddleCenter, box.x + (box.w - m.x) / 2, box.y + (box.h - m.y) / 2},
        {TextAnchor::LowerRight, box.x + box.w - m.x, box.y + box.h - m.y},
    };
    for (const Case& c : cases) {
        style.alignment = c.anchor;
        p->beginFrame({0, 0, 0, 1});
        p->drawLabel(box, "Hello", style);
        const Ink k = inkOf(readOffscreen(*p));
        const int anchor = static_cast<int>(c.anchor);
        ASSERT_GE(k.x1, 0) << anchor;
        // Ink sits inside the measured box at its expected place, filling most of its width.
        EXPECT_GE(k.x0, c.left - 1) << anchor;
        EXPECT_LE(k.x1, c.left + m.x + 1) << anchor;
        EXPECT_LE(k.x0, c.left + 3) << anchor;
        // The lower bound on the right edge, with the upper bound on the left edge above, makes
        // the ink span nearly the whole measured width; the bounds on the other sides would also
        // accept a single stray dot.
        EXPECT_GE(k.x1, c.left + m.x - 4) << anchor;
        EXPECT_GE(k.y0, c.top - 1) << anchor;
        EXPECT_LE(k.y1, c.top + m.y + 1) << anchor;
    }
}

TEST(SdlLabelTest, LabelsTakeTheStyleColourAndGroupClip) {
    auto p = makeOffscreenPainter(200, 40);
    p->beginFrame({0, 0, 0, 1});
    LabelStyle style{dejaVu()};
    style.fontSize = 20;
    style.color = {0, 1, 0, 1};
    p->setColor({1, 0, 0, 1});  // the tint is not the label's colour
    p->beginGroup({0, 0, 30, 40});
    // The box is 200 wide but the group ends at x 30, so the clip has to cut the text, not the
    // label's own rectangle.
    p->drawLabel({0, 0, 200, 40}, "MMMMMM", style);
    p->endGroup();
    const FrameImage f = readOffscreen(*p);
    int green = 0, red = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            const Rgba8 px = f.at(x, y);
            green += px.g > 200;
            red += px.r > 64;
            outside += x >= 30 && (px.g > 0 || px.r > 0);
        }
    // Guards the two zero counts below, which a label that was never drawn would also satisfy.
    EXPECT_GT(green, 20);
    EXPECT_EQ(red, 0);
    EXPECT_EQ(outside, 0);
}

}  // namespace
