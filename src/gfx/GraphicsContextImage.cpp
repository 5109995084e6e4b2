// GraphicsContext: images, regions, transforms, labels, rectangle intersection, tinting.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "gfx/Image.h"

void GraphicsContext::drawImage(const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t anchor) {
    if (!img) return;
    const int32_t z = zoomLevel;
    drawRegionTex(img, 0, 0, img->getWidth() * z, img->getHeight() * z, 0, x * z, y * z, anchor);
}

void GraphicsContext::drawImage(const std::shared_ptr<Image>& img, float x, float y, int32_t anchor) {
    if (!img) return;
    const int32_t z = zoomLevel;
    // The position stays a float through to the painter, so x 1.25 at zoom 2 draws at 2.5 device
    // pixels.
    drawRegionTexFloat(img, 0, 0, img->getWidth() * z, img->getHeight() * z, 0, x * static_cast<float>(z),
                       y * static_cast<float>(z), anchor);
}

void GraphicsContext::drawImageTex(const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t anchor) {
    if (!img) return;
    const int32_t z = zoomLevel;
    drawRegionTex(img, 0, 0, img->texture->width() * z, img->texture->height() * z, 0, x * z, y * z, anchor);
}

void GraphicsContext::drawRegion(const std::shared_ptr<Image>& img, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                 int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    const int32_t z = zoomLevel;
    // Source and destination are scaled alike, since textures are addressed in their own, zoomed
    // pixels. A null image is caught in drawRegionTex.
    drawRegionTex(img, static_cast<float>(sx * z), static_cast<float>(sy * z), w * z, h * z, transform, x * z,
                  y * z, anchor);
}

void GraphicsContext::drawRegion(const std::shared_ptr<Image>& img, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                 int32_t transform, int32_t x, int32_t y, int32_t anchor, bool) {
    drawRegion(img, sx, sy, w, h, transform, x, y, anchor);
}

int32_t GraphicsContext::getImageWidth(const std::shared_ptr<Image>& img) {
    // Unlike the draw calls, which skip a null image, the size queries throw.
    if (!img) throw std::invalid_argument("getImageWidth: no image");
    return img->getWidth();
}

int32_t GraphicsContext::getImageHeight(const std::shared_ptr<Image>& img) {
    if (!img) throw std::invalid_argument("getImageHeight: no image");
    return img->getHeight();
}

namespace {

// Anchor shift of a w x h destination, before any turning.
engine::Vec2 anchorShift(int32_t anchor, float w, float h) {
    // LEFT, TOP and BASELINE shift nothing, so anchor 0 is top-left. Anchor 3 on a 20 x 10 region
    // shifts it by -10, -5. Centre and far-edge bits on the same axis add up.
    float dx = (anchor & GraphicsContext::HCENTER) == GraphicsContext::HCENTER ? -w / 2 : 0;
    float dy = (anchor & GraphicsContext::VCENTER) == GraphicsContext::VCENTER ? -h / 2 : 0;
    if ((anchor & GraphicsContext::RIGHT) == GraphicsContext::RIGHT) dx -= w;
    if ((anchor & GraphicsContext::BOTTOM) == GraphicsContext::BOTTOM) dy -= h;
    return {dx, dy};
}

}  // namespace

void GraphicsContext::drawRegionTex(const std::shared_ptr<Image>& img, float sx, float sy, int32_t w, int32_t h,
                                    int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    if (!img) return;
    if (translateOn) {
        x += translateX;
        y += translateY;
    }
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const engine::Vec2 d = anchorShift(anchor, W, H);
    // The shift is truncated towards zero to stay on whole pixels: a centred width of 15 moves by
    // -7, not -7.5.
    const int32_t ix = x + static_cast<int32_t>(d.x), iy = y + static_cast<int32_t>(d.y);
    paintRegion(*img, sx, sy, W, H, transform, static_cast<float>(ix), static_cast<float>(iy));
}

