// The same draws through the recording painter and the offscreen SDL renderer: the recorded
// numbers, rasterised here by the book, must give the pixels SDL produced.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/OffscreenPainter.h"
#include "gfx/DrawConstants.h"
#include "gfx_fixture.h"
#include "support/Harness.h"

namespace gfxtest {
namespace {

using engine::PaintRecord;
using engine::Rgba8;
using engine::Vec2;

// The frame size in device pixels, shared by the recorder, the SDL harness and the reference, so a
// pixel has the same index in all three.
constexpr int kW = 320, kH = 240;

// The expected frame, row by row from the top, with a flag for each pixel that is left out of the
// comparison.
struct Reference {
    std::vector<Rgba8> pixels;
    std::vector<bool> ambiguous;  // a pixel centre on an edge: either answer is right
};

bool invert(const engine::Matrix2D& m, engine::Matrix2D& out) {
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-9f) return false;
    out = {m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    out.tx = -(out.a * m.tx + out.c * m.ty);
    out.ty = -(out.b * m.tx + out.d * m.ty);
    return true;
}

// True near a whole number, which for a texel coordinate means the border between two texels.
bool nearInt(float v, float eps) { return std::fabs(v - std::round(v)) < eps; }

// Works backwards: for each record in draw order, each pixel centre is taken through the inverse
// matrix into the untransformed rectangle, and the texel found there is blended over what earlier
// records left.
Reference rasterise(const std::vector<PaintRecord>& records, const std::map<uint64_t, const engine::Texture*>& tex) {
    // Starts from opaque black, the colour compare() clears the SDL frame to.
    Reference out{std::vector<Rgba8>(kW * kH, Rgba8{0, 0, 0, 255}), std::vector<bool>(kW * kH, false)};
    for (const PaintRecord& r : records) {
        if (r.kind != engine::PaintRecord::Kind::Texture) continue;
        const auto found = tex.find(r.textureId);
        if (found == tex.end()) {
            ADD_FAILURE() << "unknown texture";
            continue;
        }
        const engine::Texture& t = *found->second;
        engine::Matrix2D inv;
        if (!invert(r.matrix, inv)) continue;
        // Off the quarter turns SDL rasterises a turned band up to a pixel aside from the exact
        // one (a one-pixel line lands on its edge), so only the band's inside is compared.
        const bool quarterTurns = std::fabs(r.matrix.b) < 1e-4f || std::fabs(r.matrix.a) < 1e-4f;
        // The width or height may be negative, so the bounds are sorted before the inside test.
        const float x0 = std::min(r.screen.x, r.screen.x + r.screen.w), x1 = std::max(r.screen.x, r.screen.x + r.screen.w);
        const float y0 = std::min(r.screen.y, r.screen.y + r.screen.h), y1 = std::max(r.screen.y, r.screen.y + r.screen.h);
        for (int py = 0; py < kH; ++py) {
            for (int px = 0; px < kW; ++px) {
                const Vec2 c{px + 0.5f, py + 0.5f};
                // The clip is in device space and is tested with the unrotated pixel centre. The
                // left and top edges belong to it, the right and bottom ones do not.
                if (r.hasClip && (c.x < r.clip.x || c.x >= r.clip.x + r.clip.w || c.y < r.clip.y ||
                                  c.y >= r.clip.y + r.clip.h))
                    continue;
                const Vec2 q = inv.apply(c);
                const float eps = quarterTurns ? 0.02f : 1.0f;
                const bool onEdge = std::fabs(q.x - x0) < eps || std::fabs(q.x - x1) < eps ||
                                    std::fabs(q.y - y0) < eps || std::fabs(q.y - y1) < eps;
                if (q.x < x0 - eps || q.x >= x1 + eps || q.y < y0 - eps || q.y >= y1 + eps) continue;
                const size_t at = static_cast<size_t>(py) * kW + px;
                // An edge pixel is flagged and not painted. The flag stays even if a later record
                // covers the pixel, since the colour below may already differ.
                if (onEdge) {
                    out.ambiguous[at] = true;
                    continue;
                }
                // Dividing by the signed size handles mirroring: with x 50 and width -40, a point
                // at 40 gives 0.25.
                const float fx = (q.x - r.screen.x) / r.screen.w, fy = (q.y - r.screen.y) / r.screen.h;
                const float u = (r.uv.x + fx * r.uv.w) * t.width();
                // Texture coordinates count from the bottom but the texels are stored from the
                // top, so the rectangle's upper edge is 1 - (y + h). With y 0.5 and h 0.5 that is
                // 0, the texture's first row.
                const float down = (1 - (r.uv.y + r.uv.h) + fy * r.uv.h) * t.height();
                // Rounding may pick either neighbour on a texel border. The pixel is flagged but
                // still blended.
                if (nearInt(u, 1e-3f) || nearInt(down, 1e-3f)) out.ambiguous[at] = true;
                // Clamping repeats the edge texels where a draw reaches past the texture.
                const int tx = std::clamp(static_cast<int>(std::floor(u)), 0, t.width() - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(down)), 0, t.height() - 1);
                const Rgba8 s = t.rawTopDown()[static_cast<size_t>(ty) * t.width() + tx];
                Rgba8& d = out.pixels[at];
                // Plain source-over blending: white with alpha 128 over black gives 128. The
                // frame's own alpha stays 255.
                const float a = s.a / 255.0f;
                d.r = static_cast<uint8_t>(std::lround(s.r * a + d.r * (1 - a)));
                d.g = static_cast<uint8_t>(std::lround(s.g * a + d.g * (1 - a)));
                d.b = static_cast<uint8_t>(std::lround(s.b * a + d.b * (1 - a)));
            }
        }
    }
    return out;
}

// Runs a scene once into a recorder and twice into SDL, and checks the SDL frame against the
// reference made from the records.
class BackendAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        GameCanvas::width = 240;
        GameCanvas::height = 320;
        // The cache is static, so textures from an earlier test are dropped before their ids can
        // enter the lookup in compare().
        GraphicsContext::textureCache.clear();
    }
    // The painter pointer is static too and would otherwise outlive the harness that owns the SDL
    // painter.
    void TearDown() override { GraphicsContext::setPainter(nullptr); }

    // Paints the scene into both backends and compares; returns the SDL frame.
    engine::FrameImage compare(int zoom, const std::function<void(GraphicsContext&)>& scene,
                               const std::vector<std::shared_ptr<Image>>& images) {
        // The zoom has to be set before either run, since both must turn logical coordinates into
        // the same device pixels.
        GraphicsContext::zoomLevel = zoom;
        engine::RecordingPainter rec(kW, kH);
        GraphicsContext::setPainter(&rec);
        {
            GraphicsContext g;
            scene(g);
        }
        engine::Painter& sdl = harness.engine().rendererPainter();
        GraphicsContext::setPainter(&sdl);
        // Once with plain blending for every draw, then with opaque draws unblended: the same frame.
        engine::FrameImage blended;
        // The second pass leaves the fast path on, and its frame is the one compared with the
        // reference and returned.
        for (const bool fast : {false, true}) {
            engine::setOpaqueFastPath(sdl, fast);
            sdl.beginFrame({0, 0, 0, 1});
            {
                GraphicsContext g;
                scene(g);
            }
            sdl.endFrame();
            if (!fast) blended = harness.readFrame();
        }
        engine::FrameImage frame = harness.readFrame();
        EXPECT_EQ(frame.width, kW);
        EXPECT_TRUE(frame.pixels == blended.pixels) << "the opaque fast path changed the frame";

        std::map<uint64_t, const engine::Texture*> textures;
        // Records name textures by id alone, so a test has to list each image its scene draws;
        // otherwise rasterise() reports an unknown texture.
        for (const auto& img : images) textures[img->texture->id()] = img->texture.get();
        // Solid fills and lines use cached textures, which exist once the scene has been painted,
        // so this comes after the runs.
        for (const auto& [key, t] : GraphicsContext::textureCache) textures[t->id()] = t.get();
        const Reference ref = rasterise(rec.records, textures);

        int compared = 0, lit = 0, wrong = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const size_t at = static_cast<size_t>(y) * kW + x;
                if (ref.ambiguous[at]) continue;
                ++compared;
                const Rgba8 e = ref.pixels[at], got = frame.at(x, y);
                if (e.r || e.g || e.b) ++lit;
                // A difference of up to 2 per channel is allowed for rounding in the blending.
                if (std::abs(e.r - got.r) > 2 || std::abs(e.g - got.g) > 2 || std::abs(e.b - got.b) > 2) {
                    // Every wrong pixel is counted, but just the first ten are printed.
                    if (++wrong <= 10)
                        ADD_FAILURE() << "pixel (" << x << ", " << y << "): expected " << int(e.r) << "," << int(e.g)
                                      << "," << int(e.b) << " got " << int(got.r) << "," << int(got.g) << ","
                                      << int(got.b);
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        // At least four fifths of the 76800 pixels must be compared, so that a scene full of edges
        // cannot pass by being skipped.
        EXPECT_GT(compared, kW * kH * 8 / 10);
        EXPECT_GT(lit, 500) << "the scene must draw something";
        return frame;
    }

    // The harness is a member, so it is built before SetUp() runs and destroyed after TearDown()
    // has released the painter.
    tsupport::EngineHarness harness{[] {
        tsupport::HarnessOptions o;
        o.width = kW;
        o.height = kH;
        o.fonts = false;
        o.audio = false;
        return o;
    }()};
};

