// Tile pictures by tile set, the water pictures, and the two tile passes of the world frame.
#include "world/TileMap.h"

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"

std::vector<std::shared_ptr<Image>> TileMap::tileImages;
std::shared_ptr<Image> TileMap::imgWaterA, TileMap::imgWaterB, TileMap::imgSurface, TileMap::imgSurfaceN,
    TileMap::imgSurfaceN2;

void TileMap::loadTileImagesIfChanged() {}
void TileMap::loadTileImages() {}
void TileMap::loadWaterImages() {}
void TileMap::drawTile(GraphicsContext&, int32_t, int32_t, int32_t) {}
void TileMap::drawTileAt(GraphicsContext&, int32_t, int32_t, int32_t, int32_t) {}
void TileMap::paint(GraphicsContext&) {}
void TileMap::paintTopTiles(GraphicsContext&) {}
