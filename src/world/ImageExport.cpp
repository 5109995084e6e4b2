/*
 * Looks up a tint by tile set and layer, builds the names a blended image is kept under, and turns
 * a texture into signed PNG bytes. Missing results come back as an empty optional.
 */
#include "world/ImageExport.h"

#include "device/ByteArrayConverter.h"
#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"

namespace {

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
    // Tile set 1 reads row 0 and 12 reads row 11; with 13 rows, tile sets 13 and 20 both read row
    // 12.
    const TintRow& row = kTints[(tileSet < rows ? tileSet : rows) - 1];
    const float factor = layer == 1 ? row.layer1 : layer == 2 ? row.layer2 : layer == 3 ? row.layer3 : 0;
    // Tile set 8 has no tint on any layer; tile set 1 has one only on layer 1.
    if (factor == 0) return std::nullopt;
    return Tint{factor, row.colour};
}

std::string ImageExport::blendRecordName(int32_t id, int32_t layer) {
    // At zoom 2, id 15 and layer 3 give "x2blend15layer3". The zoom level keeps records of
    // different picture sizes apart.
    return "x" + std::to_string(GraphicsContext::zoomLevel) + "blend" + std::to_string(id) + "layer" +
           std::to_string(layer);
}

std::string ImageExport::blendKey(int32_t id, int32_t layer) {
    return std::to_string(id) + "blend" + std::to_string(layer);
}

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
