// Creation and the per-tick step of the weather effects.
#include "world/WeatherEffects.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "engine/Log.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"

// The list shares ownership of each effect, while the pictures below are static: effects draw from
// these common slots and hold no copies.
Vector<std::shared_ptr<WeatherEffects>> WeatherEffects::list;
std::shared_ptr<Image> WeatherEffects::rainSplashImage, WeatherEffects::rainFrontImage, WeatherEffects::rainBackImage,
    WeatherEffects::fallingImage, WeatherEffects::starImage, WeatherEffects::shipImage, WeatherEffects::exhaustImage,
    WeatherEffects::dotImage1, WeatherEffects::dotImage2, WeatherEffects::waveImage1, WeatherEffects::waveImage2,
    WeatherEffects::fogCloudImage, WeatherEffects::fogBandImage;
bool WeatherEffects::fogBandOn = false;
// Chosen at random when fog clouds are created: true has paintBack draw them, false paintFront.
bool WeatherEffects::fogCloudsBehind = false;
// Below 1 means no clouds; the drift, the painter and the picture loading all test it.
int32_t WeatherEffects::fogCloudCount = 0;
int32_t WeatherEffects::fogCloudWidth = 0;
// Runs from 0 down to -fogBandStep, then starts at 0 again.
int32_t WeatherEffects::fogBandOffset = 0;
int32_t WeatherEffects::fogBandStep = 287;
int32_t WeatherEffects::fogBandY = 0;

namespace {

constexpr int32_t kBandStep = 287;

// a .. b, both ends included
int32_t between(int32_t a, int32_t b) { return GameMath::random(a, std::max(a, b) + 1); }
bool oneInTwo() { return GameMath::random(0, 2) == 0; }

// A slot left empty by a failed load is tried again the next time an effect asks for it.
void loadOnce(std::shared_ptr<Image>& slot, const char* name) {
    if (!slot) slot = GameCanvas::loadImageWithFallback(name);
}

// Asked by the loader, the scroll and the drift, so switched-off fog holds no picture and takes no
// step.
bool fogOff() { return GameCanvas::lowGraphics || SysUtil::distributor == 1; }

const char* fallingPicture(int32_t kind) {
    switch (kind) {
        case WeatherEffects::LEAVES_A: return "/bg/lacay.png";
        case WeatherEffects::LEAVES_B: return "/bg/lacay2.png";
        case WeatherEffects::LEAVES_C: return "/bg/lacay3.png";
        case WeatherEffects::LEAVES_D: return "/bg/lacay4.png";
        case WeatherEffects::LEAVES_E: return "/bg/lacay5.png";
        // Snow ends up here, the one falling kind without a case of its own.
        default: return "/bg/tuyet.png";
    }
}

}  // namespace

bool WeatherEffects::isFalling(int32_t k) {
    return k == LEAVES_A || k == LEAVES_B || k == LEAVES_C || k == LEAVES_D || k == LEAVES_E || k == SNOW;
}

WeatherEffects::WeatherEffects(int32_t k) {
    fogBandOn = true;
    loadFogImages();
    kind = k;
    if (k < 0 || k > FOG_BAND) return;   // unknown: inert
    if (kind == RAIN || kind == RAIN_FRONT) {
        createRain();
    } else if (isFalling(kind)) {
        createFalling();
    } else if (kind == LIGHTNING) {
        // Lightning has no items and no case in update; all it does is raise this flag, which
        // GameCanvas holds.
        GameCanvas::lightningOn = true;
    } else if (kind == STARS) {
        createStars();
    } else if (kind == SHIP) {
        loadOnce(shipImage, "/bg/ship.png");
        loadOnce(exhaustImage, "/bg/fire1.png");
        // Drawn once per ship. An interval of 150, for example, lets updateShip start it on ticks
        // divisible by 150.
        shipInterval = between(100, 299);
        shipFlying = false;
        respawnShip();
    } else if (kind == DOTS) {
        createDots();
    } else if (kind == WAVES) {
        createWaves();
    } else if (kind == FOG_CLOUDS) {
        // Half the time no clouds are made and fogCloudCount stays as it was, which is 0 after
        // reset.
        if (oneInTwo()) return;
        fogCloudsBehind = oneInTwo();
        fogCloudCount = between(2, 4);
        // Must follow the count: while it is below 1, loadFogImages drops the cloud picture
        // instead of loading it.
        loadFogImages();
    } else if (kind == FOG_BAND) {
        if (oneInTwo()) return;
        fogBandOn = true;
        loadFogImages();
    }
}

