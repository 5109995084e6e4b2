/*
 * Checks the text formatting, replacement, random number and byte array helpers of FormatUtil.
 * Most tests run a table of inputs picked at the points where the output changes form, with the
 * int32 or int64 extremes added where overflow could occur. The byte array tests build their input
 * with one helper that writes a declared length and then a separately chosen number of bytes, so
 * the two can disagree. The same input is read straight from a ByteReader and as the payload of a
 * message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "device/ByteReader.h"
#include "device/ByteWriter.h"
#include "device/FormatUtil.h"
#include "net/NetMessage.h"

namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Groups after the first are padded with zeros: 1000005 splits into 1, 000 and 005. Negative
// amounts are written down to -999, and from -1000 on the result is empty.
TEST(FormatMoneyTest, GroupsOfThreeAndTheNegativeCutOff) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {1001, "1.001"},
        {1010, "1.010"},
        {1100, "1.100"},
        {100000, "100.000"},
        {1000005, "1.000.005"},
        {1234567, "1.234.567"},
        {1000000000, "1.000.000.000"},
        {std::numeric_limits<int64_t>::max(), "9.223.372.036.854.775.807"},
        {-5, "-5"},
        {-999, "-999"},
        {-1000, ""},
        {std::numeric_limits<int64_t>::min(), ""},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatUtil::formatMoney(amount), text) << amount;
}

TEST(CalendarTextTest, UtcDateHourAndUtc7Clock) {
    // formatTimeLeft() takes seconds since 1970 in UTC. Times before that round down to the hour
    // they lie in, so -1 is the last hour of 1969.
    EXPECT_EQ(FormatUtil::formatTimeLeft(0), "1/1/1970 0h");
    EXPECT_EQ(FormatUtil::formatTimeLeft(86400 + 3600 * 13), "2/1/1970 13h");
    EXPECT_EQ(FormatUtil::formatTimeLeft(3599), "1/1/1970 0h");   // minutes are not shown
    EXPECT_EQ(FormatUtil::formatTimeLeft(-1), "31/12/1969 23h");
    EXPECT_EQ(FormatUtil::formatTimeLeft(kIntMax), "19/1/2038 3h");

    // longToText() takes milliseconds and shows the clock at UTC+7, so 0 reads as seven o'clock
    // and 17 hours later it is midnight.
    EXPECT_EQ(FormatUtil::longToText(0), "7h0m");
    EXPECT_EQ(FormatUtil::longToText(59999), "7h0m");
    EXPECT_EQ(FormatUtil::longToText(61000), "7h1m");
    EXPECT_EQ(FormatUtil::longToText(17LL * 3600 * 1000), "0h0m");   // the UTC+7 day has turned
    EXPECT_EQ(FormatUtil::longToText(-7LL * 3600 * 1000), "0h0m");
    // the far end of the range must not overflow
    EXPECT_NO_THROW(FormatUtil::longToText(std::numeric_limits<int64_t>::max()));
}

// One duration with the text expected from each of the three formats.
struct DurationCase {
    int32_t seconds;
    const char* clock;   // numberToText
    const char* units;   // numberToText2
    const char* whole;   // numberToText3
};

// Hours start at 3660 seconds and days at 90000, when the smaller unit reaches 1. Up to then the
// larger count runs on, so 3600 is "60:00" and 89999 is "24h59'".
TEST(DurationTextTest, ThreeFormatsAtTheirBoundaries) {
    const DurationCase cases[] = {
        {0, "00:00", "0s", "1ph"},
        {9, "00:09", "9s", "1ph"},
        {59, "00:59", "59s", "1ph"},
        {60, "01:00", "1ph", "1ph"},   // a full minute reads as a minute
        {61, "01:01", "1ph", "1ph"},
        {75, "01:15", "1ph", "1ph"},
        {150, "02:30", "2ph", "2ph"},
        {3600, "60:00", "60ph", "60ph"},
        {3659, "60:59", "60ph", "60ph"},
        {3660, "1h1'", "1h1'", "1h1'"},
        {7320, "2h2'", "2h2'", "2h2'"},
        {89999, "24h59'", "24h59'", "24h59'"},
        {90000, "1d1h", "1d1h", "1d1h"},
        {90061, "1d1h", "1d1h", "1d1h"},
        {3 * 86400 + 5 * 3600, "3d5h", "3d5h", "3d5h"},
        {kIntMax, "24855d3h", "24855d3h", "24855d3h"},
        {-1, "00:00", "0s", "1ph"},   // a countdown run past its end
        {kIntMin, "00:00", "0s", "1ph"},
    };
    // The formats differ below 3660 seconds alone: for 59 they give "00:59", "59s" and "1ph", the
    // last not going below one minute.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtil::numberToText(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(FormatUtil::numberToText2(c.seconds), c.units) << c.seconds;
        EXPECT_EQ(FormatUtil::numberToText3(c.seconds), c.whole) << c.seconds;
    }
}

// The search goes on after the text just replaced: in "aaa" the first two letters become "b" and
// the third is left over. An empty search text changes nothing.
TEST(ReplaceTest, NonOverlappingLeftToRight) {
    struct Case {
        const char *text, *from, *to, *expected;
    };
    const Case cases[] = {
        {"a.b.c", ".", ",", "a,b,c"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "x", "y", "abc"},
        {"a", "a", "aa", "aa"},   // the new text is not searched again
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"Tiền #", "#", "5", "Tiền 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtil::replace(c.text, c.from, c.to), c.expected) << c.text;
}

TEST(RandomTest, StaysBelowTheBound) {
    // The bound is exclusive, so a bound of 1 leaves 0 as the sole result.
    EXPECT_EQ(FormatUtil::random(1), 0);
    for (int i = 0; i < 100; ++i) {
        const int32_t r = FormatUtil::random(10);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 10);
    }
}

// Writes the length as given, even if it is negative or does not match, followed by bytes counting
// up from 1.
ByteReader::Bytes lengthThen(int32_t length, int32_t bytesPresent) {
    ByteWriter w;
    w.writeInt(length);
    for (int32_t i = 0; i < bytesPresent; ++i) w.writeByte(i + 1);
    return w.getData();
}

TEST(ReadByteArrayTest, DeclaredLengthIsCheckedAgainstTheBytesPresent) {
    struct Case {
        int32_t length, present;
        bool ok;
    };
    const Case cases[] = {
        {3, 3, true},
        {3, 5, true},   // the rest stays for the next read
        {0, 0, true},
        {5, 3, false},
        {-1, 3, false},
        {kIntMax, 3, false},   // must fail without trying to allocate 2 GB
        {kIntMin, 0, false},
    };
    for (const auto& c : cases) {
        // The length is compared with what is left in the reader before anything is allocated, so
        // a wrong one gives an empty optional.
        ByteReader r(lengthThen(c.length, c.present));
        const auto bytes = FormatUtil::readByteArray(r);
        // This has to be an assertion, since the lines below dereference the optional.
        ASSERT_EQ(bytes.has_value(), c.ok) << c.length << " of " << c.present;
        if (!c.ok) continue;
        ASSERT_EQ(bytes->size(), static_cast<size_t>(c.length));
        // The payload starts at 1, so a result that began inside the length field would not match.
        for (int32_t i = 0; i < c.length; ++i) EXPECT_EQ((*bytes)[static_cast<size_t>(i)], i + 1);
        // Just the declared bytes are consumed: with 3 declared and 5 present, 2 remain.
        EXPECT_EQ(r.available(), c.present - c.length);
    }
}

TEST(ReadByteArrayTest, TooShortForTheLengthItself) {
    // Three bytes are one short of the four that the length takes.
    ByteReader r(ByteReader::Bytes{0, 0, 1});
    EXPECT_FALSE(FormatUtil::readByteArray(r).has_value());
}

TEST(ReadAllBytesTest, ReadsTheMessagePayload) {
    NetMessage ok(-111, lengthThen(2, 2));
    const auto bytes = FormatUtil::readAllBytes(ok);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (ByteReader::Bytes{1, 2}));

    // The message declares 1000 bytes but carries 2, and the check has to hold for a payload as
    // well.
    NetMessage lying(-111, lengthThen(1000, 2));
    EXPECT_FALSE(FormatUtil::readAllBytes(lying).has_value());

    NetMessage outgoing(-111);   // built for sending: nothing to read
    EXPECT_FALSE(FormatUtil::readAllBytes(outgoing).has_value());
}

}  // namespace
