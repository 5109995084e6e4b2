/*
 * Gives the backdrop tests a known starting state, pictures to load and a way to read back what
 * was painted. SetUp resets the static state of the canvas, tile map, world screen and weather,
 * since those values outlive a test. A test then writes its pictures, calls load, sets the camera
 * or flags, calls paint and inspects draws, drawsOf or fillsOf. Pictures must be written before
 * the load that is to find them. Sizes are given and read in logical pixels, and the helpers
 * convert by the zoom level.
 */
#pragma once
// A started host painting into a recording painter, the backdrop state as at start, pictures
// written into the resource root at the zoom level, and the weather effects made.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/GameMath.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "support/HostFixture.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace backdroptest {

// A draw in logical pixels; colour only for fills.
struct Draw {
    // The texture's id, which ties a draw to the Image that owns the texture.
    uint64_t texture;
    int32_t x, y, w, h;
    // Empty when the texture is not in GraphicsContext::textureCache, which is how the tests tell
    // a picture from a fill.
    std::optional<int32_t> colour;
};

class BackdropTest : public tsupport::PaintedHostTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and a fatal failure in it ends this one before any state is
        // touched.
        ASSERT_NO_FATAL_FAILURE(PaintedHostTest::SetUp());
        // A fixed seed, so the random rain falls the same way on each run.
        GameMath::rng = RandomGen(20261230);
        GameCanvas::currentBackdropType = -1;
        GameCanvas::backdropLayerCount = 0;
        GameCanvas::backdropLayerImages.clear();
        GameCanvas::backdropLoaded = GameCanvas::backdropReady = false;
        GameCanvas::lowGraphics = false;
        GameCanvas::lowBandImage = GameCanvas::sunImage = GameCanvas::treeImage = nullptr;
        GameCanvas::lightningOn = GameCanvas::flashActive = false;
        GameCanvas::flashFrame = 0;
        GameCanvas::gameTick = 1;
        GameCanvas::currentScreen = nullptr;
        // With -1 here the first load cannot pass for a repeat of the type and variant already
        // loaded.
        TileMap::loadedBackdropType = TileMap::loadedBackdropVariant = -1;
        TileMap::backdropType = TileMap::backdropVariant = 0;
        TileMap::mapId = 5;
        // The fog tests measure from this: 480 - 160 = 320.
        TileMap::pixelHeight = 480;
        TileMap::plainBackground = false;
        TileMap::waterLineY = 0;
        WorldScreen::camX = WorldScreen::camY = 0;
        // Multiplied before dividing, so the third is not lost early; the layout test relies on
        // the result being 200.
        WorldScreen::twoThirdsViewHeight = 2 * GameCanvas::height / 3;
        WorldScreen::runningTextShown = false;
        Char::loadingMap = false;
        WeatherEffects::fogBandY = 0;
        WeatherEffects::reset();
        // Touches the world screen if one exists, without making one.
        if (WorldScreen::instance) WorldScreen::instance->dimWorld = false;
    }
    void TearDown() override {
        WeatherEffects::reset();
        PaintedHostTest::TearDown();
    }

    static int32_t zoom() { return GraphicsContext::zoomLevel; }
    // The casts keep the low eight bits of each shift: 0x102030 becomes 16, 32, 48, opaque.
    static engine::Rgba8 rgba(int32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
    }
    // "/bg/<name>.png" of w x h logical pixels: its top row `top`, its bottom row `bottom`, grey between.
    void picture(const std::string& name, int32_t w, int32_t hgt, int32_t top = 0x808080, int32_t bottom = 0x808080) {
        // At zoom 2 a 100 x 20 picture is 200 x 40 texture pixels. The coloured top and bottom
        // rows are one texture pixel high, and in a picture of a single row the top colour wins.
        const int32_t z = zoom(), tw = w * z, th = hgt * z;
        tsupport::writePng(h.resourceRoot(), "res/x" + std::to_string(z) + "/bg/" + name, tw, th,
                           tsupport::makePixels(tw, th, [&](int, int y) {
                               return rgba(y == 0 ? top : y == th - 1 ? bottom : 0x808080);
                           }));
    }
    // A picture of one texture pixel: nothing wide at zoom 2.
    void tinyPicture(const std::string& name) {
        // Not scaled by the zoom, unlike picture(): 1 / 2 leaves a logical size of 0.
        tsupport::writePng(h.resourceRoot(), "res/x" + std::to_string(zoom()) + "/bg/" + name, 1, 1,
                           {rgba(0x808080)});
    }
    // Layer pictures "b<type><k>" (with "-<variant>") of the given logical sizes.
    void layers(int32_t type, int32_t variant, const std::vector<std::pair<int32_t, int32_t>>& sizes) {
        // Names count from 0 while the tests speak of layers from 1: layers(1, 3, ...) writes
        // "b10-3" for layer 1.
        for (size_t k = 0; k < sizes.size(); ++k)
            picture("b" + std::to_string(type) + std::to_string(k) +
                        (variant != 0 ? "-" + std::to_string(variant) : ""),
                    sizes[k].first, sizes[k].second);
    }
    static void load(int32_t type, int32_t variant = 0) {
        // loadBackdrop takes the type alone, so the variant has to be in TileMap before the call.
        TileMap::backdropType = type;
        TileMap::backdropVariant = variant;
        GameCanvas::loadBackdrop(type);
    }

    // The painted draws in order, in logical pixels.
    std::vector<Draw> draws() const {
        // The casts cut toward zero, so a draw at texture x -1 reads as 0 at zoom 2.
        const float z = static_cast<float>(zoom());
        std::vector<Draw> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            const engine::Rect s = tsupport::coveredRect(r.screen);
            Draw d{r.textureId, static_cast<int32_t>(s.x / z), static_cast<int32_t>(s.y / z),
                   static_cast<int32_t>(s.w / z), static_cast<int32_t>(s.h / z), std::nullopt};
            // A fill is painted with a cached texture, so its colour is found by looking the id up
            // in the cache.
            for (const auto& [key, tex] : GraphicsContext::textureCache)
                if (tex->id() == r.textureId) d.colour = tsupport::fillRgb(*tex);
            out.push_back(d);
        }
        return out;
    }
    std::vector<Draw> drawsOf(const std::shared_ptr<Image>& img) const {
        std::vector<Draw> out;
        // A null image gives an empty list instead of a crash.
        for (const Draw& d : draws())
            if (img && d.texture == img->texture->id()) out.push_back(d);
        return out;
    }
    std::vector<Draw> fillsOf(int32_t rgb) const {
        std::vector<Draw> out;
        for (const Draw& d : draws())
            if (d.colour && tsupport::nearRgb(*d.colour, rgb)) out.push_back(d);
        return out;
    }
    static bool isFullScreen(const Draw& d) {
        return d.x == 0 && d.y == 0 && d.w == GameCanvas::width && d.h == GameCanvas::height;
    }
    void paint() {
        // Drops the earlier records, so draws() tells of this paint alone.
        painter.clearRecords();
        GraphicsContext g;
        GameCanvas::paintBackdrop(g);
    }

    // The kinds of the weather effects made so far.
    static std::vector<int32_t> weatherAdded() {
        std::vector<int32_t> kinds;
        for (const auto& e : WeatherEffects::list)
            if (e) kinds.push_back(e->kind);
        return kinds;
    }
};

}  // namespace backdroptest
