// Tile pictures by tile set, the water pictures, and the two tile passes of the world frame.
#include "world/TileMap.h"

#include <string>

#include "device/MainPlatform.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/MapItem.h"

std::vector<std::shared_ptr<Image>> TileMap::tileImages;
std::shared_ptr<Image> TileMap::imgWaterA, TileMap::imgWaterB, TileMap::imgSurface, TileMap::imgSurfaceN,
    TileMap::imgSurfaceN2;

namespace {

// Slot count of a set made of single pictures. drawTileAt tells the two layouts apart by the size
// of tileImages, so this must not become 1.
constexpr int32_t kSingleTiles = 100;

// Frame f of a vertical strip of 24-pixel frames changes every `ticks` ticks.
int32_t frameY(int32_t frames, int32_t ticks) {
    // The extra + 8 keeps the result in 0..7 for a negative gameTick too. With 4 frames of 2
    // ticks, tick 5 gives frame 2 and y 48; with 2 frames of 4 ticks it gives frame 1 and y 24.
    // Both uses fill the 8-tick cycle exactly, so the animation wraps without a jump.
    const int32_t tick = ((GameCanvas::gameTick % 8) + 8) % 8;
    return (tick / ticks) % frames * 24;
}

int32_t waveColor(int32_t backdropType) {
    switch (backdropType) {
        case 2: return 0xA5E1F7;
        case 4: return 0x7BC56E;
        case 7: return 0x56DEC5;
        default: return 0xFFFFFF;
    }
}

}  // namespace

int32_t TileMap::tileAt(int32_t column, int32_t row) {
    const int64_t index = static_cast<int64_t>(row) * tilesWide + column;
    return index >= 0 && index < static_cast<int64_t>(tiles.size()) ? tiles[static_cast<size_t>(index)] : 0;
}

void TileMap::loadTileImagesIfChanged() {
    if (tileSetId == loadedTileSetId) return;
    loadTileImages();
    // Recorded only after loading, so an exception on the way leaves the set due for another try.
    loadedTileSetId = tileSetId;
}

// Fills tileImages in one of two layouts, chosen by platform, zoom and the files found: a single
// vertical strip, or 100 separate pictures. File numbers start at 1 and slots at 0, so slot k
// holds picture k + 1.
void TileMap::loadTileImages() {
    const std::string id = std::to_string(tileSetId);
    const int32_t z = GraphicsContext::zoomLevel;
    std::vector<std::shared_ptr<Image>> singles(kSingleTiles);
    if (MainPlatform::typeClient == MainPlatform::IP_JB || MainPlatform::typeClient == MainPlatform::IP_APPSTORE) {
        if (z == 1) {
            tileImages = {GameCanvas::loadImage("/t/" + id + ".png")};
            return;
        }
        for (int32_t k = 0; k < kSingleTiles; ++k)
            singles[k] = GameCanvas::loadImage("/t/" + id + "/" + std::to_string(k + 1) + ".png");
        tileImages = std::move(singles);
        return;
    }
    if (z == 1) {
        // Emptying the slots releases the old set's textures; an image still held elsewhere
        // keeps its own.
        if (!tileImages.empty()) {
            // Done before the loop below loads anything, so the old and new sets need not be in
            // memory together.
            tileImages.clear();
            SysUtil::freeMemory();
        }
        for (int32_t k = 0; k < kSingleTiles; ++k) {
            const std::string n = std::to_string(k + 1);
            // Numbers below 10 are padded to two digits: slot 0 reads t_01, slot 9 reads t_10 and
            // slot 99 reads t_100.
            singles[k] = GameCanvas::loadImage("/t/" + id + "/t_" + (k + 1 <= 9 ? "0" + n : n));
        }
        tileImages = std::move(singles);
        return;
    }
    // The first picture serves as a probe: if it loads, the set is taken to be single pictures and
    // the other 99 are fetched; if not, the strip is tried.
    if (std::shared_ptr<Image> first = GameCanvas::loadImageWithFallback("/t/" + id + "$1.png")) {
        // The record name joins zoom and tile set: zoom 2 and set 5 give x2t5.
        RecordStore::deleteRecord("x" + std::to_string(z) + "t" + id);
        singles[0] = std::move(first);
        for (int32_t k = 1; k < kSingleTiles; ++k)
            singles[k] = GameCanvas::loadImageWithFallback("/t/" + id + "$" + std::to_string(k + 1) + ".png");
        tileImages = std::move(singles);
        return;
    }
    // When the strip is not found either, tileImages stays as it was.
    if (std::shared_ptr<Image> strip = GameCanvas::loadImageWithFallback("/t/" + id + ".png"))
        tileImages = {std::move(strip)};
}

