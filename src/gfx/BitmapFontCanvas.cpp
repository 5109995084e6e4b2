// BitmapFont's members that follow the canvas: its image loader (SysUtil::loadImage), the shadow that low graphics
// leaves out and the labels aligned across the canvas's width (CanvasHooks).
#include "gfx/BitmapFont.h"

#include <exception>

#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "gfx/CanvasHooks.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"

void BitmapFont::loadImage() {
    if (GraphicsContext::zoomLevel != 1) return;
    try {
        image = SysUtil::loadImage(imagePath);
    } catch (const std::exception&) {
        image = nullptr;
    }
}

void BitmapFont::drawBitmap(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            const BitmapFont* shadow) {
    // Without its image a font still measures but shows nothing, shadow included.
    if (!image) return;
    const std::u16string units = TextUtil::toUtf16(text);
    if (align == RIGHT) {
        x -= bitmapWidth(units);
    } else if (align != LEFT) {
        x -= bitmapWidth(units) >> 1;
    }
    const std::shared_ptr<Image> shadowImage =
        shadow != nullptr && !CanvasHooks::isLowGraphics() ? shadow->image : nullptr;
    const int32_t imageW = image->width, imageH = image->height;
    for (char16_t u : units) {
        const std::array<int32_t, 4>* r = glyphOf(u);
        if (!r) continue;
        const auto [x0, y0, w, h] = *r;
        // Glyphs past the image's bottom continue in the right half, from its top.
        int32_t sx = x0, sy = y0;
        if (y0 + h > imageH) {
            sx = imageW / 2;
            sy = y0 - imageH;
        }
        if (shadowImage) {
            g.drawRegion(shadowImage, sx, sy, w, h, GraphicsContext::TRANSFORM_NONE, x + 1, y, DrawConstants::TOP_LEFT);
            g.drawRegion(shadowImage, sx, sy, w, h, GraphicsContext::TRANSFORM_NONE, x, y + 1, DrawConstants::TOP_LEFT);
        }
        g.drawRegion(image, sx, sy, w, h, GraphicsContext::TRANSFORM_NONE, x, y, DrawConstants::TOP_LEFT);
        x += w + spacing;
    }
}

void BitmapFont::drawLabel(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    engine::LabelStyle s = plainStyle();
    s.color = color;
    int32_t left = x;
    if (align == LEFT) {
        s.alignment = engine::TextAnchor::UpperLeft;
    } else if (align == RIGHT) {
        s.alignment = engine::TextAnchor::UpperRight;
        left = x - CanvasHooks::canvasWidth();
    } else {
        // 2 and 3 centre; so does anything else, as on the bitmap path.
        s.alignment = engine::TextAnchor::UpperCenter;
        left = x - CanvasHooks::canvasWidth() / 2;
    }
    g.drawLabel(text, left, y + labelYOffset, s);
}
