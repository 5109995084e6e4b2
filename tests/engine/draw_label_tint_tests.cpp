// Tinted labels drawn through the painter's tinted copies of their rasters give the pixels of
// the blitter's tinted draw; a new colour or text makes a new copy, and the copies stay within
// the label cache's bounds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/OffscreenPainter.h"
#include "support/PaintFixture.h"

namespace {

using namespace engine;
using tsupport::dejaVu;

constexpr int kW = 160, kH = 70;
// The cache's own bounds: copies per raster, and pixels of rasters and copies together.
constexpr size_t kTintsPerLabel = 4;
constexpr int64_t kMaxLabelPixels = 8 * 1024 * 1024;

// One font for every label, as the game holds its fonts: the cache knows a raster by its font.
LabelStyle styled(Color c, int size = 14) {
    static const std::shared_ptr<Font> font = dejaVu();
    LabelStyle s{font};
    s.fontSize = size;
    s.color = c;
    return s;
}

// A painted backdrop of every alpha, so blending shows in each channel.
void backdrop(Painter& p) {
    p.beginFrame({0.1f, 0.2f, 0.3f, 0.6f});
    p.fillRect({0, 0, kW / 2, kH}, {0.9f, 0.5f, 0.1f, 1});
    p.fillRect({20, 10, 100, 30}, {0.2f, 0.9f, 0.4f, 0.5f});
}

struct Painters {
    std::unique_ptr<Painter> copies = makeOffscreenPainter(kW, kH);
    std::unique_ptr<Painter> tinting = makeOffscreenPainter(kW, kH);
    Painters() { setTintedLabelCopies(*tinting, false); }

