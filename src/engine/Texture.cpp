/*
 * Keeps RGBA pixels in memory, fills them from PNG bytes with libpng and writes them back out
 * through SDL_image. Rows are stored top first, but the pixel accessors count y up from the
 * bottom, so they flip the row. Each texture adds its pixel bytes to a shared live total, which
 * decode() compares with the ceiling before it allocates. Pixel edits clear the opaque flag, and
 * apply() must follow them to work it out again and advance the version.
 */
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <atomic>
#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace engine {

namespace {

// Larger than any renderer's texture limit; also stops absurd sizes before allocating.
constexpr int kMaxSide = 16384;
// A decoded picture may hold at most this many pixels (64 MiB of RGBA): PNG bytes can come
// from a server, and the size they declare is checked before the decoder allocates.
constexpr uint64_t kMaxDecodedPixels = 16u * 1024 * 1024;

// The most significant byte comes first: 00 00 01 00 gives 256. Widening each byte before the
// shift keeps a top byte of 0x80 or more from overflowing a signed int.
uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The size a PNG's header declares; false when the bytes do not start like a PNG.
bool pngHeader(const uint8_t* p, size_t n, uint32_t& w, uint32_t& h) {
    // 24 bytes cover the signature (8), the chunk length (4), the chunk type (4), the width (4)
    // and the height (4). The length is tested first so that no later read passes the end.
    if (n < 24 || std::memcmp(p, kPngSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    w = bigEndian32(p + 16);
    h = bigEndian32(p + 20);
    return true;
}

// Atomic, so textures on different threads can update the total without a lock.
std::atomic<int64_t>& liveCounter() {
    static std::atomic<int64_t> bytes{0};
    return bytes;
}

// Widened to 64 bits before multiplying. A 1024 x 1024 picture counts as 4 MiB.
int64_t bytesOf(int w, int h) { return int64_t{w} * h * static_cast<int64_t>(sizeof(Rgba8)); }

bool allOpaque(const std::vector<Rgba8>& pixels) {
    // Without this test an empty texture would pass the loop and count as opaque.
    if (pixels.empty()) return false;
    for (const Rgba8& p : pixels)
        if (p.a != 255) return false;
    return true;
}

// libpng reports through these instead of writing to stderr: errors end the decode, warnings
// are kept for the error log.
struct PngInput {
    // Borrowed from the caller of decode(), which must keep the bytes alive until it returns.
    const uint8_t* data;
    size_t size;
    // Never greater than size; pngRead() relies on this in its subtraction.
    size_t pos;
    char error[200];
    char warning[200];
};

void pngError(png_structp png, png_const_charp msg) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(in->error, sizeof in->error, "%s", msg ? msg : "unknown error");
    // libpng requires that an error handler does not return. The jump lands in the setjmp of the
    // step that is running, and the message waits in PngInput for decode() to log.
    png_longjmp(png, 1);
}

void pngWarning(png_structp png, png_const_charp msg) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    // Only the first warning is kept.
    if (in->warning[0] == 0) std::snprintf(in->warning, sizeof in->warning, "%s", msg ? msg : "warning");
}

void pngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    // Comparing with what is left cannot wrap, as pos + n could. png_error() does not return, so
    // the copy is not reached.
    if (n > in->size - in->pos) png_error(png, "read past the end of the image bytes");
    std::memcpy(out, in->data + in->pos, n);
    in->pos += n;
}

// The two steps that may jump back out of libpng hold no objects with destructors.
bool pngReadHeader(png_structp png, png_infop info, png_uint_32* w, png_uint_32* h) {
    // setjmp returns 0 when it is set and non-zero after an error. Each step sets its own, because
    // jumping into a function that has already returned is undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, w, h, &depth, &colour, nullptr, nullptr, nullptr);
    // Every kind of PNG becomes 8-bit RGBA; transparency chunks become alpha. No gamma
    // correction: the pixels are taken as stored.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds opaque alpha only where the picture has none; alpha made from a transparency chunk is
    // kept.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes info describe the converted rows; without it the row size below would still be that of
    // the stored format.
    png_read_update_info(png, info);
    // decode() lays its rows out w pixels apart, so a longer row would run over the next one or
    // past the buffer.
    return png_get_rowbytes(png, info) == *w * sizeof(Rgba8);
}

bool pngReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    // Reads the chunks after the picture data too, so an error there also fails the decode.
    png_read_end(png, info);
    return true;
}

uint64_t nextId() {
    static std::atomic<uint64_t> counter{0};
    // Ids start at 1, which leaves 0 for "no texture", as in the default of
    // PaintRecord::textureId.
    return ++counter;
}

