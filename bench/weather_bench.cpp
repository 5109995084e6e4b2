// One 1024 x 600 world frame with the weather at its largest (rain over the widest view, 100
// snowflakes, 30 waves, the fog band and a ship), its draw list recorded once, then the frame
// against a replay of that list as plain painter calls into the offscreen SDL renderer, as the
// other frame benchmarks do. (Not on a recording painter: there the frame is some 11 us of the
// world painter's own work over 390 appended records, a ratio of two near-empty loops that says
// nothing of painting.)
// "ratio" is the world painter's and the weather's own overhead (frame / replay); "budget_share"
// the frame's share of the 28.6 ms step, "update_share" that of one weather update.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "DrawReplay.h"
#include "device/GameMath.h"
#include "device/RandomGen.h"
#include "engine/OffscreenPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

using benchsupport::CapturingPainter;
using benchsupport::seconds;
using benchsupport::timeAgainstReplay;

// The harness, the recording painter and the offscreen painter get this same size, so the recorded
// list and the timed frame cover the same view.
constexpr int kW = 1024, kH = 600;
constexpr double kBudgetMs = 28.6;
// In cells of 24 units: 1920 x 960, larger than a 1024 x 600 view, which leaves the camera room to
// stand at 400, 200.
constexpr int kMapW = 80, kMapH = 40;

// Writes a one-colour picture, its size given in unzoomed units: at zoom 2, "/bg/mua" at 13 x 20
// becomes 26 x 40 pixels under res/x2. The name is joined on as it stands, so it needs its leading
// slash. Alpha 200 leaves the picture partly see-through.
void picture(const std::string& root, int z, const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    tsupport::writePng(root, "res/x" + std::to_string(z) + name, w * z, h * z,
                       tsupport::makePixels(w * z, h * z, [&](int, int) { return engine::Rgba8{r, g, b, 200}; }));
}

void writeWeatherArt(const std::string& root, int z) {
    picture(root, z, "/bg/mua", 13, 20, 200, 220, 255);
    picture(root, z, "/bg/mua1", 3, 10, 200, 220, 255);
    picture(root, z, "/bg/mua2", 2, 8, 160, 200, 240);
    picture(root, z, "/bg/tuyet", 6, 18, 255, 255, 255);
    picture(root, z, "/bg/ship", 60, 30, 90, 90, 110);
    picture(root, z, "/bg/fire1", 20, 16, 255, 140, 20);
    picture(root, z, "/bg/fog0", 300, 60, 230, 230, 230);
    picture(root, z, "/mainImage/myTexture2dwater1", 40, 6, 255, 255, 255);
    picture(root, z, "/mainImage/myTexture2dwater2", 30, 4, 255, 255, 255);
}

// An empty map, every cell and tile type 0 and the backdrop type -1. The pixel sizes must be set
// before the camera limits, which are worked out from them.
void setUpWorld() {
    GameCanvas::lowGraphics = false;
    TileMap::mapId = 5;
    TileMap::plainBackground = false;
    TileMap::backdropType = -1;
    TileMap::tilesWide = kMapW;
    TileMap::tilesHigh = kMapH;
    TileMap::pixelWidth = kMapW * 24;
    TileMap::pixelHeight = kMapH * 24;
    TileMap::tiles.assign(static_cast<size_t>(kMapW) * kMapH, 0);
    TileMap::tileTypes.assign(TileMap::tiles.size(), 0);
    Char::loadingMap = false;
    // Left of and above the map, whose coordinates start at 0, and so out of the camera's view.
    Char::getMyChar()->x = Char::getMyChar()->y = -500;
    GameCanvas::currentScreen = WorldScreen::getInstance();
    WorldScreen::camX = WorldScreen::camTargetX = 400;
    WorldScreen::camY = WorldScreen::camTargetY = 200;
    // The farthest the camera can go with the view still inside the map: with a view 1024 wide,
    // 1920 - 1024 = 896.
    WorldScreen::camMaxX = TileMap::pixelWidth - GameCanvas::width;
    WorldScreen::camMaxY = TileMap::pixelHeight - GameCanvas::height;
    WorldScreen::updateCamera();
}