void GraphicsContext::drawRegionTexFloat(const std::shared_ptr<Image>& img, int32_t sx, int32_t sy, int32_t w,
                                         int32_t h, int32_t transform, float x, float y, int32_t anchor) {
    if (!img) return;
    if (translateOn) {
        x += static_cast<float>(translateX);
        y += static_cast<float>(translateY);
    }
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const engine::Vec2 d = anchorShift(anchor, W, H);
    // Keeps the half pixel that drawRegionTex truncates, so odd sizes centre exactly.
    paintRegion(*img, static_cast<float>(sx), static_cast<float>(sy), W, H, transform, x + d.x, y + d.y);
}

// Works in a fixed order: trim to the clip in unturned coordinates, mirror or flip through
// negative sizes, turn the matrix for codes 4 to 7, then map the visible part to texture
// coordinates. The anchor shift has already been applied to ix and iy.
void GraphicsContext::paintRegion(const Image& img, float sx, float sy, float W, float H, int32_t transform,
                                  float ix, float iy) {
    const engine::Texture& tex = *img.texture;
    if (tex.width() <= 0 || tex.height() <= 0) return;  // nothing to sample
    if (transform < 0 || transform > 7) transform = TRANSFORM_NONE;

    // Visible part: images are clipped by trimming the source, not by a clip group.
    float visW = W, visH = H, cutLeft = 0, cutTop = 0;
    engine::Rect C;
    if (clipOn) {
        C = deviceClip();
        // intersectRect cuts the visible size to whole pixels, so an overlap of less than one
        // pixel draws nothing.
        const engine::Rect I = intersectRect({ix, iy, W, H}, C);
        if (!(I.w > 0) || !(I.h > 0)) return;
        visW = I.w;
        visH = I.h;
        // How far the clip cuts into the region from its left and top: a region at x 10 under a
        // clip from x 14 loses 4 columns.
        cutLeft = I.x - ix;
        cutTop = I.y - iy;
    }

    engine::Rect screen{ix + cutLeft, iy + cutTop, visW, visH};
    float sxShift = 0;
    const bool mirror = transform == 2 || transform == 3 || transform == 4;
    const bool flipV = transform == 1 || transform == 3 || transform == 7;
    if (mirror) {
        // A negative width starting at the far edge mirrors the image in place: x 10, width 20
        // becomes x 30, width -20. The flip below does the same for the height.
        screen.x += visW;
        screen.w = -visW;
    }
    if (flipV) {
        screen.y += visH;
        screen.h = -visH;
    }
    // A mirrored region's hidden columns come off the opposite end of the source: the columns
    // cut on the right are skipped at the source's start, those cut on the left at its end.
    if ((transform == 2 || transform == 4) && clipOn) {
        const float rightCut = std::max(0.0f, (ix + W) - (C.x + C.w));
        // cutLeft is added again in the uv below, so taking it off here leaves just rightCut. For
        // a region 20 wide at 0 and a clip from 4 to 15, the cuts are 4 and 5, the shift is 1, and
        // the source starts at sx + 5 and runs 11 columns.
        sxShift = rightCut - cutLeft;
    }

    engine::Painter& p = painter();
    const bool turning = transform >= 4;
    if (turning) {
        // Saved so the turn can be undone after the draw; otherwise whatever is painted next would
        // be turned too.
        savedMatrix = p.matrix();
        rotationPosition = {ix, iy};
        rotationSize = {W, H};
        // The centre comes from the full region, not the visible part, so clipping does not move
        // the pivot. The anchor was applied before the turn, so a 20 x 10 region placed at 0, 0
        // covers x 5 to 15 and y -5 to 15 once turned.
        rotationCentre = {ix + W / 2, iy + H / 2};
        rotationPivot = rotationCentre;
        rotationRect = {ix, iy, W, H};
        // Codes 4, 6 and 7 turn by 270 degrees; 4 and 7 got their mirror or flip from the negative
        // sizes above.
        p.rotateAroundPivot(transform == 5 ? 90.0f : 270.0f, rotationCentre);
    }

    const float TW = static_cast<float>(tex.width()), TH = static_cast<float>(tex.height());
    // sy counts from the top of the image but v from the bottom, hence the subtraction from TH. In
    // a texture 64 high, 16 rows from sy 16 give v (64 - 16 - 16) / 64 = 0.5 and a height of 0.25.
    const engine::Rect uv{(sx + cutLeft + sxShift) / TW, (TH - visH - (sy + cutTop)) / TH, visW / TW, visH / TH};
    p.drawTexture(screen, tex, uv);

    if (turning) p.setMatrix(savedMatrix);
}

