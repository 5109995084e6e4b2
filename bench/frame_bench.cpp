// Whole frames on SDL's software renderer at 1024 x 600, against their lower bounds:
//  - BM_BlankCanvasVsMemset: the real host's frame (GameCanvas paint of a canvas with nothing
//    on it) against a memset of the frame's bytes, the memory limit;
//  - BM_WorldMixVsRawSdl: a world-like mix of draws through the Painter against the same
//    draws as raw SDL calls, each with the cheapest blend mode its pixels allow.
// The "ratio" counters are frame time / bound, measured in alternating frames.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/OffscreenPainter.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "host/Main.h"
#include "support/Harness.h"

namespace {

// Times whole frames at a fixed size against a lower bound measured in the same loop. The first
// benchmark starts a headless engine in scratch folders, steps it past start-up, then alternates a
// memset with an engine frame. The second builds one set of textures and one list of draws, and
// gives that list both to the painter and to a class that turns it into prepared SDL copies and
// fills. Each side draws once before its clock starts, so uploads stay out of the figures. Both
// report the frame as the iteration time and keep the bound for the counters.
constexpr int kW = 1024, kH = 600;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A folder for the run's records and settings, removed at the end.
struct ScratchDir {
    std::string path;
    // mkdtemp overwrites the six X's in place, so the template has to be a writable string of our
    // own. If it fails, path stays empty and the destructor has nothing to remove.
    explicit ScratchDir(const char* name) {
        std::string templ = (std::filesystem::temp_directory_path() / (std::string(name) + "XXXXXX")).string();
        if (mkdtemp(templ.data())) path = templ;
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing a
        // filesystem_error out of a destructor.
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

void BM_BlankCanvasVsMemset(benchmark::State& state) {
    // Declared before the engine and the host, so they are destroyed after both and the folders
    // exist for as long as either might use them.
    ScratchDir res("tessera-bench-res"), data("tessera-bench-data"), config("tessera-bench-config");
    engine::files::setConfigFolder(config.path);
    // The logo screen connects at start-up: point it at a port of ours that nothing listens on.
    tsupport::useClosedServerTable("Bench");
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.audio = false;
    cfg.resourceRoot = res.path;
    cfg.dataDir = data.path;
    cfg.width = kW;
    cfg.height = kH;
    engine::Engine eng(cfg);
    Main host;
    eng.start(host);
    for (int i = 0; i < 40; ++i) {  // past start-up: the canvas and its first screen exist
        eng.fixedStep();
        eng.frame();
    }
    // 1024 x 600 x 4 = 2,457,600 bytes, one 32-bit pixel for each point of the frame.
    std::vector<uint8_t> frame(static_cast<size_t>(kW) * kH * 4);
    double memsetTotal = 0, frameTotal = 0;
    uint8_t value = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // The byte changes on each pass and wraps from 255 to 0. The two calls below make the
        // compiler treat the buffer as read, otherwise it could drop the memset and leave nothing
        // to measure.
        std::memset(frame.data(), ++value, frame.size());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
        auto t1 = std::chrono::steady_clock::now();
        eng.frame();
        auto t2 = std::chrono::steady_clock::now();
        memsetTotal += seconds(t1 - t0);
        frameTotal += seconds(t2 - t1);
        // Only the engine's share becomes the iteration time. The memset shows up in the counters
        // alone.
        state.SetIterationTime(seconds(t2 - t1));
    }
    // Called while host and engine both still exist. The host was declared later, so it is
    // destroyed first.
    eng.quitHost();
    const double n = static_cast<double>(state.iterations());
    state.counters["memset_ms"] = memsetTotal / n * 1e3;
    state.counters["frame_ms"] = frameTotal / n * 1e3;
    // A ratio of the two totals, not a mean of ratios, so a single odd iteration weighs only by
    // its length. The test avoids dividing by zero.
    state.counters["ratio"] = memsetTotal > 0 ? frameTotal / memsetTotal : 0;
}
BENCHMARK(BM_BlankCanvasVsMemset)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- the world-like mix -------------------------------------------------------------------

constexpr int kTile = 12, kTilesX = 43, kTilesY = 25, kZoom = 2;
// With the backdrop fill and the 43 x 25 = 1,075 tiles, a frame has 1 + 5 + 1,075 + 150 + 60 + 20
// = 1,311 draws.
constexpr int kSprites = 150, kLabels = 60, kTranslucentFills = 20, kLayers = 5;

// Owns the textures that the draw list refers to by plain pointer, so it must outlive any list
// made from it.
struct Art {
    std::shared_ptr<engine::Texture> fill;                 // 1 x 1 opaque
    std::vector<std::shared_ptr<engine::Texture>> layers;  // full-width backdrops
    std::vector<std::shared_ptr<engine::Texture>> tiles;   // opaque
    std::vector<std::shared_ptr<engine::Texture>> sprites; // alpha-edged
    // Stays null when the font file could not be loaded.
    std::shared_ptr<engine::Font> font;
};

// Fills a texture with a pattern that depends on the seed. With alphaEdged it cuts out a disc
// whose diameter is the width, so all three alpha levels occur: opaque, half and clear.
std::shared_ptr<engine::Texture> makeTexture(int w, int h, bool alphaEdged, int seed) {
    auto t = engine::Texture::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t a = 255;
            if (alphaEdged) {
                const int dx = 2 * x - w, dy = 2 * y - h;
                const int r2 = dx * dx + dy * dy, lim = w * w;
                // For a 32 x 48 sprite lim is 1,024 and the opaque limit 819. In row 24, x = 16
                // gives r2 = 0 and alpha 255, x = 1 gives 900 and 128, x = 0 gives 1,024 and 0.
                // Row 0 gives at least 2,304, so it is wholly clear.
                a = r2 < lim * 8 / 10 ? 255 : (r2 < lim ? 128 : 0);
            }
            // The casts keep the low eight bits, so large seeds wrap: 20 * 37 = 740 becomes 228.
            t->setPixel(x, y, {static_cast<uint8_t>(seed * 37 + x), static_cast<uint8_t>(y * 3), static_cast<uint8_t>(seed * 11), a});
        }
    t->setFilterMode(engine::FilterMode::Point);
    t->setWrapMode(engine::WrapMode::Clamp);
    t->apply();
    return t;
}

// Backdrop layers: the far ones opaque, the near ones with a ragged transparent top.
std::shared_ptr<engine::Texture> makeLayer(int index) {
    // 512 x 120 pixels, drawn at 1024 x 240, which is twice the size each way.
    const int w = kW / kZoom, h = 120;
    auto t = engine::Texture::create(w, h);
    const bool edged = index >= 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The multipliers make the edge jump from column to column. For layer 2 and x = 3 it
            // is (21 + 26) % 40 = 7: seven clear rows, one at alpha 160, then opaque ones.
            const int top = edged ? (x * 7 + index * 13) % 40 : 0;  // rows above are transparent
            // Row 0 is the bottom one here, so the distance from the top has to be turned round: y
            // = 119 gives 0.
            const int fromTop = h - 1 - y;
            const uint8_t a = fromTop < top ? 0 : (fromTop == top ? 160 : 255);
            t->setPixel(x, y, {static_cast<uint8_t>(40 * index), static_cast<uint8_t>(x), static_cast<uint8_t>(y), a});
        }
    t->setFilterMode(engine::FilterMode::Point);
    t->apply();
    return t;
}

