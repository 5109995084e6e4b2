#pragma once
// Fonts drawn into a recording painter, with a temporary resource root.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "engine/Resources.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/FontFixture.h"
#include "support/Harness.h"
#include "ui/GameCanvas.h"

namespace fonttest {

using Kind = engine::PaintRecord::Kind;

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        setZoom(1);
        GraphicsContext::yOffset = 0;
        GraphicsContext::textureCache.clear();
        GameCanvas::lowGraphics = false;
        BitmapFont::labelYOffset = 0;
        engine::Resources::setRoot(root.path());
        GraphicsContext::setPainter(&rec);
    }
    void TearDown() override {
        GraphicsContext::setPainter(nullptr);
        engine::Resources::setRoot("");
    }

    // A 240 x 320 logical screen at zoom level z.
    static void setZoom(int z) {
        GraphicsContext::zoomLevel = z;
        GuiScale::screenWidth = static_cast<float>(240 * z);
        GuiScale::screenHeight = static_cast<float>(320 * z);
        GameCanvas::width = 240;
        GameCanvas::height = 320;
    }

    // The engine fonts the build installs, under this root's FontSys/.
    void linkEngineFonts() {
        std::filesystem::create_directory_symlink(std::filesystem::path(TESSERA_FONT_ROOT) / "FontSys",
                                                  std::filesystem::path(root.path()) / "FontSys");
    }

    // A bitmap font whose glyph i is widths[i] wide and h high, one glyph per row of a
    // one-column image; the order's units beyond widths get no glyph.
    std::shared_ptr<BitmapFont> blockFont(const std::string& order, const std::vector<int>& widths, int h = 4,
                                          int spacing = 0, const std::string& name = "block") {
        std::vector<tsupport::GlyphRect> rects;
        int maxW = 1;
        for (size_t i = 0; i < widths.size(); ++i) {
            rects.push_back({0, static_cast<int16_t>(i * h), static_cast<int16_t>(widths[i]), static_cast<int16_t>(h)});
            maxW = std::max(maxW, widths[i]);
        }
        tsupport::writeBytes(root.path(), Main::res + "/myfont/" + name, tsupport::encodeGlyphTable(rects));
        const int imageH = std::max<int>(1, static_cast<int>(widths.size()) * h);
        tsupport::writePng(root.path(), Main::res + "/x1/myfont/" + name, maxW, imageH,
                           tsupport::makePixels(maxW, imageH, [](int, int) { return engine::Rgba8{255, 255, 255, 255}; }));
        return std::make_shared<BitmapFont>(order, "/myfont/" + name + ".png", "/myfont/" + name, spacing);
    }

    std::vector<engine::PaintRecord> draws() const { return rec.of(Kind::Texture); }
    std::vector<engine::PaintRecord> labels() const { return rec.of(Kind::Label); }

    // The source rectangle of a texture draw in texture pixels (top-left origin).
    static tsupport::GlyphRect sourceOf(const engine::PaintRecord& r) {
        const float tw = static_cast<float>(r.textureWidth), th = static_cast<float>(r.textureHeight);
        const float w = r.uv.w * tw, h = r.uv.h * th;
        return {static_cast<int16_t>(std::lround(r.uv.x * tw)), static_cast<int16_t>(std::lround(th - r.uv.y * th - h)),
                static_cast<int16_t>(std::lround(w)), static_cast<int16_t>(std::lround(h))};
    }

    tsupport::TempDir root{"tessera-fonts"};
    engine::RecordingPainter rec;
    GraphicsContext g;
};

// Widths 1, 2, 3, ...: a glyph's width tells its index.
inline std::vector<int> indexWidths(size_t n) {
    std::vector<int> w;
    for (size_t i = 0; i < n; ++i) w.push_back(static_cast<int>(i) + 1);
    return w;
}

}  // namespace fonttest
