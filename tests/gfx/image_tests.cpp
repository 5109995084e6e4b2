/*
 * Checks how images are made, from resource files, byte ranges, RGB arrays and regions of other
 * images, and what they report afterwards. File tests write a real PNG into a temporary resource
 * root and load it back through Image. Textures count rows from the bottom while getRGB and
 * regions count from the top, so many expectations hinge on which of the two is used. Failures
 * differ by source: a missing file throws, and an empty or invalid byte range gives null.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <stdexcept>

#include "device/ByteArrayConverter.h"
#include "engine/Resources.h"
#include "gfx/CachedImage.h"
#include "gfx_fixture.h"
#include "support/Harness.h"

namespace gfxtest {
namespace {

using engine::Rgba8;

// Each test gets its own directory, since the fixture and its dir member are built anew for each
// test, before SetUp points the resource root at it.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::setRoot(dir.path()); }

    // Writes a PNG at root/rel.png and returns its bytes.
    std::vector<uint8_t> png(const std::string& rel, int w, int h, const std::vector<Rgba8>& px) {
        tsupport::writePng(dir.path(), rel, w, h, px);
        // Opened as binary so that no line-ending translation can alter the PNG's bytes.
        std::ifstream f(dir.path() + "/" + rel + ".png", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    tsupport::TempDir dir{"gfx-images"};
};

TEST_F(ImageFiles, LoadsAtExactlyTheGivenPath) {
    const auto px = tsupport::makePixels(5, 3, [](int x, int y) { return Rgba8{uint8_t(x * 50), uint8_t(y * 100), 255, 255}; });
    png("res/x2/mainImage/wait", 5, 3, px);
    auto img = Image::createImage("res/x2/mainImage/wait");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 5);
    EXPECT_EQ(img->height, 3);
    EXPECT_EQ(img->texture->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(img->texture->wrapMode(), engine::WrapMode::Clamp);
    EXPECT_EQ(img->texture->anisoLevel(), 0);
    std::vector<int32_t> out;
    img->getRGB(out, 0, 0, 3, 0, 1, 1);  // column 3 of the top row
    EXPECT_EQ(out.at(0), 150 << 16 | 0 << 8 | 255);
    // Column 4 of row 2 was written as red 4 * 50 = 200 and green 2 * 100 = 200.
    img->getRGB(out, 0, 0, 4, 2, 1, 1);
    EXPECT_EQ(out.at(0), 200 << 16 | 200 << 8 | 255);

    // No zoom folder is added here, and ".png" is not the caller's business.
    try {
        Image::createFromResource("res/mainImage/wait");
        FAIL() << "loaded without the zoom folder";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NULL POINTER EXCEPTION AT Image __createImage res/mainImage/wait");
    }
    // The loader appends the extension itself, so this name would need a file ending in
    // ".png.png".
    EXPECT_THROW(Image::createImage("res/x2/mainImage/wait.png"), std::runtime_error);
}

TEST_F(ImageFiles, LogicalSizeIsTextureSizeOverZoom) {
    png("big", 100, 50, std::vector<Rgba8>(5000, Rgba8{1, 2, 3, 255}));
    auto img = Image::createFromResource("big");
    // Set after loading on purpose: the logical size is worked out when asked for, as 100 / 3 = 33
    // and 50 / 3 = 16, with the remainder dropped.
    GraphicsContext::zoomLevel = 3;
    EXPECT_EQ(img->getWidth(), 33);
    EXPECT_EQ(img->getHeight(), 16);
    EXPECT_EQ(GraphicsContext::getImageWidth(img), 33);
    EXPECT_THROW(GraphicsContext::getImageWidth(nullptr), std::invalid_argument);

    // A default image reports size 0 although it already owns a texture one texel wide.
    Image fresh;
    EXPECT_EQ(fresh.width, 0);
    EXPECT_EQ(fresh.getHeight(), 0);
    EXPECT_EQ(fresh.texture->width(), 1);
}

// A bad range must give null without reading outside the array. Offset and length cannot simply be
// added and compared: 5 + INT_MAX overflows, and INT_MAX + INT_MIN is -1, which would look small
// enough.
TEST_F(ImageFiles, ByteRangeMustLieInsideTheArray) {
    const std::vector<uint8_t> bytes = png("p", 2, 2, std::vector<Rgba8>(4, Rgba8{9, 9, 9, 255}));
    const int32_t n = static_cast<int32_t>(bytes.size());
    std::vector<int8_t> data(5, 0);
    const std::vector<int8_t> s = ByteArrayConverter::toSigned(bytes);
    data.insert(data.end(), s.begin(), s.end());  // the PNG at offset 5, exactly to the end

    struct Case {
        const char* name;
        size_t size;
        int32_t offset, length;
        bool decodes;
    } cases[] = {
        {"exact fit", data.size(), 5, n, true},
        {"one byte short", data.size() - 1, 5, n, false},
        {"negative offset", data.size(), -1, n, false},
        {"negative length", data.size(), 5, -1, false},
        {"offset past the end", data.size(), static_cast<int32_t>(data.size()) + 1, 0, false},
        {"sum that would wrap", data.size(), 5, INT_MAX, false},
        {"huge offset, negative length", data.size(), INT_MAX, INT_MIN, false},
        {"empty range", data.size(), 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cutting the array to the row's size makes the same offset and length run one byte past
        // the end in the "one byte short" row.
        const std::vector<int8_t> arr(data.begin(), data.begin() + static_cast<long>(c.size));
        auto img = Image::createImage(arr, c.offset, c.length);
        EXPECT_EQ(img != nullptr, c.decodes);
        if (img) {
            EXPECT_EQ(img->width, 2);
            EXPECT_EQ(img->texture->getPixel(1, 1), (Rgba8{9, 9, 9, 255}));
        }
    }
}

// No bytes at all give null, but bytes that are not a picture still give an image with a small
// texture, so a null check does not detect undecodable data.
TEST(ImageBytes, EmptyBytesGiveNoneAndNonsenseDoesNotFail) {
    EXPECT_EQ(Image::createFromPng({}), nullptr);
    auto junk = Image::createFromPng({1, 2, 3, 4, 5});
    ASSERT_TRUE(junk);
    EXPECT_EQ(junk->texture->width(), 1);
}

// The array fills the texture from the bottom left, row by row, so value 2 (0xFF0000) lands at (0,
// 1). Full bytes become 254 through the division by 256.
TEST(ImageRgb, ColoursAreByteOver256BottomRowFirst) {
    auto img = Image::createFromRgb({0x7FFFFFFF, 0x000080, 0xFF0000, 0x00FF00}, 2, 2, true);
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->texture->getPixel(0, 0), (Rgba8{254, 254, 254, 255}));  // top byte ignored
    EXPECT_EQ(img->texture->getPixel(1, 0), (Rgba8{0, 0, 128, 255}));
    EXPECT_EQ(img->texture->getPixel(0, 1), (Rgba8{254, 0, 0, 255}));
    std::vector<int32_t> out;
    img->getRGB(out, 0, 0, 0, 1, 1, 1);  // the bottom row, counted from the top
    EXPECT_EQ(out.at(0), 0xFEFEFE);
    // Three values cannot fill 2 x 2 texels; like the read at column 2 of a two-column image
    // below, this throws instead of being cut short.
    EXPECT_THROW(Image::createFromRgb({1, 2, 3}, 2, 2, false), std::out_of_range);
    EXPECT_THROW(img->getRGB(out, 0, 0, 2, 0, 1, 1), std::out_of_range);
}

// Only transform 2 changes the copy; 5, which turns a region when it is drawn, copies the columns
// unchanged here.
TEST(ImageRegion, CopiesFromTheTopLeftAndMirrorsOnTransform2) {
    auto src = codedImage(6, 4);
    struct Case {
        int32_t transform;
        std::vector<int> columns;
    } cases[] = {{0, {1, 2, 3, 4}}, {2, {4, 3, 2, 1}}, {5, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        auto r = Image::createTransformedRegion(src, 1, 1, 4, 2, c.transform);
        ASSERT_EQ(r->width, 4);
        ASSERT_EQ(r->height, 2);
        EXPECT_EQ(r->texture->filterMode(), engine::FilterMode::Point);
        for (int i = 0; i < 4; ++i) {
            // Texture row 1 is the upper row of the copy, hence source row 1; texture row 0 is
            // source row 2.
            EXPECT_EQ(r->texture->getPixel(i, 1), codedTexel(c.columns[i], 1)) << c.transform << " col " << i;
            EXPECT_EQ(r->texture->getPixel(i, 0), codedTexel(c.columns[i], 2)) << c.transform << " col " << i;
        }
    }
}

// The two constructors start differently: without an image the last use is -1, with one it is 0.
TEST(CachedImageRecord, Constructors) {
    CachedImage none;
    EXPECT_EQ(none.image, nullptr);
    EXPECT_EQ(none.sizeCode, 1);
    EXPECT_EQ(none.lastUseSeconds, -1);
    EXPECT_EQ(none.retryCountdown, 0);
    auto img = std::make_shared<Image>();
    CachedImage some(img, 3);
    EXPECT_EQ(some.image, img);
    EXPECT_EQ(some.sizeCode, 3);
    EXPECT_EQ(some.lastUseSeconds, 0);
}

}  // namespace
}  // namespace gfxtest