// Gives the common arrays one length, because the step and paint loops run to xs.size() and index
// the others unchecked. A negative n counts as 0. dropLayer, twinkleStep and dotSizes are not
// covered, so the creator that needs one must size it.
void WeatherEffects::sizeItems(int32_t n) {
    const size_t s = static_cast<size_t>(std::max(0, n));
    xs.assign(s, 0);
    ys.assign(s, 0);
    dxs.assign(s, 0);
    dys.assign(s, 0);
    frames.assign(s, 0);
    frameTicks.assign(s, 0);
    landed.assign(s, false);
}

void WeatherEffects::createRain() {
    loadOnce(rainSplashImage, "/bg/mua.png");
    loadOnce(rainFrontImage, "/bg/mua1.png");
    loadOnce(rainBackImage, "/bg/mua2.png");
    const int32_t W = GameCanvas::width, H = GameCanvas::height;
    // The number grows with the view: a width of 240 gives 80 to 119 drops.
    count = between(W / 3, W / 2 - 1);
    sizeItems(count);
    dropLayer.assign(static_cast<size_t>(count), 1);
    for (size_t i = 0; i < xs.size(); ++i) {
        ys[i] = between(-10, H + 99) + WorldScreen::camY;
        // A drop moves 12 left for every 12 down, so the starts reach far past the right edge to
        // keep that side of the view supplied.
        xs[i] = between(-10, W + 299) + WorldScreen::camX;
        dxs[i] = -12;
        dys[i] = 12;
        // Starting on the last splash frame makes a drop's first splash end on its third tick;
        // later ones start at frame 0 and end on the sixth.
        frames[i] = 1;
        // For RAIN, paintMiddle draws layer 1 and paintFront layer 2.
        dropLayer[i] = between(1, 2);
    }
}

void WeatherEffects::createFalling() {
    // Loaded anew each time, not through loadOnce, because one slot serves all falling kinds: a
    // slot filled for leaves would otherwise be kept for snow.
    fallingImage = GameCanvas::loadImageWithFallback(fallingPicture(kind));
    const bool snow = kind == SNOW;
    count = snow ? 100 : between(15, 24);
    sizeItems(count);
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] = between(-10, TileMap::pixelWidth + 9);
        ys[i] = between(0, TileMap::pixelHeight - 1);
        if (snow) {
            frames[i] = between(0, 1);
            dxs[i] = between(1, 2);
            dys[i] = between(1, 2);
        } else {
            dxs[i] = between(-3, 2);
            // At least 1, so every leaf sinks, while a sideways speed of 0 lets some fall
            // straight.
            dys[i] = between(1, 3);
        }
    }
}

void WeatherEffects::createStars() {
    loadOnce(starImage, "/bg/sao.png");
    count = between(5, 9);
    sizeItems(count);
    twinkleStep.assign(static_cast<size_t>(count), 0);
    for (size_t j = 0; j < xs.size(); ++j) {
        xs[j] = between(0, GameCanvas::width - 1);
        ys[j] = between(0, 49);
        // Different starting counts keep the stars from all changing frame on the same tick.
        frameTicks[j] = between(0, 9);
        // Stars 0 to 5 start at steps 0, 3, 0, 1, 0, 3 of twinkleFrames.
        twinkleStep[j] = j % 2 == 0 ? 0 : (j % 3 == 0 ? 1 : 3);
    }
}

