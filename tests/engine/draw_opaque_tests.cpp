// Draws whose pixels are all opaque skip blending; every draw must still give exactly the
// pixels plain blending gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OffscreenPainter.h"
#include "support/PaintFixture.h"

namespace {

using namespace engine;
using tsupport::texture;

constexpr int kSize = 48;

// Colours follow from the coordinates, so a shifted, mirrored or wrongly sampled texel shows up as
// a different pixel. The sums stay within a byte up to 8 x 8: at x 7 red is 195, at y 7 green is
// 60. A larger image would wrap.
std::vector<Rgba8> coded(int w, int h, bool alphaEdge) {
    std::vector<Rgba8> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // The alpha expression groups as (alphaEdge and edge) first. With alphaEdge the rim
            // alternates 130 at (0, 0), 0 at (1, 0), 130 at (2, 0), while inner texels stay 255,
            // so one image holds opaque, partly covered and empty texels.
            px.push_back({static_cast<uint8_t>(20 + 25 * x), static_cast<uint8_t>(200 - 20 * y),
                          static_cast<uint8_t>(90 + 7 * (x + y)),
                          static_cast<uint8_t>(alphaEdge && edge ? (x + y) % 2 ? 0 : 130 : 255)});
        }
    return px;
}

// The images pair up so that one property differs at a time: opaque and edged differ in rim alpha,
// opaque and smooth in the filter asked for, and the single texels in alpha alone. 255 against 254
// marks the exact limit between an opaque pixel and one that must blend.
struct Textures {
    std::shared_ptr<Texture> opaque = texture(8, 6, coded(8, 6, false));
    std::shared_ptr<Texture> edged = texture(8, 6, coded(8, 6, true));
    std::shared_ptr<Texture> smooth = texture(8, 6, coded(8, 6, false), FilterMode::Bilinear);
    std::shared_ptr<Texture> solid255 = texture(1, 1, {{200, 40, 90, 255}});
    std::shared_ptr<Texture> solid254 = texture(1, 1, {{200, 40, 90, 254}});
    std::shared_ptr<Texture> solid0 = texture(1, 1, {{200, 40, 90, 0}});
};

struct DrawCase {
    const char* name;
    std::function<void(Painter&, const Textures&)> draw;
    // False for the draws with alpha 0, which must leave the backdrop as it was. Without this
    // expectation a case that drew nothing in either painter would still pass the comparison.
    bool paints = true;  // changes the frame
};

Matrix2D scale(float k) { return {k, 0, 0, k, 0, 0}; }

