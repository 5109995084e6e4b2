/*
 * Plays one effect: each tick moves a position through the data's sequence, turns it into a frame
 * number and decides whether the effect repeats, hides or leaves. The data comes from a cache
 * shared by id, filled from packaged resources or by a request to the server. Effects look it up
 * again on each tick and paint, so they wait without advancing until the image is there. Effects
 * 42 to 46 bypass the sequence and step through fixed frame tables instead.
 */
#include "world/objects/effects/EffectTemplate.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "device/GameMath.h"
#include "gfx/ErrorLog.h"
#include "gfx/GraphicsContext.h"
#include "gfx/ResourceBytesLoader.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectTable.h"

Vector<std::shared_ptr<EffectDataReader>> EffectTemplate::dataCache;
Vector<std::string> EffectTemplate::loadedIds;
Vector<std::string> EffectTemplate::usedIds;

namespace {

constexpr int32_t kTableFirst = 42, kTableLast = 46, kTableData = 106;
constexpr size_t kCacheLimit = 11, kCacheDrop = 5;
constexpr int32_t kUntrimmedMap = 130;

bool usesFrameTable(int32_t id) { return id >= kTableFirst && id <= kTableLast; }

}  // namespace

EffectTemplate::EffectTemplate() = default;

// Both lists record the data id, not the effect id: effect 43 is noted as "106". An id enters
// loadedIds only when its data was missing from the cache, and usedIds only once.
EffectTemplate::EffectTemplate(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t loops, int32_t period)
    : id(id), x(x), y(y), loops(loops), period(period), layer(layer) {
    const int32_t dataId = dataIdFor(id);
    const std::string text = std::to_string(dataId);
    if (loadData(dataId)) loadedIds.addElement(text);
    if (!indexOfLoaded(text)) usedIds.addElement(text);
}

// Position is not passed in, since mode 4 copies the owner's on each tick. The id lists are left
// alone.
EffectTemplate::EffectTemplate(int32_t id, const std::shared_ptr<Char>& owner, int32_t layer, int32_t loops,
                               int32_t period, int32_t alwaysShown)
    : id(id), owner(owner), loops(loops), period(period), layer(layer), alwaysShown(alwaysShown) {
    loadData(dataIdFor(id));
    flipMode = -1;
    mode = 4;
}

const std::array<std::vector<int32_t>, 5> EffectTemplate::frameTables = [] {
    std::array<std::vector<int32_t>, 5> tables;
    for (size_t t = 0; t < tables.size(); ++t) {
        const auto first = static_cast<int32_t>(2 * t);
        // Table t holds frame 2t five times, then 2t + 1 five times. Effect 44 uses table 2: frame
        // 4 for five ticks, then frame 5 for five.
        tables[t] = {first, first, first, first, first, first + 1, first + 1, first + 1, first + 1, first + 1};
    }
    return tables;
}();

int32_t EffectTemplate::dataIdFor(int32_t effectId) { return usesFrameTable(effectId) ? kTableData : effectId; }

bool EffectTemplate::loadData(int32_t dataId) {
    // A reader still waiting for the server is found too, so the same data is not requested twice
    // while it is cached.
    if (findData(dataId)) return false;
    auto reader = std::make_shared<EffectDataReader>();
    reader->id = dataId;
    const std::string d = std::to_string(dataId);
    const std::string path = "/x" + std::to_string(GraphicsContext::zoomLevel) + "/effectdata/" + d + "/data";
    if (ErrorLog::loadResource(path)) {
        // This range stores its part records unsigned; data 106, shared by effects 42 to 46, falls
        // in it.
        if (dataId >= 101 && dataId <= 199) {
            reader->loadResourceUnsigned(path);
        } else {
            reader->loadResource(path);
        }
        reader->image = GameCanvas::loadImage("/effectdata/" + d + "/img.png");
    } else {
        // Must be set before cacheData runs, which passes over waiting readers when it trims.
        reader->requested = true;
        RequestSender::getInstance()->requestCommandNeg66(dataId);
    }
    cacheData(reader);
    return true;
}

std::shared_ptr<EffectDataReader> EffectTemplate::findData(int32_t id) {
    for (const auto& r : dataCache) {
        if (r && r->id == id) return r;
    }
    return nullptr;
}

void EffectTemplate::removeData(int32_t id) {
    for (int32_t i = 0; i < dataCache.size(); ++i) {
        const auto r = dataCache.elementAt(i);
        if (r && r->id == id) {
            dataCache.removeElementAt(i);
            return;
        }
    }
}

void EffectTemplate::cacheData(const std::shared_ptr<EffectDataReader>& reader) {
    dataCache.addElement(reader);
    if (TileMap::mapId == kUntrimmedMap || static_cast<size_t>(dataCache.size()) < kCacheLimit) return;
    // a reader waiting for its answer must stay findable, or the answer is lost
    size_t dropped = 0;
    // Oldest first. The index stays put after a removal because the next entry slides into its
    // place: eleven loaded readers become six.
    for (int32_t i = 0; i < dataCache.size() && dropped < kCacheDrop;) {
        const auto r = dataCache.elementAt(i);
        if (r && r->waiting()) {
            ++i;
            continue;
        }
        dataCache.removeElementAt(i);
        ++dropped;
    }
}

