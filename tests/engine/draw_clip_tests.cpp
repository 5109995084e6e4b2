// Clip groups that cut stretched copies, through the offscreen SDL painter. SDL's software
// renderer drops or resamples a stretched copy its clip rectangle cuts, so the painter cuts
// such copies itself: inside the clip a draw must show what it shows unclipped, outside nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OffscreenPainter.h"
#include "support/PaintFixture.h"

namespace {

using namespace engine;

constexpr int kSize = 64;
constexpr Color kBack{0.2f, 0.2f, 0.2f, 1};
constexpr Rgba8 kBackBytes{51, 51, 51, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

using tsupport::texture;

// Texel (x, y) from the top left of the checker: every texel its own colour.
Rgba8 cell(int x, int y) {
    return {static_cast<uint8_t>(30 + 60 * x), static_cast<uint8_t>(30 + 60 * y),
            static_cast<uint8_t>(200 - 40 * ((x + y) % 2)), 255};
}

std::shared_ptr<Texture> checker(int w, int h, FilterMode filter = FilterMode::Point) {
    std::vector<Rgba8> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(cell(x, y));
    return texture(w, h, px, filter);
}

struct Irect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// One draw, given in device coordinates; inside a group it is shifted by the group's origin so
// it lands on the same pixels.
using Draw = std::function<void(Painter&, float dx, float dy)>;

FrameImage paint(Painter& p, const Draw& draw, const Irect* clip) {
    p.beginFrame(kBack);
    if (clip) {
        p.beginGroup({static_cast<float>(clip->x), static_cast<float>(clip->y), static_cast<float>(clip->w),
                      static_cast<float>(clip->h)});
        draw(p, static_cast<float>(-clip->x), static_cast<float>(-clip->y));
        p.endGroup();
    } else {
        draw(p, 0, 0);
    }
    p.endFrame();
    return readOffscreen(p);
}

std::string str(const Rgba8& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// The clipped draw equals the unclipped one inside the clip and leaves the rest untouched;
// the case must really cut the draw (ink on both sides of the clip's edge).
void expectCutAgrees(Painter& p, const Draw& draw, const Irect& clip) {
    const FrameImage whole = paint(p, draw, nullptr);
    const FrameImage cut = paint(p, draw, &clip);
    int inkIn = 0, inkOut = 0, wrong = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool in = clip.contains(x, y);
            const Rgba8 ref = whole.at(x, y);
            (in ? inkIn : inkOut) += !(ref == kBackBytes);
            const Rgba8 want = in ? ref : kBackBytes;
            if (!(cut.at(x, y) == want) && ++wrong <= 6)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): want " << str(want) << " got "
                              << str(cut.at(x, y));
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inkIn, 0) << "nothing drawn inside the clip";
    EXPECT_GT(inkOut, 0) << "the clip cuts nothing";
}

Draw image(std::shared_ptr<Texture> tex, Rect screen, Rect uv = {0, 0, 1, 1}) {
    return [tex, screen, uv](Painter& p, float dx, float dy) {
        p.drawTexture({screen.x + dx, screen.y + dy, screen.w, screen.h}, *tex, uv);
    };
}

// The same draw under a device-space transform (set, not rotated about a group pivot).
Draw transformed(Matrix2D m, Draw inner) {
    return [m, inner](Painter& p, float dx, float dy) {
        p.setMatrix(m);
        inner(p, dx, dy);
        p.setMatrix(Matrix2D::identity());
    };
}

Draw tinted(Color c, Draw inner) {
    return [c, inner](Painter& p, float dx, float dy) {
        p.setColor(c);
        inner(p, dx, dy);
        p.setColor({1, 1, 1, 1});
    };
}

struct SdlClipTest : ::testing::Test {
    std::unique_ptr<Painter> p = makeOffscreenPainter(kSize, kSize);
};

// A 1 x 1 texture stretched half outside the clip fills exactly the part inside it.
TEST_F(SdlClipTest, StretchedPixelFillsExactlyTheClippedPart) {
    const auto red = texture(1, 1, {kRed});
    const Irect clip{10, 10, 20, 20};
    struct Case {
        const char* name;
        Rect device;   // where the draw goes, before the clip
        Irect filled;  // what must show
    } cases[] = {
        {"left half out", {4, 14, 16, 8}, {10, 14, 10, 8}},
        {"top right corner out", {22, 6, 20, 10}, {22, 10, 8, 6}},
        {"mirrored, bottom out", {28, 25, -10, 12}, {18, 25, 10, 5}},
        {"covers the clip and more", {-100, -100, 1000, 1000}, {10, 10, 20, 20}},
    };
    for (const Case& c : cases) {
        const FrameImage f = paint(*p, image(red, c.device), &clip);
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) wrong += !(f.at(x, y) == (c.filled.contains(x, y) ? kRed : kBackBytes));
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A 4 x 4 checker stretched so the clip cuts through texels shows the texels the uncut draw
// shows at the same pixels, with whole and fractional texel sizes and each flip.
TEST_F(SdlClipTest, CheckerCutMidTexelShowsTheUncutTexels) {
    const auto tex = checker(4, 4);
    struct Case {
        const char* name;
        Rect device;
        Irect clip;
        Rect uv{0, 0, 1, 1};
    } cases[] = {
        {"10 px texels, cut at 5 and 3", {4, 4, 40, 40}, {9, 17, 30, 40}},
        {"10 px texels, cut on four sides", {4, 4, 40, 40}, {7, 12, 33, 21}},
        {"7.5 px texels", {3, 5, 30, 30}, {8, 9, 17, 40}},
        {"11 x 5 px texels", {1, 20, 44, 20}, {6, 23, 31, 11}},
        {"5 x 17 px texels from a 3 x 1 region", {2, 2, 15, 17}, {6, 9, 40, 40}, {0.25f, 0.5f, 0.75f, 0.25f}},
        {"half texels (shrunk)", {5, 5, 2, 2}, {6, 0, 40, 6}},
        {"mirrored", {44, 4, -40, 40}, {9, 17, 30, 40}},
        {"flipped vertically, 7.5 px", {3, 35, 30, -30}, {8, 9, 17, 40}},
        {"turned half way by both flips", {45, 41, -44, -20}, {6, 23, 31, 11}},
        {"mirrored by the source", {4, 4, 40, 40}, {9, 17, 30, 40}, {1, 0, -1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCutAgrees(*p, image(tex, c.device, c.uv), c.clip);
    }
    // And by the book: 10 px texels from (4, 4), unflipped and mirrored.
    const Irect clip{9, 17, 30, 40};
    const FrameImage f = paint(*p, image(tex, {4, 4, 40, 40}), &clip);
    EXPECT_EQ(f.at(9, 17), cell(0, 1));
    EXPECT_EQ(f.at(13, 23), cell(0, 1));
    EXPECT_EQ(f.at(14, 24), cell(1, 2));
    EXPECT_EQ(f.at(38, 43), cell(3, 3));
    EXPECT_EQ(f.at(8, 17), kBackBytes);
    EXPECT_EQ(f.at(9, 16), kBackBytes);
    const FrameImage m = paint(*p, image(tex, {44, 4, -40, 40}), &clip);
    EXPECT_EQ(m.at(9, 17), cell(3, 1));
    EXPECT_EQ(m.at(14, 24), cell(2, 2));
}

// Everything else a clip can cut: edge repetition, tints, filtering, sources between texels,
// scaled transforms, and turned ones (SDL's rotation and triangle paths clip by themselves).
TEST_F(SdlClipTest, OtherDrawsShowInsideTheClipWhatTheyShowUncut) {
    const auto tex = checker(4, 4);
    const auto wide = checker(3, 2);
    const auto smooth = checker(4, 4, FilterMode::Bilinear);
    std::vector<Rgba8> halfPx;
    for (int i = 0; i < 16; ++i)
        halfPx.push_back({static_cast<uint8_t>(16 * i), 200, static_cast<uint8_t>(255 - 16 * i),
                          static_cast<uint8_t>(i % 2 ? 128 : 255)});
    const auto half = texture(4, 4, halfPx);
    struct Case {
        const char* name;
        Draw draw;
        Irect clip;
    } cases[] = {
        {"source past the edges, cut", image(wide, {4, 4, 50, 30}, {-0.5f, -0.25f, 2, 1.5f}), {11, 13, 30, 30}},
        {"source past the edges, mirrored", image(wide, {54, 4, -50, 30}, {-0.5f, -0.25f, 2, 1.5f}),
         {11, 13, 30, 30}},
        {"tinted, half transparent texels", tinted({1, 0.5f, 0.8f, 0.7f}, image(half, {4, 4, 30, 30})),
         {9, 12, 40, 40}},
        {"bilinear", image(smooth, {4, 4, 30, 30}), {9, 12, 40, 13}},
        {"source between texels", image(tex, {4, 4, 40, 40}, {0.1f, 0.05f, 0.8f, 0.7f}), {9, 12, 40, 40}},
        {"scaled by the transform", transformed({2, 0, 0, 1.5f, 3, 1}, image(tex, {1, 2, 20, 20})), {9, 12, 40, 40}},
        {"mirrored by the transform", transformed({-2, 0, 0, 1, 60, 0}, image(tex, {4, 4, 20, 30})), {9, 12, 40, 40}},
        {"quarter turn", transformed(Matrix2D::rotationAbout(90, {30, 30}), image(tex, {10, 18, 40, 24})),
         {9, 12, 40, 40}},
        {"three quarter turn, mirrored",
         transformed(Matrix2D::rotationAbout(270, {30, 30}), image(tex, {50, 18, -40, 24})), {9, 12, 40, 40}},
        {"quarter turn, between texels",
         transformed(Matrix2D::rotationAbout(90, {30, 30}), image(tex, {10, 18, 40, 24}, {0.1f, 0.05f, 0.8f, 0.7f})),
         {9, 12, 40, 40}},
        {"turned 30 degrees", transformed(Matrix2D::rotationAbout(30, {30, 30}), image(tex, {10, 10, 40, 40})),
         {9, 12, 40, 40}},
        {"turned 45 degrees, between texels",
         transformed(Matrix2D::rotationAbout(45, {30, 30}), image(tex, {10, 10, 40, 40}, {0.1f, 0, 0.7f, 1})),
         {9, 12, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCutAgrees(*p, c.draw, c.clip);
    }
}

// A cut draw that detours through another render target leaves the group's clip in place for
// the next draw, and draws after the group are whole.
TEST_F(SdlClipTest, CutDrawsKeepTheGroupsClipForLaterDraws) {
    const auto tex = checker(3, 3);
    const auto red = texture(1, 1, {kRed});
    p->beginFrame(kBack);
    p->beginGroup({10, 10, 20, 20});
    p->drawTexture({-5, -5, 31, 31}, *tex);  // device 5..36: cut on all four sides
    p->fillRect({-10, 15, 60, 3}, {1, 0, 0, 1});  // SDL clips the fill itself: device x 0..60, y 25..28
    p->endGroup();
    p->drawTexture({0, 40, 60, 2}, *red);
    p->endFrame();
    const FrameImage f = readOffscreen(*p);
    EXPECT_EQ(f.at(10, 26), kRed);
    EXPECT_EQ(f.at(29, 26), kRed);
    EXPECT_EQ(f.at(9, 26), kBackBytes);
    EXPECT_EQ(f.at(30, 26), kBackBytes);
    EXPECT_EQ(f.at(0, 40), kRed);
    EXPECT_EQ(f.at(59, 41), kRed);
    EXPECT_EQ(f.at(12, 12), cell(0, 0));
    EXPECT_EQ(f.at(29, 10), cell(2, 0));
}

}  // namespace
