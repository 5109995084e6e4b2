// The engine's own blitter for upright copies against a plain per-pixel reference of its rule,
// over a table of scales, mirrors, clips, tints and alphas; and through the offscreen painter
// against SDL drawing the same copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OffscreenPainter.h"
#include "engine/sdl/Blitter.h"
#include "support/PaintFixture.h"

namespace {

using namespace engine;

constexpr int kFrameW = 23, kFrameH = 19;

struct Px {
    int a, r, g, b;
};
Px unpack(uint32_t v) { return {static_cast<int>(v >> 24), static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)}; }
// Channels must already lie in 0 to 255: nothing is masked here, and a larger value would spill
// into the channel above.
uint32_t pack(Px p) {
    return static_cast<uint32_t>(p.a) << 24 | static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 |
           static_cast<uint32_t>(p.b);
}

// Texels with every kind of alpha: clear, opaque and in between.
std::vector<uint32_t> source(int w, int h) {
    std::vector<uint32_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Texel (0, 0) is clear, (1, 0) gets 40 + 50 * 3 = 190 and (3, 0) is opaque. The first
            // condition wins, so a texel matching both is clear.
            const int a = (x + 2 * y) % 4 == 0 ? 0 : (x + y) % 3 == 0 ? 255 : 40 + 50 * ((x * 3 + y) % 4);
            out.push_back(pack({a, 30 + 37 * x % 220, 200 - 23 * y % 180, 17 * (x + y) % 256}));
        }
    return out;
}

std::vector<uint32_t> backdrop() {
    // Odd columns are opaque and even ones have alpha 120 to 138, so blending is tested over both
    // kinds of destination.
    std::vector<uint32_t> out;
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x) out.push_back(pack({x % 2 ? 255 : 120 + y, 11 * x % 256, 9 * y % 256, 128}));
    return out;
}

// The texel of destination pixel i of len pixels over n texels, as the header states it.
int texel(int n, int len, int i) {
    // Steps are 16.16 fixed point, rounded down, and sampling starts half a step in. For 9 texels
    // over 5 pixels inc is 117964 and the pixels take texels 0, 2, 4, 6 and 8. Since the last
    // sample lies half a step short of len * inc, the index stays below n.
    const int64_t inc = (static_cast<int64_t>(n) << 16) / len;
    return static_cast<int>((inc / 2 + i * inc) >> 16);
}

// The rule of the blitter's header, one pixel and one channel at a time.
void reference(std::vector<uint32_t>& frame, const std::vector<uint32_t>& src, int srcW, const blit::Copy& c) {
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x) {
            // The destination and clip rectangles are half open: dx1 and cx1 are the first columns
            // outside.
            if (x < c.dx0 || x >= c.dx1 || y < c.dy0 || y >= c.dy1) continue;
            if (x < c.cx0 || x >= c.cx1 || y < c.cy0 || y >= c.cy1) continue;
            // Counted from the edge of the whole destination, not of the clip or frame, so cutting
            // a copy does not shift its texels. With dx0 = 3 and dx1 = 12, a mirrored x = 3 gives
            // 8, the last column.
            const int i = c.flipX ? c.dx1 - 1 - x : x - c.dx0;
            const int j = c.flipY ? c.dy1 - 1 - y : y - c.dy0;
            const int tx = c.sx + texel(c.sw, c.dx1 - c.dx0, i), ty = c.sy + texel(c.sh, c.dy1 - c.dy0, j);
            Px s = unpack(src[static_cast<size_t>(ty * srcW + tx)]);
            // Tinting truncates: alpha 190 under a tint of 128 becomes 95.
            s = {s.a * c.a / 255, s.r * c.r / 255, s.g * c.g / 255, s.b * c.b / 255};
            uint32_t& out = frame[static_cast<size_t>(y * kFrameW + x)];
            // An unblended copy overwrites the destination with the tinted texel, alpha included,
            // even where it is clear.
            if (!c.blend) {
                out = pack(s);
                continue;
            }
            const Px d = unpack(out);
            const int a = s.a;
            // The two products are truncated separately, and that matters: 200 at alpha 95 over
            // 100 gives 74 + 62 = 136, where dividing the sum once would give 137. The parts are
            // at most a and 255 - a, so the result cannot pass 255.
            auto mix = [&](int sc, int dc) { return (a < 255 ? sc * a / 255 : sc) + dc * (255 - a) / 255; };
            out = pack({a + d.a * (255 - a) / 255, mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b)});
        }
}

