/*
 * Lets a test put effects into the shared static lists, run a pass over them and read back from
 * one log which objects ran and in what order. The fixture owns the log and the painter, while the
 * effects only refer to the log, so the lists must be emptied before the fixture goes away. The
 * icon fixture builds on this and swaps in small images of chosen widths. With those, drawing can
 * be checked through the painter's texture records instead of the log.
 */
#pragma once
// Effect objects that log their calls, and the shared effect lists emptied around each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/IntTriple.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectObject.h"

namespace efftest {

using Log = std::vector<std::string>;

// Logs "u name" for each update and "p name" for each paint; onUpdate runs after the log line.
class LoggingEffect : public EffectObject {
public:
    LoggingEffect(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void update() override {
        log_.push_back("u " + name_);
        if (onUpdate) onUpdate();
    }
    void paint(GraphicsContext&) override { log_.push_back("p " + name_); }

    std::function<void()> onUpdate;

private:
    // A reference, not a copy: all effects of a test write into one log, which must outlive them.
    Log& log_;
    std::string name_;
};

class LoggingPopup : public ChatPopup {
public:
    LoggingPopup(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void update() override { log_.push_back("u " + name_); }
    void paint(GraphicsContext&) override { log_.push_back("p " + name_); }

private:
    Log& log_;
    std::string name_;
};

// The lists are static, so whatever one test leaves in them would run in the next.
inline void clearAllLists() {
    for (EffectObject::List* l : {&EffectObject::worldEffects, &EffectObject::effects, &EffectObject::pendingRemovals,
                                  &EffectObject::overlayEffects, &EffectObject::detailEffects,
                                  &EffectObject::tickedEffects})
        l->removeAllElements();
}

class EffectListsTest : public ::testing::Test {
protected:
    // Overrides that call this must do so first, since later steps may rely on the painter and the
    // empty lists.
    void SetUp() override {
        clearAllLists();
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&painter);
        GameCanvas::lowGraphics = false;
        WorldScreen::effectPaintCount = 0;
        WorldScreen::effectDefs.clear();
    }
    void TearDown() override {
        // Runs before the log member is destroyed, so no listed effect is left with a dangling
        // reference to it.
        clearAllLists();
        GraphicsContext::setPainter(nullptr);
    }

    // List and caller share ownership, so a test can still inspect an effect after the list has
    // dropped it.
    std::shared_ptr<LoggingEffect> add(EffectObject::List& list, const std::string& name) {
        auto e = std::make_shared<LoggingEffect>(log, name);
        list.addElement(e);
        return e;
    }

    engine::RecordingPainter painter;
    GraphicsContext g;
    Log log;
};

// Definition `id` whose frame i shows icon firstImage + i at (dx, dy).
inline std::shared_ptr<EffectDef> frameDef(int32_t id, int32_t frames, int32_t firstImage, int32_t dx = 0,
                                           int32_t dy = 0) {
    // Each frame is its own object. With 3 frames and firstImage 10 the icons are 10, 11 and 12;
    // with 0 frames the definition stays empty.
    auto d = std::make_shared<EffectDef>();
    d->id = id;
    for (int32_t i = 0; i < frames; ++i) {
        auto f = std::make_shared<IntTriple>();
        f->dx = dx;
        f->dy = dy;
        f->imageId = firstImage + i;
        d->frames.push_back(f);
    }
    return d;
}

// Effect lists plus small icons in the image cache, drawn at an unshifted y.
class IconEffectTest : public EffectListsTest {
protected:
    void SetUp() override {
        EffectListsTest::SetUp();
        // Saved before it is zeroed, so TearDown can put back the value other tests see.
        savedYOffset_ = GraphicsContext::yOffset;
        GraphicsContext::yOffset = 0;
        SmallImageCache::bigImages.reset();
        SmallImageCache::regions.reset();
    }
    void TearDown() override {
        SmallImageCache::slots.clear();
        GraphicsContext::yOffset = savedYOffset_;
        EffectListsTest::TearDown();
    }

    // Icons first .. first + count - 1, each widthOf(id) wide and 8 high.
    void installIcons(int32_t first, int32_t count, const std::function<int32_t(int32_t)>& widthOf) {
        // Replaces all slots. first 5 and count 2 give 7 slots, of which 0 to 4 are null and 5 and
        // 6 hold icons.
        SmallImageCache::slots.assign(static_cast<size_t>(first + count), nullptr);
        for (int32_t id = first; id < first + count; ++id)
            SmallImageCache::slots[static_cast<size_t>(id)] =
                std::make_shared<CharEffectPainter>(Image::createBlank(widthOf(id), 8), id);
    }

    std::vector<engine::PaintRecord> drawn() const { return painter.of(engine::PaintRecord::Kind::Texture); }

    int32_t savedYOffset_ = 0;
};

}  // namespace efftest