// A negative side becomes 0, while one above the limit throws.
int checkedSide(int v) {
    if (v < 0) return 0;
    if (v > kMaxSide) throw std::length_error("texture side too large: " + std::to_string(v));
    return v;
}

// SDL_RWops that appends everything written to a vector.
struct VectorWriter {
    // The vector is borrowed and must outlive the returned SDL_RWops. Null when SDL cannot
    // allocate one.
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
            // size * num would wrap around here; 0 tells SDL that nothing was written.
            if (size != 0 && num > SIZE_MAX / size) return 0;
            const auto* p = static_cast<const uint8_t*>(ptr);
            v->insert(v->end(), p, p + size * num);
            return num;
        };
        // Frees only the SDL_RWops; the vector stays with its owner.
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        return rw;
    }
};

}  // namespace

Texture::Texture(int w, int h) : w_(checkedSide(w)), h_(checkedSide(h)), id_(nextId()) {
    // Allocates before counting: if this throws, the destructor does not run, and bytes already
    // added would stay in the total.
    pixels_.assign(static_cast<size_t>(w_) * h_, Rgba8{});
    liveCounter() += bytesOf(w_, h_);
}

Texture::~Texture() { liveCounter() -= bytesOf(w_, h_); }

int64_t Texture::liveBytes() { return liveCounter().load(); }

namespace {
std::atomic<int64_t> ceilingBytes{kDecodedTextureCeiling};
}

int64_t Texture::ceiling() { return ceilingBytes.load(); }
// Takes effect at the next decode(); pictures already held are not dropped.
void Texture::setCeiling(int64_t bytes) { ceilingBytes = bytes; }

// pixels must hold exactly w * h entries, since the accessors index by the new sides. The total
// moves by the difference, so it has to be updated while w_ and h_ are still the old ones: going
// from 100 x 100 to 200 x 100 adds 40000 bytes.
void Texture::setStorage(int w, int h, std::vector<Rgba8> pixels) {
    liveCounter() += bytesOf(w, h) - bytesOf(w_, h_);
    w_ = w;
    h_ = h;
    pixels_ = std::move(pixels);
}

void Texture::apply() {
    ++version_;
    opaque_ = allOpaque(pixels_);
}

Rgba8 Texture::getPixel(int x, int y) const {
    if (w_ == 0 || h_ == 0) return {};
    // Coordinates outside the texture read the nearest edge pixel.
    x = x < 0 ? 0 : (x >= w_ ? w_ - 1 : x);
    y = y < 0 ? 0 : (y >= h_ ? h_ - 1 : y);
    // In a texture 4 wide and 3 high, (1, 0) is in the bottom row: (3 - 1 - 0) * 4 + 1 = index 9.
    return pixels_[static_cast<size_t>(h_ - 1 - y) * w_ + x];
}

void Texture::setPixel(int x, int y, Rgba8 p) {
    // Unlike getPixel(), a position outside is ignored, not moved to the edge.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    pixels_[static_cast<size_t>(h_ - 1 - y) * w_ + x] = p;
    opaque_ = false;  // until apply looks at the pixels again
}

std::vector<Rgba8> Texture::getPixels(int x, int y, int w, int h) const {
    // Written as w > w_ - x because x + w could overflow; the earlier x > w_ test keeps the
    // difference from going negative. An empty block at the far edge is allowed.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > w_ || y > h_ || w > w_ - x || h > h_ - y)
        throw std::out_of_range("pixel block outside the texture");
    std::vector<Rgba8> out(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j) {
        // The block is returned bottom row first, the reverse of the stored order, so it is copied
        // row by row.
        const Rgba8* src = pixels_.data() + static_cast<size_t>(h_ - 1 - (y + j)) * w_ + x;
        std::memcpy(out.data() + static_cast<size_t>(j) * w, src, sizeof(Rgba8) * w);
    }
    return out;
}

void Texture::setPixels(int x, int y, int w, int h, const std::vector<Rgba8>& pixels) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > w_ || y > h_ || w > w_ - x || h > h_ - y)
        throw std::out_of_range("pixel block outside the texture");
    // Extra pixels are ignored. Both checks come before the first write, so a refused block
    // changes nothing.
    if (pixels.size() < static_cast<size_t>(w) * h) throw std::out_of_range("too few pixels for the block");
    opaque_ = false;  // until apply looks at the pixels again
    for (int j = 0; j < h; ++j) {
        Rgba8* dst = pixels_.data() + static_cast<size_t>(h_ - 1 - (y + j)) * w_ + x;
        std::memcpy(dst, pixels.data() + static_cast<size_t>(j) * w, sizeof(Rgba8) * w);
    }
}

void Texture::resize(int w, int h) {
    // The old picture is discarded, not scaled. Both sides are checked first, so a side that is
    // too large throws with the texture unchanged.
    const int nw = checkedSide(w), nh = checkedSide(h);
    setStorage(nw, nh, std::vector<Rgba8>(static_cast<size_t>(nw) * nh, Rgba8{}));
    opaque_ = false;
}

