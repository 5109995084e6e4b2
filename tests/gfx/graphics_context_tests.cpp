/*
 * Checks GraphicsContext's shape drawing by running calls against a recording painter and
 * comparing the recorded texture draws, in device pixels, with worked-out rectangles. The shape
 * table gives each case a fresh context; the colour and cache tests keep using the fixture's
 * context, so colour and translation carry from one step to the next. Zoom, yOffset and the
 * texture cache are static and outlive a context, so the fixture or the test sets them before
 * relying on them. Fill colour is judged through the cached texture behind a draw, because the
 * draw's tint stays white.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gfx_fixture.h"

namespace gfxtest {
namespace {

using engine::Rect;

struct Expected {
    // Logical position plus translation, times zoom: x 10 after translate(3, 0) at zoom 2 gives
    // (10 + 3) * 2 = 26.
    Rect device;                 // resolved destination in device pixels
    // Left empty, it demands that the draw was recorded with no clip at all, not that the clip is
    // ignored.
    std::optional<Rect> clip;    // device clip, when the draw is clipped
};

struct ShapeCase {
    const char* name;
    int32_t zoom;
    std::function<void(GraphicsContext&)> draw;
    // In drawing order; an empty list means nothing may be recorded. An outline makes four draws:
    // top, left, right, bottom. The last two are one unit longer, so that the corner they share is
    // covered: a 10 x 5 outline has a right edge 6 high and a bottom edge 11 wide.
    std::vector<Expected> expected;
};

class ShapeTable : public RecordingTest {};

// Each row is an independent drawing script with the exact draws it must leave behind. Order
// inside a script matters, since translation and clip affect only the calls that follow them.
TEST_F(ShapeTable, FillsOutlinesLinesClipAndTranslate) {
    const std::vector<ShapeCase> cases = {
        {"fill at zoom 2 after translate(3, 0): x 26..35, y 40..49", 2,
         [](GraphicsContext& g) { g.translate(3, 0); g.fillRect(10, 20, 5, 5); },
         {{{26, 40, 10, 10}, {}}}},
        {"fill at zoom 3 after translate(2, -1)", 3,
         [](GraphicsContext& g) { g.translate(2, -1); g.fillRect(10, 20, 5, 5); },
         {{{36, 57, 15, 15}, {}}}},
        {"negative width draws nothing", 2, [](GraphicsContext& g) { g.fillRect(0, 0, -1, 5); }, {}},
        {"negative height draws nothing", 2, [](GraphicsContext& g) { g.fillRect(0, 0, 5, -1); }, {}},
        {"zero width is drawn empty", 2, [](GraphicsContext& g) { g.fillRect(4, 4, 0, 5); },
         {{{8, 8, 0, 10}, {}}}},
        {"outline at zoom 1 covers columns 0..10 and rows 0..5", 1,
         [](GraphicsContext& g) { g.drawRect(0, 0, 10, 5); },
         {{{0, 0, 10, 1}, {}}, {{0, 0, 1, 5}, {}}, {{10, 0, 1, 6}, {}}, {{0, 5, 11, 1}, {}}}},
        {"outline at zoom 3 with a translation", 3,
         [](GraphicsContext& g) { g.translate(1, 2); g.drawRect(2, 2, 4, 3); },
         {{{9, 12, 12, 3}, {}}, {{9, 12, 3, 9}, {}}, {{21, 12, 3, 12}, {}}, {{9, 21, 15, 3}, {}}}},
        {"round rect and dim overlay are plain fills", 2,
         [](GraphicsContext& g) {
             // The corner sizes 9, 9 leave no trace in the recorded rectangle, and the overlay
             // accepts a null first argument. This table compares geometry only; colours are
             // checked in FillColour.
             g.fillRoundRect(1, 1, 2, 2, 9, 9);
             g.drawDimOverlay(nullptr, 0, 0, 3, 4);
             g.fillRectAlpha(5, 5, 1, 1, 0xFF0000, 77);
         },
         {{{2, 2, 4, 4}, {}}, {{0, 0, 6, 8}, {}}, {{10, 10, 2, 2}, {}}}},
        {"horizontal line at zoom 3 is three pixels high, end point not covered", 3,
         [](GraphicsContext& g) { g.drawLine(5, 2, 1, 2); }, {{{3, 6, 12, 3}, {}}}},
        {"vertical line", 2, [](GraphicsContext& g) { g.drawLine(4, 7, 4, 2); }, {{{8, 4, 2, 10}, {}}}},
        {"a line to itself is a fill of width 0", 1, [](GraphicsContext& g) { g.drawLine(3, 3, 3, 3); },
         {{{3, 3, 0, 1}, {}}}},
        {"translateRaw moves nothing that is drawn", 2,
         [](GraphicsContext& g) { g.translate(5, 5); g.translateRaw(1, 0); g.fillRect(1, 1, 1, 1); },
         {{{2, 2, 2, 2}, {}}}},
        {"translate after translateRaw switches the sum back on", 2,
         [](GraphicsContext& g) { g.translateRaw(5, 0); g.translate(0, 0); g.fillRect(1, 1, 1, 1); },
         {{{12, 2, 2, 2}, {}}}},
        {"clip keeps the translation it was set under", 1,
         [](GraphicsContext& g) {
             // The clip takes the (10, 10) in force at setClip. The later translate(5, 0) moves
             // the fill to x 15 while the clip stays at x 10.
             g.translate(10, 10);
             g.setClip(0, 0, 50, 40);
             g.translate(5, 0);
             g.fillRect(0, 0, 4, 4);
         },
         {{{15, 10, 4, 4}, Rect{10, 10, 50, 40}}}},
        {"clip at zoom 2 is scaled, translation added at drawing time; the fill is trimmed to it", 2,
         [](GraphicsContext& g) {
             // The translation is (6, 2) in device pixels, so the clip (2, 4, 20, 40) lands at (8,
             // 6). The fill would cover (6, 2, 60, 60) and is cut down to exactly the clip.
             g.translate(3, 1);
             g.setClip(1, 2, 10, 20);
             g.fillRect(0, 0, 30, 30);
         },
         {{{8, 6, 20, 40}, Rect{8, 6, 20, 40}}}},
        {"a fill outside the clip draws nothing", 1,
         [](GraphicsContext& g) {
             // The fill ends at x 10, where the clip begins, so the overlap is 0 wide and is
             // dropped. An unclipped fill of width 0 is still recorded. The second clip has a
             // negative width and lets nothing through either.
             g.setClip(10, 10, 5, 5);
             g.fillRect(0, 0, 10, 30);
             g.setClip(10, 10, -5, 5);
             g.fillRect(0, 0, 30, 30);
         },
         {}},
        {"with the translation off the clip has no offset", 1,
         [](GraphicsContext& g) {
             // translateRaw switches the translation off even when it adds 0, so both the fill and
             // the clip lose the (10, 10) they would otherwise get.
             g.translate(10, 10);
             g.setClip(0, 0, 50, 40);
             g.translateRaw(0, 0);
             g.fillRect(0, 0, 4, 4);
         },
         {{{0, 0, 4, 4}, Rect{0, 0, 50, 40}}}},
        {"a new clip replaces the old one", 1,
         [](GraphicsContext& g) {
             // The two clips do not overlap. If the second were intersected with the first,
             // nothing would be drawn; instead the fill's last two columns and rows, 60 and 61,
             // remain.
             g.setClip(0, 0, 50, 40);
             g.setClip(60, 60, 5, 5);
             g.fillRect(0, 0, 62, 62);
         },
         {{{60, 60, 2, 2}, Rect{60, 60, 5, 5}}}},
        {"setClipOff stores the clip but does not apply it", 1,
         [](GraphicsContext& g) {
             // setClipOff also turns off the clip set just before it, so the fill keeps its full 4
             // x 4 size.
             g.setClip(0, 0, 50, 40);
             g.setClipOff(1, 1, 2, 2);
             g.fillRect(0, 0, 4, 4);
         },
         {{{0, 0, 4, 4}, {}}}},
        {"endFrame clears translation and clip", 2,
         [](GraphicsContext& g) {
             // Had the translation survived, the fill would start at (1 + 7) * 2 = 16 instead of
             // 2.
             g.translate(7, 7);
             g.setClip(0, 0, 5, 5);
             g.endFrame();
             g.fillRect(1, 1, 1, 1);
         },
         {{{2, 2, 2, 2}, {}}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all rows; without this the draws of earlier rows would be
        // counted again.
        rec.clearRecords();
        GraphicsContext::zoomLevel = c.zoom;
        // A new context per row, made after the zoom is set, keeps translation, clip and colour
        // from leaking between rows.
        GraphicsContext gc;
        c.draw(gc);
        const auto d = draws();
        // Fatal on purpose: the loop below indexes the expected list by draw number, which is only
        // in range when the counts agree.
        ASSERT_EQ(d.size(), c.expected.size());
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].screen, c.expected[i].device) << "draw " << i;
            // A fill is a texture one texel wide stretched over the rectangle, with no rotation
            // for shapes along the axes.
            EXPECT_EQ(d[i].textureWidth, 1);
            EXPECT_TRUE(d[i].matrix.isIdentity());
            EXPECT_EQ(d[i].hasClip, c.expected[i].clip.has_value()) << "draw " << i;
            // The mismatch case has been reported just above; testing both sides avoids reading an
            // empty optional.
            if (c.expected[i].clip && d[i].hasClip) {
                EXPECT_EQ(d[i].clip, *c.expected[i].clip) << "draw " << i;
            }
        }
        // Each clip group opened for a draw has to be closed again, or it would still apply to
        // whatever is painted next.
        EXPECT_EQ(rec.groupDepth(), 0);
    }
}

struct TranslateCase {
    const char* name;
    int32_t zoom;
    std::function<void(GraphicsContext&)> ops;
    bool translateOn;
    // In logical units: the device sum divided by zoom, truncated toward zero, with yOffset added
    // to y after the division. At zoom 3, translate(2, 4) stores y 12, and 12 / 3 + 50 = 54.
    int32_t tx, ty;  // getTranslateX / getTranslateY
};

// The switch and the sum are separate state. A new context has the switch on with a zero sum,
// translate turns it off when the sum comes back to zero, and translateRaw turns it off but still
// adds to the sum.
TEST(GraphicsContextState, TranslationReports) {
    const TranslateCase cases[] = {
        {"initial", 1, [](GraphicsContext&) {}, true, 0, 0},
        {"there and back switches it off", 1, [](GraphicsContext& g) { g.translate(3, 0); g.translate(-3, 0); },
         false, 0, 0},
        {"-3 device pixels at zoom 2 truncate to -1", 2, [](GraphicsContext& g) { g.translateX = -3; }, true, -1, 0},
        {"translateRaw still counts", 2, [](GraphicsContext& g) { g.translateRaw(5, 0); }, false, 5, 0},
        {"yOffset is added to y only", 3,
         [](GraphicsContext& g) { GraphicsContext::yOffset = 50; g.translate(2, 4); }, true, 2, 54},
        {"after endFrame y reports yOffset", 2,
         [](GraphicsContext& g) { GraphicsContext::yOffset = 50; g.translate(9, 9); g.endFrame(); }, false, 0, 50},
    };
    for (const TranslateCase& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsContext::zoomLevel = c.zoom;
        // Two of the rows set this static to 50, so it has to be put back before each row.
        GraphicsContext::yOffset = 0;
        GraphicsContext g;
        c.ops(g);
        EXPECT_EQ(g.translateOn, c.translateOn);
        EXPECT_EQ(g.getTranslateX(), c.tx);
        EXPECT_EQ(g.getTranslateY(), c.ty);
    }
}

// endFrame only turns the clip and translation switches off. The stored clip rectangle and the
// colour stay readable and carry into the next frame.
TEST(GraphicsContextState, EndFrameKeepsColourAndClipValues) {
    GraphicsContext::zoomLevel = 1;
    GraphicsContext g;
    g.setColor(0x123456, 0.25f);
    g.setClip(1, 2, 3, 4);
    g.endFrame();
    EXPECT_FALSE(g.clipOn);
    EXPECT_FALSE(g.translateOn);
    EXPECT_EQ(g.clipX, 1);
    EXPECT_EQ(g.clipHeight, 4);
    EXPECT_FLOAT_EQ(g.alpha, 0.25f);
    EXPECT_FLOAT_EQ(g.red, 0x12 / 256.0f);
}

class FillColour : public RecordingTest {
protected:
    // The texture behind the last draw, looked up in the cache.
    engine::Rgba8 lastPixel() {
        const auto d = draws();
        // A record holds only the texture's id, so the cache is searched for the texture with that
        // id. This works only while the texture is still cached.
        for (const auto& [key, tex] : GraphicsContext::textureCache)
            if (!d.empty() && tex->id() == d.back().textureId) return tex->getPixel(0, 0);
        // Reached when nothing was drawn or the texture was not kept. The failure is not fatal, so
        // a zero pixel is returned and the caller's comparison still runs.
        ADD_FAILURE() << "texture not in the cache";
        return {};
    }
};

// A byte is divided by 256 but written to the texture times 255: 255 / 256 * 255 = 253.996, stored
// as 254. Likewise 0x80 becomes 0.5, then 127.5, stored as 128.
TEST_F(FillColour, ComponentsAreByteOver256AndOneArgumentColourIsOpaque) {
    g.setColor(0xFFFFFF);
    EXPECT_EQ(g.red, 0.99609375f);
    EXPECT_EQ(g.green, 0.99609375f);
    EXPECT_EQ(g.blue, 0.99609375f);
    // The one-argument form sets alpha to 255, far above 1; the texel ends up at the full 255.
    EXPECT_EQ(g.alpha, 255.0f);
    g.fillRect(0, 0, 2, 2);
    EXPECT_EQ(lastPixel(), (engine::Rgba8{254, 254, 254, 255}));

    g.setColor(0x804020, 0.5f);
    g.fillRect(0, 0, 2, 2);
    EXPECT_EQ(lastPixel(), (engine::Rgba8{128, 64, 32, 128}));
    EXPECT_EQ(draws().back().color, (engine::Color{1, 1, 1, 1}));  // the tint stays white

    // The call replaces the current colour but keeps the alpha 0.5 from setColor; its last
    // argument, 0, does not become the alpha.
    g.fillRectAlpha(0, 0, 1, 1, 0x00FF00, 0);
    EXPECT_FLOAT_EQ(g.alpha, 0.5f);
    EXPECT_FLOAT_EQ(g.green, 0.99609375f);
    g.drawDimOverlay(nullptr, 0, 0, 1, 1);
    EXPECT_EQ(lastPixel(), (engine::Rgba8{0, 0, 0, 128}));
}

// Unlike horizontal and vertical lines, which are as thick as the zoom, a diagonal is a rectangle
// one pixel high, as long as the line and turned about its start. The length here is sqrt(30 * 30
// + 30 * 30) = sqrt(1800).
TEST_F(FillColour, DiagonalLinesAreOneDevicePixelThickAndOpaque) {
    GraphicsContext::zoomLevel = 3;
    g.setColor(0x102030, 0.25f);
    g.translate(1, 0);
    g.drawLine(0, 0, 10, 10);  // device (3, 0) to (33, 30)
    auto d = onlyDraw();
    EXPECT_FLOAT_EQ(d.screen.x, 3);
    EXPECT_FLOAT_EQ(d.screen.y, 0);
    EXPECT_NEAR(d.screen.w, std::sqrt(1800.0f), 1e-4);
    EXPECT_EQ(d.screen.h, 1);
    EXPECT_NEAR(d.angle, 45, 1e-3);
    // The recorded rectangle is unturned; its top right corner sent through the matrix gives the
    // point the line reaches.
    const engine::Vec2 end = d.matrix.apply({d.screen.x + d.screen.w, d.screen.y});
    EXPECT_NEAR(end.x, 33, 1e-3);
    EXPECT_NEAR(end.y, 30, 1e-3);
    // The current alpha is 0.25, yet the line's texel is opaque.
    EXPECT_EQ(lastPixel().a, 255);
    EXPECT_TRUE(rec.matrix().isIdentity());

    rec.clearRecords();
    g.drawLine(10, 0, 0, 10);  // leftwards: the angle gains 180
    d = onlyDraw();
    EXPECT_NEAR(d.angle, 135, 1e-3);
    EXPECT_TRUE(rec.matrix().isIdentity());
}

// The clip is set before the translation, so it stays at the origin. The line runs from (4, 4) to
// (14, -6), beyond the clip, and is not shortened: the painter's clip group does the cutting.
TEST_F(FillColour, ClippedDiagonalTurnsAboutItsDeviceStart) {
    g.setClip(0, 0, 20, 20);
    g.translate(4, 4);
    g.drawLine(0, 0, 10, -10);
    const auto d = onlyDraw();
    EXPECT_TRUE(d.hasClip);
    EXPECT_EQ(d.clip, (Rect{0, 0, 20, 20}));
    // The start is the pivot of the turn, so the matrix must map it onto itself.
    EXPECT_EQ(d.matrix.apply({4, 4}), (engine::Vec2{4, 4}));
    EXPECT_NEAR(d.angle, -45, 1e-3);
    const engine::Vec2 end = d.matrix.apply({d.screen.x + d.screen.w, d.screen.y});
    EXPECT_NEAR(end.x, 14, 1e-3);
    EXPECT_NEAR(end.y, -6, 1e-3);
    EXPECT_EQ(rec.groupDepth(), 0);
    EXPECT_TRUE(rec.matrix().isIdentity());
}

class TextureCache : public RecordingTest {};

// Size and position are not part of the key: two fills and an outline, six draws in all, share one
// texture. The half-transparent fill adds a second and the diagonal line a third.
TEST_F(TextureCache, OneTexturePerColourAndAlpha) {
    g.setColor(0x112233);
    g.fillRect(0, 0, 1, 1);
    g.fillRect(5, 5, 9, 9);
    g.drawRect(1, 1, 3, 3);
    EXPECT_EQ(GraphicsContext::textureCache.size(), 1u);
    const auto d = draws();
    for (const auto& r : d) EXPECT_EQ(r.textureId, d[0].textureId);
    g.setColor(0x112233, 0.5f);
    g.fillRect(0, 0, 1, 1);
    g.drawLine(0, 0, 3, 4);  // lines keep their own key
    EXPECT_EQ(GraphicsContext::textureCache.size(), 3u);
}

// A negative size returns before a texture is looked up, while a zero size goes through the normal
// path and is cached.
TEST_F(TextureCache, NegativeSizeAddsNothingZeroSizeAddsItsColour) {
    g.setColor(0x445566);
    g.fillRect(0, 0, -1, 4);
    EXPECT_TRUE(GraphicsContext::textureCache.empty());
    g.fillRect(0, 0, 0, 4);
    EXPECT_EQ(GraphicsContext::textureCache.size(), 1u);
}

// The table may hold 401 entries. A new colour arriving after that clears the whole table first,
// and no single old entry is singled out.
TEST_F(TextureCache, The402ndColourEmptiesTheTableAndStaysAlone) {
    for (int i = 0; i < 401; ++i) {
        g.setColor(i);
        g.fillRect(0, 0, 1, 1);
    }
    ASSERT_EQ(GraphicsContext::textureCache.size(), 401u);
    g.setColor(0xABCDEF);
    g.fillRect(0, 0, 1, 1);
    ASSERT_EQ(GraphicsContext::textureCache.size(), 1u);
    EXPECT_EQ(GraphicsContext::textureCache.begin()->second->id(), draws().back().textureId);
    g.setColor(0);  // was dropped: made again
    g.fillRect(0, 0, 1, 1);
    EXPECT_EQ(GraphicsContext::textureCache.size(), 2u);
}

TEST_F(TextureCache, NothingIsKeptBeforeTheCanvasHasASizeButTheFillIsDrawn) {
    // With no canvas size a texture is made for the draw but not stored, so the second identical
    // fill finds the cache still empty.
    GameCanvas::width = GameCanvas::height = 0;
    g.setColor(0x00FF00);
    g.fillRect(0, 0, 3, 3);
    g.fillRect(0, 0, 3, 3);
    EXPECT_TRUE(GraphicsContext::textureCache.empty());
    EXPECT_EQ(draws().size(), 2u);
}

TEST(GraphicsContextMaths, LerpClamped) {
    EXPECT_EQ(GraphicsContext::lerpClamped(0.4f, 0, 0x50), 31);
    EXPECT_EQ(GraphicsContext::lerpClamped(0, 0x180, 0), 0);        // only the low byte counts
    EXPECT_EQ(GraphicsContext::lerpClamped(2, 0, 0xFF), 255);       // clamped
    EXPECT_EQ(GraphicsContext::lerpClamped(-2, 0, 0xFF), 0);
    // Converting a float that is not a number to an integer is undefined in C++, so such input has
    // to be caught and give 0, even though both ends are 5 here.
    EXPECT_EQ(GraphicsContext::lerpClamped(std::numeric_limits<float>::quiet_NaN(), 5, 5), 0);
    EXPECT_EQ(GraphicsContext::lerpClamped(std::numeric_limits<float>::infinity(), 5, 5), 0);
}

TEST(GraphicsContextMaths, ColourToRgbAndPaintedPixels) {
    // Neither plain truncation nor rounding half up: 253.996 becomes 254, while 127.5 becomes 127.
    // Alpha is left out of the result.
    EXPECT_EQ(GraphicsContext::colorToRgb({0.99609375f, 0.5f, 0, 0.3f}), 0xFE7F00);
    EXPECT_EQ(GraphicsContext::colorToRgb({1, 1, 1, 1}), 0xFFFFFF);
    const float inf = std::numeric_limits<float>::infinity();
    // Values that are not finite or are far out of range count as 0, not as a clamped 255.
    EXPECT_EQ(GraphicsContext::colorToRgb({inf, std::nanf(""), 1e20f, 1}), 0);
    for (int p = 0; p < 256; ++p)  // pixels read back keep their bytes
        ASSERT_EQ(GraphicsContext::colorToRgb(engine::toColor({uint8_t(p), 0, 0, 255})), p << 16) << p;

    EXPECT_FALSE(GraphicsContext::isPaintedPixel({0, 0, 0, 0}));
    EXPECT_FALSE(GraphicsContext::isPaintedPixel({1, 1, 1, 0}));
    EXPECT_FALSE(GraphicsContext::isPaintedPixel({1, 1, 1.000001f, 0}));
    EXPECT_TRUE(GraphicsContext::isPaintedPixel({1, 1, 1, 0.01f}));
    EXPECT_TRUE(GraphicsContext::isPaintedPixel({0, 0, 0, 1}));
    // Alpha alone does not decide: a fully transparent pixel counts as painted unless its colour
    // is black or, within a small tolerance, white.
    EXPECT_TRUE(GraphicsContext::isPaintedPixel({0.5f, 0, 0, 0}));
}

}  // namespace
}  // namespace gfxtest