struct Placement {
    const char* name;
    int sx, sy, sw, sh, dx0, dy0, dx1, dy1;
};
struct Clip {
    const char* name;
    int x0, y0, x1, y1;
};
struct Tint {
    const char* name;
    uint8_t r, g, b, a;
};

TEST(DrawBlitterTest, EveryCopyFollowsTheStatedRule) {
    constexpr int kSrcW = 9, kSrcH = 7;
    const std::vector<uint32_t> src = source(kSrcW, kSrcH);
    // Each source rectangle stays inside the 9 x 7 texels; the reference does not check it.
    const Placement placements[] = {
        {"scale 1", 0, 0, 9, 7, 3, 2, 12, 9},
        {"scale 2", 1, 1, 5, 4, 2, 3, 12, 11},
        {"scale 3", 2, 0, 4, 5, 1, 1, 13, 16},
        {"odd sizes", 0, 1, 7, 5, 2, 2, 19, 15},
        {"shrinking", 0, 0, 9, 7, 4, 5, 9, 8},
        {"one texel stretched", 4, 3, 1, 1, 5, 5, 17, 14},
        {"past every edge", 0, 0, 9, 7, -6, -4, 30, 25},
    };
    // The last window starts beyond the 23 x 19 frame, so that copy must leave the backdrop
    // untouched; the first is far larger than the frame and leaves the cutting to the frame's own
    // bounds.
    const Clip clips[] = {
        {"no clip", -1000, -1000, 1000, 1000},
        {"cut at the left", 6, -1000, 1000, 1000},
        {"cut at the top", -1000, 7, 1000, 1000},
        {"cut at the right", -1000, -1000, 9, 1000},
        {"cut at the bottom", -1000, -1000, 1000, 8},
        {"a window inside", 5, 4, 11, 10},
        {"nothing left", 30, 30, 40, 40},
    };
    const Tint tints[] = {
        {"plain", 255, 255, 255, 255},
        {"tinted", 200, 90, 255, 255},
        {"half alpha", 255, 255, 255, 128},
        {"tinted and faded", 10, 250, 128, 77},
        {"clear", 255, 255, 255, 0},
    };
    const std::vector<uint32_t> ground = backdrop();
    int compared = 0;
    for (const Placement& pl : placements)
        for (const Clip& cl : clips)
            for (const Tint& t : tints)
                for (int flips = 0; flips < 4; ++flips)
                    for (bool blend : {true, false}) {
                        blit::Copy c{pl.sx, pl.sy, pl.sw, pl.sh, pl.dx0, pl.dy0, pl.dx1, pl.dy1,
                                     cl.x0, cl.y0, cl.x1, cl.y1};
                        // Bit 0 mirrors across and bit 1 down, so 0 to 3 covers the four
                        // combinations.
                        c.flipX = flips & 1;
                        c.flipY = flips & 2;
                        c.r = t.r, c.g = t.g, c.b = t.b, c.a = t.a;
                        c.blend = blend;
                        std::vector<uint32_t> want = ground, got = ground;
                        reference(want, src, kSrcW, c);
                        blit::copy({got.data(), kFrameW, kFrameH, kFrameW}, {src.data(), kSrcW, kSrcH, kSrcW}, c);
                        int wrong = 0;
                        // The whole frame is compared, so a write outside the copy counts as wrong
                        // too.
                        for (size_t k = 0; k < got.size(); ++k) wrong += got[k] != want[k];
                        EXPECT_EQ(wrong, 0) << pl.name << ", " << cl.name << ", " << t.name << ", flips " << flips
                                            << (blend ? ", blended" : ", unblended");
                        ++compared;
                    }
    // 1960 combinations; a table row added or dropped has to be matched here.
    EXPECT_EQ(compared, 7 * 7 * 5 * 4 * 2);
}