bool Texture::loadImage(const std::vector<uint8_t>& bytes) {
    // With no source name, bytes that are not a PNG fail without a log line.
    return decode(bytes.data(), bytes.size(), {}) == DecodeResult::Ok;
}

bool Texture::loadImage(const int8_t* data, size_t size) {
    return decode(reinterpret_cast<const uint8_t*>(data), size, {}) == DecodeResult::Ok;
}

DecodeResult Texture::decode(const uint8_t* data, size_t size, const std::string& source) {
    uint32_t hw = 0, hh = 0;
    if (!data || !pngHeader(data, size, hw, hh)) {
        if (!source.empty()) log::writeOnce("image:" + source, "IMAGE BROKEN " + source + ": not a PNG");
        return DecodeResult::NotPng;
    }
    // Named sources are logged once each; unnamed bytes once per declared size.
    const std::string dims = std::to_string(hw) + "x" + std::to_string(hh);
    const std::string name = source.empty() ? "image bytes" : source;
    const std::string key = "image:" + (source.empty() ? "bytes " + dims : source);
    // The side limits also make the casts to int below lossless. 4096 x 4096 is exactly the pixel
    // limit and passes; 4097 x 4096 does not.
    if (hw < 1 || hh < 1 || hw > kMaxSide || hh > kMaxSide || uint64_t{hw} * hh > kMaxDecodedPixels) {
        log::writeOnce(key, "IMAGE TOO LARGE " + name + ": " + dims);
        return DecodeResult::TooLarge;
    }
    // The bytes this texture gives back when it takes the new pixels count as free.
    const int64_t need = bytesOf(static_cast<int>(hw), static_cast<int>(hh));
    const int64_t limit = ceiling();
    // With 100 MiB live, 10 of them in this texture, a 20 MiB picture needs room for 110. Reaching
    // the limit exactly is still allowed.
    if (liveBytes() - bytesOf(w_, h_) + need > limit) {
        log::writeOnce(key, "IMAGE REFUSED " + name + ": " + dims + " (" + std::to_string(need >> 20) +
                                " MiB) would pass the " + std::to_string(limit >> 20) +
                                " MiB ceiling of decoded images");
        return DecodeResult::OverCeiling;
    }

    // The empty texts mean that nothing was reported; the log calls below test their first
    // character.
    PngInput in{data, size, 0, {}, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
        log::writeOnce(key, "IMAGE BROKEN " + name + ": out of memory");
        return DecodeResult::Broken;
    }
    png_set_read_fn(png, &in, pngRead);
    png_uint_32 w = 0, h = 0;
    std::vector<Rgba8> pixels;
    // The size libpng reads must match the one checked above, or the limits would have been
    // applied to the wrong numbers.
    bool ok = pngReadHeader(png, info, &w, &h) && w == hw && h == hh;
    if (ok) {
        pixels.resize(static_cast<size_t>(w) * h);
        std::vector<png_bytep> rows(h);
        // PNG rows run from the top down, which is the stored order, so no flip is needed here.
        for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels.data() + size_t{y} * w);
        ok = pngReadRows(png, info, rows.data());
    }
    // Reached on success and on failure alike, since the steps return false after a jump.
    png_destroy_read_struct(&png, &info, nullptr);
    if (in.warning[0]) log::writeOnce(key + " warning", "PNG WARNING " + name + ": " + in.warning);
    if (!ok) {
        // No libpng message means that the size or row length check failed.
        log::writeOnce(key, "IMAGE BROKEN " + name + ": " + (in.error[0] ? in.error : "unexpected layout"));
        return DecodeResult::Broken;
    }
    // The first change to this texture: every failure above leaves the old picture, its size and
    // its version as they were.
    setStorage(static_cast<int>(w), static_cast<int>(h), std::move(pixels));
    apply();
    return DecodeResult::Ok;
}

std::vector<uint8_t> Texture::encodePng() const {
    std::vector<uint8_t> out;
    // An empty result also stands for a failed encode; an empty texture gives it without a log
    // line.
    if (w_ == 0 || h_ == 0) return out;
    // SDL only reads the pixels through the surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), w_, h_, 32,
                                                        w_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return out;
    SDL_RWops* rw = VectorWriter::open(out);
    // The 1 hands rw over to SDL_image, which closes it, so it must not be closed again here.
    const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    if (!ok) {
        log::write(std::string("PNG ENCODE FAILED: ") + IMG_GetError());
        // Drops whatever was written before the failure, so a caller never gets part of a PNG.
        out.clear();
    }
    return out;
}

}  // namespace engine
