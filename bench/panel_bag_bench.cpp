// The main panel's bag tab over an empty screen, painted by the real host into the offscreen SDL
// renderer: every worn slot and a full bag of items with icons (made in code), options,
// upgrade levels, stars and quantities. Timed against a replay of the same draw list, recorded
// once, as plain painter calls: "ratio" is the panel painters' own overhead (frame / replay);
// "budget_share" the frame's time as a share of the 28.6 ms frame budget.
#include <benchmark/benchmark.h>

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
#include "panel/GamePanel.h"
#include "support/BagTabPanel.h"
#include "support/Harness.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

using benchsupport::CapturingPainter;
using benchsupport::timeAgainstReplay;

constexpr int kW = 1024, kH = 600;
constexpr double kBudgetMs = 28.6;
constexpr int kWorn = 7, kBag = 40, kIcons = 16;

// Item k: two or three options (an upgrade level on every third, a colour option on every fifth,
// stars on every other), a stack on every fourth.
std::shared_ptr<ItemInstance> makeItem(int k) {
    auto it = std::make_shared<ItemInstance>();
    it->template_ = std::make_shared<ItemTemplate>(static_cast<int16_t>(k), static_cast<int8_t>(k % 6), 0,
                                                   "Item " + std::to_string(k), "", 0, 0,
                                                   static_cast<int16_t>(k % kIcons), 0, false);
    it->quantity = k % 4 == 0 ? 1 + k : 1;
    it->options.emplace();
    it->options->push_back(std::make_shared<ItemOption>(k % 30, 10 + k));
    it->options->push_back(std::make_shared<ItemOption>(40 + k % 20, k));
    if (k % 3 == 0) it->options->push_back(std::make_shared<ItemOption>(72, 1 + k % 8));
    if (k % 5 == 0) it->options->push_back(std::make_shared<ItemOption>(34 + k % 3, 1));
    if (k % 2 == 0) it->options->push_back(std::make_shared<ItemOption>(107, k % 8));
    return it;
}

void setUpPanel() {
    GameCanvas::currentScreen = nullptr;
    GameCanvas::currentDialog = nullptr;
    WorldScreen::itemOptionTemplates.clear();
    for (int32_t id = 0; id < 110; ++id)
        WorldScreen::itemOptionTemplates.push_back(
            std::make_shared<ItemOptionTemplate>(id, id == 72 ? "+#" : "Option " + std::to_string(id) + " +#", 0));
    // The icons sit in the cache's slots, off the sheets, so the panel draws them the real way.
    SmallImageCache::bigImages.reset();
    SmallImageCache::slots.assign(kIcons, nullptr);
    for (int k = 0; k < kIcons; ++k)
        SmallImageCache::slots[static_cast<size_t>(k)] = std::make_shared<CharEffectPainter>(
            Image::createImage(16 * GraphicsContext::zoomLevel, 16 * GraphicsContext::zoomLevel), k);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    hero->bodyItems.clear();
    hero->bagItems.clear();
    for (int k = 0; k < kWorn; ++k) hero->bodyItems.push_back(makeItem(k));
    for (int k = 0; k < kBag; ++k) hero->bagItems.push_back(makeItem(kWorn + k));
    GamePanel::showItemStars = true;
    tsupport::showBagTab();
}

void panelFrame(engine::Painter& p) {
    p.beginFrame();
    GameCanvas::instance->paint(Main::g);
    Main::g->endFrame();
    p.endFrame();
}

void BM_PanelBagTabVsReplay(benchmark::State& state) {
    tsupport::EngineHarness h(tsupport::HarnessOptions{.width = kW, .height = kH});
    Main host;
    h.start(host);
    h.fixedStep(Main::kSetUpStep);
    const auto savedSlots = SmallImageCache::slots;
    const auto savedSheets = SmallImageCache::bigImages;
    setUpPanel();

    CapturingPainter rec(kW, kH);
    GraphicsContext::setPainter(&rec);
    panelFrame(rec);
    auto off = engine::makeOffscreenPainter(kW, kH);
    GraphicsContext::setPainter(off.get());
    const auto t = timeAgainstReplay(state, *off, rec, [&] { panelFrame(*off); });
    GraphicsContext::setPainter(nullptr);
    SmallImageCache::slots = savedSlots;
    SmallImageCache::bigImages = savedSheets;
    GameCanvas::panel = nullptr;
    h.engine().quitHost();

    size_t draws = 0, labels = 0;
    for (const engine::PaintRecord& r : rec.records) {
        if (r.kind == engine::PaintRecord::Kind::Texture || r.kind == engine::PaintRecord::Kind::Fill) ++draws;
        if (r.kind == engine::PaintRecord::Kind::Label) ++labels;
    }
    const double frameMs = t.frame * 1e3;
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["labels"] = static_cast<double>(labels);
    state.counters["zoom"] = GraphicsContext::zoomLevel;
    state.counters["frame_ms"] = frameMs;
    state.counters["replay_ms"] = t.replay * 1e3;
    state.counters["ratio"] = t.replay > 0 ? t.frame / t.replay : 0;
    state.counters["budget_share"] = frameMs / kBudgetMs;
}
BENCHMARK(BM_PanelBagTabVsReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
