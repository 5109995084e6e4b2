/*
 * Checks a texture's pixel layout, its bounds rules, its PNG decoding and encoding, and its id and
 * version counters. PNG input is built by hand: makePng packs the rows into a zlib stream and
 * passes each part to chunk, which adds length and checksum. kTopDown lists the top row first
 * while block access counts rows from the bottom, so the tests either compare through rawTopDown
 * or convert the row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/Texture.h"

namespace {

using engine::Rgba8;
using engine::Texture;

// A minimal PNG writer (stored deflate blocks), independent of the engine's codec, so decoding
// is checked against bytes whose layout we know: rows top first, RGBA 8 bits.
uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

// The length counts the data alone, while the checksum covers the type and the data. type must
// point at four characters or more.
void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// topDown must hold w * h pixels. All rows go into one stored block with a 16-bit length, so h *
// (1 + 4 * w) may not exceed 65535; 3 x 2 needs 26 bytes.
std::vector<uint8_t> makePng(int w, int h, const std::vector<Rgba8>& topDown) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < w; ++x) {
            const Rgba8& p = topDown[static_cast<size_t>(y) * w + x];
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    std::vector<uint8_t> z{0x78, 0x01, 0x01};  // zlib header, one final stored block
    const auto len = static_cast<uint16_t>(raw.size());
    // Length and its complement, low byte first: 26 gives 1A 00 E5 FF.
    z.insert(z.end(), {static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(~len),
                       static_cast<uint8_t>(~len >> 8)});
    z.insert(z.end(), raw.begin(), raw.end());
    uint32_t a = 1, b = 0;
    // Adler-32 over the uncompressed rows; b must add the a just updated, so the order of the two
    // halves matters.
    for (uint8_t c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

// 3 x 2, top row first, with transparent and half-transparent pixels.
const std::vector<Rgba8> kTopDown = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
    {10, 20, 30, 0},  {200, 100, 50, 128}, {255, 255, 255, 1},
};

TEST(TextureTest, NewTextureIsTransparentAndNegativeSizesCountAsZero) {
    Texture t(3, 2);
    EXPECT_EQ(t.getPixels(), std::vector<Rgba8>(6, Rgba8{}));
    Texture empty(-4, 5);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.getPixel(0, 0), Rgba8{});
}

TEST(TextureTest, RowsCountFromTheBottomAndBlocksStartWithTheBottomRow) {
    Texture t(3, 2);
    // First three values form the bottom row.
    std::vector<Rgba8> bottomFirst(kTopDown.begin() + 3, kTopDown.end());
    bottomFirst.insert(bottomFirst.end(), kTopDown.begin(), kTopDown.begin() + 3);
    t.setPixels(bottomFirst);
    EXPECT_EQ(t.getPixel(0, 1), kTopDown[0]);  // top-left
    EXPECT_EQ(t.getPixel(2, 0), kTopDown[5]);  // bottom-right
    EXPECT_EQ(t.rawTopDown(), kTopDown);

    EXPECT_EQ(t.getPixels(1, 0, 2, 2), (std::vector<Rgba8>{kTopDown[4], kTopDown[5], kTopDown[1], kTopDown[2]}));
    t.setPixels(1, 1, 1, 1, {Rgba8{9, 9, 9, 9}});
    EXPECT_EQ(t.rawTopDown()[1], (Rgba8{9, 9, 9, 9}));
}

TEST(TextureTest, SinglePixelsClampReadsAndIgnoreWritesOutside) {
    Texture t(2, 2);
    t.setPixel(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(t.getPixel(5, 9), (Rgba8{1, 2, 3, 4}));
    t.setPixel(2, 0, {7, 7, 7, 7});
    t.setPixel(-1, 0, {7, 7, 7, 7});
    EXPECT_EQ(t.getPixels(), (std::vector<Rgba8>{{}, {}, {}, {1, 2, 3, 4}}));
}

TEST(TextureTest, BlocksOutsideTheTextureOrShortInputThrow) {
    Texture t(4, 3);
    // {3, 0, 2, 1} ends at column 5 of 4 and {0, 2, 1, 2} at row 4 of 3. Even an empty block must
    // start inside or on the edge: {5, 0, 0, 0} throws, while (4, 3, 0, 0) below does not.
    const std::array<std::array<int, 4>, 7> bad = {{
        {-1, 0, 1, 1}, {0, -1, 1, 1}, {3, 0, 2, 1}, {0, 2, 1, 2}, {0, 0, -1, 1}, {5, 0, 0, 0}, {0, 0, 4, 4},
    }};
    for (const auto& b : bad) {
        EXPECT_THROW(t.getPixels(b[0], b[1], b[2], b[3]), std::out_of_range) << b[0] << "," << b[1];
        // 16 values suffice for the largest block, 4 x 4, so the throw comes from the position or
        // size and not from short input.
        EXPECT_THROW(t.setPixels(b[0], b[1], b[2], b[3], std::vector<Rgba8>(16)), std::out_of_range);
    }
    EXPECT_THROW(t.setPixels(0, 0, 2, 2, std::vector<Rgba8>(3)), std::out_of_range);
    EXPECT_NO_THROW(t.getPixels(4, 3, 0, 0));
}

TEST(TextureTest, PngDecodesWithItsTopRowAsTheTopRow) {
    Texture t(1, 1);
    const uint64_t before = t.version();
    ASSERT_TRUE(t.loadImage(makePng(3, 2, kTopDown)));
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.height(), 2);
    EXPECT_EQ(t.rawTopDown(), kTopDown);
    EXPECT_EQ(t.getPixel(0, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_GT(t.version(), before);  // a decoded picture is ready to draw
}

TEST(TextureTest, EncodedPngIsLosslessAndKeepsOrientation) {
    Texture t(1, 1);
    ASSERT_TRUE(t.loadImage(makePng(3, 2, kTopDown)));
    const std::vector<uint8_t> png = t.encodePng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Texture back(1, 1);
    ASSERT_TRUE(back.loadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.rawTopDown(), kTopDown);
    EXPECT_TRUE(Texture(0, 0).encodePng().empty());
}

TEST(TextureTest, BytesThatAreNoPictureLeaveTheTextureAsItWas) {
    Texture t(2, 1);
    t.setPixel(0, 0, {5, 5, 5, 5});
    std::vector<uint8_t> junk = makePng(3, 2, kTopDown);
    junk.resize(20);  // cut inside IHDR
    EXPECT_FALSE(t.loadImage(junk));
    EXPECT_FALSE(t.loadImage(std::vector<uint8_t>{}));
    EXPECT_FALSE(t.loadImage(nullptr, 10));
    // A header declaring 5000 x 5000 pixels is refused before anything is decoded.
    std::vector<uint8_t> huge = makePng(1, 1, {Rgba8{1, 2, 3, 4}});
    // Bytes 16 to 19 hold the width and 20 to 23 the height, after 8 bytes of signature, 4 of
    // length and 4 of type; 0x1388 is 5000.
    for (int i : {16, 20}) huge[i] = 0, huge[i + 1] = 0, huge[i + 2] = 0x13, huge[i + 3] = 0x88;
    EXPECT_FALSE(t.loadImage(huge));
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.getPixel(0, 0), (Rgba8{5, 5, 5, 5}));
}

TEST(TextureTest, IdsAreUniqueAndApplyBumpsTheVersion) {
    Texture a(1, 1), b(1, 1);
    EXPECT_NE(a.id(), b.id());
    const uint64_t v = a.version();
    a.apply();
    EXPECT_GT(a.version(), v);
    // The constructor throws for a size it refuses, where loadImage returns false.
    EXPECT_THROW(Texture(100000, 1), std::length_error);
}

}  // namespace
