#include "engine/sdl/Blitter.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::blit {

namespace {

// x / 255 exactly for x up to 255 * 255; the x2 form does two such values 16 bits apart at once.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
inline uint32_t div255x2(uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }

// Texel offset of each visible pixel [v0, v1) of a copy over [d0, d1) of n texels.
void axis(int n, int d0, int d1, int v0, int v1, bool flip, std::vector<int>& out) {
    const uint64_t len = static_cast<uint64_t>(d1 - d0);
    const uint64_t inc = (static_cast<uint64_t>(n) << 16) / len;
    out.resize(static_cast<size_t>(v1 - v0));
    for (int p = v0; p < v1; ++p) {
        const uint64_t i = static_cast<uint64_t>(flip ? d1 - 1 - p : p - d0);
        out[static_cast<size_t>(p - v0)] = static_cast<int>((inc / 2 + i * inc) >> 16);
    }
}

// A texel of alpha a over d, for 0 < a < 255: red and blue in one multiply, green alone.
inline uint32_t mix(uint32_t s, uint32_t d, uint32_t a) {
    const uint32_t ia = 255 - a;
    const uint32_t rb = div255x2((s & 0x00FF00FFu) * a) + div255x2((d & 0x00FF00FFu) * ia);
    const uint32_t g = div255(((s >> 8) & 0xFF) * a) + div255(((d >> 8) & 0xFF) * ia);
    const uint32_t da = a + div255((d >> 24) * ia);
    return da << 24 | rb | g << 8;
}

// Most texels are clear or opaque: those neither read the frame nor do any arithmetic.
inline void blendInto(uint32_t s, uint32_t& d) {
    const uint32_t a = s >> 24;
    if (a == 0) return;
    d = a == 255 ? s : mix(s, d, a);
}

#if defined(__SSE2__)
// x / 255 exactly in each 16-bit lane, for x up to 255 * 255.
inline __m128i div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two texels (16-bit lanes B, G, R, A each) over two frame pixels: mix's arithmetic, which at
// alpha 0 keeps the frame and at 255 gives the texel, so no texel needs a branch.
inline __m128i mix2(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // the alpha lane takes the texel's alpha whole: a + da * (255 - a) / 255
    const __m128i sa = _mm_or_si128(a, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return _mm_add_epi16(div255x8(_mm_mullo_epi16(s, sa)), div255x8(_mm_mullo_epi16(d, ia)));
}

// Four texels over four frame pixels.
inline __m128i mix4(__m128i s, __m128i d) {
    const __m128i z = _mm_setzero_si128();
    const __m128i lo = mix2(_mm_unpacklo_epi8(s, z), _mm_unpacklo_epi8(d, z));
    const __m128i hi = mix2(_mm_unpackhi_epi8(s, z), _mm_unpackhi_epi8(d, z));
    return _mm_packus_epi16(lo, hi);
}
#endif

// A row of texels blended in one to one, four at a time; runs of four clear or four opaque
// texels neither read the frame nor do any arithmetic.
void blendRow(const uint32_t* s, uint32_t* d, int w) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= w; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a = _mm_and_si128(v, alpha);
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha));
        if (opaque == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF) continue;
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(out, mix4(v, _mm_loadu_si128(out)));
    }
#endif
    for (; i < w; ++i) blendInto(s[i], d[i]);
}

inline uint32_t tintPixel(uint32_t s, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
    return div255((s >> 24) * ta) << 24 | div255(((s >> 16) & 0xFF) * tr) << 16 |
           div255(((s >> 8) & 0xFF) * tg) << 8 | div255((s & 0xFF) * tb);
}

}  // namespace

void copy(const Target& to, const Source& from, const Copy& c) {
    if (c.sw <= 0 || c.sh <= 0 || c.dx1 <= c.dx0 || c.dy1 <= c.dy0) return;
    if (c.sx < 0 || c.sy < 0 || c.sx + c.sw > from.width || c.sy + c.sh > from.height) return;
    const int x0 = std::max({c.dx0, c.cx0, 0}), x1 = std::min({c.dx1, c.cx1, to.width});
    const int y0 = std::max({c.dy0, c.cy0, 0}), y1 = std::min({c.dy1, c.cy1, to.height});
    if (x1 <= x0 || y1 <= y0) return;
    thread_local std::vector<int> cols, rows;
    axis(c.sw, c.dx0, c.dx1, x0, x1, c.flipX, cols);
    axis(c.sh, c.dy0, c.dy1, y0, y1, c.flipY, rows);
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    const int w = x1 - x0;
    const bool straight = !c.flipX && c.sw == c.dx1 - c.dx0;   // columns one to one
    for (int y = y0; y < y1; ++y) {
        const uint32_t* src = from.pixels + static_cast<size_t>(c.sy + rows[static_cast<size_t>(y - y0)]) * from.pitch + c.sx;
        uint32_t* dst = to.pixels + static_cast<size_t>(y) * to.pitch + x0;
        if (!tinted) {
            if (straight) {
                const uint32_t* s = src + cols[0];
                if (!c.blend) {
                    std::copy(s, s + w, dst);
                } else {
                    blendRow(s, dst, w);
                }
            } else if (!c.blend) {
                for (int i = 0; i < w; ++i) dst[i] = src[cols[static_cast<size_t>(i)]];
            } else {
                for (int i = 0; i < w; ++i) blendInto(src[cols[static_cast<size_t>(i)]], dst[i]);
            }
            continue;
        }
        for (int i = 0; i < w; ++i) {
            const uint32_t s = tintPixel(src[cols[static_cast<size_t>(i)]], c.r, c.g, c.b, c.a);
            if (c.blend)
                blendInto(s, dst[i]);
            else
                dst[i] = s;
        }
    }
}

void tint(const uint32_t* in, uint32_t* out, size_t n, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    for (size_t i = 0; i < n; ++i) out[i] = tintPixel(in[i], r, g, b, a);
}

}  // namespace engine::blit