TEST_F(BackendAgreement, ShapesAtZoom2And3WithTranslation) {
    auto scene = [](GraphicsContext& g) {
        g.translate(3, 2);
        g.setColor(0xFFFFFF);
        g.fillRect(10, 20, 5, 5);
        g.setColor(0x30C060);
        g.drawRect(2, 2, 20, 10);
        g.drawLine(30, 5, 60, 30);   // diagonal
        g.drawLine(62, 30, 40, 8);   // leftwards diagonal
        // Half-transparent, so the overlap with the white square and the part over black test
        // blending on two backgrounds.
        g.setColor(0xE04010, 0.5f);
        g.fillRect(12, 22, 10, 10);  // half over the white square
        // The fill and the line after this reach outside the clip and must be cut by both backends
        // alike.
        g.setClip(0, 30, 40, 15);
        g.setColor(0x2050F0);
        g.fillRect(5, 25, 60, 60);
        g.drawLine(0, 30, 30, 50);
    };
    const auto f2 = compare(2, scene, {});
    // The translation (6, 4) in device pixels; 0xFF lands on 254.
    EXPECT_EQ(f2.at(26, 44), (Rgba8{254, 254, 254, 255}));
    // The square starts at (10 + 3) x 2 = 26, so the pixel to its left is still black.
    EXPECT_EQ(f2.at(25, 44), (Rgba8{0, 0, 0, 255}));
    GraphicsContext::textureCache.clear();
    const auto f3 = compare(3, scene, {});
    // At zoom 3 the same corner is at (10 + 3) x 3 = 39 and (20 + 2) x 3 = 66.
    EXPECT_EQ(f3.at(39, 66), (Rgba8{254, 254, 254, 255}));
}

