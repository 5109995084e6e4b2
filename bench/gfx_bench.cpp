// One frame of 2,000 mixed region draws (all eight transforms, clipped and not) through
// GraphicsContext into the offscreen SDL renderer, against the same draws issued as raw
// engine Painter calls. The "ratio" counter is GraphicsContext time / raw time, measured
// in alternating frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/OffscreenPainter.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"

namespace {

// Measures what GraphicsContext adds on top of the painter it draws through. A fixed list of
// region draws is first played through the context into a recording painter, which yields the
// resulting screen rectangles, texture parts and matrices. The timed loop then alternates
// replaying that record with playing the list through the context, both into one offscreen
// painter. The context's painter is a static pointer, so it is set before a context frame and
// cleared before the painter it names is destroyed.
constexpr int kW = 1024, kH = 600, kZoom = 2, kDraws = 2000, kImages = 4;
constexpr int kClipX = 40, kClipY = 30, kClipW = 200, kClipH = 150;  // logical

struct Draw {
    int image;
    int sx, sy, w, h;  // logical region
    int transform;
    int x, y, anchor;
    bool clipped;
};

std::vector<std::shared_ptr<Image>> makeImages() {
    std::vector<std::shared_ptr<Image>> out;
    for (int i = 0; i < kImages; ++i) {
        auto img = Image::createBlank(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, dy = y - 32;
                // A disc of radius 30 with hard edges, so alpha is 255 or 0. In column 32, row 3
                // gives 841 and is opaque, while row 2 gives 900 and is clear.
                const uint8_t a = dx * dx + dy * dy < 30 * 30 ? 255 : 0;
                img->texture->setPixel(x, y, {static_cast<uint8_t>(60 * i), static_cast<uint8_t>(4 * x),
                                              static_cast<uint8_t>(4 * y), a});
            }
        img->texture->apply();
        out.push_back(img);
    }
    return out;
}

std::vector<Draw> makeDraws() {
    std::vector<Draw> d;
    // The fixed seed makes each run draw the same list.
    uint32_t seed = 4242;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    const int lw = kW / kZoom, lh = kH / kZoom;
    for (int i = 0; i < kDraws; ++i) {
        Draw r;
        r.image = i % kImages;
        // Sizes run from 8 to 32 logical units.
        r.w = 8 + static_cast<int>(next() % 25);
        r.h = 8 + static_cast<int>(next() % 25);
        r.sx = static_cast<int>(next() % (33 - r.w + 1));
        r.sy = static_cast<int>(next() % (33 - r.h + 1));
        // As 8 is a multiple of kImages, image k only meets transforms k and k + 4.
        r.transform = i % 8;
        // Runs of 16: draws 0 to 15 are unclipped, 16 to 31 clipped, and so on. The 125 runs begin
        // and end unclipped.
        r.clipped = (i / 16) % 2 == 1;
        if (r.clipped) {  // in and around the clip, so many are cut at its edges
            // x runs from 24 to 255 while the clip covers 40 to 239.
            r.x = kClipX - 16 + static_cast<int>(next() % (kClipW + 32));
            r.y = kClipY - 16 + static_cast<int>(next() % (kClipH + 32));
        } else {
            r.x = static_cast<int>(next() % (lw + 32)) - 16;
            r.y = static_cast<int>(next() % (lh + 32)) - 16;
        }
        // One block of eight in three gets anchor 3. A block holds all eight transforms, so each
        // transform meets both anchors, clipped and unclipped.
        r.anchor = (i / 8) % 3 == 0 ? 3 : 20;
        d.push_back(r);
    }
    return d;
}

// The game's way: runs of draws under a clip (a list panel), then unclipped ones.
void contextFrame(engine::Painter& p, GraphicsContext& g, const std::vector<std::shared_ptr<Image>>& images,
                  const std::vector<Draw>& draws) {
    p.beginFrame({0, 0, 0, 1});
    g.translate(3, 2);
    bool clipped = false;
    for (const Draw& d : draws) {
        // The clip is set only when the flag changes, 124 times in a frame. The first run needs no
        // call because it is unclipped.
        if (d.clipped != clipped) {
            clipped = d.clipped;
            if (clipped)
                g.setClip(kClipX, kClipY, kClipW, kClipH);
            else
                g.setClipOff(0, 0, kW / kZoom, kH / kZoom);
        }
        g.drawRegion(images[d.image], d.sx, d.sy, d.w, d.h, d.transform, d.x, d.y, d.anchor);
    }
    g.endFrame();
    p.endFrame();
}

// The same draws as the painter receives them, recorded once.
struct RawDraw {
    // Not owned: the images must outlive the record.
    const engine::Texture* tex;
    engine::Rect screen, uv;
    engine::Matrix2D matrix;
    // Worked out once while recording, so the replay doesn't test matrices.
    bool turned;
};

std::vector<RawDraw> record(const std::vector<std::shared_ptr<Image>>& images, const std::vector<Draw>& draws) {
    engine::RecordingPainter rec(kW, kH);
    GraphicsContext::setPainter(&rec);
    GraphicsContext g;
    contextFrame(rec, g, images, draws);
    // rec is local, so the static pointer must not keep its address after the return.
    GraphicsContext::setPainter(nullptr);
    std::vector<RawDraw> out;
    for (const auto& r : rec.of(engine::PaintRecord::Kind::Texture)) {
        const engine::Texture* tex = nullptr;
        // A record carries only the texture's id, so the pointer is looked up here. rawFrame
        // dereferences it, so each recorded draw must come from one of these images.
        for (const auto& img : images)
            if (img->texture->id() == r.textureId) tex = img->texture.get();
        out.push_back({tex, r.screen, r.uv, r.matrix, !r.matrix.isIdentity()});
    }
    return out;
}

void rawFrame(engine::Painter& p, const std::vector<RawDraw>& draws) {
    p.beginFrame({0, 0, 0, 1});
    for (const RawDraw& d : draws) {
        if (d.turned) p.setMatrix(d.matrix);
        p.drawTexture(d.screen, *d.tex, d.uv);
        // Back to identity, otherwise the next unturned draw would inherit this matrix.
        if (d.turned) p.setMatrix(engine::Matrix2D::identity());
    }
    p.endFrame();
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_RegionsContextVsRaw(benchmark::State& state) {
    // Static settings, set before the images are made and the draws recorded so that both sides
    // work at the same zoom.
    GameCanvas::width = kW / kZoom;
    GameCanvas::height = kH / kZoom;
    GraphicsContext::zoomLevel = kZoom;
    const auto images = makeImages();
    const auto draws = makeDraws();
    const auto raw = record(images, draws);
    auto painter = engine::makeOffscreenPainter(kW, kH);
    GraphicsContext::setPainter(painter.get());
    GraphicsContext g;
    contextFrame(*painter, g, images, draws);  // uploads outside the timing
    rawFrame(*painter, raw);
    double rawTotal = 0, contextTotal = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rawFrame(*painter, raw);
        auto t1 = std::chrono::steady_clock::now();
        contextFrame(*painter, g, images, draws);
        auto t2 = std::chrono::steady_clock::now();
        rawTotal += seconds(t1 - t0);
        contextTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    GraphicsContext::setPainter(nullptr);
    const double n = static_cast<double>(state.iterations());
    // Counts the recorded texture draws, which need not equal kDraws.
    state.counters["draws"] = static_cast<double>(raw.size());
    state.counters["raw_us"] = rawTotal / n * 1e6;
    state.counters["context_us"] = contextTotal / n * 1e6;
    state.counters["ratio"] = rawTotal > 0 ? contextTotal / rawTotal : 0;
    // Based on the draws requested, so the rate is region calls per second.
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_RegionsContextVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
