// Sprite drawing through the engine's Painter against the same sprites drawn with raw SDL
// calls, both into a 1024 x 600 offscreen frame on SDL's software renderer.
// The "ratio" counter is painter time / raw time, measured in alternating frames.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/OffscreenPainter.h"
#include "engine/Texture.h"

namespace {

// Draws one list of sprites in two ways, through the painter and through bare SDL, and compares
// the times. Both sides get the same pixels, positions, black background and nearest sampling, so
// the difference is what the painter adds. RawSdl uploads its own copies of the textures, while
// the painter draws from the originals. Textures and sprites are made once, before the timing, and
// both sides draw one warm-up frame first.
constexpr int kW = 1024, kH = 600, kSprite = 32, kTextures = 8;

// tex is an index into the texture list, used by both sides. x and y are the top left corner and
// may be negative.
struct Sprite {
    int tex;
    int x, y;
};

// Sprites with transparent corners, so every draw blends.
std::vector<std::shared_ptr<engine::Texture>> makeTextures() {
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (int t = 0; t < kTextures; ++t) {
        auto tex = engine::Texture::create(kSprite, kSprite);
        for (int y = 0; y < kSprite; ++y)
            for (int x = 0; x < kSprite; ++x) {
                const int dx = x - 16, dy = y - 16;
                // Compares squared distances from (16, 16): below 225 is opaque, below 256 half
                // transparent, the rest clear. Pixel (16, 1) has exactly 225 and gets 128; the
                // corner (0, 0) has 512 and gets 0.
                const uint8_t a = dx * dx + dy * dy < 15 * 15 ? 255 : (dx * dx + dy * dy < 16 * 16 ? 128 : 0);
                tex->setPixel(x, y, {static_cast<uint8_t>(30 * t), static_cast<uint8_t>(8 * x), static_cast<uint8_t>(8 * y), a});
            }
        // Matches the nearest scale mode that RawSdl sets on its copies.
        tex->setFilterMode(engine::FilterMode::Point);
        tex->setWrapMode(engine::WrapMode::Clamp);
        tex->apply();
        out.push_back(tex);
    }
    return out;
}

std::vector<Sprite> makeSprites(int n) {
    std::vector<Sprite> s;
    // The seed is fixed, so each run draws the same layout.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    // Textures take turns, so neighbours in the list differ in texture. x runs from -32 to 1023
    // and y from -32 to 599, so some sprites are cut by the frame's edge. The braces evaluate left
    // to right, which fixes that x takes the first random number and y the second.
    for (int i = 0; i < n; ++i)
        s.push_back({static_cast<int>(i % kTextures), static_cast<int>(next() % (kW + kSprite)) - kSprite,
                     static_cast<int>(next() % (kH + kSprite)) - kSprite});
    return s;
}

// The baseline: its own software renderer over an RGBA frame, textures uploaded once.
struct RawSdl {
    // All three are owned here and released in the destructor.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::vector<SDL_Texture*> textures;

    explicit RawSdl(const std::vector<std::shared_ptr<engine::Texture>>& src) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        for (const auto& t : src) {
            SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSprite, kSprite);
            // The pitch is the bytes of one row, 32 * 4 = 128. SDL copies the pixels, so the
            // source need not outlive the call.
            SDL_UpdateTexture(tex, nullptr, t->rawTopDown().data(), kSprite * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
            textures.push_back(tex);
        }
    }
    ~RawSdl() {
        // Released in reverse order of creation: the textures belong to the renderer, and the
        // renderer draws into the surface.
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void frame(const std::vector<Sprite>& sprites) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Sprite& s : sprites) {
            const SDL_Rect dst{s.x, s.y, kSprite, kSprite};
            SDL_RenderCopy(renderer, textures[s.tex], nullptr, &dst);
        }
        // SDL may queue the copies until the frame is presented, so this call belongs inside the
        // timed part.
        SDL_RenderPresent(renderer);
    }
};

void painterFrame(engine::Painter& p, const std::vector<std::shared_ptr<engine::Texture>>& tex,
                  const std::vector<Sprite>& sprites) {
    // Opaque black, the same clear as in RawSdl::frame.
    p.beginFrame({0, 0, 0, 1});
    for (const Sprite& s : sprites)
        p.drawTexture({static_cast<float>(s.x), static_cast<float>(s.y), kSprite, kSprite}, *tex[s.tex]);
    p.endFrame();
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Alternates one raw frame and one painter frame; the benchmark's time is the painter's.
void BM_SpritesPainterVsRaw(benchmark::State& state) {
    const auto textures = makeTextures();
    const auto sprites = makeSprites(static_cast<int>(state.range(0)));
    RawSdl raw(textures);
    auto painter = engine::makeOffscreenPainter(kW, kH);
    painterFrame(*painter, textures, sprites);  // uploads outside the timing
    raw.frame(sprites);
    double rawTotal = 0, painterTotal = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        raw.frame(sprites);
        auto t1 = std::chrono::steady_clock::now();
        painterFrame(*painter, textures, sprites);
        auto t2 = std::chrono::steady_clock::now();
        rawTotal += seconds(t1 - t0);
        painterTotal += seconds(t2 - t1);
        // Only the painter's part counts as the iteration's time; the raw frame goes into the
        // counters alone.
        state.SetIterationTime(seconds(t2 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_us"] = rawTotal / n * 1e6;
    state.counters["painter_us"] = painterTotal / n * 1e6;
    // A ratio of the totals, so a single short frame weighs little.
    state.counters["ratio"] = rawTotal > 0 ? painterTotal / rawTotal : 0;
    // With manual time, the item rate is sprites per second of painter time.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The argument is the number of sprites per frame; two sizes show whether the cost grows in step
// with it.
BENCHMARK(BM_SpritesPainterVsRaw)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
