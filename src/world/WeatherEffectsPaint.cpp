// The weather's paint passes, each at its depth among the world's layers.
#include <algorithm>

#include "device/SysUtil.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"

namespace {

constexpr int32_t kTopLeft = DrawConstants::TOP_LEFT;
constexpr int32_t kCentre = DrawConstants::VCENTER_HCENTER;

// Tests the given point alone, not the picture's size; points exactly on the edges count as
// inside.
bool inView(int32_t x, int32_t y) {
    const int32_t cx = WorldScreen::camX, cy = WorldScreen::camY;
    return x >= cx && x <= cx + GameCanvas::width && y >= cy && y <= cy + GameCanvas::height;
}

// Must agree with the test of the same name beside the loader, which drops the fog pictures under
// this condition.
bool fogOff() { return GameCanvas::lowGraphics || SysUtil::distributor == 1; }

// Skips empty entries and holds a copy of each pointer, so an effect stays alive while it is
// painted.
template <typename F>
void eachEffect(F&& f) {
    const auto& list = WeatherEffects::list;
    for (int32_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<WeatherEffects> e = list.elementAt(i);
        if (e) f(*e);
    }
}

}  // namespace

// Stars and dots keep screen positions, not map positions, so the camera's shift is taken off for
// this pass and put back for whatever is painted next.
void WeatherEffects::paintSkyEffects(GraphicsContext& g) {
    const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
    g.translate(-tx, -ty);
    eachEffect([&g](const WeatherEffects& e) { e.paintSky(g); });
    g.translate(tx, ty);
}

void WeatherEffects::paintBackLayer(GraphicsContext& g) {
    eachEffect([&g](const WeatherEffects& e) { e.paintBack(g); });
}

void WeatherEffects::paintWaves(GraphicsContext& g) {
    eachEffect([&g](const WeatherEffects& e) { e.paintWaveItems(g); });
}

void WeatherEffects::paintMiddleLayer(GraphicsContext& g) {
    eachEffect([&g](const WeatherEffects& e) { e.paintMiddle(g); });
}

void WeatherEffects::paintFrontLayer(GraphicsContext& g) {
    eachEffect([&g](const WeatherEffects& e) { e.paintFront(g); });
}

void WeatherEffects::paintStrip(GraphicsContext& g) {
    // A step of 0 or less would keep the loop below from ever ending.
    if (fogOff() || !fogBandOn || !fogBandImage || fogBandStep <= 0) return;
    // A tile that starts more than one step left of the camera ends before the view. With camX
    // 600, offset -100 and step 287 the limit is 313: tiles at -100 and 187 are skipped and 474 is
    // the first one drawn.
    const int32_t from = WorldScreen::camX - fogBandStep;
    for (int32_t x = fogBandOffset; x < TileMap::pixelWidth; x += fogBandStep) {
        if (x >= from) g.drawImageTex(fogBandImage, x, fogBandY, kTopLeft);
    }
}

void WeatherEffects::paintFogClouds(GraphicsContext& g) {
    if (fogOff() || fogCloudCount < 1 || !fogCloudImage) return;
    // The spots belong to the backdrop and may be fewer than the clouds, or none at all, so the
    // shortest of the three lengths rules.
    const size_t n = std::min({GameCanvas::backdropSpotX.size(), GameCanvas::backdropSpotY.size(),
                               static_cast<size_t>(fogCloudCount)});
    for (size_t i = 0; i < n; ++i)
        g.drawImage(fogCloudImage, GameCanvas::backdropSpotX[i], GameCanvas::backdropSpotY[i], kCentre);
}

void WeatherEffects::paintSky(GraphicsContext& g) const {
    if (kind == STARS) {
        if (!starImage) return;
        for (size_t j = 0; j < xs.size(); ++j)
            g.drawRegion(starImage, 0, frames[j] * 16, 16, 16, 0, xs[j], ys[j], kTopLeft);
    } else if (kind == DOTS) {
        g.setColor(0xFFFFFF);
        for (size_t j = 0; j < xs.size(); ++j) {
            // The same size that sets a dot's speed chooses its picture.
            const std::shared_ptr<Image>& dot = dotSizes[j] == 1 ? dotImage1 : dotImage2;
            if (dot) g.drawImage(dot, xs[j], ys[j], kCentre);
        }
    }
}

