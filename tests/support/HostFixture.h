#pragma once
// A host started on the headless harness and stepped past its once-only set-up (the canvas,
// its sizes, fonts and shared dialogs exist), and the helpers the screen fixtures share.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/ActionListener.h"

namespace tsupport {

// An action listener that logs "perform <id>".
class RecordingListener : public ActionListener {
public:
    explicit RecordingListener(std::vector<std::string>& log) : log(log) {}
    void perform(int32_t actionId, const std::any&) override { log.push_back("perform " + std::to_string(actionId)); }
    std::vector<std::string>& log;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The canvas size the widgets built after this see.
    static void sizeCanvas(int32_t w, int32_t hgt);
    // No dialog up, no key or pointer state left from the set-up steps.
    static void clearDialogAndInput();
    // An image of w x h logical pixels.
    static std::shared_ptr<Image> image(int32_t w, int32_t hgt);

    EngineHarness h;
    std::shared_ptr<Main> host;
};

// A started host whose graphics context draws into a recording painter.
class PaintedHostTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Texts drawn as engine labels (the fonts above zoom 1), in order.
    std::vector<std::string> labelTexts() const;

    engine::RecordingPainter painter{1024, 600};
};

// A started host whose frames are read back from the offscreen renderer and probed at logical pixels.
class FrameHostTest : public HostTest {
protected:
    void SetUp() override;

    // An empty 40 x 20 low-graphics world on screen, no dialog up, no one in it, the hero off the view.
    static void showEmptyLowWorld();
    // The frame pixel at logical (x, y), the middle of its zoomed block, as 0xRRGGBB.
    int32_t at(const engine::FrameImage& f, int32_t x, int32_t y) const;
    // Two colours 0xRRGGBB alike within two steps per channel (the renderer's blending rounds).
    static bool near(int32_t a, int32_t b);

    int32_t z = 1;
};

// The rectangle a draw covers: a flipped draw has a negative size.
engine::Rect coveredRect(engine::Rect r);
// The colour 0xRRGGBB of a one-pixel fill texture of the graphics context.
int32_t fillRgb(const engine::Texture& tex);
// Two colours 0xRRGGBB alike within one step per channel (channels go through byte / 256).
bool nearRgb(int32_t a, int32_t b);

}  // namespace tsupport
