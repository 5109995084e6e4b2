// ImageExport's tinted layers: the tint follows the map's tile set, and the blends are made for
// the map's effects.
#include "world/ImageExport.h"

#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectData.h"

std::shared_ptr<Image> ImageExport::blendLayer(const std::shared_ptr<Image>& image, int32_t layer, int32_t id) {
    std::shared_ptr<Image> result = image;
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
        if (imageMap.containsKey(key)) continue;
        const std::optional<RecordStore::Bytes> data = RecordStore::loadData(blendRecordName(id, e->layer));
        if (data)
            imageMap.put(key, Image::createImage(*data, 0, static_cast<int32_t>(data->size())));
        else
            imageMap.put(key, blendLayer(image, e->layer, id));
    }
}