// Reads the font through Resources, so the resource root must be set before this is called.
Art makeArt() {
    Art a;
    a.fill = makeTexture(1, 1, false, 3);
    for (int i = 0; i < kLayers; ++i) a.layers.push_back(makeLayer(i));
    for (int i = 0; i < 8; ++i) a.tiles.push_back(makeTexture(kTile, kTile, false, i));
    for (int i = 0; i < 8; ++i) a.sprites.push_back(makeTexture(32, 48, true, i + 20));
    auto bytes = engine::Resources::loadBytes("FontSys/x2/chelthm.ttf");
    // The bytes are moved into the font and must not be read from here afterwards.
    if (bytes) a.font = std::make_shared<engine::Font>("FontSys/x2/chelthm", std::move(*bytes));
    return a;
}

// Also tags the entries of RawSdl::order, where only Texture and Fill occur because labels have
// become textures by then.
enum class Kind { Texture, Fill, Label };

struct Draw {
    Kind kind;
    // Not owned, and null for fills and labels. It points into the Art the list was made from.
    const engine::Texture* tex = nullptr;
    engine::Rect dst;
    engine::Color color;
    std::string text;
};

std::vector<Draw> makeMix(const Art& art) {
    std::vector<Draw> d;
    // A fixed seed and a generator that wraps at 32 bits give the same scene on each run, so
    // results can be compared.
    uint32_t seed = 777;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    d.push_back({Kind::Texture, art.fill.get(), {0, 0, kW, kH}, {}, {}});
    for (int i = 0; i < kLayers; ++i)
        d.push_back({Kind::Texture, art.layers[static_cast<size_t>(i)].get(), {0, 60.0f * i, kW, 240}, {}, {}});
    // One cell is 24 pixels. The offsets of -11 and -7 below push the first column and row partly
    // outside the frame, so clipped tiles are part of the load.
    const float cell = kTile * kZoom;
    for (int y = 0; y < kTilesY; ++y)  // 12-pixel tiles drawn at zoom 2 fill the view
        for (int x = 0; x < kTilesX; ++x)
            d.push_back({Kind::Texture, art.tiles[next() % art.tiles.size()].get(),
                         {x * cell - 11, y * cell - 7, cell, cell}, {}, {}});
    // Braced lists are evaluated left to right, so image, x and y take their numbers in that
    // order. An extra next() call would shift all that follows. Positions start at -32 and -48,
    // half a sprite, so some sprites are cut at the edges.
    for (int i = 0; i < kSprites; ++i)
        d.push_back({Kind::Texture, art.sprites[next() % art.sprites.size()].get(),
                     {static_cast<float>(next() % kW) - 32, static_cast<float>(next() % kH) - 48, 64, 96}, {}, {}});
    // The ranges leave room for the 100 x 20 box: x is at most 923 and y at most 579, so no label
    // box leaves the frame.
    for (int i = 0; i < kLabels; ++i)
        d.push_back({Kind::Label, nullptr,
                     {static_cast<float>(next() % (kW - 100)), static_cast<float>(next() % (kH - 20)), 100, 20},
                     {1, 1, 0.6f, 1}, "Name " + std::to_string(i)});
    // Alpha 0.4 forces real blending on both sides of the comparison.
    for (int i = 0; i < kTranslucentFills; ++i)
        d.push_back({Kind::Fill, nullptr,
                     {static_cast<float>(next() % kW) - 50, static_cast<float>(next() % kH) - 20, 160, 40},
                     {0, 0, 0, 0.4f}, {}});
    return d;
}

