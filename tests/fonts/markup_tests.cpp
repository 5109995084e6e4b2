// Line colour codes: "|code|text" and "|code|number|text", read defensively.
#include "font_test_support.h"

namespace fonttest {
namespace {

// Splitting on the bar gives three fields for "|3|text" and four for "|1|2|text". The last field
// is the text, and the code is read even when the field count makes the whole line show.
TEST(LineMarkup, Readings) {
    using Opt = std::optional<int32_t>;
    // A field that does not parse in full as an int32 leaves its optional empty, but the markup is
    // still stripped: "|x|not a code" shows "not a code". "x|3|y" also has three fields, yet it
    // stays whole because its first field is not empty.
    const struct {
        std::string line;
        std::string text;
        Opt code;
        Opt number;
    } cases[] = {
        {"plain", "plain", std::nullopt, std::nullopt},
        {"", "", std::nullopt, std::nullopt},
        {"|3|Hết hạn", "Hết hạn", 3, std::nullopt},
        {"|1|2|centred", "centred", 1, 2},        // the code is the second field, not the third
        {"|-1|x", "x", -1, std::nullopt},
        {"|0|", "", 0, std::nullopt},
        {"|x|not a code", "not a code", std::nullopt, std::nullopt},
        {"| 3|spaced", "spaced", std::nullopt, std::nullopt},
        {"||empty code", "empty code", std::nullopt, std::nullopt},
        {"|99999999999|too big", "too big", std::nullopt, std::nullopt},
        {"|2147483647|max", "max", 2147483647, std::nullopt},
        {"|-2147483648|min", "min", -2147483647 - 1, std::nullopt},
        {"|4|y|bad number", "bad number", 4, std::nullopt},
        {"|5", "|5", 5, std::nullopt},              // other field counts show the whole line
        {"|", "|", std::nullopt, std::nullopt},
        {"|2|a|b|c", "|2|a|b|c", 2, std::nullopt},
        {"x|3|y", "x|3|y", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const BitmapFont::LineMarkup m = BitmapFont::readLineMarkup(c.line);
        EXPECT_EQ(m.text, c.text) << c.line;
        EXPECT_EQ(m.code, c.code) << c.line;
        EXPECT_EQ(m.number, c.number) << c.line;
    }
}

TEST(LineMarkup, CodeCarriesOverAndSurvivesBadCodes) {
    // The same variable goes into each call and comes back, so the lines have to be read in order.
    int32_t code = -1;
    const char* lines[] = {"first", "|3|red", "still red", "|abc|junk", "still red too", "|1|2|green", "green"};
    // "|abc|junk" leaves the earlier 3 in place, and "|1|2|green" replaces it with 1, which the
    // plain line after it keeps.
    const int32_t expected[] = {-1, 3, 3, 3, 3, 1, 1};
    for (size_t i = 0; i < std::size(lines); ++i) {
        BitmapFont::readLineMarkup(lines[i], code);
        EXPECT_EQ(code, expected[i]) << lines[i];
    }
}

class PaletteTest : public FontTest {};

TEST_F(PaletteTest, FontByCode) {
    tsupport::FontFixture fixture(root.path());
    BitmapFont::init();
    // The table copies the shared pointers when it is built, so init() has to come first. Code 6
    // and the codes outside 0 to 7 give the regular font.
    const struct {
        int32_t code;
        std::shared_ptr<BitmapFont> font;
    } cases[] = {
        {-1, BitmapFont::regular},     {0, BitmapFont::boldBrown},    {1, BitmapFont::boldGreen},
        {2, BitmapFont::boldBlue},     {3, BitmapFont::regularRed},   {4, BitmapFont::regularGreen},
        {5, BitmapFont::regularBlue},  {6, BitmapFont::regular},      {7, BitmapFont::boldRed},
        {8, BitmapFont::regular},      {-2147483647 - 1, BitmapFont::regular},
    };
    // Comparing shared pointers checks for the very same font object, not for an equal-looking
    // one.
    for (const auto& c : cases) EXPECT_EQ(BitmapFont::fontForCode(c.code), c.font) << c.code;
}

}  // namespace
}  // namespace fonttest
