/*
 * Turns fills and lines given in logical pixels into stretched one-pixel textures drawn in device
 * pixels. A call scales by the zoom, adds the translation, fetches a texture for the current
 * colour and hands both to drawShape, which applies the clip. Colour, clip and translation persist
 * between calls, so the order of setColor, translate, setClip and drawing matters. Zoom level,
 * texture cache and painter are static and shared by all contexts.
 */
#include "gfx/GraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "gfx/Image.h"

int32_t GraphicsContext::zoomLevel = 1;
int32_t GraphicsContext::yOffset = 0;
int32_t GraphicsContext::topInset = 0;
std::unordered_map<std::string, std::shared_ptr<engine::Texture>> GraphicsContext::textureCache;
engine::Painter* GraphicsContext::painter_ = nullptr;

namespace {

// Dividing by 256 makes 0x80 exactly 0.5 and 0xFF about 0.996, so a component stays below 1.
float component(int32_t rgb, int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 256.0f; }

// Cache keys hold the exact bits of each component, so distinct values never share a key.
void appendBits(std::string& key, float f) {
    static const char digits[] = "0123456789abcdef";
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    char buf[8];
    // Filled from the end, so the highest digit comes first: 0.5f gives "3f000000". The fixed
    // eight digits keep neighbouring components from running together in the key.
    for (int i = 7; i >= 0; --i) {
        buf[i] = digits[bits & 0xF];
        bits >>= 4;
    }
    key.append(buf, 8);
}

std::shared_ptr<engine::Texture> onePixel(const std::string& key, engine::Color c) {
    auto found = GraphicsContext::textureCache.find(key);
    if (found != GraphicsContext::textureCache.end()) return found->second;
    auto tex = engine::Texture::create(1, 1);
    tex->setPixel(0, 0, engine::toRgba8(c));
    tex->setFilterMode(engine::FilterMode::Point);
    tex->setWrapMode(engine::WrapMode::Clamp);
    tex->apply();
    // cacheTexture may decline to store the texture, so the local pointer is returned rather than
    // a second lookup.
    GraphicsContext::cacheTexture(key, tex);
    return tex;
}

}  // namespace

void GraphicsContext::setPainter(engine::Painter* p) { painter_ = p; }

engine::Painter& GraphicsContext::painter() {
    // The fallback is looked up on each call, so a change of the engine's current painter takes
    // effect at once.
    return painter_ != nullptr ? *painter_ : engine::Engine::get().painter();
}

void GraphicsContext::setColor(int32_t rgb) { setColor(rgb, 255); }

void GraphicsContext::setColor(int32_t rgb, float a) {
    red = component(rgb, 16);
    green = component(rgb, 8);
    blue = component(rgb, 0);
    alpha = a;
}

std::shared_ptr<engine::Texture> GraphicsContext::fillTexture() const {
    // Every fill looks its colour up: one buffer (main thread only) spares an allocation each time.
    static std::string key;
    // The prefix keeps fill keys apart from the "dl" keys of lines, which share the same cache.
    key.assign("fr11");
    appendBits(key, red);
    appendBits(key, green);
    appendBits(key, blue);
    appendBits(key, alpha);
    return onePixel(key, {red, green, blue, alpha});
}

std::shared_ptr<engine::Texture> GraphicsContext::lineTexture() const {
    static std::string key;
    key.assign("dl");
    appendBits(key, red);
    appendBits(key, green);
    appendBits(key, blue);
    return onePixel(key, {red, green, blue, 1});  // lines are always opaque
}

engine::Rect GraphicsContext::deviceClip() const {
    // Uses the translation saved by setClipOff, not the current one, so a later translate() does
    // not move the clip. At zoom 1, translate 10, clip x 5, then translate 20 more still clips
    // from 15. Whether the saved offset counts at all depends on translateOn now.
    const int32_t cx = translateOn ? clipTranslateX : 0;
    const int32_t cy = translateOn ? clipTranslateY : 0;
    return {static_cast<float>(clipX + cx), static_cast<float>(clipY + cy), static_cast<float>(clipWidth),
            static_cast<float>(clipHeight)};
}