TEST(DrawBlitterTest, ARowPitchWiderThanTheFrameIsKept) {
    const std::vector<uint32_t> src = source(3, 2);
    std::vector<uint32_t> frame(8 * 3, 0xFF000000u);
    blit::Copy c{0, 0, 3, 2, 0, 0, 6, 4, 0, 0, 6, 4};
    c.blend = false;
    // The last number is the row pitch in pixels: rows start 8 apart though 6 are visible. The
    // copy is 4 rows high and the frame 3, so the fourth row must be dropped or it would run past
    // the buffer.
    blit::copy({frame.data(), 6, 3, 8}, {src.data(), 3, 2, 3}, c);
    for (int y = 0; y < 3; ++y) {
        // At scale 2 each texel covers 2 x 2 pixels, hence the halved indices.
        for (int x = 0; x < 6; ++x) EXPECT_EQ(frame[static_cast<size_t>(y * 8 + x)], src[static_cast<size_t>(y / 2 * 3 + x / 2)]);
        EXPECT_EQ(frame[static_cast<size_t>(y * 8 + 6)], 0xFF000000u) << "beyond the frame's width";
    }
}

// The painter's copies through the blitter and through SDL: the same pixels, but where SDL rounds
// another way itself (an unscaled, untinted blend of a part-transparent texel goes through its
// shift-by-eight blend, also when it blends in a cut stretch drawn into its scratch target).
struct SceneCase {
    const char* name;
    // Takes the painter as an argument so that one scene can be run on both.
    std::function<void(Painter&)> draw;
    int tolerance;   // largest difference per channel allowed
};

TEST(DrawBlitterTest, ThePainterGivesSdlsPixels) {
    // edged has alpha 0 or 255, while soft runs from 30 to 240 and so is part-transparent
    // everywhere.
    std::vector<Rgba8> opaque, edged, soft;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const auto r = static_cast<uint8_t>(20 + 25 * x), g = static_cast<uint8_t>(200 - 20 * y);
            opaque.push_back({r, g, 90, 255});
            edged.push_back({r, g, 90, static_cast<uint8_t>((x + y) % 3 ? 255 : 0)});
            soft.push_back({r, g, 90, static_cast<uint8_t>(30 + 30 * ((x + y) % 8))});
        }
    const auto opaqueTex = tsupport::texture(8, 6, opaque), edgedTex = tsupport::texture(8, 6, edged),
               softTex = tsupport::texture(8, 6, soft);
    const SceneCase cases[] = {
        {"opaque at scales 1, 2, 3 and odd", [&](Painter& p) {
             p.drawTexture({1, 2, 8, 6}, *opaqueTex);
             p.drawTexture({12, 3, 16, 12}, *opaqueTex);
             p.drawTexture({2, 20, 24, 18}, *opaqueTex);
             p.drawTexture({30, 20, 13, 11}, *opaqueTex);
         }, 0},
        {"alpha-edged mirrored and stretched", [&](Painter& p) {
             p.drawTexture({30, 2, -16, 12}, *edgedTex);
             p.drawTexture({4, 40, 8, -6}, *edgedTex);
             p.drawTexture({20, 30, 5, 3}, *edgedTex);
         }, 0},
        {"tinted and faded", [&](Painter& p) {
             p.setColor({0.8f, 0.3f, 1, 0.6f});
             p.drawTexture({3, 3, 16, 12}, *softTex);
             p.drawTexture({20, 20, 8, 6}, *softTex);
             p.setColor({1, 1, 1, 0.5f});
             p.drawTexture({10, 28, 8, 6}, *opaqueTex);
         }, 0},
        {"cut by groups", [&](Painter& p) {
             // Coordinates inside a group count from its origin: the first copy covers device x 2
             // to 18 and y 5 to 17, and the group keeps x from 9 and y from 10.
             p.beginGroup({9, 10, 11, 7});
             p.drawTexture({-7, -5, 16, 12}, *edgedTex);
             p.drawTexture({-2, -3, 13, 11}, *opaqueTex);
             p.endGroup();
         }, 0},
        // SDL draws a cut odd stretch into a scratch target and blends that in unscaled
        {"soft texels cut by a group", [&](Painter& p) {
             p.beginGroup({9, 10, 11, 7});
             p.drawTexture({-2, -3, 13, 11}, *softTex);
             p.endGroup();
         }, 2},
        {"soft texels unscaled and untinted", [&](Painter& p) { p.drawTexture({5, 5, 8, 6}, *softTex); }, 2},
    };
    auto own = makeOffscreenPainter(48, 48);
    auto sdl = makeOffscreenPainter(48, 48);
    // This painter leaves the copies to SDL and serves as the reference.
    setOwnBlitter(*sdl, false);
    for (const SceneCase& c : cases) {
        FrameImage frames[2];
        Painter* painters[2] = {own.get(), sdl.get()};
        for (int i = 0; i < 2; ++i) {
            Painter& p = *painters[i];
            p.beginFrame({0.2f, 0.3f, 0.4f, 0.7f});
            // The left half becomes opaque over a background of alpha 0.7, so copies are blended
            // onto both.
            p.fillRect({0, 0, 24, 48}, {0.9f, 0.5f, 0.1f, 1});
            c.draw(p);
            p.endFrame();
            frames[i] = readOffscreen(p);
        }
        int worst = 0;
        for (size_t k = 0; k < frames[0].pixels.size(); ++k) {
            const Rgba8 a = frames[0].pixels[k], b = frames[1].pixels[k];
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
        EXPECT_LE(worst, c.tolerance) << c.name;
    }
}

