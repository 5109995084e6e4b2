// The map backdrop: the canvas's static sky, layer and sun state, loaded per backdrop type and
// painted first by every screen that shows a scene.
#include "ui/GameCanvas.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "device/GameMath.h"
#include "device/NoOpHooks.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "screens/LoginScreen.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/ParticleShow.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"

// Stays at -1 until a backdrop gets through the early checks of loadBackdrop; paintBackdrop draws
// no layers for that value.
int32_t GameCanvas::currentBackdropType = -1;
int32_t GameCanvas::backdropLayerCount = 0;
std::vector<std::shared_ptr<Image>> GameCanvas::backdropLayerImages;
std::vector<int32_t> GameCanvas::backdropLayerWidths, GameCanvas::backdropLayerHeights;
std::vector<int32_t> GameCanvas::backdropColors, GameCanvas::backdropBottomColors;
// Top edges of layers 1 to 5, layer 1 being the nearest. The size is fixed, so a type with fewer
// layers leaves the remaining entries untouched, and only the lines its own layout sets may be
// read.
std::array<int32_t, 5> GameCanvas::backdropLayerY{};
// Right shifts applied to the camera's x, one per layer, so a larger shift means a slower, farther
// layer. With camX at 800, shift 1 scrolls a layer by 400 and shift 3 by 100.
std::array<int32_t, 5> GameCanvas::backdropScrollShift{1, 2, 3, 7, 8};
// A drift value is both switch and running total: 0 keeps the layer still, while a nonzero start
// grows by its step at each paint.
std::array<int32_t, 5> GameCanvas::backdropDrift{}, GameCanvas::backdropDriftStep{};
std::shared_ptr<Image> GameCanvas::sunImage, GameCanvas::backdropExtraImage, GameCanvas::treeImage,
    GameCanvas::lowBandImage;
int32_t GameCanvas::sunX = 0, GameCanvas::sunY = 0;
int32_t GameCanvas::skyColor = 0;
int32_t GameCanvas::objectOffsetY = 12;
std::vector<int32_t> GameCanvas::backdropSpotX, GameCanvas::backdropSpotY;
std::vector<std::shared_ptr<Image>> GameCanvas::backdropSpotImages;
bool GameCanvas::lightningOn = false, GameCanvas::flashActive = false;
int32_t GameCanvas::flashFrame = 0;
// backdropLoaded goes up at the start of a load and is taken back on an exception. backdropReady
// goes up only after pictures, layout and extras are all in place, and until then paintBackdrop
// uses the simple picture.
bool GameCanvas::backdropLoaded = false, GameCanvas::backdropReady = false;
int32_t GameCanvas::loginBackdropType = 0;
std::array<int32_t, 3> GameCanvas::rainChanceTypes{1, 4, 11};

