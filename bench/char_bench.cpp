// One offscreen frame of 100 characters, each with a race mount, a level-20 aura and a name over
// shared head, leg and body templates: their tick and paint through GraphicsContext, against the
// same draws replayed as raw engine Painter calls. "ratio" is character frame time / raw time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DrawReplay.h"
#include "engine/OffscreenPainter.h"
#include "engine/RecordingPainter.h"
#include "engine/Resources.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/PartFrameList.h"

namespace {

// Generates its own images and a fixed crowd, records one frame as a draw list, then times live
// frames against the replay of that list. The scene reaches the characters through static tables
// and settings (icon slots, part lists, camera, zoom, font), so these are filled before the first
// frame. The painter is static state too: charFrame has to be given the same painter that was last
// passed to GraphicsContext::setPainter. Live frames go on ticking the characters, while the
// replay repeats the draws of the first tick.
constexpr int kW = 1024, kH = 600, kZoom = 2, kChars = 100;

// Every image made, kept for the whole run: the recorded draws point at their textures.
std::vector<std::shared_ptr<Image>> images;

// The size is in logical units; the loops write kZoom device pixels for each, so 14 x 12 becomes
// 28 x 24.
std::shared_ptr<Image> makeImage(int w, int h, int shade) {
    auto img = Image::createBlank(w, h);
    // Alpha is 0 where x + y is a multiple of 4, so a quarter of the pixels are holes on
    // diagonals. The colour ramps wrap at 256: x = 86 gives 258, stored as 2.
    for (int y = 0; y < h * kZoom; ++y)
        for (int x = 0; x < w * kZoom; ++x)
            img->texture->setPixel(x, y, {static_cast<uint8_t>(shade), static_cast<uint8_t>(3 * x),
                                          static_cast<uint8_t>(3 * y), static_cast<uint8_t>((x + y) % 4 ? 255 : 0)});
    img->texture->apply();
    images.push_back(img);
    return img;
}

// The slot is indexed without a bounds check, so makeChars must have sized the table first and id
// must stay below that size. The id also picks the shade: 7676 % 256 = 252.
void cacheIcon(int id, int w, int h) {
    SmallImageCache::slots[static_cast<size_t>(id)] = std::make_shared<CharEffectPainter>(makeImage(w, h, id % 256), id);
}

// The number of frames comes from the list that the type yields. Frame i takes icon base + i, so
// bases 100 apart keep the parts' icons separate as long as a list has no more than 100 frames.
void makePart(int partId, int type, int base) {
    auto list = std::make_shared<PartFrameList>(type);
    for (size_t i = 0; i < list->frames.size(); ++i) {
        auto f = std::make_shared<PartFrame>();
        f->imageId = static_cast<int16_t>(base + static_cast<int>(i));
        f->dx = 1;
        f->dy = 2;
        list->frames[i] = f;
        cacheIcon(base + static_cast<int>(i), 14, 12);
    }
    WorldScreen::partFrameLists[static_cast<size_t>(partId)] = list;
}

std::vector<std::shared_ptr<Char>> makeChars() {
    SmallImageCache::bigImages.reset();
    // Sized before any makePart or cacheIcon call, since those write by index. Assigning also
    // drops the icons of an earlier call of the benchmark.
    SmallImageCache::slots.assign(8000, nullptr);
    WorldScreen::partFrameLists.assign(8, nullptr);
    makePart(1, PartFrameList::kHead, 100);
    makePart(2, PartFrameList::kLeg, 200);
    makePart(3, PartFrameList::kBody, 300);
    cacheIcon(7676, 30, 80);
    cacheIcon(7599, 30, 80);
    Char::classImagesLoaded = true;
    Char::imgMount20 = makeImage(50, 120, 90);
    Char::imgMount21 = makeImage(50, 120, 140);
    std::vector<std::shared_ptr<Char>> out;
    const int lw = kW / kZoom, lh = kH / kZoom;
    for (int i = 0; i < kChars; ++i) {
        auto c = std::make_shared<Char>();
        // With a 512 x 300 logical view, x falls in 20..491 and y in 60..279, so each character
        // stands inside it. The steps 37 and 53 share no factor with 472 and 220, so no two of the
        // 100 share an x or a y. Number 13 gets x = 20 + 481 % 472 = 29 and y = 60 + 689 % 220 =
        // 89.
        c->x = 20 + (i * 37) % (lw - 40);
        c->y = 60 + (i * 53) % (lh - 80);
        c->dir = i % 2 ? 1 : -1;
        // These are the part ids given to makePart above, so all the characters share three part
        // lists.
        c->head = 1;
        c->leg = 2;
        c->body = 3;
        c->bag = -1;
        c->status = Char::STATUS_STAND;
        c->frame = i % 2;
        c->level = 20;
        c->name = "Player" + std::to_string(i);
        c->mountRace = 1;
        c->mounted = true;
        c->mountX = c->x;
        c->mountY = c->y;
        c->mountOffsetX = -25;
        c->mountBodyOffsetY = -17;
        out.push_back(c);
    }
    return out;
}

void charFrame(engine::Painter& p, GraphicsContext& g, const std::vector<std::shared_ptr<Char>>& chars) {
    p.beginFrame({0, 0, 0, 1});
    // All ticks run before the first paint, and both count as character frame time.
    for (const auto& c : chars) c->update();
    for (const auto& c : chars) c->paint(g);
    g.endFrame();
    p.endFrame();
}

// The frame once on the recording painter, for the replay.
std::unique_ptr<benchsupport::CapturingPainter> record(GraphicsContext& g, const std::vector<std::shared_ptr<Char>>& chars) {
    auto rec = std::make_unique<benchsupport::CapturingPainter>(kW, kH);
    GraphicsContext::setPainter(rec.get());
    charFrame(*rec, g, chars);
    // Leaves the context without a painter, so the caller has to set one before the next frame.
    GraphicsContext::setPainter(nullptr);
    return rec;
}

void BM_CharFrameVsRaw(benchmark::State& state) {
    // Resources are looked up beside the executable, whatever the working directory is.
    engine::Resources::setRoot(std::filesystem::canonical("/proc/self/exe").parent_path().string());
    GameCanvas::width = kW / kZoom;
    GameCanvas::height = kH / kZoom;
    GraphicsContext::zoomLevel = kZoom;
    GuiScale::screenWidth = kW;
    WorldScreen::camX = WorldScreen::camY = 0;
    WorldScreen::viewWidth = kW / kZoom;
    WorldScreen::viewHeight = kH / kZoom;
    TileMap::mapId = 1;
    BitmapFont::regularWhite = std::make_shared<BitmapFont>(int8_t{0});
    const auto chars = makeChars();
    for (const auto& c : chars) c->auraStartTime = 0;
    GraphicsContext g;
    // Recorded before the offscreen painter is attached, because record ends by detaching the
    // painter.
    const auto raw = record(g, chars);
    auto painter = engine::makeOffscreenPainter(kW, kH);
    GraphicsContext::setPainter(painter.get());
    // uploads and label rasters happen in the first, untimed frame
    const auto t = benchsupport::timeAgainstReplay(state, *painter, *raw, [&] { charFrame(*painter, g, chars); });
    // The context holds a plain pointer, so it is cleared before the painter is destroyed at the
    // end of the function.
    GraphicsContext::setPainter(nullptr);
    // Counts every record, also of the kinds that replay skips, such as a clear.
    state.counters["draws"] = static_cast<double>(raw->records.size());
    state.counters["raw_us"] = t.replay * 1e6;
    state.counters["chars_us"] = t.frame * 1e6;
    // Above 1 is the cost of the character code over the bare draws: 3 ms against 2 ms gives 1.5.
    state.counters["ratio"] = t.replay > 0 ? t.frame / t.replay : 0;
}
// Manual time takes what timeAgainstReplay reports for each iteration, which is the character
// frame without the replay.
BENCHMARK(BM_CharFrameVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
