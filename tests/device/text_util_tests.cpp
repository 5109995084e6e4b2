/*
 * Checks text helpers that take UTF-8 strings but count and index in UTF-16 units. Lengths,
 * indexes and substring bounds therefore differ from byte offsets, and a character above U+FFFF
 * takes two. Input that cannot be converted turns into U+FFFD, while a bad index throws and a bad
 * number gives no value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include <stdexcept>
#include <string>

#include "device/TextUtil.h"

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";
const std::string kGrin = "\xF0\x9F\x98\x80";   // U+1F600, two UTF-16 units

TEST(TextUtilTest, LengthCountsUtf16Units) {
    struct Case {
        std::string text;
        int32_t units;
    } cases[] = {
        {"", 0}, {"abc", 3}, {"\xC3\xA0", 1}, {"Vi\xE1\xBB\x87t", 4}, {kGrin, 2}, {"a" + kGrin + "b", 4},
        {"\xC3", 1},   // broken byte: one replacement character
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtil::utf16Length(c.text), c.units) << c.text;
}

TEST(TextUtilTest, CharAtAndSubstringByUnits) {
    // Seven bytes and a 'z' make 5 units, at indexes 0 to 4. Index 5 is outside for charAt but is
    // a legal start for substring, which then returns an empty text.
    const std::string text = "a\xC3\xA0" + kGrin + "z";   // a, U+00E0, pair, z
    EXPECT_EQ(TextUtil::charAt(text, 1), u'\u00E0');
    EXPECT_EQ(TextUtil::charAt(text, 2), static_cast<char16_t>(0xD83D));
    EXPECT_EQ(TextUtil::charAt(text, 3), static_cast<char16_t>(0xDE00));
    EXPECT_EQ(TextUtil::charAt(text, 4), u'z');
    EXPECT_THROW(TextUtil::charAt(text, 5), std::out_of_range);
    EXPECT_THROW(TextUtil::charAt(text, -1), std::out_of_range);

    EXPECT_EQ(TextUtil::substring(text, 1, 2), "\xC3\xA0");
    EXPECT_EQ(TextUtil::substring(text, 2, 4), kGrin);
    EXPECT_EQ(TextUtil::substring(text, 4), "z");
    EXPECT_EQ(TextUtil::substring(text, 5), "");
    EXPECT_EQ(TextUtil::substring(text, 2, 3), kReplacement);   // half a pair
    EXPECT_THROW(TextUtil::substring(text, 3, 2), std::out_of_range);
    EXPECT_THROW(TextUtil::substring(text, 0, 6), std::out_of_range);
    EXPECT_THROW(TextUtil::substring(text, -1, 1), std::out_of_range);
}

TEST(TextUtilTest, ConversionsReplaceWhatCannotBeEncoded) {
    const std::string text = "x\xC3\xA0" + kGrin;
    EXPECT_EQ(TextUtil::toUtf8(TextUtil::toUtf16(text)), text);
    EXPECT_EQ(TextUtil::toUtf16("a\x80"), std::u16string(u"a\uFFFD"));
    // Built unit by unit, as a literal cannot name a lone surrogate. Low before high does not form
    // a pair, so each is replaced on its own.
    const std::u16string lone{u'a', static_cast<char16_t>(0xDC00), static_cast<char16_t>(0xD800)};
    EXPECT_EQ(TextUtil::toUtf8(lone), "a" + kReplacement + kReplacement);
    EXPECT_EQ(TextUtil::validUtf8("ok\xFF"), "ok" + kReplacement);
}

// The whole text must be a number: blanks, trailing letters and a bare sign give none, and so does
// 2147483648, one above the int32_t maximum.
TEST(TextUtilTest, ParseIntTakesOnlyWholeNumbersThatFit) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},           {"42", 42},        {"-7", -7},          {"+5", 5},
        {"2147483647", 2147483647},            {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},          {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
        {"12a", std::nullopt}, {" 1", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtil::parseInt(c.text), c.value) << c.text;
}

// The last case guards bytes above 0x7F: they are negative in a signed char and must not count as
// controls below the blank.
TEST(TextUtilTest, TrimDropsBlanksAndControlsAtBothEndsOnly) {
    const struct {
        std::string text, trimmed;
    } cases[] = {
        {"", ""}, {"   ", ""}, {"a", "a"}, {" \t a b \r\n", "a b"}, {std::string("\0x\x1f", 3), "x"},
        {"\xc3\xa9 ", "\xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtil::trim(c.text), c.trimmed) << c.text;
}

}  // namespace
