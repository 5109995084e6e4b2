/*
 * Makes tinted versions of effect images per layer and stores them as PNG records, so the blending
 * can be skipped later. prepareBlends walks the map's effects and takes the record where there is
 * one; otherwise blendLayer finds the tint, blends and saves the result. TileMap::tileSetId and
 * TileMap::effects must be set beforehand, because they decide the tint and the layers.
 */
#include "gfx/ImageExport.h"

#include "device/ByteArrayConverter.h"
#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectData.h"

namespace {

// One tile set's tint: a strength for each of three layers, sharing a single colour.
struct TintRow {
    float layer1, layer2, layer3;   // 0: no tint
    int32_t colour;
};

// Tile sets 1 to 12; 13 and above share the last row.
constexpr TintRow kTints[] = {
    {0.3f, 0, 0, 0x0C5414},     {0.35f, 0, 0, 0x0B480B},     {0.1f, 0, 0, 0x3CB2F7},
    {0.2f, 0, 0.1f, 0xE8F0C8},  {0.3f, 0, 0.1f, 0x144C02},   {0.35f, 0, 0.15f, 0x31E8F7},
    {0.3f, 0, 0.15f, 0x066A1E}, {0, 0, 0, 0},                {0.3f, 0, 0.15f, 0x6C4100},
    {0.3f, 0, 0.15f, 0xB8D6DB}, {0.2f, 0, 0, 0xE3F0C8},      {0.3f, 0, 0.15f, 0x000000},
    {0.3f, 0.3f, 0.15f, 0x000000},
};

}  // namespace

std::optional<ImageExport::Tint> ImageExport::tintFor(int32_t tileSet, int32_t layer) {
    if (tileSet <= 0) return std::nullopt;
    constexpr int32_t rows = static_cast<int32_t>(sizeof(kTints) / sizeof(kTints[0]));
    // Tile sets start at 1 and rows at 0: set 4 reads index 3, while set 20 is held to 13 and
    // reads index 12, the last.
    const TintRow& row = kTints[(tileSet < rows ? tileSet : rows) - 1];
    const float factor = layer == 1 ? row.layer1 : layer == 2 ? row.layer2 : layer == 3 ? row.layer3 : 0;
    // Tile set 1 has 0.3 for layer 1 and 0 for layers 2 and 3, so only layer 1 is tinted; layer
    // numbers outside 1 to 3 also end here.
    if (factor == 0) return std::nullopt;
    return Tint{factor, row.colour};
}

std::string ImageExport::blendRecordName(int32_t id, int32_t layer) {
    return "x" + std::to_string(GraphicsContext::zoomLevel) + "blend" + std::to_string(id) + "layer" +
           std::to_string(layer);
}

// Unlike the record name, the map key carries no zoom level: id 7 on layer 1 gives 7blend1.
std::string ImageExport::blendKey(int32_t id, int32_t layer) {
    return std::to_string(id) + "blend" + std::to_string(layer);
}

// A null image, empty output and an exception all become nullopt, so blendLayer simply skips
// saving.
std::optional<std::vector<int8_t>> ImageExport::encodePng(const std::shared_ptr<Image>& image) {
    try {
        if (!image || !image->texture) return std::nullopt;
        const std::vector<uint8_t> png = image->texture->encodePng();
        if (png.empty()) return std::nullopt;
        return ByteArrayConverter::toSigned(png);
    } catch (...) {
        return std::nullopt;
    }
}

std::shared_ptr<Image> ImageExport::blendLayer(const std::shared_ptr<Image>& image, int32_t layer, int32_t id) {
    std::shared_ptr<Image> result = image;
    // Without a tint the result is the source image itself, shared and not copied, and it is still
    // encoded and stored.
    if (const std::optional<Tint> tint = tintFor(TileMap::tileSetId, layer))
        result = GraphicsContext::blendImage(image, tint->factor, tint->colour);
    // The record only saves the tint next time: without it the image is still good.
    if (const std::optional<std::vector<int8_t>> bytes = encodePng(result)) {
        try {
            RecordStore::saveData(blendRecordName(id, layer), *bytes);
        } catch (...) {
        }
    }
    return result;
}

void ImageExport::prepareBlends(int16_t id, const std::shared_ptr<Image>& image) {
    auto& imageMap = EffectData::images;
    for (const std::shared_ptr<EffectData>& e : TileMap::effects) {
        if (!e || e->imageId != id || e->shouldSkipImages() || e->layer == 2 || e->layer == 4) continue;
        const std::string key = blendKey(id, e->layer);
        // Several effects can share an image and a layer; the first makes the entry, and the
        // others stop here without another record read or blend.
        if (imageMap.containsKey(key)) continue;
        // This record is a bare PNG from byte 0, without the size code that ImageCache puts in
        // front of its own.
        const std::optional<RecordStore::Bytes> data = RecordStore::loadData(blendRecordName(id, e->layer));
        if (data)
            imageMap.put(key, Image::createImage(*data, 0, static_cast<int32_t>(data->size())));
        else
            imageMap.put(key, blendLayer(image, e->layer, id));
    }
}
