// Glyph orders, glyph tables and font images at zoom level 1, and the shape of the font set.
#include "font_test_support.h"

#include "device/ByteWriter.h"
#include "device/TextUtil.h"

namespace fonttest {
namespace {

// Pins down the chain from text to glyph: a UTF-16 unit is looked up in the glyph order, and its
// position selects the rectangle in the font's table. Most font tests build tiny fonts whose
// widths reveal which glyph was chosen, then damage or remove the table or image to see what
// measuring and drawing still do. The later tests check which named fonts share one object after
// init(), and the colour lookups with their valid ranges.
TEST(GlyphOrder, PositionsAndIrregularities) {
    // Positions count UTF-16 units. In the UTF-8 string an accented letter takes several bytes, so
    // byte offsets would not match table indices.
    const std::u16string order = TextUtil::toUtf16(BitmapFont::fullGlyphOrder);
    ASSERT_EQ(order.size(), 224u);
    EXPECT_EQ(order.find(u' '), 0u);
    EXPECT_EQ(order.find(u'*'), 13u);
    // The asterisk stands at 13 and again at 34. A forward search stops at 13, so glyph 34 is not
    // reached that way, yet it must keep its place or every later index would shift by one.
    EXPECT_EQ(order.rfind(u'*'), 34u);
    EXPECT_EQ(order.find(u'a'), 38u);
    EXPECT_EQ(order.find(u'w'), 130u);
    EXPECT_EQ(order.find(u'A'), 131u);
    EXPECT_EQ(order.find(u'W'), 223u);
    // w follows z in both cases; â before ă in the small letters, Ă before Â in the capitals;
    // ắ before ằ but Ằ before Ắ.
    EXPECT_EQ(order.find(u'w'), order.find(u'z') + 1);
    EXPECT_LT(order.find(u'â'), order.find(u'ă'));
    EXPECT_GT(order.find(u'Â'), order.find(u'Ă'));
    EXPECT_LT(order.find(u'ắ'), order.find(u'ằ'));
    EXPECT_GT(order.find(u'Ắ'), order.find(u'Ằ'));
    // Every unit but the asterisk stands once.
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != u'*') {
            // Finding a unit at its own index proves that no earlier copy exists; a second copy
            // would be found at the first one's position and fail here.
            EXPECT_EQ(order.find(order[i]), i) << "unit at " << i;
        }
    // Thirteen units: the space at 0, digits at 1 to 10, plus at 11 and minus at 12.
    EXPECT_EQ(BitmapFont::numberGlyphOrder, " 0123456789+-");
}

class GlyphTableTest : public FontTest {};

// With glyph i i+1 pixels wide, a text's width names the glyphs it was measured with.
TEST_F(GlyphTableTest, LookupByUnit) {
    // Width is index + 1, so "a0" measures 39 + 2 = 41: a is glyph 38 and 0 is glyph 1. A result
    // of 1 means the space was used.
    auto font = blockFont(BitmapFont::fullGlyphOrder, indexWidths(224));
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {" ", 1},
        {"*", 14},         // the first asterisk
        {"a", 39},
        {"W", 224},
        {"~", 1},          // not in the order: the space
        {"ç", 1},          // an accent Vietnamese does not use
        {"\xF0\x9F\x98\x80", 2},   // a surrogate pair: two units, each the space
        {"a0", 39 + 2},
    };
    for (const auto& c : cases) EXPECT_EQ(font->getWidth(c.text), c.width) << c.text;
    // Vietnamese letters come from their own glyphs.
    const std::u16string order = TextUtil::toUtf16(BitmapFont::fullGlyphOrder);
    for (const char* letter : {"đ", "ệ", "ữ", "Đ", "Ở", "Ỵ"}) {
        const size_t index = order.find(TextUtil::toUtf16(letter)[0]);
        // The plain a is at 38, so a letter found beyond 37 lies in the letter part of the order
        // and did not fall back to the space.
        EXPECT_GT(index, 37u) << letter;
        EXPECT_EQ(font->getWidth(letter), static_cast<int>(index) + 1) << letter;
    }
    EXPECT_EQ(font->getHeight(), 4);
}

TEST_F(GlyphTableTest, NumberFontShowsDigitsSignsAndSpaces) {
    auto font = blockFont(BitmapFont::numberGlyphOrder, indexWidths(13));
    EXPECT_EQ(font->getWidth("0"), 2);
    EXPECT_EQ(font->getWidth("9"), 11);
    EXPECT_EQ(font->getWidth("+-"), 12 + 13);
    EXPECT_EQ(font->getWidth("a*"), 1 + 1);   // anything else is a space
}

