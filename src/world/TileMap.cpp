/*
 * Keeps the current map as one flat, row-by-row grid of tile numbers with a parallel grid of flag
 * words, all in static state. loadMapData replaces both grids and leaves the flags at zero;
 * applyTileTypes has to follow it to work out the pixel size and fill in the flags. The flag
 * queries and edits then share the bounds rule of cellAt. The remaining functions answer questions
 * about the map by its id and its list of placed effects.
 */
#include "world/TileMap.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/UserNotice.h"
#include "gfx/ErrorLog.h"
#include "gfx/Image.h"
#include "gfx/ResourceBytesLoader.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "world/objects/effects/EffectData.h"

int8_t TileMap::tileSize = 24;
int32_t TileMap::tilesWide = 0;
int32_t TileMap::tilesHigh = 0;
int32_t TileMap::pixelWidth = 0;
int32_t TileMap::pixelHeight = 0;
int32_t TileMap::tileSetId = 0;
// Differs from the initial tileSetId of 0, so the first loadTileImagesIfChanged loads pictures.
int32_t TileMap::loadedTileSetId = -1;
std::vector<int32_t> TileMap::tiles;
std::vector<int32_t> TileMap::tileTypes;
std::vector<std::vector<int32_t>> TileMap::tileTypeFlags;
std::vector<std::vector<std::vector<int32_t>>> TileMap::tileTypeTiles;
int32_t TileMap::activeSpanX = 0;
int32_t TileMap::activeSpanY = 0;
int32_t TileMap::activeFirstX = 0;
int32_t TileMap::activeLastX = 0;
int32_t TileMap::activeFirstY = 0;
int32_t TileMap::activeLastY = 0;
int32_t TileMap::mapId = 0;
std::string TileMap::mapName;
std::vector<std::string> TileMap::mapNames;
int32_t TileMap::zoneId = 0;
int8_t TileMap::planetId = 0;
int8_t TileMap::panelPlanetId = -1;
int32_t TileMap::backdropType = 0;
int32_t TileMap::mapType = 0;
int32_t TileMap::backdropVariant = 0;
int32_t TileMap::loadedBackdropType = -1;
int32_t TileMap::loadedBackdropVariant = -1;
bool TileMap::plainBackground = false;
Vector<std::shared_ptr<EffectData>> TileMap::effects;
Vector<std::shared_ptr<EffectData>> TileMap::effectTemplates;
Vector<std::shared_ptr<MapWaypoint>> TileMap::waypoints;
// Zero also means that no water line has been recorded yet; paintTopTiles adds its waves only in
// that state.
int32_t TileMap::waterLineY = 0;
const std::vector<int32_t> TileMap::listedMapIds = {21, 22, 23, 39, 40, 41};
std::shared_ptr<Image> TileMap::topImage;
std::shared_ptr<Image> TileMap::imgShadow;