TEST_F(BackendAgreement, DiagonalIsOneDevicePixelThickHorizontalIsZoomThick) {
    const auto f = compare(3, [](GraphicsContext& g) {
        g.setColor(0xFFFFFF);
        g.drawLine(0, 40, 60, 40);
        g.drawLine(10, 50, 100, 75);
        // Twenty crossing points of 45 degrees. They end at device row 90, above the rows counted
        // below.
        for (int i = 0; i < 20; ++i) g.drawLine(i * 4, 0, i * 4 + 30, 30);
    }, {});
    int rows = 0;
    // The line at logical y 40 covers device rows 120 to 122, well inside the rows scanned.
    for (int y = 110; y < 130; ++y) rows += f.at(50, y).r > 0;
    EXPECT_EQ(rows, 3);
    int thick = 0;  // the long diagonal, crossed along one column
    // The diagonal crosses column 200 near row 197. The scan starts below the horizontal line, so
    // that is not counted.
    for (int y = 140; y < kH; ++y) thick += f.at(200, y).r > 0;
    EXPECT_GE(thick, 1);
    EXPECT_LE(thick, 2);
}

TEST_F(BackendAgreement, RegionsInEveryTransformClippedAndNot) {
    auto img = codedImage(80, 40);  // 40 x 20 logical at zoom 2
    const auto f = compare(2, [&](GraphicsContext& g) {
        g.translate(1, 1);
        // The eight transforms stand in two rows of four: number 5 is drawn at (46, 55) before the
        // translation.
        for (int t = 0; t < 8; ++t) g.drawRegion(img, 0, 0, 40, 20, t, 10 + (t % 4) * 36, 15 + (t / 4) * 40, 0);
        g.setClip(10, 85, 25, 100);  // left 5 of the first and right 10 of the second hidden
        g.drawRegion(img, 0, 0, 40, 20, 2, 5, 85, 0);
        g.drawRegion(img, 0, 0, 40, 20, 0, 5, 107, 0);
        g.setClip(60, 85, 100, 12);  // bottom cut of flipped and mirrored regions
        g.drawRegion(img, 0, 0, 40, 20, 1, 60, 85, 0);
        g.drawRegion(img, 4, 2, 20, 10, 3, 110, 90, DrawConstants::VCENTER_HCENTER);
        g.endFrame();
        g.drawImageTex(img, 160, 120, DrawConstants::BOTTOM_RIGHT);  // past the texture: edges repeat
    }, {img});
    // Mirrored with its left hidden: the visible part shows the region's first columns, mirrored.
    EXPECT_EQ(f.at(21, 172), (Rgba8{0, 0, 0, 255}));
    // The region starts at device x 12 and the clip at 22, so ten columns are hidden. Mirrored,
    // the first visible column is 79 - 10 = 69 of the source.
    EXPECT_EQ(f.at(22, 172), codedTexel(69, 0));
    EXPECT_EQ(f.at(71, 172), codedTexel(20, 0));
    EXPECT_EQ(f.at(72, 172), (Rgba8{0, 0, 0, 255}));
    // Unmirrored with its right hidden.
    EXPECT_EQ(f.at(22, 216), codedTexel(10, 0));
    // The clip ends before device x 72, which is 60 columns into the region, so column 59 is the
    // last one seen.
    EXPECT_EQ(f.at(71, 216), codedTexel(59, 0));
    // A quarter turn clockwise about the centre: the source's top-left goes to the top right.
    EXPECT_EQ(f.at(153, 92), codedTexel(0, 0));
    // One pixel left of the corner is one row down in the source, which tells a clockwise turn
    // from a mirrored one.
    EXPECT_EQ(f.at(152, 92), codedTexel(0, 1));
    EXPECT_EQ(f.at(114, 171), codedTexel(79, 39));
}

