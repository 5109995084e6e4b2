#include "world/TileMap.h"

int32_t TileMap::mapId = 0;

void TileMap::loadImages() {}