// A window's own surface drawn in software is often XRGB: the blitter writes it as well, with
// the colours of an ARGB frame.
TEST(DrawBlitterTest, AWindowLayoutFrameTakesTheSameCopies) {
    std::vector<Rgba8> soft;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            soft.push_back({static_cast<uint8_t>(20 + 25 * x), static_cast<uint8_t>(200 - 20 * y), 90,
                            static_cast<uint8_t>(30 + 30 * ((x + y) % 8))});
    const auto softTex = tsupport::texture(8, 6, soft);
    auto argb = makeOffscreenPainter(40, 30);
    auto xrgb = makeOffscreenPainter(40, 30, true);
    // Checked first, since the comparison below would say nothing about the blitter if SDL were
    // drawing.
    EXPECT_TRUE(drawsWithOwnBlitter(*argb));
    EXPECT_TRUE(drawsWithOwnBlitter(*xrgb));
    FrameImage frames[2];
    Painter* painters[2] = {argb.get(), xrgb.get()};
    for (int i = 0; i < 2; ++i) {
        Painter& p = *painters[i];
        p.beginFrame({0.2f, 0.3f, 0.4f, 1});
        p.drawTexture({1, 2, 8, 6}, *softTex);
        p.drawTexture({30, 2, -16, 12}, *softTex);
        p.setColor({0.8f, 0.3f, 1, 0.6f});
        // Reaches past the left edge and, ending at y = 37, past the bottom of the 30-row frame.
        p.drawTexture({-5, 14, 19, 23}, *softTex);
        p.endFrame();
        frames[i] = readOffscreen(p);
    }
    ASSERT_EQ(frames[0].pixels.size(), frames[1].pixels.size());
    for (size_t k = 0; k < frames[0].pixels.size(); ++k) {
        const Rgba8 a = frames[0].pixels[k], b = frames[1].pixels[k];
        // Colours are compared between the two; the XRGB frame has no alpha of its own and must
        // read back as 255.
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && b.a == 255) << "pixel " << k;
    }
    setOwnBlitter(*xrgb, false);
    EXPECT_FALSE(drawsWithOwnBlitter(*xrgb));
}

}  // namespace