void WeatherEffects::createDots() {
    loadOnce(dotImage1, "/bg/cham-tron1.png");
    loadOnce(dotImage2, "/bg/cham-tron2.png");
    itemCount = 20;
    sizeItems(itemCount);
    dotSizes.assign(static_cast<size_t>(itemCount), 1);
    for (size_t j = 0; j < xs.size(); ++j) {
        xs[j] = between(0, GameCanvas::width - 1);
        ys[j] = between(10, 79);
        dotSizes[j] = between(1, 2);
        // The size is also the speed, so the larger dots drift faster.
        dxs[j] = dotSizes[j];
    }
}

void WeatherEffects::createWaves() {
    if (!waveImage1) waveImage1 = GameCanvas::loadImage("/mainImage/myTexture2dwater1.png");
    if (!waveImage2) waveImage2 = GameCanvas::loadImage("/mainImage/myTexture2dwater2.png");
    itemCount = 30;
    sizeItems(itemCount);
    for (size_t j = 0; j < xs.size(); ++j) {
        xs[j] = between(0, GameCanvas::width - 1) + WorldScreen::camX;
        // The first 15 are the upper, slow waves. paintWaveItems splits at the same index to
        // choose the picture, so the two must change together.
        if (j < 15) {
            ys[j] = between(0, 19);
            dxs[j] = 1;
        } else {
            ys[j] = between(20, 59);
            dxs[j] = 3;
        }
    }
}

// Parks the ship 50 pixels outside the map, on the side it will fly in from, where it waits until
// updateShip starts it.
void WeatherEffects::respawnShip() {
    shipDir = between(1, 2);
    shipSpeed = between(3, 4);
    shipFlying = false;
    // The height follows the camera as it stands now, not during the flight. In a view less than
    // 101 pixels high, between closes the range and gives camY.
    shipY = between(WorldScreen::camY, WorldScreen::camY + GameCanvas::height - 101);
    if (shipDir == 1) {
        shipX = -50;
        shipMirror = 0;
    } else {
        shipX = TileMap::pixelWidth + 50;
        shipMirror = 2;
    }
}

void WeatherEffects::addEffect(int32_t k) {
    if (GameCanvas::lowGraphics) return;
    list.addElement(std::make_shared<WeatherEffects>(k));
}

// Unlike addEffect, this also works under low graphics. Colour and water line are set afterwards
// because the constructor takes only the kind.
void WeatherEffects::addWaves(int32_t color, int32_t y) {
    auto waves = std::make_shared<WeatherEffects>(WAVES);
    waves->waveColor = color;
    waves->waveY = y;
    list.addElement(waves);
}

void WeatherEffects::updateAll() {
    for (int32_t i = 0; i < list.size(); ++i) {
        // A copy of the pointer, so the effect lives through its own update even if the list
        // changes meanwhile.
        const std::shared_ptr<WeatherEffects> e = list.elementAt(i);
        if (!e) continue;
        try {
            e->update();
        } catch (const std::exception& ex) {
            // Caught per effect: the one that throws loses the rest of its tick and the others
            // still run.
            engine::log::write(std::string("weather: ") + ex.what());
        }
    }
}

bool WeatherEffects::hasKind(int32_t k) {
    for (int32_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<WeatherEffects>& e = list.elementAt(i);
        if (e && e->kind == k) return true;
    }
    return false;
}

bool WeatherEffects::hasKind0or12() { return hasKind(RAIN) || hasKind(RAIN_FRONT); }

// The fog pictures may stay loaded; with the count at 0 and the switch off, their painters return
// before using them.
void WeatherEffects::reset() {
    list.removeAllElements();
    fogCloudCount = 0;
    fogBandOn = false;
}

void WeatherEffects::resetWaterLine() { TileMap::waterLineY = 0; }

// Brings the fog pictures in line with the count and the switch, letting go of those not needed,
// so it has to run after either one changes.
void WeatherEffects::loadFogImages() {
    if (fogOff()) {
        fogCloudImage = nullptr;
        fogBandImage = nullptr;
        return;
    }
    if (fogCloudCount < 1) {
        fogCloudImage = nullptr;
    } else {
        if (!fogCloudImage) fogCloudImage = GameCanvas::loadImage("/bg/fog1.png");
        fogCloudWidth = fogCloudImage ? fogCloudImage->getWidth() : 0;
    }
    if (fogBandOn) {
        if (!fogBandImage) fogBandImage = GameCanvas::loadImage("/bg/fog0.png");
        fogBandStep = kBandStep;
    } else {
        fogBandImage = nullptr;
    }
}

