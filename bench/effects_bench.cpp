// One frame of 300 world effects over ten shared data sets of 20-part frames: the effect table's
// tick and its four layer passes through GraphicsContext into the offscreen SDL renderer, against
// the same draws replayed as raw engine Painter calls. "ratio" is effect frame time / raw time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DrawReplay.h"
#include "engine/OffscreenPainter.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

namespace {

// Fills the static effect cache and effect table with generated data, records one frame of it, and
// times live frames against the replay. An effect refers to its data set by id, so the ids made by
// makeSets and those used by makeEffects have to agree. The recorded draws keep plain pointers to
// the sheets' textures, so the cache that owns the sheets must stay filled until the last replay
// is done. If every part is shown, a frame comes to 300 x 20 = 6000 part draws.
constexpr int kW = 1024, kH = 600, kZoom = 2, kSets = 10, kParts = 20, kFrames = 4, kEffects = 300;

// The largest colour values, 20 * 9 = 180 and 4 * 63 = 252, still fit a byte. Every third diagonal
// is transparent.
std::shared_ptr<Image> makeSheet(int set) {
    auto img = Image::createBlank(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img->texture->setPixel(x, y, {static_cast<uint8_t>(20 * set), static_cast<uint8_t>(4 * x),
                                          static_cast<uint8_t>(4 * y), static_cast<uint8_t>((x + y) % 3 ? 255 : 0)});
    img->texture->apply();
    return img;
}

void makeSets() {
    EffectTemplate::dataCache.removeAllElements();
    // A fixed seed and unsigned arithmetic that wraps give the same parts and offsets on every
    // run, so results can be compared.
    uint32_t seed = 99;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int s = 0; s < kSets; ++s) {
        auto r = std::make_shared<EffectDataReader>();
        r->id = 1 + s;
        r->image = makeSheet(s);
        for (int p = 0; p < kParts; ++p) {
            auto part = std::make_shared<EffectImagePart>();
            part->id = p;
            // Sizes are 6 to 15. The source position is drawn below 64 - size, which keeps the
            // part inside the sheet: a width of 15 allows srcX up to 48, so the right edge is at
            // most 63.
            part->width = 6 + static_cast<int>(next() % 10);
            part->height = 6 + static_cast<int>(next() % 10);
            part->srcX = static_cast<int>(next() % (64 - part->width));
            part->srcY = static_cast<int>(next() % (64 - part->height));
            r->parts.push_back(part);
        }
        for (int f = 0; f < kFrames; ++f) {
            auto frame = std::make_shared<EffectFrame>();
            for (int p = 0; p < kParts; ++p) {
                // The remainder is cast to int before 30 is taken off, since an unsigned 10 - 30
                // would wrap. Offsets run from -30 to 29.
                frame->dx.push_back(static_cast<int16_t>(static_cast<int>(next() % 60) - 30));
                frame->dy.push_back(static_cast<int16_t>(static_cast<int>(next() % 60) - 30));
                frame->partIds.push_back(static_cast<int8_t>(p));
            }
            r->frames.push_back(frame);
        }
        // Plays the four frames forth and back in six steps; the entries are frame indices and
        // must stay below kFrames.
        r->sequence = {0, 1, 2, 3, 2, 1};
        r->hasSequence = true;
        EffectTemplate::dataCache.addElement(r);
    }
}

void makeEffects() {
    EffectTable::effects.removeAllElements();
    const int lw = kW / kZoom, lh = kH / kZoom;
    for (int i = 0; i < kEffects; ++i) {
        // Gives each of the four layers 75 effects. Number 14 lands on layer 3 with set 5 at x =
        // 518 % 512 = 6, y = 742 % 300 = 142, not flipped.
        const int layer = 1 + i % 4;
        auto e = std::make_shared<EffectTemplate>(1 + i % kSets, (i * 37) % lw, (i * 53) % lh, layer, -1, 1);
        e->flipMode = i % 3 == 0 ? 1 : 0;
        EffectTable::addEffect(e);
    }
}

void effectFrame(engine::Painter& p, GraphicsContext& g) {
    p.beginFrame({0, 0, 0, 1});
    // One tick per frame, inside the timed part. The passes then go up from layer 1, so higher
    // layers are painted over lower ones.
    EffectTable::update();
    for (int layer = 1; layer <= 4; ++layer) EffectTable::paintEffects(g, layer);
    g.endFrame();
    p.endFrame();
}

// The frame once on the recording painter, for the replay.
std::unique_ptr<benchsupport::CapturingPainter> record(GraphicsContext& g) {
    auto rec = std::make_unique<benchsupport::CapturingPainter>(kW, kH);
    GraphicsContext::setPainter(rec.get());
    effectFrame(*rec, g);
    GraphicsContext::setPainter(nullptr);
    return rec;
}

void BM_EffectsFrameVsRaw(benchmark::State& state) {
    GameCanvas::width = kW / kZoom;
    GameCanvas::height = kH / kZoom;
    GameCanvas::objectOffsetY = 12;
    GraphicsContext::zoomLevel = kZoom;
    TileMap::mapId = 1;
    makeSets();
    makeEffects();
    GraphicsContext g;
    // Must come before the offscreen painter is set, as record resets the painter to null.
    const auto raw = record(g);
    auto painter = engine::makeOffscreenPainter(kW, kH);
    GraphicsContext::setPainter(painter.get());
    const auto t = benchsupport::timeAgainstReplay(state, *painter, *raw, [&] { effectFrame(*painter, g); });
    GraphicsContext::setPainter(nullptr);
    // The tables are static and outlive this call, and the library may call the benchmark several
    // times. From here on only the number of raw's records is read, not its texture pointers.
    EffectTable::effects.removeAllElements();
    EffectTemplate::dataCache.removeAllElements();
    state.counters["draws"] = static_cast<double>(raw->records.size());
    state.counters["raw_us"] = t.replay * 1e6;
    state.counters["effects_us"] = t.frame * 1e6;
    state.counters["ratio"] = t.replay > 0 ? t.frame / t.replay : 0;
}
BENCHMARK(BM_EffectsFrameVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