void TileMap::loadWaterImages() {
    const struct {
        std::shared_ptr<Image>* image;
        const char* path;
    } water[] = {
        {&imgWaterA, "/tWater/wtf.png"},   {&imgWaterB, "/tWater/twtf.png"},   {&imgSurface, "/tWater/wts.png"},
        {&imgSurfaceN, "/tWater/wtsN.png"}, {&imgSurfaceN2, "/tWater/wtsN2.png"},
    };
    // Slots already filled are kept, so calling this again only tries the pictures still absent.
    for (const auto& w : water)
        if (!*w.image) *w.image = GameCanvas::loadImageWithFallback(w.path);
    SysUtil::freeMemory();
}

void TileMap::drawTileAt(GraphicsContext& g, int32_t i, int32_t x, int32_t y, int32_t size) {
    // i comes from the map data: a slot or strip row the set does not have draws nothing.
    if (i < 0 || size <= 0 || tileImages.empty()) return;
    // A single entry means the strip layout, where tile i is the square starting at i * size.
    if (tileImages.size() == 1) {
        const std::shared_ptr<Image>& strip = tileImages[0];
        // The whole square must fit: tile 3 at size 24 needs a strip at least 96 high. The sum is
        // done in 64 bits because i comes from map data and could overflow.
        if (!strip || (static_cast<int64_t>(i) + 1) * size > strip->getHeight()) return;
        g.drawRegion(strip, 0, i * size, size, size, GraphicsContext::TRANSFORM_NONE, x, y, 0);
        return;
    }
    if (static_cast<size_t>(i) >= tileImages.size()) return;
    g.drawImage(tileImages[static_cast<size_t>(i)], x, y, 0);
}

void TileMap::drawTile(GraphicsContext& g, int32_t i, int32_t column, int32_t row) {
    drawTileAt(g, i, column * tileSize, row * tileSize, tileSize);
}

