// A crowded world at 1024 x 600, zoom 2, with the demo's placeholder art: the road's messages
// (data parts, hero, tile types) and a map info of 50 monsters of the demo's kinds on a 60 x 20
// tile map with its backdrop, 100 other players walking with names and hit-point bars, 200
// running effects, the HUD, a focused target and fly texts. Each iteration is one tick through
// the real WorldScreen::update and one frame through the real paint into the offscreen SDL
// renderer, then the replay of that frame's own draw list as plain painter calls.
// "tick_ms" and "frame_ms" per iteration; "ratio" is frame / replay; "budget_share" the frame's
// share of the 28.6 ms step; "frame_bytes" the bytes the frame's draws write (counted once from
// its draw list); "bound_ratio" the frame over a memset of kBoundBytes, timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DrawReplay.h"
#include "engine/OffscreenPainter.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/NetMessage.h"
#include "support/DemoMonsters.h"
#include "support/Harness.h"
#include "support/WorldRoad.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

using namespace tsupport::road;
using tsupport::operator+;
using benchsupport::seconds;

constexpr int kW = 1024, kH = 600, kMapW = 60, kMapH = 20, kGroundRows = 5;
constexpr int kPlayers = 100, kMonsters = 50, kEffects = 200;
constexpr int kEffectDataId = 90;   // the effects play the demo monster's frames
constexpr double kBudgetMs = 28.6;
// What the frame wrote before labels kept their tinted copies and the backdrop stopped filling
// the frame twice: a fixed bound, so that writing fewer bytes counts as a gain.
constexpr size_t kBoundBytes = 6'484'288;

// Ground along the bottom rows, as on the road's map, only wider.
void writeBusyMap(const std::string& root) {
    std::vector<uint8_t> map{kMapW, kMapH};
    for (int row = 0; row < kMapH; ++row)
        for (int col = 0; col < kMapW; ++col) map.push_back(row >= kMapH - kGroundRows ? 1 : 0);
    std::ofstream out(std::filesystem::path(root) / "res/mymap/1", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
}

void deliver(int8_t command, const tsupport::Bytes& payload) {
    GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload));
}

int groundY() { return (kMapH - kGroundRows) * 24; }

// The road's messages as the stand-in server sends them, the map info with the crowd's monsters.
void enterBusyMap() {
    const std::vector<tsupport::DemoMonster> kinds = tsupport::demoMonsters();
    std::vector<tsupport::Bytes> templates, monsters;
    for (const tsupport::DemoMonster& m : kinds) templates.push_back(tsupport::templateRecordBytes(m));
    for (int i = 0; i < kMonsters; ++i) {
        const tsupport::DemoMonster& m = kinds[static_cast<size_t>(i) % kinds.size()];
        monsters.push_back(mapMonster(m.templateId, m.hp, 40 + (i * 29) % (kMapW * 24 - 80), m.y));
    }
    deliver(-87, updateData());
    deliver(-28, mapTemplates(templates));
    deliver(-28, skillTemplates());
    deliver(-28, itemTemplates());
    deliver(-30, heroLoad());
    deliver(-82, tileTypes());
    deliver(-24, mapInfo(monsters));
}

// Other players in the hero's look (whatever parts the road's art gives it), walking.
void addPlayers() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    for (int i = 0; i < kPlayers; ++i) {
        auto c = std::make_shared<Char>();
        c->charId = 5000 + i;
        c->name = "Walker" + std::to_string(i);
        c->head = hero->head;
        c->body = hero->body;
        c->leg = hero->leg;
        c->hp = 40 + i % 60;
        c->maxHp = 100;
        c->level = 1 + i % 30;
        c->x = 30 + (i * 17) % (kMapW * 24 - 60);
        c->y = groundY();
        c->status = Char::STATUS_STAND;
        WorldScreen::charList.addElement(c);
    }
}

