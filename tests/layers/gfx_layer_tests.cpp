// The drawing services link with net, device and the engine alone: an image drawn into an
// offscreen painter, and nothing asked of a canvas that is not there.
#include <gtest/gtest.h>

#include "device/SysUtil.h"
#include "engine/Engine.h"
#include "engine/OffscreenPainter.h"
#include "gfx/CanvasHooks.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"

TEST(GfxLayer, AnImageDrawnIntoAnOffscreenPainter) {
    const std::shared_ptr<Image> red = Image::createFromRgb(std::vector<int32_t>(4 * 4, 0xFFFF0000), 4, 4, true);
    ASSERT_TRUE(red);
    auto painter = engine::makeOffscreenPainter(16, 16);
    GraphicsContext::setPainter(painter.get());
    painter->beginFrame();
    GraphicsContext g;
    g.drawImage(red, 2, 3, DrawConstants::TOP_LEFT);
    g.endFrame();
    const engine::FrameImage frame = engine::readOffscreen(*painter);
    GraphicsContext::setPainter(nullptr);
    const int zoom = GraphicsContext::zoomLevel;
    // The drawing path may round a channel by one.
    EXPECT_GE(frame.at(2 * zoom, 3 * zoom).r, 254);
    EXPECT_LE(frame.at(2 * zoom, 3 * zoom).g, 1);
    EXPECT_GE(frame.at((2 + 3) * zoom, (3 + 3) * zoom).r, 254);
    EXPECT_EQ(frame.at(0, 0).r, 0);
    EXPECT_EQ(frame.at((2 + 4) * zoom, 3 * zoom).r, 0);
}

TEST(GfxLayer, WithoutTheGameTheCanvasHooksAnswerTheirStartValues) {
    EXPECT_EQ(CanvasHooks::canvasWidth(), 0);
    EXPECT_FALSE(CanvasHooks::isLowGraphics());
    EXPECT_EQ(SysUtil::loadImage("/mainImage/x.png"), nullptr);
    EXPECT_EQ(ImageCache::nowSeconds(), 0);
}