// Draws back to front: the effects of layer 1 and the items' special painting come first, so the
// tiles cover them.
void TileMap::paint(GraphicsContext& g) {
    if (Char::loadingMap || tiles.empty()) return;
    WorldScreen::paintMapEffects(g, 1);
    for (int32_t k = 0; k < WorldScreen::itemList.size(); ++k) {
        const std::shared_ptr<MapItem> item = WorldScreen::itemList.elementAt(k);
        if (item) item->paintSpecial(g);
    }

    const int32_t camX = WorldScreen::camX, half = WorldScreen::halfViewWidth;
    const int32_t waterY = frameY(4, 2);
    for (int32_t c = WorldScreen::firstTileX; c < WorldScreen::lastTileX; ++c) {
        // The outermost columns are left to the two loops at the end, which fill them from their
        // neighbours.
        if (c == 0 || c == tilesWide - 1) continue;
        const int32_t x = c * tileSize;
        for (int32_t r = WorldScreen::firstTileY; r < WorldScreen::lastTileY; ++r) {
            const int32_t t = tileAt(c, r), f = tileTypeAt(c, r), y = r * tileSize;
            // This test also drops cells off the grid, because their answer of 1000 includes the
            // T_HIDDEN bit. It has to stay ahead of the water tests, whose bits 1000 carries as
            // well.
            if (f & T_HIDDEN) continue;
            // Water is decided by flags alone, so it is drawn even where the tile number is 0, and
            // it replaces the cell's own picture.
            if (f & T_WATER_A) {
                g.drawRegion(imgWaterA, 0, waterY, 24, 24, GraphicsContext::TRANSFORM_NONE, x, y, 0);
            } else if (f & T_WATER_B) {
                g.drawRegion(imgWaterB, 0, waterY, 24, 24, GraphicsContext::TRANSFORM_NONE, x, y, 0);
            } else if (tileSetId == 13) {
                // This set's plain tiles are only drawn in low graphics, as its first picture.
                if (!GameCanvas::lowGraphics) return;
                if (t != 0) drawTile(g, 0, c, r);
            } else {
                // Tile numbers count from 1 because 0 means empty, while pictures count from 0.
                const int32_t i = t - 1;
                if (tileSetId == 2 && t != 0 && (f & T_DIPPED)) {
                    drawTileAt(g, i, x, y, 24);
                    drawTileAt(g, i, x, y + 1, 24);
                }
                if (f & T_PARALLAX) {
                    if (t != 0) {
                        // Scales the distance from the middle of the view by 22/24, so these tiles
                        // scroll a little slower than the rest. A tile 240 pixels right of the
                        // middle is drawn 220 right of it, and one 240 left is drawn 220 left.
                        const int32_t d = x - camX - half;
                        drawTileAt(g, i, camX + half + (22 * d) / 24, y, 24);
                    }
                } else if ((f & T_DIPPED) && t != 0) {
                    // The second copy, one pixel lower, makes the tile reach one pixel further
                    // down.
                    drawTileAt(g, i, x, y, 24);
                    drawTileAt(g, i, x, y + 1, 24);
                } else if (t != 0) {
                    drawTile(g, i, c, r);
                }
            }
        }
    }

    // The edge columns repeat their neighbours so the view's border never shows a gap.
    if (camX <= 23) {
        // Column 0 spans pixels 0 to 23, so it is in view only up to this camera position. The
        // copy looks at the tile number alone and ignores the flags.
        for (int32_t r = WorldScreen::firstTileY; r < WorldScreen::lastTileY; ++r)
            if (const int32_t t = tileAt(1, r); t != 0) drawTile(g, t - 1, 0, r);
    }
    // The same at the right edge: column tilesWide - 2 is repeated in the last column.
    if (camX > WorldScreen::camMaxX) {
        for (int32_t r = WorldScreen::firstTileY; r < WorldScreen::lastTileY; ++r)
            if (const int32_t t = tileAt(tilesWide - 2, r); t != 0) drawTile(g, t - 1, tilesWide - 1, r);
    }
}

// Draws the water surface over cells flagged T_WATER, with a strip picked by tile set, and starts
// the waves the first time such a cell comes into view.
void TileMap::paintTopTiles(GraphicsContext& g) {
    if (GameCanvas::lowGraphics) return;
    const std::shared_ptr<Image>& strip = tileSetId == 5 ? imgSurfaceN : tileSetId == 8 ? imgSurfaceN2 : imgSurface;
    const bool waves = hasWaterWaves();
    const int32_t surfaceY = frameY(2, 4);
    for (int32_t c = WorldScreen::firstTileX; c < WorldScreen::lastTileX; ++c) {
        const int32_t x = c * tileSize;
        for (int32_t r = WorldScreen::firstTileY; r < WorldScreen::lastTileY; ++r) {
            // The outside answer (1000) carries 0x40 too; a cell off the grid is no water.
            const int64_t cell = cellAt(c, r);
            if (cell < 0 || !(tileTypes[static_cast<size_t>(cell)] & T_WATER)) continue;
            const int32_t y = r * tileSize;
            // On maps without waves, two still copies of the first frame go underneath the
            // animated one.
            if (!waves) {
                g.drawRegion(strip, 0, 0, 24, 24, GraphicsContext::TRANSFORM_NONE, x, y - 1, 0);
                g.drawRegion(strip, 0, 0, 24, 24, GraphicsContext::TRANSFORM_NONE, x, y - 3, 0);
            }
            g.drawRegion(strip, 0, surfaceY, 24, 24, GraphicsContext::TRANSFORM_NONE, x, y - 12, 0);
            // Runs for the first water cell met, scanning column by column from the top; the
            // stored line then blocks further calls until waterLineY is 0 again. For row 10, y is
            // 240, the line is 228 and the waves are added at 243. With 24-pixel tiles y - 12 is
            // never 0, so a recorded line cannot look like an unset one.
            if (waterLineY == 0 && waves) {
                waterLineY = y - 12;
                WeatherEffects::addWaves(waveColor(GameCanvas::currentBackdropType), waterLineY + 15);
            }
        }
    }
    WeatherEffects::paintWaves(g);
}
