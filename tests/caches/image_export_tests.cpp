// Blended layer images: the tint table, the PNG records, the items that get blends, and an
// image that cannot be encoded.
#include "cache_fixture.h"
#include "device/RecordStore.h"
#include "world/ImageExport.h"

namespace cachetest {
namespace {

// Checks how a base image becomes tinted copies for map items: tintFor picks a factor and colour
// from tile set and layer, blendLayer applies them and stores the result as a PNG record, and
// prepareBlends fills EffectData::images for the placed items. The tests steer this through shared
// statics such as the zoom level, the tile set and the placed items, so these have to be set
// before the call.
class ImageExportTest : public CacheTest {
protected:
    // One colour fills the whole image, so pixel() can judge a result by the single pixel at (0,
    // 0).
    static std::shared_ptr<Image> coloured(int w, int h, engine::Rgba8 c) {
        auto img = Image::createBlank(w, h);
        img->texture->setPixels(std::vector<engine::Rgba8>(static_cast<size_t>(w) * h, c));
        img->texture->apply();
        return img;
    }
    static engine::Rgba8 pixel(const std::shared_ptr<Image>& img) { return img->texture->getPixel(0, 0); }
};

// The factor, not the colour, marks a missing tint: 12/3 expects 0.15 with colour 0, which is a
// real tint, while 12/2 has factor 0 and must give none.
TEST_F(ImageExportTest, TintByTileSetAndLayer) {
    struct Row {
        int tileSet, layer;
        float factor;   // 0: none
        int32_t colour;
    } rows[] = {
        {1, 1, 0.3f, 0x0C5414},   {3, 1, 0.1f, 0x3CB2F7}, {4, 3, 0.1f, 0xE8F0C8},  {4, 2, 0, 0},
        {6, 3, 0.15f, 0x31E8F7},  {8, 1, 0, 0},           {11, 1, 0.2f, 0xE3F0C8}, {11, 3, 0, 0},
        {12, 2, 0, 0},            {12, 3, 0.15f, 0},      {13, 2, 0.3f, 0},        {20, 2, 0.3f, 0},
        {20, 4, 0, 0},            {0, 1, 0, 0},           {-4, 1, 0, 0},           {5, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.tileSet) + "/" + std::to_string(r.layer));
        const auto tint = ImageExport::tintFor(r.tileSet, r.layer);
        ASSERT_EQ(tint.has_value(), r.factor != 0);
        if (!tint) continue;
        EXPECT_FLOAT_EQ(tint->factor, r.factor);
        EXPECT_EQ(tint->colour, r.colour);
    }
}

// blendLayer takes the layer before the image id, so (base, 1, 57) at zoom level 2 writes
// x2blend57layer1. The tile set is not part of that name.
TEST_F(ImageExportTest, BlendIsStoredAsPngUnderItsKey) {
    GraphicsContext::zoomLevel = 2;
    const auto base = coloured(4, 4, {200, 100, 50, 255});

    TileMap::tileSetId = 8;   // no tint: the image itself is stored
    const auto plain = ImageExport::blendLayer(base, 1, 57);
    EXPECT_EQ(plain, base);
    const auto stored = RecordStore::loadData("x2blend57layer1");
    ASSERT_TRUE(stored);
    const auto back = Image::createImage(*stored, 0, static_cast<int32_t>(stored->size()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4);
    EXPECT_EQ(pixel(back), pixel(base));

    TileMap::tileSetId = 11;
    // The first call left a record under this same name, yet the result must be tinted: blendLayer
    // works from the image it is given, not from the record.
    const auto tinted = ImageExport::blendLayer(base, 1, 57);
    ASSERT_NE(tinted, base);
    EXPECT_EQ(pixel(tinted), pixel(GraphicsContext::blendImage(base, 0.2f, 0xE3F0C8)));
    // Without this check the comparison above would also pass if blendImage changed nothing.
    EXPECT_NE(pixel(tinted), pixel(base));
}

TEST_F(ImageExportTest, ImageThatCannotBeEncodedIsReturnedAndNotStored) {
    const auto empty = Image::createBlank(0, 0);
    EXPECT_FALSE(ImageExport::encodePng(empty));
    EXPECT_FALSE(ImageExport::encodePng(nullptr));
    // Tile set 8 gives layer 1 no tint and 11 gives it one, so the image without a PNG goes
    // through blendLayer both ways.
    for (int32_t tileSet : {8, 11}) {
        SCOPED_TRACE(tileSet);
        TileMap::tileSetId = tileSet;
        std::shared_ptr<Image> out;
        EXPECT_NO_THROW(out = ImageExport::blendLayer(empty, 1, 9));
        EXPECT_TRUE(out);
        EXPECT_FALSE(RecordStore::loadData(ImageExport::blendRecordName(9, 1)));
    }

    // The item still gets its image.
    GraphicsContext::zoomLevel = 2;
    placeItem(9, 1);
    EXPECT_NO_THROW(ImageExport::prepareBlends(9, empty));
    EXPECT_TRUE(EffectData::images.get(std::string("9blend1")));
}

TEST_F(ImageExportTest, PrepareBlendsForTheItemsShowingTheImage) {
    GraphicsContext::zoomLevel = 2;
    TileMap::tileSetId = 20;
    for (auto [imageId, layer] : {std::pair{57, 1}, {57, 2}, {57, 4}, {58, 1}, {57, 5}})
        placeItem(static_cast<int16_t>(imageId), static_cast<int8_t>(layer));
    const auto base = coloured(4, 4, {200, 100, 50, 255});
    // Layer 5 has a record already: decoded, not blended again.
    RecordStore::saveData("x2blend57layer5", pngBytes(3, 3));
    // A blend already in the map stays as it is.
    auto kept = Image::createBlank(1, 1);
    EffectData::images.put("57blend0", kept);

    ImageExport::prepareBlends(57, base);

    const auto& map = EffectData::images;
    ASSERT_TRUE(map.get(std::string("57blend1")));
    EXPECT_EQ(pixel(map.get(std::string("57blend1"))), pixel(GraphicsContext::blendImage(base, 0.3f, 0)));
    EXPECT_TRUE(RecordStore::loadData("x2blend57layer1"));
    ASSERT_TRUE(map.get(std::string("57blend5")));
    // The record is 3 wide and the base 4, so the width tells a decoded record from a new blend.
    EXPECT_EQ(map.get(std::string("57blend5"))->width, 3);
    // Layer 2 gets no entry although the table test expects a tint of 0.3 for 20/2, so having a
    // tint is not enough. Image 58 is not the one passed in.
    for (const char* none : {"57blend2", "57blend4", "58blend1"})
        EXPECT_FALSE(map.containsKey(std::string(none))) << none;
    EXPECT_EQ(map.get(std::string("57blend0")), kept);
    EXPECT_EQ(map.size(), 3);
}

TEST_F(ImageExportTest, ItemsThatUseThePlainImageGetNoBlend) {
    struct Row {
        const char* why;
        int32_t zoom, mapId;
        int16_t imageId;
    } rows[] = {
        {"zoom level 1", 1, 7, 57},
        {"map of group A", 2, 46, 57},
        {"plain image id", 2, 7, 144},
    };
    const auto base = coloured(4, 4, {200, 100, 50, 255});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EffectData::images.clear();
        TileMap::effects.removeAllElements();
        GraphicsContext::zoomLevel = r.zoom;
        TileMap::mapId = r.mapId;
        // Tile set 1 tints layer 1 by 0.3, so an empty map comes from the row's own condition and
        // not from a missing tint.
        TileMap::tileSetId = 1;
        placeItem(r.imageId, 1);
        ImageExport::prepareBlends(r.imageId, base);
        EXPECT_EQ(EffectData::images.size(), 0);
    }
}

TEST_F(ImageExportTest, AnItemWhoseBlendIsAlreadyInTheMapIsSkipped) {
    GraphicsContext::zoomLevel = 2;
    TileMap::tileSetId = 1;
    placeItem(57, 1);
    auto kept = Image::createBlank(1, 1);
    EffectData::images.put("57blend1", kept);

    ImageExport::prepareBlends(57, coloured(4, 4, {200, 100, 50, 255}));

    EXPECT_EQ(EffectData::images.get(std::string("57blend1")), kept);
    EXPECT_EQ(EffectData::images.size(), 1);
    EXPECT_FALSE(RecordStore::loadData("x2blend57layer1"));   // nothing blended, nothing stored
}

}  // namespace
}  // namespace cachetest