// Cases run in this order on the same two painters and may leave a tint or matrix set. The
// beginFrame of the next case has to reset them: a tint surviving from "one pixel tinted" would
// colour the backdrop of "fill alpha 0" and break its comparison with the bare frame.
const DrawCase kCases[] = {
    {"opaque zoom 1", [](Painter& p, const Textures& t) { p.drawTexture({5, 7, 8, 6}, *t.opaque); }},
    {"opaque zoom 2", [](Painter& p, const Textures& t) { p.drawTexture({5, 7, 16, 12}, *t.opaque); }},
    {"alpha-edged zoom 1", [](Painter& p, const Textures& t) { p.drawTexture({5, 7, 8, 6}, *t.edged); }},
    {"alpha-edged zoom 2", [](Painter& p, const Textures& t) { p.drawTexture({5, 7, 16, 12}, *t.edged); }},
    {"one pixel alpha 255", [](Painter& p, const Textures& t) { p.drawTexture({3, 4, 30, 20}, *t.solid255); }},
    {"one pixel alpha 254", [](Painter& p, const Textures& t) { p.drawTexture({3, 4, 30, 20}, *t.solid254); }},
    {"one pixel alpha 0", [](Painter& p, const Textures& t) { p.drawTexture({3, 4, 30, 20}, *t.solid0); }, false},
    {"one pixel tinted",
     [](Painter& p, const Textures& t) {
         // The tint's alpha is 1, so the tinted texel stays opaque while its colour changes: red
         // goes from 200 to 100.
         p.setColor({0.5f, 1, 0.25f, 1});
         p.drawTexture({3, 4, 30, 20}, *t.solid255);
     }},
    {"fill alpha 255", [](Painter& p, const Textures&) { p.fillRect({2.4f, 3.6f, 31, 17}, {0.3f, 0.6f, 0.9f, 1}); }},
    {"fill alpha 254",
     [](Painter& p, const Textures&) { p.fillRect({2.4f, 3.6f, 31, 17}, {0.3f, 0.6f, 0.9f, 254 / 255.0f}); }},
    {"fill alpha 0", [](Painter& p, const Textures&) { p.fillRect({2, 3, 31, 17}, {0.3f, 0.6f, 0.9f, 0}); }, false},
    {"tinted opaque",
     [](Painter& p, const Textures& t) {
         p.setColor({1, 0.5f, 0.75f, 1});
         p.drawTexture({5, 7, 16, 12}, *t.opaque);
     }},
    {"alpha-modulated opaque",
     [](Painter& p, const Textures& t) {
         // An opaque texture under a half-transparent tint is no longer opaque, so the decision to
         // skip blending can't rest on the texture alone.
         p.setColor({1, 1, 1, 0.5f});
         p.drawTexture({5, 7, 16, 12}, *t.opaque);
     }},
    {"clipped opaque zoom 2",
     [](Painter& p, const Textures& t) {
         // The clip covers x 9..20 and y 10..17 of the frame. The sprite lands at x 2..18, y
         // 5..17, so the cut falls 7 and 5 pixels into it: 3.5 and 2.5 texels at zoom 2, in the
         // middle of a texel both ways.
         p.beginGroup({9, 10, 11, 7});
         p.drawTexture({-7, -5, 16, 12}, *t.opaque);
         p.drawTexture({-3, -1, 24, 18}, *t.solid255);
         p.endGroup();
     }},
    {"clipped alpha-edged zoom 2",
     [](Painter& p, const Textures& t) {
         p.beginGroup({9, 10, 11, 7});
         p.drawTexture({-7, -5, 16, 12}, *t.edged);
         p.endGroup();
     }},
    {"mirrored opaque zoom 2",
     [](Painter& p, const Textures& t) {
         // A negative size runs back from the given corner: the first draw covers x 14..30
         // mirrored sideways, the second y 28..40 turned upside down.
         p.drawTexture({30, 7, -16, 12}, *t.opaque);
         p.drawTexture({5, 40, 16, -12}, *t.opaque);
     }},
    {"mirrored alpha-edged zoom 1", [](Painter& p, const Textures& t) { p.drawTexture({30, 7, -8, 6}, *t.edged); }},
    {"scale transform",
     [](Painter& p, const Textures& t) {
         // Everything doubles from the frame's origin: the sprite lands at (4, 6) with 16 x 12
         // pixels, the fill at (24, 4) with 10 x 8.
         p.setMatrix(scale(2));
         p.drawTexture({2, 3, 8, 6}, *t.opaque);
         p.fillRect({12, 2, 5, 4}, {0.9f, 0.1f, 0.2f, 1});
         p.drawTexture({1, 12, 10, 6}, *t.solid255);
     }},
    {"source past the texture", [](Painter& p, const Textures& t) { p.drawTexture({4, 4, 24, 18}, *t.opaque, {-0.5f, -0.5f, 2, 2}); }},
    {"smooth opaque stretched", [](Painter& p, const Textures& t) { p.drawTexture({5, 7, 21, 15}, *t.smooth); }},
    {"smooth opaque zoom 1", [](Painter& p, const Textures& t) { p.drawTexture({5, 7, 8, 6}, *t.smooth); }},
    {"rotated opaque",
     [](Painter& p, const Textures& t) {
         // At 30 degrees the edges cross the pixel grid at a slant, so the painted area is no
         // longer a device rectangle.
         p.rotateAroundPivot(30, {20, 20});
         p.drawTexture({8, 10, 24, 18}, *t.opaque);
         p.fillRect({10, 30, 12, 6}, {0.2f, 0.9f, 0.4f, 1});
     }},
    {"quarter turn opaque",
     [](Painter& p, const Textures& t) {
         // A quarter turn maps the rectangle onto whole pixels again, x 18..30 and y 8..24, with
         // its width and height exchanged.
         p.rotateAroundPivot(90, {20, 20});
         p.drawTexture({8, 10, 16, 12}, *t.opaque);
     }},
};

// The clear's alpha matters because the backdrop texture has empty rim texels, through which the
// clear stays visible. With 0.5 the later draws also blend over pixels that are not opaque
// themselves.
struct Backdrop {
    const char* name;
    Color clear;
};

