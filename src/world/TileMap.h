#pragma once
// The map the player is on: a grid of 24-pixel tiles with a flag word per tile, the map's
// identity as the server announced it, its scenery and its exits. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/Vector.h"

class EffectData;
class GraphicsContext;
class Image;
class MapWaypoint;

class TileMap {
public:
    // Flag bits of tileTypes that the client reacts to; the server decides which tiles carry them.
    static constexpr int32_t T_EMPTY = 0x0, T_1 = 0x1, T_TOP = 0x2, T_LEFT = 0x4, T_RIGHT = 0x8,
                             T_PARALLAX = 0x10, T_WATER_A = 0x20, T_WATER = 0x40, T_WATER_B = 0x80,
                             T_HIDDEN = 0x100, T_DIPPED = 0x200, T_DIPS = 0x400, T_CEILING = 0x2000;
    // What a query answers for a cell outside the grid.
    static constexpr int32_t kOutside = 1000;

    static int8_t tileSize;   // 24
    static int32_t tilesWide, tilesHigh;
    static int32_t pixelWidth, pixelHeight;   // set by applyTileTypes
    static int32_t tileSetId;                 // 1-based
    static int32_t loadedTileSetId;           // tile set whose images are loaded; -1 at start
    static std::vector<int32_t> tiles;        // tile number per cell, row by row; 0 is empty
    static std::vector<int32_t> tileTypes;    // flag word per cell, same length as tiles
    // The server's tile-type table: per tile set (index tileSetId - 1) the flag word of each
    // kind, and per set and kind the tile numbers (signed bytes) that carry its flags.
    static std::vector<std::vector<int32_t>> tileTypeFlags;
    static std::vector<std::vector<std::vector<int32_t>>> tileTypeTiles;

    // The active window the world screen keeps around the hero, in tiles.
    static int32_t activeSpanX, activeSpanY, activeFirstX, activeLastX, activeFirstY, activeLastY;

    static int32_t mapId;
    static std::string mapName;
    static std::vector<std::string> mapNames;   // every map's name by map id (the map templates)
    static int32_t zoneId;
    static int8_t planetId;
    static int8_t panelPlanetId;   // -1 at start
    static int32_t mapType;
    static int32_t backdropType, backdropVariant;
    static int32_t loadedBackdropType, loadedBackdropVariant;   // -1 at start
    static bool plainBackground;
    static Vector<std::shared_ptr<EffectData>> effects;           // the map's scenery
    static Vector<std::shared_ptr<EffectData>> effectTemplates;   // scenery templates
    static Vector<std::shared_ptr<MapWaypoint>> waypoints;
    static int32_t waterLineY;
    static const std::vector<int32_t> listedMapIds;
    static std::shared_ptr<Image> topImage, imgShadow;

    // Reads "/mymap/" + id: width and height bytes, then the tile numbers row by row. A
    // missing resource, or one shorter than width x height, throws and changes nothing.
    static void loadMapData(int32_t id);
    // Sets the pixel size and ORs the flags of every kind of tile set t into the cells that
    // hold one of its tile numbers. Without a table row for t the game cannot go on: it logs
    // "Error Load Map" and leaves.
    static void applyTileTypes(int32_t t);

    // Queries address index row x tilesWide + column; only an index outside tileTypes counts
    // as outside (a column past an edge reaches into the neighbouring row).
    static int32_t tileTypeAt(int32_t column, int32_t row);
    static int32_t tileTypeAtPixel(int32_t x, int32_t y);
    static bool tileTypeAt(int32_t x, int32_t y, int32_t flags);   // every bit of flags
    // Outside the grid these throw std::out_of_range.
    static void setTileFlags(int32_t x, int32_t y, int32_t flags);
    static void clearTileFlags(int32_t x, int32_t y, int32_t flags);
    static int32_t tileFloor(int32_t v);

    static std::shared_ptr<EffectData> findEffectTemplate(int32_t templateId);
    static bool mayMirrorEffect(int32_t templateId);
    // The same answer when the caller already knows how many entries of effects carry templateId.
    static bool mayMirrorEffect(int32_t templateId, int64_t placedWithId);

    static bool isCurrentMapInList();
    static bool isMapGroupA();
    static bool isMapGroupB();   // the character-creation maps
    static bool isMapGroupC();
    static bool hasWaterWaves();
    static bool isSceneryMirrorMap();

    // --- tile pictures and the tile passes (world pixels; the caller has translated) ----------
    static std::vector<std::shared_ptr<Image>> tileImages;   // one strip, or 100 single tiles
    static std::shared_ptr<Image> imgWaterA, imgWaterB, imgSurface, imgSurfaceN, imgSurfaceN2;
    // The tile number of a cell, addressed as the flag queries are; 0 outside tiles.
    static int32_t tileAt(int32_t column, int32_t row);
    static void loadTileImagesIfChanged();
    static void loadTileImages();
    static void loadWaterImages();
    // Tile image i (from map data): a slot or strip row the set lacks draws nothing.
    static void drawTile(GraphicsContext& g, int32_t i, int32_t column, int32_t row);
    static void drawTileAt(GraphicsContext& g, int32_t i, int32_t x, int32_t y, int32_t size);
    static void paint(GraphicsContext& g);
    static void paintTopTiles(GraphicsContext& g);

    // The tile map's static images; run once by the host's set-up.
    static void loadImages();

private:
    // The cell index under pixel (x, y), or -1 outside.
    static int64_t cellAtPixel(int32_t x, int32_t y);
    static int64_t cellAt(int64_t column, int64_t row);
};