void GraphicsContext::drawShape(const engine::Texture& tex, float dx, float dy, float dw, float dh, bool turned) {
    engine::Painter& p = painter();
    if (!clipOn) {
        p.drawTexture({dx, dy, dw, dh}, tex);
        return;
    }
    const engine::Rect c = deviceClip();
    // Inside a group coordinates start at the clip's corner, so its origin is taken off here.
    engine::Rect r{dx - c.x, dy - c.y, dw, dh};
    // A turned shape can't be trimmed here, as these coordinates are from before the rotation; it
    // relies on the group alone.
    if (!turned) {
        // A solid fill trimmed to its clip looks the same and spares the backend the clip.
        const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
        const float x1 = std::min(r.x + r.w, c.w), y1 = std::min(r.y + r.h, c.h);
        // Written as negated comparisons so that a NaN edge is rejected too. For example, x -3
        // with width 10 in a clip 5 wide is trimmed to 0..5.
        if (!(x1 > x0) || !(y1 > y0)) return;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    p.beginGroup(c);
    p.drawTexture(r, tex);
    p.endGroup();
}

void GraphicsContext::fillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t z = zoomLevel;
    const int32_t dw = w * z, dh = h * z;
    if (dw < 0 || dh < 0) return;
    int32_t dx = x * z, dy = y * z;
    if (translateOn) {
        dx += translateX;
        dy += translateY;
    }
    const std::shared_ptr<engine::Texture> tex = fillTexture();
    drawShape(*tex, static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dw), static_cast<float>(dh),
              false);
}

void GraphicsContext::fillRectAlpha(int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb, int32_t) {
    // The colour and half alpha set here stay current after the call.
    setColor(rgb, 0.5f);
    fillRect(x, y, w, h);
}

void GraphicsContext::drawRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    // For w 10 and h 5 at the origin, the top covers columns 0 to 9, the right edge sits in column
    // 10 and the bottom in row 5. The extra 1 on the last two sides closes the lower right corner.
    fillRect(x, y, w, 1);
    fillRect(x, y, 1, h);
    fillRect(x + w, y, 1, h + 1);
    fillRect(x, y + h, w + 1, 1);
}

void GraphicsContext::fillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t, int32_t) {
    fillRect(x, y, w, h);
}

void GraphicsContext::drawDimOverlay(const std::shared_ptr<Image>&, int32_t x, int32_t y, int32_t w, int32_t h) {
    setColor(0x000000, 0.5f);
    fillRect(x, y, w, h);
}

void GraphicsContext::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Straight lines become fills one logical pixel thick that leave out the larger end: 3 to 8
    // covers 3 to 7. They use the fill colour with its alpha, while slanted lines below are opaque
    // and one device pixel thick.
    if (y1 == y2) {
        fillRect(std::min(x1, x2), y1, std::abs(x2 - x1), 1);
        return;
    }
    if (x1 == x2) {
        fillRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1));
        return;
    }
    const int32_t z = zoomLevel;
    int32_t X1 = x1 * z, Y1 = y1 * z, X2 = x2 * z, Y2 = y2 * z;
    if (translateOn) {
        X1 += translateX;
        Y1 += translateY;
        X2 += translateX;
        Y2 += translateY;
    }
    const std::shared_ptr<engine::Texture> tex = lineTexture();
    const float dX = static_cast<float>(X2 - X1), dY = static_cast<float>(Y2 - Y1);
    // dX is not zero here, since equal x values returned above. atan covers just the right half
    // plane, so a leftward line needs the half turn: dX -10, dY 10 gives -45, then 135 degrees.
    float angle = std::atan(dY / dX) * 57.29578f;
    if (dX < 0) angle += 180;
    engine::Painter& p = painter();
    // Saved and put back exactly rather than turned back by -angle.
    const engine::Matrix2D before = p.matrix();
    p.rotateAroundPivot(angle, {static_cast<float>(X1), static_cast<float>(Y1)});
    // Drawn as a level bar of the line's full length from its first point; the matrix set above
    // swings it into place.
    drawShape(*tex, static_cast<float>(X1), static_cast<float>(Y1), std::sqrt(dX * dX + dY * dY), 1, true);
    p.setMatrix(before);
}

