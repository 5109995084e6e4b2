// One 1024 x 600 world frame (a five-layer backdrop and a view full of tiles) painted by the real
// host into the offscreen SDL renderer, against a replay of the same draw list, recorded once,
// as plain painter calls. "ratio" is the world painter's own overhead (frame / replay);
// "budget_share" the frame's time as a share of the 28.6 ms frame budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DrawReplay.h"
#include "engine/OffscreenPainter.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

using benchsupport::CapturingPainter;
using benchsupport::timeAgainstReplay;

constexpr int kW = 1024, kH = 600;
constexpr double kBudgetMs = 28.6;
// The tile set's number is part of the tile files' names and must match TileMap::tileSetId; the
// kinds run from 1 to 8.
constexpr int kTileSet = 7, kTileKinds = 8, kMapW = 80, kMapH = 40;

// Each channel is cut to eight bits, so larger values wrap round: the tiles' x * 4 reaches 284 at
// x = 71 (zoom 3) and is stored as 28.
engine::Rgba8 rgb(int r, int g, int b, int a = 255) {
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a)};
}

// Backdrop layers: the farthest opaque, the nearer ones with a ragged transparent top.
void writeLayers(const std::string& root, int z) {
    const int w = 256 * z, h = 90 * z;
    for (int k = 0; k < 5; ++k)
        tsupport::writePng(root, "res/x" + std::to_string(z) + "/bg/b2" + std::to_string(k), w, h,
                           tsupport::makePixels(w, h, [&](int x, int y) {
                               // The height of the ragged edge in this column. For layer 1 at zoom
                               // 1, x = 5 gives (35 + 13) % 30 = 18: rows 0 to 17 are clear, row
                               // 18 has alpha 160 and the rows below are solid.
                               const int top = k == 0 ? 0 : (x * 7 + k * 13) % (30 * z);
                               return rgb(40 * k, x & 0xFF, y & 0xFF, y < top ? 0 : (y == top ? 160 : 255));
                           }));
    const int s = 40 * z;
    tsupport::writePng(root, "res/x" + std::to_string(z) + "/bg/sun0", s, s, tsupport::makePixels(s, s, [&](int x, int y) {
                           // Offsets from the centre are doubled to stay in whole numbers, so the
                           // disc's test is against s * s. At s = 40 the centre gives 0 and is
                           // solid; the corner gives 3200, over 1600, and is clear.
                           const int dx = 2 * x - s, dy = 2 * y - s;
                           return rgb(255, 220, 120, dx * dx + dy * dy < s * s ? 255 : 0);
                       }));
}

// Writes one picture for each kind, "7$1" to "7$8", counting from 1 as the map's cells do. Red
// grows by 30 with the kind, which keeps the pictures distinct.
void writeTiles(const std::string& root, int z) {
    const int s = 24 * z;
    for (int k = 1; k <= kTileKinds; ++k)
        tsupport::writePng(root, "res/x" + std::to_string(z) + "/t/" + std::to_string(kTileSet) + "$" + std::to_string(k),
                           s, s, tsupport::makePixels(s, s, [&](int x, int y) { return rgb(30 * k, x * 4, y * 4); }));
}

// The world screen current on a map whose every cell holds a tile, the camera mid-map.
void setUpWorld() {
    GameCanvas::lowGraphics = false;
    TileMap::mapId = 5;
    TileMap::plainBackground = false;
    TileMap::backdropType = 2;
    TileMap::backdropVariant = 0;
    // The loaded marks are set to -1, unlike the type, variant and tile set asked for, so that
    // nothing already loaded passes for this map's art.
    TileMap::loadedBackdropType = TileMap::loadedBackdropVariant = -1;
    TileMap::tileSetId = kTileSet;
    TileMap::loadedTileSetId = -1;
    TileMap::tilesWide = kMapW;
    TileMap::tilesHigh = kMapH;
    TileMap::pixelWidth = kMapW * 24;
    TileMap::pixelHeight = kMapH * 24;
    TileMap::tiles.resize(static_cast<size_t>(kMapW) * kMapH);
    // Kinds run 1, 8, 7, 6 and so on. As 7 and 8 share no factor, any eight cells in a row hold
    // all eight kinds, and the added 1 keeps every cell off 0.
    for (size_t i = 0; i < TileMap::tiles.size(); ++i) TileMap::tiles[i] = 1 + static_cast<int32_t>(i * 7 % kTileKinds);
    TileMap::tileTypes.assign(TileMap::tiles.size(), 0);
    Char::loadingMap = false;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // Puts the character outside the map and the view, so the frame is about the backdrop and the
    // tiles.
    hero->x = hero->y = -500;
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    GameCanvas::currentScreen = world;
    // Both loads need the types set above and the files written beforehand; the benchmark checks
    // their results before it paints.
    GameCanvas::loadBackdrop(TileMap::backdropType);
    TileMap::loadTileImagesIfChanged();
    // Position and target are the same point, so the camera has no distance to make up when it is
    // updated.
    WorldScreen::camX = WorldScreen::camTargetX = 400;
    WorldScreen::camY = WorldScreen::camTargetY = 200;
    WorldScreen::camMaxX = TileMap::pixelWidth - GameCanvas::width;
    WorldScreen::camMaxY = TileMap::pixelHeight - GameCanvas::height;
    WorldScreen::updateCamera();
}

