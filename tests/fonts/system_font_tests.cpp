// Above zoom level 1: styles drawn as engine labels and measured with the engine fonts.
#include "font_test_support.h"

#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "world/WorldScreen.h"

namespace fonttest {
namespace {

class SystemFontTest : public FontTest {
protected:
    // The zoom is set and the engine fonts are linked before init(), because init() builds the
    // fonts for the zoom in force. The halving in at() relies on this zoom of 2.
    void SetUp() override {
        FontTest::SetUp();
        setZoom(2);
        linkEngineFonts();
        BitmapFont::init();
    }
    // A label's box position in logical pixels.
    static engine::Vec2 at(const engine::PaintRecord& r) { return {r.screen.x / 2, r.screen.y / 2}; }
};

// Checks the style number and vertical offset behind a sample of the named fonts, and that each
// has an engine font and no glyph image, which is what sends its text down the label path.
TEST_F(SystemFontTest, FontSetOfStyles) {
    const struct {
        std::shared_ptr<BitmapFont> font;
        int style;
        int yOffset;
    } cases[] = {
        {BitmapFont::boldRed, 1, 1},      {BitmapFont::boldUnfocus, 9, 1},   {BitmapFont::regular, 10, 2},
        {BitmapFont::regularWhite, 18, 2}, {BitmapFont::boldLarge, 19, 1},   {BitmapFont::numberYellow, 20, 0},
        {BitmapFont::numberOrange, 24, 0}, {BitmapFont::flyRed, 25, 0},      {BitmapFont::flyOrange, 30, 0},
        {BitmapFont::flyShadow, 31, 0},
    };
    for (const auto& c : cases) {
        // A null font ends the test here, before the lines below dereference it.
        ASSERT_NE(c.font, nullptr) << c.style;
        EXPECT_EQ(c.font->style, c.style);
        EXPECT_EQ(c.font->yOffset, c.yOffset) << c.style;
        EXPECT_NE(c.font->systemFont, nullptr) << c.style;
        EXPECT_EQ(c.font->image, nullptr) << c.style;
    }
    // The two yellow bold fonts are separate objects, whereas the Alt names further down are
    // second pointers to one font.
    EXPECT_NE(BitmapFont::boldYellow, BitmapFont::boldYellow2);
    EXPECT_EQ(BitmapFont::boldYellow2->style, 4);
    EXPECT_NE(BitmapFont::flyRed, BitmapFont::numberRed);
    EXPECT_EQ(BitmapFont::regularGreyAlt, BitmapFont::regularGrey);
    EXPECT_EQ(BitmapFont::regularWhiteAlt, BitmapFont::regularWhite);
    EXPECT_EQ(BitmapFont::labelYOffset, 1);
    EXPECT_EQ(BitmapFont::regular->color, BitmapFont::styleColor(10));
    // Outlined styles take their text colour from a table function of their own, unlike the plain
    // style 10 above.
    EXPECT_EQ(BitmapFont::flyYellow->color, BitmapFont::outlinedStyleColor(26));
}

// Draws one label to capture the style really used for drawing, then measures with that style, so
// drawing and measuring cannot drift apart unnoticed.
TEST_F(SystemFontTest, MeasuresWithTheEngineFont) {
    const std::string text = "Đăng nhập thành công";
    BitmapFont::regular->drawLabel(g, text, 0, 0, BitmapFont::LEFT);
    ASSERT_EQ(labels().size(), 1u);
    const engine::LabelStyle style = labels()[0].style;
    EXPECT_EQ(style.fontSize, BitmapFont::systemFontSize("chelthm", 2));
    EXPECT_EQ(style.font, BitmapFont::regular->systemFont);

    const engine::Vec2 size = rec.measureText(text, style);
    // The engine measures in device pixels. The width is cut to an int first and then divided by
    // the zoom of 2, so a measured 101.7 gives 50.
    EXPECT_EQ(BitmapFont::regular->getWidth(text), static_cast<int>(size.x) / 2);
    EXPECT_EQ(BitmapFont::regular->getSystemWidth(text), static_cast<int>(size.x) / 2);
    EXPECT_EQ(BitmapFont::regular->oWidth, static_cast<int>(rec.measureText("o", style).x) / 2);

    // The line height is the measured height of "Adg", cut to an int, plus 2. It is kept in device
    // pixels, and getHeight() divides it by the zoom: a measured 20.4 is stored as 22 and returned
    // as 11.
    const int adg = static_cast<int>(rec.measureText("Adg", style).y) + 2;
    // This check has to stand before the first getHeight() call, which fills the field.
    EXPECT_EQ(BitmapFont::regular->height, 0);   // measured on first use
    EXPECT_EQ(BitmapFont::regular->getHeight(), adg / 2);
    EXPECT_EQ(BitmapFont::regular->height, adg);
    // Lines of about the zoom-1 fonts' size keep the layouts' 12-pixel rows.
    EXPECT_GE(BitmapFont::regular->getHeight(), 9);
    EXPECT_LE(BitmapFont::regular->getHeight(), 12);
    EXPECT_LE(BitmapFont::boldLarge->getHeight(), 12);

    // The wrap measures with the same font.
    for (const auto& line : BitmapFont::regular->splitToWidth(text + " " + text, 70))
        EXPECT_LE(BitmapFont::regular->getWidth(line), 70) << line;
}

// With no engine font to load, a font measures zero wide and draws nothing instead of failing.
TEST_F(SystemFontTest, MissingEngineFontFallsBack) {
    std::filesystem::remove(std::filesystem::path(root.path()) / "FontSys");
    setZoom(3);   // no FontSys/x3 cached from init
    BitmapFont font(10);
    EXPECT_EQ(font.systemFont, nullptr);
    EXPECT_EQ(font.oWidth, 0);
    EXPECT_EQ(font.getWidth("abc"), 0);
    // The fallback height is 20 device pixels, which integer division by the zoom of 3 turns into
    // 6.
    EXPECT_EQ(font.getHeight(), 20 / 3);
    font.drawString(g, "abc", 10, 10, BitmapFont::LEFT);
    font.drawHeavy(g, "abc", 10, 10, BitmapFont::LEFT);
    EXPECT_TRUE(labels().empty());
    // With all widths at zero nothing overflows even a width of 5, so the text stays on one line.
    EXPECT_TRUE(font.splitToWidth("ab cd", 5).size() == 1u);
}

// An outlined text is drawn eight times in the outline colour and then once in its own, the last
// pass covering the middle of the others.
TEST_F(SystemFontTest, OutlineIsEightPassesAroundThenTheText) {
    BitmapFont::flyRed->drawString(g, "-120", 50, 40, BitmapFont::LEFT);
    const auto l = labels();
    ASSERT_EQ(l.size(), 9u);
    // The offsets count from the x passed in, while the text itself lands one pixel to the left.
    // Around that place they form a full ring: {0, 0} is the right neighbour, {-2, 0} the left
    // one, {-1, -1} the one above.
    const int around[8][2] = {{0, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}, {-2, -1}, {-2, 1}};
    for (int k = 0; k < 8; ++k) {
        // The added 1 is the label offset. Style 25 has a vertical offset of 0, so nothing is
        // subtracted.
        EXPECT_EQ(at(l[k]), (engine::Vec2{50.0f + around[k][0], 40.0f + around[k][1] + 1})) << k;
        EXPECT_EQ(l[k].color, BitmapFont::outlineColor(25)) << k;
    }
    EXPECT_EQ(at(l[8]), (engine::Vec2{49, 41}));
    EXPECT_EQ(l[8].color, BitmapFont::outlinedStyleColor(25));
    for (const auto& r : l) EXPECT_EQ(r.text, "-120");
}

// Heavy text is the same text drawn at the eight neighbouring places and then at its own, all in
// one colour.
TEST_F(SystemFontTest, HeavyTextIsNinePassesEndingInThePlace) {
    BitmapFont::regular->drawHeavy(g, "Nhận", 50, 40, BitmapFont::LEFT);
    const auto l = labels();
    // The count is asserted first because the loop below indexes nine records.
    ASSERT_EQ(l.size(), 9u);
    const int passes[9][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}, {0, 0}};
    for (int k = 0; k < 9; ++k) {
        // One pass is drawn at (x - 1, y - yOffset), the label one pixel lower.
        EXPECT_EQ(at(l[k]), (engine::Vec2{49.0f + passes[k][0], 40.0f + passes[k][1] - 2 + 1})) << k;
        EXPECT_EQ(l[k].color, BitmapFont::styleColor(10)) << k;
    }
    // Bordered above zoom 1 is the heavy text, the shadow font unused; an outlined font
    // thickens its outline too.
    rec.clearRecords();
    // Each of the nine heavy passes is itself an outlined draw of nine labels, which makes 9 x 9 =
    // 81.
    BitmapFont::flyWhite->drawStringBordered(g, "7", 50, 40, BitmapFont::LEFT, BitmapFont::flyShadow);
    EXPECT_EQ(labels().size(), 81u);
}

// The shadow goes down first so that the text covers it. The shadow font lends its colour, while
// both passes use the drawing font's vertical offset of 2: the shadow lands at y 40 and the text
// at 39.
TEST_F(SystemFontTest, ShadowPassIsOneLowerInTheShadowColour) {
    BitmapFont::regularWhite->drawString(g, "Hi", 50, 40, BitmapFont::LEFT, BitmapFont::boldBrown);
    const auto l = labels();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(at(l[0]), (engine::Vec2{49, 40 + 1 - 2 + 1}));
    EXPECT_EQ(l[0].color, BitmapFont::styleColor(5));
    EXPECT_EQ(at(l[1]), (engine::Vec2{49, 40 - 2 + 1}));
    EXPECT_EQ(l[1].color, BitmapFont::styleColor(18));
}

// drawLabel() places a box 240 logical pixels wide and leaves the alignment inside it to the
// engine. The box starts at x for 0, ends at x for 1 and is centred on x for the other values
// tried.
TEST_F(SystemFontTest, LabelBoxByAlignment) {
    const struct {
        int align;
        engine::TextAnchor anchor;
        float left;
    } cases[] = {
        {0, engine::TextAnchor::UpperLeft, 100},
        {1, engine::TextAnchor::UpperRight, 100 - 240},
        {2, engine::TextAnchor::UpperCenter, 100 - 120},
        {3, engine::TextAnchor::UpperCenter, 100 - 120},
        {9, engine::TextAnchor::UpperCenter, 100 - 120},
    };
    for (const auto& c : cases) {
        // Clearing the records lets each case find its own label at index 0.
        rec.clearRecords();
        BitmapFont::boldBlue->drawLabel(g, "OK", 100, 30, c.align);
        ASSERT_EQ(labels().size(), 1u);
        const auto r = labels()[0];
        EXPECT_EQ(r.style.alignment, c.anchor) << c.align;
        // Records hold device pixels: for alignment 1 the box starts at 100 - 240 = -140, recorded
        // as -280.
        EXPECT_EQ(r.screen.x, c.left * 2) << c.align;
        // Just the label offset of 1 is added here. The font's own vertical offset and the
        // one-pixel shift to the left belong to drawString().
        EXPECT_EQ(r.screen.y, (30 + 1) * 2) << c.align;
        EXPECT_EQ(r.screen.w, 480) << c.align;
    }
}

// The number of labels tells how a kind is drawn: 9 for one outlined text, 81 for the heavy form,
// and 0 for a kind that is not known.
TEST_F(SystemFontTest, FloatingTextKinds) {
    const struct {
        int kind;
        size_t labels;
    } cases[] = {
        {BitmapFont::FLY_RED, 9},            // outline and text
        {BitmapFont::FLY_YELLOW_EDGED, 81},  // heavy: nine outlined passes
        {BitmapFont::FLY_WHITE_GREY, 81},
        {BitmapFont::FLY_BLUE_EDGED, 81},
        {11, 0},
    };
    for (const auto& c : cases) {
        rec.clearRecords();
        BitmapFont::drawFlyText(g, c.kind, "+5", 100, 100);
        EXPECT_EQ(labels().size(), c.labels) << c.kind;
        for (const auto& r : labels()) EXPECT_EQ(r.style.alignment, engine::TextAnchor::UpperCenter);
    }
}

TEST_F(SystemFontTest, QuickSlotsDrawTheFloatingTextsInViewOnly) {
    WorldScreen::camX = 0;
    WorldScreen::camY = 0;
    WorldScreen::viewWidth = 240;
    WorldScreen::viewHeight = 320;
    // The slots are static and outlive a test, so all are freed first. An age of -1 marks a free
    // slot.
    WorldScreen::flyTextAge.fill(-1);
    // Each row that must stay undrawn has one reason for it: a free slot, an x of 500 against a
    // view 240 wide, or an unknown kind.
    const struct {
        const char* text;
        int32_t kind, x, y, age;
    } slots[] = {
        {"in view", BitmapFont::FLY_RED, 50, 60, 0},
        {"free slot", BitmapFont::FLY_RED, 50, 60, -1},
        {"out of view", BitmapFont::FLY_RED, 500, 60, 3},
        {"unknown kind", 99, 50, 60, 3},
        {"edged", BitmapFont::FLY_WHITE_EDGED, 80, 90, 1},
    };
    // The bound is the number of rows above and has to grow with them.
    for (size_t i = 0; i < 5; ++i) {
        WorldScreen::flyTexts[i] = slots[i].text;
        WorldScreen::flyTextColor[i] = slots[i].kind;
        WorldScreen::flyTextX[i] = slots[i].x;
        WorldScreen::flyTextY[i] = slots[i].y;
        WorldScreen::flyTextAge[i] = slots[i].age;
    }
    GraphicsContext g;
    SysUtil::paintQuickSlots(g);
    // One floating text leaves 9 or 81 labels in a row, so runs of equal text are folded into one
    // entry. This needs neighbouring slots to hold different texts.
    std::vector<std::string> drawn;
    for (const auto& r : rec.of(Kind::Label))
        if (drawn.empty() || drawn.back() != r.text) drawn.push_back(r.text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"in view", "edged"}));
}

}  // namespace
}  // namespace fonttest