namespace {

// Stands for "no band" in a colour argument. It cannot be 0, because 0 is black and a real band
// colour.
constexpr int32_t kNoBand = -1;
constexpr int32_t kUnreadableSky = 0x3E3E3E;

// Variant 2 gives "-2"; variant 0 gives nothing, so the plain file name is used.
std::string variantSuffix(int32_t variant) { return variant != 0 ? "-" + std::to_string(variant) : ""; }

// The null test matters: with no current screen and no world screen yet, two null pointers would
// compare equal.
bool worldScreenCurrent() {
    return GameCanvas::currentScreen != nullptr && GameCanvas::currentScreen == WorldScreen::instance;
}

bool loginScreenCurrent() {
    return GameCanvas::currentScreen != nullptr && GameCanvas::currentScreen == GameCanvas::loginScreen;
}

bool dimWorld() { return WorldScreen::instance && WorldScreen::instance->dimWorld; }
int32_t dimColor() { return WorldScreen::instance ? WorldScreen::instance->dimColor : 0; }

// Layer k (from 1) of a per-layer array; throws past the layers loaded.
int32_t& layerValue(std::vector<int32_t>& v, int32_t k) { return v.at(static_cast<size_t>(k - 1)); }
// Checked against the five fixed entries, not against the layer count. Layer 0 turns into a huge
// index and throws as well.
int32_t& layerY(int32_t k) { return GameCanvas::backdropLayerY.at(static_cast<size_t>(k - 1)); }
int32_t layerH(int32_t k) { return layerValue(GameCanvas::backdropLayerHeights, k); }
int32_t layerW(int32_t k) { return layerValue(GameCanvas::backdropLayerWidths, k); }
int32_t topColor(int32_t k) { return layerValue(GameCanvas::backdropColors, k); }
int32_t bottomColor(int32_t k) { return layerValue(GameCanvas::backdropBottomColors, k); }

// The colour 0xRRGGBB of a picture's middle column in its top or bottom texture row (getRGB
// counts texture pixels: logical coordinates would land mid-picture above zoom 1); none when
// it cannot be read.
std::optional<int32_t> edgePixel(const Image& img, bool bottom) {
    try {
        if (!img.texture) return std::nullopt;
        std::vector<int32_t> out(1);
        // Rows count from 0, so the bottom row of a texture 40 high is row 39.
        img.getRGB(out, 0, 1, img.texture->width() / 2, bottom ? img.texture->height() - 1 : 0, 1, 1);
        return out.at(0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Fills from the origin of the current translation, so it covers the whole screen only while no
// translation is in force.
void fillScreen(GraphicsContext& g, int32_t color) {
    g.setColor(color);
    g.fillRect(0, 0, GameCanvas::width, GameCanvas::height);
}

// Repeats a picture across the screen from x0; nothing for a picture of no width or height.
void tileAcross(GraphicsContext& g, const std::shared_ptr<Image>& img, int32_t x0, int32_t y, int32_t w, int32_t h) {
    // The width test also keeps the loop finite, since a width of 0 would never advance x. From x0
    // = -30 with a picture 100 wide and a screen 320 wide, copies land at -30, 70, 170 and 270.
    if (!img || w <= 0 || h <= 0) return;
    for (int32_t x = x0; x < GameCanvas::width; x += w) g.drawImage(img, x, y, DrawConstants::TOP_LEFT);
}

// Layer settings of a type: count, shifts, drift, object offset, weather.
void applyTypeSettings(int32_t type) {
    // Most cases write only what differs from the defaults, so loadBackdrop must reset shifts,
    // drifts, steps and the object offset before calling this. Otherwise values of the previous
    // type would carry over.
    auto& shift = GameCanvas::backdropScrollShift;
    auto& drift = GameCanvas::backdropDrift;
    auto& step = GameCanvas::backdropDriftStep;
    auto addWeather = [](int32_t kind) { WeatherEffects::addEffect(kind); };
    // Replaces the first four shifts and keeps the fifth as it was.
    auto farShifts = [&shift] { shift = {1, 3, 5, 7, shift[4]}; };
    int32_t layers = 4;
    switch (type) {
        case 0:
            farShifts();
            if (TileMap::backdropVariant == 2) GameCanvas::objectOffsetY = 8;
            break;
        case 1: GameCanvas::objectOffsetY = 7; break;
        case 2:
            layers = 5;
            // Index 2 is layer 3. The start value 1 switches the drift on; a step of 2 under that
            // layer's shift of 3 moves it one pixel every four paints.
            drift[2] = 1;
            step[2] = 2;
            break;
        case 3: layers = 3; break;
        case 4:
            drift[1] = 1;
            step[1] = 1;
            addWeather(3);
            break;
        case 5:
        case 7: break;
        case 6:
            layers = 5;
            // Layer 1 gains 2 at each paint and is shifted by 1, so it moves one pixel per paint
            // even with the camera at rest.
            drift[0] = 1;
            step[0] = 2;
            break;
        case 8: GameCanvas::objectOffsetY = 8; break;
        case 9: addWeather(9); break;
        case 10:
        case 13:
        case 15: layers = 2; break;
        case 11:
            layers = 3;
            // The 0 for layer 3 pins it: paintBackdropLayer starts a layer with shift 0 at x = 0
            // whatever the camera does.
            shift = {1, 2, 0, 7, 8};
            GameCanvas::objectOffsetY = 7;
            break;
        case 12:
            // Two layers drift at different speeds: layer 1 by one pixel per paint (2 >> 1), layer
            // 2 by one pixel every four paints (1 >> 2).
            layers = 3;
            drift[0] = 1;
            step[0] = 2;
            drift[1] = 1;
            step[1] = 1;
            break;
        default: farShifts(); break;   // 14, 16, 17 and up
    }
    // loadBackdrop sizes the per-layer arrays from this count, so it has to be set before any
    // picture is read.
    GameCanvas::backdropLayerCount = layers;
}

// Types below 16 take their colour from the table. Later types read it from the top row of the
// picture whose number ends in 3, such as "/bg/b173-2.png" for type 17 in variant 2, which is also
// the name of that type's layer 4 picture. A missing or unreadable picture gives the fixed grey.
int32_t readSkyColor(int32_t type) {
    if (type < 16) return DrawConstants::skyColors.at(static_cast<size_t>(type));
    const std::shared_ptr<Image> sky = GameCanvas::loadImageWithFallback(
        "/bg/b" + std::to_string(type) + "3" + variantSuffix(TileMap::backdropVariant) + ".png");
    return sky ? edgePixel(*sky, false).value_or(kUnreadableSky) : kUnreadableSky;
}

// Records the size and edge colours that layout and painting work from. The edge colours continue
// the picture above and below as plain bands; an unreadable edge counts as black.
void readLayerPicture(int32_t k, const std::shared_ptr<Image>& img) {
    const int32_t w = img->getWidth(), h = img->getHeight();
    layerValue(GameCanvas::backdropLayerWidths, k) = w;
    layerValue(GameCanvas::backdropLayerHeights, k) = h;
    layerValue(GameCanvas::backdropColors, k) = edgePixel(*img, false).value_or(0);
    layerValue(GameCanvas::backdropBottomColors, k) = edgePixel(*img, true).value_or(0);
}

void loadLayerPictures(int32_t type) {
    const int32_t n = GameCanvas::backdropLayerCount;
    const int32_t variant = TileMap::backdropVariant;
    auto& images = GameCanvas::backdropLayerImages;
    const std::string base = "/bg/b" + std::to_string(type);
    // Variant 100 fills the first four layers from a fixed set of pictures shared by all types.
    // The loop below then only measures them, and loads by name just a fifth layer.
    if (variant == 100) {
        // a type of fewer than four layers fails the load here
        const std::shared_ptr<Image> near = GameCanvas::loadImageWithFallback("/bg/b100.png");
        images.at(0) = near;
        images.at(1) = near;
        images.at(2) = GameCanvas::loadImageWithFallback("/bg/b82-1.png");
        images.at(3) = GameCanvas::loadImageWithFallback("/bg/b93.png");
    }
    for (int32_t k = 1; k <= n; ++k) {
        std::shared_ptr<Image>& img = images.at(static_cast<size_t>(k - 1));
        // File numbers run one behind layer numbers: layer 3 of type 5 is "/bg/b52.png", or
        // "/bg/b52-1.png" in variant 1.
        if (variant != 100 || k > 4)
            img = GameCanvas::loadImageWithFallback(base + std::to_string(k - 1) + variantSuffix(variant) + ".png");
        if (img) {
            readLayerPicture(k, img);
        } else if (n > 1) {
            // Falls back to the type's first picture without the variant suffix. Only its size is
            // recorded, so both edge colours keep the 0 that loadBackdrop filled in. If that
            // picture is missing too, the whole load fails.
            img = GameCanvas::loadImageWithFallback(base + "0.png");
            if (!img) throw std::runtime_error("backdrop picture missing: " + base + "0.png");
            layerValue(GameCanvas::backdropLayerWidths, k) = img->getWidth();
            layerValue(GameCanvas::backdropLayerHeights, k) = img->getHeight();
        }
    }
}

// Positions hang on layerY, so this must run after layoutBackdropLayers. It must also follow the
// default spots set in loadBackdrop, which cases 12 and 16 partly or wholly replace.
void placeSunAndExtras(int32_t type) {
    const int32_t W = GameCanvas::width;
    const std::string v = variantSuffix(TileMap::backdropVariant);
    // Loads the picture and sets its top left corner. Number 3 in variant 1 gives
    // "/bg/sun3-1.png"; without withVariant the suffix is left out for every variant.
    auto sun = [&v](int32_t number, int32_t x, int32_t y, bool withVariant) {
        GameCanvas::sunImage =
            GameCanvas::loadImageWithFallback("/bg/sun" + std::to_string(number) + (withVariant ? v : "") + ".png");
        GameCanvas::sunX = x;
        GameCanvas::sunY = y;
    };
    switch (type) {
        case 0: GameCanvas::treeImage = GameCanvas::loadImageWithFallback("/bg/caycot.png"); break;
        case 2: sun(0, W / 2 + 50, layerY(5) - 40, false); break;
        case 4: sun(2, W / 2 + 30, layerY(4), false); break;
        case 5: sun(8, W / 2 - 50, layerY(4) + 20, true); break;
        case 6: sun(5, W - W / 3, layerY(5), true); break;
        case 7: sun(3, W - W / 3, layerY(4) - 80, true); break;
        case 8:
            // Maps below 90 and the rest use different pictures, and each position hangs on a
            // different layer: layer 4 for the former, layer 3 for the latter.
            if (TileMap::mapId < 90)
                sun(9, W / 2 - 30, layerY(4) + 60, true);
            else
                sun(8, W / 2 - 30, layerY(3) - 30, true);
            break;
        case 9: sun(11, W - W / 3, layerY(4) + 20, true); break;   // its layout has no fifth line
        case 10: sun(13, W - W / 3, layerY(2) - 30, true); break;
        case 11:
            sun(15, W / 2 - 30, layerY(3) - 30, true);
            GameCanvas::backdropExtraImage = GameCanvas::loadImageWithFallback("/bg/b113" + v + ".png");
            break;
        // Replaces only the heights; the five x positions from loadBackdrop stay, so this list
        // must keep five entries to match them.
        case 12: GameCanvas::backdropSpotY = {200, 170, 220, 150, 250}; break;
        case 1:
        case 3:
        case 13:
        case 15: break;
        // The three lists run in parallel: entry i of each describes one spot, so all need the
        // same length, seven here. Heights are relative to the top of layer 3.
        case 16: {
            const int32_t y3 = layerY(3);
            GameCanvas::backdropSpotX = {90, 170, 250, 320, 400, 450, 500};
            GameCanvas::backdropSpotY = {y3 + 5, y3 - 20, y3 - 50, y3 - 30, y3 - 50, y3, y3 - 40};
            const std::shared_ptr<Image> a = GameCanvas::loadImageWithFallback("/bg/sun160.png");
            const std::shared_ptr<Image> b = GameCanvas::loadImageWithFallback("/bg/sun161.png");
            GameCanvas::backdropSpotImages = {a, b, a, a, b, b, a};
            break;
        }
        default: sun(type, W / 2 - 30, layerY(3) - 30, true); break;   // 14, 17 and up
    }
}

}  // namespace

// loadBackdrop calls this before its early returns, so asking again for the backdrop already in
// place rolls for rain again.
void GameCanvas::rollBackdropRain(int32_t type) {
    // Types outside the list leave before a random number is drawn.
    if (std::find(rainChanceTypes.begin(), rainChanceTypes.end(), type) == rainChanceTypes.end()) return;
    if (GameMath::random(0, 2) == 0) WeatherEffects::addEffect(WeatherEffects::RAIN);
}

// Each step feeds the next: the settings give the layer count, the count sizes the arrays, the
// pictures give heights, the heights give the layer lines, and the sun hangs on those lines.
// Exceptions end here and do not reach the caller; they clear backdropLoaded.
void GameCanvas::loadBackdrop(int32_t type) {
    // Set first so that the early returns below count as loaded; only the catch blocks take it
    // back.
    backdropLoaded = true;
    try {
        WeatherEffects::fogBandY = TileMap::pixelHeight - (currentBackdropType == 12 ? 100 : 160);
        WeatherEffects::resetWaterLine();
        rollBackdropRain(type);
        // Type -1 keeps the present backdrop and its pictures, after the fog line, water line and
        // rain have been handled.
        if (type == -1) return;
        // Both type and variant must match to skip the reload, since the variant changes picture
        // names and some settings.
        if (type == TileMap::loadedBackdropType && TileMap::backdropVariant == TileMap::loadedBackdropVariant) return;
        if (type < -1) throw std::out_of_range("backdrop type " + std::to_string(type));

        objectOffsetY = 12;
        TileMap::loadedBackdropType = static_cast<int8_t>(type);
        TileMap::loadedBackdropVariant = TileMap::backdropVariant;
        // Back to the defaults that applyTypeSettings builds on.
        backdropScrollShift = {1, 2, 3, 7, 8};
        backdropDrift = {};
        backdropDriftStep = {};
        lightningOn = false;
        currentBackdropType = type;
        WorldScreen::camStartY = -1;
        // Emptied before anything is loaded, so with low graphics the list stays empty and
        // paintBackdropLayer finds no picture to draw.
        backdropLayerImages.clear();
        sunImage = nullptr;
        treeImage = nullptr;

        applyTypeSettings(type);
        skyColor = readSkyColor(type);
        // Low graphics needs only the one strip that paintSimpleBackdrop repeats. This return
        // comes before backdropReady is set.
        if (lowGraphics) {
            lowBandImage = loadImageWithFallback("/bg/b63.png");
            return;
        }
        const auto n = static_cast<size_t>(backdropLayerCount);
        // All five lists get one entry per layer, because layerValue throws past the end. The
        // zeros also matter: a layer with width 0 is not tiled.
        backdropLayerImages.assign(n, nullptr);
        backdropLayerWidths.assign(n, 0);
        backdropLayerHeights.assign(n, 0);
        backdropColors.assign(n, 0);
        backdropBottomColors.assign(n, 0);
        loadLayerPictures(type);
        layoutBackdropLayers(type);
        const int32_t half = width / 2;
        // Five default spots around the middle of the screen. On a screen 320 wide, half is 160
        // and the x values are 120, 200, 60, 80 and 40.
        backdropSpotX = {half - 40, half + 40, half - 100, half - 80, half - 120};
        backdropSpotY = {130, 100, 150, 140, 80};
        backdropSpotImages.clear();
        placeSunAndExtras(type);
        backdropReady = true;
    } catch (const std::exception& e) {
        backdropLoaded = false;
        NoOpHooks::logDebug(std::string("Loi ham load bground: ") + e.what());
    } catch (...) {
        backdropLoaded = false;
    }
}

// Stacks the layers from the nearest upwards, each line built on one already set, so the order of
// assignments matters. Subtracting a layer's own height rests its bottom on the reference line,
// and an added number makes it overlap. In type 0 with G = 200 and heights 100 and 60, layer 1
// starts at 170 and layer 2 at 130, ending at 190, 20 below the top of layer 1.
void GameCanvas::layoutBackdropLayers(int32_t type) {
    const int32_t G = WorldScreen::twoThirdsViewHeight;
    auto Y = [](int32_t k) -> int32_t& { return layerY(k); };
    auto h = layerH;
    switch (type) {
        case 0:
            Y(1) = G + 70 - h(1);
            Y(2) = Y(1) + 20 - h(2);
            Y(3) = Y(2) + 30 - h(3);
            Y(4) = Y(3) - h(4) + 50;
            break;
        case 1:
            Y(1) = G + 120 - h(1);
            Y(2) = Y(1) + 40 - h(2);
            // Layers 3 and 4 sit at fixed distances above the line before them, whatever their
            // heights. With layer 2 at 200 they start at 110 and 85.
            Y(3) = Y(2) - 90;
            Y(4) = Y(3) - 25;
            break;
        case 2:
            Y(1) = G + 150 - h(1);
            Y(2) = Y(1) - h(2) - 60;
            Y(3) = Y(2) - h(3) - 40;
            Y(4) = Y(3) - h(4) - 10;
            Y(5) = Y(4) - h(5);
            break;
        case 3:
            Y(1) = G + 10 - h(1);
            Y(2) = Y(1) + 80;
            Y(3) = Y(2) - h(3) - 10;
            break;
        case 4:
            Y(1) = G + 130 - h(1);
            Y(2) = Y(1) - h(2);
            Y(3) = Y(2) - h(3) - 20;
            // Measured from layer 2 with the height of layer 3, which puts this top edge exactly
            // 60 above that of layer 3.
            Y(4) = Y(2) - h(3) - 80;
            break;
        case 5:
            Y(1) = G + 40 - h(1);
            Y(2) = Y(1) + 10 - h(2);
            Y(3) = Y(2) + 15 - h(3);
            Y(4) = Y(3) - h(4) + 50;
            break;
        case 6:
            Y(1) = G + 100 - h(1);
            Y(2) = Y(1) - h(2) - 30;
            Y(3) = Y(2) - h(3) + 10;
            Y(4) = Y(3) - h(4) + 15;
            Y(5) = Y(4) - h(5) + 15;
            break;
        case 7:
            Y(1) = G + 20 - h(1);
            Y(2) = Y(1) - h(2) + 15;
            Y(3) = Y(2) - h(3) + 20;
            Y(4) = Y(2) - h(3) - 10;
            break;
        case 8:
            // On map 103 the nearest layer, and with it the whole stack built on it, sits 100
            // higher.
            Y(1) = TileMap::mapId == 103 ? G - 53 : G + 47;
            Y(2) = Y(1) - 10 - h(2);
            Y(3) = Y(2) + 40 - h(3);
            Y(4) = Y(3) - h(4) + 10;
            break;
        case 9:
            Y(1) = G + 100 - h(1);
            Y(2) = Y(1) - h(2) + 22;
            Y(3) = Y(2) - h(3) + 50;
            Y(4) = Y(3) - h(4);
            break;
        case 10:
            Y(1) = G - h(1) - 45;
            Y(2) = Y(1) - h(2) - 10;
            break;
        case 11:
            Y(1) = G + 60 - h(1);
            Y(2) = Y(1) - h(2) + 5;
            Y(3) = Y(2) - h(3) - 15;
            break;
        case 12:
            Y(1) = G + 40;
            Y(2) = Y(1) - 40;
            Y(3) = Y(2) - 40;
            break;
        case 13:
            // Both layers share one line. paintBackdrop asks only for layer 1 here, and
            // paintBackdropLayer adds the picture of layer 2 itself.
            Y(1) = G - 80;
            Y(2) = Y(1);
            break;
        case 15:
            Y(1) = G - 20;
            Y(2) = Y(1) - 80;
            break;
        default:
            // A negative type has no layers, so no line is touched.
            if (type < 0) break;
            Y(1) = G + 75 - h(1);   // 14, 16, 17 and up
            Y(2) = Y(1) + 50 - h(2);
            Y(3) = Y(2) + 50 - h(3);
            Y(4) = Y(3) - h(4) + 90;
            break;
    }
}

// The top edge rises with the camera while the bottom edge stays put, so no gap opens below. With
// camY at 80 and vshift 3 the rise is 10: a band at y = 100 and 50 high is drawn from 90 with
// height 60 and still ends at 150. A vshift of 0 means a fixed band.
void GameCanvas::fillBackdropBand(GraphicsContext& g, int32_t color, int32_t x, int32_t y, int32_t w, int32_t h,
                                  int32_t vshift) {
    g.setColor(color);
    // The camera counts for at most one screen height, the same cap paintBackdropLayer uses, so
    // bands and pictures move together.
    const int32_t s = std::min(height, WorldScreen::camY) >> vshift;
    if (vshift != 0)
        g.fillRect(x, y - s, w, h + s);
    else
        g.fillRect(x, y, w, h);
}

void GameCanvas::paintSun(GraphicsContext& g) {
    if (sunImage) g.drawImage(sunImage, sunX, sunY, DrawConstants::TOP_LEFT);
    if (!lightningOn) return;
    // A flash starts on a tick divisible by 200 and then runs by calls of this method, not by
    // ticks. The counter goes up before the test, so calls 2, 4, 6 and 8 paint white, and call 10
    // resets it to 0 and paints white too.
    if (gameTick % 200 == 0) flashActive = true;
    if (!flashActive) return;
    if (++flashFrame >= 10) {
        flashActive = false;
        flashFrame = 0;
    }
    if (flashFrame % 2 == 0) fillScreen(g, 0xFFFFFF);
}

void GameCanvas::paintSimpleBackdrop(GraphicsContext& g) {
    fillScreen(g, 0x235653);
    if (!lowBandImage) return;
    const int32_t bw = lowBandImage->getWidth(), bh = lowBandImage->getHeight();
    if (bw <= 0 || bh <= 0) return;
    const int32_t camX = WorldScreen::camX, camY = WorldScreen::camY;
    // The remainder keeps the start within one picture width left of the screen: camX 500 shifts
    // to 125, and with a strip 100 wide the first copy starts at -25.
    tileAcross(g, lowBandImage, -((camX >> 2) % bw), (camY >> 3) + height / 2 - 50, bw, bh);
    g.setColor(0x4D9677);
    // Begins exactly at the strip's lower edge, since it uses the same formula plus bh.
    g.fillRect(0, (camY >> 3) + height / 2 + bh - 50, width, height);
}

// Paints layer k with its picture moved up by the camera's y >> v, plus plain bands above and
// below in the given colours or kNoBand. Errors are caught per layer, so one that fails does not
// stop the nearer ones.
void GameCanvas::paintBackdropLayer(GraphicsContext& g, int32_t k, int32_t v, int32_t top, int32_t bottom) {
    const int32_t n = backdropLayerCount;
    // The highest layer is painted first, so replacing it with a plain fill dims the background
    // while the nearer layers still go on top.
    if (k == n && (dimWorld() || WorldScreen::runningTextShown)) {
        fillScreen(g, dimColor());
        if (currentBackdropType == 2 || currentBackdropType == 4 || currentBackdropType == 7) paintSun(g);
        if (WorldScreen::runningTextShown && !lowGraphics) ParticleShow::paint(g);
        return;
    }
    try {
        if (k < 1 || k > static_cast<int32_t>(backdropLayerImages.size())) return;
        const std::shared_ptr<Image> img = backdropLayerImages[static_cast<size_t>(k - 1)];
        if (!img) return;
        const auto i = static_cast<size_t>(k - 1);
        int32_t& drift = backdropDrift.at(i);
        // wraps after a very long run instead of overflowing
        if (drift != 0)
            drift = static_cast<int32_t>(static_cast<uint32_t>(drift) + static_cast<uint32_t>(backdropDriftStep.at(i)));
        const int32_t camX = WorldScreen::camX, camY = WorldScreen::camY;
        const int32_t cy = std::min(camY, height);
        const int32_t c = cy >> v;
        // For v = 0 the picture stays on its line, matching fillBackdropBand, which does not move
        // for 0 either. The uncut c is still used for the effects below.
        const int32_t a = v >= 1 ? c : 0;
        const int32_t w = layerW(k), h = layerH(k), yk = layerY(k);
        const int32_t s = backdropScrollShift.at(i);
        // Added in 64 bits because the camera position plus a long-running drift may not fit in
        // 32.
        const int64_t scrolled = (static_cast<int64_t>(camX) + drift) >> s;
        // The remainder starts the row less than one picture width off screen. With scrolled at
        // 400 and a width of 300 the first copy starts at -100.
        if (w > 0) tileAcross(g, img, s == 0 ? 0 : static_cast<int32_t>(-(scrolled % w)), yk - a, w, h);

        if (top != kNoBand) {
            if (k == n) {
                // With v of 1 or more the band ends at yk - c, exactly the top edge of the moved
                // picture.
                fillBackdropBand(g, top, 0, -c, width, yk, v);
            } else {
                // Needs k of 2 or more, as layerY(0) throws; layer 1 may ask for a top band only
                // when it is the sole layer.
                const int32_t above = layerY(k - 1) + layerH(k - 1);   // the nearer layer's bottom
                fillBackdropBand(g, top, 0, above, width, yk - above, v);
            }
        }
        if (bottom != kNoBand) {
            if (k == 1)
                fillBackdropBand(g, bottom, 0, yk + h, width, height - yk - h, v);
            else
                fillBackdropBand(g, bottom, 0, yk + h, width, layerY(k - 1) - yk - h + 80, v);
        }

        // These extras belong to the world view; other screens that share the backdrop get the
        // bare layers.
        if (worldScreenCurrent()) {
            if (k == 3 && TileMap::mapId == 1 && treeImage) {
                const int32_t th = treeImage->getHeight();
                if (th > 0) {
                    const int32_t x = 300 - (camX >> backdropScrollShift[2]);
                    // A column of whole pictures only: a map 500 high with a picture 120 high
                    // gives 4 rows. Painted along with layer 3, it is later covered by layers 2
                    // and 1.
                    for (int32_t row = 0; row < TileMap::pixelHeight / th; ++row)
                        g.drawImage(treeImage, x, row * th - (cy >> 3), DrawConstants::TOP_LEFT);
                }
            }
            if (k == 1 && currentBackdropType == 11 && backdropExtraImage)
                g.drawImage(backdropExtraImage, 400 - (camX >> backdropScrollShift[0]), yk - (cy >> 2) + 30,
                            DrawConstants::BOTTOM_HCENTER);
            if (k == 1 && currentBackdropType == 13 && backdropLayerImages.size() > 1 && backdropLayerImages[1]) {
                const std::shared_ptr<Image>& second = backdropLayerImages[1];
                const int32_t w2 = layerW(2), h2 = layerH(2);
                const int32_t x = 200 - (camX >> backdropScrollShift[0]), y = yk + 30 - (cy >> 3);
                if (w2 > 0 && h2 > 0) {
                    g.drawImage(second, x, y, DrawConstants::TOP_LEFT);
                    // The second copy, drawn with transform 2, starts where the first ends: with a
                    // picture 60 wide and the camera at 0 they stand at 200 and 260.
                    g.drawRegion(second, 0, 0, w2, h2, 2, x + w2, y, DrawConstants::TOP_LEFT);
                }
            }
        }
        // Effects get the scroll without the remainder used for tiling, so their origin keeps
        // moving with the layer and does not jump back at each picture width. Their layers count
        // from 0.
        EffectTable::paintLayerAt(g, static_cast<int32_t>(-scrolled), yk + h - c, k - 1);
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("Loi ham paint bground: ") + e.what());
    } catch (...) {
        NoOpHooks::logDebug("Loi ham paint bground: ");
    }
}

// Paints from the farthest layer to the nearest, so the order of calls in each case decides what
// covers what.
void GameCanvas::paintBackdrop(GraphicsContext& g) {
    const int32_t map = TileMap::mapId;
    const bool plainMap = worldScreenCurrent() && (TileMap::plainBackground || map == 115 || map == 117 ||
                                                   map == 118 || map == 120 || map == 137 || map == 138);
    // Each of those starts with an opaque fill of the whole screen: the black under it never shows.
    const bool filledNext = !Char::loadingMap && (!backdropReady || plainMap);
    if (!backdropLoaded && !filledNext) fillScreen(g, 0x000000);
    if (Char::loadingMap) return;
    // Cancels any translation left by the caller; otherwise the fills from 0, 0 would miss part of
    // the screen.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    if (!backdropReady) {
        paintSimpleBackdrop(g);
        return;
    }
    if (plainMap) {
        fillScreen(g, map == 138 && !TileMap::plainBackground ? 0x676767 : 0x000000);
        return;
    }
    try {
        const int32_t W = width;
        const int32_t camY = WorldScreen::camY, G = WorldScreen::twoThirdsViewHeight;
        const int32_t none = kNoBand;
        // The second number is the vertical shift. In case 0, camY at 128 moves layers 4 to 1 up
        // by 2, 8, 16 and 32, which makes the near ones seem closer.
        auto L = [&g](int32_t k, int32_t v, int32_t top, int32_t bottom) { paintBackdropLayer(g, k, v, top, bottom); };
        auto band = [&g](int32_t color, int32_t x, int32_t y, int32_t w, int32_t h, int32_t v) {
            fillBackdropBand(g, color, x, y, w, h, v);
        };
        auto stars = [&g] { WeatherEffects::paintSkyEffects(g); };
        auto Y = [](int32_t k) { return layerY(k); };
        auto h = layerH;
        auto T = topColor;
        auto B = bottomColor;
        switch (currentBackdropType) {
            case 0:
                L(4, 6, T(4), B(4));
                L(3, 4, none, B(3));
                L(2, 3, none, B(2));
                L(1, 2, none, B(1));
                break;
            case 1:
                L(4, 6, none, none);
                L(3, 3, none, none);
                band(T(3), 0, -(camY >> 5), W, Y(3), 5);
                band(B(3), 0, Y(3) + h(3) - (camY >> 3), W, 70, 3);
                L(2, 2, none, none);
                L(1, 1, none, B(1));
                break;
            case 2:
                L(5, 10, T(5), B(5));
                // The band under layer 4 takes the top colour of layer 3, so the two join without
                // a visible edge.
                L(4, 8, none, T(3));
                L(3, 5, none, B(3));
                L(2, 2, none, B(2));
                L(1, 1, none, B(1));
                break;
            case 3: {
                const int32_t F = G + camY;
                // Here the whole scene follows the camera one to one through the translation, and
                // the nearer layers therefore use shift 0. With G = 200, camY 100 moves it down by
                // 25 and camY 200 moves it up by 75.
                g.translate(0, 325 - F);
                // Uses the dim colour under the same condition as paintBackdropLayer, so the sky
                // band matches the plain fill that replaces layer 3.
                const int32_t S = dimWorld() || WorldScreen::runningTextShown ? dimColor() : T(3);
                // The terms in F cancel the translation: on screen the band starts near the top
                // edge and ends 100 below layer 3's translated top, where layer 3 then covers it.
                band(S, 0, F - (camY >> 3) - 325, W, Y(3) + (camY >> 3) - F + 425, 2);
                L(3, 2, none, B(3));
                L(2, 0, none, none);
                L(1, 0, none, B(1));
                g.translate(0, -g.getTranslateY());
                break;
            }
            case 4:
                L(4, 7, T(4), none);
                L(3, 3, none, GraphicsContext::zoomLevel < 2 ? T(2) : B(3));
                L(2, 2, T(2), B(2));
                L(1, 1, none, B(1));
                break;
            case 5:
                L(4, 15, T(4), none);
                paintSun(g);
                // Draws the same sun a second time, 100 to the right and 10 lower, then restores
                // the origin.
                g.translate(100, 10);
                paintSun(g);
                g.translate(-100, -10);
                L(3, 10, none, none);
                L(2, 6, none, none);
                L(1, 4, none, none);
                // The nearest layer is repeated 27 and then 47 lower, each copy over the last.
                // Only the final one fills down to the bottom of the screen.
                g.translate(0, 27);
                L(1, 2, none, none);
                g.translate(0, 20);
                L(1, 2, none, B(1));
                g.translate(-g.getTranslateX(), -g.getTranslateY());
                break;
            case 6:
                L(5, 10, T(5), B(5));
                paintSun(g);
                L(4, 7, none, B(4));
                stars();
                L(3, 4, none, none);
                L(2, 3, none, B(2));
                L(1, 2, none, B(1));
                break;
            case 7:
                L(4, 6, T(4), B(4));
                L(3, 5, none, none);
                L(2, 4, none, none);
                L(1, 3, none, B(1));
                break;
            case 8: {
                L(4, 8, T(4), B(4));
                paintSun(g);
                L(3, 4, none, B(3));
                L(2, 2, none, B(2));
                const int32_t map = TileMap::mapId;
                const bool noNearLayer = map == 51 || map == 52 || (map >= 92 && map <= 96);
                // The listed maps leave out the nearest layer, except when the login screen shows
                // this backdrop.
                if (!noNearLayer || loginScreenCurrent()) L(1, 1, none, B(1));
                break;
            }
            case 9:
                L(4, 8, T(4), B(4));
                paintSun(g);
                stars();
                L(3, 5, none, none);
                L(2, 3, none, none);
                L(1, 2, none, B(1));
                break;
            case 10: {
                const int32_t F = G + camY;
                // Same scheme as type 3 with 380 in place of 325. The sun is painted inside the
                // translation, so it moves with the scene.
                g.translate(0, 380 - F);
                const int32_t S = dimWorld() ? dimColor() : T(2);
                band(S, 0, F - (camY >> 2) - 380, W, Y(2) + (camY >> 2) - F + 480, 2);
                L(2, 2, none, B(2));
                paintSun(g);
                L(1, 0, none, none);
                g.translate(0, -g.getTranslateY());
                break;
            }
            case 11:
                L(3, 6, T(3), B(3));
                paintSun(g);
                L(2, 3, none, B(2));
                L(1, 2, none, B(1));
                break;
            case 12:
                fillScreen(g, 0x8BCAFF);
                L(3, 4, none, 0xDBFFFF);
                L(2, 3, none, 0xDBFFFF);
                L(1, 2, none, 0xDBFFFF);
                break;
            case 13:
                fillScreen(g, 0xE8F8F8);
                L(1, 5, none, 0xE8F8F8);
                break;
            case 15:
                fillScreen(g, 0x282848);
                L(2, 3, none, B(2));
                L(1, 2, none, B(1));
                break;
            case 16: {
                // The spots painted next ignore the camera and stay fixed on screen. They come
                // after layer 4 and before layer 3, so nearer layers can hide their lower parts.
                L(4, 6, T(4), B(4));
                const size_t suns =
                    std::min({backdropSpotImages.size(), backdropSpotX.size(), backdropSpotY.size()});
                for (size_t i = 0; i < suns; ++i)
                    if (backdropSpotImages[i])
                        g.drawImage(backdropSpotImages[i], backdropSpotX[i], backdropSpotY[i],
                                    DrawConstants::BOTTOM_HCENTER);
                L(3, 4, none, B(3));
                L(2, 3, none, B(2));
                L(1, 2, none, B(1));
                break;
            }
            default:
                // Keeps out -1, for which there are no layers to read.
                if (currentBackdropType < 14) break;
                band(B(4), 0, Y(4) + h(4), W, Y(3) + h(3), 6);   // 14, 17 and up
                L(4, 6, T(4), B(4));
                paintSun(g);
                L(3, 4, none, B(3));
                L(2, 3, none, B(2));
                L(1, 2, none, B(1));
                break;
        }
    } catch (...) {
        // the rest of the backdrop is skipped
    }
}