// What the server keeps sending: moves back and forth along the ground, fly texts as the slots free.
void keepBusy(int tick) {
    for (int32_t i = 0; i < WorldScreen::charList.size(); ++i) {
        const std::shared_ptr<Char> c = WorldScreen::charList.elementAt(i);
        if ((tick + i) % 20 == 0) c->moveTo(c->x + ((tick / 20 + i) % 2 ? 60 : -60), groundY(), 0);
    }
    if (tick % 5 == 0)
        WorldScreen::addFlyText("-" + std::to_string(10 + tick % 90), 200 + tick % 300, groundY() - 40, 0, -1,
                                tick % 8);
}

void addEffects() {
    auto data = std::make_shared<EffectDataReader>();
    data->readData(tsupport::mobDataBytes());
    data->id = kEffectDataId;
    data->image = GameCanvas::loadImage("/Mob/0/img.png");
    EffectTemplate::dataCache.addElement(data);
    for (int i = 0; i < kEffects; ++i)
        EffectTable::addEffect(std::make_shared<EffectTemplate>(kEffectDataId, 20 + (i * 37) % (kMapW * 24 - 40),
                                                                groundY() - (i * 53) % 200, 1 + i % 3, -1, 1));
}

void paintFrame(engine::Painter& p) {
    p.beginFrame();
    GameCanvas::instance->paint(Main::g);
    Main::g->endFrame();
    p.endFrame();
}