// Plays the list in order, since later draws cover earlier ones. One style object serves all
// labels, and its colour must be set before each of them.
void painterFrame(engine::Painter& p, const Art& art, const std::vector<Draw>& mix) {
    p.beginFrame({0, 0, 0, 1});
    engine::LabelStyle style;
    style.font = art.font;
    style.fontSize = 14;
    for (const Draw& d : mix) {
        switch (d.kind) {
            case Kind::Texture: p.drawTexture(d.dst, *d.tex); break;
            case Kind::Fill: p.fillRect(d.dst, d.color); break;
            case Kind::Label:
                style.color = d.color;
                p.drawLabel(d.dst, d.text, style);
                break;
        }
    }
    p.endFrame();
}

// The same draws straight into SDL: textures uploaded once with the blend mode their pixels
// allow, labels rasterised once, the fill an opaque rectangle.
struct RawSdl {
    // The renderer draws into this surface, so it has to be freed after the renderer.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    struct Copy {
        SDL_Texture* tex;
        SDL_Rect src, dst;
    };
    // Paint order as pairs of a kind and an index into copies or fills. It keeps the overlaps
    // right although the two sorts lie in separate vectors.
    std::vector<std::pair<Kind, size_t>> order;
    std::vector<Copy> copies;
    std::vector<std::pair<SDL_Rect, SDL_Color>> fills;
    // Each texture made here, whether uploaded or rendered from text, is listed once for the
    // destructor.
    std::vector<SDL_Texture*> owned;

    // Makes an SDL texture from the top-down pixels. Opaque ones get no blending, which spares
    // reading the destination.
    SDL_Texture* upload(const engine::Texture& t) {
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        // the frame's own layout, as the painter uploads
        std::vector<uint32_t> px;
        // Packs each pixel as 0xAARRGGBB: a = 255, r = 1, g = 2, b = 3 becomes 0xFF010203.
        for (const engine::Rgba8 p : t.rawTopDown())
            px.push_back(static_cast<uint32_t>(p.a) << 24 | static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        SDL_UpdateTexture(tex, nullptr, px.data(), t.width() * 4);
        SDL_SetTextureBlendMode(tex, t.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        owned.push_back(tex);
        return tex;
    }

    RawSdl(const Art& art, const std::vector<Draw>& mix) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::vector<std::pair<const engine::Texture*, SDL_Texture*>> uploaded;
        // Uploads a texture on first use and returns the same one later, so the 1,075 tile draws
        // share at most eight uploads. A linear search is enough for so few, and it runs outside
        // the timing.
        auto find = [&](const engine::Texture* t) {
            for (auto& [k, v] : uploaded)
                if (k == t) return v;
            uploaded.emplace_back(t, upload(*t));
            return uploaded.back().second;
        };
        for (const Draw& d : mix) {
            // The casts cut off fractions, but the mix uses whole numbers, so nothing is lost.
            const SDL_Rect dst{static_cast<int>(d.dst.x), static_cast<int>(d.dst.y), static_cast<int>(d.dst.w),
                               static_cast<int>(d.dst.h)};
            // Stretching a single pixel is the same as filling with its colour, which is cheaper.
            // The fill texture gives (111, 0, 33, 255), so frame() draws it without blending.
            if (d.kind == Kind::Texture && d.tex->width() == 1 && d.tex->height() == 1) {
                const engine::Rgba8 k = d.tex->rawTopDown()[0];
                order.emplace_back(Kind::Fill, fills.size());
                fills.push_back({dst, {k.r, k.g, k.b, k.a}});
            } else if (d.kind == Kind::Texture) {
                order.emplace_back(Kind::Texture, copies.size());
                copies.push_back({find(d.tex), {0, 0, d.tex->width(), d.tex->height()}, dst});
            } else if (d.kind == Kind::Fill) {
                const engine::Rgba8 k = engine::toRgba8(d.color);
                order.emplace_back(Kind::Fill, fills.size());
                fills.push_back({dst, {k.r, k.g, k.b, k.a}});
            } else if (art.font) {
                // The painter caches rendered labels too; only the copy counts per frame.
                SDL_RWops* rw = SDL_RWFromConstMem(art.font->data().data(), static_cast<int>(art.font->data().size()));
                // The 1 hands rw over to SDL_ttf, which closes it. The font bytes are not copied,
                // so they must stay alive until TTF_CloseFont. Size 14 matches the style in
                // painterFrame.
                TTF_Font* face = TTF_OpenFontRW(rw, 1, 14);
                SDL_Surface* s = face ? TTF_RenderUTF8_Blended(face, d.text.c_str(), {255, 255, 255, 255}) : nullptr;
                if (s) {
                    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
                    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                    // The text is rendered white and tinted here: 0.6 * 255 = 153, the label
                    // colour set in makeMix.
                    SDL_SetTextureColorMod(tex, 255, 255, 153);
                    owned.push_back(tex);
                    order.emplace_back(Kind::Texture, copies.size());
                    // Takes the size of the rendered text, not the 100 x 20 box, so the copy is
                    // not scaled.
                    copies.push_back({tex, {0, 0, s->w, s->h}, {dst.x, dst.y, s->w, s->h}});
                    SDL_FreeSurface(s);
                }
                if (face) TTF_CloseFont(face);
            }
        }
    }
    // Textures belong to the renderer and the renderer uses the surface, hence this order.
    ~RawSdl() {
        for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void frame() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const auto& [kind, i] : order) {
            if (kind == Kind::Texture) {
                SDL_RenderCopy(renderer, copies[i].tex, &copies[i].src, &copies[i].dst);
            } else {
                const auto& [rect, c] = fills[i];
                // The blend mode is renderer state that outlasts a draw, so it is set for each
                // fill. Otherwise a translucent fill would make the next opaque one blend too.
                SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRect(renderer, &rect);
            }
        }
        // Flushes whatever is still queued, so its cost falls within the timed call.
        SDL_RenderPresent(renderer);
    }
};