    // The frames of both painters after draw; true when they are the same pixel for pixel.
    bool same(const std::function<void(Painter&)>& draw) {
        FrameImage f[2];
        Painter* ps[2] = {copies.get(), tinting.get()};
        for (int i = 0; i < 2; ++i) {
            backdrop(*ps[i]);
            draw(*ps[i]);
            ps[i]->endFrame();
            f[i] = readOffscreen(*ps[i]);
        }
        return f[0].width == f[1].width && f[0].pixels == f[1].pixels;
    }
};

TEST(LabelTintTest, CopiesGiveTheTintedDrawsPixels) {
    struct Case {
        const char* name;
        std::function<void(Painter&)> draw;
    };
    const Case cases[] = {
        {"opaque colour", [](Painter& p) { p.drawLabel({5, 5, 150, 20}, "Walker12", styled({1, 0.8f, 0.1f, 1})); }},
        {"faded colour", [](Painter& p) { p.drawLabel({5, 20, 150, 20}, "-25", styled({0.9f, 0.1f, 0.2f, 0.45f}, 18)); }},
        {"bordered: eight around, one over", [](Painter& p) {
             static constexpr int around[8][2] = {{0, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}, {-2, -1}, {-2, 1}};
             for (const auto& d : around)
                 p.drawLabel({30.0f + d[0], 30.0f + d[1], 100, 20}, "Rowan", styled({0, 0, 0, 1}));
             p.drawLabel({29, 30, 100, 20}, "Rowan", styled({1, 1, 0.3f, 1}));
         }},
        {"cut by a group and the frame's edge", [](Painter& p) {
             p.beginGroup({12, 8, 60, 14});
             p.drawLabel({-4, -3, 100, 20}, "Moss slug", styled({0.3f, 1, 0.5f, 0.8f}));
             p.endGroup();
             p.drawLabel({140, 60, 100, 20}, "Lamp moth", styled({0.5f, 0.6f, 1, 1}));
         }},
        {"wrapped and centred", [](Painter& p) {
             LabelStyle s = styled({1, 0.5f, 0.9f, 0.9f}, 12);
             s.wordWrap = true;
             s.alignment = TextAnchor::MiddleCenter;
             p.drawLabel({10, 5, 70, 60}, "Mind the slug! It bites", s);
         }},
    };
    Painters ps;
    for (const Case& c : cases) {
        EXPECT_TRUE(ps.same(c.draw)) << c.name;
        EXPECT_TRUE(ps.same(c.draw)) << c.name << ", drawn again from the kept copies";
    }
    EXPECT_GT(labelCacheUse(*ps.copies).tintedCopies, 0u);
    EXPECT_EQ(labelCacheUse(*ps.tinting).tintedCopies, 0u);
}

TEST(LabelTintTest, ANewColourOrTextDrawsANewCopy) {
    Painters ps;
    const auto label = [](const std::string& text, Color c) {
        return [=](Painter& p) { p.drawLabel({5, 5, 150, 30}, text, styled(c, 16)); };
    };
    struct Step {
        const char* name;
        std::string text;
        Color color;
        size_t labels, copies;   // held afterwards
    };
    const Step steps[] = {
        {"red", "Fern", {1, 0, 0, 1}, 1, 1},
        {"red again", "Fern", {1, 0, 0, 1}, 1, 1},
        {"green", "Fern", {0, 1, 0, 1}, 1, 2},
        {"green, faded", "Fern", {0, 1, 0, 0.5f}, 1, 3},
        {"another text in red", "Wren", {1, 0, 0, 1}, 2, 4},
        {"untinted", "Wren", {1, 1, 1, 1}, 2, 4},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(ps.same(label(s.text, s.color))) << s.name;
        const LabelCacheUse use = labelCacheUse(*ps.copies);
        EXPECT_EQ(use.labels, s.labels) << s.name;
        EXPECT_EQ(use.tintedCopies, s.copies) << s.name;
    }
    // back to a kept colour: its copy, in that colour
    ASSERT_TRUE(ps.same(label("Fern", {0, 1, 0, 1})));
    const FrameImage g = readOffscreen(*ps.copies);
    bool green = false;
    for (const Rgba8& px : g.pixels) green = green || (px.g > 200 && px.r < 60 && px.b < 60);
    EXPECT_TRUE(green);
    EXPECT_EQ(labelCacheUse(*ps.copies).tintedCopies, 4u);
}

TEST(LabelTintTest, TheCopiesKeepToTheCachesBounds) {
    Painters ps;
    Painter& p = *ps.copies;
    // one raster in many colours: the last few colours kept, their pixels counted
    for (int i = 0; i < 10; ++i) {
        const float v = static_cast<float>(i) / 10;
        ASSERT_TRUE(ps.same([&](Painter& q) { q.drawLabel({5, 5, 150, 30}, "Walker7", styled({v, 1 - v, 0.5f, 1})); }));
    }
    LabelCacheUse use = labelCacheUse(p);
    EXPECT_EQ(use.labels, 1u);
    EXPECT_EQ(use.tintedCopies, kTintsPerLabel);
    const int64_t raster = use.pixels / static_cast<int64_t>(1 + kTintsPerLabel);
    EXPECT_EQ(use.pixels, raster * static_cast<int64_t>(1 + kTintsPerLabel));
    EXPECT_GT(raster, 0);

    // large rasters and their copies past the pixel bound: older labels go, the bound holds
    const std::string longText = "Welcome to the stand-in world, traveller!";
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 5; ++c)
            p.drawLabel({0, 0, kW, kH}, longText + std::to_string(i), styled({0.2f * c, 0.5f, 1, 1}, 150));
    use = labelCacheUse(p);
    EXPECT_LE(use.pixels, kMaxLabelPixels);
    EXPECT_LT(use.labels, 7u);
    EXPECT_GE(use.labels, 1u);

    // switched off, the copies give their pixels back
    setTintedLabelCopies(p, false);
    const LabelCacheUse off = labelCacheUse(p);
    EXPECT_EQ(off.tintedCopies, 0u);
    EXPECT_EQ(off.labels, use.labels);
    EXPECT_LT(off.pixels, use.pixels);
}

}  // namespace