// The largest weather: the rain's most drops, all in view.
void addWeather() {
    // A fixed seed, set before the effects are made, so that what they take from this generator is
    // the same on each run.
    GameMath::rng = RandomGen(17);
    WeatherEffects::reset();
    auto rain = std::make_shared<WeatherEffects>(WeatherEffects::RAIN);
    const int32_t most = GameCanvas::width / 2 - 1;
    // The drop arrays run in parallel, one index to a drop, so count and every length must stay
    // equal; a 1024 wide view gives 511 drops.
    rain->count = most;
    rain->xs.resize(static_cast<size_t>(most));
    rain->ys.resize(static_cast<size_t>(most));
    rain->dxs.assign(static_cast<size_t>(most), -12);
    rain->dys.assign(static_cast<size_t>(most), 12);
    rain->frames.assign(static_cast<size_t>(most), 1);
    rain->frameTicks.assign(static_cast<size_t>(most), 0);
    rain->landed.assign(static_cast<size_t>(most), false);
    rain->dropLayer.resize(static_cast<size_t>(most));
    for (int32_t i = 0; i < most; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The product is taken before the remainder, which keeps each drop inside the view: at
        // 1024 x 600, drop 200 gets 1400 % 1024 = 376 across and 2600 % 600 = 200 down.
        rain->xs[k] = WorldScreen::camX + i * 7 % GameCanvas::width;
        rain->ys[k] = WorldScreen::camY + i * 13 % GameCanvas::height;
        // Layers alternate between 1 and 2 while every fifth drop has landed, so both layers hold
        // landed and falling drops.
        rain->dropLayer[k] = 1 + i % 2;
        rain->landed[k] = i % 5 == 0;
    }
    WeatherEffects::list.addElement(rain);
    auto snow = std::make_shared<WeatherEffects>(WeatherEffects::SNOW);
    // The flakes are those the constructor made; only their places are overwritten, to bring them
    // into view. Flake 99 gets 1089 % 1024 = 65 across.
    for (size_t i = 0; i < snow->xs.size(); ++i) {
        snow->xs[i] = WorldScreen::camX + static_cast<int32_t>(i * 11) % GameCanvas::width;
        snow->ys[i] = WorldScreen::camY + static_cast<int32_t>(i * 17) % GameCanvas::height;
    }
    WeatherEffects::list.addElement(snow);
    WeatherEffects::addWaves(0xA5E1F7, WorldScreen::camY + 300);
    auto ship = std::make_shared<WeatherEffects>(WeatherEffects::SHIP);
    ship->shipX = WorldScreen::camX + 300;
    ship->shipY = WorldScreen::camY + 100;
    WeatherEffects::list.addElement(ship);
    WeatherEffects::fogBandOn = true;
    WeatherEffects::loadFogImages();
    WeatherEffects::fogBandY = TileMap::pixelHeight - 160;
}

// Serves both the recording and the timing. The painting goes through Main::g, so p must already
// be the painter set in GraphicsContext; p itself is used only to open and close the frame.
void worldFrame(engine::Painter& p) {
    p.beginFrame();
    GameCanvas::instance->paint(Main::g);
    Main::g->endFrame();
    p.endFrame();
}

void BM_WeatherFrameVsReplay(benchmark::State& state) {
    tsupport::EngineHarness h(tsupport::HarnessOptions{.width = kW, .height = kH});
    Main host;
    h.start(host);
    h.fixedStep(Main::kSetUpStep);
    // Read after the host's set-up step; the art has to be written for the zoom in force, and
    // before addWeather makes the effects.
    const int z = GraphicsContext::zoomLevel;
    writeWeatherArt(h.resourceRoot(), z);
    setUpWorld();
    addWeather();
    // Checked before anything is recorded: with a picture missing, the figures would stand for
    // less than the full weather.
    if (!WeatherEffects::rainFrontImage || !WeatherEffects::fallingImage || !WeatherEffects::shipImage ||
        !WeatherEffects::fogBandImage || !WeatherEffects::waveImage1) {
        state.SkipWithError("the weather's pictures did not load");
        return;
    }

    // No weather update runs between this recording and the timing, so the effects are not moved
    // on from where the recorded list shows them.
    CapturingPainter rec(kW, kH);
    GraphicsContext::setPainter(&rec);
    worldFrame(rec);
    const std::unique_ptr<engine::Painter> offscreen = engine::makeOffscreenPainter(kW, kH);
    engine::Painter& target = *offscreen;
    GraphicsContext::setPainter(&target);
    const auto t = timeAgainstReplay(state, target, rec, [&] { worldFrame(target); });

    // the weather update alone, over the same effects
    constexpr int kUpdates = 200;
    // Comes after the frame timing because updates change the effects. The tick goes forward with
    // each one, and the mean is kept: 10 ms for 200 updates would give 0.05 ms.
    const auto u0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kUpdates; ++i) {
        ++GameCanvas::gameTick;
        WeatherEffects::updateAll();
    }
    const double updateMs = seconds(std::chrono::steady_clock::now() - u0) * 1e3 / kUpdates;
    // The context was given a bare pointer, so it is cleared before the painters go at the end of
    // the function.
    GraphicsContext::setPainter(nullptr);
    h.engine().quitHost();

    // Texture and fill records only; other kinds, such as labels, are left out of the count.
    size_t draws = 0;
    for (const engine::PaintRecord& r : rec.records)
        if (r.kind == engine::PaintRecord::Kind::Texture || r.kind == engine::PaintRecord::Kind::Fill) ++draws;
    const double frameMs = t.frame * 1e3;
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["zoom"] = z;
    state.counters["frame_ms"] = frameMs;
    state.counters["replay_ms"] = t.replay * 1e3;
    // A frame of 3 ms over a replay of 2 ms gives 1.5; a replay time of 0 gives 0 instead of a
    // division by zero.
    state.counters["ratio"] = t.replay > 0 ? t.frame / t.replay : 0;
    state.counters["budget_share"] = frameMs / kBudgetMs;
    state.counters["update_ms"] = updateMs;
    state.counters["update_share"] = updateMs / kBudgetMs;
}
// With manual time the library reports only the times handed to it, so the set-up and the update
// loop stay out of the benchmark's own figure.
BENCHMARK(BM_WeatherFrameVsReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
