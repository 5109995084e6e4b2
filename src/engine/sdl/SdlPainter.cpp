#include "engine/sdl/SdlPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <list>
#include <unordered_map>

#include "engine/sdl/FontCache.h"

namespace engine {

namespace {

// Textures not drawn for this many frames give their SDL copy back (the Texture may be gone).
constexpr uint64_t kEvictAfterFrames = 600;
constexpr uint64_t kSweepEveryFrames = 64;
// Rendered label lines kept for redrawing without rasterising again.
constexpr size_t kMaxLabels = 512;
constexpr int64_t kMaxLabelPixels = 8 * 1024 * 1024;

constexpr float kEps = 1e-4f;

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

}  // namespace

struct SdlPainter::Impl {
    SDL_Renderer* r;

    // An SDL texture with the modulation last set on it.
    struct Gpu {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        Uint8 mod[4] = {255, 255, 255, 255};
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
    struct LabelEntry {
        LabelKey key;
        std::shared_ptr<Font> font;  // the key's font pointer stays this font
        Gpu gpu;
    };
    std::list<LabelEntry> labels;  // most recently used first
    std::unordered_map<LabelKey, std::list<LabelEntry>::iterator, LabelKeyHash> labelIndex;
    int64_t labelPixels = 0;

    bool clipOn = false;
    IRect clip{};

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
            e.gpu.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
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
        SDL_UpdateTexture(e.gpu.tex, nullptr, t.rawTopDown().data(), t.width() * 4);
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