TEST_F(GlyphTableTest, SpacingCountsAfterEveryUnitTheLastIncluded) {
    // Each unit adds 5 - 1 = 4, so "abc" gives 12. Spacing only between glyphs would give 15 - 2 =
    // 13.
    auto font = blockFont(BitmapFont::fullGlyphOrder, std::vector<int>(224, 5), 4, -1);
    EXPECT_EQ(font->getWidth(""), 0);
    EXPECT_EQ(font->getWidth("a"), 4);
    EXPECT_EQ(font->getWidth("abc"), 12);
}

TEST_F(GlyphTableTest, ShortTableKeepsWhatWasRead) {
    // Declares 224 glyphs but holds 40 and half of the next.
    ByteWriter w;
    // The table starts with a glyph count, followed by four shorts per glyph: x, y, width and
    // height.
    w.writeShort(224);
    for (int i = 0; i < 40; ++i) {
        w.writeShort(0);
        w.writeShort(i * 3);
        w.writeShort(i + 1);
        // Only glyph 39 is 7 high, which lets the height check below tell the last glyph read from
        // the others.
        w.writeShort(i == 39 ? 7 : 3);
    }
    // Just x and y of glyph 40 follow. The reader must drop this partial entry, not keep it with a
    // made-up size.
    w.writeShort(0);
    w.writeShort(120);
    tsupport::writeBytes(root.path(), "res/myfont/short", w.getData());
    tsupport::writePng(root.path(), "res/x1/myfont/short", 40, 127,
                       tsupport::makePixels(40, 127, [](int, int) { return engine::Rgba8{255, 255, 255, 255}; }));
    auto font = std::make_shared<BitmapFont>(BitmapFont::fullGlyphOrder, "/myfont/short.png", "/myfont/short", 0);
    ASSERT_EQ(font->glyphRects.size(), 40u);
    EXPECT_EQ(font->getHeight(), 7);           // the last glyph read
    EXPECT_EQ(font->getWidth("aá"), 39 + 40);   // glyphs 38 and 39
    EXPECT_EQ(font->getWidth("b"), 0);          // glyph 56 was never read
    // A unit without a glyph adds nothing and does not end the measuring: á after it still counts,
    // giving 79.
    EXPECT_EQ(font->getWidth("abá"), 39 + 40);
    font->drawString(g, "abá", 0, 0, BitmapFont::LEFT);
    // Centring measures the text first, so this run takes the missing glyph through both measuring
    // and drawing. Records are not cleared in between, hence the total of four.
    font->drawString(g, "abá", 0, 0, BitmapFont::CENTER);
    EXPECT_EQ(draws().size(), 4u);              // a and á, twice
}

TEST_F(GlyphTableTest, MissingOrBrokenTableLeavesNoGlyphs) {
    // The image is valid, so the empty results below come from the table alone.
    tsupport::writePng(root.path(), "res/x1/myfont/none", 4, 4,
                       tsupport::makePixels(4, 4, [](int, int) { return engine::Rgba8{255, 255, 255, 255}; }));
    ByteWriter negative;
    // A negative count has to be taken as no glyphs, even though more data follows it.
    negative.writeShort(-5);
    negative.writeShort(1);
    tsupport::writeBytes(root.path(), "res/myfont/negative", negative.getData());
    tsupport::writeBytes(root.path(), "res/myfont/empty", {});
    for (const char* table : {"/myfont/missing", "/myfont/negative", "/myfont/empty"}) {
        auto font = std::make_shared<BitmapFont>(BitmapFont::fullGlyphOrder, "/myfont/none.png", table, -1);
        EXPECT_TRUE(font->glyphRects.empty()) << table;
        // The spacing is -1, yet the width is 0 and not -3: units without a glyph do not add
        // spacing either.
        EXPECT_EQ(font->getWidth("abc"), 0) << table;
        EXPECT_EQ(font->getHeight(), 0) << table;
        // Text that measures 0 fits any width, so it stays on one line.
        EXPECT_TRUE(font->splitToWidth("abc", 10).size() == 1u) << table;
        font->drawString(g, "abc", 5, 5, BitmapFont::LEFT);
        EXPECT_TRUE(draws().empty()) << table;
    }
}

TEST_F(GlyphTableTest, MissingImageMeasuresButDrawsNothing) {
    auto font = blockFont(BitmapFont::fullGlyphOrder, indexWidths(224), 4, 0, "noimage");
    // The first font was loaded before the file goes and serves as the shadow below; the second
    // one finds the table but no image.
    std::filesystem::remove(root.file("res/x1/myfont/noimage.png"));
    auto again = std::make_shared<BitmapFont>(BitmapFont::fullGlyphOrder, "/myfont/noimage.png", "/myfont/noimage", 0);
    EXPECT_EQ(again->image, nullptr);
    EXPECT_EQ(again->getWidth("a0"), 39 + 2);
    // The shadow font has its own image, but a text font without one must suppress the shadow
    // draws as well.
    again->drawString(g, "ab", 0, 0, BitmapFont::LEFT, font);
    again->drawStringBordered(g, "ab", 0, 0, BitmapFont::LEFT, font);
    EXPECT_TRUE(draws().empty());
}