namespace {

bool isOneOf(int32_t v, std::initializer_list<int32_t> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

void TileMap::loadMapData(int32_t id) {
    const std::shared_ptr<ResourceBytesLoader> in = ErrorLog::loadResource("/mymap/" + std::to_string(id));
    if (!in) throw std::runtime_error("MAP DATA MISSING: " + std::to_string(id));
    const int32_t wide = in->read();
    const int32_t high = in->read();
    // The grid takes every byte after the header; cells past wide x high stay 0.
    const int32_t cells = wide * high;
    // Taken after the two header reads, so it counts tile bytes only.
    const int32_t length = in->available();
    if (length < cells) throw std::runtime_error("MAP DATA TOO SHORT: " + std::to_string(id));
    std::vector<int32_t> grid(static_cast<size_t>(length), 0);
    for (int32_t i = 0; i < cells; ++i) grid[static_cast<size_t>(i)] = in->read();
    // The members change only from here on, after both checks have passed; this is what keeps the
    // previous map whole when a load throws.
    tilesWide = wide;
    tilesHigh = high;
    tiles = std::move(grid);
    // The flags must start from zero because applyTileTypes only ORs bits in; bits of the previous
    // map would otherwise survive.
    tileTypes.assign(tiles.size(), 0);
}

void TileMap::applyTileTypes(int32_t t) {
    pixelWidth = tileSize * tilesWide;
    pixelHeight = tileSize * tilesHigh;
    try {
        // The row comes from the map-info message; no row (or no table at all) is fatal.
        const size_t set = static_cast<size_t>(t - 1);
        // For t = 0 the cast above wraps to a huge index; the t < 1 test rejects it along with
        // negative sets.
        if (t < 1 || set >= tileTypeFlags.size() || set >= tileTypeTiles.size())
            throw std::out_of_range("the game server sent no tile types for the map's tile set " + std::to_string(t));
        const std::vector<int32_t>& flags = tileTypeFlags[set];
        const std::vector<std::vector<int32_t>>& kinds = tileTypeTiles[set];
        // The loop below indexes kinds by the position in flags, so a shorter kinds table would be
        // read past its end.
        if (kinds.size() < flags.size())
            throw std::out_of_range("the game server's tile types for tile set " + std::to_string(t) +
                                    " have kinds without tiles");
        // A tile number may be listed under several kinds and collects the flags of each: listed
        // under kinds with 0x2 and 0x4, its cells end up with 0x6.
        for (size_t cell = 0; cell < tiles.size() && cell < tileTypes.size(); ++cell) {
            for (size_t k = 0; k < flags.size(); ++k) {
                const std::vector<int32_t>& numbers = kinds[k];
                if (std::find(numbers.begin(), numbers.end(), tiles[cell]) != numbers.end())
                    tileTypes[cell] |= flags[k];
            }
        }
    } catch (const std::exception& e) {
        // Both throws above come before the grid loop, so tileTypes is still untouched here, while
        // the pixel size is already set.
        engine::log::write("Error Load Map");
        // the game leaves here: the person running it learns why
        engine::notice::tellOnce("map tile types", std::string("cannot load the map: ") + e.what());
        GameApp::exitApp();
    }
}

// Checks the index, not the column. On a map 50 tiles wide, column 50 of row 0 gives index 50,
// which is column 0 of row 1. The 64-bit arithmetic keeps large coordinates from overflowing
// before the check.
int64_t TileMap::cellAt(int64_t column, int64_t row) {
    const int64_t index = row * tilesWide + column;
    return index >= 0 && index < static_cast<int64_t>(tileTypes.size()) ? index : -1;
}

// Integer division rounds toward zero, so pixels -23 to -1 fall into column or row 0, not outside.
int64_t TileMap::cellAtPixel(int32_t x, int32_t y) { return cellAt(x / tileSize, y / tileSize); }

// The outside answer 1000 is 0x3E8 and so has the bits of T_RIGHT, T_WATER_A, T_WATER, T_WATER_B,
// T_HIDDEN and T_DIPPED set. Callers that mask the result must allow for that; the overload with a
// flags argument answers false outside instead.
int32_t TileMap::tileTypeAt(int32_t column, int32_t row) {
    const int64_t i = cellAt(column, row);
    return i < 0 ? kOutside : tileTypes[static_cast<size_t>(i)];
}

int32_t TileMap::tileTypeAtPixel(int32_t x, int32_t y) {
    const int64_t i = cellAtPixel(x, y);
    return i < 0 ? kOutside : tileTypes[static_cast<size_t>(i)];
}

bool TileMap::tileTypeAt(int32_t x, int32_t y, int32_t flags) {
    const int64_t i = cellAtPixel(x, y);
    return i >= 0 && (tileTypes[static_cast<size_t>(i)] & flags) == flags;
}

void TileMap::setTileFlags(int32_t x, int32_t y, int32_t flags) {
    const int64_t i = cellAtPixel(x, y);
    if (i < 0) throw std::out_of_range("TILE OUTSIDE THE MAP");
    tileTypes[static_cast<size_t>(i)] |= flags;
}

void TileMap::clearTileFlags(int32_t x, int32_t y, int32_t flags) {
    const int64_t i = cellAtPixel(x, y);
    if (i < 0) throw std::out_of_range("TILE OUTSIDE THE MAP");
    tileTypes[static_cast<size_t>(i)] &= ~flags;
}

// Rounds down to a tile edge for values from 0 up: 50 gives 48. A negative value moves up toward
// zero, so -5 gives 0.
int32_t TileMap::tileFloor(int32_t v) { return v - v % tileSize; }

// Returns the first template with the id, skipping empty entries, or null when there is none.
std::shared_ptr<EffectData> TileMap::findEffectTemplate(int32_t templateId) {
    for (const std::shared_ptr<EffectData>& e : effectTemplates)
        if (e && e->id == templateId) return e;
    return nullptr;
}

// Scans all placed effects on each call; a caller that checks many effects can count once and use
// the other overload.
bool TileMap::mayMirrorEffect(int32_t templateId) {
    const auto same = std::count_if(effects.begin(), effects.end(),
                                    [&](const std::shared_ptr<EffectData>& e) { return e && e->id == templateId; });
    return mayMirrorEffect(templateId, same);
}

bool TileMap::mayMirrorEffect(int32_t templateId, int64_t placedWithId) {
    // These templates and maps refuse mirroring however many copies are placed; otherwise it takes
    // at least three.
    if (isOneOf(templateId, {156, 330, 334, 345}) || (mapId >= 54 && mapId <= 59) || mapId == 103) return false;
    return placedWithId > 2;
}

bool TileMap::isCurrentMapInList() {
    return std::find(listedMapIds.begin(), listedMapIds.end(), mapId) != listedMapIds.end();
}

bool TileMap::isMapGroupA() { return isOneOf(mapId, {45, 46, 48}); }

bool TileMap::isMapGroupB() { return isOneOf(mapId, {39, 40, 41}); }

bool TileMap::isMapGroupC() { return mapId == 55; }

bool TileMap::hasWaterWaves() { return !isOneOf(mapId, {54, 55, 56, 57, 138}); }

// plainBackground alone is enough, whatever the map id.
bool TileMap::isSceneryMirrorMap() {
    return plainBackground || isOneOf(mapId, {45, 46, 48, 51, 52, 103, 112, 113, 115, 117, 118, 119, 120, 121, 125,
                                              129, 130});
}

void TileMap::loadImages() {
    // The class set-up's top image needs the engine, so it is loaded here; the start-up
    // loader's second load of the same picture on some devices would change nothing.
    topImage = GameCanvas::loadImage("/bg/light.png");
    imgShadow = GameCanvas::loadImage("/mainImage/myTexture2dbong.png");
}
