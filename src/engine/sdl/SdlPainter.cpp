#include "engine/sdl/SdlPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <list>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/Blitter.h"
#include "engine/sdl/FontCache.h"

namespace engine {

namespace {

// Textures not drawn for this many frames give their SDL copy back (the Texture may be gone).
constexpr uint64_t kEvictAfterFrames = 600;
constexpr uint64_t kSweepEveryFrames = 64;
// Rendered label lines kept for redrawing without rasterising again.
constexpr size_t kMaxLabels = 512;
constexpr int64_t kMaxLabelPixels = 8 * 1024 * 1024;
// Tinted copies kept with a label raster (counted in its pixels): a bordered text draws one
// raster in two colours several times a frame.
constexpr size_t kMaxTintsPerLabel = 4;

constexpr float kEps = 1e-4f;
// A cut draw goes through the scratch target whole (SDL stretches it into a buffer of its full
// size); past this many pixels it is left to SDL's own clipping.
constexpr int64_t kMaxScratchDraw = 4096 * 4096;

// The software renderer's own layout: frame and textures in it take SDL's direct copies and
// blends rather than its generic per-pixel converter. Same bytes as RGBA, only reordered.
constexpr Uint32 kNativeFormat = SDL_PIXELFORMAT_ARGB8888;

void toNative(const std::vector<Rgba8>& in, std::vector<uint32_t>& out) {
    out.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const Rgba8 p = in[i];
        out[i] = static_cast<uint32_t>(p.a) << 24 | static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b;
    }
}

float roundHalfUp(float v) { return std::floor(v + 0.5f); }

// Texel coordinates here are never negative (the clamp split keeps them inside the texture).
int nearestTexel(float v) { return static_cast<int>(v + 0.5f); }
bool nearInteger(float v) { return std::fabs(v - static_cast<float>(nearestTexel(v))) < 1e-3f; }

enum class MatrixKind { Translate, Rigid, General };

MatrixKind classify(const Matrix2D& m) {
    if (std::fabs(m.a - 1) < kEps && std::fabs(m.d - 1) < kEps && std::fabs(m.b) < kEps && std::fabs(m.c) < kEps)
        return MatrixKind::Translate;
    if (std::fabs(m.a - m.d) < kEps && std::fabs(m.b + m.c) < kEps && std::fabs(m.a * m.a + m.b * m.b - 1) < 1e-3f)
        return MatrixKind::Rigid;
    return MatrixKind::General;
}

// Clockwise degrees of a rotation matrix, snapped to quarter turns so SDL takes its exact path.
double angleOf(const Matrix2D& m) {
    double deg = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846;
    const double q = std::round(deg / 90.0) * 90.0;
    if (std::fabs(deg - q) < 1e-3) deg = q;
    return deg;
}

// One axis of a source span split for clamp sampling: the part beyond each edge of the
// texture is drawn from the edge texel stretched over the destination it covers.
struct Span {
    float src0, src1;    // texels used
    float frac0, frac1;  // share of the destination, 0..1 along the unflipped axis
};

int splitAxis(float a, float b, int size, Span out[3]) {
    int n = 0;
    const float len = b - a;
    auto frac = [&](float v) { return (v - a) / len; };
    if (a < 0) {
        const float e = std::min(b, 0.0f);
        out[n++] = {0, 1, 0, frac(e)};
    }
    const float m0 = std::max(a, 0.0f), m1 = std::min(b, static_cast<float>(size));
    if (m1 > m0) out[n++] = {m0, m1, frac(m0), frac(m1)};
    if (b > size) {
        const float s = std::max(a, static_cast<float>(size));
        out[n++] = {static_cast<float>(size - 1), static_cast<float>(size), frac(s), 1};
    }
    return n;
}

struct IRect {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const IRect&) const = default;
};

// Device pixel edge; far-off and non-finite values are pinned so the cast stays defined.
int edge(float v) {
    if (!(v > -1e8f)) return -100000000;
    if (!(v < 1e8f)) return 100000000;
    return static_cast<int>(roundHalfUp(v));
}

IRect toDevice(const Rect& r) { return {edge(r.x), edge(r.y), edge(r.x + r.w), edge(r.y + r.h)}; }

// Coordinates a draw can be made from: finite and not absurdly far.
bool usable(const Rect& r) {
    for (float v : {r.x, r.y, r.w, r.h})
        if (!(std::fabs(v) < 1e7f)) return false;
    return true;
}
bool usable(const Matrix2D& m) {
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        if (!(std::fabs(v) < 1e7f)) return false;
    return true;
}

