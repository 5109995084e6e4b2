// The camera: eased in sixteenths of a pixel toward its target, clamped to the map, and the tile
// ranges that follow from it.
#include <algorithm>

#include "ui/ScrollList.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

int32_t WorldScreen::camX = 0;
int32_t WorldScreen::camY = 0;
int32_t WorldScreen::camTargetX = 0;
int32_t WorldScreen::camTargetY = 0;
int32_t WorldScreen::camStartY = 0;
int32_t WorldScreen::camFracX = 0;
int32_t WorldScreen::camFracY = 0;
int32_t WorldScreen::camSpeedX = 0;
int32_t WorldScreen::camSpeedY = 0;
int32_t WorldScreen::camMaxX = 0;
int32_t WorldScreen::camMaxY = 0;
int32_t WorldScreen::firstTileX = 0;
int32_t WorldScreen::lastTileX = 0;
int32_t WorldScreen::firstTileY = 0;
int32_t WorldScreen::lastTileY = 0;
bool WorldScreen::subScreenActive = false;
bool WorldScreen::isShown = false;
int32_t WorldScreen::screenShake = 0;

namespace {

// One axis of the ease: a quarter of the distance per tick, the remainder carried in sixteenths.
void easeAxis(int32_t& pos, int32_t target, int32_t& frac, int32_t& speed) {
    const int32_t step = 4 * (target - pos);
    const int32_t a = frac + step;
    pos += a >> 4;
    frac = a & 15;
    speed = step;
}

}  // namespace

void WorldScreen::updateCamera() {
    if (subScreenActive) return;
    if (camX != camTargetX || camY != camTargetY) {
        easeAxis(camX, camTargetX, camFracX, camSpeedX);
        easeAxis(camY, camTargetY, camFracY, camSpeedY);
        if (camX <= 23) camX = 24;
        if (camX > camMaxX) camX = camMaxX;
        if (camY < 0) camY = 0;
        if (camY > camMaxY) camY = camMaxY;
    }
    const int32_t tile = TileMap::tileSize;
    firstTileX = std::max(camX / tile - 1, 0);
    lastTileX = firstTileX + tilesAcross;
    firstTileY = std::max(camY / tile, 0);
    lastTileY = std::min(firstTileY + tilesDown, TileMap::tilesHigh - 1);

    // The active window around the hero, pushed back inside the map at its far edges.
    const std::shared_ptr<Char> hero = Char::getMyChar();
    TileMap::activeFirstX = std::max((hero->x - 2 * viewWidth) / tile, 0);
    TileMap::activeLastX = TileMap::activeFirstX + TileMap::activeSpanX;
    if (TileMap::activeLastX > TileMap::tilesWide) {
        TileMap::activeFirstX = TileMap::tilesWide - TileMap::activeSpanX;
        TileMap::activeLastX = TileMap::tilesWide;
    }
    TileMap::activeFirstY = std::max((hero->y - 2 * viewHeight) / tile, 0);
    TileMap::activeLastY = TileMap::activeFirstY + TileMap::activeSpanY;
    if (TileMap::activeLastY > TileMap::tilesHigh) {
        TileMap::activeFirstY = TileMap::tilesHigh - TileMap::activeSpanY;
        TileMap::activeLastY = TileMap::tilesHigh;
    }

    popupScrollList->update();
    chatScroll->update();
}
