#pragma once
// A started host on the headless harness (canvas, fonts and the shared dialogs exist), a
// recording painter for the drawing tests and helpers to size the canvas and tap it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/ActionListener.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"

namespace dialogtest {

using Log = std::vector<std::string>;

class RecordingListener : public ActionListener {
public:
    explicit RecordingListener(Log& log) : log(log) {}
    void perform(int32_t actionId, const std::any&) override { log.push_back("perform " + std::to_string(actionId)); }
    Log& log;
};

// One draw of the recording painter in logical pixels: which texture, where, how big.
struct Draw {
    uint64_t texture;
    int32_t x, y, w, h;
    int32_t sourceY;   // top of the source region in logical pixels (top-down)
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<Main>();
        h.start(*host);
        h.fixedStep(Main::kSetUpStep);
        ASSERT_TRUE(GameCanvas::instance);
        ASSERT_TRUE(BitmapFont::boldLarge && BitmapFont::boldBrown);
        listener = std::make_shared<RecordingListener>(log);
        GameCanvas::currentDialog = nullptr;
        GameCanvas::clearKeyPressed();
        GameCanvas::clearKeyHold();
        GameCanvas::clearPointerState();
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override { GraphicsContext::setPainter(nullptr); }

    // The canvas size the dialogs built after this see.
    static void sizeCanvas(int32_t w, int32_t h) {
        GameCanvas::width = w;
        GameCanvas::height = h;
        GameCanvas::halfWidth = w / 2;
        GameCanvas::halfHeight = h / 2;
    }

    // A tap: pressed and released at one point.
    static void tap(int32_t x, int32_t y) {
        GameCanvas::pointerPressed(x, y);
        GameCanvas::pointerReleased(x, y);
    }

    std::shared_ptr<Command> command(const std::string& caption, int32_t id) {
        return std::make_shared<Command>(caption, listener, id, std::any());
    }

    // An image of w x h logical pixels.
    static std::shared_ptr<Image> image(int32_t w, int32_t h) {
        const int32_t z = GraphicsContext::zoomLevel;
        return Image::createImage(w * z, h * z);
    }

    // Texture draws in logical pixels, in order.
    std::vector<Draw> draws() const {
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        std::vector<Draw> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            const float texH = static_cast<float>(r.textureHeight) / z;
            const int32_t sourceY = static_cast<int32_t>(texH - texH * (r.uv.y + r.uv.h) + 0.5f);
            // A flipped draw has a negative size: report its covered rectangle.
            engine::Rect s = r.screen;
            if (s.w < 0) {
                s.x += s.w;
                s.w = -s.w;
            }
            if (s.h < 0) {
                s.y += s.h;
                s.h = -s.h;
            }
            out.push_back({r.textureId, static_cast<int32_t>(s.x / z), static_cast<int32_t>(s.y / z),
                           static_cast<int32_t>(s.w / z), static_cast<int32_t>(s.h / z), sourceY});
        }
        return out;
    }
    std::vector<Draw> drawsOf(const std::shared_ptr<Image>& img) const {
        std::vector<Draw> out;
        for (const Draw& d : draws())
            if (d.texture == img->texture->id()) out.push_back(d);
        return out;
    }
    // The colour of a fill draw (fills are one-pixel textures of the graphics context), or none.
    static std::optional<int32_t> fillColour(const Draw& d) {
        for (const auto& [key, tex] : GraphicsContext::textureCache) {
            if (tex->id() != d.texture) continue;
            const engine::Rgba8 p = tex->getPixel(0, 0);
            return (p.r << 16) | (p.g << 8) | p.b;
        }
        return std::nullopt;
    }
    // A fill of the colour 0xRRGGBB: channels go through byte / 256, so allow one step.
    static bool isColour(const Draw& d, int32_t rgb) {
        const std::optional<int32_t> c = fillColour(d);
        if (!c) return false;
        for (const int shift : {16, 8, 0}) {
            const int32_t a = (*c >> shift) & 0xFF, b = (rgb >> shift) & 0xFF;
            if (a - b > 1 || b - a > 1) return false;
        }
        return true;
    }
    // Fill draws (any one-pixel texture) in order.
    std::vector<Draw> fills() const {
        std::vector<Draw> out;
        for (const Draw& d : draws())
            if (fillColour(d)) out.push_back(d);
        return out;
    }
    // Texts drawn as labels (the fonts above zoom 1), in order.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label)) out.push_back(r.text);
        return out;
    }

    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
    engine::RecordingPainter painter{1024, 600};
    Log log;
    std::shared_ptr<RecordingListener> listener;
};

}  // namespace dialogtest