void WeatherEffects::scrollFogBand() {
    if (fogOff() || !fogBandOn) return;
    // The offset goes from 0 to -287, and the next step puts it back to 0. As the band repeats
    // every 287 pixels, both ends look the same and the jump does not show.
    if (--fogBandOffset < -fogBandStep) fogBandOffset = 0;
}

void WeatherEffects::driftFogClouds() {
    if (fogOff() || fogCloudCount < 1) return;
    const bool onWorld = WorldScreen::instance && GameCanvas::currentScreen == WorldScreen::instance;
    // On the world screen a cloud crosses the whole map before it starts again; elsewhere it turns
    // back just past the view's right edge.
    const int32_t limit = onWorld ? TileMap::pixelWidth : WorldScreen::camX + GameCanvas::width;
    // the spots come from the backdrop: none before its first load
    std::vector<int32_t>& spots = GameCanvas::backdropSpotX;
    // With 4 clouds but 3 spots, only 3 move.
    const size_t n = std::min(spots.size(), static_cast<size_t>(fogCloudCount));
    for (size_t i = 0; i < n; ++i) {
        // Cloud 0 moves 1 pixel a tick, cloud 1 moves 2, and so on. This changes the backdrop's
        // own spots, which paintFogClouds then reads.
        spots[i] -= static_cast<int32_t>(i) + 1;
        if (spots[i] < -fogCloudWidth) spots[i] = limit + 100;
    }
}

void WeatherEffects::update() {
    switch (kind) {
        case RAIN:
        case RAIN_FRONT: updateRain(); break;
        case STARS: updateStars(); break;
        case SHIP: updateShip(); break;
        case DOTS: updateDots(); break;
        case WAVES: updateWavesStep(); break;
        case FOG_CLOUDS: driftFogClouds(); break;
        case FOG_BAND: scrollFogBand(); break;
        default:
            if (isFalling(kind)) updateFalling();
            break;
    }
}

void WeatherEffects::respawnDrop(size_t i) {
    xs[i] = between(-10, GameCanvas::width + 299) + WorldScreen::camX;
    ys[i] = between(-100, -1) + WorldScreen::camY;
}

void WeatherEffects::updateRain() {
    const int32_t bottom = WorldScreen::camY + GameCanvas::height;
    for (size_t i = 0; i < xs.size(); ++i) {
        // Two drops in three are tested against the ground, and only for RAIN. Those with an index
        // divisible by 3 fall past it and start again above the view once below its bottom edge.
        if (i % 3 != 0) {
            if (kind == RAIN && !landed[i] &&
                TileMap::tileTypeAt(xs[i], ys[i] - GameCanvas::objectOffsetY, TileMap::T_TOP)) {
                landed[i] = true;
                frameTicks[i] = 0;
            }
        } else if (ys[i] > bottom) {
            respawnDrop(i);
        }
        if (!landed[i]) {
            xs[i] += dxs[i];
            ys[i] += dys[i];
            continue;
        }
        // The landing tick already counts as 1, so the splash frame changes on counts 3 and 6.
        if (++frameTicks[i] % 3 != 0) continue;
        if (++frames[i] > 1) {
            frames[i] = 0;
            landed[i] = false;
            frameTicks[i] = 0;
            respawnDrop(i);
        }
    }
}

void WeatherEffects::respawnPiece(size_t i) {
    xs[i] = between(-10, TileMap::pixelWidth + 49);
    ys[i] = between(-50, -1);
}

