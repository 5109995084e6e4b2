// Drawing at zoom level 1 with the generated font set: glyph regions, both columns,
// alignment, shadows and the floating-text kinds.
#include "font_test_support.h"

#include "device/TextUtil.h"
#include "engine/OffscreenPainter.h"

namespace fonttest {
namespace {

// Each test draws short strings and compares the painter's texture records with rectangles taken
// from the fixture's glyph tables. SetUp order matters: the base class points resources at the
// temporary root, the fixture is built on that same root, and only then does init() load the
// shared fonts. Records pile up in rec, so a test that draws more than once clears them before
// each draw it measures. The last test swaps in an offscreen painter and checks real pixels
// instead.
class DrawTest : public FontTest {
protected:
    void SetUp() override {
        FontTest::SetUp();
        fixture = std::make_unique<tsupport::FontFixture>(root.path());
        BitmapFont::init();
    }
    const tsupport::FixtureTable& plain() const { return fixture->table("/myfont/tahoma_7"); }
    // Uses the first UTF-16 unit of the string and returns its position in the glyph order, which
    // is also the index into a table's rects. The unit must be in the order, because npos would
    // index far outside the table.
    static size_t indexOf(const std::string& unit) {
        return TextUtil::toUtf16(BitmapFont::fullGlyphOrder).find(TextUtil::toUtf16(unit)[0]);
    }
    std::unique_ptr<tsupport::FontFixture> fixture;
};

TEST_F(DrawTest, GlyphsComeFromBothColumns) {
    const auto& t = plain();
    // The image holds half of the 224 glyph rows, so the table's y values run to twice the image
    // height and the second half has to be folded into the right column.
    ASSERT_EQ(t.imageHeight, 112 * t.glyphHeight);
    // a lies in the left column; Ở and W lie past the image's bottom, in the right half.
    const std::string text = "aỞW";
    BitmapFont::regular->drawString(g, text, 10, 20, BitmapFont::LEFT);
    const auto d = draws();
    ASSERT_EQ(d.size(), 3u);
    int x = 10;
    const char* units[] = {"a", "Ở", "W"};
    for (size_t k = 0; k < 3; ++k) {
        const size_t i = indexOf(units[k]);
        // source(i) is the region after folding, while rects[i] keeps the table's own values. Only
        // width and height can be used from either one.
        const tsupport::GlyphRect src = t.source(i);
        EXPECT_EQ(sourceOf(d[k]), src) << units[k];
        EXPECT_EQ(d[k].screen, (engine::Rect{static_cast<float>(x), 20, static_cast<float>(src[2]),
                                             static_cast<float>(src[3])}))
            << units[k];
        // The pen moves by the glyph's width alone, as this font has a spacing of 0.
        x += t.rects[i][2];
    }
    EXPECT_EQ(t.source(indexOf("a"))[0], 0);
    EXPECT_EQ(t.source(indexOf("W"))[0], t.imageWidth / 2);
    // W is glyph 223, so its folded row is 223 - 112 = 111, the last one of the right column.
    EXPECT_EQ(t.source(indexOf("W"))[1], 223 * t.glyphHeight - t.imageHeight);
    EXPECT_EQ(d[0].textureId, BitmapFont::regular->image->texture->id());
}

TEST_F(DrawTest, AGlyphEndingAtTheImageBottomStaysInTheLeftColumn) {
    // Three glyphs 4 high in an image 12 high: c ends exactly on the bottom row.
    const auto font = blockFont("abc", {5, 6, 7}, 4, 0, "edge");
    rec.clearRecords();
    font->drawString(g, "ac", 10, 20, BitmapFont::LEFT);
    const auto d = draws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(sourceOf(d[0]), (tsupport::GlyphRect{0, 0, 5, 4}));
    EXPECT_EQ(sourceOf(d[1]), (tsupport::GlyphRect{0, 8, 7, 4}));
}

TEST_F(DrawTest, AlignmentMovesTheStart) {
    const std::string text = "Xin chào";
    const int w = BitmapFont::regular->getWidth(text);
    // 0 starts at x and 1 ends at x; any other value, even 5 or -3, centres. The shift drops the
    // odd pixel: a width of 41 would start at 100 - 20 = 80.
    const struct {
        int align;
        int left;
    } cases[] = {{0, 100}, {1, 100 - w}, {2, 100 - (w >> 1)}, {5, 100 - (w >> 1)}, {-3, 100 - (w >> 1)}};
    for (const auto& c : cases) {
        // Without this, front() would still return the first glyph of the first case.
        rec.clearRecords();
        BitmapFont::regular->drawString(g, text, 100, 50, c.align);
        ASSERT_FALSE(draws().empty());
        EXPECT_EQ(draws().front().screen.x, c.left) << c.align;
    }
}

TEST_F(DrawTest, ShadowDrawsRightThenBelowThenTheGlyph) {
    BitmapFont::regularWhite->drawString(g, "ab", 30, 40, BitmapFont::LEFT, BitmapFont::regularGrey);
    const auto d = draws();
    // Two glyphs with three draws each. The draws are grouped by glyph, not by pass, so glyph k
    // owns records 3k to 3k + 2.
    ASSERT_EQ(d.size(), 6u);
    const uint64_t shadowTex = BitmapFont::regularGrey->image->texture->id();
    const uint64_t textTex = BitmapFont::regularWhite->image->texture->id();
    const int wa = plain().rects[indexOf("a")][2];
    const float xs[] = {30, 30 + static_cast<float>(wa)};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(d[3 * k].textureId, shadowTex);
        EXPECT_EQ(d[3 * k].screen.x, xs[k] + 1);
        EXPECT_EQ(d[3 * k].screen.y, 40);
        EXPECT_EQ(d[3 * k + 1].textureId, shadowTex);
        EXPECT_EQ(d[3 * k + 1].screen.x, xs[k]);
        EXPECT_EQ(d[3 * k + 1].screen.y, 41);
        EXPECT_EQ(d[3 * k + 2].textureId, textTex);
        EXPECT_EQ(d[3 * k + 2].screen.x, xs[k]);
        // The shadow font must pick the same region as the text font, or the shadow would show
        // another letter.
        EXPECT_EQ(sourceOf(d[3 * k]), sourceOf(d[3 * k + 2]));
    }