// The painter with the fast path switched off is the reference. Both get the same frames, and
// equality is exact, with no tolerance for rounding.
TEST(DrawOpaqueTest, FastPathGivesThePixelsOfPlainBlending) {
    const Textures t;
    const auto backdrop = texture(8, 8, coded(8, 8, true));
    const Backdrop backdrops[] = {{"opaque frame", {0.2f, 0.3f, 0.4f, 1}}, {"translucent frame", {0.2f, 0.3f, 0.4f, 0.5f}}};
    auto fast = makeOffscreenPainter(kSize, kSize);
    auto plain = makeOffscreenPainter(kSize, kSize);
    setOpaqueFastPath(*plain, false);
    for (const Backdrop& b : backdrops) {
        fast->beginFrame(b.clear);
        fast->drawTexture({0, 0, kSize, kSize}, *backdrop);
        fast->endFrame();
        // The backdrop alone, taken once per clear colour, is what the paints flag is measured
        // against.
        const FrameImage bare = readOffscreen(*fast);
        for (const DrawCase& c : kCases) {
            FrameImage frames[2];
            Painter* painters[2] = {fast.get(), plain.get()};
            for (int i = 0; i < 2; ++i) {
                Painter& p = *painters[i];
                p.beginFrame(b.clear);
                p.drawTexture({0, 0, kSize, kSize}, *backdrop);  // something to blend over
                c.draw(p, t);
                p.endFrame();
                frames[i] = readOffscreen(p);
            }
            ASSERT_EQ(frames[0].pixels.size(), frames[1].pixels.size());
            int differing = 0;
            // Counting the unequal pixels, instead of stopping at the first, lets a failure tell a
            // stray edge pixel from a wholly wrong draw.
            for (size_t i = 0; i < frames[0].pixels.size(); ++i) differing += !(frames[0].pixels[i] == frames[1].pixels[i]);
            EXPECT_EQ(differing, 0) << b.name << ": " << c.name;
            EXPECT_EQ(frames[0].pixels != bare.pixels, c.paints) << b.name << ": " << c.name;
        }
    }
}

// The frame's clear is left out when the first draw covers the frame opaquely; a frame that is
// not covered whole must still show the clear, never the frame before.
TEST(DrawOpaqueTest, AFirstPaintCoveringTheFrameStandsForTheClear) {
    const Textures t;
    const Color ink{0.3f, 0.6f, 0.9f, 1};
    // Some cases cover the frame opaquely with their first draw; the others miss a column, are
    // translucent, are cut by a group, start with a sprite or draw nothing, and there the clear
    // must remain visible.
    const DrawCase cases[] = {
        {"whole fill", [&](Painter& p, const Textures& x) {
             p.fillRect({0, 0, kSize, kSize}, ink);
             p.drawTexture({5, 7, 8, 6}, *x.edged);
         }},
        {"fill past the edges", [&](Painter& p, const Textures&) { p.fillRect({-3, -2, kSize + 9, kSize + 4}, ink); }},
        {"fill a pixel short", [&](Painter& p, const Textures&) { p.fillRect({0, 0, kSize - 1, kSize}, ink); }},
        {"translucent fill", [&](Painter& p, const Textures&) { p.fillRect({0, 0, kSize, kSize}, {0.3f, 0.6f, 0.9f, 0.5f}); }},
        {"whole fill in a cutting group", [&](Painter& p, const Textures&) {
             // The fill spans the frame in device coordinates, but the clip leaves x 2..46 and y
             // 3..45. The strips outside it must show the clear, so coverage has to be judged
             // after clipping.
             p.beginGroup({2, 3, kSize - 4, kSize - 6});
             p.fillRect({-2, -3, kSize, kSize}, ink);
             p.endGroup();
         }},
        {"whole single texel", [&](Painter& p, const Textures& x) { p.drawTexture({0, 0, kSize, kSize}, *x.solid255); }},
        {"tinted single texel", [&](Painter& p, const Textures& x) {
             p.setColor({1, 1, 1, 0.5f});
             p.drawTexture({0, 0, kSize, kSize}, *x.solid255);
         }},
        {"sprite before the fill", [&](Painter& p, const Textures& x) {
             p.drawTexture({5, 7, 8, 6}, *x.opaque);
             p.fillRect({0, 0, kSize, kSize}, {0.3f, 0.6f, 0.9f, 0.5f});
         }},
        {"rotated fill", [&](Painter& p, const Textures&) {
             // The square reaches at least 44 pixels from the pivot on each side, and the frame's
             // corners are about 34 away, so it covers the whole frame even when turned.
             p.rotateAroundPivot(10, {24, 24});
             p.fillRect({-20, -20, 90, 90}, ink);
         }},
        {"nothing drawn", [](Painter&, const Textures&) {}},
    };
    auto fast = makeOffscreenPainter(kSize, kSize);
    auto plain = makeOffscreenPainter(kSize, kSize);
    setOpaqueFastPath(*plain, false);
    for (const DrawCase& c : cases) {
        FrameImage frames[2];
        Painter* painters[2] = {fast.get(), plain.get()};
        for (int i = 0; i < 2; ++i) {
            Painter& p = *painters[i];
            p.beginFrame({0.9f, 0.1f, 0.1f, 1});  // the frame before, left in the target
            p.drawTexture({0, 0, kSize, kSize}, *t.opaque);
            p.endFrame();
            // No backdrop is drawn in this second frame, since that would itself become the first
            // paint. Should the fast painter drop a clear it needs, the texture of the previous
            // frame would show in its pixels and not in the reference's.
            p.beginFrame({0.2f, 0.3f, 0.4f, 1});
            c.draw(p, t);
            p.endFrame();
            frames[i] = readOffscreen(p);
        }
        EXPECT_TRUE(frames[0].pixels == frames[1].pixels) << c.name;
    }
}

}  // namespace
