// Word wrap: every glyph of the block font is 5 pixels wide, so a width of 5n holds n units.
#include "font_test_support.h"

namespace fonttest {
namespace {

class WrapTest : public FontTest {
protected:
    // The base set-up runs first, then the font is built with 224 equal widths, so expected lines
    // can be worked out by counting units.
    void SetUp() override {
        FontTest::SetUp();
        font = blockFont(BitmapFont::fullGlyphOrder, std::vector<int>(224, 5));
    }
    std::shared_ptr<BitmapFont> font;
};

// At width 25 five units fit, so "abc def" overflows inside "def" and breaks back at the space. At
// 15 "abc" fills the line and the space is what overflows; it is dropped all the same.
TEST_F(WrapTest, Cases) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* what;
        std::string text;
        int width;
        Lines lines;
    } cases[] = {
        {"two words break at the space, which is dropped", "abc def", 25, {"abc", "def"}},
        {"the space itself overflowing", "abc def", 15, {"abc", "def"}},
        {"the last of two spaces breaks", "ab  cd", 15, {"ab ", "cd"}},
        {"a long word breaks before the unit that does not fit", "abcdefgh", 15, {"abc", "def", "gh"}},
        {"a unit wider than the width stands alone", "ab", 3, {"a", "b"}},
        {"line feeds, an empty line between", "a\n\nb", 100, {"a", "", "b"}},
        {"backspace codes break alike", "a\b\bb", 100, {"a", "", "b"}},
        {"a closing line feed adds no line", "a\n", 100, {"a"}},
        {"a last line of spaces is dropped", "abc\n   ", 100, {"abc"}},
        {"a last line of control codes is as blank", "abc\n\t\x01\x1f", 100, {"abc"}},
        {"spaces alone give nothing", "   ", 100, {}},
        {"the empty text gives nothing", "", 100, {}},
        {"a kept line is not trimmed", "ab cd ", 100, {"ab cd "}},
        {"units, not bytes", "ăn uống", 20, {"ăn", "uống"}},
        {"a broken word resumes with its next unit", "xy abcdef", 20, {"xy", "abcd", "ef"}},
    };
    // Both wrapping calls must give the same lines; they differ in the container returned.
    for (const auto& c : cases) {
        EXPECT_EQ(font->splitToWidth(c.text, c.width), c.lines) << c.what;
        const Vector<std::string> v = font->splitToVector(c.text, c.width);
        EXPECT_EQ(Lines(v.begin(), v.end()), c.lines) << c.what;
    }
}

TEST_F(WrapTest, NoUnitIsLostAndNoLineIsTooWide) {
    const std::string text = "Bạn có chắc muốn rời khỏi bang hội không? Thành viên sẽ mất quyền lợi.";
    // 12 and 57 are not multiples of 5, so the rest is left unused: they hold 2 and 11 units. At
    // 12 most words have to be broken inside.
    for (int width : {12, 30, 57, 100}) {
        const auto lines = font->splitToWidth(text, width);
        std::string joined;
        for (const auto& l : lines) {
            EXPECT_LE(font->getWidth(l), width) << l;
            joined += l;
        }
        // Breaks drop spaces, so both sides are compared without them. Filtering byte by byte is
        // sound, because in UTF-8 the space byte does not occur inside a longer character.
        std::string noSpaces;
        for (char c : text)
            if (c != ' ') noSpaces += c;
        std::string joinedNoSpaces;
        for (char c : joined)
            if (c != ' ') joinedNoSpaces += c;
        EXPECT_EQ(joinedNoSpaces, noSpaces) << width;
    }
}

}  // namespace
}  // namespace fonttest