    // Low graphics: the text alone; bordered is the shadowed form at zoom 1.
    GameCanvas::lowGraphics = true;
    rec.clearRecords();
    BitmapFont::regularWhite->drawStringBordered(g, "ab", 30, 40, BitmapFont::LEFT, BitmapFont::regularGrey);
    EXPECT_EQ(draws().size(), 2u);
}

TEST_F(DrawTest, FloatingTextKinds) {
    const struct {
        int kind;
        size_t drawsPerGlyph;
        std::shared_ptr<BitmapFont> font;
    } cases[] = {
        {BitmapFont::FLY_RED, 1, BitmapFont::numberRed},
        {BitmapFont::FLY_RED_EDGED, 1, BitmapFont::numberRed},    // flyShadow is absent here
        {BitmapFont::FLY_WHITE_GREY, 3, BitmapFont::boldWhite},   // shadowed by regularGrey
        {BitmapFont::FLY_BLUE_EDGED, 1, BitmapFont::regularBlue1},
        {BitmapFont::FLY_ORANGE, 1, BitmapFont::numberOrange},
        {11, 0, nullptr},
        {-1, 0, nullptr},
    };
    for (const auto& c : cases) {
        rec.clearRecords();
        BitmapFont::drawFlyText(g, c.kind, "-12", 100, 100);
        const auto d = draws();
        // "-12" has three glyphs, so a plain kind gives 3 draws, a shadowed one 9 and an unknown
        // kind none.
        ASSERT_EQ(d.size(), 3 * c.drawsPerGlyph) << c.kind;
        // Unknown kinds leave no records, so back() below would be called on an empty vector.
        if (!c.font) continue;
        EXPECT_EQ(d.back().textureId, c.font->image->texture->id()) << c.kind;
        // Centred on x.
        EXPECT_EQ(d[c.drawsPerGlyph - 1].screen.x, 100 - (c.font->getWidth("-12") >> 1)) << c.kind;
    }
}

TEST_F(DrawTest, HeadlessPixelsShowTheGlyphColour) {
    std::unique_ptr<engine::Painter> screen = engine::makeOffscreenPainter(240, 320);
    // Takes the place of the recorder, so this draw leaves pixels and no records. The frame is
    // read back only after endFrame().
    GraphicsContext::setPainter(screen.get());
    screen->beginFrame({0, 0, 0, 1});
    BitmapFont::boldRed->drawString(g, "Ệ", 20, 30, BitmapFont::LEFT);
    screen->endFrame();
    const engine::FrameImage frame = engine::readOffscreen(*screen);
    const auto& t = fixture->table("/myfont/tahoma_7b");
    const tsupport::GlyphRect r = t.rects[indexOf("Ệ")];
    int red = 0, outside = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 240; ++x) {
            const engine::Rgba8 p = frame.at(x, y);
            // The frame was cleared to black, so every pixel that is not pure black counts as
            // drawn, faint edges included.
            if (p.r == 0 && p.g == 0 && p.b == 0) continue;
            const bool inside = x >= 20 && x < 20 + r[2] && y >= 30 && y < 30 + r[3];
            if (!inside) {
                // Dim or blended pixels inside the box count as neither red nor outside; the same
                // pixel beyond the box fails the test.
                ++outside;
            } else if (p.r > 100 && p.g < 40 && p.b < 40) {
                ++red;
            }
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace fonttest