IRect intersect(const IRect& a, const IRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool inside(const IRect& a, const IRect& b) { return a.x0 >= b.x0 && a.y0 >= b.y0 && a.x1 <= b.x1 && a.y1 <= b.y1; }

// One run of a stretched copy along one axis: texels [s0, s1) over pixels [d0, d1), both
// counted from the copy's start in its unflipped order.
struct Run {
    int s0, s1, d0, d1;
};

// Splits the visible pixels [v0, v1) of n texels stretched over len pixels into runs that SDL
// stretches exactly as it stretches the whole copy. Whole periods of the stretch (the smallest
// texel and pixel counts in the same ratio) keep its phase; part of a period is exact only
// when the period is a single texel. 0 when the cut splits a period of several texels.
int cutAxis(int n, int len, int v0, int v1, Run out[3]) {
    if (v0 <= 0 && v1 >= len) {
        out[0] = {0, n, 0, len};
        return 1;
    }
    const int g = std::gcd(n, len), pn = n / g, plen = len / g;
    const int first = (v0 + plen - 1) / plen, last = v1 / plen;  // whole periods [first, last)
    if (first > last) {                                           // inside one period
        if (pn != 1) return 0;
        out[0] = {last, last + 1, v0, v1};
        return 1;
    }
    int k = 0;
    if (v0 < first * plen) {
        if (pn != 1) return 0;
        out[k++] = {first - 1, first, v0, first * plen};
    }
    if (last > first) out[k++] = {first * pn, last * pn, first * plen, last * plen};
    if (v1 > last * plen) {
        if (pn != 1) return 0;
        out[k++] = {last, last + 1, last * plen, v1};
    }
    return k;
}

}  // namespace

struct SdlPainter::Impl {
    SDL_Renderer* r;

    // An SDL texture with the modulation and blending last set on it.
    struct Gpu {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        Uint8 mod[4] = {255, 255, 255, 255};
        bool blend = true;
        bool opaque = false;  // every uploaded pixel has alpha 255
        Rgba8 solid{};        // the pixel of a 1 x 1 texture
        std::vector<uint32_t> px;   // the pixels in the native format, for the own blitter
        void setBlend(bool on) {
            if (blend != on) {
                SDL_SetTextureBlendMode(tex, on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                blend = on;
            }
        }
        void setMod(Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
            if (mod[0] != cr || mod[1] != cg || mod[2] != cb) {
                SDL_SetTextureColorMod(tex, cr, cg, cb);
                mod[0] = cr, mod[1] = cg, mod[2] = cb;
            }
            if (mod[3] != ca) {
                SDL_SetTextureAlphaMod(tex, ca);
                mod[3] = ca;
            }
        }
    };

    struct TexEntry {
        Gpu gpu;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        FilterMode filter = FilterMode::Point;
    };
    std::unordered_map<uint64_t, TexEntry> textures;
    uint64_t frame = 0;
    std::vector<uint32_t> staging;  // an upload's pixels in the native format

    struct LabelKey {
        const Font* font;
        int size;
        int wrap;   // wrap width, 0 when not wrapping
        int align;  // line alignment of multi-line text
        std::string text;
        bool operator==(const LabelKey&) const = default;
    };
    struct LabelKeyHash {
        size_t operator()(const LabelKey& k) const {
            size_t h = std::hash<std::string>()(k.text);
            h ^= std::hash<const void*>()(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
            h ^= static_cast<size_t>(k.size) * 31 + static_cast<size_t>(k.wrap) * 131 + static_cast<size_t>(k.align);
            return h;
        }
    };
    // A label raster tinted by the blitter's rule, for the blitter only (no SDL texture).
    struct Tinted {
        Rgba8 tint;
        Gpu gpu;
    };
    struct LabelEntry {
        LabelKey key;
        std::shared_ptr<Font> font;  // the key's font pointer stays this font
        Gpu gpu;
        std::list<Tinted> tinted;    // most recently used first
        int64_t pixels() const { return static_cast<int64_t>(gpu.w) * gpu.h * static_cast<int64_t>(1 + tinted.size()); }
    };
    std::list<LabelEntry> labels;  // most recently used first
    std::unordered_map<LabelKey, std::list<LabelEntry>::iterator, LabelKeyHash> labelIndex;
    int64_t labelPixels = 0;
    bool tintedLabels = true;

    bool clipOn = false;
    IRect clip{};

    // The frame's clear waits for the first draw: one that covers the frame opaquely makes it
    // needless, so the frame is not filled twice.
    bool clearPending = false;
    Rgba8 clearColor{};
    IRect frameRect{};

