#pragma once
// Tinted variants of background-item images, by the current tile set and the item's layer,
// kept as PNG records so that a tint is computed once per zoom level, item and layer.
// Main thread only: blending and encoding work on textures.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Image;

class ImageExport {
public:
    struct Tint {
        float factor;
        int32_t colour;   // 0xRRGGBB
    };

    // The tint of a tile set and layer; none where the table has a dash.
    static std::optional<Tint> tintFor(int32_t tileSet, int32_t layer);
    // The tinted image (or the image itself where no tint applies), stored as its PNG record.
    // When the image cannot be encoded or stored the record is skipped; the image is returned.
    static std::shared_ptr<Image> blendLayer(const std::shared_ptr<Image>& image, int32_t layer, int32_t id);
    // The PNG of the image's texture; none on any error.
    static std::optional<std::vector<int8_t>> encodePng(const std::shared_ptr<Image>& image);
    // The blended images of every background item of the current map that shows image id.
    static void prepareBlends(int16_t id, const std::shared_ptr<Image>& image);

    // "x" + zoom level + "blend" + id + "layer" + layer.
    static std::string blendRecordName(int32_t id, int32_t layer);
    // id + "blend" + layer, the key in the item image map.
    static std::string blendKey(int32_t id, int32_t layer);
};
