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
#include "support/HostFixture.h"
#include "ui/ActionListener.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"

namespace dialogtest {

using Log = std::vector<std::string>;
using tsupport::RecordingListener;

// One draw of the recording painter in logical pixels: which texture, where, how big.
struct Draw {
    uint64_t texture;
    int32_t x, y, w, h;
    int32_t sourceY;   // top of the source region in logical pixels (top-down)
};

class DialogTest : public tsupport::PaintedHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PaintedHostTest::SetUp());
        ASSERT_TRUE(BitmapFont::boldLarge && BitmapFont::boldBrown);
        listener = std::make_shared<RecordingListener>(log);
        clearDialogAndInput();
    }

    // A tap: pressed and released at one point.
    static void tap(int32_t x, int32_t y) {
        GameCanvas::pointerPressed(x, y);
        GameCanvas::pointerReleased(x, y);
    }

    std::shared_ptr<Command> command(const std::string& caption, int32_t id) {
        return std::make_shared<Command>(caption, listener, id, std::any());
    }

    // Texture draws in logical pixels, in order.
    std::vector<Draw> draws() const {
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        std::vector<Draw> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            const float texH = static_cast<float>(r.textureHeight) / z;
            const int32_t sourceY = static_cast<int32_t>(texH - texH * (r.uv.y + r.uv.h) + 0.5f);
            const engine::Rect s = tsupport::coveredRect(r.screen);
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
            if (tex->id() == d.texture) return tsupport::fillRgb(*tex);
        }
        return std::nullopt;
    }
    // A fill of the colour 0xRRGGBB, one step of rounding allowed.
    static bool isColour(const Draw& d, int32_t rgb) {
        const std::optional<int32_t> c = fillColour(d);
        return c && tsupport::nearRgb(*c, rgb);
    }
    // Fill draws (any one-pixel texture) in order.
    std::vector<Draw> fills() const {
        std::vector<Draw> out;
        for (const Draw& d : draws())
            if (fillColour(d)) out.push_back(d);
        return out;
    }
    // Texts drawn as labels (the fonts above zoom 1), in order.
    std::vector<std::string> labels() const { return labelTexts(); }

    Log log;
    std::shared_ptr<RecordingListener> listener;
};

}  // namespace dialogtest