void BM_WorldMixVsRawSdl(benchmark::State& state) {
    const std::string fonts = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    engine::Resources::setRoot(fonts);  // the build folder holds FontSys/
    // RawSdl calls SDL_ttf directly, so the library has to be ready before its constructor runs.
    if (TTF_WasInit() == 0) TTF_Init();
    const Art art = makeArt();
    const auto mix = makeMix(art);
    RawSdl raw(art, mix);
    auto painter = engine::makeOffscreenPainter(kW, kH);
    painterFrame(*painter, art, mix);  // uploads and label rasters outside the timing
    raw.frame();
    double rawTotal = 0, painterTotal = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        raw.frame();
        auto t1 = std::chrono::steady_clock::now();
        painterFrame(*painter, art, mix);
        auto t2 = std::chrono::steady_clock::now();
        rawTotal += seconds(t1 - t0);
        painterTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["draws"] = static_cast<double>(mix.size());
    // Zero tells the reader that no font was loaded and the raw side drew no text.
    state.counters["labels"] = art.font ? kLabels : 0;
    state.counters["raw_ms"] = rawTotal / n * 1e3;
    state.counters["painter_ms"] = painterTotal / n * 1e3;
    state.counters["ratio"] = rawTotal > 0 ? painterTotal / rawTotal : 0;
}
BENCHMARK(BM_WorldMixVsRawSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
