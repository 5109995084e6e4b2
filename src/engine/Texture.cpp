#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Larger than any renderer's texture limit; also stops absurd sizes before allocating.
constexpr int kMaxSide = 16384;
// A decoded picture may hold at most this many pixels (64 MiB of RGBA): PNG bytes can come
// from a server, and the size they declare is checked before the decoder allocates.
constexpr uint64_t kMaxDecodedPixels = 16u * 1024 * 1024;

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A PNG whose header declares a size we are willing to decode.
bool acceptablePng(const uint8_t* p, size_t n) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 24 || std::memcmp(p, sig, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
    return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide && uint64_t{w} * h <= kMaxDecodedPixels;
}

uint64_t nextId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

int checkedSide(int v) {
    if (v < 0) return 0;
    if (v > kMaxSide) throw std::length_error("texture side too large: " + std::to_string(v));
    return v;
}

// SDL_RWops that appends everything written to a vector.
struct VectorWriter {
    static SDL_RWops* open(std::vector<uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* ctx) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
        };
        rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
            // Writers only ask where they are; the vector always grows at its end.
            auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
            if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
                return static_cast<Sint64>(v->size());
            return SDL_SetError("seek not supported");
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
            if (size != 0 && num > SIZE_MAX / size) return 0;
            const auto* p = static_cast<const uint8_t*>(ptr);
            v->insert(v->end(), p, p + size * num);
            return num;
        };
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        return rw;
    }
};

}  // namespace

Texture::Texture(int w, int h) : w_(checkedSide(w)), h_(checkedSide(h)), id_(nextId()) {
    pixels_.assign(static_cast<size_t>(w_) * h_, Rgba8{});
}

Texture::~Texture() = default;

Rgba8 Texture::getPixel(int x, int y) const {
    if (w_ == 0 || h_ == 0) return {};
    x = x < 0 ? 0 : (x >= w_ ? w_ - 1 : x);
    y = y < 0 ? 0 : (y >= h_ ? h_ - 1 : y);
    return pixels_[static_cast<size_t>(h_ - 1 - y) * w_ + x];
}

void Texture::setPixel(int x, int y, Rgba8 p) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    pixels_[static_cast<size_t>(h_ - 1 - y) * w_ + x] = p;
}

std::vector<Rgba8> Texture::getPixels(int x, int y, int w, int h) const {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > w_ || y > h_ || w > w_ - x || h > h_ - y)
        throw std::out_of_range("pixel block outside the texture");
    std::vector<Rgba8> out(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j) {
        const Rgba8* src = pixels_.data() + static_cast<size_t>(h_ - 1 - (y + j)) * w_ + x;
        std::memcpy(out.data() + static_cast<size_t>(j) * w, src, sizeof(Rgba8) * w);
    }
    return out;
}

void Texture::setPixels(int x, int y, int w, int h, const std::vector<Rgba8>& pixels) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > w_ || y > h_ || w > w_ - x || h > h_ - y)
        throw std::out_of_range("pixel block outside the texture");
    if (pixels.size() < static_cast<size_t>(w) * h) throw std::out_of_range("too few pixels for the block");
    for (int j = 0; j < h; ++j) {
        Rgba8* dst = pixels_.data() + static_cast<size_t>(h_ - 1 - (y + j)) * w_ + x;
        std::memcpy(dst, pixels.data() + static_cast<size_t>(j) * w, sizeof(Rgba8) * w);
    }
}

void Texture::resize(int w, int h) {
    const int nw = checkedSide(w), nh = checkedSide(h);
    w_ = nw;
    h_ = nh;
    pixels_.assign(static_cast<size_t>(w_) * h_, Rgba8{});
}

bool Texture::loadImage(const std::vector<uint8_t>& bytes) {
    return loadImage(reinterpret_cast<const int8_t*>(bytes.data()), bytes.size());
}

bool Texture::loadImage(const int8_t* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
    if (!acceptablePng(reinterpret_cast<const uint8_t*>(data), size)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    if (rgba->w > kMaxSide || rgba->h > kMaxSide) {
        SDL_FreeSurface(rgba);
        return false;
    }
    std::vector<Rgba8> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(row) * rgba->w,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    sizeof(Rgba8) * rgba->w);
    SDL_UnlockSurface(rgba);
    w_ = rgba->w;
    h_ = rgba->h;
    SDL_FreeSurface(rgba);
    pixels_ = std::move(pixels);
    apply();
    return true;
}

std::vector<uint8_t> Texture::encodePng() const {
    std::vector<uint8_t> out;
    if (w_ == 0 || h_ == 0) return out;
    // SDL only reads the pixels through the surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), w_, h_, 32,
                                                        w_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return out;
    SDL_RWops* rw = VectorWriter::open(out);
    const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    if (!ok) out.clear();
    return out;
}

}  // namespace engine
