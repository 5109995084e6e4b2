/*
 * Resets the shared static state of the canvas, the map, the world's lists and the hero, so that
 * what an earlier test left there does not leak into the next.
 */
#include "support/EmptyWorld.h"

#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace tsupport {

void showEmptyLowWorld(int32_t heroX, int32_t heroY) {
    GameCanvas::currentDialog = nullptr;
    GameCanvas::lowGraphics = true;
    TileMap::tilesWide = 40;
    TileMap::tilesHigh = 20;
    TileMap::pixelWidth = 40 * 24;
    TileMap::pixelHeight = 20 * 24;
    // Both arrays need tilesWide x tilesHigh entries, here 800.
    TileMap::tiles.assign(40 * 20, 0);
    TileMap::tileTypes.assign(40 * 20, 0);
    WorldScreen::charList.removeAllElements();
    WorldScreen::npcList.removeAllElements();
    WorldScreen::monsterList.removeAllElements();
    WorldScreen::itemList.removeAllElements();
    Char::loadingMap = false;
    // Has to come before the position is set, which belongs to the new hero.
    Char::clearMyChar();
    Char::getMyChar()->x = heroX;
    Char::getMyChar()->y = heroY;
    GameCanvas::currentScreen = WorldScreen::getInstance();
}

}  // namespace tsupport