// Searches usedIds, not loadedIds; the constructor uses it to avoid duplicates.
bool EffectTemplate::indexOfLoaded(const std::string& text) {
    return std::find(usedIds.begin(), usedIds.end(), text) != usedIds.end();
}

void EffectTemplate::stepFrameTable() {
    if (!usesFrameTable(id)) return;
    const std::vector<int32_t>& t = frameTables[static_cast<size_t>(id - kTableFirst)];
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= t.size()) frameIndex = 0;
    frame = t[static_cast<size_t>(frameIndex)];
    if (++frameIndex >= static_cast<int32_t>(frameTables[0].size())) frameIndex = 0;
}

void EffectTemplate::update() {
    try {
        // These effects never reach tick, so their loops and period are not consulted and they do
        // not end by themselves.
        if (usesFrameTable(id)) {
            stepFrameTable();
            return;
        }
        const std::shared_ptr<EffectDataReader> data = findData(dataIdFor(id));
        if (!data || !data->image) return;
        tick(*data);
    } catch (const std::exception&) {
        // An exception from tick ends a world effect quietly instead of stopping the whole pass.
        removeFromTable();
    }
}

void EffectTemplate::tick(const EffectDataReader& data) {
    if (!data.hasSequence) throw std::runtime_error("effect data without a sequence");
    const auto length = static_cast<int32_t>(data.sequence.size());
    if (!started) {
        started = true;
        // Except in mode 1, the first tick picks a random start, so equal effects need not run in
        // step. Mode 0 then replaces it with a position from its own loop range.
        if (length >= 2 && mode != 1) frameIndex = GameMath::random(0, length - 1);
        if (mode == 0) frameIndex = GameMath::random(loopStart, loopEnd);
    }
    switch (mode) {
        case 0: {
            const std::shared_ptr<Char> hero = Char::getMyChar();
            // The hero must be inside the 100 by 100 box centred on the effect, and the position
            // strictly inside the loop. With loopStart 2 and loopEnd 5 the idle loop shows
            // positions 2, 3, 4; a hero arriving at 3 moves it to 5, and advance makes that 6 in
            // the same tick.
            if (hero && GameMath::pointInRect(x - 50, y - 50, 100, 100, hero->x, hero->y) && loopStart < frameIndex &&
                frameIndex < loopEnd) {
                triggered = true;
                frameIndex = loopEnd;
            }
            if (triggered) {
                advance(length);
            } else if (++frameIndex == loopEnd) {
                frameIndex = loopStart;
            }
            break;
        }
        case 1:
        case 3: advance(length); break;
        case 2:
            advance(length);
            // In this mode tickCount times the random flips, not a pause between runs.
            if (++tickCount == period) {
                tickCount = 0;
                flipMode = GameMath::random(0, 2);
            }
            break;
        case 4: {
            const std::shared_ptr<Char> o = owner.lock();
            if (!o) throw std::runtime_error("attached effect without its owner");
            x = o->x;
            y = o->y;
            advance(length);
            break;
        }
        default: break;
    }
    // A negative position would turn into a huge index in the cast below.
    if (frameIndex < 0) throw std::out_of_range("effect position below the sequence");
    // advance can leave the position equal to length; the last frame then stays. An empty sequence
    // also skips this and counts as finished.
    if (frameIndex <= length - 1) frame = data.sequence[static_cast<size_t>(frameIndex)];
    if (frameIndex < length - 1) {
        visible = true;
        return;
    }

    if (mode == 0 || mode == 3) visible = false;
    // EffectTable::update still holds a reference, so the code below may go on using this object.
    if (period == -1) removeFromTable();
    if (mode == 2) {
        frameIndex = 0;
        return;
    }
    if (mode == 4) {
        // Endless attached effects restart without a pause; otherwise the end is held for period
        // ticks per loop. With loops 2 and period 3, the owner is asked to remove the effect on
        // the third end tick of the second run.
        if (loops == -1) {
            frameIndex = 0;
            return;
        }
        if (++tickCount == period) {
            --loops;
            tickCount = 0;
            frameIndex = 0;
            if (loops == 0) {
                const std::shared_ptr<Char> o = owner.lock();
                if (!o) throw std::runtime_error("attached effect without its owner");
                o->removeEffect(0, id);
            }
        }
        return;
    }
    // Reached on each tick spent at the end, so period is the length of the pause. With length 10
    // and period 3, positions 9, 10, 10 all show the last frame before the restart.
    ++tickCount;
    triggered = false;
    if (tickCount != period) return;
    tickCount = 0;
    frameIndex = 0;
    if (loops == -1) {
        // Each new run of an endless effect with a period of 2 or more gets a new random flip.
        if (period >= 2) flipMode = GameMath::random(0, 2);
        return;
    }
    if (--loops == 0) removeFromTable();
}

void EffectTemplate::removeFromTable() { EffectTable::removeEntry(this); }

void EffectTemplate::paint(GraphicsContext& g) const { paintAt(g, 0, 0); }

void EffectTemplate::paintAt(GraphicsContext& g, int32_t dx, int32_t dy) const {
    // Modes 0 and 3 are hidden from the end of a run until tick finds the position before the last
    // entry again.
    if (!visible) return;
    const std::shared_ptr<EffectDataReader> data = findData(dataIdFor(id));
    if (!data || !data->image) return;
    data->paint(g, frame, x + dx, y + dy, flipMode, layer);
}
