#pragma once
// A picture: one engine texture. Sizes are kept in texture pixels; getWidth/getHeight give
// logical pixels (texture size / zoom level).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"

class Image {
public:
    // A placeholder 1 x 1 texture; width and height stay 0 until a creation operation.
    Image();

    std::shared_ptr<engine::Texture> texture;
    int32_t width = 0;
    int32_t height = 0;

    // Point filtering, clamp wrap, no anisotropy, mip bias 0.
    static void applyTextureSettings(engine::Texture& texture);

    // The packaged texture at exactly this path; throws std::runtime_error when missing.
    static std::shared_ptr<Image> createImage(const std::string& path);
    static std::shared_ptr<Image> createFromResource(const std::string& path);
    // A blank w x h RGBA texture.
    static std::shared_ptr<Image> createImage(int32_t w, int32_t h);
    static std::shared_ptr<Image> createBlank(int32_t w, int32_t h);
    // PNG bytes data[offset .. offset + length - 1]; none when that range is not inside data.
    static std::shared_ptr<Image> createImage(const std::vector<int8_t>& data, int32_t offset, int32_t length);
    // None for empty bytes; bytes that are no picture leave the 1 x 1 placeholder.
    static std::shared_ptr<Image> createFromPng(const std::vector<uint8_t>& bytes);
    // 0xRRGGBB values, bottom row first, opaque; the top byte is ignored. Throws
    // std::out_of_range when rgb holds fewer than w * h values.
    static std::shared_ptr<Image> createFromRgb(const std::vector<int32_t>& rgb, int32_t w, int32_t h,
                                                bool processAlpha);
    // A copy of the region (x, y, w, h), given from the top left; transform 2 mirrors it left
    // to right, any other code copies it as it is.
    static std::shared_ptr<Image> createTransformedRegion(const std::shared_ptr<Image>& src, int32_t x,
                                                          int32_t y, int32_t w, int32_t h, int32_t transform);

    // The w x h block whose bottom-left pixel is (x, y counted from the top), bottom row first,
    // as 0xRRGGBB. offset and scanLength are ignored; out grows to w * h when shorter.
    // Throws std::out_of_range when the block is not inside the texture.
    void getRGB(std::vector<int32_t>& out, int32_t offset, int32_t scanLength, int32_t x, int32_t y, int32_t w,
                int32_t h) const;

    int32_t getWidth() const;
    int32_t getHeight() const;
};
