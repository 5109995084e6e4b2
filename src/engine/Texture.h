#pragma once
// RGBA texture with a CPU pixel buffer; the drawing backend uploads it lazily after apply().
// Pixel coordinates count rows from the bottom (row 0 is the bottom row), and blocks are
// read and written bottom row first. PNG decode/encode keep the PNG's top row as the top row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

// All live textures' pixels together may take at most this much memory. Images come from the
// resource root and from the server, each within its own size limit, but nothing else bounds
// their sum; a decode that would pass the ceiling is refused.
inline constexpr int64_t kDecodedTextureCeiling = int64_t{512} * 1024 * 1024;

enum class FilterMode { Point, Bilinear };

// Why a decode did or did not take.
enum class DecodeResult { Ok, NotPng, TooLarge, OverCeiling, Broken };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    // A w x h texture of transparent black pixels. Negative sizes count as 0; a side above
    // 16384 throws std::length_error.
    Texture(int w, int h);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> create(int w, int h) { return std::make_shared<Texture>(w, h); }

    int width() const { return w_; }
    int height() const { return h_; }

    // Single pixels; (x, y) with y counted from the bottom. Out-of-range reads clamp to the edge
    // (0 for an empty texture), out-of-range writes are ignored.
    Rgba8 getPixel(int x, int y) const;
    void setPixel(int x, int y, Rgba8 p);

    // Blocks, bottom row first. Throws std::out_of_range when the block does not lie inside
    // the texture or the vector is shorter than w * h.
    std::vector<Rgba8> getPixels(int x, int y, int w, int h) const;
    std::vector<Rgba8> getPixels() const { return getPixels(0, 0, w_, h_); }
    void setPixels(int x, int y, int w, int h, const std::vector<Rgba8>& pixels);
    void setPixels(const std::vector<Rgba8>& pixels) { setPixels(0, 0, w_, h_, pixels); }

    // Resizes, discarding the pixels (same limits as the constructor).
    void resize(int w, int h);

    // Marks the CPU pixels as the ones to draw (uploaded on next use) and notes whether they
    // are all opaque.
    void apply();
    // Every pixel has had alpha 255 since the last apply: false for an empty texture, and from
    // any pixel write or resize until the next apply, so the pixels a backend uploads are
    // never taken for opaque when they are not. Such a texture can be drawn without blending.
    bool isOpaque() const { return opaque_; }

    // Decodes PNG into this texture, taking its size, and applies it. Returns false and leaves
    // the texture unchanged when the bytes are no PNG, do not decode, declare more than 16384
    // pixels a side or 16 Mi pixels in all, or would take the textures past
    // kDecodedTextureCeiling. Refusals and decoder complaints go to the error log, once per
    // source (the resource path; unnamed bytes are logged once per size).
    bool loadImage(const std::vector<uint8_t>& bytes);
    bool loadImage(const int8_t* data, size_t size);
    DecodeResult decode(const uint8_t* data, size_t size, const std::string& source);

    // Bytes held by the pixels of all live textures.
    static int64_t liveBytes();
    // The ceiling decodes are held to: kDecodedTextureCeiling unless lowered (tests do, to stay
    // small).
    static int64_t ceiling();
    static void setCeiling(int64_t bytes);
    // Lossless PNG of the current pixels.
    std::vector<uint8_t> encodePng() const;

    void setFilterMode(FilterMode m) { filter_ = m; }
    FilterMode filterMode() const { return filter_; }
    void setWrapMode(WrapMode m) { wrap_ = m; }
    WrapMode wrapMode() const { return wrap_; }
    void setAnisoLevel(int level) { aniso_ = level; }
    int anisoLevel() const { return aniso_; }
    void setMipMapBias(float bias) { mipBias_ = bias; }
    float mipMapBias() const { return mipBias_; }

    // Identity and change counter, for the backends' upload caches and the recording painter.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    // Raw top-row-first storage, for the backends.
    const std::vector<Rgba8>& rawTopDown() const { return pixels_; }

private:
    void setStorage(int w, int h, std::vector<Rgba8> pixels);

    int w_ = 0, h_ = 0;
    std::vector<Rgba8> pixels_;  // top row first
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    int aniso_ = 1;
    float mipBias_ = 0;
    uint64_t id_;
    uint64_t version_ = 1;
    bool opaque_ = false;
};

}  // namespace engine