// Device pixels of a draw's box, in the clip and the frame.
int64_t coveredPixels(const engine::PaintRecord& r, const engine::Rect& box) {
    const engine::Vec2 p[4] = {r.matrix.apply({box.x, box.y}), r.matrix.apply({box.x + box.w, box.y}),
                               r.matrix.apply({box.x, box.y + box.h}), r.matrix.apply({box.x + box.w, box.y + box.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const engine::Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, static_cast<float>(kW)), y1 = std::min(y1, static_cast<float>(kH));
    if (r.hasClip) {
        x0 = std::max(x0, r.clip.x), y0 = std::max(y0, r.clip.y);
        x1 = std::min(x1, r.clip.x + r.clip.w), y1 = std::min(y1, r.clip.y + r.clip.h);
    }
    if (x1 <= x0 || y1 <= y0) return 0;
    return static_cast<int64_t>(std::lround(x1 - x0)) * std::lround(y1 - y0);
}

// Bytes the recorded frame writes: every draw's covered pixels, a label's as its raster lies in
// its box, and the clear unless a first opaque fill of the whole frame makes it needless.
int64_t frameBytes(const benchsupport::CapturingPainter& rec, engine::Painter& measurer) {
    using Kind = engine::PaintRecord::Kind;
    int64_t pixels = 0;
    bool cleared = false, drawn = false;
    for (size_t i = 0; i < rec.records.size(); ++i) {
        const engine::PaintRecord& r = rec.records[i];
        engine::Rect box{std::min(r.screen.x, r.screen.x + r.screen.w), std::min(r.screen.y, r.screen.y + r.screen.h),
                         std::fabs(r.screen.w), std::fabs(r.screen.h)};
        bool solid = false;   // opaque and untinted: a first one over the whole frame replaces the clear
        switch (r.kind) {
            case Kind::Clear: cleared = true; continue;
            case Kind::Fill:
                if (r.color.a <= 0) continue;
                solid = r.color.a >= 1;
                break;
            case Kind::Texture: {
                // the graphics context fills with a stretched single texel
                const engine::Texture* t = rec.textures[i];
                solid = t && t->width() == 1 && t->height() == 1 && t->getPixel(0, 0).a == 255 && r.color.r >= 1 &&
                        r.color.g >= 1 && r.color.b >= 1 && r.color.a >= 1;
                break;
            }
            case Kind::Label: {
                const engine::Vec2 size = measurer.measureText(r.text, r.style);
                const int a = static_cast<int>(r.style.alignment);   // row by row, three anchors each
                const float dx = box.w - size.x, dy = box.h - size.y;
                engine::Rect ink{box.x + dx * static_cast<float>(a % 3) / 2, box.y + dy * static_cast<float>(a / 3) / 2,
                                 size.x, size.y};
                if (r.style.clipping) {
                    const float x0 = std::max(ink.x, box.x), y0 = std::max(ink.y, box.y);
                    const float x1 = std::min(ink.x + ink.w, box.x + box.w), y1 = std::min(ink.y + ink.h, box.y + box.h);
                    ink = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
                box = ink;
                break;
            }
            default: continue;
        }
        const int64_t covered = coveredPixels(r, box);
        if (cleared && !drawn && solid && covered == static_cast<int64_t>(kW) * kH) cleared = false;
        drawn = true;
        pixels += covered;
    }
    if (cleared) pixels += static_cast<int64_t>(kW) * kH;
    return pixels * 4;
}

void BM_BusyWorld(benchmark::State& state) {
    tsupport::EngineHarness h(tsupport::HarnessOptions{.width = kW, .height = kH});
    Main host;
    h.start(host);
    h.fixedStep(Main::kSetUpStep);
    writeWorldArt(h.resourceRoot());
    writeBusyMap(h.resourceRoot());
    for (const tsupport::DemoMonster& m : tsupport::demoMonsters()) tsupport::writeDemoMonster(h.resourceRoot(), m);
    enterBusyMap();
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    GameCanvas::currentScreen = world;
    Char::loadingMap = false;
    addPlayers();
    addEffects();
    if (WorldScreen::monsterList.size() != kMonsters || TileMap::tilesWide != kMapW) {
        state.SkipWithError("the map was not entered");
        return;
    }
    Char::getMyChar()->mobFocus = WorldScreen::monsterList.elementAt(0);
    Char::keepFocusOnScreen = true;

    auto off = engine::makeOffscreenPainter(kW, kH);
    benchsupport::CapturingPainter rec(kW, kH);
    int tick = 0;
    auto oneTick = [&] {
        keepBusy(tick++);
        world->update();
    };
    // Uploads, label rasters and the crowd's first steps outside the timing.
    GraphicsContext::setPainter(off.get());
    for (int i = 0; i < 60; ++i) {
        oneTick();
        paintFrame(*off);
    }
    std::vector<uint8_t> bound(kBoundBytes);
    uint8_t value = 0;
    double tickS = 0, frameS = 0, replayS = 0, memsetS = 0;
    size_t draws = 0;
    for (auto _ : state) {
        const auto m0 = std::chrono::steady_clock::now();
        std::memset(bound.data(), ++value, bound.size());
        benchmark::DoNotOptimize(bound.data());
        benchmark::ClobberMemory();
        memsetS += seconds(std::chrono::steady_clock::now() - m0);
        keepBusy(tick++);
        const auto t0 = std::chrono::steady_clock::now();
        world->update();
        const auto t1 = std::chrono::steady_clock::now();
        rec.records.clear();
        rec.textures.clear();
        GraphicsContext::setPainter(&rec);
        paintFrame(rec);
        GraphicsContext::setPainter(off.get());
        const auto t2 = std::chrono::steady_clock::now();
        benchsupport::replay(*off, rec);
        const auto t3 = std::chrono::steady_clock::now();
        paintFrame(*off);
        const auto t4 = std::chrono::steady_clock::now();
        tickS += seconds(t1 - t0);
        replayS += seconds(t3 - t2);
        frameS += seconds(t4 - t3);
        draws = rec.records.size();
        state.SetIterationTime(seconds(t4 - t3));
    }
    // the last frame's draw list, outside the timing
    const int64_t bytes = frameBytes(rec, *off);
    GraphicsContext::setPainter(nullptr);
    h.engine().quitHost();
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
    state.counters["tick_ms"] = 1e3 * tickS / n;
    state.counters["frame_ms"] = 1e3 * frameS / n;
    state.counters["replay_ms"] = 1e3 * replayS / n;
    state.counters["ratio"] = replayS > 0 ? frameS / replayS : 0;
    state.counters["budget_share"] = 1e3 * frameS / n / kBudgetMs;
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["frame_bytes"] = static_cast<double>(bytes);
    state.counters["memset_ms"] = 1e3 * memsetS / n;
    state.counters["bound_ratio"] = memsetS > 0 ? frameS / memsetS : 0;
    state.counters["players"] = static_cast<double>(WorldScreen::charList.size());
    state.counters["monsters"] = static_cast<double>(WorldScreen::monsterList.size());
    state.counters["effects"] = static_cast<double>(EffectTable::effects.size());
}
BENCHMARK(BM_BusyWorld)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