void WeatherEffects::paintBack(GraphicsContext& g) const {
    if (kind == SHIP) {
        if (shipImage)
            g.drawRegion(shipImage, 0, 0, shipImage->getWidth(), shipImage->getHeight(), shipMirror, shipX, shipY,
                         kCentre);
        if (exhaustImage) {
            // The exhaust trails the ship: 25 pixels to the left when it flies right (mirror 0),
            // 25 to the right when it flies left.
            const int32_t ex = shipMirror == 0 ? shipX - 25 : shipX + 25;
            // The two exhaust frames lie one above the other, 8 pixels high each, and shipFrame is
            // 0 or 1.
            g.drawRegion(exhaustImage, 0, shipFrame * 8, 20, 8, shipMirror, ex, shipY + 5, kCentre);
        }
    } else if (kind == FOG_CLOUDS && fogCloudsBehind) {
        paintFogClouds(g);
    }
}

void WeatherEffects::paintWaveItems(GraphicsContext& g) const {
    if (kind != WAVES) return;
    g.setColor(waveColor);
    for (size_t j = 0; j < xs.size(); ++j) {
        // The split at 15 matches createWaves: the slow upper waves get waveImage2, the fast lower
        // ones waveImage1.
        const std::shared_ptr<Image>& img = j < 15 ? waveImage2 : waveImage1;
        // Heights are kept relative to the water line, so waveY is added only here.
        if (img) g.drawImage(img, xs[j], ys[j] + waveY, kTopLeft);
    }
}

void WeatherEffects::paintMiddle(GraphicsContext& g) const {
    if (kind == RAIN) {
        if (!rainBackImage) return;
        g.setColor(0xA3EBCB);
        for (size_t i = 0; i < xs.size(); ++i) {
            // Layer 2 is left to paintFront, so no RAIN drop is drawn in both passes.
            if (dropLayer[i] != 2 && inView(xs[i], ys[i])) g.drawImage(rainBackImage, xs[i], ys[i], kTopLeft);
        }
    } else if (isFalling(kind)) {
        paintPieces(g, false);
    }
}

void WeatherEffects::paintFront(GraphicsContext& g) const {
    if (kind == RAIN || kind == RAIN_FRONT) {
        for (size_t i = 0; i < xs.size(); ++i) {
            if (dropLayer[i] != 2 || !inView(xs[i], ys[i])) continue;
            if (landed[i]) {
                // The splash is 10 pixels high and drawn 10 up, so its foot stands on the landing
                // point. frames picks row 0 or 1.
                if (rainSplashImage)
                    g.drawRegion(rainSplashImage, 0, frames[i] * 10, 13, 10, 0, xs[i], ys[i] - 10, kTopLeft);
            } else if (rainFrontImage) {
                g.drawImage(rainFrontImage, xs[i], ys[i], kTopLeft);
            }
        }
    } else if (isFalling(kind)) {
        paintPieces(g, true);
    } else if (kind == FOG_CLOUDS && !fogCloudsBehind) {
        // The opposite test to paintBack's, so the clouds appear in just one of the two passes.
        paintFogClouds(g);
    }
}

// The pieces whose index is a multiple of 3 (third) or the others; a strip of 4 frames, 3 for snow.
void WeatherEffects::paintPieces(GraphicsContext& g, bool third) const {
    const std::shared_ptr<Image>& img = fallingImage;
    if (!img) return;
    // Height of one frame: a leaf strip 40 pixels high gives 10. A picture too low to divide gives
    // 0, and nothing is painted.
    const int32_t fh = img->getHeight() / (kind == SNOW ? 3 : 4);
    if (fh <= 0) return;
    const int32_t w = img->getWidth();
    for (size_t i = 0; i < xs.size(); ++i) {
        // The two passes share out the pieces: of 100 snowflakes, the 34 with index 0, 3, up to 99
        // go in front and the other 66 in the middle.
        if ((i % 3 == 0) != third || !inView(xs[i], ys[i])) continue;
        g.drawRegion(img, 0, frames[i] * fh, w, fh, 0, xs[i], ys[i], kTopLeft);
    }
}
