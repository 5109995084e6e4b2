/*
 * Fixes how GameMath cuts a string at a separator and how it shortens an amount of money to a unit
 * with one or two decimals. The splitting tests need no setup. The money tests depend on the unit
 * names in the static UiText fields, which their fixture sets before each test, so a test may
 * change them freely.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "device/GameMath.h"
#include "ui/UiText.h"

namespace {

using Parts = std::vector<std::string>;

// A text with n separators gives n + 1 parts, empty ones included. Matches are taken from the left
// without overlap, so "aaa" cut at "aa" leaves "" and "a". The index puts that many empty parts in
// front: "x|y" with 2 gives four parts.
TEST(SplitTest, Cases) {
    struct Case {
        std::string text, separator;
        int32_t index;
        Parts expected;
    };
    const Case cases[] = {
        {"a/b/c", "/", 0, {"a", "b", "c"}},
        {"a/", "/", 0, {"a", ""}},
        {"", "/", 0, {""}},
        {"/a", "/", 0, {"", "a"}},
        {"//", "/", 0, {"", "", ""}},
        {"abc", "/", 0, {"abc"}},
        {"ab::cd::", "::", 0, {"ab", "cd", ""}},
        {"aaa", "aa", 0, {"", "a"}},
        {"x|y", "|", 2, {"", "", "x", "y"}},
        {"Tấn công|Phòng thủ", "|", 0, {"Tấn công", "Phòng thủ"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMath::split(c.text, c.separator, c.index), c.expected) << c.text;
    }
}

// Each number is followed by a separator, so 200000 of them leave one empty part at the end. Part
// i holds i % 10, hence "7" at 123457.
TEST(SplitTest, ManySeparators) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += std::to_string(i % 10) + ";";
    const Parts parts = GameMath::split(text, ";", 0);
    ASSERT_EQ(parts.size(), 200001u);
    EXPECT_EQ(parts[0], "0");
    EXPECT_EQ(parts[123457], "7");
    EXPECT_EQ(parts[199999], "9");
    EXPECT_EQ(parts[200000], "");
}

TEST(SplitTest, BadArgumentsThrow) {
    EXPECT_THROW(GameMath::split("abc", "", 0), std::invalid_argument);
    EXPECT_THROW(GameMath::split("abc", "/", -1), std::invalid_argument);
}

class MoneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiText::mil = "mil";
        UiText::bil = "bil";
    }
};

struct MoneyCase {
    int64_t value;
    const char* text;
};

// Digits are cut, not rounded, and a zero decimal is dropped: 1099999 is still "1mil". Amounts
// under a million, negative ones included, stay plain.
TEST_F(MoneyTest, OneDecimal) {
    const MoneyCase cases[] = {
        {-5000000, "-5000000"},   {0, "0"},
        {999999, "999999"},       {1000000, "1mil"},
        {1050000, "1mil"},        {1099999, "1mil"},
        {1100000, "1,1mil"},      {1234567, "1,2mil"},
        {999999999, "999,9mil"},  {1000000000, "1bil"},
        {1099999999, "1bil"},     {2500000000, "2,5bil"},
        {INT64_MAX, "9223372036,8bil"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameMath::formatMoney(c.value), c.text) << c.value;
}

// Here units begin at 10000. A leading zero in the decimals stays and a trailing one goes: 10010
// gives "10,01k" and 12300 gives "12,3k". 12345 is cut to "12,34k".
TEST_F(MoneyTest, TwoDecimals) {
    const MoneyCase cases[] = {
        {-20000, "-20000"},       {9999, "9999"},
        {10000, "10k"},           {10009, "10k"},
        {10010, "10,01k"},        {10100, "10,1k"},
        {10109, "10,1k"},         {10110, "10,11k"},
        {12005, "12k"},           {12050, "12,05k"},
        {12300, "12,3k"},         {12345, "12,34k"},
        {999999, "999,99k"},      {1000000, "1mil"},
        {1009999, "1mil"},        {1010000, "1,01mil"},
        {1050000, "1,05mil"},     {1200000, "1,2mil"},
        {1234567, "1,23mil"},     {1000000000, "1bil"},
        {1009999999, "1bil"},     {1010000000, "1,01bil"},
        {1500000000, "1,5bil"},   {2345678901, "2,34bil"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameMath::formatMoneyLong(c.value), c.text) << c.value;
}

// The names change after SetUp, so this fails if the formatting keeps a copy of them from an
// earlier call.
TEST_F(MoneyTest, UnitsFollowTheTextTable) {
    UiText::mil = "Tr";
    UiText::bil = "Tỉ";
    EXPECT_EQ(GameMath::formatMoney(1234567), "1,2Tr");
    EXPECT_EQ(GameMath::formatMoney(2500000000), "2,5Tỉ");
    EXPECT_EQ(GameMath::formatMoneyLong(1234567), "1,23Tr");
    EXPECT_EQ(GameMath::formatMoneyLong(1500000000), "1,5Tỉ");
}

}  // namespace