void GraphicsContext::drawLabel(const std::string& text, int32_t x, int32_t y, const engine::LabelStyle& style) {
    const int32_t z = zoomLevel;
    int32_t px = x * z, py = y * z;
    if (translateOn) {
        px += translateX;
        py += translateY;
    }
    engine::Painter& p = painter();
    if (clipOn) {
        const engine::Rect c = deviceClip();
        p.beginGroup(c);
        // Positions inside the group are relative to the clip's corner. The label box is the
        // screen width by a fixed 100 device pixels, whatever the zoom.
        p.drawLabel({px - c.x, py - c.y, GuiScale::screenWidth, 100}, text, style);
        p.endGroup();
    } else {
        p.drawLabel({static_cast<float>(px), static_cast<float>(py), GuiScale::screenWidth, 100}, text, style);
    }
}

engine::Rect GraphicsContext::intersectRect(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    // Rectangles that don't meet give a negative size, not an empty one: 0..10 against 15..20
    // gives -5. Callers have to test for a size above 0, as paintRegion does.
    float w = std::min(a.x + a.w, b.x + b.w) - x;
    float h = std::min(a.y + a.h, b.y + b.h) - y;
    // Raised first, so the truncation below always fits an int.
    w = std::trunc(std::max(w, -30000.0f));
    h = std::trunc(std::max(h, -30000.0f));
    return {x, y, w, h};
}

std::shared_ptr<Image> GraphicsContext::blendImage(const std::shared_ptr<Image>& img, float amount, int32_t rgb) {
    if (!img) throw std::invalid_argument("blendImage: no image");
    const float tr = static_cast<float>((rgb >> 16) & 0xFF) / 256.0f;
    const float tg = static_cast<float>((rgb >> 8) & 0xFF) / 256.0f;
    const float tb = static_cast<float>(rgb & 0xFF) / 256.0f;
    // Works on a copy of the pixels, so the source image keeps its colours.
    std::vector<engine::Rgba8> pixels = img->texture->getPixels();
    for (engine::Rgba8& px : pixels) {
        engine::Color c = engine::toColor(px);
        // Leaves unpainted pixels alone, so the transparent background is not tinted.
        if (!isPaintedPixel(c)) continue;
        // Moves the channel towards the tint by amount: 0.2 towards 0.6 at 0.5 gives 0.4. Alpha is
        // not touched, so the outline stays the same.
        c.r = std::clamp(c.r + (tr - c.r) * amount, 0.0f, 255.0f);
        c.g = std::clamp(c.g + (tg - c.g) * amount, 0.0f, 255.0f);
        c.b = std::clamp(c.b + (tb - c.b) * amount, 0.0f, 255.0f);
        px = engine::toRgba8(c);
    }
    // Sized from the texture rather than from getWidth, so it matches the pixel vector written
    // into it.
    auto out = Image::createImage(img->texture->width(), img->texture->height());
    out->texture->setPixels(pixels);
    Image::applyTextureSettings(*out->texture);
    // Comes last, after the pixels and settings are in place, to put the new pixels into effect.
    out->texture->apply();
    return out;
}