TEST_F(BackendAgreement, PngLoadedByExactPathAnchoredAtItsCentre) {
    // The file is written before createImage() looks for it. Its side is odd, so halving it leaves
    // a fraction for the anchor to cut off.
    tsupport::writePng(harness.resourceRoot(), "res/x1/mainImage/box", 31, 31,
                       tsupport::makePixels(31, 31, [](int x, int y) { return codedTexel(x, y); }));
    auto img = Image::createImage("res/x1/mainImage/box");
    ASSERT_TRUE(img);
    const auto f = compare(1, [&](GraphicsContext& g) {
        g.drawImage(img, 100, 100, DrawConstants::VCENTER_HCENTER);
        g.drawImage(img, 200, 100, DrawConstants::BOTTOM_RIGHT | GraphicsContext::HCENTER);
    }, {img});
    // -15.5 truncates to -15: the image covers 85..115.
    EXPECT_EQ(f.at(85, 85), codedTexel(0, 0));
    // 85 plus 31 columns makes 115 the last one covered, with black on either side.
    EXPECT_EQ(f.at(115, 115), codedTexel(30, 30));
    EXPECT_EQ(f.at(84, 100), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(f.at(116, 100), (Rgba8{0, 0, 0, 255}));
    // -46.5 truncates to -46.
    EXPECT_EQ(f.at(154, 69), codedTexel(0, 0));
    // Both horizontal anchors apply and add up: 31 for the right edge and 15.5 for the centre.
    // Downwards the full height of 31 is taken off, so the top row is 69.
    EXPECT_EQ(f.at(153, 69), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace gfxtest
