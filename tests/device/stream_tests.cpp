/*
 * Pins the byte format that ByteReader and ByteWriter share: big-endian integers, strings led by a
 * two-byte count, and the exact behaviour at the end of the data. Reader tests feed hand-written
 * bytes in and check value and position; writer tests compare getData() with expected bytes or
 * hand it to a reader. Refused operations are checked for leaving the stream or target as it was.
 * The output stream and the array converter are covered last, by the same byte comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteArrayConverter.h"
#include "device/ByteOutputStream.h"
#include "device/ByteReader.h"
#include "device/ByteWriter.h"

namespace {

using Bytes = std::vector<int8_t>;

// Takes ints so tests can write 0x80 or 'a' directly; a braced int8_t list would reject 0x80 as a
// narrowing conversion. The cast keeps the bit pattern: 0x80 becomes -128 and 0xFF becomes -1.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<int8_t>(v));
    return out;
}

// One read form with its input. The result is widened to int64_t so that one table holds signed
// and unsigned forms without -1 and 65535 becoming the same value.
struct ReadCase {
    const char* form;
    Bytes data;
    std::function<int64_t(ByteReader&)> read;
    int64_t expected;
};

// The data of a case is exactly as long as its form, so the available() check catches a read of
// the wrong width even when the value happens to match.
TEST(ByteReaderForms, ValuesAtTheirBoundaries) {
    auto byte = [](ByteReader& r) -> int64_t { return r.readByte(); };
    auto ubyte = [](ByteReader& r) -> int64_t { return r.readUnsignedByte(); };
    // True means greater than zero as a signed byte, not merely nonzero: 7F gives 1, while 80
    // (-128) and FF (-1) give 0.
    auto boolean = [](ByteReader& r) -> int64_t { return r.readBoolean(); };
    auto shrt = [](ByteReader& r) -> int64_t { return r.readShort(); };
    // Same two bytes as the signed form, without the sign: 80 01 is 32769 here and 32769 - 65536 =
    // -32767 through readShort.
    auto ushrt = [](ByteReader& r) -> int64_t { return r.readUnsignedShort(); };
    auto int32 = [](ByteReader& r) -> int64_t { return r.readInt(); };
    auto int64 = [](ByteReader& r) -> int64_t { return r.readLong(); };
    // The int 00 00 01 00 fixes the byte order: most significant first gives 256, the reverse
    // would give 65536.
    const std::vector<ReadCase> cases = {
        {"byte 7F", bytes({0x7F}), byte, 127},
        {"byte 80", bytes({0x80}), byte, -128},
        {"byte FF", bytes({0xFF}), byte, -1},
        {"unsigned byte FF", bytes({0xFF}), ubyte, 255},
        {"unsigned byte 80", bytes({0x80}), ubyte, 128},
        {"boolean 01", bytes({0x01}), boolean, 1},
        {"boolean 00", bytes({0x00}), boolean, 0},
        {"boolean 7F", bytes({0x7F}), boolean, 1},
        {"boolean 80", bytes({0x80}), boolean, 0},
        {"boolean FF", bytes({0xFF}), boolean, 0},
        {"short 80 01", bytes({0x80, 0x01}), shrt, -32767},
        {"short 80 00", bytes({0x80, 0x00}), shrt, -32768},
        {"short 7F FF", bytes({0x7F, 0xFF}), shrt, 32767},
        {"short FF FF", bytes({0xFF, 0xFF}), shrt, -1},
        {"unsigned short 80 01", bytes({0x80, 0x01}), ushrt, 32769},
        {"unsigned short FF FF", bytes({0xFF, 0xFF}), ushrt, 65535},
        {"int FF FF FF FE", bytes({0xFF, 0xFF, 0xFF, 0xFE}), int32, -2},
        {"int 80 00 00 00", bytes({0x80, 0, 0, 0}), int32, std::numeric_limits<int32_t>::min()},
        {"int 7F FF FF FF", bytes({0x7F, 0xFF, 0xFF, 0xFF}), int32, std::numeric_limits<int32_t>::max()},
        {"int 00 00 01 00", bytes({0, 0, 1, 0}), int32, 256},
        {"long 80 00 ..", bytes({0x80, 0, 0, 0, 0, 0, 0, 0}), int64, std::numeric_limits<int64_t>::min()},
        {"long FF .. FE", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}), int64, -2},
        {"long 01 .. 08", bytes({1, 2, 3, 4, 5, 6, 7, 8}), int64, 0x0102030405060708LL},
    };
    for (const auto& c : cases) {
        ByteReader reader(c.data);
        EXPECT_EQ(c.read(reader), c.expected) << c.form;
        EXPECT_EQ(reader.available(), 0) << c.form;
    }
}

// The stream carries no type tags, so the reads below must repeat the writes in the same order and
// widths; one mismatch shifts every later value.
TEST(ByteWriterForms, WriteThenReadBack) {
    ByteWriter w;
    w.writeByte(200);     // low 8 bits
    w.writeByte(true);
    w.writeByte(static_cast<int8_t>(-5));
    w.writeShort(-32768);
    w.writeShort(32768);  // low 16 bits
    // Only 0x2345 survives; the leading 1 lies above bit 15 and is dropped without an error.
    w.writeShort(0x12345);
    w.writeInt(std::numeric_limits<int32_t>::min());
    w.writeInt(-2);
    // U+0141 consists of the bytes 01 and 41. Two bytes go out, 00 and 41, so a character above
    // U+00FF does not survive the trip.
    w.writeChar(u'\u0141');
    ByteReader r(w.getData());
    // 200 is 0xC8, and read as signed that is 200 - 256 = -56.
    EXPECT_EQ(r.readByte(), -56);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_EQ(r.readByte(), -5);
    EXPECT_EQ(r.readShort(), -32768);
    EXPECT_EQ(r.readShort(), -32768);
    EXPECT_EQ(r.readUnsignedShort(), 0x2345);
    EXPECT_EQ(r.readInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r.readInt(), -2);
    EXPECT_EQ(r.readByte(), 0x00);   // the character's high byte is not written
    EXPECT_EQ(r.readByte(), 0x41);
    EXPECT_EQ(r.available(), 0);
}

// The count is in UTF-8 bytes, not characters: one accented letter gives 2. An empty string still
// takes the two count bytes.
TEST(ByteWriterForms, StringFormBytes) {
    ByteWriter empty;
    empty.writeUTF("");
    EXPECT_EQ(empty.getData(), bytes({0x00, 0x00}));
    ByteWriter accent;
    accent.writeUTF("\xC3\xA0");   // U+00E0
    EXPECT_EQ(accent.getData(), bytes({0x00, 0x02, 0xC3, 0xA0}));
}

// Each multi-byte form one byte short: the read throws, the position ends one past the
// missing byte, and the stream still works for whoever catches.
TEST(ByteReaderEnd, ReadPastTheEndThrowsAndStaysUsable) {
    struct Short {
        const char* form;
        int size;
        std::function<void(ByteReader&)> read;
    } cases[] = {
        {"short", 2, [](ByteReader& r) { r.readShort(); }},
        {"unsigned short", 2, [](ByteReader& r) { r.readUnsignedShort(); }},
        {"int", 4, [](ByteReader& r) { r.readInt(); }},
        {"long", 8, [](ByteReader& r) { r.readLong(); }},
        {"string count", 2, [](ByteReader& r) { r.readUTF(); }},
    };
    for (const auto& c : cases) {
        // One byte less than the form needs. For the string this leaves a single byte, so the
        // count itself cannot be read.
        const Bytes data(static_cast<size_t>(c.size - 1), 0x11);
        ByteReader r(data);
        // The mark is set at position 0, before the overrun, so that reset() can be shown to
        // recover from it.
        r.mark(100000);
        EXPECT_THROW(c.read(r), std::out_of_range) << c.form;
        // For an int the data holds 3 bytes and the position ends at 4, one beyond the end.
        EXPECT_EQ(r.position(), c.size) << c.form;
        // A single-byte read after the overrun brings the position back to the end.
        EXPECT_THROW(r.readByte(), std::out_of_range) << c.form;
        EXPECT_EQ(r.position(), c.size - 1) << c.form;
        EXPECT_EQ(r.available(), 0) << c.form;
        r.reset();
        EXPECT_EQ(r.readByte(), 0x11) << c.form;
    }
}

TEST(ByteReaderEnd, SingleByteReadsAtTheEnd) {
    ByteReader empty(Bytes{});
    // A plain try block instead of EXPECT_THROW, because the message is compared exactly,
    // including its leading and trailing space.
    try {
        empty.readByte();
        FAIL() << "no failure";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), " loi doc sbyte eof ");
    }
    // A failed single-byte read leaves the position at the end, unlike the multi-byte reads, which
    // leave it one further.
    EXPECT_EQ(empty.position(), 0);
    EXPECT_EQ(empty.available(), 0);
    EXPECT_THROW(empty.readUnsignedByte(), std::out_of_range);
    EXPECT_THROW(empty.readBoolean(), std::out_of_range);

    ByteReader closed(bytes({1, 2, 3}));
    // Closing makes reads fail as at the end of the data, although three bytes were never read.
    closed.close();
    EXPECT_THROW(closed.readByte(), std::out_of_range);
    EXPECT_THROW(closed.readInt(), std::out_of_range);
}

TEST(ByteReaderString, CountsAndLimits) {
    // A declared count beyond the data fails like the byte-by-byte read: at the end.
    ByteReader shortText(bytes({0x00, 0x05, 'a', 'b', 'c'}));
    EXPECT_THROW(shortText.readUTF(), std::out_of_range);
    // The position is 2 count bytes plus the 3 bytes present, not the 7 that the count asked for.
    EXPECT_EQ(shortText.position(), 5);

    // Counts are signed: 0x8000 and above are negative and rejected.
    ByteReader negative(bytes({0xFF, 0xFF, 'a'}));
    // FF FF is a count of -1. The exact exception type is left open here.
    EXPECT_THROW(negative.readUTF(), std::exception);

    // The largest string the form can carry, and what follows it.
    const std::string longest(32767, 'z');
    ByteWriter w;
    w.writeUTF(longest);
    w.writeByte(7);
    const Bytes data = w.getData();
    ASSERT_EQ(data.size(), 2u + 32767u + 1u);
    EXPECT_EQ(data[0], 0x7F);
    EXPECT_EQ(data[1], static_cast<int8_t>(0xFF));
    ByteReader r(data);
    EXPECT_EQ(r.readUTF(), longest);
    EXPECT_EQ(r.readByte(), 7);

    // One byte more could not be read back: refused, nothing written.
    ByteWriter tooLong;
    // The byte written first shows that the refused string leaves earlier output intact and adds
    // not even its count.
    tooLong.writeByte(1);
    EXPECT_THROW(tooLong.writeUTF(std::string(32768, 'z')), std::length_error);
    EXPECT_EQ(tooLong.getData(), bytes({1}));
}

TEST(ByteReaderString, BrokenUtf8BecomesReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";   // U+FFFD
    // A hex escape swallows any hex digits after it, so literals are split where the next letter
    // could be one. The text with a nul needs an explicit length, or it would stop at the nul.
    // Each broken sequence here, up to three bytes long, yields a single replacement character.
    struct Case {
        const char* what;
        std::string raw, expected;
    } cases[] = {
        {"valid mixed", "a\xC3\xA0\xF0\x9F\x98\x80", "a\xC3\xA0\xF0\x9F\x98\x80"},
        {"stray continuation", "a\x80" "b", "a" + R + "b"},
        {"truncated at the end", "ab\xC3", "ab" + R},
        {"truncated before ascii", "\xE2\x82" "x", R + "x"},
        {"overlong nul", "\xC0\x80", R},
        {"encoded surrogate", "\xED\xA0\x80", R},
        {"invalid lead", "\xFF" "z", R + "z"},
        {"nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        // Built by hand so the broken bytes reach the reader unchanged. The texts are at most 7
        // bytes, so the high count byte is 0.
        Bytes data = bytes({0, static_cast<int>(c.raw.size())});
        for (char ch : c.raw) data.push_back(static_cast<int8_t>(ch));
        data.push_back(42);
        ByteReader r(data);
        EXPECT_EQ(r.readUTF(), c.expected) << c.what;
        EXPECT_EQ(r.readByte(), 42) << c.what;   // the count still decides where the string ends
    }
}

TEST(ByteReaderArrays, MarkResetAndBulkReads) {
    ByteReader r(bytes({1, 2, 3, 4, 5}));
    r.readByte();
    // Marks position 1, after the first byte, so the read after reset() yields 2 again.
    r.mark(100000);
    r.readByte();
    r.readByte();
    r.readByte();
    r.reset();
    EXPECT_EQ(r.readByte(), 2);

    // readFully is all or nothing and reports no error, so a caller has to compare available()
    // with the array size itself. The other array read, below, fills what it can and then throws.
    Bytes tooBig(4, 9);
    r.readFully(tooBig);   // 3 left: nothing happens
    EXPECT_EQ(r.available(), 3);
    EXPECT_EQ(tooBig, Bytes(4, 9));
    Bytes exact(3, 0);
    r.readFully(exact);
    EXPECT_EQ(exact, bytes({3, 4, 5}));
    EXPECT_EQ(r.available(), 0);

    ByteReader partial(bytes({7, 8}));
    Bytes three(3, 0);
    EXPECT_THROW(partial.read(three), std::out_of_range);   // reads what there is, then fails
    EXPECT_EQ(three, bytes({7, 8, 0}));

    ByteReader ranged(bytes({1, 2, 3}));
    Bytes target(4, 0);
    // Offset 1, count 2: slots 1 and 2 are filled and the outer slots keep their zeros.
    ranged.read(target, 1, 2);
    EXPECT_EQ(target, bytes({0, 1, 2, 0}));
    ranged.read(target, 0, 0);   // nothing
    EXPECT_EQ(ranged.available(), 1);
    // 3 + 2 exceeds the 4 slots. The range is checked before any byte is taken, which keeps the
    // position.
    EXPECT_THROW(ranged.read(target, 3, 2), std::out_of_range);   // outside the target
    EXPECT_THROW(ranged.read(target, -1, 1), std::out_of_range);
    EXPECT_EQ(ranged.available(), 1);   // nothing consumed by a refused range
}

TEST(ByteReaderArrays, SharesTheArray) {
    auto data = std::make_shared<const Bytes>(bytes({1, 2}));
    ByteReader r(data);
    // Comparing addresses, not contents, proves that no copy was made.
    EXPECT_EQ(r.buffer().get(), data.get());
}

TEST(ByteWriterGrowth, CapacityRule) {
    ByteWriter fresh;
    EXPECT_TRUE(fresh.getData().empty());
    fresh.writeByte(1);
    EXPECT_EQ(fresh.getData().size(), 1u);

    ByteWriter w;
    for (int i = 0; i < 2048; ++i) w.writeByte(i);
    EXPECT_EQ(w.capacity(), 2048);
    w.writeByte(2048);
    // Growth is old capacity plus bytes needed plus 1024: 2048 + 1 + 1024 = 3073.
    EXPECT_EQ(w.capacity(), 3073);
    const Bytes data = w.getData();
    ASSERT_EQ(data.size(), 2049u);
    for (int i = 0; i < 2049; ++i) ASSERT_EQ(data[static_cast<size_t>(i)], static_cast<int8_t>(i)) << i;

    ByteWriter text;
    text.writeUTF(std::string(5000, 'q'));
    // The two count bytes still fit the first 2048, so only the 5000 text bytes enter the growth
    // sum.
    EXPECT_EQ(text.capacity(), 2048 + 5000 + 1024);

    ByteWriter ranged;
    const Bytes src = bytes({1, 2, 3});
    ranged.write(src, 1, 2);
    // A negative count writes nothing and does not throw, unlike a range that runs past the
    // source.
    ranged.write(src, 0, -1);
    EXPECT_EQ(ranged.getData(), bytes({2, 3}));
    EXPECT_THROW(ranged.write(src, 2, 2), std::out_of_range);

    // After close() the data reads as empty, but a further write is an error.
    ranged.close();
    EXPECT_TRUE(ranged.getData().empty());
    EXPECT_THROW(ranged.writeByte(1), std::logic_error);
}

TEST(ByteOutputStreamTest, ForwardsToItsWriter) {
    ByteOutputStream out;
    out.writeByte(-1);
    out.writeShort(0x0102);
    out.writeUTF("ok");
    EXPECT_EQ(out.getBytes(), bytes({0xFF, 1, 2, 0, 2, 'o', 'k'}));
}

TEST(ByteArrayConverterTest, KeepsEveryBitPattern) {
    std::vector<uint8_t> all;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    const Bytes signedBytes = ByteArrayConverter::toSigned(all);
    EXPECT_EQ(signedBytes[255], -1);
    EXPECT_EQ(signedBytes[128], -128);
    EXPECT_EQ(ByteArrayConverter::toUnsigned(signedBytes), all);
}

}  // namespace