    // --- drawing ------------------------------------------------------------------------
    // Draws texels [sx0, sx1) x [sy0, sy1) (top-left origin) of g into the destination
    // rectangle dst (positive size, before the matrix), mirrored as asked.
    void piece(Gpu& g, float sx0, float sy0, float sx1, float sy1, const Rect& dst, bool flipX, bool flipY,
               const Matrix2D& m, MatrixKind kind, const Color& tint) {
        const bool whole = nearInteger(sx0) && nearInteger(sy0) && nearInteger(sx1) && nearInteger(sy1);
        const Rgba8 t = tintBytes(tint);
        if (whole && kind != MatrixKind::General) {
            const int ix0 = nearestTexel(sx0), iy0 = nearestTexel(sy0);
            const SDL_Rect src{ix0, iy0, nearestTexel(sx1) - ix0, nearestTexel(sy1) - iy0};
            if (src.w <= 0 || src.h <= 0) return;
            g.setMod(t.r, t.g, t.b, t.a);
            const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            if (kind == MatrixKind::Translate) {
                // Edges rounded in device space, so neighbouring draws and pieces meet without gaps.
                const IRect dr = toDevice({dst.x + m.tx, dst.y + m.ty, dst.w, dst.h});
                if (dr.empty()) return;
                const SDL_Rect out{dr.x0, dr.y0, dr.x1 - dr.x0, dr.y1 - dr.y0};
                if (flip == 0)
                    SDL_RenderCopy(r, g.tex, &src, &out);
                else
                    SDL_RenderCopyEx(r, g.tex, &src, &out, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
                return;
            }
            // Rigid: SDL turns the rectangle about its own centre, so place that centre where the
            // matrix takes it.
            const Vec2 c = m.apply({dst.x + dst.w / 2, dst.y + dst.h / 2});
            const SDL_FRect out{c.x - dst.w / 2, c.y - dst.h / 2, dst.w, dst.h};
            SDL_RenderCopyExF(r, g.tex, &src, &out, angleOf(m), nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        // General matrix or a source between texels: two triangles.
        g.setMod(255, 255, 255, 255);
        const float u0 = (flipX ? sx1 : sx0) / g.w, u1 = (flipX ? sx0 : sx1) / g.w;
        const float v0 = (flipY ? sy1 : sy0) / g.h, v1 = (flipY ? sy0 : sy1) / g.h;
        const SDL_Color col{t.r, t.g, t.b, t.a};
        const Vec2 p[4] = {m.apply({dst.x, dst.y}), m.apply({dst.x + dst.w, dst.y}),
                           m.apply({dst.x + dst.w, dst.y + dst.h}), m.apply({dst.x, dst.y + dst.h})};
        const SDL_Vertex v[4] = {{{p[0].x, p[0].y}, col, {u0, v0}},
                                 {{p[1].x, p[1].y}, col, {u1, v0}},
                                 {{p[2].x, p[2].y}, col, {u1, v1}},
                                 {{p[3].x, p[3].y}, col, {u0, v1}}};
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, g.tex, v, 4, idx, 6);
    }

    void fill(const Rect& dst, const Matrix2D& m, Color c) {
        const Rgba8 k = toRgba8(c);
        if (k.a == 0) return;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, k.r, k.g, k.b, k.a);
        if (classify(m) == MatrixKind::Translate) {
            const IRect dr = toDevice({dst.x + m.tx, dst.y + m.ty, dst.w, dst.h});
            if (dr.empty()) return;
            const SDL_Rect out{dr.x0, dr.y0, dr.x1 - dr.x0, dr.y1 - dr.y0};
            SDL_RenderFillRect(r, &out);
            return;
        }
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
    Gpu* label(const LabelStyle& style, int size, int wrap, int align, const std::string& text) {
        const bool multiLine = wrap > 0 || text.find('\n') != std::string::npos;
        if (!multiLine) align = 0;  // a single line looks the same whatever its alignment
        LabelKey key{style.font.get(), size, wrap, align, text};
        auto it = labelIndex.find(key);
        if (it != labelIndex.end()) {
            labels.splice(labels.begin(), labels, it->second);
            return &it->second->gpu;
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
        if (!s) return nullptr;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
        const int w = s->w, h = s->h;
        SDL_FreeSurface(s);
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        labels.push_front(LabelEntry{key, style.font, Gpu{tex, w, h}});
        labelIndex.emplace(std::move(key), labels.begin());
        labelPixels += static_cast<int64_t>(w) * h;
        while (labels.size() > 1 && (labels.size() > kMaxLabels || labelPixels > kMaxLabelPixels)) {
            LabelEntry& last = labels.back();
            labelPixels -= static_cast<int64_t>(last.gpu.w) * last.gpu.h;
            SDL_DestroyTexture(last.gpu.tex);
            labelIndex.erase(last.key);
            labels.pop_back();
        }
        return &labels.front().gpu;
    }
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height)
    : impl_(std::make_unique<Impl>(renderer)), renderer_(renderer), w_(width), h_(height) {}

SdlPainter::~SdlPainter() = default;

Vec2 SdlPainter::measureText(const std::string& text, const LabelStyle& style) {
    return fontcache::measure(text, style);
}

void SdlPainter::endFrame() {
    impl_->setClip(false, {});
    SDL_RenderPresent(renderer_);
    ++impl_->frame;
    if (impl_->frame % kSweepEveryFrames == 0) impl_->sweep();
}

FrameImage SdlPainter::readPixels() {
    FrameImage img;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return img;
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
    const Rgba8 k = toRgba8(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderClear(renderer_);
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
    const Rect dst{d.screen.w < 0 ? d.screen.x + d.screen.w : d.screen.x,
                   d.screen.h < 0 ? d.screen.y + d.screen.h : d.screen.y, std::fabs(d.screen.w),
                   std::fabs(d.screen.h)};
    const MatrixKind kind = classify(d.matrix);

    if (ax >= 0 && bx <= tw && ay >= 0 && by <= th) {
        impl_->piece(*g, ax, ay, bx, by, dst, flipX, flipY, d.matrix, kind, d.tint);
        return;
    }
    Span xs[3], ys[3];
    const int nx = splitAxis(ax, bx, tw, xs), ny = splitAxis(ay, by, th, ys);
    for (int j = 0; j < ny; ++j) {
        const float f0 = flipY ? 1 - ys[j].frac1 : ys[j].frac0, f1 = flipY ? 1 - ys[j].frac0 : ys[j].frac1;
        for (int i = 0; i < nx; ++i) {
            const float e0 = flipX ? 1 - xs[i].frac1 : xs[i].frac0, e1 = flipX ? 1 - xs[i].frac0 : xs[i].frac1;
            const Rect part{dst.x + e0 * dst.w, dst.y + f0 * dst.h, (e1 - e0) * dst.w, (f1 - f0) * dst.h};
            impl_->piece(*g, xs[i].src0, ys[j].src0, xs[i].src1, ys[j].src1, part, flipX, flipY, d.matrix, kind,
                         d.tint);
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
    Impl::Gpu* g = impl_->label(style, fontcache::effectiveSize(style), wrap, align, text);
    if (!g) return;
    if (!impl_->applyClip(d, style.clipping ? &box : nullptr)) return;
    const float x = col == 0 ? box.x : col == 1 ? box.x + (box.w - g->w) / 2 : box.x + box.w - g->w;
    const float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - g->h) / 2 : box.y + box.h - g->h;
    const Rect dst{roundHalfUp(x), roundHalfUp(y), static_cast<float>(g->w), static_cast<float>(g->h)};
    impl_->piece(*g, 0, 0, static_cast<float>(g->w), static_cast<float>(g->h), dst, false, false, d.matrix,
                 classify(d.matrix), style.color);
}

}  // namespace engine
