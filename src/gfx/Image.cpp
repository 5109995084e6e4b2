/*
 * Builds images around engine textures from a packaged path, a blank size, PNG bytes, a colour
 * array or a region of another image. The factories start from an Image holding the 1 x 1
 * placeholder, replace or fill its texture, then copy the size into width and height. Texture rows
 * count from the bottom while callers give y from the top, so the region methods convert between
 * the two.
 */
#include "gfx/Image.h"

#include <stdexcept>

#include "device/NoOpHooks.h"
#include "engine/Resources.h"
#include "gfx/GraphicsContext.h"

namespace {

// The mask drops the sign bits that shifting a negative int32_t drags in; for 0x123456 a shift of
// 16 leaves 0x12.
uint8_t channel(int32_t v, int shift) {
    // Components are byte / 256, so 0xFF lands on 254 in the texture.
    return engine::channelToByte(static_cast<float>((v >> shift) & 0xFF) / 256.0f);
}

}  // namespace

Image::Image() : texture(engine::Texture::create(1, 1)) {}

void Image::applyTextureSettings(engine::Texture& t) {
    t.setAnisoLevel(0);
    t.setFilterMode(engine::FilterMode::Point);
    t.setMipMapBias(0);
    t.setWrapMode(engine::WrapMode::Clamp);
}

std::shared_ptr<Image> Image::createImage(const std::string& path) { return createFromResource(path); }

std::shared_ptr<Image> Image::createFromResource(const std::string& path) {
    std::shared_ptr<engine::Texture> tex = engine::Resources::loadTexture(path);
    if (!tex) throw std::runtime_error("NULL POINTER EXCEPTION AT Image __createImage " + path);
    auto img = std::make_shared<Image>();
    img->texture = std::move(tex);
    // tex has been moved from and is null by now, so the size must be read through img->texture.
    img->width = img->texture->width();
    img->height = img->texture->height();
    applyTextureSettings(*img->texture);
    return img;
}

std::shared_ptr<Image> Image::createImage(int32_t w, int32_t h) { return createBlank(w, h); }

std::shared_ptr<Image> Image::createBlank(int32_t w, int32_t h) {
    auto img = std::make_shared<Image>();
    img->texture = engine::Texture::create(w, h);
    applyTextureSettings(*img->texture);
    img->width = w;
    img->height = h;
    img->texture->apply();
    return img;
}

std::shared_ptr<Image> Image::createImage(const std::vector<int8_t>& data, int32_t offset, int32_t length) {
    // The whole range must lie inside the array; negative values never reach the copy.
    const int64_t size = static_cast<int64_t>(data.size());
    // Comparing length with size - offset avoids adding two int32_t values that could overflow.
    // With size 10 and offset 4, length 6 passes and 7 is refused.
    if (offset < 0 || length < 0 || offset > size || length > size - offset) return nullptr;
    // The conversion to uint8_t keeps the bit pattern, so a stored -119 becomes 137.
    std::vector<uint8_t> bytes(data.begin() + offset, data.begin() + offset + length);
    return createFromPng(bytes);
}

std::shared_ptr<Image> Image::createFromPng(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        NoOpHooks::logDebug("Create Image from byte array fail");
        return nullptr;
    }
    auto img = std::make_shared<Image>();
    try {
        // If this throws, width and height stay 0 and the caller still gets a non-null image; null
        // is returned for empty bytes only.
        img->texture->loadImage(bytes);
        img->width = img->texture->width();
        img->height = img->texture->height();
        applyTextureSettings(*img->texture);
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("CREAT IMAGE FROM ARRAY FAIL \n") + e.what());  // the image as far as it got
    }
    return img;
}

std::shared_ptr<Image> Image::createFromRgb(const std::vector<int32_t>& rgb, int32_t w, int32_t h, bool) {
    auto img = createBlank(w, h);
    const engine::Texture& tex = *img->texture;
    // The count comes from the texture itself and is checked before the loop, so rgb[i] stays in
    // range; surplus colours are ignored.
    const size_t n = static_cast<size_t>(tex.width()) * static_cast<size_t>(tex.height());
    if (rgb.size() < n) throw std::out_of_range("createFromRgb: too few colours");
    std::vector<engine::Rgba8> pixels(n);
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = rgb[i];
        pixels[i] = {channel(v, 16), channel(v, 8), channel(v, 0), 255};
    }
    img->texture->setPixels(pixels);
    img->texture->apply();
    return img;
}

std::shared_ptr<Image> Image::createTransformedRegion(const std::shared_ptr<Image>& src, int32_t x, int32_t y,
                                                      int32_t w, int32_t h, int32_t transform) {
    if (!src) throw std::invalid_argument("createTransformedRegion: no image");
    auto img = std::make_shared<Image>();
    img->texture = engine::Texture::create(w, h);
    const engine::Texture& from = *src->texture;
    engine::Texture& to = *img->texture;
    // Bottom row of the region, counted from the bottom. With height 100, y 10 and h 20 it is 70,
    // and rows 70 to 89 are rows 29 up to 10 counted from the top.
    const int32_t rowBase = from.height() - y - h;
    for (int32_t i = 0; i < to.width(); ++i) {
        // With x 5 and w 4, transform 2 reads columns 8, 7, 6, 5 instead of 5, 6, 7, 8.
        const int32_t c = transform == 2 ? x + w - 1 - i : x + i;
        for (int32_t j = 0; j < to.height(); ++j) to.setPixel(i, j, from.getPixel(c, rowBase + j));
    }
    to.apply();
    img->width = to.width();
    img->height = to.height();
    applyTextureSettings(to);
    return img;
}

void Image::getRGB(std::vector<int32_t>& out, int32_t, int32_t, int32_t x, int32_t y, int32_t w,
                   int32_t h) const {
    // Here y names the block's lowest row, unlike in createTransformedRegion: with height 50, y 49
    // starts at texture row 0.
    const std::vector<engine::Rgba8> block = texture->getPixels(x, height - 1 - y, w, h);
    // A longer out is not cut, so it keeps its old values past the block.
    if (out.size() < block.size()) out.resize(block.size());
    for (size_t i = 0; i < block.size(); ++i) out[i] = GraphicsContext::colorToRgb(engine::toColor(block[i]));
}

// Integer division drops the remainder: 33 texture pixels at zoom 2 are 16 logical ones.
int32_t Image::getWidth() const { return width / GraphicsContext::zoomLevel; }

int32_t Image::getHeight() const { return height / GraphicsContext::zoomLevel; }