void WeatherEffects::updateFalling() {
    const bool snow = kind == SNOW;
    // The counter must exceed this, so LEAVES_B changes frame every 5 ticks and the other leaves
    // every 3.
    const int32_t frameEvery = kind == LEAVES_B ? 4 : 2;
    // Looks for ground 10 pixels lower on this tile set, so pieces come to rest 10 pixels higher.
    const int32_t lift = TileMap::tileSetId == 15 ? 10 : 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        // The pieces that can land are the ones paintMiddle draws; those with an index divisible
        // by 3 belong to paintFront and fall through to the map's bottom.
        if (i % 3 != 0) {
            if (!landed[i] && TileMap::tileTypeAt(xs[i], ys[i] + lift, TileMap::T_TOP)) {
                landed[i] = true;
                frameTicks[i] = 0;
            }
        } else if (ys[i] > TileMap::pixelHeight) {
            respawnPiece(i);
        }
        // A landed piece lies still until its count reaches 100, then falls again from above the
        // map. The continue also keeps crafts from blowing it about.
        if (landed[i]) {
            if (++frameTicks[i] >= 100) {
                respawnPiece(i);
                landed[i] = false;
                frameTicks[i] = 0;
            }
            continue;
        }
        // Each moving craft nearer than 80 pixels on both axes pushes the piece 10 pixels away
        // from it: at x 500 beside a craft at 520, it goes to 490.
        for (int32_t k = 0; k < TransportAnimation::list.size(); ++k) {
            const std::shared_ptr<TransportAnimation>& t = TransportAnimation::list.elementAt(k);
            if (!t || !t->moving) continue;
            if (std::abs(xs[i] - t->x) < 80 && std::abs(ys[i] - t->y) < 80) xs[i] += xs[i] < t->x ? -10 : 10;
        }
        xs[i] += dxs[i];
        ys[i] += dys[i];
        if (++frameTicks[i] > frameEvery) {
            frameTicks[i] = 0;
            // Leaves run through frames 0 to 3; a snowflake keeps the frame drawn at its creation.
            if (!snow) frames[i] = frames[i] >= 3 ? 0 : frames[i] + 1;
        }
    }
}

void WeatherEffects::updateStars() {
    for (size_t j = 0; j < xs.size(); ++j) {
        // Steps on every 11th tick, so the six entries of twinkleFrames take 66 ticks to come
        // round.
        if (++frameTicks[j] <= 10) continue;
        frameTicks[j] = 0;
        twinkleStep[j] = twinkleStep[j] >= 5 ? 0 : twinkleStep[j] + 1;
        frames[j] = twinkleFrames[static_cast<size_t>(twinkleStep[j])];
    }
}

void WeatherEffects::updateShip() {
    shipFrameTicks = shipFrameTicks >= 2 ? 0 : shipFrameTicks + 1;
    // The counter runs 0, 1, 2, so the exhaust picture swaps every 3 ticks, even while the ship
    // waits.
    if (shipFrameTicks == 2) shipFrame = 1 - shipFrame;
    // The test for 0 guards the division. Meeting another multiple during a flight changes
    // nothing.
    if (shipInterval > 0 && GameCanvas::gameTick % shipInterval == 0) shipFlying = true;
    if (!shipFlying) return;
    if (shipDir == 1) {
        shipX += shipSpeed;
        if (shipX > TileMap::pixelWidth + 50) respawnShip();
    } else {
        shipX -= shipSpeed;
        if (shipX < -50) respawnShip();
    }
}

void WeatherEffects::updateDots() {
    for (size_t j = 0; j < xs.size(); ++j) {
        xs[j] -= dxs[j];
        if (xs[j] < -dxs[j]) {
            // The new size comes first because the starting place past the right edge uses the new
            // speed.
            dotSizes[j] = between(1, 2);
            dxs[j] = dotSizes[j];
            xs[j] = GameCanvas::width + dxs[j];
        }
    }
}

void WeatherEffects::updateWavesStep() {
    for (size_t j = 0; j < xs.size(); ++j) {
        xs[j] -= dxs[j];
        // Both edges move with the camera, so the same 30 waves serve a map of any width.
        if (xs[j] < WorldScreen::camX - dxs[j]) xs[j] = WorldScreen::camX + GameCanvas::width + dxs[j];
    }
}
