// A crowded world at 1024 x 600, zoom 2, with the demo's placeholder art: the road's messages
// (data parts, hero, tile types) and a map info of 50 monsters of the demo's kinds on a 60 x 20
// tile map with its backdrop, 100 other players walking with names and hit-point bars, 200
// running effects, the HUD, a focused target and fly texts. Each iteration is one tick through
// the real WorldScreen::update and one frame through the real paint into the offscreen SDL
// renderer, then the replay of that frame's own draw list as plain painter calls.
// "tick_ms" and "frame_ms" per iteration; "ratio" is frame / replay; "budget_share" the frame's
// share of the 28.6 ms step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DrawReplay.h"
#include "host/Main.h"
#include "engine/OffscreenPainter.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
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
    double tickS = 0, frameS = 0, replayS = 0;
    size_t draws = 0;
    for (auto _ : state) {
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
    GraphicsContext::setPainter(nullptr);
    h.engine().quitHost();
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
    state.counters["tick_ms"] = 1e3 * tickS / n;
    state.counters["frame_ms"] = 1e3 * frameS / n;
    state.counters["replay_ms"] = 1e3 * replayS / n;
    state.counters["ratio"] = replayS > 0 ? frameS / replayS : 0;
    state.counters["budget_share"] = 1e3 * frameS / n / kBudgetMs;
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["players"] = static_cast<double>(WorldScreen::charList.size());
    state.counters["monsters"] = static_cast<double>(WorldScreen::monsterList.size());
    state.counters["effects"] = static_cast<double>(EffectTable::effects.size());
}
BENCHMARK(BM_BusyWorld)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
