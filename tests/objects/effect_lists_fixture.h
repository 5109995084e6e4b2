#pragma once
// Effect objects that log their calls, and the shared effect lists emptied around each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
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

inline void clearAllLists() {
    for (EffectObject::List* l : {&EffectObject::worldEffects, &EffectObject::effects, &EffectObject::pendingRemovals,
                                  &EffectObject::overlayEffects, &EffectObject::detailEffects,
                                  &EffectObject::tickedEffects})
        l->removeAllElements();
}

class EffectListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllLists();
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&painter);
        GameCanvas::lowGraphics = false;
        WorldScreen::effectPaintCount = 0;
        WorldScreen::effectDefs.clear();
    }
    void TearDown() override {
        clearAllLists();
        GraphicsContext::setPainter(nullptr);
    }

    std::shared_ptr<LoggingEffect> add(EffectObject::List& list, const std::string& name) {
        auto e = std::make_shared<LoggingEffect>(log, name);
        list.addElement(e);
        return e;
    }

    engine::RecordingPainter painter;
    GraphicsContext g;
    Log log;
};

}  // namespace efftest