void GraphicsContext::setClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    // setClipOff stores the rectangle and clears clipOn, so the flag has to be set after it.
    setClipOff(x, y, w, h);
    clipOn = true;
}

void GraphicsContext::setClipOff(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t z = zoomLevel;
    // Freezes the translation of this moment for deviceClip; translate before clipping if the clip
    // should move along.
    clipTranslateX = translateX;
    clipTranslateY = translateY;
    clipX = x * z;
    clipY = y * z;
    clipWidth = w * z;
    clipHeight = h * z;
    clipOn = false;
}

void GraphicsContext::translate(int32_t dx, int32_t dy) {
    translateX += dx * zoomLevel;
    translateY += dy * zoomLevel;
    // Derived from the sums, so moving back to zero switches translation off, and a call after
    // translateRaw brings its offset into effect again.
    translateOn = translateX != 0 || translateY != 0;
}

void GraphicsContext::translateRaw(int32_t dx, int32_t dy) {
    translateX += dx * zoomLevel;
    translateY += dy * zoomLevel;
    // With the flag off, drawing and deviceClip leave the offset out, though getTranslateX and
    // getTranslateY still report it.
    translateOn = false;
}

int32_t GraphicsContext::getTranslateX() const { return translateX / zoomLevel; }

// yOffset is in logical pixels and is added after the zoom is divided out; it affects this
// reported value, not the drawing position.
int32_t GraphicsContext::getTranslateY() const { return yOffset + translateY / zoomLevel; }

void GraphicsContext::endFrame() {
    // The colour and the stored clip rectangle survive the frame; only the offsets and flags are
    // reset.
    translateX = translateY = 0;
    clipOn = false;
    translateOn = false;
}

int32_t GraphicsContext::lerpClamped(float t, int32_t a, int32_t b) {
    const float a1 = static_cast<float>(a & 0xFF) / 256.0f;
    const float b1 = static_cast<float>(b & 0xFF) / 256.0f;
    const float v = a1 + t * (a1 + 255 * b1);
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, 0.0f, 255.0f)) & 0xFF;
}

namespace {

int32_t channelByte(float f) {
    // Truncates, so 0.5 becomes 127. Values above 1 wrap through the mask instead of saturating:
    // 2.0 gives 510, whose low byte is 254.
    const float v = f * 255;
    // Non-finite or out of int range: the low byte of such a conversion is 0.
    if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return 0;
    return static_cast<int32_t>(v) & 0xFF;
}

}  // namespace

int32_t GraphicsContext::colorToRgb(const engine::Color& c) {
    // Packs 0xRRGGBB and drops the alpha.
    return channelByte(c.r) << 16 | channelByte(c.g) << 8 | channelByte(c.b);
}

bool GraphicsContext::isPaintedPixel(const engine::Color& c) {
    auto near = [&c](const engine::Color& o) {
        const float dr = c.r - o.r, dg = c.g - o.g, db = c.b - o.b, da = c.a - o.a;
        // Squared distance, so colours match within about 0.00001. One step of an 8-bit channel is
        // about 0.004, so neighbouring pixel values are still told apart.
        return dr * dr + dg * dg + db * db + da * da < 1e-10f;
    };
    // Fully transparent black and transparent white count as unpainted; other transparent colours
    // count as painted.
    return !near({0, 0, 0, 0}) && !near(referenceColor);
}

int32_t GraphicsContext::blendColor(float amount, int32_t a, int32_t b) {
    // A NaN or infinite amount gives a unchanged; finite amounts are held to 0..1.
    const float t = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    int32_t rgb = 0;
    for (int32_t shift = 16; shift >= 0; shift -= 8) {
        const float ca = static_cast<float>((a >> shift) & 0xFF);
        const float cb = static_cast<float>((b >> shift) & 0xFF);
        // Works channel by channel and truncates: halfway from 0x00 to 0xFF is 127.
        const int32_t c = std::clamp(static_cast<int32_t>(ca + (cb - ca) * t), 0, 255);
        rgb |= c << shift;
    }
    return rgb;
}