// The painter passed in must be the one GraphicsContext holds, since the canvas paints through
// Main::g. The graphics context ends its frame before the painter does.
void worldFrame(engine::Painter& p) {
    p.beginFrame();
    GameCanvas::instance->paint(Main::g);
    Main::g->endFrame();
    p.endFrame();
}

void BM_WorldFrameVsReplay(benchmark::State& state) {
    tsupport::EngineHarness h(tsupport::HarnessOptions{.width = kW, .height = kH});
    Main host;
    h.start(host);
    h.fixedStep(Main::kSetUpStep);
    const int z = GraphicsContext::zoomLevel;
    // The art goes in after the harness has started, as its folder and the zoom come from there,
    // and before setUpWorld loads it.
    writeLayers(h.resourceRoot(), z);
    writeTiles(h.resourceRoot(), z);
    setUpWorld();
    if (!GameCanvas::backdropReady || TileMap::tileImages.empty()) {
        state.SkipWithError("the backdrop or the tiles did not load");
        return;
    }

    // One frame is painted into the recorder first; that list is both what the replay draws and
    // what the counts below are taken from.
    CapturingPainter rec(kW, kH);
    GraphicsContext::setPainter(&rec);
    worldFrame(rec);
    auto off = engine::makeOffscreenPainter(kW, kH);
    GraphicsContext::setPainter(off.get());
    const auto t = timeAgainstReplay(state, *off, rec, [&] { worldFrame(*off); });
    // Lets go of the offscreen painter while it still exists; the context holds only a bare
    // pointer to it.
    GraphicsContext::setPainter(nullptr);
    h.engine().quitHost();

    // What the frame holds: all draws, and those of the backdrop layers and of the tiles.
    auto ids = [](const std::vector<std::shared_ptr<Image>>& images) {
        // Images that are null or have no texture are skipped, so the "layers" counter tells how
        // many layers really loaded, not how many slots there are.
        std::vector<uint64_t> out;
        for (const auto& img : images)
            if (img && img->texture) out.push_back(img->texture->id());
        return out;
    };
    const std::vector<uint64_t> layerIds = ids(GameCanvas::backdropLayerImages), tileIds = ids(TileMap::tileImages);
    auto among = [](uint64_t id, const std::vector<uint64_t>& v) { return std::find(v.begin(), v.end(), id) != v.end(); };
    size_t draws = 0, layerDraws = 0, tileDraws = 0;
    for (const engine::PaintRecord& r : rec.records) {
        if (r.kind == engine::PaintRecord::Kind::Texture || r.kind == engine::PaintRecord::Kind::Fill) ++draws;
        // Only texture records are matched by id. A fill, or a texture found in neither list,
        // still counts in draws, so draws can exceed layer_draws and tile_draws together.
        if (r.kind != engine::PaintRecord::Kind::Texture) continue;
        if (among(r.textureId, layerIds)) ++layerDraws;
        if (among(r.textureId, tileIds)) ++tileDraws;
    }
    const double frameMs = t.frame * 1e3;
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["layer_draws"] = static_cast<double>(layerDraws);
    state.counters["layers"] = static_cast<double>(layerIds.size());
    state.counters["tile_draws"] = static_cast<double>(tileDraws);
    state.counters["zoom"] = z;
    state.counters["frame_ms"] = frameMs;
    state.counters["replay_ms"] = t.replay * 1e3;
    state.counters["ratio"] = t.replay > 0 ? t.frame / t.replay : 0;
    // A share of 1 would use the whole budget: 2.86 ms gives 0.1.
    state.counters["budget_share"] = frameMs / kBudgetMs;
}
BENCHMARK(BM_WorldFrameVsReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
