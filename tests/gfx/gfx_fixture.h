#pragma once
// A graphics context drawing into a recording painter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"

namespace gfxtest {

using Kind = engine::PaintRecord::Kind;

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameCanvas::width = 240;
        GameCanvas::height = 320;
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::yOffset = 0;
        GraphicsContext::textureCache.clear();
        GraphicsContext::setPainter(&rec);
    }
    void TearDown() override { GraphicsContext::setPainter(nullptr); }

    std::vector<engine::PaintRecord> draws() const { return rec.of(Kind::Texture); }

    // The one texture a single draw produced.
    engine::PaintRecord onlyDraw() const {
        auto d = draws();
        EXPECT_EQ(d.size(), 1u);
        if (!d.empty()) return d[0];
        engine::PaintRecord none{};
        none.kind = Kind::Texture;
        return none;
    }

    engine::RecordingPainter rec;
    GraphicsContext g;
};

// A w x h image whose texel (x, y), counted from the top left, is (x * 3, y * 6, 200, 255):
// distinct up to 85 x 42.
inline engine::Rgba8 codedTexel(int x, int y) {
    return {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 6), 200, 255};
}
inline std::shared_ptr<Image> codedImage(int w, int h) {
    auto img = Image::createBlank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img->texture->setPixel(x, h - 1 - y, codedTexel(x, y));
    img->texture->apply();
    return img;
}

}  // namespace gfxtest
