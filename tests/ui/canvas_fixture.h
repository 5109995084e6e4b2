#pragma once
// A started host on the headless harness: after ten fixed steps the application object, the
// canvas and the first screen exist and one canvas tick has run. Stand-in screens and overlays
// record what the canvas calls on them into one shared log.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "panel/GamePanel.h"
#include "support/Harness.h"
#include "support/HostFixture.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/Dialog.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"

namespace canvastest {

using Log = std::vector<std::string>;

// A layer marks its paint with a one-pixel fill at x = its id, y = 1 (logical pixels).
inline void mark(GraphicsContext& g, int32_t id) {
    // The colour carries no information; position and size do. At zoom 2 and without a
    // translation, id 3 becomes a 2 x 2 pixel square at (6, 2).
    g.setColor(0xFFFFFF);
    g.fillRect(id, 1, 1, 1);
}

class RecordingScreen : public GameScreen {
public:
    explicit RecordingScreen(Log& log, std::string name = "screen") : log(log), name(std::move(name)) {}
    void update() override {
        log.push_back(name + ".update");
        // Counts down the updates that still have to fail: with 2, the next two throw and the
        // third succeeds. The log entry is written first, so a failing update is recorded too.
        if (throwsInUpdate > 0) {
            --throwsInUpdate;
            throw std::runtime_error("screen update failed");
        }
    }
    void updateKey() override { log.push_back(name + ".updateKey"); }
    void keyPress(int32_t code) override { log.push_back(name + ".keyPress " + std::to_string(code)); }
    void onLeave() override { log.push_back(name + ".onLeave"); }
    void paint(GraphicsContext& g) override {
        // Unlike the update counter this stays on until the test clears it. It throws before the
        // mark, so a failing paint leaves no trace of this screen.
        if (throwsInPaint) throw std::runtime_error("screen paint failed");
        mark(g, paintMark);
    }
    Log& log;
    std::string name;
    int throwsInUpdate = 0;
    bool throwsInPaint = false;
    int32_t paintMark = 1;
};

class RecordingPopup : public ChatPopup {
public:
    RecordingPopup(Log& log, std::string name, int32_t color) : log(log), name(std::move(name)), color(color) {}
    void update() override { log.push_back(name + ".update"); }
    void updateKey() override { log.push_back(name + ".updateKey"); }
    void paint(GraphicsContext& g) override { mark(g, color); }
    Log& log;
    std::string name;
    int32_t color;
};

class RecordingDialog : public Dialog {
public:
    RecordingDialog(Log& log, int32_t color = 0) : log(log), color(color) {}
    void update() override { log.push_back("dialog.update"); }
    void keyPress(int32_t code) override { log.push_back("dialog.keyPress " + std::to_string(code)); }
    void paint(GraphicsContext& g) override { mark(g, color); }
    Log& log;
    int32_t color;
};

class RecordingMenu : public CommandMenu {
public:
    RecordingMenu(Log& log, int32_t color = 0) : log(log), color(color) {}
    void update() override { log.push_back("menu.update"); }
    void updateKey() override { log.push_back("menu.updateKey"); }
    void paint(GraphicsContext& g) override { mark(g, color); }
    Log& log;
    int32_t color;
};

class RecordingPanel : public GamePanel {
public:
    // The name prefixes each log line, so two panels in one test need different names to be told
    // apart.
    RecordingPanel(Log& log, std::string name = "panel", int32_t color = 0) : log(log), name(std::move(name)), color(color) {}
    void update() override { log.push_back(name + ".update"); }
    void pointerEvent() override { log.push_back(name + ".pointerEvent"); }
    void updateChatInputKeys() override { log.push_back(name + ".updateChatInputKeys"); }
    void paint(GraphicsContext& g) override { mark(g, color); }
    void goBack() override { log.push_back(name + ".goBack"); }
    void scrollBy(int32_t amount) override { log.push_back(name + ".scrollBy " + std::to_string(amount)); }
    Log& log;
    std::string name;
    int32_t color;
};

class RecordingChatInput : public ChatInput {
public:
    // Starts out shown, so a test only has to attach it to a panel.
    explicit RecordingChatInput(int32_t id) : id(id) { isShown = true; }
    void paint(GraphicsContext& g) override { mark(g, id); }
    int32_t id;
};

using tsupport::RecordingListener;

class CanvasTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up only returns from that function. The wrapper ends
        // this one too, before it goes on to install a screen in a host that did not start.
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        screen = std::make_shared<RecordingScreen>(log);
        GameCanvas::currentScreen = screen;
        log.clear();
    }
    void TearDown() override { engine::log::setTarget(""); }

    GameCanvas& canvas() { return *GameCanvas::instance; }
    void tick() { canvas().update(); }

    // Routes the error log and the engine's log into a file of this test.
    void captureLog() {
        // On failure this leaves only captureLog, not the calling test. Call it before the step
        // whose message is wanted.
        ASSERT_TRUE(engine::log::setTarget(logDir.file("error.log")));
        engine::log::setEnabled(true);
        h.engine().setLogEnabled(true);
    }
    std::string logText() const {
        std::ifstream in(logDir.file("error.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    tsupport::TempDir logDir{"tessera-log"};
    // Declared before screen and so destroyed after it, because the screen refers to it.
    Log log;
    std::shared_ptr<RecordingScreen> screen;
};

}  // namespace canvastest