TEST_F(GlyphTableTest, FontSetAtZoomOne) {
    tsupport::FontFixture fixture(root.path());
    BitmapFont::init();
    const auto& bold = fixture.table("/myfont/tahoma_7b");
    EXPECT_EQ(BitmapFont::boldRed->glyphRects.size(), 224u);
    EXPECT_EQ(BitmapFont::boldRed->getHeight(), bold.glyphHeight);
    EXPECT_EQ(BitmapFont::numberRed->glyphRects.size(), 13u);
    EXPECT_EQ(BitmapFont::boldLarge->spacing, -1);
    EXPECT_EQ(BitmapFont::regular->spacing, 0);
    // The two yellows are separate objects with separate images, although their glyph widths agree
    // for this text.
    EXPECT_NE(BitmapFont::boldYellow, BitmapFont::boldYellow2);
    EXPECT_NE(BitmapFont::boldYellow->image, BitmapFont::boldYellow2->image);
    EXPECT_EQ(BitmapFont::boldYellow->getWidth("Vàng"), BitmapFont::boldYellow2->getWidth("Vàng"));
    // Comparing shared_ptr values compares addresses, so these names must refer to the very same
    // font object, not to an equal copy.
    EXPECT_EQ(BitmapFont::flyRed, BitmapFont::numberRed);
    EXPECT_EQ(BitmapFont::flyYellow, BitmapFont::numberYellow);
    EXPECT_EQ(BitmapFont::flyGreen, BitmapFont::numberGreen);
    EXPECT_EQ(BitmapFont::flyWhite, BitmapFont::boldWhite);
    EXPECT_EQ(BitmapFont::flyBlue, BitmapFont::regularBlue1);
    EXPECT_EQ(BitmapFont::flyOrange, BitmapFont::numberOrange);
    // With no shadow font at this zoom level, the edged floating kinds draw each glyph once.
    EXPECT_EQ(BitmapFont::flyShadow, nullptr);
    EXPECT_EQ(BitmapFont::regularGreyAlt, BitmapFont::regularGrey);
    EXPECT_EQ(BitmapFont::boldGreen2Alt, BitmapFont::boldGreen2);
    EXPECT_EQ(BitmapFont::regularWhiteAlt, BitmapFont::regularWhite);
    EXPECT_EQ(BitmapFont::labelYOffset, 0);
    for (const auto& f : {BitmapFont::boldRed, BitmapFont::regular, BitmapFont::boldLarge, BitmapFont::numberGray}) {
        ASSERT_NE(f->image, nullptr) << f->imagePath;
        // At zoom 1 the fonts draw from images, so no system font is attached and the style stays
        // 0.
        EXPECT_EQ(f->systemFont, nullptr);
        EXPECT_EQ(f->style, 0);
    }
}

TEST(FontColours, TableAndOutlinedStyles) {
    // A channel of 255 never reaches full intensity.
    EXPECT_EQ(BitmapFont::styleColor(3), (engine::Color{255 / 256.0f, 255 / 256.0f, 255 / 256.0f, 1}));
    EXPECT_EQ(BitmapFont::styleColor(5), (engine::Color{83 / 256.0f, 41 / 256.0f, 5 / 256.0f, 1}));
    EXPECT_EQ(BitmapFont::styleColor(30), (engine::Color{245 / 256.0f, 156 / 256.0f, 56 / 256.0f, 1}));
    // Valid styles end at 30; an index on either side throws and is not clamped.
    EXPECT_THROW(BitmapFont::styleColor(31), std::out_of_range);
    EXPECT_THROW(BitmapFont::styleColor(-1), std::out_of_range);
    // This lookup divides by 255, so a full channel is exactly 1, whereas styleColor(3) gives 255
    // / 256 = 0.99609375.
    EXPECT_EQ(BitmapFont::outlinedStyleColor(26), (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(BitmapFont::outlineColor(29), (engine::Color{0, 0.140625f, 0.1875f, 1}));
    EXPECT_EQ(BitmapFont::outlinedStyleColor(31), (engine::Color{0, 0, 0, 1}));
    // The two outlined lookups accept different styles: 31 has a text colour but no outline
    // colour, and 24 has no outlined text colour.
    EXPECT_THROW(BitmapFont::outlineColor(31), std::out_of_range);
    EXPECT_THROW(BitmapFont::outlinedStyleColor(24), std::out_of_range);
}

}  // namespace
}  // namespace fonttest