    void flushClear() {
        if (!clearPending) return;
        clearPending = false;
        if (direct && blitterOn) {
            const bool clipped = clipOn;
            clipOn = false;
            ownFill({0, 0, direct->w, direct->h}, clearColor);
            clipOn = clipped;
            return;
        }
        if (clipOn) SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(r);
        if (clipOn) {
            const SDL_Rect rc{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
            SDL_RenderSetClipRect(r, &rc);
        }
    }

    // Opaque draws skip blending: off only to compare against plain blending.
    bool fastPath = true;

    // The frame's own pixels when the painter may write them (the software renderer's surface):
    // upright point-sampled copies go through the own blitter then.
    SDL_Surface* direct = nullptr;
    bool blitterOn = true;

    bool blits(const Gpu& g, bool smooth) const {
        return direct && blitterOn && !smooth && !g.px.empty() &&
               g.px.size() == static_cast<size_t>(g.w) * static_cast<size_t>(g.h);
    }

    void blitCopy(const Gpu& g, const SDL_Rect& src, const IRect& dr, int flip, Rgba8 t, bool blend) {
        SDL_RenderFlush(r);  // SDL's queued draws land first
        if (SDL_MUSTLOCK(direct) && SDL_LockSurface(direct) != 0) return;
        const blit::Target to{static_cast<uint32_t*>(direct->pixels), direct->w, direct->h, direct->pitch / 4};
        const blit::Source from{g.px.data(), g.w, g.h, g.w};
        const IRect c = clipOn ? clip : IRect{0, 0, direct->w, direct->h};
        blit::Copy cp{src.x, src.y, src.w, src.h, dr.x0, dr.y0, dr.x1, dr.y1, c.x0, c.y0, c.x1, c.y1};
        cp.flipX = flip & SDL_FLIP_HORIZONTAL;
        cp.flipY = flip & SDL_FLIP_VERTICAL;
        cp.r = t.r, cp.g = t.g, cp.b = t.b, cp.a = t.a;
        cp.blend = blend;
        blit::copy(to, from, cp);
        if (SDL_MUSTLOCK(direct)) SDL_UnlockSurface(direct);
    }

    // Render target for cut draws that cannot be split exactly; grows, never shrinks.
    Gpu scratch;
    bool scratchFailed = false;

    // The tint rarely changes between draws; convert it once.
    Color lastTint{1, 1, 1, 1};
    Rgba8 lastTintBytes{255, 255, 255, 255};
    Rgba8 tintBytes(const Color& c) {
        if (!(c == lastTint)) {
            lastTint = c;
            lastTintBytes = toRgba8(c);
        }
        return lastTintBytes;
    }

    explicit Impl(SDL_Renderer* renderer) : r(renderer) {}

    ~Impl() {
        for (auto& [id, e] : textures) SDL_DestroyTexture(e.gpu.tex);
        for (auto& l : labels) SDL_DestroyTexture(l.gpu.tex);
        if (scratch.tex) SDL_DestroyTexture(scratch.tex);
    }

    // --- state --------------------------------------------------------------------------
    void setClip(bool on, const IRect& c) {
        if (on == clipOn && (!on || c == clip)) return;
        clipOn = on;
        clip = c;
        if (on) {
            const SDL_Rect rc{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
            SDL_RenderSetClipRect(r, &rc);
        } else {
            SDL_RenderSetClipRect(r, nullptr);
        }
    }

    // Applies the draw's clip; false when it hides everything.
    bool applyClip(const ResolvedDraw& d, const Rect* extra = nullptr) {
        if (!d.hasClip && !extra) {
            setClip(false, {});
            return true;
        }
        IRect c = d.hasClip ? toDevice(d.clip) : IRect{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
        if (extra) c = intersect(c, toDevice(*extra));
        if (c.empty()) return false;
        setClip(true, c);
        return true;
    }

    // --- textures -----------------------------------------------------------------------
    Gpu* upload(const Texture& t) {
        auto it = textures.find(t.id());
        if (it != textures.end() && it->second.version == t.version() && it->second.gpu.w == t.width() &&
            it->second.gpu.h == t.height()) {
            TexEntry& e = it->second;
            e.lastFrame = frame;
            if (e.filter != t.filterMode()) {
                e.filter = t.filterMode();
                SDL_SetTextureScaleMode(e.gpu.tex, e.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            }
            return &e.gpu;
        }
        if (it == textures.end()) it = textures.emplace(t.id(), TexEntry{}).first;
        TexEntry& e = it->second;
        if (e.gpu.tex && (e.gpu.w != t.width() || e.gpu.h != t.height())) {
            SDL_DestroyTexture(e.gpu.tex);
            e.gpu = Gpu{};
        }
        if (!e.gpu.tex) {
            e.gpu.tex = SDL_CreateTexture(r, kNativeFormat, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
            if (!e.gpu.tex) {
                textures.erase(it);
                return nullptr;
            }
            e.gpu.w = t.width();
            e.gpu.h = t.height();
            SDL_SetTextureBlendMode(e.gpu.tex, SDL_BLENDMODE_BLEND);
            e.filter = t.filterMode();
            SDL_SetTextureScaleMode(e.gpu.tex, e.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        // The own blitter reads the texture's pixels; without it they are only passed to SDL.
        std::vector<uint32_t>& native = direct ? e.gpu.px : staging;
        toNative(t.rawTopDown(), native);
        SDL_UpdateTexture(e.gpu.tex, nullptr, native.data(), t.width() * 4);
        if (!direct) std::vector<uint32_t>().swap(e.gpu.px);
        e.gpu.opaque = t.isOpaque();
        e.gpu.solid = t.width() == 1 && t.height() == 1 ? t.rawTopDown()[0] : Rgba8{};
        e.version = t.version();
        e.lastFrame = frame;
        return &e.gpu;
    }

    void sweep() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (frame - it->second.lastFrame > kEvictAfterFrames) {
                SDL_DestroyTexture(it->second.gpu.tex);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // --- drawing ---------------------------------------------------------------------
    // True when the applied clip cuts the device rectangle.
    bool cuts(const IRect& dr) const { return clipOn && !inside(dr, clip); }

    static void copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& out, int flip) {
        if (flip == 0)
            SDL_RenderCopy(r, tex, &src, &out);
        else
            SDL_RenderCopyEx(r, tex, &src, &out, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }

    // The source's corners go to the quad's corners p[0..3] (top left, top right, bottom right,
    // bottom left of the unflipped source), shifted by (-ox, -oy).
    void quad(Gpu& g, const Vec2 p[4], float u0, float v0, float u1, float v1, SDL_Color col, float ox = 0,
              float oy = 0) {
        const SDL_Vertex v[4] = {{{p[0].x - ox, p[0].y - oy}, col, {u0, v0}},
                                 {{p[1].x - ox, p[1].y - oy}, col, {u1, v0}},
                                 {{p[2].x - ox, p[2].y - oy}, col, {u1, v1}},
                                 {{p[3].x - ox, p[3].y - oy}, col, {u0, v1}}};
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, g.tex, v, 4, idx, 6);
    }

    bool ensureScratch(int w, int h) {
        if (scratch.tex && scratch.w >= w && scratch.h >= h) return true;
        if (scratchFailed) return false;
        const int nw = std::max(w, scratch.w), nh = std::max(h, scratch.h);
        SDL_Texture* t = SDL_CreateTexture(r, kNativeFormat, SDL_TEXTUREACCESS_TARGET, nw, nh);
        if (!t) {
            scratchFailed = true;  // e.g. a renderer without render targets
            return false;
        }
        if (scratch.tex) SDL_DestroyTexture(scratch.tex);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        scratch = Gpu{};
        scratch.tex = t;
        scratch.w = nw;
        scratch.h = nh;
        return true;
    }

    // Draws the device window vis of a draw covering whole through the scratch target:
    // draw(ox, oy) paints it unclipped, unblended and untinted with (ox, oy) as the target's
    // origin, where SDL handles a stretched copy past the target's edges exactly; the window is
    // then blended in with the tint as an unscaled copy, which SDL clips exactly. False when
    // there is no scratch target or the draw is too large for one.
    template <class F>
    bool viaScratch(Gpu& g, const IRect& whole, const IRect& vis, Rgba8 t, F draw) {
        if (static_cast<int64_t>(whole.x1 - whole.x0) * (whole.y1 - whole.y0) > kMaxScratchDraw) return false;
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(r, &ow, &oh) != 0) return false;
        const IRect win = intersect(vis, {0, 0, ow, oh});
        if (win.empty()) return true;
        const int w = win.x1 - win.x0, h = win.y1 - win.y0;
        if (!ensureScratch(w, h) || SDL_SetRenderTarget(r, scratch.tex) != 0) return false;
        const SDL_Rect area{0, 0, w, h};
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderFillRect(r, &area);
        g.setBlend(false);
        g.setMod(255, 255, 255, 255);
        draw(win.x0, win.y0);
        SDL_SetRenderTarget(r, nullptr);  // brings back the frame's clip
        scratch.setMod(t.r, t.g, t.b, t.a);
        const SDL_Rect out{win.x0, win.y0, w, h};
        SDL_RenderCopy(r, scratch.tex, &area, &out);
        return true;
    }

    // An opaque texture copied without modulation gives the same pixels with blending off:
    // every source alpha is 255. A smooth stretch goes another way through SDL with blending
    // off, so only point-sampled or unscaled copies qualify.
    bool skipsBlend(const Gpu& g, Rgba8 t, bool smoothStretch) const {
        return fastPath && g.opaque && !smoothStretch && t == Rgba8{255, 255, 255, 255};
    }

    // A solid rectangle over the device rectangle; SDL fills it exactly inside the clip.
    void solidFill(const IRect& dr, Rgba8 k, bool blend) {
        if (clearPending) {
            // Every pixel of the frame written unblended: the same frame as cleared first.
            if (!blend && k.a == 255 && inside(frameRect, dr) && (!clipOn || inside(frameRect, clip)))
                clearPending = false;
            else
                flushClear();
        }
        if (!blend && direct && blitterOn) {
            ownFill(dr, k);
            return;
        }
        SDL_SetRenderDrawBlendMode(r, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, k.r, k.g, k.b, k.a);
        const SDL_Rect out{dr.x0, dr.y0, dr.x1 - dr.x0, dr.y1 - dr.y0};
        SDL_RenderFillRect(r, &out);
    }

    // An unblended fill written into the frame directly, with the pixel SDL would map the colour
    // to: SDL fills with stores that bypass the cache, so the draws over a large fill would read
    // the frame back from memory.
    void ownFill(const IRect& dr, Rgba8 k) {
        IRect c = intersect(dr, {0, 0, direct->w, direct->h});
        if (clipOn) c = intersect(c, clip);
        if (c.empty()) return;
        SDL_RenderFlush(r);  // SDL's queued draws land first
        if (SDL_MUSTLOCK(direct) && SDL_LockSurface(direct) != 0) return;
        const Uint32 v = SDL_MapRGBA(direct->format, k.r, k.g, k.b, k.a);
        const int pitch = direct->pitch / 4;
        for (int y = c.y0; y < c.y1; ++y)
            std::fill_n(static_cast<uint32_t*>(direct->pixels) + static_cast<size_t>(y) * pitch + c.x0, c.x1 - c.x0, v);
        if (SDL_MUSTLOCK(direct)) SDL_UnlockSurface(direct);
    }

    // A stretched copy the clip cuts: SDL's software renderer drops a stretched single texel
    // its clip rectangle cuts and resamples other textures from a source rounded to whole
    // texels, so the copy is cut here into runs inside the clip that SDL stretches exactly.
    void cutCopy(Gpu& g, const SDL_Rect& src, const IRect& dr, int flip, bool smooth, Rgba8 t) {
        const IRect vis = intersect(dr, clip);
        if (vis.empty()) return;
        const bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
        const int w = dr.x1 - dr.x0, h = dr.y1 - dr.y0;
        // Visible pixels in the copy's unflipped order (SDL stretches, then mirrors).
        const int vx0 = fx ? dr.x1 - vis.x1 : vis.x0 - dr.x0, vx1 = fx ? dr.x1 - vis.x0 : vis.x1 - dr.x0;
        const int vy0 = fy ? dr.y1 - vis.y1 : vis.y0 - dr.y0, vy1 = fy ? dr.y1 - vis.y0 : vis.y1 - dr.y0;
        Run xs[3], ys[3];
        // Filtering reads across run edges, so a smooth texture takes the scratch path.
        const int nx = smooth ? 0 : cutAxis(src.w, w, vx0, vx1, xs);
        const int ny = nx ? cutAxis(src.h, h, vy0, vy1, ys) : 0;
        if (ny) {
            g.setMod(t.r, t.g, t.b, t.a);
            g.setBlend(!skipsBlend(g, t, false));
            for (int j = 0; j < ny; ++j) {
                const Run& y = ys[j];
                for (int i = 0; i < nx; ++i) {
                    const Run& x = xs[i];
                    const SDL_Rect s{src.x + x.s0, src.y + y.s0, x.s1 - x.s0, y.s1 - y.s0};
                    const SDL_Rect o{fx ? dr.x1 - x.d1 : dr.x0 + x.d0, fy ? dr.y1 - y.d1 : dr.y0 + y.d0, x.d1 - x.d0,
                                     y.d1 - y.d0};
                    copy(r, g.tex, s, o, flip);
                }
            }
            return;
        }
        const SDL_Rect out{dr.x0, dr.y0, w, h};
        if (viaScratch(g, dr, vis, t, [&](int ox, int oy) {
                copy(r, g.tex, src, {out.x - ox, out.y - oy, out.w, out.h}, flip);
            }))
            return;
        g.setMod(t.r, t.g, t.b, t.a);
        g.setBlend(!skipsBlend(g, t, smooth));
        copy(r, g.tex, src, out, flip);
    }

    // Draws texels [sx0, sx1) x [sy0, sy1) (top-left origin) of g into the destination
    // rectangle dst (positive size, before the matrix), mirrored as asked.
    void piece(Gpu& g, float sx0, float sy0, float sx1, float sy1, const Rect& dst, bool flipX, bool flipY,
               const Matrix2D& m, MatrixKind kind, const Color& tint, bool smooth = false) {
        const bool whole = nearInteger(sx0) && nearInteger(sy0) && nearInteger(sx1) && nearInteger(sy1);
        const Rgba8 t = tintBytes(tint);
        // Only a single texel stretched may yet be the frame's covering fill.
        if (!(whole && kind == MatrixKind::Translate && g.w == 1 && g.h == 1 && skipsBlend(g, t, false))) flushClear();
        if (whole && kind != MatrixKind::General) {
            const int ix0 = nearestTexel(sx0), iy0 = nearestTexel(sy0);
            const SDL_Rect src{ix0, iy0, nearestTexel(sx1) - ix0, nearestTexel(sy1) - iy0};
            if (src.w <= 0 || src.h <= 0) return;
            const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            if (kind == MatrixKind::Translate) {
                // Edges rounded in device space, so neighbouring draws and pieces meet without gaps.
                const IRect dr = toDevice({dst.x + m.tx, dst.y + m.ty, dst.w, dst.h});
                if (dr.empty()) return;
                const bool stretched = src.w != dr.x1 - dr.x0 || src.h != dr.y1 - dr.y0;
                if (g.w == 1 && g.h == 1 && skipsBlend(g, t, false)) {
                    // One opaque texel stretched untinted is a solid rectangle.
                    solidFill(dr, g.solid, false);
                    return;
                }
                if (blits(g, smooth)) {
                    blitCopy(g, src, dr, flip, t, !skipsBlend(g, t, false));
                    return;
                }
                if (cuts(dr) && stretched) {
                    cutCopy(g, src, dr, flip, smooth, t);
                    return;
                }
                g.setMod(t.r, t.g, t.b, t.a);
                g.setBlend(!skipsBlend(g, t, smooth && stretched));
                copy(r, g.tex, src, {dr.x0, dr.y0, dr.x1 - dr.x0, dr.y1 - dr.y0}, flip);
                return;
            }
            // Rigid: SDL turns the rectangle about its own centre, so place that centre where the
            // matrix takes it. SDL stretches and turns it unclipped, then clips an unscaled copy.
            g.setMod(t.r, t.g, t.b, t.a);
            g.setBlend(true);
            const Vec2 c = m.apply({dst.x + dst.w / 2, dst.y + dst.h / 2});
            const SDL_FRect out{c.x - dst.w / 2, c.y - dst.h / 2, dst.w, dst.h};
            SDL_RenderCopyExF(r, g.tex, &src, &out, angleOf(m), nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        // General matrix or a source between texels: two triangles. SDL's software renderer
        // clips turned triangles itself but draws an upright quad as a copy, which its clip
        // resamples, so a cut upright quad goes through the scratch target.
        const float u0 = (flipX ? sx1 : sx0) / g.w, u1 = (flipX ? sx0 : sx1) / g.w;
        const float v0 = (flipY ? sy1 : sy0) / g.h, v1 = (flipY ? sy0 : sy1) / g.h;
        const Vec2 p[4] = {m.apply({dst.x, dst.y}), m.apply({dst.x + dst.w, dst.y}),
                           m.apply({dst.x + dst.w, dst.y + dst.h}), m.apply({dst.x, dst.y + dst.h})};
        if (clipOn && std::fabs(m.b) < kEps && std::fabs(m.c) < kEps) {
            const IRect box{edge(std::floor(std::min(p[0].x, p[2].x))), edge(std::floor(std::min(p[0].y, p[2].y))),
                            edge(std::ceil(std::max(p[0].x, p[2].x))), edge(std::ceil(std::max(p[0].y, p[2].y)))};
            if (box.empty()) return;
            if (cuts(box)) {
                const IRect vis = intersect(box, clip);
                if (vis.empty()) return;
                const SDL_Color white{255, 255, 255, 255};
                if (viaScratch(g, box, vis, t, [&](int ox, int oy) {
                        quad(g, p, u0, v0, u1, v1, white, static_cast<float>(ox), static_cast<float>(oy));
                    }))
                    return;
            }
        }
        g.setMod(255, 255, 255, 255);
        g.setBlend(true);
        quad(g, p, u0, v0, u1, v1, SDL_Color{t.r, t.g, t.b, t.a});
    }

    void fill(const Rect& dst, const Matrix2D& m, Color c) {
        const Rgba8 k = toRgba8(c);
        if (k.a == 0) return;
        if (std::fabs(m.b) < kEps && std::fabs(m.c) < kEps) {
            // Upright at any scale: a rectangle in device space. An opaque one needs no blending.
            Vec2 p0 = m.apply({dst.x, dst.y}), p1 = m.apply({dst.x + dst.w, dst.y + dst.h});
            if (p1.x < p0.x) std::swap(p0.x, p1.x);
            if (p1.y < p0.y) std::swap(p0.y, p1.y);
            const IRect dr = toDevice({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y});
            if (dr.empty()) return;
            solidFill(dr, k, !(fastPath && k.a == 255));
            return;
        }
        flushClear();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, k.r, k.g, k.b, k.a);
        const SDL_Color col{k.r, k.g, k.b, k.a};
        const Vec2 p[4] = {m.apply({dst.x, dst.y}), m.apply({dst.x + dst.w, dst.y}),
                           m.apply({dst.x + dst.w, dst.y + dst.h}), m.apply({dst.x, dst.y + dst.h})};
        const SDL_Vertex v[4] = {{{p[0].x, p[0].y}, col, {0, 0}},
                                 {{p[1].x, p[1].y}, col, {0, 0}},
                                 {{p[2].x, p[2].y}, col, {0, 0}},
                                 {{p[3].x, p[3].y}, col, {0, 0}}};
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
    }

    // --- labels -------------------------------------------------------------------------
    LabelEntry* label(const LabelStyle& style, int size, int wrap, int align, const std::string& text) {
        const bool multiLine = wrap > 0 || text.find('\n') != std::string::npos;
        if (!multiLine) align = 0;  // a single line looks the same whatever its alignment
        LabelKey key{style.font.get(), size, wrap, align, text};
        auto it = labelIndex.find(key);
        if (it != labelIndex.end()) {
            labels.splice(labels.begin(), labels, it->second);
            return &*it->second;
        }
        TTF_Font* face = fontcache::get(style.font, size);
        if (!face) return nullptr;
        // Rendered in white and tinted when drawn, so one raster serves every colour.
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s;
        if (multiLine) {
            TTF_SetFontWrappedAlign(face, align);
            s = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), white, static_cast<Uint32>(wrap));
        } else {
            s = TTF_RenderUTF8_Blended(face, text.c_str(), white);
        }
        if (!s) {
            log::writeOnce("text:" + style.font->path(),
                           "TEXT RENDER FAILED " + style.font->path() + ".ttf: " + TTF_GetError());
            return nullptr;
        }
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
        const int w = s->w, h = s->h;
        std::vector<uint32_t> px;
        if (tex && direct) {
            // The raster in the native format too, so tinted labels take the own blitter.
            if (SDL_Surface* n = SDL_ConvertSurfaceFormat(s, kNativeFormat, 0)) {
                px.resize(static_cast<size_t>(w) * h);
                SDL_LockSurface(n);
                for (int y = 0; y < h; ++y) {
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(n->pixels) + y * n->pitch);
                    std::copy(row, row + w, px.begin() + static_cast<std::ptrdiff_t>(y) * w);
                }
                SDL_UnlockSurface(n);
                SDL_FreeSurface(n);
            }
        }
        SDL_FreeSurface(s);
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        Gpu gpu;
        gpu.tex = tex;
        gpu.w = w;
        gpu.h = h;
        gpu.px = std::move(px);
        labels.push_front(LabelEntry{key, style.font, std::move(gpu)});
        labelIndex.emplace(std::move(key), labels.begin());
        labelPixels += static_cast<int64_t>(w) * h;
        trimLabels();
        return &labels.front();
    }

    // Drops the least recently drawn labels past the bounds, never the one just drawn.
    void trimLabels() {
        while (labels.size() > 1 && (labels.size() > kMaxLabels || labelPixels > kMaxLabelPixels)) {
            LabelEntry& last = labels.back();
            labelPixels -= last.pixels();
            SDL_DestroyTexture(last.gpu.tex);
            labelIndex.erase(last.key);
            labels.pop_back();
        }
    }

    // The label's raster tinted once and kept, so its draws take the blitter's untinted rows;
    // null where the draw would not go through the blitter or needs no tint. The label must be
    // the one drawn last (the front of the cache).
    Gpu* tintedLabel(LabelEntry& e, Rgba8 t) {
        if (!tintedLabels || t == Rgba8{255, 255, 255, 255} || !blits(e.gpu, false)) return nullptr;
        for (auto it = e.tinted.begin(); it != e.tinted.end(); ++it)
            if (it->tint == t) {
                e.tinted.splice(e.tinted.begin(), e.tinted, it);
                return &it->gpu;
            }
        Gpu copy;
        copy.w = e.gpu.w;
        copy.h = e.gpu.h;
        copy.px.resize(e.gpu.px.size());
        blit::tint(e.gpu.px.data(), copy.px.data(), copy.px.size(), t.r, t.g, t.b, t.a);
        e.tinted.push_front(Tinted{t, std::move(copy)});
        const int64_t one = static_cast<int64_t>(e.gpu.w) * e.gpu.h;
        labelPixels += one;
        if (e.tinted.size() > kMaxTintsPerLabel) {
            e.tinted.pop_back();
            labelPixels -= one;
        }
        trimLabels();
        return &e.tinted.front().gpu;
    }
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height)
    : impl_(std::make_unique<Impl>(renderer)), renderer_(renderer), w_(width), h_(height) {}

SdlPainter::~SdlPainter() = default;

void SdlPainter::setOpaqueFastPath(bool on) { impl_->fastPath = on; }

void SdlPainter::setDirectTarget(SDL_Surface* frame, SDL_Window* window) {
    // Only a frame the own blitter can write: 32 bits in ARGB order, the software renderer's own
    // surface. A window's is often XRGB, whose unused byte nobody reads.
    const bool writable = frame && (frame->format->format == kNativeFormat ||
                                    frame->format->format == SDL_PIXELFORMAT_RGB888);
    impl_->direct = writable ? frame : nullptr;
    window_ = window;
}

bool SdlPainter::blitsDirectly() const { return impl_->direct && impl_->blitterOn; }

void SdlPainter::setOwnBlitter(bool on) { impl_->blitterOn = on; }

void SdlPainter::setTintedLabelCopies(bool on) {
    impl_->tintedLabels = on;
    for (auto& l : impl_->labels) {
        impl_->labelPixels -= l.pixels() - static_cast<int64_t>(l.gpu.w) * l.gpu.h;
        l.tinted.clear();
    }
}

LabelCacheUse SdlPainter::labelCacheUse() const {
    LabelCacheUse use;
    use.labels = impl_->labels.size();
    for (const auto& l : impl_->labels) use.tintedCopies += l.tinted.size();
    use.pixels = impl_->labelPixels;
    return use;
}

Vec2 SdlPainter::measureText(const std::string& text, const LabelStyle& style) {
    return fontcache::measure(text, style);
}

void SdlPainter::endFrame() {
    impl_->flushClear();
    impl_->setClip(false, {});
    // A software renderer made on a window's surface presents nothing itself.
    if (window_)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_RenderPresent(renderer_);
    ++impl_->frame;
    if (impl_->frame % kSweepEveryFrames == 0) impl_->sweep();
}

FrameImage SdlPainter::readPixels() {
    FrameImage img;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return img;
    impl_->flushClear();
    impl_->setClip(false, {});
    std::vector<Rgba8> pixels(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) return img;
    img.width = w;
    img.height = h;
    img.pixels = std::move(pixels);
    return img;
}

void SdlPainter::doClear(Color clear) {
    impl_->setClip(false, {});
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    impl_->frameRect = {0, 0, w, h};
    impl_->clearColor = toRgba8(clear);
    impl_->clearPending = true;
    if (w <= 0 || h <= 0) impl_->flushClear();
}

void SdlPainter::doTexture(const ResolvedDraw& d, const Texture& tex, const Rect& uv) {
    const int tw = tex.width(), th = tex.height();
    if (tw <= 0 || th <= 0 || d.screen.w == 0 || d.screen.h == 0 || uv.w == 0 || uv.h == 0) return;
    if (!usable(d.screen) || !usable(uv) || !usable(d.matrix)) return;
    if (!impl_->applyClip(d)) return;
    Impl::Gpu* g = impl_->upload(tex);
    if (!g) return;

    // Source in texels with the origin at the top left.
    float ax = uv.x * tw, bx = (uv.x + uv.w) * tw;
    float ay = (1 - (uv.y + uv.h)) * th, by = (1 - uv.y) * th;
    bool flipX = d.screen.w < 0, flipY = d.screen.h < 0;
    if (ax > bx) std::swap(ax, bx), flipX = !flipX;  // a negative source size mirrors too
    if (ay > by) std::swap(ay, by), flipY = !flipY;
    Rect dst{d.screen.w < 0 ? d.screen.x + d.screen.w : d.screen.x,
             d.screen.h < 0 ? d.screen.y + d.screen.h : d.screen.y, std::fabs(d.screen.w), std::fabs(d.screen.h)};
    Matrix2D m = d.matrix;
    MatrixKind kind = classify(m);
    if (kind == MatrixKind::General && std::fabs(m.b) < kEps && std::fabs(m.c) < kEps) {
        // Scaled or mirrored but upright: an upright copy in device space, so it takes the
        // copy path (and its clip handling) rather than triangles SDL would turn into a copy.
        Vec2 p0 = m.apply({dst.x, dst.y}), p1 = m.apply({dst.x + dst.w, dst.y + dst.h});
        if (p1.x < p0.x) std::swap(p0.x, p1.x), flipX = !flipX;
        if (p1.y < p0.y) std::swap(p0.y, p1.y), flipY = !flipY;
        dst = {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        m = Matrix2D::identity();
        kind = MatrixKind::Translate;
    }
    const bool smooth = tex.filterMode() == FilterMode::Bilinear;

    if (ax >= 0 && bx <= tw && ay >= 0 && by <= th) {
        impl_->piece(*g, ax, ay, bx, by, dst, flipX, flipY, m, kind, d.tint, smooth);
        return;
    }
    Span xs[3], ys[3];
    const int nx = splitAxis(ax, bx, tw, xs), ny = splitAxis(ay, by, th, ys);
    for (int j = 0; j < ny; ++j) {
        const float f0 = flipY ? 1 - ys[j].frac1 : ys[j].frac0, f1 = flipY ? 1 - ys[j].frac0 : ys[j].frac1;
        for (int i = 0; i < nx; ++i) {
            const float e0 = flipX ? 1 - xs[i].frac1 : xs[i].frac0, e1 = flipX ? 1 - xs[i].frac0 : xs[i].frac1;
            const Rect part{dst.x + e0 * dst.w, dst.y + f0 * dst.h, (e1 - e0) * dst.w, (f1 - f0) * dst.h};
            impl_->piece(*g, xs[i].src0, ys[j].src0, xs[i].src1, ys[j].src1, part, flipX, flipY, m, kind, d.tint,
                         smooth);
        }
    }
}

void SdlPainter::doFill(const ResolvedDraw& d, Color c) {
    if (d.screen.w == 0 || d.screen.h == 0 || !usable(d.screen) || !usable(d.matrix)) return;
    if (!impl_->applyClip(d)) return;
    const Rect dst{d.screen.w < 0 ? d.screen.x + d.screen.w : d.screen.x,
                   d.screen.h < 0 ? d.screen.y + d.screen.h : d.screen.y, std::fabs(d.screen.w),
                   std::fabs(d.screen.h)};
    impl_->fill(dst, d.matrix, c);
}

void SdlPainter::doLabel(const ResolvedDraw& d, const std::string& text, const LabelStyle& style) {
    if (text.empty() || !usable(d.screen) || !usable(d.matrix)) return;
    impl_->flushClear();
    const Rect box{d.screen.w < 0 ? d.screen.x + d.screen.w : d.screen.x,
                   d.screen.h < 0 ? d.screen.y + d.screen.h : d.screen.y, std::fabs(d.screen.w),
                   std::fabs(d.screen.h)};
    int col = 0, row = 0;  // 0 start, 1 centre, 2 end
    switch (style.alignment) {
        case TextAnchor::UpperLeft: break;
        case TextAnchor::UpperCenter: col = 1; break;
        case TextAnchor::UpperRight: col = 2; break;
        case TextAnchor::MiddleLeft: row = 1; break;
        case TextAnchor::MiddleCenter: col = 1, row = 1; break;
        case TextAnchor::MiddleRight: col = 2, row = 1; break;
        case TextAnchor::LowerLeft: row = 2; break;
        case TextAnchor::LowerCenter: col = 1, row = 2; break;
        case TextAnchor::LowerRight: col = 2, row = 2; break;
    }
    const int wrap = style.wordWrap ? std::max(1, static_cast<int>(box.w)) : 0;
    const int align = col == 0 ? TTF_WRAPPED_ALIGN_LEFT : col == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
    Impl::LabelEntry* e = impl_->label(style, fontcache::effectiveSize(style), wrap, align, text);
    if (!e) return;
    Impl::Gpu* g = &e->gpu;
    if (!impl_->applyClip(d, style.clipping ? &box : nullptr)) return;
    const float x = col == 0 ? box.x : col == 1 ? box.x + (box.w - g->w) / 2 : box.x + box.w - g->w;
    const float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - g->h) / 2 : box.y + box.h - g->h;
    const Rect dst{roundHalfUp(x), roundHalfUp(y), static_cast<float>(g->w), static_cast<float>(g->h)};
    const MatrixKind kind = classify(d.matrix);
    Color tint = style.color;
    if (kind == MatrixKind::Translate)
        if (Impl::Gpu* copy = impl_->tintedLabel(*e, impl_->tintBytes(style.color))) {
            // An unscaled copy: its blend gives what the tinted draw gives, four texels at once.
            g = copy;
            tint = Color{1, 1, 1, 1};
        }
    impl_->piece(*g, 0, 0, static_cast<float>(g->w), static_cast<float>(g->h), dst, false, false, d.matrix, kind,
                 tint);
}

}  // namespace engine
